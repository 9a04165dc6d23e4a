// The general module's values that every folder reads: the program folder, the base font size,
// the lower limit of a meld area, the own user and the connection's state flags, which the
// start-up and the connection set; and the SHA-1 entry point.
#pragma once

#include "common/StatoSessione.h"

#include <QString>

#include <cstdint>

namespace Generale {

// The program folder, without a trailing separator.
extern QString PercorsoApp;

// The base font size in points: 13 pixels on this screen (10 at 96 dots per inch). 0 until the
// start-up has measured the screen; users of it take DimFontPredefinita meanwhile.
extern int16_t DimFontBase;
inline constexpr int16_t DimFontPredefinita = 10;
// The base font size, or the usual one while the screen has not been measured.
inline int16_t DimFontBaseEffettiva()
{
    return DimFontBase > 0 ? DimFontBase : DimFontPredefinita;
}

// How far a table window may shrink a team's meld area.
extern float ScalaMinimaGruppi;

// The own user: nick (empty before a login), kind 0 guest, 1 tourist, 2 player, 3 organiser,
// 4 moderator, 5 staff, and the current room (1 the Hall).
extern QString NickUtente;
extern uint8_t TipoUtente;
extern int16_t StanzaCorrente;
// The current room's access code and kind (0 to 3), as the room change or the room information last
// gave them; the table options window reads them for the room's table rules.
extern uint8_t AccessoStanza;
extern int32_t TipoStanza;
// The own user number that the server gave with the login.
extern int32_t IDUtente;
// The own figures as the lobby last listed them, by number: 1 games played, 2 wins, 3 abandons,
// 4 title number (element 0 is unused). All 0 until the lobby has listed them.
extern uint8_t StatisticheUtente[5];

// Connection state: the session's flags are in common/StatoSessione.h.
// How many logins have been accepted in this run. Each login comes on a link of its own, so what
// was asked under an earlier one will never be answered: the lobby tells its requests apart by it.
extern uint32_t NumeroLogin;
extern bool flgPrimoAvvio; // set until the first version check
// The room information asked for at a login into a room other than the Hall is awaited: its answer
// stores the room's access and kind only while this is set.
extern bool flgAttesaStanza;
// The user's own open tables are being taken back after a login: set when the lobby asks the server
// for them and cleared once their answer has been handled. Table windows start no avatar download
// meanwhile.
extern bool flgRecuperoTavoli;
// A public table is being opened from the table options window: the lobby's next activation
// then leaves its lists as they are (and clears this).
extern bool flgAperturaTavolo;
// Trophy board: a profile's trophy board is being opened or is open; the profile's trophy button
// then closes it instead of asking for it, and the board's unloading clears this.
extern bool flgBachecaAperta;

// Options that live beside the options menu's check marks: the deck (0 standard, 1 generiche,
// 2 special edition; another number loads the standard pictures), the chat size in percent
// (80, 100, 120 or 140) and in points, and the last member who logged in, whose name the
// settings file remembers.
extern int16_t TipoCarte;
extern uint8_t PercentualeFont;
extern int16_t DimFontChat;
extern QString UltimoUtente;

// The SHA-1 digest of the text's Windows-1252 bytes as 40 upper-case hexadecimal digits.
QString CalcolaSHA1(const QString& testo);

} // namespace Generale
