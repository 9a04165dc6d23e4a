/*
 * Builds the window of one table and paints its fixed parts: cloth, title strip, buttons, chat
 * panel, seat frames, labels and card groups. The constructor creates the controls; Inizializza
 * later sizes, places and fills them in an order where steps use what earlier ones left, above all
 * geometria_ and then immagine_. Cloth, logo patch and seat frames come from static caches, so
 * that windows of equal size share their pixels. Card play lives in carte_, which is handed this
 * window to show itself through, and some of the methods here return early as long as geometria_
 * does not exist.
 */
#include "table/frmBurraco.h"

#include "cards/ImmagineCarta.h"
#include "cards/superficie/ElementoCarta_Figure.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"
#include "table/BozzeChat.h"
#include "table/FigureTavolo.h"
#include "table/MultiRowLabel.h"
#include "table/SfondoTavolo.h"
#include "table/TestiTavolo.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/ContornoTesto.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Tutorial.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QApplication>
#include <QCache>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Makes a label that starts hidden. Without the explicit hide it would appear together with its
// parent, at the top left corner and with its provisional text, before the set-up has placed it.
QLabel* Etichetta(QWidget* genitore, const QString& testo)
{
    auto* etichetta = new QLabel(testo, genitore);
    // Names and texts from the server are shown as they are, never read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    etichetta->hide();
    return etichetta;
}

::Superficie* Riquadro(QWidget* genitore)
{
    auto* riquadro = new Superficie(genitore);
    riquadro->hide();
    return riquadro;
}

// Raises the widgets of one parent one after another, unless they are already its frontmost
// widgets in this order, where raising them would leave the stacking as it is.
void PortaDavanti(std::initializer_list<QWidget*> davanti)
{
    // Qt keeps the children in stacking order, the frontmost last, and raise moves a widget to the
    // end of that list. The list given must not be empty, and its widgets must share the parent of
    // the first one.
    const QObjectList& figli = (*davanti.begin())->parentWidget()->children();
    auto voluto = std::rbegin(davanti);
    // Both lists are walked from the back. For {A, B, C} and children that end in A, B, C all
    // three match and nothing is raised; if they end in A, C, B the very first comparison fails.
    for (auto figlio = figli.rbegin(); figlio != figli.rend() && voluto != std::rend(davanti); ++figlio) {
        // Timers and other plain objects are children too but have no place in the stacking, so
        // they must not count as a mismatch.
        if (!(*figlio)->isWidgetType())
            continue;
        // A widget Qt has not created yet counts as a mismatch as well, so the raise below still
        // runs for it.
        if (*figlio != *voluto || !(*voluto)->testAttribute(Qt::WA_WState_Created))
            break;
        ++voluto;
    }
    if (voluto == std::rend(davanti))
        return;
    // Raising in the order of the list leaves its last widget on top.
    for (QWidget* widget : davanti)
        widget->raise();
}

} // namespace

// carte_ is built on *tela_, so tela_ must be declared before carte_ in the class: members are
// initialised in the order of their declaration, whatever the order written here.
frmBurraco::frmBurraco(QWidget* genitore) : QWidget(genitore), tela_(new SuperficieCarte(this)), carte_(*tela_, *this)
{
    // Card play shows and plays through this window.
    carte_.Collega({.carte = &carte_, .disegno = this, .posti = this, .punti = this, .comandi = this, .suoni = this});
    SeguiOpzioni();
    setWindowTitle(QStringLiteral("Burraco"));
    // 255 stands for a datum not known. DisegnaPosto and DisegnaIconePosto use the same value for
    // the title and type of a seat number outside 0 to 3.
    for (auto& elemento : DatiPosti)
        for (uint8_t& dato : elemento)
            dato = 255;
    CreaControlli();
    CollegaUscita();
    CollegaTurno();
    CollegaMosse();
    CollegaMenu();
    CollegaChat();
}

frmBurraco::~frmBurraco() = default;

