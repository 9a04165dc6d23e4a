// The lobby window's load: the window sized and centred on the work area, every control placed by
// the layout, the grids set up, and the frames, bands, titles and logo painted on the window's
// persistent background in the order that lets later paintings cover earlier ones.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/modGestione.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>

#include <algorithm>

namespace {

// Typeface of the captions painted in this load; the big title of step 6 is the one exception and
// uses Segoe Print.
const QString SegoeUI = QStringLiteral("Segoe UI");

// Painted at step 12 into the window's background inside the "dettaglio" frame, so it has no
// widget behind it and can't be changed later with a setText.
const QString TestoSala = QStringLiteral(
    "Per giocare clicca sul pulsante 'Lista sale' in alto a destra e seleziona una delle sale da gioco.");

// What every lobby grid has by design; each grid's own rows, columns and headers come after.
void Progetto(Griglia* g, int righe, int colonne, int fisse, std::initializer_list<const char*> intestazioni,
              bool aCapo, bool barra)
{
    // A reference to the grid's own model: the settings act on it directly. Columns and rows are
    // counted first, because the fixed rows, the current cell and the headers below refer to cells
    // that must already exist.
    ModelloGriglia& m = g->Modello();
    m.SetCols(colonne);
    m.SetRows(righe);
    m.SetFixedRows(fisse);
    m.SetFixedCols(0);
    // Without fixed columns the grid shows from column 0, and its first scrolling row on top.
    m.SetLeftCol(0);
    m.SetTopRow(fisse);
    // The current row starts on the first row under the fixed ones: 30 rows with one fixed give
    // min(1, 29) = 1, a chat grid with one row and none fixed gives min(0, 0) = 0. The bound keeps
    // the row inside the grid even if all its rows were fixed.
    m.SetRow(std::min(fisse, righe - 1));
    m.SetCol(0);
    m.BackColor = Qt::white;
    m.ForeColor = Qt::black;
    m.BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    m.ForeColorFixed = Qt::black;
    m.BackColorSel = QColor(224, 224, 224);
    m.ForeColorSel = Qt::white;
    m.BackColorBkg = QColor(128, 128, 128);
    m.GridColor = QColor(192, 192, 192);
    m.GridColorFixed = Qt::black;
    m.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    m.SetWordWrap(aCapo);
    // Headers fill row 0 from column 0 rightwards. A list shorter than the grid leaves the
    // remaining columns without a caption, as in the users grid with 7 captions for 14 columns; an
    // empty list writes nothing, so row 0 can hold data.
    int c = 0;
    for (const char* testo : intestazioni)
        m.SetTextMatrix(0, c++, QString::fromUtf8(testo));
    g->setFrameShape(QFrame::NoFrame);
    g->SetScrollBars(barra ? Griglia::BarreScorrimento::Verticale : Griglia::BarreScorrimento::Nessuna);
}

// The chat grids keep white around their rows and no lines between them.
void ProgettoChat(Griglia* g)
{
    // The shared setup has to run first, since the colours below replace the grey, black and title
    // colours it assigns. The grid starts with one row, one column and no header.
    Progetto(g, 1, 1, 0, {}, true, true);
    ModelloGriglia& m = g->Modello();
    m.BackColorBkg = Qt::white;
    m.GridColor = Qt::white;
    m.GridColorFixed = Qt::white;
    // The selection colours are read from the widget's palette once, here, in place of the fixed
    // grey and white of the other grids.
    m.BackColorSel = g->palette().color(QPalette::Highlight);
    m.ForeColorSel = g->palette().color(QPalette::HighlightedText);
}

// A width's position in the vector is its column number. Columns past the vector's end keep the
// width they had: two widths on a three-column grid leave column 2 alone.
void Larghezze(Griglia* g, const std::vector<int>& larghezze)
{
    for (size_t c = 0; c < larghezze.size(); ++c)
        g->Modello().SetColWidth(int32_t(c), larghezze[c]);
}

// Measures by really resizing the label to its present text and font, so both must be final before
// the call. The size left on the label is temporary: Applica gives each measured label its place
// later.
QSize Misurata(QLabel* l)
{
    l->adjustSize();
    return l->size();
}

} // namespace

// Collects what the layout can't work out by itself: work area, scroll bar thickness, picture
// sizes and label sizes. It depends on step 4 having set fonts, captions and pictures; a picture
// that failed to load counts as 0 by 0. Though const, it resizes the labels it measures.
MisureLobby frmListaUtenti::Misura() const
{
    MisureLobby m;
    m.area = Finestre::AreaDiLavoro();
    m.barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The search box's design height, 288 twips.
    m.altezzaCerca = 288 / Finestre::TwipsPerPixelY();
    m.altezzaLegenda = Misurata(lblLegenda).height();
    m.riduci = cmdMinimize->pixmap().size();
    m.chiudi = cmdTerminate->pixmap().size();
    m.etichettaSuono = Misurata(lblSound);
    m.mostraTornei = Misurata(lblMostraTornei);
    m.noTerminati = Misurata(lblNoTerminati);
    m.regolamento = Misurata(lblRegolamentoTornei);
    m.tempoServer = Misurata(lblTempoServer);
    return m;
}

