// The main window's life: its load with the login window's layout and the settings, the login
// window's own handlers, and its answers to the lower folders.
#include "connection/frmMain.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "common/clsIni.h"
#include "common/modGestione.h"
#include "connection/Aggiornamento.h"
#include "connection/Generale_Avvio.h"
#include "connection/Generale_IDMacchina.h"
#include "connection/Generale_TestiAvvio.h"
#include "connection/ProcessRunning.h"
#include "connection/frmConnessione.h"
#include "connection/frmInizializza.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Orologio.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/frmMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cmath>
#include <future>

namespace T = DefScritte::frmMain;

namespace {

using Unica = FinestraUnica<frmMain>;

// The login window's background, decoded on a thread of its own while the start-up does the rest.
std::future<QImage>& SfondoAnticipato()
{
    // Shared by AnticipaFigure, which fills it, and ImpaginaLogin, which takes the result. Until
    // it is filled the future is not valid, and the layout then reads the file itself.
    static std::future<QImage> sfondo;
    return sfondo;
}

// The login window's cleared picture, which the background is drawn on, made on another.
std::future<QImage>& TelaAnticipata()
{
    static std::future<QImage> tela;
    return tela;
}

QString FileSfondo()
{
    return Percorsi::Risolvi(Percorsi::CartellaProgramma() + QStringLiteral("\\immagini\\sfondologin.png"));
}

const QString CrLf = QStringLiteral("\r\n");

// The window is 614 by 656. AnticipaTela makes its picture at this size and ImpaginaLogin resizes
// the window to it, so both must keep using the same two constants.
constexpr int LarghezzaFinestra = 400 + 214;
constexpr int AltezzaFinestra = 300 + 356;
// The band at the top of the window by which it is dragged.
constexpr int BandaTrascinamento = 22;
const QColor ColoreLink(224, 224, 224);
const QColor ColoreLinkAttivo(255, 255, 255);

// Rounds to the nearest pixel: the left edge of the login boxes, 0.44 * 614 = 270.16, becomes 270,
// and their width of 323.84 becomes 324.
int Pixel(double valore)
{
    return static_cast<int>(std::lround(valore));
}

QLabel* EtichettaLogin(QWidget* genitore)
{
    auto* etichetta = new QLabel(genitore);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, ColoreLink);
    etichetta->setPalette(tavolozza);
    return etichetta;
}

// A picture button of the window's design: the picture of its state over the background under it.
void DisegnaRiquadroImmagine(Superficie* pulsante, const QImage& sfondo, const QString& nome, bool premuto)
{
    // The background is copied in first, so that the picture of the previous state does not show
    // through the transparent parts of the new one.
    FunzioniGDIp::CopiaSfondo(pulsante, sfondo);
    FunzioniGDIp::DisegnaFile(
        pulsante, DefScritte::PercorsoPulsanti + (premuto ? QStringLiteral("down\\") : QStringLiteral("up\\")) + nome,
        0, 0, 0, 0, 0, 0, 0, 0);
    pulsante->Refresh();
}

} // namespace

// Null while no main window is loaded. Unlike Carica, it does not create one.
frmMain* frmMain::Istanza()
{
    return Unica::Caricata();
}

// Creates and loads the main window, or returns the one already there. A failure leaves as an
// exception: the load's own error, or error 364 when the window was unloaded while it loaded, so a
// returned reference is to a window that came through Form_Load.
frmMain& frmMain::Carica()
{
    if (Unica::Caricata())
        return *Unica::Caricata();
    // Watched: the load waits for the connection, and the shutdown may run and unload it meanwhile.
    QPointer<frmMain> finestra = new frmMain;
    // Put in the slot before Form_Load, so that code run during the load finds the window through
    // Istanza. A nested call to Carica also gets this window, with its load still unfinished.
    Unica::Imposta(finestra);
    try {
        finestra->Form_Load();
    } catch (...) {
        // If the window has already been deleted, its destructor has withdrawn the registrations
        // and there is nothing left to undo.
        if (!finestra)
            throw;
        // A failure of the load that its own handlers do not take reaches the start-up.
        Unica::Imposta(nullptr);
        ServiziPrincipali::Registra(nullptr);
        finestra->deleteLater();
        throw;
    }
    // Two ways of having been unloaded: the object is gone, or Form_Load stopped at its first step
    // and set scaricata_, in which case the object still exists and is deleted here.
    if (!finestra)
        throw ErroreVB(364, QStringLiteral("Oggetto scaricato"));
    if (finestra->scaricata_) {
        Unica::Imposta(nullptr);
        finestra->deleteLater();
        throw ErroreVB(364, QStringLiteral("Oggetto scaricato"));
    }
    return *finestra;
}

// The path is worked out on the calling thread, in the capture, and the other thread just decodes.
// QImage is used because, unlike QPixmap, it may be built outside the GUI thread. The async policy
// makes the work start now instead of at the first get().
void frmMain::AnticipaFigure()
{
    SfondoAnticipato() = std::async(std::launch::async, [file = FileSfondo()] { return QImage(file); });
}

void frmMain::AnticipaTela()
{
    // The screen is asked here, on the calling thread, because the lambda runs on another; the
    // resolution and the colour go into it as copies. Without a screen, 96 dots per inch are
    // assumed.
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo ? schermo->logicalDotsPerInchX() : 96.0;
    TelaAnticipata() = std::async(std::launch::async, [colore = modGestione::ColoreSfondo, dpi] {
        return Superficie::NuovaTela(QSize(LarghezzaFinestra, AltezzaFinestra), colore, dpi);
    });
}