// Creates the controls before any size or scale is known, so nothing is placed here. Each one gets
// a parent and is freed by Qt together with it.
void frmBurraco::CreaControlli()
{
    picTitolo = Riquadro(this);
    cmdEsci = Riquadro(this);
    cmdLobby = Riquadro(this);
    cmdMenu = Riquadro(this);
    cmdChiamaBot = Riquadro(this);
    cmdTerminate = Etichetta(this, QString());
    cmdMinimize = Etichetta(this, QString());
    imgChatInfo = Riquadro(this);
    imgChat = Riquadro(this);
    // The text boxes are children of their panels, so they move and hide with them, and their
    // positions are relative to the panel and not to the window.
    txtInfo = new QTextEdit(imgChatInfo);
    txtChat = new QTextEdit(imgChat);
    txtChatOut = new QLineEdit(imgChat);
    // The received lines and the information are read, not typed into.
    txtInfo->setReadOnly(true);
    txtChat->setReadOnly(true);
    // Both tabs start on the chat panel; imgTabChat_Click puts them back on it whenever that panel
    // comes to the front.
    imgTabChat = Etichetta(imgChat, QString());
    imgTabInfo = Etichetta(imgChat, QString());
    imgPerSeme = Etichetta(this, QString());
    imgPerValore = Etichetta(this, QString());
    lblTitolo = Etichetta(this, QStringLiteral("Titolo"));
    lblTempo = Etichetta(this, QStringLiteral("Tempo"));
    picTempo = Riquadro(this);
    lblTempo2 = Etichetta(picTempo, QStringLiteral("Tempo"));
    // White digits on the light strip of a seat read only by a dark outline.
    lblTempo2->setGraphicsEffect(new ContornoTesto(QColor(0, 0, 0), 2, lblTempo2));
    lblNoChat = Etichetta(this, QStringLiteral("Nascondi chat"));
    for (QLabel*& punti : lblPunti)
        punti = Etichetta(this, QStringLiteral("Punti a terra:"));
    lblVediScarti = Etichetta(this, QStringLiteral("visualizza gli scarti"));
    lblVediScarti->setEnabled(false);
    carte_.SetDidascaliaVediScarti(lblVediScarti->text());
    lblSegnala = Etichetta(this, QStringLiteral("Segnala abuso chat"));
    lblParametri = Etichetta(this, QStringLiteral("Parametri"));
    lblOsservatori = Etichetta(this, QStringLiteral("Osservatori"));
    // The loop fills every slot of the arrays and not just those of the players at this table, so
    // later code may touch any seat's controls without a null test.
    for (size_t i = 0; i < fraPosto.size(); ++i) {
        fraPosto[i] = Riquadro(this);
        const int luogo = static_cast<int>(i);
        // The index is captured by value, so each frame keeps its own number after the loop has
        // moved on. Naming this window as the context ends the connection when the window is
        // destroyed.
        connect(fraPosto[i], &Superficie::Click, this, [this, luogo] { fraPosto_Click(luogo); });
        picAvatar[i] = Riquadro(this);
        imgAnzianita[i] = Etichetta(fraPosto[i], QString());
        lblGioc1[i] = Etichetta(fraPosto[i], QStringLiteral("Giocatore1"));
        lblGioc1[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblGioc2[i] = Etichetta(fraPosto[i], QStringLiteral("Giocatore1"));
        // Every seat's label exists from the start; the set-up uses those of its players.
        EtichettePosti[i] = std::make_unique<MultiRowLabel>();
        EtichettePosti[i]->Init(lblGioc1[i], lblGioc2[i], nullptr);
    }
    tmrChiudiTavolo = new QTimer(this);
    tmrChiudiTavolo->setSingleShot(true);
    tmrChiudiTavolo->setInterval(100);
    connect(tmrChiudiTavolo, &QTimer::timeout, this, &frmBurraco::tmrChiudiTavolo_Timer);
    // Only the interval is set here, half a second; AttivaOrologioTurno starts and stops the
    // timer.
    tmrTurno = new QTimer(this);
    tmrTurno->setInterval(500);
}

namespace {

// The fonts the window's labels are designed with.
QFont FontEtichetta(double punti)
{
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPointSizeF(punti);
    font.setBold(true);
    return font;
}

void Colora(QLabel* etichetta, const QColor& colore)
{
    // The label's palette is copied, changed in the one colour a label writes its text with, and
    // set back, so its other colours stay as they were.
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
}

int Arrotonda(double valore)
{
    return Vb::CLng(valore);
}

// A picture the window needs to be built: a missing or unreadable file stops the set-up.
QPixmap Figura(const QString& percorso)
{
    QPixmap figura(Percorsi::Risolvi(percorso));
    // QPixmap reports a failed load only by being null. The error names the path as it was asked
    // for, before Percorsi::Risolvi changed it.
    if (figura.isNull())
        throw ErroreVB(Errori::FileNonTrovato, QStringLiteral("File non trovato: ") + percorso);
    return figura;
}

// The tint of each background choice of the options menu, over the whole cloth.
constexpr uint32_t Tinte[4] = {0, 0x40000000, 0x70000000, 0xF0104000};

} // namespace

double frmBurraco::TwipsX() const
{
    // The scale is read from the canvas, so that the controls placed by the window and the cards
    // drawn on the canvas are converted by the same figures.
    return tela_->TwipsPerPixelX();
}

double frmBurraco::TwipsY() const
{
    return tela_->TwipsPerPixelY();
}

// Places a control from twips, the unit of the geometry and the card play, while Qt wants pixels.
// At 15 twips to the pixel a left of 1500 lands on pixel 100.
void frmBurraco::PosaTwips(QWidget* controllo, double sinistra, double alto, std::optional<double> larghezza,
                           std::optional<double> altezza) const
{
    const int x = Carte::PixelDaTwips(sinistra, TwipsX());
    const int y = Carte::PixelDaTwips(alto, TwipsY());
    // A size left out keeps the control's present one in pixels, so a label must have been through
    // adjustSize before it is placed this way.
    const int w = larghezza ? Carte::PixelDaTwips(*larghezza, TwipsX()) : controllo->width();
    const int h = altezza ? Carte::PixelDaTwips(*altezza, TwipsY()) : controllo->height();
    controllo->setGeometry(x, y, w, h);
}

void frmBurraco::Inizializza()
{
    // Number of the step last begun, reported by the catch at the end. It must be raised before
    // the work it names, or an error is reported under the step before.
    int passo = 0;
    try {
        // A user already leaving this table gets nothing built.
        if (flgInUscita)
            return;
        passo = 2;
        Osservatori = QStringList{QString()};
        carte_.CartaTrascinata = -1;
        carte_.GiocoEvidenziato = -1;
        flgEtichetteImpostate = false;
        // The phase set here is replaced by Osserva at step 21. An error thrown in between leaves
        // the table in this one.
        carte_.Fase.Allestimento();
        for (auto& elemento : DatiPosti)
            for (uint8_t& dato : elemento)
                dato = 255;

        passo = 4;
        ServiziPrincipali& avanzamento = ServiziPrincipali::Attuali();
        avanzamento.MostraInizializza();
        avanzamento.SetPercentualeInizializza(20);
        PostoRichiesto = -1;
        carte_.ScalaGiochi[0] = carte_.ScalaGiochi[1] = 1;
        flgChatAttiva = true;

        // The window takes the work area, its scale that of the screen.
        passo = 6;
        const QRect area = Finestre::AreaDiLavoro();
        setGeometry(area);
        resize(area.size());
        // The scale has to be on the canvas before the lines below: TwipsX and TwipsY read it back
        // for the card play, for the geometry and for every PosaTwips.
        tela_->ImpostaScala(Finestre::TwipsPerPixelX(), Finestre::TwipsPerPixelY());
        tela_->setGeometry(0, 0, area.width(), area.height());
        carte_.TwipsPerPixel = static_cast<float>(TwipsX());
        passo = 7;
        Geometria::Ingresso ingresso;
        ingresso.larghezzaPx = area.width();
        ingresso.altezzaPx = area.height();
        ingresso.twipsX = TwipsX();
        ingresso.twipsY = TwipsY();
        ingresso.panoramico = Generale::IsSchermoPanoramico();
        ingresso.giocatori = carte_.NumeroGiocatori;
        ingresso.scalaCarte = modGestione::ScalaCarte;
        // The geometry works from the size, scale, number of players and card scale given to it
        // here, so these must be final by now. Once it exists, DisegnaPosto, PreparaMazzo and
        // ImpostaEtichette stop returning early.
        geometria_ = std::make_unique<Geometria::GeometriaTavolo>(ingresso);

        passo = 8;
        // Has to run before the title is written and the seats are drawn: both copy pieces of
        // immagine_, which is set in there, and ScriviTitolo paints nothing while it is null.
        DisegnaSfondo();
        passo = 9;
        PosizionaPulsanti();
        passo = 10;
        PosizionaPannelli();
        avanzamento.SetPercentualeInizializza(30);

        passo = 12;
        modGestione::ApplicaFont(lblParametri, 0);
        modGestione::ApplicaFont(lblOsservatori, 0);

        passo = 13;
        TestiTavolo::Parametri parametri;
        parametri.IDTavolo = carte_.IDTavolo;
        parametri.PunteggioUscita = PunteggioUscita;
        parametri.TempoMax = carte_.TempoMax;
        parametri.Relax = Relax;
        parametri.PinelleInPalio = PinelleInPalio;
        parametri.flgTorneo = flgTorneo;
        parametri.NickUtente = Generale::NickUtente;
        const TestiTavolo::Testi testi = TestiTavolo::TitoloEParametri(parametri);
        setWindowTitle(testi.didascalia);
        // The strip is drawn once with the whole title below; no one sees the window before.
        TestoTitolo = testi.didascalia;

        passo = 14;
        modGestione::ApplicaFont(lblTitolo, 0);
        const PuntoTavolo titolo = geometria_->PosizioneTitolo();
        lblTitolo->adjustSize();
        PosaTwips(lblTitolo, titolo.X, titolo.Y);
        lblTitolo->raise();
        avanzamento.SetPercentualeInizializza(40);

        // The window is shown by whoever opened it once it is whole, not half-built here.
        passo = 16;
        // Empty, but for what the user was typing here when a reconnection closed the table.
        txtChatOut->setText(BozzeChat::Riprendi(carte_.IDTavolo));

        passo = 17;
        // Stored before AggiornaInfo runs, since that builds the information panel from this
        // member.
        TestoParametri = testi.TestoParametri;
        // The pieces bring their own leading spaces and the closing bracket, so they are joined
        // with nothing in between. The false replaces the stored title instead of adding to it,
        // otherwise the caption would appear twice.
        ScriviTitolo(false, testi.didascalia + testi.pezzi.join(QString()));
        AggiornaInfo();

        passo = 18;
        CreaPosti();
        avanzamento.SetPercentualeInizializza(50);

        passo = 19;
        lblTempo2->setFont(FontEtichetta(20.25));
        modGestione::ApplicaFont(lblTempo2, Generale::DimFontBaseEffettiva() * 2);
        lblTempo->setFont(FontEtichetta(20.25));
        // Two digits give adjustSize the room the clock needs, before any real time is written.
        lblTempo->setText(QStringLiteral("99"));
        lblTempo2->setText(QStringLiteral("99"));
        lblTempo->adjustSize();
        lblTempo2->adjustSize();
        lblTempo2->move(0, 0);
        const PuntoTavolo tempo = geometria_->PosizioneTempo();
        PosaTwips(lblTempo, tempo.X, tempo.Y);

        passo = 21;
        carte_.Fase.Osserva();

        // Card sizes, seats, hand anchors, meld areas and pozzetti, as the card play reads them.
        passo = 22;
        // Must come before CreaGruppi, which sizes the groups and the card pictures from the areas
        // written into carte_ here.
        geometria_->ImpostaCarte(carte_);
        passo = 24;
        PosizionaPosti();

        passo = 25;
        imgPerSeme->setPixmap(Figura(DefScritte::PercorsoImmagini + QStringLiteral("ordinaseme.png")));
        imgPerValore->setPixmap(Figura(DefScritte::PercorsoImmagini + QStringLiteral("ordinavalore.png")));
        imgPerSeme->adjustSize();
        imgPerValore->adjustSize();
        // The pictures are loaded and the labels fitted to them first, because the geometry needs
        // their real size. The second button is placed from the position and width of the first,
        // so the order of the two matters.
        const PuntoTavolo perSeme = geometria_->PosizionePerSeme(static_cast<float>(imgPerSeme->height() * TwipsY()));
        PosaTwips(imgPerSeme, perSeme.X, perSeme.Y);
        const PuntoTavolo perValore =
            geometria_->PosizionePerValore(perSeme, static_cast<float>(imgPerSeme->width() * TwipsX()));
        PosaTwips(imgPerValore, perValore.X, perValore.Y);

        passo = 28;
        // Only the frames of this table's players are shown; the others were created too and stay
        // hidden.
        for (int luogo = 0; luogo < carte_.NumeroGiocatori; ++luogo) {
            fraPosto[size_t(luogo)]->show();
            fraPosto[size_t(luogo)]->raise();
        }

        passo = 29;
        lblVediScarti->setFont(FontEtichetta(8.25));
        modGestione::ApplicaFont(lblVediScarti, 0);
        carte_.SetDidascaliaVediScarti(DefScritte::frmBurraco::VisualizzaScarti);
        // Fitted to its text before CreaGruppi, because PreparaMazzo, called from there, places
        // this label by its width.
        lblVediScarti->adjustSize();

        passo = 30;
        CreaGruppi();

        passo = 32;
        for (uint8_t lato = 0; lato < 2; ++lato) {
            lblPunti[lato]->setFont(modGestione::FontBase);
            modGestione::ApplicaFont(lblPunti[lato], Generale::DimFontBaseEffettiva() + 2);
            Colora(lblPunti[lato], Qt::white);
            // The font and its size are applied first: the height measured after this call decides
            // where the label goes.
            lblPunti[lato]->adjustSize();
            const PuntoTavolo punti =
                geometria_->PosizionePunti(lato, static_cast<float>(lblPunti[lato]->height() * TwipsY()));
            PosaTwips(lblPunti[lato], punti.X, punti.Y);
        }
        PunteggiMano.fill(0);

        passo = 35;
        // Raising works only among children of one parent. The first two are siblings on the
        // window and the other four are children of the chat panel, so the chat panel ends above
        // the information panel and its contents above each other in this order.
        for (QWidget* davanti :
             {static_cast<QWidget*>(imgChatInfo), static_cast<QWidget*>(imgChat), static_cast<QWidget*>(txtChat),
              static_cast<QWidget*>(txtChatOut), static_cast<QWidget*>(imgTabChat), static_cast<QWidget*>(imgTabInfo)})
            davanti->raise();
        // Opens the window on the chat: the two panels cover the same rectangle and just one of
        // them may be visible.
        imgTabChat_Click();

        passo = 36;
        lblVediScarti->setCursor(QCursor(Figura(Generale::PercorsoApp + QStringLiteral("\\immagini\\finger.cur"))));
        modGestione::ApplicaFont(lblSegnala, 0);
        lblSegnala->setText(QStringLiteral("Segnala abuso chat"));
        lblSegnala->adjustSize();
        const PuntoTavolo segnala = geometria_->PosizioneSegnala(static_cast<float>(lblSegnala->height() * TwipsY()));
        PosaTwips(lblSegnala, segnala.X, segnala.Y);
        lblSegnala->raise();

        passo = 37;
        // The place depends on where the label of the discards stands, and that is settled only by
        // step 30.
        const PuntoTavolo bot = geometria_->PosizioneBot(static_cast<float>(lblVediScarti->y() * TwipsY()));
        Pulsanti::ImpostaPulsante(cmdChiamaBot, DefScritte::PercorsoPulsanti, QStringLiteral("100x30r.png"),
                                  carte_.NumeroGiocatori == 2 ? QStringLiteral("Gioca contro un bot")
                                                              : QStringLiteral("Gioca con un bot"),
                                  15, 0xFFFFFFFF, 0, 0, 2, static_cast<float>(geometria_->FattoreY()),
                                  QStringLiteral("Segoe UI"), bot.X / TwipsX(), bot.Y / TwipsY());
        cmdChiamaBot->hide();

        passo = 38;
        // Kept at the end because it also asks the server for the state of the table, and by now
        // everything which shows that state has been built.
        CreaMenuTavolo();
        avanzamento.SetPercentualeInizializza(60);
        // Reached only if every step went through. After an error, or when the user was already
        // leaving, the flag is not set.
        pronto_ = true;
    } catch (...) {
        // Whatever was thrown is turned into an ErroreVB and passed on with the name of this
        // method and the step. Nothing is undone: the controls and fields stay as the failed step
        // left them.
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("Inizializza"), passo);
    }
}

