// The system's plain input box: a prompt, a title and a proposed answer, for the two staff
// commands that ask in it rather than in the program's own box.
#pragma once

#include <QString>

#include <functional>

namespace InputDiSistema {

// Asks and waits: the answer as typed, or "" when the user cancels or closes the box.
QString Chiedi(const QString& prompt, const QString& titolo, const QString& predefinito);

// Replaces the box, for a program that runs without a user (tests); an empty function restores it.
void ImpostaGestore(
    std::function<QString(const QString& prompt, const QString& titolo, const QString& predefinito)> gestore);

} // namespace InputDiSistema
