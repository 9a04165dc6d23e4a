// The table chat's decisions, apart from the window: whether a received line is written, in which
// colour and with which words, whether it announces someone coming or going, and the line that a
// user's typing becomes on the wire.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace ChatTavolo {

// The nick the server writes its own notices under.
inline const QString Staff = QStringLiteral("Staff");

// The longest line a user sends: what a chat line of the server's other clients holds.
inline constexpr qsizetype LunghezzaMassima = 200;

// The user's switches at the moment the line arrives.
struct Interruttori
{
    bool tutti = false;          // "Tutti": every sender muted
    bool osservatori = false;    // senders who are not seated muted
    std::array<bool, 4> posti{}; // the player of each absolute seat muted
    bool senzaAvvisi = false;    // join and leave notices not written
};

// What the table knows of the sender.
struct Tavolo
{
    std::array<QString, 4> nomiPosti;           // nick at each absolute seat, empty when free
    int giocatori = 4;                          // 2 or 4
    std::function<bool(const QString&)> nemico; // the user's black list, without regard to case
};

enum class Avviso { Nessuno, Entra, Esce };

struct Esito
{
    // A join or leave notice: the people list takes `nick` as arriving or leaving, written or not.
    Avviso avviso = Avviso::Nessuno;
    QString nick;
    bool scrivi = false;
    uint32_t colore = 0; // 24-bit RGB, red in the low byte
    QString riga;        // the sender, ": " and the text, or the text alone
    int posto = -1;      // the sender's absolute seat, -1 when not seated
};

// Decides one received line. Nicks are compared exactly, letter case included (a nick that differs
// from a seated player's only in case is not that player), but the black list.
Esito Decidi(const QString& chi, const QString& testo, const Tavolo& tavolo, const Interruttori& interruttori);

// The seat colour of a seated sender: on a two-player table the two seats take the first and third
// colours, so they never look alike.
uint32_t ColorePosto(int posto, int giocatori);

// The line the user typed as it goes out: no control characters (the wire ends a text at its first
// NUL byte, and a line break would split one line in two), no blanks around it, at most
// LunghezzaMassima characters, never half a character. Empty when nothing is left to send.
QString RigaDaInviare(const QString& scritta);

} // namespace ChatTavolo