namespace {

// The cloth as a table window of that size and tint shows it. Every window of the same size and
// tint shows the same cloth, so it is composed once and shared by them all; with no tint it is the
// tiled cloth itself.
QImage TeloTinto(const QSize& dimensione, int tinta)
{
    const QImage& telo = SfondoTavolo::picSfondoTavolo();
    // The tint in use, and room for one changed since while windows of the old one stay open.
    static QCache<QString, QImage> tinti(2);
    // The cloth's cacheKey is part of the key, so a cloth that has been replaced is not mistaken
    // for the old one of the same size and tint.
    const QString chiave =
        QStringLiteral("%1:%2x%3:%4").arg(telo.cacheKey()).arg(dimensione.width()).arg(dimensione.height()).arg(tinta);
    // Returned by value: a QImage copy shares its pixels, so it costs little and stays valid after
    // the cache has dropped its own entry.
    if (const QImage* fatto = tinti.object(chiave))
        return *fatto;
    ::Superficie fondo;
    fondo.resize(dimensione);
    if (telo.size() == dimensione) {
        // The cloth was tiled for this very work area: it is the picture to start from, taken as
        // it is rather than over a cleared picture of its size made only to be thrown away.
        QImage partenza = telo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // If Adotta declines the picture, it is simply assigned, so the surface holds the cloth
        // either way.
        if (!fondo.Adotta(partenza, fondo.BackColor()))
            fondo.Immagine() = partenza;
    } else {
        fondo.Immagine() = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
        // The colour is stored with red in the lowest byte: 0x336699 gives red 0x99, green 0x66
        // and blue 0x33. It stays visible wherever the cloth, drawn at its own size from the top
        // left, does not reach.
        fondo.Immagine().fill(QColor(modGestione::ColoreSfondo & 0xFF, modGestione::ColoreSfondo >> 8 & 0xFF,
                                     modGestione::ColoreSfondo >> 16 & 0xFF));
        FunzioniGDIp::DisegnaFigura(&fondo, telo, 0, 0, telo.width(), telo.height(), 0, 0, 0, 0);
    }
    // The number indexes Tinte, so it must stay between 0 and 3; a further background choice needs
    // an entry there. Choice 0 skips the fill altogether.
    if (tinta > 0)
        Pulsanti::RiempiSfondo(&fondo, Tinte[tinta]);
    // The cache owns the new object and deletes it when it makes room. The result is therefore
    // returned from the surface and not through the pointer given away here.
    tinti.insert(chiave, new QImage(fondo.Immagine()));
    return fondo.Immagine();
}

// A window's own image: the cloth with its tint and, in a picture of its own over the cloth, the
// part under one of the logos with the logo drawn on it. A full copy of the cloth for each logo
// would cost as much as the cloth for what is a small corner of it.
struct ImmagineTavolo
{
    QImage telo;
    // The same size as riquadroLogo, and null when that is empty.
    QImage logo;
    // In window pixels and already cut to the window, so it can be smaller than the rectangle
    // asked for.
    QRect riquadroLogo;
};

// The reference points into the cache, and a later insertion may free what it refers to. The
// caller has to copy the fields at once, as DisegnaSfondo does.
const ImmagineTavolo& ComponiImmagine(const QSize& dimensione, int tinta, int logo, const QRect& riquadroLogo)
{
    const QImage telo = TeloTinto(dimensione, tinta);
    // Three logos of one tint, and room for a tint changed since.
    static QCache<QString, ImmagineTavolo> composte(6);
    // Size and tint need no place of their own in the key: the cacheKey of the composed cloth
    // already differs with them. A cloth that had to be composed again gets a new cacheKey, so its
    // patches are made anew too.
    const QString chiave = QStringLiteral("%1:%2:%3,%4,%5,%6")
                               .arg(telo.cacheKey())
                               .arg(logo)
                               .arg(riquadroLogo.x())
                               .arg(riquadroLogo.y())
                               .arg(riquadroLogo.width())
                               .arg(riquadroLogo.height());
    if (const ImmagineTavolo* fatta = composte.object(chiave))
        return *fatta;
    auto* fatta = new ImmagineTavolo{telo, QImage(), riquadroLogo & QRect(QPoint(0, 0), dimensione)};
    if (!fatta->riquadroLogo.isEmpty()) {
        ::Superficie toppa;
        toppa.resize(fatta->riquadroLogo.size());
        // The patch starts as the cloth beneath it, so wherever the logo is transparent the cloth
        // shows without a seam.
        toppa.Immagine() = telo.copy(fatta->riquadroLogo);
        // The logo is drawn at full size and shifted by what was cut off. A rectangle at x -10 and
        // 200 wide is cut to x 0 and 190 wide; the logo then starts at -10 inside the patch, and
        // its visible part stays where it belongs.
        FunzioniGDIp::DisegnaFile(
            &toppa, DefScritte::PercorsoImmagini + FigureTavolo::Logo(logo), riquadroLogo.x() - fatta->riquadroLogo.x(),
            riquadroLogo.y() - fatta->riquadroLogo.y(), riquadroLogo.width(), riquadroLogo.height(), 0, 0, 0, 0);
        fatta->logo = toppa.Immagine();
    }
    composte.insert(chiave, fatta);
    // The entry just inserted is sure to be found: each one costs 1 against a limit of 6, and
    // QCache drops older entries to make room.
    return *composte.object(chiave);
}

} // namespace