// The constructor computes its timer interval and download limits through Tempo once. A scale set
// after the window is built does not reach those values, so it has to be set before Carica.
void frmMain::ImpostaScalaTempi(double scala)
{
    Orologio::ImpostaScalaTempi(scala);
}

int frmMain::Tempo(int millisecondi)
{
    return Orologio::Tempo(millisecondi);
}

// Creates the controls and connects their signals, but gives them no place or text: that is the
// work of ImpaginaLogin, called from Form_Load. Creation comes before the connections and the
// event filters, which need the objects to exist.
frmMain::frmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral(" Orsavalle"));
    Finestre::ImpostaSenzaBordo(this, true);

    auto timer = [this](int intervallo, bool ripetuto) {
        auto* t = new QTimer(this);
        t->setInterval(Tempo(intervallo));
        t->setSingleShot(!ripetuto);
        return t;
    };
    // Single-shot, 100 ms before scaling: the pause between a request to close and the closing
    // itself.
    tmrChiudiTutto = timer(100, false);
    connect(tmrChiudiTutto, &QTimer::timeout, this, &frmMain::tmrChiudiTutto_Timer);

    AsyncMain.ImpostaLimiti(DownloadAsincrono::ByteMassimiPredefiniti,
                            Tempo(DownloadAsincrono::TempoMassimoPredefinito),
                            Tempo(DownloadAsincrono::InattivitaMassimaPredefinita));
    connect(&AsyncMain, &DownloadAsincrono::AvanzamentoDownload, this, &frmMain::AsyncMain_AvanzamentoDownload);
    connect(&AsyncMain, &DownloadAsincrono::DownloadFallito, this, [this] { AsyncMain_DownloadFallito(); });
    connect(&AsyncMain, &DownloadAsincrono::FileScaricato, this, &frmMain::AsyncMain_FileScaricato);

    cmdTerminate = new Superficie(this);
    cmdMinimize = new Superficie(this);
    lblLostPassword = EtichettaLogin(this);
    txtUserName = new QLineEdit(this);
    txtPassword = new QLineEdit(this);
    cmdLogin = new Superficie(this);
    cmdEsci = new Superficie(this);
    chkOspite = new QCheckBox(this);
    lblOspite = EtichettaLogin(this);
    chkRememberMe = new QCheckBox(this);
    lblRememberMe = EtichettaLogin(this);
    lblMnuOpzioni = EtichettaLogin(this);
    lblMnuStrumenti = EtichettaLogin(this);
    lblMnuAiuto = EtichettaLogin(this);
    for (QLineEdit* casella : {txtUserName, txtPassword}) {
        casella->setFrame(false);
        casella->setTextMargins(0, 0, 0, 0);
        QPalette tavolozza = casella->palette();
        tavolozza.setColor(QPalette::Text, Qt::black);
        tavolozza.setColor(QPalette::Base, Qt::white);
        casella->setPalette(tavolozza);
        // The filter brings the focus and key events of both boxes to eventFilter, which selects
        // the text and handles Enter without a QLineEdit subclass.
        casella->installEventFilter(this);
    }
    txtPassword->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, shown in place of the style's own password mark.
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    for (QLabel* etichetta : {lblLostPassword, lblOspite, lblRememberMe, lblMnuOpzioni, lblMnuStrumenti, lblMnuAiuto}) {
        etichetta->installEventFilter(this);
        // Without tracking, a widget gets move events just while a button is held, and the
        // lost-password link could not react to the pointer passing over it.
        etichetta->setMouseTracking(true);
    }
    setMouseTracking(true);

    // stateChanged also fires when code changes the box, not just on a click. lblOspite_Click
    // relies on this to fill the boxes, and ApplicaImpostazioni has to guard against it with
    // flgCaricamento.
    connect(chkOspite, &QCheckBox::stateChanged, this, [this] { chkOspite_Click(); });
    connect(chkRememberMe, &QCheckBox::stateChanged, this, [this] { chkRememberMe_Click(); });
    connect(cmdLogin, &Superficie::Click, this, &frmMain::cmdLogin_Click);
    connect(cmdEsci, &Superficie::Click, this, &frmMain::cmdEsci_Click);
    connect(cmdTerminate, &Superficie::Click, this, &frmMain::cmdTerminate_Click);
    connect(cmdMinimize, &Superficie::Click, this, [this] { showMinimized(); });
    for (Superficie* pulsante : {cmdLogin, cmdEsci}) {
        connect(pulsante, &Superficie::MouseDown, this, [this, pulsante] { PulsantePremuto(pulsante, true); });
        connect(pulsante, &Superficie::MouseUp, this, [this, pulsante] { PulsantePremuto(pulsante, false); });
    }
    connect(cmdTerminate, &Superficie::MouseDown, this,
            [this] { DisegnaRiquadroImmagine(cmdTerminate, Immagine(), QStringLiteral("chiudi.gif"), true); });
    connect(cmdTerminate, &Superficie::MouseUp, this,
            [this] { DisegnaRiquadroImmagine(cmdTerminate, Immagine(), QStringLiteral("chiudi.gif"), false); });
    connect(cmdMinimize, &Superficie::MouseDown, this,
            [this] { DisegnaRiquadroImmagine(cmdMinimize, Immagine(), QStringLiteral("riduci.gif"), true); });
    connect(cmdMinimize, &Superficie::MouseUp, this,
            [this] { DisegnaRiquadroImmagine(cmdMinimize, Immagine(), QStringLiteral("riduci.gif"), false); });
    connect(this, &Superficie::MouseDown, this,
            [this](Qt::MouseButton pulsante, Qt::KeyboardModifiers, int x, int y) { Form_MouseDown(pulsante, x, y); });
    connect(this, &Superficie::MouseMove, this,
            [this](Qt::MouseButtons pulsanti, Qt::KeyboardModifiers, int x, int y) { Form_MouseMove(pulsanti, x, y); });
    connect(this, &Superficie::MouseUp, this, [this] { Form_MouseUp(); });

    // Registered last, when the controls exist, because answers such as StatoRicordami and
    // AbilitaLogin read them directly.
    ServiziPrincipali::Registra(this);
    Generale::CaricaFTPMain::Registra(this);
}

