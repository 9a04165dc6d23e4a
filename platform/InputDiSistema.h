// The system's plain input box: a prompt, a title and a proposed answer, for the staff commands
// that ask in it rather than in the program's own box; and its yes/no question.
#pragma once

#include <QString>

#include <functional>

namespace InputDiSistema {

// Asks and waits: the answer as typed, or "" when the user cancels or closes the box.
QString Chiedi(const QString& prompt, const QString& titolo, const QString& predefinito);

// Replaces the box, for a program that runs without a user (tests); an empty function restores it.
void ImpostaGestore(
    std::function<QString(const QString& prompt, const QString& titolo, const QString& predefinito)> gestore);

// The system's plain yes/no question: true only for a yes.
bool Conferma(const QString& domanda, const QString& titolo);

// Replaces the question, for a program that runs without a user (tests); an empty function restores it.
void ImpostaConferma(std::function<bool(const QString& domanda, const QString& titolo)> gestore);

} // namespace InputDiSistema