void frmBurraco::DisegnaSfondo()
{
    // The first ticked background choice tints the cloth; the first one leaves it as it is.
    int tinta = 0;
    const frmMenu& menu = frmMenu::Predefinita();
    for (size_t voce = 0; voce < menu.mnuOpzioniSfondoTipo.size(); ++voce) {
        if (menu.mnuOpzioniSfondoTipo[voce] && menu.mnuOpzioniSfondoTipo[voce]->isChecked()) {
            tinta = static_cast<int>(voce);
            break;
        }
    }
    // bounded gives 0 up to one less than its argument, and the logos are numbered from 1. The
    // draw is repeated at every call, so painting the background again may change the logo.
    const int logo = QRandomGenerator::global()->bounded(FigureTavolo::Loghi) + 1;
    const ImmagineTavolo& composta = ComponiImmagine(size(), tinta, logo, geometria_->RiquadroLogo());
    // Copied out of the cache right away. The copies share their pixels with other windows, and
    // immagine_ keeps the cacheKey by which DisegnaPosto recognises equal cloths.
    immagine_ = composta.telo;
    logo_ = composta.logo;
    riquadroLogo_ = composta.riquadroLogo;
    tela_->ImpostaSfondo(immagine_, logo_, riquadroLogo_.topLeft());
    picTitolo->setGeometry(geometria_->StrisciaTitolo());
    // The strip needs its geometry first, since CopiaFondo takes the piece of cloth that lies
    // under the rectangle of the widget.
    CopiaFondo(picTitolo);
    picTitolo->show();
    picTitolo->raise();
}

