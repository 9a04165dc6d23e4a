#include "connection/Generale_Avvio.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Istruzioni.h"
#include "common/IconeUtenti.h"
#include "common/Impostazioni.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/clsIni.h"
#include "common/modGestione.h"
#include "connection/Generale_TestiAvvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmInizializza.h"
#include "connection/frmMain.h"
#include "platform/CaratteriDiSistema.h"
#include "platform/DatiMacchina.h"
#include "platform/Errore.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Orologio.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_Invio.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/modIcone.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace Generale {

int32_t PortaServer = PortaServerPredefinita;
int32_t RisoluzioneTimer = -1;
QString PercorsoAppCorto;

namespace {

// The object was unloaded: the main window ended its own load because a shutdown was requested.
constexpr int32_t OggettoScaricato = 364;

} // namespace

QStringList FileDebug()
{
    QStringList trovati;
    const QString programma = Percorsi::Risolvi(Percorsi::CartellaProgramma() + QStringLiteral("\\debug.ini"));
    if (QFileInfo(programma).isFile())
        trovati << programma;
    const QString utente = Percorsi::CartellaConfigurazione() + QStringLiteral("/debug.ini");
    if (QFileInfo(utente).isFile())
        trovati << utente;
    return trovati;
}

Connessione LeggiConnessione(const QStringList& file)
{
    Connessione c;
    c.IP = QLatin1String(IndirizzoServerPredefinito);
    if (file.isEmpty())
        return c;
    c.IP = QLatin1String(IndirizzoReteLocalePredefinito);
    c.Porta = PortaDebugPredefinita;
    for (const QString& nome : file) {
        clsIni ini;
        ini.setFilename(nome);
        ini.setApplicationKey(QStringLiteral("Connessione"));
        c.IP = ini.GetValue(QStringLiteral("IP"), c.IP);
        const QString porta = ini.GetValue(QStringLiteral("Porta"), QString::number(c.Porta));
        // A number too large for a port is no port at all; connecting to port 0 then fails.
        const double valore = Vb::ArrotondaPari(Vb::Val(porta));
        c.Porta = valore >= 0 && valore <= 65535 ? static_cast<int32_t>(valore) : 0;
        c.UrlAvatar = ini.GetValue(QStringLiteral("UrlAvatar"), c.UrlAvatar).trimmed();
    }
    if (!c.UrlAvatar.isEmpty() && !c.UrlAvatar.endsWith(u'/'))
        c.UrlAvatar += u'/';
    return c;
}

void LeggiPercorsoBreve()
{
    PercorsoAppCorto = PercorsoApp;
}

