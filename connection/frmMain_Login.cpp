// The login request from the login window's boxes, and the accepted login that opens the lobby.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Impostazioni.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Orologio.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/frmMenu.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace T = DefScritte::frmMain;

namespace {

constexpr int LunghezzaMassimaPassword = 49;
// The platform's error that says a component cannot be loaded.
constexpr int32_t ComponenteNonCaricabile = 372;

QString LeggiNomeStanza(int32_t indice)
{
    if (indice < 0 || indice >= static_cast<int32_t>(Generale::ElencoStanze.size()))
        return {};
    return Generale::ElencoStanze[static_cast<size_t>(indice)].Nome;
}

// Unloads the table options window if it is loaded; none is made only to be closed.
void ScaricaOpzioniTavolo()
{
    if (QWidget* opzioni = ServiziTavoli::Attuali().OpzioniTavoloCaricate())
        opzioni->close();
}

} // namespace

void frmMain::EffettuaLogin()
{
    // The server has answered a reconnection's hello. Nobody was logged in when it started (the
    // login window was up): nobody is logged in for the user, with whatever the boxes hold.
    if (riconnessione_.ConcludiSenzaLogin())
        return;
    cmdLogin_Click();
}

void frmMain::cmdLogin_Click()
{
    using namespace Generale;
    if (flgLoginInviato) {
        if (Orologio::Millisecondi() - OraLogin <= Tempo(10000))
            return;
        // The earlier login went unanswered: start over on a new link.
        if (!ChiudiSocket())
            return;
        StatoSessione::LoginConcluso();
    }
    if (flgLoggato)
        return;
    txtUserName->setText(txtUserName->text().trimmed());
    if (txtUserName->text().isEmpty() || txtPassword->text().isEmpty()) {
        MostraMessaggio(T::InserireDatiAccesso, this, false, false, -1, 0);
        return;
    }
    if (wskClient().State() != ControlloSocket::sckConnected) {
        if (!Connetti())
            return;
        if (wskClient().State() != ControlloSocket::sckConnected && !flgRiconnessione) {
            frmConnessione::Scarica();
            MostraMessaggio(T::RiconnessioneImpossibile + QStringLiteral("\r\n") + T::ServerManutenzione +
                                QStringLiteral("\r\n") + T::RiavviareManualmente,
                            this, false, true, 5000, 0);
            return;
        }
        frmConnessione::Scarica();
    }
    if (wskClient().State() != ControlloSocket::sckConnected)
        return;
    if (txtPassword->text().size() > LunghezzaMassimaPassword) {
        MostraMessaggio(DefScritte::frmCreaPrivato::PasswordTroppoLunga + QStringLiteral("\r\n") +
                            T::VerificarePassword,
                        this, false, false, -1, 0);
        return;
    }
    // Sending lets events run: the shutdown may run there too.
    const Guardia guardia(this);
    if (NumeroStanze == 0) {
        Invia(Messaggi::ListaStanze());
        if (guardia.Interrotta() || !Attesa([] { return NumeroStanze != 0; }, Tempo(5000)))
            return;
        if (NumeroStanze == 0) {
            MostraMessaggio(QStringLiteral("Errore di rete. Controllare la connessione e riavviare ") +
                                QLatin1String(NomeProdotto),
                            this, false, true, 10000, 0);
            return;
        }
    }
    const bool ospite = chkOspite->isChecked();
    const QString utente = ospite ? UtenteVisitatore() : txtUserName->text();
    const QString password = ospite ? PasswordVisitatore() : txtPassword->text();
    Invia(Messaggi::Login(utente, password));
    if (guardia.Interrotta())
        return;
    ServiziLobby::Attuali().SetTimerLista(-1);
}

void frmMain::RichiediInfoStanza()
{
    Generale::flgAttesaStanza = true;
    Generale::Invia(Messaggi::InfoStanza());
}

void frmMain::RichiediListaAmici()
{
    try {
        if (Generale::TipoUtente > 1)
            Generale::Invia(Messaggi::RichiediLista(int16_t{0}));
    } catch (...) {
    }
}

void frmMain::RichiediListaNera()
{
    try {
        if (Generale::TipoUtente > 1)
            Generale::Invia(Messaggi::RichiediLista(int16_t{1}));
    } catch (...) {
    }
}

