// The send queue: while a packet is in flight, each new message waits here (room, action and the
// parameters its layout needs) and goes out, oldest first, one per completed send.
#pragma once

#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>

namespace Generale {

inline constexpr int RigheCoda = 100;

struct VoceCoda
{
    int16_t Stanza = 0;
    int16_t Azione = 0;
    QVariantList Parametri; // the kept parameters, at most 11
};

// A ring of 100 rows: the waiting entries are the rows after PrimoCoda up to UltimoCoda. The two
// counters count rows since the queue was last empty (row = (counter - 1) mod 100 + 1), so
// NumeroInCoda = UltimoCoda - PrimoCoda; the queue is full only with 100 entries waiting.
extern std::array<VoceCoda, RigheCoda> CodaPacchetti;
extern int16_t NumeroInCoda;
extern int16_t UltimoCoda;
extern int16_t PrimoCoda;

// Appends an entry; with 100 waiting the message is refused and reported.
void MettiInCoda(int16_t stanza, int16_t azione, const QVariantList& parametri);
// Hands the oldest entry back to Generale::CreaPac; when it does not go out after all (dropped or
// not laid out), the next one follows, so entries never wait for a send that will not come.
void ProssimoPacchetto();
// Empties the queue and clears the send-busy flag: what still waits is lost.
void AzzeraCoda();

} // namespace Generale

namespace Protocollo {

// How many leading parameters a queued message of the action keeps; `primo` is parameter 0 (an
// invalid QVariant when there is none), which decides for actions 8, 13, 15 and 69.
inline constexpr int NonAccodabile = -2; // refused with the system's message box
inline constexpr int Scartato = -1;      // dropped without a word
int ParametriDaTenere(int16_t azione, const QVariant& primo);

// The queue branch of the builder: keeps, drops or refuses the message by its action code.
void Accoda(int16_t stanza, int16_t azione, const QVariantList& parametri);

// True once for the build of an entry that the queue hands back (and clears the mark).
bool InRiemissione();

} // namespace Protocollo
