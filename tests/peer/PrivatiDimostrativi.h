// The private messages of the demonstration server: the user's message or buzz to one of the
// rooms' users is answered by that user with a short line a second or two later, and now and then
// somebody of the rooms writes to the user, or buzzes, unasked. Only users with their chat on
// write; guests are answered by moderators and staff only, as they may write only to them. One
// PrivatiDimostrativi serves one link.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdint>
#include <functional>

class PrivatiDimostrativi : public QObject
{
public:
    // Every message goes out through `invia`.
    PrivatiDimostrativi(std::function<void(const QByteArray&)> invia, uint32_t seme, QObject* genitore = nullptr);

    // The user of this link has logged in.
    void Accedi(const QByteArray& nick, uint8_t tipo);
    // Answers the user's private message (the chat action with sub-kind 1); false for any other
    // message.
    bool Rispondi(int16_t stanza, int azione, const QByteArray& m);

    // The longest wait between two messages that come unasked, the shortest a quarter of it;
    // 0: none come.
    static constexpr int AttesaPrivati = 90000;
    void ImpostaAttesa(int attesaMassima);
    // How long a user takes to answer, at least and at most.
    static constexpr int RispostaMinima = 1000;
    static constexpr int RispostaMassima = 2000;

private:
    void Scrivi(const QByteArray& chi, const QByteArray& testo);
    void Spontaneo();
    void Riprogramma();

    std::function<void(const QByteArray&)> invia_;
    QByteArray nick_;
    uint8_t tipo_ = 0;
    int attesa_ = AttesaPrivati;
    QTimer spontanei_;
    QRandomGenerator caso_;
};
