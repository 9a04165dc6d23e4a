/*
 * Shows the friend list or the black list in a one-column grid and removes the selected nick from
 * it. CaricaLista rebuilds the grid from the lists in Generale and records in flgAmici which one
 * is shown; removal and reloading both go by that flag. A tourist's removal is redrawn at once,
 * while for higher kinds the rows stay until ListeAmici receives the server's change and calls
 * CaricaListe. The window has no border, so a strip along its top, watched through the event
 * filter, lets the user drag it.
 */
#include "lobby/community/frmListe.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

namespace {

constexpr int AltezzaRiga = 20;
const QString TitoloAmici = QStringLiteral("Lista amici");
const QString TitoloNemici = QStringLiteral("Lista nera");

Superficie* Pulsante(QWidget* finestra, const QString& didascalia, int sinistra, int alto)
{
    auto* pulsante = new Superficie(finestra);
    pulsante->setCursor(Qt::PointingHandCursor);
    Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 18,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 1, QStringLiteral("Segoe UI"), sinistra, alto);
    return pulsante;
}

} // namespace

frmListe::frmListe()
{
    setObjectName(QStringLiteral("frmListe"));
    setWindowTitle(QStringLiteral("Gestione liste"));
    // Closing destroys the window and its child controls. The QPointer in ListeAmici then becomes
    // null, and the next request builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    resize(440, 343);
    modGestione::StileFinestra(this);
    FunzioniGDIp::DisegnaTesto(this, QStringLiteral("Gestione liste"), 0, 0, static_cast<float>(width()), 40, 20,
                               modGestione::ColoreTitoliARGB, QStringLiteral("Segoe UI"), 2, 0);

    imgSposta = new QWidget(this);
    imgSposta->setObjectName(QStringLiteral("imgSposta"));
    imgSposta->setGeometry(0, 0, width(), 30);
    imgSposta->setCursor(Qt::SizeAllCursor);
    // The strip is a plain QWidget, so its mouse events reach this class only through the filter.
    imgSposta->installEventFilter(this);

    grdLista = new Griglia(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    modGestione::ApplicaFont(grdLista, 0);
    grdLista->setGeometry(2, 40, 300, 300);
    grdLista->SetScrollBars(Griglia::BarreScorrimento::Verticale);
    ModelloGriglia& m = grdLista->Modello();
    m.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    m.SetCols(1);
    m.SetFixedCols(0);
    m.SetFixedRows(1);
    m.SetRows(30);
    m.SetAltezzaRigaPredefinita(AltezzaRiga);
    m.SetRowHeight(-1, AltezzaRiga);
    // Room is left for the vertical scroll bar, so that it does not cover the end of the nicks:
    // with a bar of 16 the column is 284 wide.
    m.SetColWidth(0, grdLista->width() - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m.BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    m.SetRow(0);
    m.SetCol(0);

    // Centres a 100-wide button between the grid's right edge and the window's: (2 + 300 + 440 -
    // 100) / 2 = 321, which leaves 19 on either side. The grid must have its geometry by now.
    const int sinistra = (grdLista->x() + grdLista->width() + width() - 100) / 2;
    // 40 + 300 - 40 = 300 for the close button; the others stand above it at 220, 140 and 100.
    const int altoChiudi = grdLista->y() + grdLista->height() - 40;
    cmdChiudi = Pulsante(this, QStringLiteral("Chiudi"), sinistra, altoChiudi);
    cmdRimuovi = Pulsante(this, QStringLiteral("Rimuovi"), sinistra, altoChiudi - 80);
    cmdNemici = Pulsante(this, QStringLiteral("Lista nera"), sinistra, altoChiudi - 160);
    cmdAmici = Pulsante(this, QStringLiteral("Lista amici"), sinistra, altoChiudi - 200);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdRimuovi->setObjectName(QStringLiteral("cmdRimuovi"));
    cmdNemici->setObjectName(QStringLiteral("cmdNemici"));
    cmdAmici->setObjectName(QStringLiteral("cmdAmici"));
    connect(cmdChiudi, &Superficie::Click, this, &QWidget::close);
    connect(cmdRimuovi, &Superficie::Click, this, &frmListe::cmdRimuovi_Click);
    connect(cmdAmici, &Superficie::Click, this, [this] { CaricaLista(true); });
    connect(cmdNemici, &Superficie::Click, this, [this] { CaricaLista(false); });

    CaricaLista(true);
}

void frmListe::CaricaLista(bool amici)
{
    ModelloGriglia& m = grdLista->Modello();
    // Painting is held back while the rows are dropped and added again, and must be switched on
    // again at the end.
    m.SetRedraw(false);
    // Cuts the grid down to the heading in row 0, so nothing of the previous list remains.
    m.SetRows(1);
    flgAmici = amici;
    m.SetTextMatrix(0, 0, amici ? TitoloAmici : TitoloNemici);
    for (const QString& nick : amici ? Generale::NickAmici : Generale::NickNemici) {
        m.AddItem(nick);
        m.SetRowHeight(m.Rows() - 1, AltezzaRiga);
    }
    // Blank rows fill a short list up to RigheMinime, the 1 being the heading; a longer list gets
    // none.
    while (m.Rows() < RigheMinime + 1) {
        m.AddItem(QString());
        m.SetRowHeight(m.Rows() - 1, AltezzaRiga);
    }
    m.SetTopRow(1);
    // A reload puts the current row back on the first line under the heading instead of keeping
    // the earlier selection.
    m.SetRow(1);
    m.SetRedraw(true);
}

void frmListe::CaricaListe()
{
    CaricaLista(flgAmici);
}

void frmListe::cmdRimuovi_Click()
{
    const ModelloGriglia& m = grdLista->Modello();
    // Row 0 is the heading, whose text would otherwise be taken for a nick.
    if (m.Row() <= 0)
        return;
    const QString nick = m.TextMatrix(m.Row(), 0);
    const int32_t quanti = flgAmici ? Generale::NumeroAmici() : Generale::NumeroNemici();
    // The blank filler rows can be selected too; their empty text stops the removal here.
    if (nick.isEmpty() || quanti == 0)
        return;
    switch (Generale::TipoUtente) {
    case 0:
        return;
    case 1:
        // A tourist's friends live only here; the black list does not change.
        flgAmici ? Generale::TogliAmico(nick) : Generale::TogliNemico(nick);
        CaricaLista(flgAmici);
        return;
    default:
        // Raised before the removal, so the server's answer finds it set: ListeAmici then clears
        // it and reloads this window instead of refreshing the users grid.
        Generale::flgAttesaListe = true;
        flgAmici ? Generale::TogliAmico(nick) : Generale::TogliNemico(nick);
    }
}

bool frmListe::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != imgSposta)
        return Superficie::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton) {
            trascina_ = true;
            // The point of the strip that was grabbed, in the strip's own coordinates, as are the
            // positions of the moves that follow.
            inizioTrascina_ = mouse->position().toPoint();
        }
        return true;
    }
    case QEvent::MouseMove:
        // The strip travels with the window, so each move needs only the distance from the grabbed
        // point: grabbed at (50, 10) with the pointer now at (58, 13), the window shifts by (8, 3)
        // and the pointer is over (50, 10) again.
        if (trascina_)
            move(pos() + static_cast<QMouseEvent*>(evento)->position().toPoint() - inizioTrascina_);
        return true;
    case QEvent::MouseButtonRelease:
        trascina_ = false;
        return true;
    default:
        return Superficie::eventFilter(oggetto, evento);
    }
}