frmMain::~frmMain()
{
    // Unless a newer window has registered its own since.
    if (&Generale::CaricaFTPMain::Attuali() == this)
        Generale::CaricaFTPMain::Registra(nullptr);
    // The global pointer is withdrawn before the FTPMain member is destroyed, and left alone when
    // it points to another control.
    if (FTPMain && &Generale::FTPMain() == FTPMain.get())
        Generale::RegistraFTPMain(nullptr);
    if (&ServiziPrincipali::Attuali() == this)
        ServiziPrincipali::Registra(nullptr);
    modGestione::AvvisoPortachiavi::Registra(nullptr);
    modGestione::RipetiAvvisoPortachiavi();
    if (Unica::Caricata() == this)
        Unica::Imposta(nullptr);
}

void frmMain::AvvisaPortachiavi(const QString& testo)
{
    avvisoPortachiavi_ = Generale::MostraMessaggio(testo, nullptr, false, true, -1, 0);
}

// The control is created on the first request and then kept. Later calls return at once, so the
// pointer given to RegistraFTPMain does not change under its users.
void frmMain::CaricaFTP()
{
    if (FTPMain)
        return;
    FTPMain = std::make_unique<ControlloFTP>(this);
    Generale::RegistraFTPMain(FTPMain.get());
}

// The texts are found by index, so their positions must not shift. All are emptied first: indexes
// given no text here, such as 9 to 14 of MessaggiGioco, stay empty.
void frmMain::RiempiMessaggi()
{
    using namespace Generale;
    for (QString& testo : MessaggiLogin)
        testo.clear();
    for (QString& testo : MessaggiGioco)
        testo.clear();
    const QString& supporto = T::PerChiarimentiAdmin;
    MessaggiLogin[0] = T::ErroreSconosciutoLogin;
    MessaggiLogin[1] = T::GiaConnesso;
    MessaggiLogin[2] = T::NomePasswordErrati + CrLf + T::VerificarePasswordImmessa;
    // Codes 2 and 3 share one text. The copy needs entry 2 to be filled already.
    MessaggiLogin[3] = MessaggiLogin[2];
    MessaggiLogin[4] = T::AbbonamentoDaVerificare + CrLf + supporto;
    MessaggiLogin[5] = T::SeiBannato + CrLf + supporto;
    MessaggiLogin[6] = T::GiaConnesso;
    MessaggiLogin[7] = T::BanDefinitivo + CrLf + supporto;
    MessaggiLogin[8] =
        QStringLiteral("Per accedere devi prendere visione ed accettare le nuove condizioni contrattuali.");
    MessaggiGioco[0] = T::NoTuoTurno;
    MessaggiGioco[1] = T::NoCarteScarto;
    MessaggiGioco[2] = T::NoMattaPerChiudere;
    MessaggiGioco[3] = T::GiocataNoValida;
    MessaggiGioco[4] = T::NoPiuPescare;
    MessaggiGioco[5] = T::CombinazioneInTavola + CrLf + T::AttaccaCombinazione;
    MessaggiGioco[6] = T::NoCarteGiuste;
    MessaggiGioco[7] = T::NoPescato;
    MessaggiGioco[8] = T::GruppoAttaccoInesistente;
    MessaggiGioco[15] = T::NoBurraco;
    MessaggiGioco[16] = T::RegolaScarti;
    MessaggiGioco[17] = T::GiaPescato;
    MessaggiGioco[18] = DefScritte::frmBurraco::Stallo;
    MessaggiGioco[19] = QStringLiteral("La pinella può essere sostituita solo dalla carta di cui fa le veci.");
}