// Depends on the layout that Carica stores in disposizione_. The lookup throws for a name the
// layout doesn't hold, and during the load that ends Carica at its current step. The rectangle is
// relative to the control's parent, as in any Qt geometry.
void frmListaUtenti::Applica(QWidget* controllo, const QString& nome)
{
    controllo->setGeometry(disposizione_.controlli.at(nome));
}

void frmListaUtenti::Form_Load()
{
    // Lives outside the try and goes to Carica by reference, so its last value survives the
    // exception: a failure while the tables list is being placed is reported with step 13.
    int passo = 0;
    try {
        Carica(passo);
    } catch (...) {
        // The window keeps what the load did so far; the link is set up again.
        const ErroreVB e = ComeErroreVB(std::current_exception());
        Generale::SegnalaErrore(true, QStringLiteral("ListaUtenti_Load"), e.Numero, e.Descrizione,
                                {QString::number(passo)});
    }
}

// Runs in numbered steps, and their order matters: fonts, captions and pictures feed Misura,
// Misura feeds Disponi, and the stored layout feeds Applica and the painting. Copies of the
// background taken along the way hold just what had been painted by then, so moving a painting
// step can change what the small surfaces show.
void frmListaUtenti::Carica(int& passo)
{
    passo = 1;
    // When the program is already closing nothing is laid out. Deletion is left to the event loop,
    // because this method and Form_Load are still running on the object.
    if (Generale::flgChiusura) {
        deleteLater();
        return;
    }
    passo = 2;
    NomiTornei.clear();
    AltezzaTestata = DisposizioneLobby::AltezzaTestata;
    OldIDGioco = 2;
    // The users and tables grids have one header row each, so 1 is their first row of data.
    RigaUtenti = 1;
    RigaTavoli = 1;

    passo = 3;
    SetBackColor(Colori::RGB(121, 176, 93));

    // Fonts and captions first: the layout needs the labels' sizes in the shared font.
    passo = 4;
    // findChildren goes down through the panels too, so labels and grids nested in the tournament
    // panel get the shared font as well.
    const QList<QWidget*> tutti = findChildren<QWidget*>();
    for (QWidget* w : tutti)
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<Griglia*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            modGestione::ApplicaFont(w, 0);
    // Must follow the loop above, which also matches the chat grids and would otherwise put the
    // shared size back over the chat's own.
    for (QWidget* w :
         {static_cast<QWidget*>(txtChat[0]), static_cast<QWidget*>(txtMessaggio), static_cast<QWidget*>(lblTest)})
        modGestione::ApplicaFont(w, Generale::DimFontChat);
    // Copied after the loop, so that it is the grid's final font and not the one it was created
    // with.
    lblTest2->setFont(grdInfoTorneo->font());
    lblLegenda->setText(DefScritte::frmListaUtenti::VisualizzaLegenda);
    QPalette legenda = lblLegenda->palette();
    legenda.setColor(QPalette::WindowText, Colori::DaRGB(modGestione::ColoreTitoli));
    lblLegenda->setPalette(legenda);
    lblSound->setText(DefScritte::frmListaUtenti::AvvisoAcustico);
    QFont orologio = lblTempoServer->font();
    orologio.setPointSize(Generale::DimFontBaseEffettiva() + 2);
    lblTempoServer->setFont(orologio);
    // Until a valid server time is known the clock reads "Ore 00:00". The text has to be there
    // already, because Misura sizes the layout's clock from it.
    lblTempoServer->setText(
        QStringLiteral("Ore ") +
        (Generale::OraServer.isValid() ? Generale::OraServer : QTime(0, 0)).toString(QStringLiteral("hh:mm")));
    {
        QFont sottolineato = lblRegolamentoTornei->font();
        sottolineato.setUnderline(true);
        lblRegolamentoTornei->setFont(sottolineato);
    }
    // Both pictures are loaded before Misura, which takes the sizes of the minimize and close
    // controls from their pixmaps.
    cmdTerminate->setPixmap(
        QPixmap(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("up\\chiudi.gif"))));
    cmdMinimize->setPixmap(QPixmap(Percorsi::Risolvi(DefScritte::PercorsoPulsanti + QStringLiteral("up\\riduci.gif"))));
    // Creates rows and columns before the steps below set widths, heights and alignments on them.
    // The colours it assigns are defaults, and some are set again further down.
    ImpostaGriglie();

    // Kept in a member rather than a local because Applica, DisegnaTornei and IncassaParametri
    // read it too; d is just a short name for it.
    disposizione_ = Disponi(Misura());
    const DisposizioneLobby& d = disposizione_;
    RapportoX = d.RapportoX;
    RapportoY = d.RapportoY;
    setGeometry(d.finestra);
    // Scale factors from design coordinates to this window. A position written as RX * 680 falls
    // at 850 when RX is 1.25. Terms without a factor, such as a caption's height, stay in plain
    // pixels.
    const float RX = RapportoX;
    const float RY = RapportoY;
    const float A = float(AltezzaTestata);

    passo = 5;
    picSfondoTornei->SetBackColor(modGestione::ColoreSfondo);
    // Each string serves twice, as the widget's object name and as its key in the layout, so the
    // two must stay equal. findChild returns null for a name no child bears, and Applica needs a
    // real widget.
    for (const char* nome : {"picSfondoTornei", "grdListaTornei", "grdInfoTorneo", "chkMostraTornei", "lblMostraTornei",
                             "chkNoTerminati", "lblNoTerminati"})
        Applica(findChild<QWidget*>(QLatin1String(nome)), QLatin1String(nome));
    // The check boxes take the panel's own colour as their background, so they blend into it.
    for (QCheckBox* c : {chkMostraTornei, chkNoTerminati}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Window, Colori::DaRGB(modGestione::ColoreSfondo));
        c->setPalette(p);
    }
    // ImpostaPulsante receives just the rectangle's corner. A new width or height in the layout
    // would not resize these buttons; their picture and scale arguments are fixed here.
    for (auto [pulsante, nome, didascalia, dimensione] :
         {std::tuple{cmdIscriviti, "cmdIscriviti", "Iscriviti al torneo", 13},
          std::tuple{cmdCancellati, "cmdCancellati", "Cancellati dal torneo", 10}}) {
        const QRect& r = d[QLatin1String(nome)];
        Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"),
                                  QString::fromUtf8(didascalia), float(dimensione), 0xFFFFFFFFu, 0, 0, 1.5f, 0.75f,
                                  SegoeUI, r.x(), r.y());
    }
    // Needs the layout and RapportoX set above, and must come before step 26, where the clock's
    // box copies a piece of this panel's background.
    DisegnaTornei();

    passo = 6;
    ArrotondaAngoli::ArrotondaForm(this, 3, 3, modGestione::ColoreChiaro);
    Pulsanti::ScriviTesto(this, QStringLiteral("Tessimora"), 30, -10, 400, 80, 40, modGestione::ColoreTitoliARGB, 3,
                          QStringLiteral("Segoe Print"));

    passo = 7; // the window was centred with its size

    passo = 8;
    // The connected user's name reaches the screen through the window's title: the label gets the
    // same text and a place, but is hidden a few lines below.
    lblTitolo->setText(DefScritte::Generico::ConnessoAs + QLatin1Char(' ') + Generale::NickUtente);
    setWindowTitle(lblTitolo->text());
    // The cast drops the fraction: a base size of 9 gives 13.5, used as 13.
    modGestione::ApplicaFont(lblTitolo, int32_t(Generale::DimFontBaseEffettiva() * 1.5));
    Applica(lblTitolo, QStringLiteral("lblTitolo"));
    lblTitolo->raise();
    lblTitolo->hide();
    const std::pair<Superficie*, QString> menu[] = {{imgMnuOpzioni, DefScritte::frmMain::Opzioni},
                                                    {imgMnuStrumenti, DefScritte::frmMain::Strumenti},
                                                    {imgMnuClassifica, QStringLiteral("Classifica")},
                                                    {imgMnuMail, QStringLiteral("Messaggi")}};
    // All four pictures are placed first, since the second loop takes its background and caption
    // width from where they now stand. The caption is also kept in the "Tag" property, where it
    // can be read back from the picture.
    for (const auto& [figura, didascalia] : menu) {
        Applica(figura, figura->objectName());
        figura->setProperty("Tag", didascalia);
        ArrotondaAngoli::ArrotondaOggetto(figura, 0, 0, 0, 1.5f);
    }
    for (const auto& [figura, didascalia] : menu) {
        // Background first, caption second, or the copy would cover the text. The copy is a
        // snapshot: what later steps paint on the window doesn't reach it.
        FunzioniGDIp::CopiaSfondo(figura, Immagine());
        Pulsanti::ScriviEtichetta(figura, didascalia, 0, 0, float(figura->width()), 29, 16, Colori::NeroOpacoARGB, 2,
                                  SegoeUI);
    }
    Applica(cmdMinimize, QStringLiteral("cmdMinimize"));
    Applica(cmdTerminate, QStringLiteral("cmdTerminate"));

    passo = 9;
    Applica(grdUtenti, QStringLiteral("grdUtenti"));
    Larghezze(grdUtenti, d.colonne.at(QStringLiteral("grdUtenti")));
    grdUtenti->Modello().SetColAlignment(1, AllineamentoGriglia::SinistraCentro);

    passo = 10;
    for (Griglia* g : {grdUtenti, grdLista, grdInfo})
        g->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);

    passo = 11;
    FunzioniGDIp::DisegnaCornice(
        this, d.cornici.at(QStringLiteral("utenti")).x(), d.cornici.at(QStringLiteral("utenti")).y(),
        d.cornici.at(QStringLiteral("utenti")).width(), d.cornici.at(QStringLiteral("utenti")).height());
    const QRectF& tavoli = d.cornici.at(QStringLiteral("tavoli"));
    FunzioniGDIp::DisegnaCornice(this, tavoli.x(), tavoli.y(), tavoli.width(), tavoli.height());

    passo = 12;
    Pulsanti::ImpostaPulsante(cmdVaiTavolo, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"),
                              DefScritte::pulsanti::VaiTavolo, 10, 0xFFFFFFFFu, 0, 0, 1.5f, 1, SegoeUI,
                              d[QStringLiteral("cmdVaiTavolo")].x(), d[QStringLiteral("cmdVaiTavolo")].y());
    Applica(txtCercaUtente, QStringLiteral("txtCercaUtente"));
    const QRectF& dettaglio = d.cornici.at(QStringLiteral("dettaglio"));
    FunzioniGDIp::DisegnaCornice(this, dettaglio.x(), dettaglio.y(), dettaglio.width(), dettaglio.height());
    // Written after the frame so that the frame doesn't cover it. Its top is 165 unscaled pixels
    // above a scaled line: with RY at 1 it is 657 - 165 = 492, with RY at 1.2 about 623.
    Pulsanti::ScriviEtichetta(this, TestoSala, RX * 41, RY * 657 - 165, RX * 285, 110, 18, Colori::NeroOpacoARGB, 3,
                              SegoeUI);
    const QRectF& chat = d.cornici.at(QStringLiteral("chat"));
    FunzioniGDIp::DisegnaCornice(this, chat.x(), chat.y(), chat.width(), chat.height());
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Chat"), RX * 680, RY * A, RX * 325, 30, 20,
                              modGestione::ColoreTitoliARGB, 2, SegoeUI);

    passo = 13;
    Applica(grdLista, QStringLiteral("grdLista"));
    Larghezze(grdLista, d.colonne.at(QStringLiteral("grdLista")));
    // Row -1 stands for all rows, so the header's own height of 18 must be set after it or it
    // would become 32 as well.
    grdUtenti->Modello().SetRowHeight(-1, 32);
    grdUtenti->Modello().SetRowHeight(0, 18);
    grdLista->Modello().SetRowHeight(-1, 20);

    passo = 14;
    // One row for each button, so that a single loop can set them up; nome must match a key of the
    // layout.
    const struct
    {
        Superficie* pulsante;
        const char* nome;
        QString figura;
        QString didascalia;
        float dimensione;
        // Horizontal factor of the button's picture, 1.5 for the private-chat button and 1 for the
        // others; the vertical one is 1 for all of them.
        float scalaX;
    } bottoni[] = {
        {cmdVaiPrivato, "cmdVaiPrivato", QStringLiteral("150x30.png"), DefScritte::pulsanti::VaiPrivato, 10, 1.5f},
        {cmdProfilo, "cmdProfilo", QStringLiteral("150x30.png"), DefScritte::frmMenu::Profilo, 15, 1},
        {cmdAggiorna, "cmdAggiorna", QStringLiteral("150x30.png"), DefScritte::pulsanti::AggiornaListe, 15, 1},
        {cmdLogout, "cmdLogout", QStringLiteral("100x30r.png"), QStringLiteral("Logout"), 15, 1},
        {cmdEsci, "cmdEsci", QStringLiteral("100x30r.png"), DefScritte::frmMenu::Esci, 15, 1},
    };
    for (const auto& b : bottoni) {
        const QRect& r = d[QLatin1String(b.nome)];
        Pulsanti::ImpostaPulsante(b.pulsante, DefScritte::PercorsoPulsanti, b.figura, b.didascalia, b.dimensione,
                                  0xFFFFFFFFu, 0, 0, b.scalaX, 1, SegoeUI, r.x(), r.y());
    }

    passo = 15;
    Applica(txtChat[0], QStringLiteral("txtChat"));
    Larghezze(txtChat[0], d.colonne.at(QStringLiteral("txtChat")));
    txtChat[0]->Modello().SetColAlignment(0, AllineamentoGriglia::SinistraCentro);
    // The caption is a strip 20 pixels high ending exactly where the grid begins: for a grid at y
    // 100 it covers 80 to 100.
    const QRect& pubblica = d[QStringLiteral("txtChat")];
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Pubblica"), float(pubblica.x()), float(pubblica.y() - 20),
                              float(pubblica.width()), 20, 14, Colori::NeroOpacoARGB, 2, SegoeUI);
    Applica(txtOutChat, QStringLiteral("txtOutChat"));
    Applica(picDivisore, QStringLiteral("picDivisore"));
    Applica(txtMessaggio, QStringLiteral("txtMessaggio"));
    Larghezze(txtMessaggio, d.colonne.at(QStringLiteral("txtMessaggio")));
    txtMessaggio->Modello().SetColAlignment(0, AllineamentoGriglia::SinistraCentro);
    // Gives the splitter bar the piece of window background lying under it, read from the bar's
    // own position at equal size. The bar must already be placed and the chat frame painted, or
    // the wrong piece would be copied.
    FunzioniGDIp::DisegnaFigura(picDivisore, Immagine(), 0, 0, picDivisore->width(), picDivisore->height(),
                                picDivisore->x(), picDivisore->y(), picDivisore->width(), picDivisore->height());
    // Spans the private chat's width, not the bar's, so the grid has to be placed before this
    // line.
    Pulsanti::ScriviEtichetta(picDivisore, QStringLiteral("Privata"), 0, 0, float(txtMessaggio->width()), 32, 14,
                              Colori::NeroOpacoARGB, 2, SegoeUI);
    Applica(txtOut, QStringLiteral("txtOut"));
    {
        QPalette p = chkSound->palette();
        p.setColor(QPalette::Window, Colori::DaRGB(modGestione::ColoreRiempimento));
        chkSound->setPalette(p);
    }
    Applica(chkSound, QStringLiteral("chkSound"));
    Applica(lblSound, QStringLiteral("lblSound"));
    // These two are drawn at a fixed 60 by 20, taking just their corner from the layout, unlike
    // the search button of step 18, which also takes its size from there.
    for (auto [pulsante, nome] : {std::pair{cmdInvia, "cmdInvia"}, std::pair{cmdInviaPrivato, "cmdInviaPrivato"}}) {
        const QRect& r = d[QLatin1String(nome)];
        Pulsanti::DisegnaPulsante(pulsante, DefScritte::pulsanti::Invia, modGestione::ColoreTesto, r.x(), r.y(), 60, 20,
                                  Generale::DimFontBaseEffettiva(), -1, SegoeUI);
    }

    passo = 16;
    lblLegenda->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Applica(lblLegenda, QStringLiteral("lblLegenda"));
    {
        // The braces end this painter before the next call paints on the same image: Qt allows one
        // active painter on an image at a time.
        QPainter pittore(&Immagine());
        pittore.fillRect(d.strisce.at(QStringLiteral("utenti")), Colori::DaRGB(modGestione::ColoreChiaro));
    }
    const QRectF& banda = d.bande.at(QStringLiteral("utenti"));
    ArrotondaAngoli::RiquadroAngoliBassi(this, banda.x(), banda.y(), banda.width(), banda.height(),
                                         modGestione::ColoreChiaro);
    Applica(grdTavoliUtente, QStringLiteral("grdTavoliUtente"));
    Larghezze(grdTavoliUtente, d.colonne.at(QStringLiteral("grdTavoliUtente")));
    grdTavoliUtente->Modello().SetRowHeight(-1, 18);
    for (int c = 0; c < 2; ++c)
        grdTavoliUtente->Modello().SetColAlignment(c, AllineamentoGriglia::CentroCentro);

    passo = 17;
    // Here the object name is the layout key, so renaming one of these boxes means renaming its
    // entry too.
    for (QLineEdit* casella : {txtCercaUtente, txtOut, txtOutChat}) {
        Applica(casella, casella->objectName());
        ArrotondaAngoli::BordoCasella(casella, 1, 1, 128, 128, 128);
    }
    ArrotondaAngoli::ArrotondaOggetto(txtMessaggio, 0, 0, 0, 1.5f);
    // This outline belongs to the window's background, not to the grid. It is drawn around the
    // place the grid has now and doesn't follow it if it moves.
    ArrotondaAngoli::DisegnaRiquadro(this, float(txtMessaggio->x()), float(txtMessaggio->y()),
                                     float(txtMessaggio->width()), float(txtMessaggio->height()),
                                     Colori::RGB(255, 255, 255), 1, 1, Colori::RGB(0, 0, 0));

    passo = 18;
    // Starts at the search box but is as wide as the users grid, which leaves the text more room
    // than the box alone.
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Cerca tra i connessi"), float(txtCercaUtente->x()),
                              float(txtCercaUtente->y() - 20), float(grdUtenti->width()), 20, 14, Colori::NeroOpacoARGB,
                              3, SegoeUI);
    const QRect& cerca = d[QStringLiteral("cmdCerca")];
    Pulsanti::DisegnaPulsante(cmdCerca, QStringLiteral("Cerca"), modGestione::ColoreTesto, cerca.x(), cerca.y(),
                              cerca.width(), cerca.height(), Generale::DimFontBaseEffettiva(), -1, SegoeUI);
    Applica(grdInfo, QStringLiteral("grdInfo"));
    Larghezze(grdInfo, d.colonne.at(QStringLiteral("grdInfo")));
    grdInfo->Modello().SetRowHeight(-1, 20);
    for (int c = 0; c < 2; ++c)
        grdInfo->Modello().SetColAlignment(c, AllineamentoGriglia::SinistraCentro);
    Applica(txtParam, QStringLiteral("txtParam"));
    // Like the table of step 14, without picture and scale, since these three buttons share both.
    const struct
    {
        Superficie* pulsante;
        const char* nome;
        QString didascalia;
        float dimensione;
    } sinistra[] = {{cmdApriTavolo, "cmdApriTavolo", DefScritte::pulsanti::ApriTavolo, 13},
                    {cmdContatti, "cmdContatti", QStringLiteral("Contatta lo Staff"), 10},
                    {cmdEntraCoppia, "cmdEntraCoppia", DefScritte::pulsanti::EntraCoppia, 10}};
    for (const auto& b : sinistra) {
        const QRect& r = d[QLatin1String(b.nome)];
        Pulsanti::ImpostaPulsante(b.pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"), b.didascalia,
                                  b.dimensione, 0xFFFFFFFFu, 0, 0, 1.5f, 1, SegoeUI, r.x(), r.y());
    }

    passo = 19;
    grdLista->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    // Selects the first table across its whole row: the cell at row 1, column 0 first, then the
    // far end, which is column 3 in this four-column grid.
    grdLista->Modello().SetRow(1);
    grdLista->Modello().SetCol(0);
    grdLista->Modello().SetColSel(grdLista->Modello().Cols() - 1);
    {
        QPainter pittore(&Immagine());
        pittore.fillRect(d.strisce.at(QStringLiteral("tavoli")), Colori::DaRGB(modGestione::ColoreChiaro));
    }
    const QRectF& sotto = d.bande.at(QStringLiteral("tavoli"));
    ArrotondaAngoli::RiquadroAngoliBassi(this, sotto.x(), sotto.y(), sotto.width(), sotto.height(),
                                         modGestione::ColoreChiaro);
    // The last four numbers pick the 400 by 448 area of the picture that is fitted into the
    // layout's rectangle. That rectangle is cut to whole pixels, so 12.8 becomes 12.
    FunzioniGDIp::DisegnaFile(this, Generale::PercorsoApp + QStringLiteral("\\immagini\\logo.png"), int(d.logo.x()),
                              int(d.logo.y()), int(d.logo.width()), int(d.logo.height()), 0, 0, 400, 448);

    passo = 20;
    const QRectF& testata = d.bande.at(QStringLiteral("testata"));
    ArrotondaAngoli::RiquadroAngoliBassi(this, testata.x(), testata.y(), testata.width(), testata.height(),
                                         modGestione::ColoreChiaro);

    passo = 21;
    PartiLobby::Attuali().CaricaIcone();

    passo = 22;
    Applica(picTavoliOccupati, QStringLiteral("picTavoliOccupati"));
    // The boxes get starting contents here: "0" occupied tables, then an empty table and an empty
    // user, then "1" for the connected users. Each box is placed before its painter is called.
    PartiLobby::Attuali().ScriviTavoliOccupati(*this, QStringLiteral("0"));
    Applica(picInfoTavolo, QStringLiteral("picInfoTavolo"));
    PartiLobby::Attuali().MostraInfoTavolo(*this, {}, {});
    Applica(picInfoUtente, QStringLiteral("picInfoUtente"));
    PartiLobby::Attuali().MostraUtenteSelezionato(*this, {});
    Applica(picUtentiConnessi, QStringLiteral("picUtentiConnessi"));
    PartiLobby::Attuali().ScriviUtentiConnessi(*this, QStringLiteral("1"));
    // Until its painter joins, the selected user's box shows the panel's band under it.
    for (Superficie* s : {picInfoUtente})
        FunzioniGDIp::CopiaSfondo(s, Immagine());

    passo = 23;
    const QRect& stanze = d[QStringLiteral("cmdStanze")];
    Pulsanti::DisegnaPulsante(cmdStanze, DefScritte::pulsanti::Stanze, modGestione::ColoriTesto[0], stanze.x(),
                              stanze.y(), 150, 30, Generale::DimFontBaseEffettiva() * 1.5, -1, SegoeUI);
    Applica(picStanza, QStringLiteral("picStanza"));
    // The background goes in before the room's name, which would be wiped out in the opposite
    // order.
    FunzioniGDIp::CopiaSfondo(picStanza, Immagine());
    PartiLobby::Attuali().ScriviStanza(*this, QStringLiteral("Hall"));

    passo = 24;
    // Hidden after being placed and painted, so showing them later needs no new layout.
    picInfoUtente->hide();
    grdTavoliUtente->hide();

    passo = 25;
    Applica(picListaStanze, QStringLiteral("picListaStanze"));
    ArrotondaAngoli::ArrotondaOggetto(picListaStanze, 2, 2, Colori::RGB(0, 0, 0), 1.5f);
    Applica(txtInfoStanza, QStringLiteral("txtInfoStanza"));
    // Just the first element of the array is placed here; its key carries no index, as with
    // txtChat[0].
    Applica(cmdListaStanze[0], QStringLiteral("cmdListaStanze"));
    Applica(cmdVaiStanza, QStringLiteral("cmdVaiStanza"));

    passo = 26;
    // The list and the details grid already have their rectangles from step 5; here they get
    // column widths and alignments.
    Larghezze(grdListaTornei, d.colonne.at(QStringLiteral("grdListaTornei")));
    grdListaTornei->Modello().SetRowHeight(-1, 18);
    for (int c = 0; c < 5; ++c)
        grdListaTornei->Modello().SetColAlignment(c, AllineamentoGriglia::SinistraAlto);
    Larghezze(grdInfoTorneo, d.colonne.at(QStringLiteral("grdInfoTorneo")));
    grdInfoTorneo->Modello().SetColAlignment(0, AllineamentoGriglia::SinistraCentro);
    grdInfoTavoloTorneo->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    grdTavoliTorneo->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    // Moves the current row up to the header, where the shared setup had left it on the first data
    // row.
    grdTavoliTorneo->Modello().SetRow(0);
    grdTavoliTorneo->Modello().SetRowHeight(-1, 16);
    Applica(grdTavoliTorneo, QStringLiteral("grdTavoliTorneo"));
    Larghezze(grdTavoliTorneo, d.colonne.at(QStringLiteral("grdTavoliTorneo")));
    grdInfoTavoloTorneo->Modello().SetRowHeight(-1, 16);
    Applica(grdInfoTavoloTorneo, QStringLiteral("grdInfoTavoloTorneo"));
    Larghezze(grdInfoTavoloTorneo, d.colonne.at(QStringLiteral("grdInfoTavoloTorneo")));
    grdUtentiIscritti->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    Applica(grdUtentiIscritti, QStringLiteral("grdUtentiIscritti"));
    Larghezze(grdUtentiIscritti, d.colonne.at(QStringLiteral("grdUtentiIscritti")));
    grdUtentiIscritti->Modello().SetColAlignment(1, AllineamentoGriglia::SinistraCentro);
    grdUtentiIscritti->Modello().SetRowHeight(-1, 16);
    Applica(lblRegolamentoTornei, QStringLiteral("lblRegolamentoTornei"));
    Applica(lblTempoServer, QStringLiteral("lblTempoServer"));
    Applica(picOraServer, QStringLiteral("picOraServer"));
    // The source is the tournament panel's background, not the window's, and it must already carry
    // what DisegnaTornei painted.
    FunzioniGDIp::CopiaSfondo(picOraServer, picSfondoTornei->Immagine());
    // The member array must have room for at least nine elements, as std::copy doesn't check its
    // destination.
    const uint8_t tornei[9] = {2, 3, 1, 1, 3, 0, 0, 2, 0};
    std::copy(std::begin(tornei), std::end(tornei), TipiOrdineTornei);
    RigaTornei = 1;
    // Column 7 has no caption of its own: ImpostaGriglie writes this grid's headers in columns 0
    // to 4 and leaves the rest blank.
    ColonnaOrdineTornei = 7;
    // Three entries, as many as this grid has columns; the five of the next array match the
    // columns of the enrolled users' grid in the same way. A column added to either grid calls for
    // an entry here.
    const uint8_t tavoliTorneo[3] = {2, 1, 3};
    std::copy(std::begin(tavoliTorneo), std::end(tavoliTorneo), TipiOrdineTavoliTorneo);
    RigaTavoliTorneo = 1;
    ColonnaOrdineTavoliTorneo = 0;
    const uint8_t iscritti[5] = {2, 3, 2, 2, 2};
    std::copy(std::begin(iscritti), std::end(iscritti), TipiOrdineIscritti);
    RigaIscritti = 1;
    ColonnaOrdineIscritti = 0;
    // The tournament panel shows only in the tournament room.
    if (picSfondoTornei->isHidden())
        Superficie::AccantonaPannello(picSfondoTornei);
    // Nothing follows this mark, so no error report carries 27: a failure in the tournament setup
    // is reported as 26.
    passo = 27;
}

