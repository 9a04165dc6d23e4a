/*
 * Recognises four actions and prints a line for each, reading fields at fixed offsets. Each case
 * checks the length before it reads. A message that is too short is still taken, with true
 * returned and nothing printed.
 */
#include "tests/peer/ConfermeDimostrative.h"

#include "tests/peer/MessaggiDimostrativi.h"

#include <cstdio>

namespace ConfermeDimostrative {

namespace {

using namespace Dimostrazione;

// The actions, as the client's message tables number them.
constexpr int AnnullaRichiesta = 33;
constexpr int RispostaInvito = 34;
constexpr int ConfermaFase = 76;
constexpr int SegnalaUtente = 99;

void Scrivi(const char* formato, auto... valori)
{
    // The values go straight to printf, so texts must be passed as `const char*`, not as
    // QByteArray.
    std::printf(formato, valori...);
    std::fflush(stdout);
}

} // namespace

bool Rispondi(int azione, const QByteArray& m)
{
    switch (azione) {
    case SegnalaUtente:
        if (m.size() >= 12)
            Scrivi("Segnalazione della chat del tavolo %d\n", LeggiLong(m, 8));
        return true;
    case AnnullaRichiesta: {
        qsizetype da = 11;
        if (m.size() >= 11)
            Scrivi("Richiesta di coppia con %s ritirata\n", Testo(m, da).constData());
        return true;
    }
    case RispostaInvito: {
        qsizetype da = 23;
        // Here 0 means yes, while in ConfermaFase 1 does; the two must not be merged.
        if (m.size() >= 23)
            Scrivi("Invito di %s %s\n", Testo(m, da).constData(), LeggiByte(m, 20) == 0 ? "accettato" : "rifiutato");
        return true;
    }
    case ConfermaFase:
        if (m.size() >= 13)
            Scrivi("Fase del torneo %d %s\n", LeggiLong(m, 8), LeggiByte(m, 12) == 1 ? "confermata" : "rifiutata");
        return true;
    default:
        return false;
    }
}

} // namespace ConfermeDimostrative