// Loads in stages, moving the start-up bar as it goes. Errors before the try block leave through
// Carica to its caller; those inside it are told in a box and close the program. The slower pieces
// are just marked as pending here, and are done by CaricaDopoIlSaluto and
// CompletaAspettoInSospeso.
void frmMain::Form_Load()
{
    using namespace Generale;
    auto avanza = [](float quanto) { frmInizializza::Istanza().SetPercentuale(quanto); };
    // Step 1: a shutdown requested before the window was loaded leaves nothing to load.
    if (flgChiusura) {
        scaricata_ = true;
        return;
    }
    RiempiMessaggi();
    risoluzioneX_ = Finestre::Risoluzione().width();
    risoluzioneY_ = Finestre::Risoluzione().height();
    DimFontBase = CalcolaDimFontBase();
    resize(LarghezzaFinestra, AltezzaFinestra);
    PercorsoApp = Percorsi::CartellaProgramma();
    const QString avatar = FileAvatar(QLatin1String(AvatarPredefinito));
    // The default avatar is required: without it the load stops here, before the layout and the
    // connection, and the error reaches the caller of Carica.
    if (!picDefaultAvatar.load(avatar))
        throw ErroreVB(Errori::FileNonTrovato, QStringLiteral("File non trovato: ") + avatar);
    ServiziTavoli::Attuali().DisegnaOpzioniTavolo();
    avanza(20);
    SostituisciUpdater();
    CalcolaIDMacchina();
    avanza(45);
    ImpaginaLogin();
    avanza(50);
    for (int i = 0; i < NumeroSlotTavoli; ++i) {
        IDTavoli[i] = -1;
        StatoTavoli[i] = -1;
    }
    // A leftover installer goes; one that is still locked stays until the next start.
    const QString installatore = Aggiornamento::FileLocale();
    if (QFile::exists(installatore))
        QFile::remove(installatore);
    avanza(55);
    avanza(58);
    // A password that cannot be remembered is said once, on screen, where it matters: when it would
    // be stored (at an accepted login with remember-me ticked, or moving an earlier version's one).
    modGestione::AvvisoPortachiavi::Registra(this);
    modGestione::RipetiAvvisoPortachiavi();
    // Made before the first step that runs events, so that a shutdown or an unload during that
    // step can be noticed afterwards.
    const Guardia guardia(this);
    try {
        // Reading the remembered password asks the secret store, with events running.
        ApplicaImpostazioni();
        // Returns without touching a member, since the window may have been deleted in the
        // meantime.
        if (guardia.Interrotta())
            return;
        avanza(63);
        // The table pictures (the cloth's pieces, the deck) wait for CaricaDopoIlSaluto: nothing
        // shows them before a table opens.
        immaginiInSospeso_ = true;
        avanza(68);
        LeggiPercorsoBreve();
        // False means there is no longer a load to go on with, so not even the failure box
        // follows. An attempt that merely did not connect goes on to the state test below, whose
        // other branch tells the user.
        if (!riconnessione_.ConnettiAllAvvio())
            return;
        // A shutdown requested meanwhile (a refusal that said so) ends the program in a moment: no
        // further box for it.
        if (flgInChiusura || flgChiusura)
            return;
        if (wskClient().State() == ControlloSocket::sckConnected) {
            frmConnessione::Scarica();
            avanza(80);
            // The table options window is built by CaricaDopoIlSaluto, once the hello has gone.
            opzioniInSospeso_ = true;
            avanza(85);
            aspettoInSospeso_ = true;
            avanza(95);
        } else {
            riconnessione_.MostraAvvioFallito();
        }
    } catch (...) {
        SegnalaErroreCaricamento();
    }
}

// Must be called from inside a catch block, because it takes the error from
// std::current_exception. It then asks for the shutdown, which comes later by timer, so the caller
// still returns normally.
void frmMain::SegnalaErroreCaricamento()
{
    const ErroreVB errore = ComeErroreVB(std::current_exception());
    MessaggioDiSistema::Mostra(DefScritte::dichiaro::ErroreCaricamento + QStringLiteral(" 1.") + CrLf +
                                   DefScritte::dichiaro::CodiceErr + QLatin1Char(' ') + QString::number(errore.Numero) +
                                   CrLf + errore.Descrizione,
                               QLatin1String(NomeProdotto));
    ChiudiSferanza();
}

// Puts the waiting updater2.exe in the place of updater.exe. The new file is removed just after a
// successful copy; if the copy fails it stays and the next start tries again.
void frmMain::SostituisciUpdater()
{
    const QString cartella = Generale::PercorsoApp;
    const QString nuovo = Percorsi::Risolvi(cartella + QStringLiteral("\\updater2.exe"));
    if (!QFile::exists(nuovo))
        return;
    const QString vecchio = Percorsi::Risolvi(cartella + QStringLiteral("\\updater.exe"));
    // QFile::copy does not overwrite, so the old program has to go before the new one can take its
    // name.
    if (QFile::exists(vecchio))
        QFile::remove(vecchio);
    if (QFile::copy(nuovo, vecchio))
        QFile::remove(nuovo);
}