void frmMain::PulisciAvatar()
{
    // The cache of the user's folders: the program folder is never written.
    const QString cartella = Generale::CartellaAvatar();
    const QString proprio = Generale::NomeFileAvatar(Generale::NickUtente);
    const QDateTime ieri = QDate::currentDate().addDays(-1).startOfDay();
    const QFileInfoList file = QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& voce : file) {
        // A date that cannot be read counts as old; a file that cannot be deleted stays.
        const QDateTime modificato = voce.lastModified();
        if (modificato.isValid() && modificato >= ieri)
            continue;
        if (voce.fileName().compare(proprio, Qt::CaseInsensitive) == 0)
            continue;
        if (voce.fileName().compare(QLatin1String(Generale::AvatarPredefinito), Qt::CaseInsensitive) == 0)
            continue;
        QFile::remove(voce.filePath());
    }
}

void frmMain::LogIn()
{
    using namespace Generale;
    ServiziLobby& lobby = ServiziLobby::Attuali();
    // Every request sent here, and the secret store, let events run: the shutdown may run there.
    const Guardia guardia(this);
    // What the start-up left for after the login window's paint, when that has not come yet.
    CaricaDopoIlSaluto();
    if (guardia.Interrotta())
        return;
    if (!flgLoggato) {
        int controllo = 1;
        int passo = 10;
        try {
            PulisciAvatar();
            controllo = 6;
            passo = 40;
            ContaSilenzio = 0;
            StatoSessione::LoginAccettato();
            ++NumeroLogin;
            passo = 50;
            if (lobby.NumeroAmici() == 0)
                RichiediListaAmici();
            if (lobby.NumeroNemici() == 0)
                RichiediListaNera();
            if (guardia.Interrotta())
                return;
            passo = 70;
            lobby.SetTitolo(QString());
            flgAttesaStanza = false;
            // The room by its number: the list may skip numbers (the tournament room is 6).
            lobby.ScriviStanza(LeggiNomeStanza(IndiceStanza(StanzaCorrente)));
            passo = 100;
            if (StanzaCorrente > 1) {
                RichiediInfoStanza();
                const int16_t stanza = StanzaCorrente;
                StanzaCorrente = 1;
                lobby.CambiaStanza(stanza, 255, 255);
            }
            passo = 110;
            lobby.SetChat();
            lobby.SetPulsanti();
            if (guardia.Interrotta())
                return;
            controllo = 12;
            passo = 120;
            Impostazioni::LoginAccettato login;
            login.Nick = NickUtente;
            login.TipoUtente = TipoUtente;
            login.Password = PasswordUtente;
            login.Ricordami = chkRememberMe->checkState() == Qt::Checked;
            login.UtenteVisitatore = UtenteVisitatore();
            Impostazioni::ScriviLogin(login);
            if (guardia.Interrotta())
                return;
            passo = 160;
            lobby.RecuperaTavoli();
            if (guardia.Interrotta())
                return;
            passo = 170;
            riconnessione_.LoginAccettato();
            tmrTimeOut()->stop();
            passo = 180;
            lobby.SetTimerLista(-2);
            // The table options start afresh with every login, as they do in every room: the
            // window loaded at start-up, or kept over a reconnection, holds the defaults of the
            // state it was loaded in. A login into a room other than the Hall has had it unloaded
            // by its room change already.
            ScaricaOpzioniTavolo();
        } catch (...) {
            const ErroreVB errore = ComeErroreVB(std::current_exception());
            if (guardia.Interrotta())
                return;
            if (errore.Numero == Errori::ComponenteMancante || errore.Numero == ComponenteNonCaricabile) {
                MostraMessaggio(T::ComponenteMancante + QStringLiteral("\r\n") + errore.Descrizione +
                                    QStringLiteral("\r\n") + DefScritte::dichiaro::ConsultaForum,
                                this, false, true, 30000, 0);
                return;
            }
            SegnalaErrore(false, QStringLiteral("LogIn"), errore.Numero, errore.Descrizione,
                          {QString::number(passo), QStringLiteral("Controllo: ") + QString::number(controllo)});
            if (guardia.Interrotta())
                return;
            MostraMessaggio(T::ErroreN + QLatin1Char(' ') + QString::number(errore.Numero) + QStringLiteral("\r\n") +
                                errore.Descrizione,
                            this, false, true, 30000, 0);
            return;
        }
    }
    // The moderation items are for moderators and staff only.
    frmMenu::Predefinita().ImpostaStrumentiStaff(TipoUtente);
    Nascondi(this);
    // Before the lobby's first paint, which makes the lobby's own copy on the display.
    Riponi();
    lobby.Carica();
    if (QWidget* finestra = lobby.Finestra())
        Mostra(finestra, false, 0, nullptr);
    if (guardia.Interrotta())
        return;
    // Over the lobby, the mails a reconnection closed while they were being written.
    ServiziComunita::Attuali().RiapriBozzeMail();
}
