// The messages that carry the connection through its start and end: the hello answer with the
// version check, the room list and the welcome that end the start-up handshake, the room change
// and rules, the server notices and the session the server ends.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/Versione.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Ricevi.h"
#include "protocol/SegnalazioniProtocollo.h"

namespace Protocollo::Ricevi {

namespace {

// The announced version is newer than the own: major first, then minor, then revision.
bool VersionePiuNuova(int16_t major, int16_t minor, int16_t revisione)
{
    if (major != Versione::Major())
        return major > Versione::Major();
    if (minor != Versione::Minor())
        return minor > Versione::Minor();
    return revisione > Versione::Revisione();
}

// The room list or the welcome, whichever comes first while the start-up handshake is pending,
// closes the start-up window and opens the login window.
void FineHandshake()
{
    if (Generale::flgAttesaHandshake && !Generale::flgRiconnessione) {
        ServiziPrincipali& principale = ServiziPrincipali::Attuali();
        principale.ScaricaInizializza();
        if (!Generale::flgLoggato) {
            if (QWidget* login = principale.Finestra())
                VersoUtente::Attuali().Mostra(login, false, 0, nullptr);
        }
    }
    StatoSessione::SalutoRicevuto();
}

} // namespace

void RicSaluto(Messaggio& m)
{
    // Only the answer to the hello of a handshake counts; every keep-alive answer ends here.
    if (!Generale::flgAttesaHandshake || Generale::flgAggiornamento)
        return;
    Lettore l(m.byte, LunghezzaTestata);
    const int16_t major = l.Int();
    const int16_t minor = l.Int();
    const int16_t revisione = l.Int();
    Generale::VersioneServer[0] = major;
    Generale::VersioneServer[1] = minor;
    Generale::VersioneServer[2] = revisione;
    ServiziPrincipali& principale = ServiziPrincipali::Attuali();
    if (major == 0 && minor == 0 && revisione == 0) {
        principale.ConnessioneRifiutata();
        return;
    }
    if (!Generale::flgRiconnessione || Generale::flgPrimoAvvio) {
        Generale::flgPrimoAvvio = false;
        if (VersionePiuNuova(major, minor, revisione)) {
            principale.AvviaAggiornamento(major, minor, revisione);
        } else {
            Generale::Invia(Messaggi::ListaStanze());
            principale.AbilitaLogin();
        }
        return;
    }
    // A reconnection after the first start logs in again at once.
    StatoSessione::SalutoRicevuto();
    principale.EffettuaLogin();
}

void RicListaStanze(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const int16_t n = l.Int();
    if (n > 0) {
        Lettore prova = l;
        for (int i = 0; i < n; ++i) {
            prova.SaltaStringa();
            prova.Salta(6);
        }
        if (n != Generale::NumeroStanze || Generale::ElencoStanze.size() != static_cast<size_t>(n)) {
            Generale::ElencoStanze.resize(n);
            Generale::NumeroStanze = n;
        }
        for (int i = 0; i < n; ++i) {
            Generale::Stanza& stanza = Generale::ElencoStanze[i];
            l.Stringa(stanza.Nome);
            stanza.ID = l.Int();
            stanza.Utenti = l.Int();
            stanza.Riservato = l.Int();
        }
    }
    ServiziLobby::Attuali().ScriviStanze(n, Generale::flgAttesaHandshake);
    FineHandshake();
}

void RicBenvenuto(Messaggio&)
{
    FineHandshake();
}

void RicCambiaStanza(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const int16_t stanza = l.Int();
    const uint8_t accesso = l.Byte();
    const int32_t tipo = l.Long();
    ServiziLobby::Attuali().CambiaStanza(stanza, accesso, tipo);
}

void RicInfoStanza(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const uint8_t accesso = l.Byte();
    const int32_t tipo = l.Long();
    const int32_t limite = l.Long();
    ServiziLobby::Attuali().ScriviInfoStanza(accesso, tipo, limite);
}

void RicFineSessione(Messaggio& m)
{
    int32_t cursore = LunghezzaTestata;
    Generale::UscitaForzata(Generale::LeggiStringa(m.byte, cursore));
}

void RicAvvisoServer(Messaggio& m)
{
    const int16_t numero = IntA(m, LunghezzaTestata);
    if (numero < 1 || numero > Generale::NumeroAvvisiScadenza)
        FuoriIntervallo("NumeroAvviso");
    VersoUtente::Attuali().MostraAvvisoUrgente(QStringLiteral("Server_1"), Generale::AvvisiScadenza[numero - 1], true,
                                               5, false, false);
    if (numero == 1)
        ServiziLobby::Attuali().MostraAssociati();
}

} // namespace Protocollo::Ricevi

namespace Generale {

void UscitaForzata(const QString& testo)
{
    const QString messaggio = testo.toLower() == QLatin1String("server")
                                  ? DefScritte::dichiaro::ServerFermatoManutenzione
                                  : DefScritte::dichiaro::CacciatoServerDa + QLatin1Char(' ') + testo;
    Protocollo::Ricevi::MostraTestoModale(messaggio, nullptr);
    ServiziPrincipali::Attuali().LasciaSferanza();
}

} // namespace Generale