// Places the controls from top to bottom, most of them from the position of the one before, so
// moving a step changes what follows. The background goes first because the buttons and the
// captions are drawn over it.
void frmMain::ImpaginaLogin()
{
    const int dimensione = Generale::DimFontBaseEffettiva();
    // 1, 2: the window, in the middle of the screen, and its background picture.
    resize(LarghezzaFinestra, AltezzaFinestra);
    Finestre::CentraSulloSchermo(this);
    const double W = width();
    SetBackColor(modGestione::ColoreSfondo);
    // The cleared picture made ahead spares making it now, when it is the one the window would make.
    if (TelaAnticipata().valid())
        Adotta(TelaAnticipata().get(), modGestione::ColoreSfondo);
    // get() waits if the decoding is still running and leaves the future invalid. The picture can
    // therefore be taken once, and a later layout reads the file again.
    const QImage sfondo = SfondoAnticipato().valid() ? SfondoAnticipato().get() : QImage(FileSfondo());
    FunzioniGDIp::DisegnaFigura(this, sfondo, 0, 0, 0, 0, 0, 0, 0, 0);
    // 3, 4: the close and minimise boxes.
    for (Superficie* riquadro : {cmdTerminate, cmdMinimize})
        riquadro->resize(20, 20);
    // In a window 614 wide, the close box starts at 614 - 20 - 4 = 590 and the minimise box at 590
    // - 20 - 1 = 569.
    cmdTerminate->move(width() - cmdTerminate->width() - 4, 3);
    cmdMinimize->move(cmdTerminate->x() - cmdTerminate->width() - 1, 3);
    DisegnaRiquadroImmagine(cmdTerminate, Immagine(), QStringLiteral("chiudi.gif"), false);
    DisegnaRiquadroImmagine(cmdMinimize, Immagine(), QStringLiteral("riduci.gif"), false);
    // 5: the lost-password link.
    lblLostPassword->setText(T::DimenticatoPassword);
    lblLostPassword->setToolTip(T::UrlLostPassword);
    modGestione::ApplicaFont(lblLostPassword, 0);
    // Underlined after ApplicaFont, which sets the label's font, and measured after both, so that
    // the size fits the final font.
    QFont sottolineato = lblLostPassword->font();
    sottolineato.setUnderline(true);
    lblLostPassword->setFont(sottolineato);
    lblLostPassword->adjustSize();
    // 6, 8: the two captions printed on the window.
    QFont stampa = modGestione::FontBase;
    stampa.setPointSizeF(1.2 * dimensione);
    const double sinistra = 0.44 * W;
    // drawText places the baseline, so the ascent is added to make y the top of the text. The
    // painter lives inside the lambda and is closed before anything else draws on the picture.
    auto scrivi = [&](const QString& testo, double y) {
        QPainter pittore(&Immagine());
        pittore.setRenderHint(QPainter::TextAntialiasing);
        pittore.setFont(stampa);
        pittore.setPen(Qt::white);
        pittore.drawText(QPointF(sinistra, y + pittore.fontMetrics().ascent()), testo);
    };
    scrivi(QStringLiteral("Nickname:"), 180);
    // 7, 9: the boxes.
    const double larghezzaCasella = 0.56 * W - 20;
    txtUserName->setGeometry(Pixel(sinistra), 200, Pixel(larghezzaCasella), 15);
    modGestione::ApplicaFont(txtUserName, 0);
    scrivi(QStringLiteral("Password:"), txtUserName->y() + txtUserName->height() + 18);
    // From the name box, at 200 and 15 high, the password caption comes to 233 and this box to
    // 255. Its bottom at 265 puts the login button at 275.
    txtPassword->setGeometry(Pixel(sinistra), txtUserName->y() + txtUserName->height() + 40, Pixel(larghezzaCasella),
                             10);
    modGestione::ApplicaFont(txtPassword, 0);
    const double destraCaselle = sinistra + larghezzaCasella;
    const double bassoPassword = txtPassword->y() + txtPassword->height();
    // 10, 11: the two painted buttons.
    Pulsanti::ImpostaPulsante(cmdLogin, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              QStringLiteral("Login"), 0, Colori::BiancoOpacoARGB, 0, 0, 0.7f, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), destraCaselle - 70, bassoPassword + 10);
    Pulsanti::ImpostaPulsante(cmdEsci, DefScritte::PercorsoPulsanti, QStringLiteral("100x30r.png"),
                              DefScritte::frmMenu::Esci, 0, Colori::BiancoOpacoARGB, 0, 0, 1, 1,
                              QStringLiteral("Segoe UI"), destraCaselle - 100, cmdLogin->y() + cmdLogin->height() + 32);
    // 12-16: the guest and remember-me boxes with their labels.
    const int lato = style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4 - 4;
    for (QCheckBox* casella : {chkOspite, chkRememberMe}) {
        casella->setAutoFillBackground(true);
        QPalette tavolozza = casella->palette();
        tavolozza.setColor(QPalette::Window, Colori::DaRGB(modGestione::ColoreSfondo));
        casella->setPalette(tavolozza);
        casella->resize(lato, lato);
    }
    chkOspite->move(Pixel(sinistra), cmdLogin->y() + cmdLogin->height() + 5);
    auto accanto = [](QLabel* etichetta, const QString& testo, const QCheckBox* casella) {
        etichetta->setText(testo);
        modGestione::ApplicaFont(etichetta, 0);
        etichetta->adjustSize();
        etichetta->move(casella->x() + casella->width() + 2,
                        casella->y() + (casella->height() - etichetta->height()) / 2);
    };
    accanto(lblOspite, T::EntraDaOspite, chkOspite);
    chkRememberMe->move(chkOspite->x(), chkOspite->y() + chkOspite->height() + 3);
    accanto(lblRememberMe, T::MemorizzaPassword, chkRememberMe);
    // 17: the link under them.
    lblLostPassword->move(chkOspite->x(), chkRememberMe->y() + lblRememberMe->height() + 5);
    ImpaginaMenuLogin();
    Refresh();
}

// Fills the login window from the saved settings. Reading them can run events, so the guard is
// asked before any control is touched.
void frmMain::ApplicaImpostazioni()
{
    // While this is on, chkRememberMe_Click does not save: setting the box below would otherwise
    // write the options back during their own loading.
    flgCaricamento = true;
    const Guardia guardia(this);
    const Impostazioni::Lettura lettura = frmMenu::Predefinita().CaricaOpzioni();
    if (guardia.Interrotta())
        return;
    txtUserName->setText(lettura.Username);
    // Kept so that chkOspite_Click can put the user's own name back when the guest box is cleared.
    Generale::UltimoUtente = txtUserName->text();
    txtPassword->setText(lettura.Password);
    // The settings' 0 clear, 1 ticked, 2 greyed.
    chkRememberMe->setTristate(lettura.opzioni.Ricordami == 2);
    chkRememberMe->setCheckState(lettura.opzioni.Ricordami == 1   ? Qt::Checked
                                 : lettura.opzioni.Ricordami == 2 ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
    // 18: the boxes' rounded casings, after the buttons and check boxes took their former place.
    ArrotondaAngoli::BordoCasella(txtUserName, 1, 1, 128, 128, 128);
    ArrotondaAngoli::BordoCasella(txtPassword, 1, 1, 128, 128, 128);
    flgCaricamento = false;
}

void frmMain::CompletaAspetto()
{
    // 19: the rounded frame.
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);
    // 20: the product name, measured first, then right-aligned on the boxes' right edge.
    const QString nome = QLatin1String(NomeProdotto);
    const QString font = QStringLiteral("Segoe Print");
    // Written with a fully transparent colour, so this call leaves nothing visible and just gives
    // the width. If the name measures 200 and the right edge is at 594, the real text starts at
    // 394.
    const QRectF misura = Pulsanti::ScriviEtichetta(this, nome, 0, 0, width(), 85, 60, 0x00000000u, 3, font);
    const double destra = txtPassword->x() + txtPassword->width();
    Pulsanti::ScriviTesto(this, nome, static_cast<float>(destra - misura.width()), 0, width(), 85, 60,
                          modGestione::ColoreTitoliARGB, 3, font);
}