// Paints the piece of the window's background inside zona, in window pixels, with the corner of
// zona falling on the corner of the destination. An empty zone draws nothing.
void frmBurraco::DisegnaFondo(::Superficie* destinazione, const QRect& zona) const
{
    if (zona.isEmpty())
        return;
    FunzioniGDIp::DisegnaFigura(destinazione, immagine_, 0, 0, zona.width(), zona.height(), zona.x(), zona.y(),
                                zona.width(), zona.height());
    // Only the part of the logo inside the zone is drawn, with its corner worked out once for the
    // destination and once for the patch. For a zone from x 100, 200 wide, and a logo from x 250,
    // 100 wide, the common part is 50 wide: it goes to 150 in the destination and is read from 0
    // in the patch.
    const QRect logo = zona & riquadroLogo_;
    if (logo.isEmpty() || logo_.isNull())
        return;
    FunzioniGDIp::DisegnaFigura(destinazione, logo_, logo.x() - zona.x(), logo.y() - zona.y(), logo.width(),
                                logo.height(), logo.x() - riquadroLogo_.x(), logo.y() - riquadroLogo_.y(), logo.width(),
                                logo.height());
}

void frmBurraco::CopiaFondo(::Superficie* destinazione) const
{
    if (!FunzioniGDIp::Attivo())
        return;
    destinazione->Cls();
    // geometry() is relative to the parent, so this is right only for surfaces that are direct
    // children of the window. One inside a panel would get the wrong piece of cloth.
    DisegnaFondo(destinazione, destinazione->geometry());
    destinazione->Refresh();
}

void frmBurraco::ScriviTitolo(bool aggiungi, const QString& testo)
{
    // The text is stored even when there is no cloth to paint on yet, so a later call that adds to
    // it still finds it.
    TestoTitolo = aggiungi ? TestoTitolo + testo : testo;
    if (immagine_.isNull())
        return;
    // The strip is painted again from the bare cloth each time; writing over the old text would
    // leave both visible.
    CopiaFondo(picTitolo);
    Pulsanti::ScriviEtichetta(picTitolo, TestoTitolo, 10, 0, static_cast<float>(picTitolo->width()), 20, 20, 0xFFFFFFFF,
                              3, QStringLiteral("Segoe UI"));
    picTitolo->raise();
}

void frmBurraco::PosizionaPulsanti()
{
    const float y2 = static_cast<float>(geometria_->FattoreY());
    // The leave button's place is worked from its width as designed, before it is painted.
    const PuntoTavolo esci = geometria_->PosizioneEsci(1215);
    Pulsanti::ImpostaPulsante(cmdEsci, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              DefScritte::frmMenu::Esci, 15, 0xFF000000, 0, 0, 1, y2, QStringLiteral("Segoe UI"),
                              esci.X / TwipsX(), esci.Y / TwipsY());
    // The geometry answers in twips while the button functions take pixels, hence the divisions by
    // the scale here and below.
    const PuntoTavolo lobby = geometria_->PosizioneLobby();
    Pulsanti::ImpostaPulsante(cmdLobby, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              QStringLiteral("Lobby"), 15, 0xFF000000, 0, 0, 1, y2, QStringLiteral("Segoe UI"),
                              lobby.X / TwipsX(), lobby.Y / TwipsY());
    const QRectF menu = geometria_->RiquadroMenu();
    Pulsanti::DisegnaPulsante(cmdMenu, QStringLiteral("menu"), modGestione::ColoreTesto, menu.x() / TwipsX(),
                              menu.y() / TwipsY(), menu.width() / TwipsX(), menu.height() / TwipsY(),
                              1.2 * Generale::DimFontBaseEffettiva(), -1, QStringLiteral("Segoe UI"));
    cmdTerminate->setPixmap(Figura(DefScritte::PercorsoPulsanti + QStringLiteral("up\\chiudi.gif")));
    cmdTerminate->adjustSize();
    // The button's width is known only after adjustSize has fitted it to its picture, so the order
    // of these lines matters.
    const PuntoTavolo chiudi = geometria_->PosizioneChiudi(static_cast<float>(cmdTerminate->width() * TwipsX()));
    PosaTwips(cmdTerminate, chiudi.X, chiudi.Y);
    cmdMinimize->setPixmap(Figura(DefScritte::PercorsoPulsanti + QStringLiteral("up\\riduci.gif")));
    cmdMinimize->adjustSize();
    // Worked out from the left edge and width of the close button, so that one has to be placed
    // first.
    const PuntoTavolo riduci =
        geometria_->PosizioneRiduci(chiudi.X, static_cast<float>(cmdTerminate->width() * TwipsX()));
    PosaTwips(cmdMinimize, riduci.X, riduci.Y);
    for (QWidget* pulsante :
         {static_cast<QWidget*>(cmdEsci), static_cast<QWidget*>(cmdLobby), static_cast<QWidget*>(cmdMenu),
          static_cast<QWidget*>(cmdTerminate), static_cast<QWidget*>(cmdMinimize)}) {
        pulsante->show();
        pulsante->raise();
    }
}

void frmBurraco::PosizionaPannelli()
{
    const QRectF chat = geometria_->RiquadroChat();
    PosaTwips(imgChat, chat.x(), chat.y(), chat.width(), chat.height());
    // Both panels take the same rectangle; the tabs choose which of them is shown.
    PosaTwips(imgChatInfo, chat.x(), chat.y(), chat.width(), chat.height());
    modGestione::ApplicaFont(txtChat, 0);
    modGestione::ApplicaFont(txtChatOut, 0);
    const PuntoTavolo ingresso = geometria_->PosizioneIngressoChat();
    PosaTwips(txtChatOut, ingresso.X, ingresso.Y);
    // The height of the input line is measured after its font is set, because the areas of the
    // chat text and of the information are both worked out from it.
    const float altoIngresso = static_cast<float>(txtChatOut->height() * TwipsY());
    // Needs the panel's final size and the height of the input line, since it reads both from the
    // widgets.
    DisegnaPannelloChat();
    const QRectF testo = geometria_->RiquadroTestoChat(altoIngresso);
    PosaTwips(txtChat, testo.x(), testo.y(), testo.width(), testo.height());
    // The input line takes the width of the text area and keeps its own height.
    txtChatOut->resize(txtChat->width(), txtChatOut->height());
    txtChat->raise();
    txtChatOut->raise();
    txtInfo->setFont(modGestione::FontBase);
    const QRectF info = geometria_->RiquadroInfo(altoIngresso);
    PosaTwips(txtInfo, info.x(), info.y(), info.width(), info.height());
    txtInfo->raise();
    imgPerSeme->setToolTip(DefScritte::Generico::Ordina + QLatin1Char(' ') + DefScritte::Generico::PerSeme);
    imgPerValore->setToolTip(DefScritte::Generico::Ordina + QLatin1Char(' ') + DefScritte::Generico::PerValore);
    lblNoChat->setText(DefScritte::Generico::NascondiChat);
    // These rectangles are already in pixels and relative to the panel, so they do not pass
    // through PosaTwips.
    imgTabChat->setGeometry(geometria_->TabChat());
    imgTabInfo->setGeometry(geometria_->TabInfo());
    imgTabChat->raise();
    imgTabInfo->raise();
    imgTabChat->hide();
    imgTabInfo->hide();
    lblNoChat->setFont(FontEtichetta(8.25));
    modGestione::ApplicaFont(lblNoChat, 0);
    lblNoChat->adjustSize();
    const PuntoTavolo noChat = geometria_->PosizioneNoChat(static_cast<float>(lblNoChat->height() * TwipsY()));
    PosaTwips(lblNoChat, noChat.X, noChat.Y);
    lblNoChat->show();
}

