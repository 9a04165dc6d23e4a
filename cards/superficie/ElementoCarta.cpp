/*
 * Keeps the place, visibility and look of the cards and frames on a table surface, and tells the
 * surface which pixels to repaint. A setter changes the state, then reports the affected
 * rectangles or drops the kept picture; it draws nothing itself. The picture is built by
 * CreaFigura when Figura is next asked for it, and stays until the pixel size or the look changes.
 * The stacking order belongs to the surface, which also advances the flights.
 */
#include "cards/superficie/ElementoCarta.h"

#include "cards/superficie/ElementoCarta_Figure.h"
#include "cards/superficie/SuperficieCarte.h"
#include "platform/Colori.h"
#include "platform/Regioni.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

void ElementoSuperficie::Move(float left, float top, float width, float height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Taken before Ricalcola overwrites pixel_, or the place the item leaves would not be
    // repainted.
    const QRect prima = RettangoloDisegnato();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Ricalcola();
    if (pixel_ != prima)
        superficie_.Cambiato(*this, prima, visibile_);
}

QRect ElementoSuperficie::RettangoloDisegnato() const
{
    if (!inVolo_)
        return pixel_;
    const QPoint a = pixel_.topLeft();
    const double x = da_.x() + (a.x() - da_.x()) * avanzamento_;
    // With da_ at 100, the destination at 300 and avanzamento_ 0.25, the item is painted at 150.
    // Only the corner travels; the size is already the final one.
    const double y = da_.y() + (a.y() - da_.y()) * avanzamento_;
    return QRect(QPoint(int(std::lround(x)), int(std::lround(y))), pixel_.size());
}

void ElementoSuperficie::Ricalcola()
{
    // InPixel converts width and height on their own, not as right minus left, so a plain move
    // cannot change the size by rounding and discard the picture.
    const QRect nuovo = superficie_.InPixel(RettangoloTwips());
    // A picture is scaled once for each size it takes, never while it is painted.
    if (nuovo.size() != pixel_.size())
        figuraValida_ = false;
    pixel_ = nuovo;
}

void ElementoSuperficie::SetVisible(bool visibile)
{
    if (visibile == visibile_)
        return;
    // A hidden card is not on its way anywhere: shown again, it starts from its place.
    if (!visibile && inVolo_)
        superficie_.Atterra(*this);
    visibile_ = visibile;
    // Equal values returned above, so !visibile is the old visibility: hiding repaints the place
    // left, showing the place taken.
    superficie_.Cambiato(*this, RettangoloDisegnato(), !visibile);
}

void ElementoSuperficie::ZOrder(int posizione)
{
    // Any value other than 0 sends the item behind its kind.
    superficie_.Impila(this, posizione == 0);
    if (visibile_)
        superficie_.Sporca(RettangoloDisegnato());
}

int ElementoSuperficie::PosizioneZ() const
{
    const auto& ordine = superficie_.ordine_;
    return int(std::find(ordine.begin(), ordine.end(), this) - ordine.begin());
}

void ElementoSuperficie::FiguraCambiata()
{
    figuraValida_ = false;
    if (visibile_)
        superficie_.Sporca(RettangoloDisegnato());
}

const QPixmap& ElementoSuperficie::Figura() const
{
    if (!figuraValida_) {
        figura_ = CreaFigura();
        // A null picture counts as valid too, so it is not tried again until the size or the look
        // changes.
        figuraValida_ = true;
    }
    return figura_;
}

void ElementoCarta::DisegnaCarta(const FacciaCarta& faccia)
{
    // Unlike the other setters there is no test for an equal face: drawing it again picks up a
    // changed deck. Darkening and text are reset, so they must be applied after this call.
    disegnata_ = true;
    faccia_ = faccia;
    scuro_ = false;
    scritta_.clear();
    FiguraCambiata();
}

void ElementoCarta::SetScritta(const QString& testo)
{
    if (testo == scritta_)
        return;
    scritta_ = testo;
    FiguraCambiata();
}

void ElementoCarta::Scurisci()
{
    if (scuro_)
        return;
    scuro_ = true;
    FiguraCambiata();
}

QPixmap ElementoCarta::CreaFigura() const
{
    if (!disegnata_)
        return {};
    QPixmap figura =
        FigureCarte::Figura(faccia_.Numero, faccia_.VistaMano ? MazziCarte::Vista::Mano : MazziCarte::Vista::Tavolo,
                            RettangoloPixel().size(), faccia_.Angolo, faccia_.Scala, scuro_);
    if (scritta_.isEmpty() || figura.isNull())
        return figura;
    // A picture of its own: the plain faces are shared between the cards.
    QPixmap scritta = figura.copy();
    QPainter pittore(&scritta);
    QFont carattere;
    carattere.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Open Sans")});
    carattere.setPointSizeF(20);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    pittore.drawText(scritta.rect(), Qt::AlignCenter, scritta_);
    return scritta;
}

void ElementoCornice::SetBorderColor(uint32_t colore)
{
    if (colore == colore_)
        return;
    colore_ = colore;
    FiguraCambiata();
}

void ElementoCornice::SetBorderWidth(int spessore)
{
    if (spessore == spessore_)
        return;
    spessore_ = spessore;
    FiguraCambiata();
}

void ElementoCornice::SetShape(Forma forma)
{
    if (forma == forma_)
        return;
    forma_ = forma;
    FiguraCambiata();
}

QPixmap ElementoCornice::CreaFigura() const
{
    const QSize dimensione = RettangoloPixel().size();
    if (dimensione.isEmpty() || spessore_ <= 0)
        return {};
    const int w = dimensione.width();
    const int h = dimensione.height();
    QImage figura(w, h, QImage::Format_ARGB32_Premultiplied);
    figura.fill(Qt::transparent);
    // A shape's rounded corners stay small on a long meld: a tenth of its short side, at most 20.
    const int ellisse = std::min(20, std::min(w, h) / 5);
    const QRegion forma = forma_ == RettangoloArrotondato ? Regioni::RettangoloArrotondato(0, 0, w, h, ellisse, ellisse)
                                                          : QRegion(0, 0, w, h);
    // Only the border band is filled; the inside stays transparent and shows what lies beneath.
    Regioni::Riempi(figura, Regioni::Cornice(forma, spessore_, spessore_), Colori::DaRGB(colore_));
    return QPixmap::fromImage(figura);
}
