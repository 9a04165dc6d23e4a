#include "protocol/Generale_Coda.h"

#include "common/Generale_Invio.h"
#include "platform/Errore.h"
#include "platform/MessaggioDiSistema.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Invio.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <utility>

namespace Generale {

std::array<VoceCoda, RigheCoda> CodaPacchetti;
int16_t NumeroInCoda = 0;
int16_t UltimoCoda = 0;
int16_t PrimoCoda = 0;

namespace {

bool riemissione = false;

VoceCoda& Riga(int contatore)
{
    return CodaPacchetti[static_cast<size_t>((contatore - 1) % RigheCoda)];
}

void Svuota()
{
    CodaPacchetti.fill(VoceCoda{});
    UltimoCoda = 0;
    PrimoCoda = 0;
}

} // namespace

void MettiInCoda(int16_t stanza, int16_t azione, const QVariantList& parametri)
{
    int passo = 10;
    try {
        ++NumeroInCoda;
        ++UltimoCoda;
        passo = 20;
        // Only a stuck link leaves 100 messages waiting; steady traffic keeps taking rows.
        if (NumeroInCoda > RigheCoda)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        passo = 30;
        Riga(UltimoCoda) = VoceCoda{stanza, azione, parametri.mid(0, 11)};
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        const QStringList righe{QString::number(passo), QStringLiteral("incoda %1").arg(NumeroInCoda),
                                QStringLiteral("ultimocoda %1").arg(UltimoCoda),
                                QStringLiteral("id az %1").arg(azione)};
        // The refused message leaves the counters as they were, so the 100 stored entries still
        // go out in order if no reconnection comes to empty the queue.
        --NumeroInCoda;
        --UltimoCoda;
        Protocollo::SegnalaErroreProtocollo(true, QStringLiteral("MettiInCoda"), e.Numero, e.Descrizione, righe);
    }
}

void ProssimoPacchetto()
{
    int passo = 10;
    try {
        while (NumeroInCoda > 0) {
            passo = 10;
            ++PrimoCoda;
            --NumeroInCoda;
            VoceCoda voce = std::exchange(Riga(PrimoCoda), VoceCoda{});
            if (PrimoCoda >= RigheCoda) {
                PrimoCoda -= RigheCoda;
                UltimoCoda -= RigheCoda;
            }
            passo = 20;
            // Each call has taken its row before the builder runs: a send completing meanwhile takes the next.
            riemissione = true;
            CreaPac(voce.Stanza, voce.Azione, voce.Parametri);
            riemissione = false;
            passo = 30;
            if (NumeroInCoda == 0)
                Svuota();
            if (flgInvioInCorso)
                break;
        }
    } catch (...) {
        riemissione = false;
        const ErroreVB e = ComeErroreVB(std::current_exception());
        Protocollo::SegnalaErroreProtocollo(true, QStringLiteral("ProssimoPacchetto"), e.Numero, e.Descrizione,
                                            {QString::number(passo), QStringLiteral("inCoda %1").arg(NumeroInCoda),
                                             QStringLiteral("primo%1").arg(PrimoCoda),
                                             QStringLiteral("ultimo %1").arg(UltimoCoda)});
    }
}

void AzzeraCoda()
{
    NumeroInCoda = 0;
    Svuota();
    flgInvioInCorso = false;
}

} // namespace Generale

namespace Protocollo {

int ParametriDaTenere(int16_t azione, const QVariant& primo)
{
    auto vale = [&primo](double numero) {
        if (!primo.isValid())
            return false;
        try {
            return Numero(primo) == numero;
        } catch (const ErroreVB&) {
            return false;
        }
    };
    switch (azione) {
    case 8:
        if (vale(0) || vale(5))
            return 2;
        if (vale(2) || vale(3))
            return 3;
        if (vale(1) || vale(4))
            return 4;
        return Scartato;
    case 13:
    case 69:
        return vale(2) ? 6 : Scartato;
    case 15:
        if (vale(4))
            return 3;
        return vale(1) ? 7 : 6;
    case 1000:
    case 9999:
        return 0;
    case 71:
    case 79:
    case 80:
    case 81:
    case 83:
    case 96:
        return NonAccodabile;
    default:
        break;
    }
    if (azione < 1 || azione > 101)
        return NonAccodabile;
    // clang-format off
    switch (azione) {
    case 7: case 30: case 42: case 54: case 78: case 85: case 86: case 97:
        return 0;
    case 2: case 6: case 14: case 19: case 23: case 25: case 26: case 37: case 40: case 41: case 43: case 45:
    case 46: case 51: case 55: case 56: case 61: case 62: case 66: case 67: case 70: case 72: case 73: case 75:
    case 77: case 84: case 87: case 88: case 89: case 91: case 92: case 95: case 98: case 99: case 100: case 101:
        return 1;
    case 1: case 4: case 9: case 10: case 11: case 12: case 16: case 22: case 24: case 29: case 35: case 38:
    case 39: case 44: case 47: case 49: case 52: case 59: case 60: case 63: case 64: case 65: case 74: case 76:
    case 82: case 94:
        return 2;
    // Ban (48) and chat ban (50) take the flag, the nick and the days.
    case 3: case 18: case 20: case 27: case 48: case 50: case 57: case 90: case 93:
        return 3;
    case 28: case 33:
        return 4;
    case 17: case 21: case 53: case 58:
        return 5;
    case 32: case 68:
        return 6;
    case 5:
        return 7;
    case 31: case 36:
        return 9;
    case 34:
        return 11;
    default:
        return NonAccodabile;
    }
    // clang-format on
}

void Accoda(int16_t stanza, int16_t azione, const QVariantList& parametri)
{
    const int tenuti = ParametriDaTenere(azione, parametri.value(0));
    if (tenuti == NonAccodabile) {
        MessaggioDiSistema::Mostra(
            QStringLiteral("Impossibile mettere in coda il pacchetto.\r\nID azione %1").arg(azione),
            QString::fromLatin1(NomeProdotto));
        return;
    }
    if (tenuti == Scartato)
        return;
    // Never more than the caller gave: a missing parameter stays missing and fails the build.
    Generale::MettiInCoda(stanza, azione, parametri.mid(0, tenuti));
}

bool InRiemissione()
{
    return std::exchange(Generale::riemissione, false);
}

} // namespace Protocollo
