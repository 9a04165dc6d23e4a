// The staff's commands on a user of the lobby: ban an account for some days or for good and
// enable it again, take the chat away and give it back, throw a user off the game server, change
// a user's kind. Each asks for its values in the system's plain input box, names the user and
// the action in a yes/no question, and only then sends its one message; the server carries the
// action out, the client changes nothing itself.
//
// Every command asks again who the own user is: moderators and staff may act on the chat and
// throw a user off, only staff may ban an account or change a kind. A command acts on the user
// the tools menu was opened on (MenuAperto), so a user list that comes in and re-sorts the grid
// while the menu or a prompt is open never turns it on somebody else.
#pragma once

#include "common/ServiziLobby.h"

#include <QString>

#include <cstdint>
#include <optional>

class Moderazione : public ModerazioneLobby
{
public:
    // The senders: each sends its message for the current room when the own user may, on `chi`
    // or, when it is empty, on the user the menu was opened on; with nobody to act on nothing goes.
    // The ban and the chat ban send effect, days and nick in that order.
    void BanUtente(const QString& chi, uint8_t effetto, int16_t tempo);
    void BanCPU(const QString& chi, uint8_t effetto);
    void BanChat(const QString& chi, uint8_t effetto, int16_t tempo);
    void KickServer(const QString& chi, const QString& testo) override;
    // Throwing a user off a table has no effect.
    void KickTavolo() override;

    // The commands with prompts.
    void Bannalo() override;
    void Debannalo() override;
    void BannaChat() override;
    void DebannaChat() override;
    void ModificaTipoUtente() override;

    // Remembers the user of the users grid's current row (the lobby's ElenchiLobby).
    void MenuAperto() override;
    QString UtenteDelMenu() override { return bersaglio_; }
    // The user the last menu was opened on, "" once a command has used it.
    const QString& Bersaglio() const { return bersaglio_; }

    // The answers the prompts take, and nothing else: digits only, blanks around them allowed.
    // A kind 0 to 5; days 0 to 32767 (0 for an indefinite ban).
    static std::optional<uint8_t> LeggiTipo(const QString& risposta);
    static std::optional<int16_t> LeggiGiorni(const QString& risposta);

private:
    // The nick a sender acts on: `chi`, or the user the menu was opened on.
    QString Destinatario(const QString& chi) const;
    // The nick prompt, proposing the menu's user; "" when cancelled or left empty.
    QString ChiediNick(const QString& prompt, const QString& titolo) const;
    // The days prompt; nothing when cancelled, refused (with a message) when not a number of days.
    std::optional<int16_t> ChiediGiorni(const QString& prompt, const QString& titolo) const;
    // The yes/no question naming the user; asked again after it who the own user is, since the
    // answer may come after a log-out.
    bool Conferma(const QString& domanda, const QString& titolo, bool soloStaff) const;
    void Rifiuta(const QString& testo) const;

    QString bersaglio_;
};
