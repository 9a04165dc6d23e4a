// What leaving a table decides and what a rematch that did not happen says, apart from the window:
// whether the leave button leaves, asks first or does nothing, and the message that lists every
// player's answer to the rematch question.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace UscitaTavolo {

// What the table is doing when the user asks to leave it.
struct StatoTavolo
{
    bool aprendo = false;     // the table state is being loaded
    bool osservatore = false; // the user only watches
    bool manoInCorso = false; // cards have been dealt in this game
    bool torneo = false;      // a tournament table
    bool partitaFinita = false;
};

enum class Uscita {
    Niente, // the click is ignored
    Subito, // the user leaves without a question
    Chiedi, // the user confirms first
};

// A loading table ignores the click, since its seats are not known yet. Watching costs nothing,
// nor does leaving a normal table before the first deal or any table once its game is over; a
// running game, or a tournament game not over yet, counts as abandoned, so the user is asked.
Uscita DecisioneUscita(const StatoTavolo& stato);

// The text appended to a player's nick for one rematch answer code: refused, accepted, did not
// answer, lost the link, left the room; any other code appends nothing.
QString TestoRisposta(uint8_t codice);

struct RispostaRivincita
{
    QString nick;
    uint8_t codice = 0;
};

// The answers of the rematch-answer message: a count from behind the header, then per player the
// nick, a byte the client does not use and the answer code. A message cut short is the index
// error 9, as every reader of the wire raises it.
std::vector<RispostaRivincita> LeggiRisposte(const QByteArray& messaggio);

// "Nessuna rivincita", an empty line, then one line per player: the nick followed by its answer's
// text, every line ended by CR LF. An empty list gives an empty text: there is no one to name, so
// nothing is shown.
QString TestoNessunaRivincita(const std::vector<RispostaRivincita>& risposte);

} // namespace UscitaTavolo