EsitoAvvio Main()
{
    int istruzione = 10;
    QString passo;
    try {
        StatoSessione::Avvio();
        istruzione = 20;
        istruzione = 40;
        passo = QStringLiteral("1");
        // Every message of the program goes through the protocol's builder.
        Protocollo::Registra();
        frmMain::AnticipaFigure();
        ProcessRunning::CercaCopie();
        DatiMacchina::Anticipa();
        FunzioniGDIp::AvviaGDIp();
        istruzione = 60;
        passo = QStringLiteral("2");
        modGestione::CaricaImpostazioni();
        // Once the window colours are set, the login window's cleared picture is made in its own.
        frmMain::AnticipaTela();
        // The toolkit's font list is built beside the reading of the texts.
        CaratteriDiSistema::Prepara();
        istruzione = 100;
        passo = QStringLiteral("4");
        DefScritte::Lingua = QStringLiteral("ita");
        istruzione = 120;
        PortaServer = PortaServerPredefinita;
        modGestione::IPServer = QLatin1String(IndirizzoServerPredefinito);
        istruzione = 140;
        const Connessione connessione = LeggiConnessione(FileDebug());
        modGestione::IPServer = connessione.IP;
        PortaServer = connessione.Porta;
        // A server of one's own may serve its own avatars; the texts take the address from here.
        if (!connessione.UrlAvatar.isEmpty())
            modGestione::UrlAvatar = connessione.UrlAvatar;
        istruzione = 220;
        passo = QStringLiteral("5");
        DefScritte::CaricaScritte();
        // The user-title icons are decoded while the start-up window is made and shown.
        IconeUtenti::Anticipa();
        istruzione = 240;
        passo = QStringLiteral("6");
        CaratteriDiSistema::Attendi();
        frmInizializza& avvio = frmInizializza::Istanza();
        avvio.lblTesto->setText(DefScritte::frmMain::InizializzoApp);
        avvio.CentraScritta();
        Mostra(&avvio, false, 0, nullptr);
        avvio.SetPercentuale(10);
        istruzione = 290;
        modGestione::FontBase.setPointSize(DimFontBaseEffettiva());
        istruzione = 300;
        StanzaCorrente = 1;
        istruzione = 310;
        modIcone::ColoriElencoARGB[0] = 0xFFEBEBEBu;
        modIcone::ColoriElencoARGB[1] = 0xFFFFFFFFu;
        modIcone::ColoriElencoARGB[2] = 0x00FFFFFFu;
        modIcone::ColoriElenco[0] = 0xEBEBEBu;
        modIcone::ColoriElenco[1] = 0xFFFFFFu;
        modIcone::ColoriElenco[2] = 0x808080u;
        istruzione = 370;
        RisoluzioneTimer = Orologio::RisoluzioneMinima();
        istruzione = 430;
        // The own name is looked at before any other copy is touched: a copy under another name
        // ends without harming the copy the user is running.
        if (!ProcessRunning::NomeDelProdotto(ProcessRunning::NomeEseguibile()))
            return EsitoAvvio::Termina;
        ProcessRunning::TerminaProcessi(QLatin1String(NomeProdotto) + QStringLiteral(".exe"));
        // A later copy asks this one to log out and quit.
        ProcessRunning::AscoltaRichieste([] { ServiziPrincipali::Attuali().LasciaSferanza(); });
        // With the other copies ended, what a save of theirs left halfway is known to be left over.
        Impostazioni::TogliResiduiDiSalvataggio();
        istruzione = 460;
        flgPrimoAvvio = true;
        istruzione = 480;
        CaricaTestiScadenza();
        istruzione = 490;
        CaricaTestiErrori();
        istruzione = 500;
        CaricaParolacce();
        istruzione = 510;
        avvio.SetPercentuale(15);
        istruzione = 520;
        CaricaIstruzioni();
        istruzione = 530;
        IconeUtenti::CaricaIcone();
        istruzione = 540;
        frmMain& principale = frmMain::Carica();
        // A shutdown that ran during the connection left nothing to go on with.
        if (flgInChiusura)
            return EsitoAvvio::Termina;
        // Sending lets events run, and the shutdown may run there and unload the window.
        const frmMain::Guardia guardia(&principale);
        istruzione = 560;
        Invia(Messaggi::Saluto());
        if (guardia.Interrotta())
            return EsitoAvvio::Termina;
        // The lobby and the table options window are built once the login window has painted: what
        // the user waits for is the login window, and nothing of theirs is shown before the login.
        istruzione = 550;
        principale.CaricaDopoLaVista();
        istruzione = 570;
        ServiziLobby::Attuali().SetTimerLista(-2);
        istruzione = 580;
        principale.tmrTimeOut()->start();
        QTimer::singleShot(0, &principale, [&principale] { principale.CompletaAspettoInSospeso(); });
        return EsitoAvvio::Continua;
    } catch (...) {
        // No font lookup of the start-up may outlive it.
        CaratteriDiSistema::Attendi();
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        if (errore.Numero == OggettoScaricato)
            return EsitoAvvio::Continua;
        const QString crlf = QStringLiteral("\r\n");
        MessaggioDiSistema::Mostra(DefScritte::dichiaro::ErroreCaricamento + QStringLiteral(" 0.") +
                                       QString::number(istruzione) + crlf + QStringLiteral("CODICE INTERNO: ") + passo +
                                       crlf + DefScritte::dichiaro::CodiceErr + QLatin1Char(' ') +
                                       QString::number(errore.Numero) + crlf + errore.Descrizione,
                                   QLatin1String(NomeProdotto));
        return EsitoAvvio::Termina;
    }
}

} // namespace Generale