// The numbers are rows, columns and fixed rows; the two closing flags are word wrap and vertical
// scroll bar. The grids of five rows have no scroll bar. A colour that differs from the shared
// setup must be assigned after Progetto, which would overwrite it.
void frmListaUtenti::ImpostaGriglie()
{
    Progetto(grdUtenti, 30, 14, 1, {"Nome utente", "Tipo", "", "", "", "A", "Titolo"}, false, true);
    grdUtenti->Modello().BackColorSel = QColor(208, 208, 208);
    Progetto(grdLista, 30, 4, 1, {"Tavolo N°", "# giocatori", "Stato partita", ""}, false, true);
    Progetto(grdInfo, 5, 2, 1, {"Nome giocatore", "Punti"}, false, false);
    // With no fixed row and no captions, row 0 is an ordinary row here.
    Progetto(grdTavoliUtente, 5, 2, 0, {}, false, false);
    Progetto(grdListaTornei, 30, 13, 1, {"ID", "Torneo", "Partecipanti", "Inizio Torneo", "Stato"}, true, true);
    Progetto(grdInfoTorneo, 15, 1, 0, {}, true, true);
    grdInfoTorneo->Modello().BackColorSel = QColor(128, 128, 128);
    Progetto(grdTavoliTorneo, 30, 3, 1, {"Tavolo N°", "giocatori", "Stato"}, false, true);
    Progetto(grdInfoTavoloTorneo, 5, 2, 1, {"Nickname", "Punti"}, false, false);
    Progetto(grdUtentiIscritti, 30, 5, 1, {"Nickname", "Punti", "", "", ""}, true, true);
    ProgettoChat(txtChat[0]);
    ProgettoChat(txtMessaggio);
}

