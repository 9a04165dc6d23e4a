// The login result, which admits the user or says why not, and the generic result that answers
// the actions without an answer of their own: a text of the error-text table, or a window driven
// by the result.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Ricevi.h"

namespace Protocollo::Ricevi {

namespace {

QString TestoRifiutoLogin(uint8_t codice)
{
    if (codice <= 8)
        return Generale::MessaggiLogin[codice];
    if (codice == 9)
        return DueRighe(DefScritte::dichiaro::SospesoAbbandoni, DefScritte::dichiaro::RiattivazioneAccount);
    if (codice == 10)
        return DefScritte::Generico::TroppiTuristi;
    return Generale::MessaggiLogin[0];
}

QString TestoEsito(int16_t azione, uint8_t esito)
{
    if (azione == 69 && esito == 1 && Generale::StanzaCorrente == 1)
        return DueRighe(QStringLiteral("Non è possibile aprire tavoli nella Hall."),
                        QStringLiteral("Clicca sul pulsante 'Lista sale' in alto a destra per accedere alle altre "
                                       "sale."));
    // An answered action outside the table has no text: the message cannot be right.
    if (azione < 0 || azione > 255)
        FuoriIntervallo("TestiErrore");
    const QString& voce = Generale::TestiErrore[azione][esito];
    if (!voce.isEmpty())
        return QString(voce).replace(QLatin1String("[br]"), QLatin1String("\r\n"));
    return DueRighe(QStringLiteral("ID azione ") + QString::number(azione),
                    QStringLiteral("Codice errore ") + QString::number(esito));
}

} // namespace

void RicEsitoLogin(Messaggio& m)
{
    ServiziPrincipali& principale = ServiziPrincipali::Attuali();
    const uint8_t esito = ByteA(m, LunghezzaTestata);
    if (esito == 0) {
        Lettore l(m.byte, 14);
        const int32_t idUtente = l.Long();
        const int16_t stanza = l.Int();
        const uint8_t tipo = l.Byte();
        const uint8_t messaggi = l.Byte();
        Generale::IDUtente = idUtente;
        Generale::StanzaCorrente = stanza;
        Generale::TipoUtente = tipo;
        Impostazioni::ImpostaMailDisattiva(messaggi == 0);
        principale.LogIn();
    } else {
        if (esito >= 9) {
            Generale::NickUtente.clear();
            Generale::PasswordUtente.clear();
        }
        // Modal: the login window may send again only once the user has read why.
        MostraTestoModale(TestoRifiutoLogin(esito), principale.Finestra());
        principale.LoginRifiutato();
    }
    StatoSessione::LoginConcluso();
}

void RicEsito(Messaggio& m)
{
    const int16_t azione = IntA(m, LunghezzaTestata);
    if (azione == 23 || azione == 46)
        return;
    if (azione == 95) {
        // Every answer to the switch flips the mark, whatever its result.
        Impostazioni::ImpostaMailDisattiva(!Impostazioni::MailDisattiva());
        return;
    }
    uint8_t esito = ByteA(m, 15);
    if (azione == 74) {
        esito = ServiziLobby::Attuali().GestisciErroriIscrizioni(esito);
        if (esito == 6)
            return;
    }
    if (azione == 94 && esito == 0) {
        ServiziComunita::Attuali().Ricarica();
        return;
    }
    if (azione == 93)
        ServiziComunita::Attuali().EsitoInviaMail(esito);
    if (azione == 96 && esito == 0) {
        ServiziLobby::Attuali().SetNuoviMessaggi(true);
        return;
    }
    // A refused change of the friend or black list: the list window waits for it no more, so the
    // next change the server confirms refreshes the users grid as usual.
    if (azione == 90 && esito != 0)
        Generale::flgAttesaListe = false;
    // A result for the mail list, whatever its code, means no list comes: the mailbox, which holds
    // its buttons until the list, would wait for ever.
    if (azione == 92)
        ServiziComunita::Attuali().ListaMailRifiutata();
    MostraTesto(TestoEsito(azione, esito), nullptr);
    if (azione == 34 && esito == 9)
        Generale::flgRichiestaInCorso = false;
    // A refused private table (15) leaves no loading window behind either.
    if (azione == 45 || azione == 69 || azione == 15)
        ServiziPrincipali::Attuali().ScaricaInizializza();
}

} // namespace Protocollo::Ricevi
