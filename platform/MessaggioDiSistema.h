// The system's plain message box with one OK button, for the few messages that come before the
// program's own boxes exist or when they cannot be shown.
#pragma once

#include <QString>

#include <functional>

namespace MessaggioDiSistema {

// Shows the text with the given title and waits until the user closes it.
void Mostra(const QString& testo, const QString& titolo);

// Replaces the box, for a program that runs without a user (tests); an empty function restores it.
void ImpostaGestore(std::function<void(const QString& testo, const QString& titolo)> gestore);

} // namespace MessaggioDiSistema
