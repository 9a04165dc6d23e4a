#include "protocol/Generale_Invio.h"

#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Invio.h"
#include "platform/ControlloSocket.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Messaggi.h"
#include "protocol/SegnalazioniProtocollo.h"

namespace Generale {

int64_t OraLogin = 0;
QString PasswordUtente;
QString PasswordCambiata;
QString IDMacchina;
uint8_t ModoCoppia = 0;

} // namespace Generale

namespace Protocollo {

namespace {

ControlloSocket* socketCollegamento = nullptr;
int attesaUscita = AttesaUscitaPredefinita;

bool Connesso()
{
    return socketCollegamento && socketCollegamento->State() == ControlloSocket::sckConnected;
}

using Generale::AzioneClient;
using enum Generale::AzioneClient;

// The actions whose packets carry a password: they leave only their marker in the sent trace, and
// no report lists their parameters.
bool ConPassword(AzioneClient azione)
{
    return azione == PacLogin || azione == PacCreaTavoloPrivato || azione == PacEntraTavoloPrivato ||
           azione == PacCambiaPassword || azione == PacCreaStanza || azione == PacIscrizioneTorneo;
}

bool Tracciata(AzioneClient azione)
{
    return azione != PacSaluto && azione != PacInviaAvatar;
}

// Without a login only the start-up's and the login's own messages go out.
bool Inoltrabile(AzioneClient azione)
{
    return Generale::flgLoggato || azione == PacSaluto || azione == PacListaStanze || azione == PacLogin ||
           azione == PacLogout;
}

QStringList RigheCreaPac(int passo, AzioneClient azione, const QVariantList& parametri)
{
    QStringList righe{QString::number(passo), QString::number(Generale::CodiceAzione(azione))};
    if (!ConPassword(azione) && !parametri.isEmpty()) {
        QString testo;
        for (const QVariant& parametro : parametri.mid(0, 1001)) {
            try {
                testo += TestoPerSegnalazione(parametro);
            } catch (const ErroreVB&) {
                testo += QStringLiteral("?");
            }
            testo += QStringLiteral("\r\n");
        }
        righe << testo;
    }
    return righe;
}

} // namespace

void CreaPacchetto(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    // Set by the queue just before it hands an entry back; read before anything can run in between.
    const bool daCoda = InRiemissione();
    int passo = 10;
    // From the moment this call holds the busy flag until it hands the packet over.
    bool costruendo = false;
    try {
        if (!Inoltrabile(azione))
            return;
        passo = 20;
        if (!Connesso())
            return;
        passo = 30;
        // Messages that wait go first: a new one never overtakes them. One that the queue cannot
        // hold builds no packet, so with nothing in flight it goes straight to its layout, which
        // sends nothing, rather than setting a packet in flight and being refused behind it.
        const bool accodabile = Accodabile(azione, parametri);
        if (!daCoda && accodabile && !Generale::flgInvioInCorso && Generale::NumeroInCoda > 0)
            Generale::ProssimoPacchetto();
        if (Generale::flgInvioInCorso || (!daCoda && accodabile && Generale::NumeroInCoda > 0)) {
            Accoda(stanza, azione, parametri);
            return;
        }
        passo = 40;
        StatoSessione::InizioInvio();
        costruendo = true;
        passo = 50;
        if (Tracciata(azione))
            TracciaInviatoProtocollo({}, azione, true);
        passo = 60;
        if (!CostruisciMessaggio(stanza, azione, parametri)) {
            StatoSessione::FineInvio();
            return;
        }
        passo = 70;
        costruendo = false;
        if (Generale::flgInvioInCorso)
            Generale::InviaPac(Generale::BufferPac);
    } catch (const ErroreCampo& e) {
        // Nothing went out; the flag is cleared before the report, whose reconnection may send.
        if (costruendo)
            StatoSessione::FineInvio();
        SegnalaErroreProtocollo(true, e.Procedura, e.Numero, e.Descrizione, e.Righe);
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        if (costruendo)
            StatoSessione::FineInvio();
        SegnalaErroreProtocollo(true, QStringLiteral("CreaPac"), e.Numero, e.Descrizione,
                                RigheCreaPac(passo, azione, parametri));
    }
}

void Costruttore::Costruisci(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    CreaPacchetto(stanza, azione, parametri);
}

bool Costruttore::Prende(AzioneClient azione)
{
    // A message that would have to wait in a queue with no row left would be lost: those who ask
    // before sending are told it cannot go.
    const bool attenderebbe = Generale::flgInvioInCorso || Generale::NumeroInCoda > 0;
    return Inoltrabile(azione) && Connesso() && !(attenderebbe && Generale::UltimoCoda >= Generale::RigheCoda);
}

void Registra()
{
    static Costruttore costruttore;
    Generale::CostruttorePacchetti::Registra(&costruttore);
}

void ImpostaSocket(ControlloSocket* socket)
{
    socketCollegamento = socket;
}

ControlloSocket* Socket()
{
    return socketCollegamento;
}

void ImpostaAttesaUscita(int millisecondi)
{
    attesaUscita = millisecondi;
}

} // namespace Protocollo

namespace Generale {

void InviaPac(const QByteArray& pacchetto)
{
    int passo = 10;
    try {
        if (!flgInvioInCorso)
            return;
        passo = 20;
        // What is sent and inspected below is this copy: a build started while events run cannot change it.
        const QByteArray copia = pacchetto;
        passo = 30;
        if (!Protocollo::Connesso()) {
            StatoSessione::FineInvio();
            return;
        }
        passo = 40;
        const auto azione = static_cast<AzioneClient>(static_cast<int16_t>(ConvertiDaByte(copia, 6, 2).toInt()));
        if (Protocollo::Tracciata(azione) && !Protocollo::ConPassword(azione))
            Protocollo::TracciaInviatoProtocollo(copia, azione, false);
        passo = 50;
        if (flgInvioInCorso)
            Protocollo::socketCollegamento->SendData(copia);
        passo = 60;
        if (azione == AzioneClient::PacLogout) {
            // The monotonic clock: a wait across midnight lasts as long as any other.
            Eventi::AttendiFinche([] { return !flgInvioInCorso; }, Protocollo::attesaUscita);
            StatoSessione::LogoutInviato();
        } else {
            Eventi::DoEvents();
        }
    } catch (...) {
        if (!Protocollo::Connesso())
            return;
        const ErroreVB e = ComeErroreVB(std::current_exception());
        // Nothing is in flight after a failed send; the reconnection the report asks for may not come.
        StatoSessione::FineInvio();
        Protocollo::SegnalaErroreProtocollo(true, QStringLiteral("InviaPac"), e.Numero, e.Descrizione,
                                            {QString::number(passo)});
    }
}

QString FileAvatarProprio()
{
    return FileAvatar(NomeFileAvatar(NickUtente));
}

} // namespace Generale