// Paints on the tournament panel's own surface, so its coordinates start from the panel's corner
// and not the window's. Frames and bands go first, then the titles over them. Carica must have
// stored the layout and RapportoX before the call.
void frmListaUtenti::DisegnaTornei()
{
    const DisposizioneLobby& d = disposizione_;
    const float RX = RapportoX;
    for (const char* nome : {"torneiLista", "torneiTavoli", "torneiIscritti"}) {
        const QRectF& c = d.cornici.at(QLatin1String(nome));
        FunzioniGDIp::DisegnaCornice(picSfondoTornei, c.x(), c.y(), c.width(), c.height());
        // A frame may have no band. The count is checked first because at() throws for a missing
        // key, which would stop the whole load.
        if (d.bande.count(QLatin1String(nome))) {
            const QRectF& b = d.bande.at(QLatin1String(nome));
            ArrotondaAngoli::RiquadroAngoliBassi(picSfondoTornei, b.x(), b.y(), b.width(), b.height(),
                                                 modGestione::ColoreChiaro);
        }
    }
    const QRect& osserva = d[QStringLiteral("cmdOsservaTavolo")];
    Pulsanti::ImpostaPulsante(cmdOsservaTavolo, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"),
                              QStringLiteral("Vai al tavolo selezionato"), 10, 0xFFFFFFFFu, 0, 0, 1.5f, 1, SegoeUI,
                              osserva.x(), osserva.y());
    const QRectF& tavoli = d.cornici.at(QStringLiteral("torneiTavoli"));
    const QRectF& iscritti = d.cornici.at(QStringLiteral("torneiIscritti"));
    // The list's title spans the full 650 design units. Below it the participants' title starts at
    // 257 and is 393 wide, ending at the same 650, so the right edges agree at any scale.
    Pulsanti::ScriviTesto(picSfondoTornei, QStringLiteral("Lista tornei"), 0, 0, RX * 650, 30, 20,
                          modGestione::ColoreTitoliARGB, 2, SegoeUI);
    // The vertical position comes from the frame itself, so the title follows it when the layout
    // changes.
    Pulsanti::ScriviTesto(picSfondoTornei, QStringLiteral("Tavoli torneo"), 0, float(tavoli.y()), RX * 252 - 10, 30, 20,
                          modGestione::ColoreTitoliARGB, 2, SegoeUI);
    Pulsanti::ScriviTesto(picSfondoTornei, QStringLiteral("Partecipanti"), RX * 257, float(iscritti.y()), RX * 393, 30,
                          20, modGestione::ColoreTitoliARGB, 2, SegoeUI);
}

// Gives txtParam the same rectangle as step 18 and adds a border, with white in place of the grey
// used for the other text boxes. It reads the stored layout, so it can run only after Carica has
// computed it.
void frmListaUtenti::IncassaParametri()
{
    txtParam->setGeometry(disposizione_[QStringLiteral("txtParam")]);
    ArrotondaAngoli::BordoCasella(txtParam, 0, 0, 255, 255, 255);
}