// Loads nothing by itself. It arms event(), which at the next paint queues CaricaDopoIlSaluto, so
// the lobby is built after the window has been seen.
void frmMain::CaricaDopoLaVista()
{
    lobbyInSospeso_ = true;
    attesaVista_ = true;
}

// Does the work the start-up put off, in the order lobby, table pictures, options window. Each
// flag is cleared before its step, so a second call, even one made while the step runs, does not
// repeat it. An error skips the remaining steps and closes the program.
void frmMain::CaricaDopoIlSaluto()
{
    try {
        if (lobbyInSospeso_) {
            lobbyInSospeso_ = false;
            ServiziLobby::Attuali().Carica();
        }
        if (immaginiInSospeso_) {
            immaginiInSospeso_ = false;
            // A missing or broken piece ends the start-up here, with the load's own failure box.
            ServiziTavoli::Attuali().PrecaricaImmagini();
            // The deck is named now and decoded when a card is first drawn: the start-up does not
            // hold 216 pictures while no table is open.
            ServiziTavoli::Attuali().CaricaCarteAlPrimoUso(Generale::TipoCarte);
        }
        if (opzioniInSospeso_) {
            opzioniInSospeso_ = false;
            // Called for its effect: asking for the options window builds it, and the result is
            // not needed here.
            ServiziTavoli::Attuali().frmSelBurraco();
        }
    } catch (...) {
        SegnalaErroreCaricamento();
    }
}

// Frees what a hidden window holds for the display. A visible window is left alone, because
// destroy() would take it off the screen.
void frmMain::Riponi()
{
    if (!isHidden())
        return;
    AccantonaPannello(this);
    // The display's copy of the window goes with its native window; showing makes both anew.
    if (testAttribute(Qt::WA_WState_Created))
        destroy();
}

void frmMain::CompletaAspettoInSospeso()
{
    if (!aspettoInSospeso_)
        return;
    // Cleared before the drawing, so a failure is told once and not again at the next show.
    aspettoInSospeso_ = false;
    try {
        CompletaAspetto();
    } catch (...) {
        SegnalaErroreCaricamento();
    }
}

// The frame and the product name are drawn before the base class handles the event, so they are
// already there at the first paint.
void frmMain::showEvent(QShowEvent* evento)
{
    CompletaAspettoInSospeso();
    Superficie::showEvent(evento);
}

// The login window's own handlers.

void frmMain::chkOspite_Click()
{
    // Ticking the box replaces what was typed with the guest's data. Clearing it brings back the
    // name in UltimoUtente but not the password, which has to be typed again.
    if (chkOspite->isChecked()) {
        txtUserName->setText(UtenteVisitatore());
        txtPassword->setText(PasswordVisitatore());
    } else {
        txtUserName->setText(Generale::UltimoUtente);
        txtPassword->clear();
    }
}

void frmMain::lblOspite_Click()
{
    // Changing the box is enough: its stateChanged signal calls chkOspite_Click, which fills the
    // two boxes.
    chkOspite->setChecked(!chkOspite->isChecked());
}

void frmMain::chkRememberMe_Click()
{
    if (!flgCaricamento)
        frmMenu::Predefinita().SaveOptions();
}

