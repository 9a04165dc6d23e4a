/*
 * Stamps a recoloured silhouette of the source at each offset within a disc, then the source on
 * top; one thickness sets both the offsets and the bounding margin.
 */
#include "ui/ContornoTesto.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

ContornoTesto::ContornoTesto(const QColor& colore, int spessore, QObject* genitore)
    : QGraphicsEffect(genitore), colore_(colore), spessore_(std::max(1, spessore))
{
}

void ContornoTesto::SetColore(const QColor& colore)
{
    if (colore == colore_)
        return;
    colore_ = colore;
    update();
}

QRectF ContornoTesto::boundingRectFor(const QRectF& rettangolo) const
{
    // Without this margin the shifted copies would be cut off.
    return rettangolo.adjusted(-spessore_, -spessore_, spessore_, spessore_);
}

void ContornoTesto::draw(QPainter* pittore)
{
    QPoint origine;
    const QPixmap sorgente = sourcePixmap(Qt::DeviceCoordinates, &origine, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (sorgente.isNull()) {
        drawSource(pittore);
        return;
    }
    // The painted pixels' shape in the outline's colour, as opaque as each pixel was.
    QPixmap sagoma(sorgente.size());
    sagoma.setDevicePixelRatio(sorgente.devicePixelRatio());
    // A new pixmap holds undefined pixels, and leftover alpha would be tinted too.
    sagoma.fill(Qt::transparent);
    {
        QPainter p(&sagoma);
        p.drawPixmap(0, 0, sorgente);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(sagoma.rect(), colore_);
    }
    const QTransform prima = pittore->worldTransform();
    // The pixmap and its origin are in device coordinates, so the painter's transform must not
    // apply again.
    pittore->setWorldTransform(QTransform());
    // A disc of shifts rather than a square, so the corners of the outline stay round.
    const int limite = spessore_ * spessore_ + spessore_ / 2 + 1;
    // Thickness 2 gives limit 6: shift (2,1) at 5 is drawn, (2,2) at 8 is not.
    for (int dy = -spessore_; dy <= spessore_; ++dy)
        for (int dx = -spessore_; dx <= spessore_; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= limite)
                pittore->drawPixmap(origine + QPoint(dx, dy), sagoma);
    pittore->drawPixmap(origine, sorgente);
    pittore->setWorldTransform(prima);
}