// Paints the chat panel from one picture 300 wide, cut into five horizontal bands. The top and
// bottom edges keep their height of 7, while the band of the input line and the one of the text
// stretch to the sizes the widgets have.
void frmBurraco::DisegnaPannelloChat()
{
    // The width follows that of a seat frame: at a LarghezzaPosto of 138 the panel is
    // LarghezzaChatBase - 1 wide, at 276 it is twice LarghezzaChatBase less 1.
    const int w = Arrotonda(LarghezzaChatBase * geometria_->ScalaFinestra().LarghezzaPosto / 138.0 - 1);
    const int hi = txtChatOut->height();
    const int hp = imgChat->height();
    const QString file = DefScritte::PercorsoImmagini + FigureTavolo::ChatTavolo;
    imgChat->Cls();
    FunzioniGDIp::DisegnaFile(imgChat, file, 0, 0, w, 7, 0, 0, 300, 7);
    FunzioniGDIp::DisegnaFile(imgChat, file, 0, 7, w, hi, 0, 7, 300, 22);
    FunzioniGDIp::DisegnaFile(imgChat, file, 0, hi + 7, w, 11, 0, 31, 300, 11);
    // With an input line of 22 and a panel of 300 this band starts at 40 and is 264 high, so it
    // runs to 304. The bottom edge covers its end from 293 on and must therefore be drawn after
    // it.
    FunzioniGDIp::DisegnaFile(imgChat, file, 0, hi + 18, w, hp - 14 - hi, 0, 40, 300, 200);
    FunzioniGDIp::DisegnaFile(imgChat, file, 0, hp - 7, w, 7, 0, 293, 300, 7);
    ArrotondaAngoli::ArrotondaOggetto(imgChat, 0, 0, 0, 1.5f);
    // Every table window of one size draws the same panel: they keep one picture of it.
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        const auto* altra = qobject_cast<const frmBurraco*>(finestra);
        // One match is enough. This window is passed over, and so is another whose panel does not
        // exist.
        if (altra && altra != this && altra->imgChat && imgChat->CondividiSeUguale(*altra->imgChat))
            break;
    }
    imgChat->Refresh();
}

void frmBurraco::imgTabChat_Click()
{
    imgChat->show();
    imgChatInfo->hide();
    flgSchedaInfo = false;
    // Setting a parent moves a widget to the corner of the new parent and hides it, so place and
    // visibility are saved before and restored after.
    for (QLabel* scheda : {imgTabChat, imgTabInfo}) {
        const QPoint dove = scheda->pos();
        // isHidden tells whether the tab itself was hidden. isVisible would also be false for as
        // long as the window is not on screen, and the tab would then be hidden for good.
        const bool visibile = !scheda->isHidden();
        scheda->setParent(imgChat);
        scheda->move(dove);
        scheda->setVisible(visibile);
    }
}

void frmBurraco::CreaPosti()
{
    // The second bound keeps a number of players larger than the arrays from reading past their
    // end.
    for (size_t luogo = 0; luogo < size_t(carte_.NumeroGiocatori) && luogo < fraPosto.size(); ++luogo) {
        lblGioc1[luogo]->setFont(FontEtichetta(8.25));
        lblGioc2[luogo]->setFont(FontEtichetta(8.25));
        EtichettePosti[luogo]->SetFont(modGestione::FontBase);
        EtichettePosti[luogo]->SetFontSize(static_cast<float>(Generale::DimFontBaseEffettiva()));
        fraPosto[luogo]->raise();
    }
}

// Gives every seat an empty group as wide as the other players' hands, with the type that goes
// with its side of the table.
void frmBurraco::ManiCoperte()
{
    const uint8_t giocatori = carte_.NumeroGiocatori;
    const float altre = carte_.AreaAltreMani.Larghezza;
    for (uint8_t luogo = 0; luogo < giocatori && luogo < 4; ++luogo) {
        uint8_t tipo = 1;
        // The type of seat 1 depends on the players: 2 / 2 = 1 at a table for two, the same as
        // seat 0, and 4 / 2 = 2 at a table for four. Seats 0 and 2 keep type 1.
        if (luogo == 1)
            tipo = static_cast<uint8_t>(giocatori / 2);
        else if (luogo == 3)
            tipo = 3;
        carte_.Mani[luogo].Init(13, altre, tipo);
    }
}

void frmBurraco::CreaGruppi()
{
    ManiCoperte();
    carte_.PilaScarti.Init(13, carte_.AreaMazzo.Larghezza, 5);
    carte_.Pozzetti[0].Init(13, carte_.AreaMazzo.Larghezza, 2);
    carte_.Pozzetti[1].Init(13, carte_.AreaMazzo.Larghezza, 1);
    // Every picture has the stock's size; only those that show in the stock get the back now,
    // the others when a group takes them.
    for (int32_t i = 0; i < carte_.NumeroImmagini; ++i) {
        ImmagineCarta& carta = carte_.imgCarta(i);
        carta.Move(0, 0);
        carta.SetWidth(carte_.AreaMazzo.Larghezza);
        carta.SetHeight(carte_.AreaMazzo.Altezza);
        // Of 108 pictures this draws 0, 10, 20 and so on to 100, and then 107: twelve in all.
        if (i % 10 == 0 || i == carte_.NumeroImmagini - 1)
            carta.DisegnaCarta(carta.FacciaPiena(0));
    }
    // The stock's place must be set, and its pictures sized, before PreparaMazzo runs.
    carte_.Mazzo = geometria_->Mazzo();
    PreparaMazzo();
    const PuntoTavolo scarto = geometria_->PosizioneScarto(0);
    // The frame is made at the first call only, and later ones just move it; otherwise each call
    // would add another frame to the canvas.
    if (!shpScarti_) {
        shpScarti_ = &tela_->NuovaCornice(false);
        shpScarti_->SetBorderWidth(2);
    }
    shpScarti_->Move(scarto.X, scarto.Y, carte_.AreaMazzo.Larghezza, carte_.AreaMazzo.Altezza);
    // The faces of the own hand, the pile and the melds, scaled while the window waits for its
    // table, so the first deal does not scale them as it paints.
    const auto pixel = [this](float larga) {
        // A card is 1.4 times as high as it is wide, so one of 1000 twips is 1400 high. InPixel
        // then turns the rectangle into pixels at the scale of the canvas.
        return tela_->InPixel(QRectF(0, 0, larga, static_cast<float>(static_cast<double>(larga) * 1.4))).size();
    };
    FigureCarte::PreparaInAttesa(MazziCarte::Vista::Mano, pixel(carte_.AreaMano.Larghezza));
    for (const float larga :
         {carte_.AreaMazzo.Larghezza, carte_.AreaGiochi[0].Larghezza, carte_.AreaGiochi[1].Larghezza})
        FigureCarte::PreparaInAttesa(MazziCarte::Vista::Tavolo, pixel(larga));
    // The backs of the other seats' hands and of the pozzetti, upright and turned either way.
    const auto girata = [this](float larga) {
        // The same card lying on its side: width and height change places, as the backs turned by
        // 90 degrees need.
        return tela_->InPixel(QRectF(0, 0, static_cast<float>(static_cast<double>(larga) * 1.4), larga)).size();
    };
    for (const float larga : {carte_.AreaAltreMani.Larghezza, carte_.AreaMazzo.Larghezza}) {
        FigureCarte::PreparaDorsoInAttesa(pixel(larga), 0);
        FigureCarte::PreparaDorsoInAttesa(girata(larga), 90);
        FigureCarte::PreparaDorsoInAttesa(girata(larga), -90);
    }
}

