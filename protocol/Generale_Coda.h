// The send queue: while a packet is in flight, each new message waits here (room, action and the
// parameters its layout needs) and goes out, oldest first, one per completed send.
#pragma once

#include "common/Generale_Invio.h"

#include <QVariant>
#include <QVariantList>

#include <array>
#include <cstdint>

namespace Generale {

inline constexpr int RigheCoda = 100;

struct VoceCoda
{
    int16_t Stanza = 0;
    AzioneClient Azione{};
    QVariantList Parametri; // the kept parameters, at most 11
};

// 100 rows, numbered 1 to 100, used in order: the waiting entries are the rows after PrimoCoda up
// to UltimoCoda, and NumeroInCoda = UltimoCoda - PrimoCoda. A row is used again only once the queue
// has emptied (both counters back to 0), so at most 100 messages can be added between two
// emptyings, however many have gone out meanwhile.
extern std::array<VoceCoda, RigheCoda> CodaPacchetti;
extern int16_t NumeroInCoda;
extern int16_t UltimoCoda;
extern int16_t PrimoCoda;

// Appends an entry; the 101st since the queue was last empty is refused and reported.
void MettiInCoda(int16_t stanza, AzioneClient azione, const QVariantList& parametri);
// Hands the oldest entry back to Generale::CreaPac; when it does not go out after all (dropped or
// not laid out), the next one follows, so entries never wait for a send that will not come.
void ProssimoPacchetto();
// Empties the queue and clears the send-busy flag: what still waits is lost.
void AzzeraCoda();

} // namespace Generale

namespace Protocollo {

// How many leading parameters a queued message of the action keeps; `primo` is parameter 0 (an
// invalid QVariant when there is none), which decides for the chat, the private table and the
// table creations.
inline constexpr int NonAccodabile = -2; // refused with the system's message box
inline constexpr int Scartato = -1;      // dropped without a word
int ParametriDaTenere(Generale::AzioneClient azione, const QVariant& primo);

// Whether the queue can hold the message at all. One it cannot hold never builds a packet.
bool Accodabile(Generale::AzioneClient azione, const QVariantList& parametri);

// The queue branch of the builder: keeps, drops or refuses the message by its action code.
void Accoda(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri);

// True once for the build of an entry that the queue hands back (and clears the mark).
bool InRiemissione();

} // namespace Protocollo
