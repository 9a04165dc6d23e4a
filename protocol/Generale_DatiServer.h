// The values of the general module that the server's messages fill or read beside the dispatcher's
// own: the room table, the texts shown for login refusals, move errors, generic results and server
// notices (filled once at start-up), the profile's title counters and the pending table request.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Generale {

// One lobby room as the room list gives it.
struct Stanza
{
    int16_t ID = 0; // the room number, from 1
    QString Nome;
    int16_t Utenti = 0;    // users in the room
    int16_t Riservato = 0; // kept, not used by the client
};

// The lobby rooms in the order of the last room list that held any; NumeroStanze entries, 0 after
// a log-out.
extern std::vector<Stanza> ElencoStanze;
extern int32_t NumeroStanze;

// The index in ElencoStanze of the room with this number; -1 when the list has none. A room is
// found by its number, never by its place in the list.
int32_t IndiceStanza(int32_t idStanza);

// Login refusal texts by refusal code (0 for the codes from 11 on), filled by the login window.
inline constexpr int NumeroMessaggiLogin = 21;
extern QString MessaggiLogin[NumeroMessaggiLogin];
// Move-error texts at code - 1, filled by the login window.
inline constexpr int NumeroMessaggiGioco = 20;
extern QString MessaggiGioco[NumeroMessaggiGioco];
// The server's error texts by (action code, result code), loaded at start-up from the error-text
// file; "[br]" stands for a line break, an empty entry for no text.
extern QString TestiErrore[256][256];
// Server notice k shows entry k - 1; entry 0 is the membership-expiry reminder.
inline constexpr int NumeroAvvisiScadenza = 10;
extern QString AvvisiScadenza[NumeroAvvisiScadenza];

// The profile's title counters by game kind; the profile message writes element 2 (Burraco).
extern int32_t TitoliProfilo0[256];
extern int32_t TitoliProfilo1[256];
extern int32_t TitoliProfilo2[256];
extern int32_t TitoliProfilo3[256];
extern int32_t TitoliProfilo4[256];
extern int32_t TitoliProfilo5[256];

// A pair or table request of the user waits for the server's answer.
extern bool flgRichiestaInCorso;
// The pair request sent last, as its withdrawal repeats it: the game, the request type (0 a pair
// request), the pair byte it went with and the partner's nick.
extern uint8_t RichiestaGioco;
extern uint8_t RichiestaTipo;
extern uint8_t RichiestaModo;
extern QString RichiestaNick;

// The pending pair request as the table options window sent it, for its withdrawal: the game (2),
// the request type (0 for a pair request), the pair byte it carried and the partner's nick.
extern uint8_t RichiestaGioco;
extern uint8_t RichiestaTipo;
extern uint8_t RichiestaModo;
extern QString RichiestaNick;

} // namespace Generale
