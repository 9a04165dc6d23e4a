// Whose turn it is and the turn clock: the start of a turn (the own turn enables the hand, rings,
// comes to the front and is acknowledged to the server), the table state's turn, hand and time,
// the draw and pozzetto flags, and the clock's tick every half second: the seats' labels, the
// blinking burraco frame, the countdown of the last minute and the ticking of the last ten
// seconds of the own turn. The server times the turns: nothing is sent when the time runs out.
#pragma once

#include "platform/Colori.h"

#include <cstdint>
#include <functional>

class TavoloCarte;

namespace Carte {

// The colour of the name of the seat in turn, while its turn runs: a deep blue that reads on the
// light strip of a seat and stands apart from the plain black names and the white of a seat that
// has taken its pozzetto. A seat in turn that has taken its pozzetto keeps its white name, outlined
// in this colour; a white name out of turn is outlined in black.
inline constexpr uint32_t ColoreTurno = Colori::RGB(0, 80, 200);
inline constexpr uint32_t ContornoPozzetto = Colori::RGB(0, 0, 0);

// Seconds with fractions of a monotonic clock: midnight and a changed system time do not move it.
float Adesso();
// Another clock in its place (tests); an empty one gives the monotonic clock back.
void ImpostaFonteOra(std::function<double()> fonte);

// The own turn of a player starts at once, or, while the cards of a deal are still on their way,
// when the last of them lands; the seat in turn and the turn's start are set at once all the same.
void InizioTurno(TavoloCarte& t, uint8_t chi);
// The steps of the own turn's start: the selection cleared, the draw flag, the hand and the sort
// buttons enabled, the sound, the window in front and the acknowledgement to the server.
void InizioTurnoProprio(TavoloCarte& t);
// diturno is the seat in turn as the server numbers it; it is kept as the place the window draws
// it at, so the clock rings for the user's own seat whatever seat the user sits at.
void AggiornaStatoPartita(TavoloCarte& t, uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno);
void AggiornaOffsetTempo(TavoloCarte& t, int16_t TempoTrascorso);
void ImpostaPescato(TavoloCarte& t, uint8_t ha_pescato);
void HaPresoIlPozzetto(TavoloCarte& t, uint8_t chi, uint8_t preso);
void SettaPozzetto(TavoloCarte& t, uint8_t QualeSquadra, uint8_t preso);

// Every seat's name label coloured as the turn and the pozzetti stand now (the colours above).
void ColoraEtichette(TavoloCarte& t);
// The turn of GiocatoreInTurno runs from now (its name takes the turn colour at once), or has
// ended: the seat's discard, the end of the hand, a reset.
void SegnaTurno(TavoloCarte& t);
void FineTurno(TavoloCarte& t);

// One tick of the turn clock.
void TickTurno(TavoloCarte& t);

} // namespace Carte