void frmBurraco::PreparaMazzo()
{
    // The qualified name calls the version of TavoloSuSuperficie itself, without virtual dispatch.
    carte_.TavoloSuSuperficie::PreparaMazzo();
    if (!geometria_)
        return;
    // Placed again at each call from the width the label has at that moment, so a caption that has
    // changed must be fitted before.
    const PuntoTavolo sotto = geometria_->PosizioneVediScarti(static_cast<float>(lblVediScarti->width() * TwipsX()));
    PosaTwips(lblVediScarti, sotto.X, sotto.Y);
    lblVediScarti->show();
}

void frmBurraco::PosizionaPosti()
{
    for (int luogo = 0; luogo < carte_.NumeroGiocatori && luogo < 4; ++luogo) {
        const PuntoTavolo attesa = geometria_->AttesaPosto(luogo);
        // At this point no one is seated: 255 makes each frame take the number of its place, and
        // the true adds the invitation to sit down.
        DisegnaPosto(luogo, attesa.X, attesa.Y, 255, true);
    }
    ImpostaEtichette(false);
}

// Draws the frame of one place of the window for one seat of the table; the two numbers can
// differ. A place outside the array is an index error, while a call before the set-up does
// nothing.
void frmBurraco::DisegnaPosto(int32_t luogo, float sinistra, float alto, uint8_t posto, bool invito)
{
    if (luogo < 0 || luogo >= static_cast<int32_t>(fraPosto.size()))
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    // Before the set-up the window has no scale and no cloth to draw a frame with.
    if (!geometria_)
        return;
    if (posto == 255)
        posto = static_cast<uint8_t>(luogo);
    ::Superficie* cornice = fraPosto[size_t(luogo)];
    const Geometria::Scala& scala = geometria_->ScalaFinestra();
    const int w = Arrotonda(scala.LarghezzaPosto);
    const int h = Arrotonda(scala.AltezzaPosto);
    const int x = Arrotonda(sinistra / TwipsX());
    const int y = Arrotonda(alto / TwipsY());
    cornice->setGeometry(Carte::PixelDaTwips(sinistra, TwipsX()), Carte::PixelDaTwips(alto, TwipsY()), w, h);
    // Every table window of one size shows the same frames at the same places over the same
    // cloth: a frame is drawn once and its picture shared.
    const uint8_t titolo = posto < 4 ? DatiPosti[0][posto] : 255;
    const uint8_t tipo = posto < 4 ? DatiPosti[2][posto] : 255;
    // The limit is in bytes, 16 MB, because each frame is inserted with the size of its picture as
    // its cost.
    static QCache<QString, QImage> cornici(16 * 1024 * 1024);
    // The logo counts only for a frame that lies over it.
    const bool sulLogo = riquadroLogo_.intersects(QRect(x, y, w, h));
    // The key holds everything the picture depends on. Whatever else comes to be drawn in the
    // frame must be added here, or an old picture will be shown in its place. Frames away from the
    // logo use 0, so windows with different logos still share them.
    const QString chiave = QStringLiteral("%1:%2:%3,%4,%5,%6:%7:%8:%9:%10")
                               .arg(immagine_.cacheKey())
                               .arg(sulLogo ? logo_.cacheKey() : 0)
                               .arg(x)
                               .arg(y)
                               .arg(w)
                               .arg(h)
                               .arg(posto)
                               .arg(titolo)
                               .arg(tipo)
                               .arg(invito ? 1 : 0);
    // A stored picture is used only if it fits the surface as it is now. Assigning it shares the
    // pixels until one of the two is drawn on.
    if (const QImage* fatta = cornici.object(chiave); fatta && fatta->size() == cornice->Immagine().size()) {
        cornice->Immagine() = *fatta;
        cornice->Refresh();
        return;
    }
    cornice->Cls();
    // The cloth under the frame, so that the frame looks transparent.
    DisegnaFondo(cornice, QRect(x, y, w, h));
    // The order is that of the layers: cloth, frame, icons, invitation, each painted over the one
    // before.
    FunzioniGDIp::DisegnaFile(cornice, DefScritte::PercorsoImmagini + FigureTavolo::Posto, 0, 0, w, h, 0, 0, 0, 0);
    DisegnaIconePosto(cornice, posto);
    if (invito) {
        const QRectF box = geometria_->RiquadroInvito();
        Pulsanti::ScriviEtichetta(cornice, QStringLiteral("Clicca qui per sederti"), static_cast<float>(box.x()),
                                  static_cast<float>(box.y()), static_cast<float>(box.width()),
                                  static_cast<float>(box.height()), 15, 0xFFFFFFFF, 2, QStringLiteral("Segoe UI"));
    }
    // insert takes ownership, and deletes at once a picture that costs more than the whole limit,
    // so the pointer is not used again. The cost is at least 1, even for an empty picture.
    cornici.insert(chiave, new QImage(cornice->Immagine()), std::max<qint64>(1, cornice->Immagine().sizeInBytes()));
    cornice->Refresh();
}

void frmBurraco::DisegnaIconePosto(::Superficie* cornice, uint8_t posto)
{
    const uint8_t titolo = posto < 4 ? DatiPosti[0][posto] : 255;
    const uint8_t tipo = posto < 4 ? DatiPosti[2][posto] : 255;
    for (const Geometria::IconaPosto& icona : geometria_->IconePosto(posto, titolo, tipo))
        FunzioniGDIp::DisegnaFile(cornice, DefScritte::PercorsoImmagini + icona.file, icona.riquadro.x(),
                                  icona.riquadro.y(), icona.riquadro.width(), icona.riquadro.height(), 0, 0, 0, 0);
}