void frmMain::lblRememberMe_Click()
{
    // A greyed box becomes ticked, as a clear one does; a ticked box becomes clear. The label does
    // not lead back to the greyed state.
    chkRememberMe->setCheckState(chkRememberMe->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void frmMain::lblLostPassword_Click()
{
    // The text already holds the site address in front of the page, as it was read; adding the
    // address again would open "http://host/http://host/page".
    OpenBrowser(T::UrlLostPassword);
}

void frmMain::lblLostPassword_MouseMove()
{
    // Move events come in a stream, so the cursor file is read at the first one and then not again
    // until Form_MouseMove clears manina_.
    if (manina_)
        return;
    QPixmap punta(Percorsi::Risolvi(DefScritte::PercorsoImmagini + QStringLiteral("finger.cur")));
    // Without its picture the link keeps the default pointer.
    if (!punta.isNull())
        setCursor(QCursor(punta, 9, 1));
    // Set even when the picture could not be read. Otherwise the file would be tried at every
    // move, and Form_MouseMove would not restore the link's colour.
    manina_ = true;
    QPalette tavolozza = lblLostPassword->palette();
    tavolozza.setColor(QPalette::WindowText, ColoreLinkAttivo);
    lblLostPassword->setPalette(tavolozza);
}

void frmMain::Form_MouseDown(Qt::MouseButton pulsante, int x, int y)
{
    // The window has no system title bar, so its top 22 pixels, y from 0 to 21, do that work. The
    // point grabbed is kept in window coordinates.
    if (pulsante == Qt::LeftButton && y < BandaTrascinamento) {
        presaX_ = x;
        presaY_ = y;
        trascinando_ = true;
    }
}

void frmMain::Form_MouseMove(Qt::MouseButtons pulsanti, int x, int y)
{
    // Undoes lblLostPassword_MouseMove: the pointer and the link's colour go back to normal once
    // the mouse moves over the window itself.
    if (manina_) {
        unsetCursor();
        manina_ = false;
        if (lblLostPassword->palette().color(QPalette::WindowText) != ColoreLink) {
            QPalette tavolozza = lblLostPassword->palette();
            tavolozza.setColor(QPalette::WindowText, ColoreLink);
            lblLostPassword->setPalette(tavolozza);
        }
    }
    // The coordinates are relative to the window, so their distance from the grabbed point is how
    // far the window must go. Grabbed at (100, 10) with the pointer now at (130, 15), it moves 30
    // right and 5 down, and the grabbed point is under the pointer again.
    if ((pulsanti & Qt::LeftButton) && trascinando_)
        move(this->x() + x - presaX_, this->y() + y - presaY_);
}

void frmMain::Form_MouseUp()
{
    trascinando_ = false;
}

void frmMain::PulsantePremuto(Superficie* pulsante, bool premuto)
{
    ArrotondaAngoli::ArrotondaOggetto(pulsante, 1, 1, premuto ? Colori::RGB(255, 255, 255) : Colori::RGB(0, 0, 0),
                                      1.5f);
}

// Coming back to the window puts the link in its resting colour, since the pointer may have left
// while another window was active. The list timer is not touched once closing has been requested.
void frmMain::Form_Activate()
{
    QPalette tavolozza = lblLostPassword->palette();
    tavolozza.setColor(QPalette::WindowText, ColoreLink);
    lblLostPassword->setPalette(tavolozza);
    if (!Generale::flgChiusura)
        ServiziLobby::Attuali().SetTimerLista(-1);
}

void frmMain::Form_Deactivate()
{
    // The condition differs from the one in Form_Activate: here it is a running update that leaves
    // the list timer as it is.
    if (!Generale::flgAggiornamento)
        ServiziLobby::Attuali().SetTimerLista(-2);
}

bool frmMain::event(QEvent* evento)
{
    if (evento->type() == QEvent::Paint && attesaVista_) {
        // Cleared at once, so that further paints before the queued call do not queue it again.
        attesaVista_ = false;
        // On the next turn, once this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { CaricaDopoIlSaluto(); });
    }
    if (evento->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (evento->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return Superficie::event(evento);
}

// Watches the events of the boxes and labels without consuming them: every return is false, so the
// widgets still handle them as usual.
bool frmMain::eventFilter(QObject* oggetto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (oggetto == txtUserName || oggetto == txtPassword) {
        auto* casella = static_cast<QLineEdit*>(oggetto);
        if (tipo == QEvent::FocusIn) {
            // Selected after the focus has settled: a click would otherwise place the cursor over it.
            QTimer::singleShot(0, casella, [casella] { casella->selectAll(); });
        } else if (tipo == QEvent::KeyRelease) {
            // Enter acts on release. If the press moved the focus to the password box, the release
            // of that same key would arrive there and start the login at once.
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                if (casella == txtUserName)
                    txtPassword->setFocus();
                else
                    cmdLogin_Click();
            }
        }
        return false;
    }
    // QLabel has no click signal, so the release of the left button over a label stands for its
    // click.
    if (tipo == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        if (oggetto == lblOspite)
            lblOspite_Click();
        else if (oggetto == lblRememberMe)
            lblRememberMe_Click();
        else if (oggetto == lblLostPassword)
            lblLostPassword_Click();
        else if (oggetto == lblMnuOpzioni || oggetto == lblMnuStrumenti || oggetto == lblMnuAiuto)
            lblMnu_Click(static_cast<QLabel*>(oggetto));
    } else if (tipo == QEvent::MouseMove && oggetto == lblLostPassword) {
        lblLostPassword_MouseMove();
    }
    return false;
}

void frmMain::closeEvent(QCloseEvent* evento)
{
    // Closed by the window system outside the shutdown: the user leaves, as with the exit button.
    if (!Generale::flgInChiusura) {
        evento->ignore();
        cmdEsci_Click();
        return;
    }
    // Reached in the final shutdown alone, when no further drawing is expected from this window.
    FunzioniGDIp::ChiudiGDIp();
    Superficie::closeEvent(evento);
}

// Answers to the lower folders.

int16_t frmMain::StatoRicordami()
{
    // The reverse of the conversion in ApplicaImpostazioni: 1 ticked, 2 greyed, 0 clear. The two
    // must change together, or a saved choice would come back as another.
    switch (chkRememberMe->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

QString frmMain::UtenteVisitatore()
{
    // The settings file is consulted at each call and nothing is kept, so a changed guest entry
    // counts from the next tick of the box.
    clsIni ini;
    ini.setFilename(Impostazioni::FileImpostazioni());
    ini.setApplicationKey(QStringLiteral("Visitatore"));
    return ini.GetValue(QStringLiteral("Utente"), QString());
}

QString frmMain::PasswordVisitatore() const
{
    clsIni ini;
    ini.setFilename(Impostazioni::FileImpostazioni());
    ini.setApplicationKey(QStringLiteral("Visitatore"));
    return ini.GetValue(QStringLiteral("Password"), QString());
}

void frmMain::AbilitaLogin()
{
    for (QWidget* casella : {static_cast<QWidget*>(txtUserName), static_cast<QWidget*>(txtPassword)})
        casella->setEnabled(true);
}

void frmMain::ImpostaAggiornaLista(bool acceso)
{
    // A running timer is not started again, because start() would begin its interval anew and
    // frequent calls could keep putting the tick off.
    if (!acceso)
        tmrAggiornaLista()->stop();
    else if (!tmrAggiornaLista()->isActive())
        tmrAggiornaLista()->start();
}

void frmMain::MostraInizializza()
{
    Generale::Mostra(&frmInizializza::Istanza(), false, 0, nullptr);
}

// The same window also serves table loading, so its closing counts as the end of the start-up just
// while the handshake is awaited.
void frmMain::ScaricaInizializza()
{
    // The dispatcher closes the start-up window as the start-up handshake ends.
    if (Generale::flgAttesaHandshake)
        riconnessione_.AvvioConcluso();
    frmInizializza::Scarica();
}

void frmMain::SetPercentualeInizializza(float quanto)
{
    frmInizializza::Istanza().SetPercentuale(quanto);
}

QString frmMain::FiltraParolacce(const QString& testo)
{
    return Generale::FiltraParolacce(testo);
}

void frmMain::AzzeraTavoli()
{
    // Pending table closings are stopped before the tables are reset, so that none acts on a slot
    // already emptied. The menu pointers are dropped without deleting the menus.
    ServiziTavoli::Attuali().FermaChiusureTavoli();
    for (QPointer<frmMenu>& menu : Generale::MenuTavolo)
        menu = nullptr;
    Generale::AzzeraTavoli();
}

void frmMain::MessaggioFinale(const QString& testo, int32_t chiudendo, bool conTimer)
{
    // MostraMessaggio takes the timer flag before the time, the opposite of this method's own
    // order.
    Generale::MostraMessaggio(testo, nullptr, false, conTimer, chiudendo, 0);
}

void frmMain::MessaggioChiusura()
{
    Generale::MostraMessaggio(T::Attendere + CrLf + T::ChiusuraInCorso, nullptr, false, false, -1, 0);
}

// Closes the program's other windows, except those whose object names are in restano. False means
// the guard reported an interruption, and the caller must then stop using this window.
bool frmMain::ChiudiFinestre(const QStringList& restano)
{
    const Guardia guardia(this);
    // Twice: a window closed in the first pass may have opened or freed others.
    for (int giro = 0; giro < 2; ++giro) {
        // Watched from before the first one closes: closing one may delete others.
        QList<QPointer<QWidget>> finestre;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            finestre << finestra;
        for (const QPointer<QWidget>& finestra : finestre) {
            // The program's own forms; the toolkit's own windows (menus, tool tips) are not forms.
            if (!finestra || finestra == this || !finestra->objectName().startsWith(QLatin1String("frm")) ||
                restano.contains(finestra->objectName()))
                continue;
            // Closing runs the window's own handlers, which may delete it or this one. That is why
            // the guard is asked next and the pointer is tested again before use.
            finestra->close();
            if (guardia.Interrotta())
                return false;
            // A window with WA_DeleteOnClose sees to its own deletion; the others would merely be
            // hidden and have to be deleted here.
            if (finestra && !finestra->testAttribute(Qt::WA_DeleteOnClose))
                finestra->deleteLater();
            // Queued events run between one window and the next. They too may unload this window,
            // so the guard is asked a second time.
            Eventi::DoEvents();
            if (guardia.Interrotta())
                return false;
        }
    }
    return true;
}

void frmMain::tmrChiudiTutto_Timer()
{
    tmrChiudiTutto->stop();
    ChiudiSferanza0();
}

// Just asks for the end: the closing runs from the timer, after the calling code has returned. A
// repeated request restarts the same single-shot timer, so it still leads to one closing.
void frmMain::ChiudiSferanza()
{
    StatoSessione::ChiusuraRichiesta();
    tmrChiudiTutto->start();
}

// Ends the program in a fixed order: the link and its queues first, so no message arrives for a
// window being closed, then downloads, the other windows, the default menu, this window and
// finally the process.
void frmMain::ChiudiSferanza0()
{
    using namespace Generale;
    // A second entry returns here. Closing the windows runs events, and the timer could fire again
    // in the middle.
    if (flgInChiusura)
        return;
    MessaggioChiusura();
    tmrAggiornaLista()->stop();
    StatoSessione::InizioChiusuraFinale();
    ChiudiSocket();
    AzzeraRicezione(true);
    AzzeraCoda();
    StatoSessione::ChiusuraRichiesta();
    tmrAggiornaLista()->stop();
    AsyncMain.Annulla();
    // From here on nothing may stop the program from ending.
    try {
        ChiudiFinestre({});
    } catch (...) {
    }
    // Each step has its own try block, so a failure in one does not skip those after it.
    try {
        frmMenu::ScaricaPredefinita();
    } catch (...) {
    }
    try {
        // Goes through closeEvent, which lets it pass because the final shutdown has begun by now,
        // and ends the drawing library there.
        close();
    } catch (...) {
    }
    // Repeated outside the try block, so the window leaves the screen even if close() failed.
    hide();
    // Both registrations are withdrawn before the deferred deletion, so Istanza returns null from
    // here on although the object still exists.
    Unica::Imposta(nullptr);
    ServiziPrincipali::Registra(nullptr);
    deleteLater();
    ProcessRunning::Processi::Attuali().FineProcesso();
}
