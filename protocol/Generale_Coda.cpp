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

void Svuota()
{
    CodaPacchetti.fill(VoceCoda{});
    UltimoCoda = 0;
    PrimoCoda = 0;
}

} // namespace

void MettiInCoda(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    int passo = 10;
    try {
        ++NumeroInCoda;
        ++UltimoCoda;
        passo = 20;
        // Rows are not reused before the queue has emptied: the 101st addition has no row.
        if (UltimoCoda < 1 || UltimoCoda > RigheCoda)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        passo = 30;
        CodaPacchetti[static_cast<size_t>(UltimoCoda - 1)] = VoceCoda{stanza, azione, parametri.mid(0, 11)};
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        const QStringList righe{QString::number(passo), QStringLiteral("incoda %1").arg(NumeroInCoda),
                                QStringLiteral("ultimocoda %1").arg(UltimoCoda),
                                QStringLiteral("id az %1").arg(CodiceAzione(azione))};
        // The refused message is lost. The counters go back to the rows stored, so that those still
        // go out in order if no reconnection comes to empty the queue, and no row outside the table
        // is ever read.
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
            passo = 20;
            if (PrimoCoda < 1 || PrimoCoda > UltimoCoda || PrimoCoda > RigheCoda)
                throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
            VoceCoda voce = std::exchange(CodaPacchetti[static_cast<size_t>(PrimoCoda - 1)], VoceCoda{});
            passo = 30;
            // Each call has taken its row before the builder runs: a send completing meanwhile takes the next.
            riemissione = true;
            CreaPac(voce.Stanza, voce.Azione, voce.Parametri);
            riemissione = false;
            passo = 40;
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
    StatoSessione::FineInvio();
}

} // namespace Generale

namespace Protocollo {

using Generale::AzioneClient;

int ParametriDaTenere(AzioneClient azione, const QVariant& primo)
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
    using enum AzioneClient;
    // clang-format off
    switch (azione) {
    case PacChat:
        if (vale(0) || vale(5))
            return 2;
        if (vale(2) || vale(3))
            return 3;
        if (vale(1) || vale(4))
            return 4;
        return Scartato;
    case PacAzione13: case PacCreaTavolo:
        return vale(2) ? 6 : Scartato;
    case PacCreaTavoloPrivato:
        if (vale(4))
            return 3;
        return vale(1) ? 7 : 6;
    case PacLogout: case PacListaTavoli: case PacCancellaAvatar: case PacAzione78:
    case PacListaStanze: case PacInfoStanza: case PacListaPremi: case PacAzione1000: case PacSaluto:
        return 0;
    case PacAggiornaTavolo: case PacEsciTavolo: case PacInfoTavolo: case PacAzione19: case PacConfermaTurno:
    case PacPescaMazzo: case PacPrendiScarti: case PacProponiPatta: case PacCambiaPassword: case PacStatoTavolo:
    case PacListaUtenti: case PacVaiTavolo: case PacTavoliUtente: case PacKickServer: case PacRichiediProfilo:
    case PacChatPubblica: case PacListaTornei: case PacInfoTorneo: case PacCancellaIscrizione:
    case PacAzzeraClassifica: case PacVaiStanza: case PacCercaUtente: case PacStealth: case PacRichiediLista:
    case PacRichiediBacheca: case PacListaMail: case PacDisattivaMessaggi: case PacAcquistaPremio:
    case PacSegnalaUtente: case PacInviaReport: case PacChiamaBot: case PacInviaAvatar:
        return 1;
    case PacLogin: case PacAzione4: case PacAzione9: case PacAzione10: case PacAzione11: case PacAzione12:
    case PacEntraTavoloPrivato: case PacAzione22: case PacAzione24: case PacScarta: case PacRiepilogoUtente:
    case PacRispostaPatta: case PacAzione39: case PacAzione44: case PacEspelliGiocatore: case PacBanCPU:
    case PacModificaTipoUtente: case PacAzione59: case PacAzione60: case PacIscrizioneTorneo: case PacConfermaFase:
    case PacRispostaRivincita: case PacLeggiMail:
        return 2;
    // The ban and the chat ban take the flag, the nick and the days.
    case PacSiediti: case PacAzione18: case PacAzione20: case PacCalaCarte: case PacBanUtente: case PacBanChat:
    case PacAzione57: case PacModificaLista: case PacInviaMail:
        return 3;
    case PacAttaccaCarte: case PacAnnullaRichiesta:
        return 4;
    case PacAzione17: case PacAzione21: case PacCreaStanza: case PacAzione58:
        return 5;
    case PacAggiornaProfilo:
        return 6;
    case PacAzione5:
        return 7;
    case PacCreaTavoloCoppia: case PacRispostaSfida:
        return 9;
    case PacRispostaInvito:
        return 11;
    }
    // Codes with no name: nothing lays them out, but those the queue holds keep what their layout
    // would take, and go to the builder like any other.
    switch (CodiceAzione(azione)) {
    case 32:
        return 6;
    case 55: case 56: case 61: case 62: case 66:
        return 1;
    case 63: case 64: case 65:
        return 2;
    default:
        return NonAccodabile;
    }
    // clang-format on
}

bool Accodabile(AzioneClient azione, const QVariantList& parametri)
{
    return ParametriDaTenere(azione, parametri.value(0)) >= 0;
}

void Accoda(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    const int tenuti = ParametriDaTenere(azione, parametri.value(0));
    if (tenuti == NonAccodabile) {
        MessaggioDiSistema::Mostra(
            QStringLiteral("Impossibile mettere in coda il pacchetto.\r\nID azione %1").arg(CodiceAzione(azione)),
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