void frmBurraco::PosaAvatar(int32_t luogo)
{
    if (luogo < 0 || luogo >= static_cast<int32_t>(picAvatar.size()))
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    const PuntoTavolo dove = carte_.PosizioniEtichette[luogo];
    // Before the set-up there is no geometry, and the avatar gets a side of 0 and so no area.
    const double lato = geometria_ ? geometria_->LatoAvatar() : 0;
    // The height is rescaled so that the avatar is square in pixels even where the two scales
    // differ. A side of 900 at 15 by 12 twips gives 900 / 15 = 60 across, and 900 * 12 / 15 = 720,
    // which is again 60 pixels down.
    PosaTwips(picAvatar[size_t(luogo)], dove.X, dove.Y, lato, lato * TwipsY() / TwipsX());
    picAvatar[size_t(luogo)]->raise();
}

// Finds one font size at which the seat labels fit under the top part of their frames. Seat 0 is
// the gauge and the others follow its size. With conTesto its real text is measured, otherwise
// blank lines stand in for it.
void frmBurraco::ImpostaEtichette(bool conTesto)
{
    if (!geometria_)
        return;
    const int giocatori = std::min<int>(carte_.NumeroGiocatori, 4);
    const float alto = geometria_->AltoEtichetta();
    const int altoPx = Carte::PixelDaTwips(alto, TwipsY());
    for (int luogo = 0; luogo < giocatori; ++luogo) {
        MultiRowLabel& etichetta = *EtichettePosti[size_t(luogo)];
        etichetta.SetContainer(fraPosto[size_t(luogo)]);
        if (!conTesto)
            etichetta.SetCaption(QStringLiteral(" \r\n \r\n "));
        etichetta.Move(2, static_cast<float>(altoPx));
    }
    // The frames share one size, so the room left under the label's top in the first serves for
    // all of them.
    const int spazio = fraPosto[0]->height() - altoPx;
    MultiRowLabel& prima = *EtichettePosti[0];
    auto pariDimensione = [&] {
        for (int luogo = 1; luogo < giocatori; ++luogo)
            EtichettePosti[size_t(luogo)]->SetFontSize(static_cast<float>(prima.Font().pointSizeF()));
    };
    // One point is taken off at most here, judged by three blank lines or by the text already
    // there. The loop below goes on with the caption that is written next.
    if (prima.Height() > spazio && static_cast<float>(prima.Font().pointSizeF()) > DimensioneMinimaEtichette) {
        flgEtichetteImpostate = true;
        prima.SetFontSize(static_cast<float>(prima.Font().pointSizeF()) - 1);
        pariDimensione();
    }
    if (conTesto)
        ScriviEtichettaPosto(0, carte_.GiocatoriSeduti == carte_.NumeroGiocatori);
    else
        prima.SetCaption(QStringLiteral(" \r\n "));
    // The fitting stops at the smallest size a label is readable at, whatever the frame.
    bool adattata = false;
    while (prima.Height() > spazio && static_cast<float>(prima.Font().pointSizeF()) > DimensioneMinimaEtichette) {
        prima.SetFontSize(static_cast<float>(prima.Font().pointSizeF()) - 1);
        adattata = true;
    }
    // The other seats are changed once, after the size is settled, and only if it has moved.
    if (adattata)
        pariDimensione();
}

void frmBurraco::CreaMenuTavolo()
{
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    // An index outside the slots means the table has none: no menu is made and the order of the
    // melds stays as it was, but the state of the table is still requested.
    if (slot < Generale::NumeroSlotTavoli) {
        auto* menu = new frmMenu();
        menu->IndiceForm = slot;
        menu->CheGioco = 2;
        // The menu has no parent, so closing the window does not free it; it is reached through
        // this slot.
        Generale::MenuTavolo[slot] = menu;
        const frmMenu& generale = frmMenu::Predefinita();
        // The melds of this table are laid in the order the options say now, for its whole life.
        carte_.flgOrdineDiscendente = generale.mnuOpzioniOrdineCarte && generale.mnuOpzioniOrdineCarte->isChecked();
    }
    Generale::Invia(Messaggi::StatoTavolo(static_cast<int32_t>(carte_.IDTavolo)));
}

void frmBurraco::AggiornaInfo()
{
    // TestoParametri already ends its lines with CR LF, so the one added here leaves an empty line
    // before the next block.
    const QString testo =
        TestoParametri + QStringLiteral("\r\n") + carte_.TestoInfo + QStringLiteral("\r\n") + TestoPersone;
    txtInfo->setPlainText(testo);
    lblParametri->setText(TestoParametri);
}

void frmBurraco::PannelliDavanti(bool tutti)
{
    // Raising a widget repaints it: panels that already stand in front in this order are left
    // where they are, since raising them one after another would end in the same stacking.
    if (tutti) {
        // One call for each parent, because PortaDavanti compares the children of a single widget:
        // the window, the chat panel and the information panel.
        PortaDavanti({imgChatInfo, imgChat, lblNoChat});
        PortaDavanti({txtChat, txtChatOut});
        PortaDavanti({txtInfo});
    } else {
        PortaDavanti({imgChatInfo, imgChat});
    }
}

void frmBurraco::MostraPulsantiOrdine(bool visibili)
{
    imgPerSeme->setVisible(visibili);
    imgPerValore->setVisible(visibili);
}

void frmBurraco::AbilitaVediScarti(bool abilitato)
{
    lblVediScarti->setEnabled(abilitato);
}

void frmBurraco::AttivaOrologioTurno(bool attivo)
{
    // Starting a timer that is already running begins its half second anew.
    if (attivo)
        tmrTurno->start();
    else
        tmrTurno->stop();
}

void frmBurraco::NascondiTempo()
{
    picTempo->hide();
}

void frmBurraco::ScriviPunti(int32_t squadra, const QString& testo)
{
    // There are two sides, 0 and 1; any other number is an error and not ignored.
    if (squadra < 0 || squadra > 1)
        throw ErroreVB::Standard(Errori::ElementoMatriceMancante);
    lblPunti[size_t(squadra)]->setText(testo);
    // A label does not grow with its text, and a longer score would be cut off without this.
    lblPunti[size_t(squadra)]->adjustSize();
}

void frmBurraco::MostraPunti(bool visibili)
{
    for (QLabel* punti : lblPunti)
        punti->setVisible(visibili);
}

void frmBurraco::MostraTutorial()
{
    if (flgTutorialMostrato)
        return;
    // Set before the page is opened, so a call that arrives while it is opening finds the flag and
    // returns.
    flgTutorialMostrato = true;
    Generale::MostraPaginaTutorial(2, carte_.IDTavolo);
}

void frmBurraco::AttivaChiudiTavolo()
{
    // The closing runs from the event loop 100 ms later, when the caller has returned. A second
    // call within that time only restarts the wait, so the table is closed once.
    tmrChiudiTavolo->start();
}

void frmBurraco::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    tela_->setGeometry(rect());
    // The canvas covers the whole window, so it has to stay below its siblings, or it would hide
    // the buttons, panels and seats.
    tela_->lower();
}
