/*
 * Draws buttons and captions into the picture a Superficie keeps, then asks for a repaint, so a
 * face stays until something paints over it. ImpostaPulsante turns a name into size and colours
 * and hands them to DisegnaPulsante, which places, clears, letters and rounds the box.
 * CambiaStatoPulsante lays a picture under a shadowed caption and falls back to a plain box. The
 * text functions end in FunzioniGDIp::DisegnaTesto. A null control raises an error in the first
 * two functions, while the others return without drawing.
 */
#include "ui/Pulsanti.h"

#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QFontMetricsF>
#include <QPainter>

namespace Pulsanti {

namespace {

// Works on a copy, so shrinking a caption leaves the shared base font untouched.
QFont FontCondiviso(double punti)
{
    QFont font = modGestione::FontBase;
    font.setBold(modGestione::FontBase.bold());
    font.setPointSizeF(punti);
    return font;
}

} // namespace

uint32_t ColoreOmbra(uint32_t coloreARGB)
{
    // The whole value is compared, alpha included: a half-transparent black still gets the black
    // shadow.
    return coloreARGB == Colori::NeroOpacoARGB ? Colori::BiancoOpacoARGB : Colori::NeroOpacoARGB;
}

void ImpostaPulsante(Superficie* controllo, const QString&, const QString& nome, const QString& didascalia, float,
                     uint32_t coloreARGB, float, float, float scalaX, float scalaY, const QString& font,
                     double sinistra, double alto)
{
    if (!controllo)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    // ARGB holds red in bits 16 to 23, while the surface's colours hold it in the low byte, so the
    // channels are taken apart and rebuilt; the alpha is dropped.
    const uint32_t didascaliaRGB =
        Colori::RGB(int(coloreARGB >> 16 & 0xFF), int(coloreARGB >> 8 & 0xFF), int(coloreARGB & 0xFF));
    QString misure = nome;
    // "100x30r.png" becomes "100x30r", then "100" and "30r": orange, 100 by 30 before scaling. The
    // match is case-sensitive; after ".PNG" the colour letter would not be last and the default
    // colour would stay.
    misure.remove(QStringLiteral(".png"), Qt::CaseSensitive);
    const QStringList parti = misure.split(QLatin1Char('x'));
    if (parti.size() < 2)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    QString altezzaTesto = parti[1];
    uint32_t sfondo = modGestione::ColoreTesto;
    if (altezzaTesto.endsWith(QLatin1Char('r'))) {
        sfondo = modGestione::ColoriTesto[0];
        altezzaTesto.chop(1);
    } else if (altezzaTesto.endsWith(QLatin1Char('v'))) {
        sfondo = modGestione::ColoriTesto[1];
        altezzaTesto.chop(1);
    }
    // Single precision as the callers' factors are: 0.65 x 30 is then exactly 19.5.
    const float larghezza = scalaX * static_cast<float>(Vb::Val(parti[0]));
    const float altezza = scalaY * static_cast<float>(Vb::Val(altezzaTesto));
    // The text follows the vertical scale only; a wider scalaX stretches the box, not the letters.
    const float dimensione = scalaY * 1.6f * static_cast<float>(Generale::DimFontBaseEffettiva());
    DisegnaPulsante(controllo, didascalia, sfondo, sinistra, alto, larghezza, altezza, dimensione, didascaliaRGB, font);
}

void DisegnaPulsante(Superficie* controllo, const QString& didascalia, uint32_t sfondo, double sinistra, double alto,
                     double larghezza, double altezza, double dimensione, int64_t primoPiano, const QString&)
{
    if (!controllo)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    // Size comes first: the clearing below and the measures further down use the control's new
    // width and height.
    controllo->setGeometry(Vb::CLng(sinistra), Vb::CLng(alto), Vb::CLng(larghezza), Vb::CLng(altezza));
    // This wipes the picture, so it has to come before the caption is drawn.
    controllo->SetBackColor(sfondo);
    const uint32_t testo = primoPiano == -1 ? Colori::RGB(255, 255, 255) : static_cast<uint32_t>(primoPiano);
    controllo->SetForeColor(testo);

    const QImage& immagine = controllo->Immagine();
    QFont font = FontCondiviso(dimensione);
    // Measures against the picture, whose resolution decides how many pixels a point takes; the
    // font is captured by reference, so each call sees the latest size.
    auto misura = [&] { return QFontMetricsF(font, &immagine); };
    const double w = controllo->width();
    const double h = controllo->height();
    // Whole-point steps that stop before passing below the minimum: from 12.8 the last possible
    // size is 1.8.
    while (misura().horizontalAdvance(didascalia) > w - 4 && dimensione - 1 >= DimensioneMinimaPulsante) {
        dimensione -= 1;
        font.setPointSizeF(dimensione);
    }
    // Goes on from the size the width loop reached. A box 30 high allows 25 pixels of text height.
    while (misura().height() > h * 5 / 6 && dimensione - 1 >= DimensioneMinimaPulsante) {
        dimensione -= 1;
        font.setPointSizeF(dimensione);
    }
    const QFontMetricsF metrica = misura();
    const double x = (w - metrica.horizontalAdvance(didascalia)) / 2;
    const double y = (h - metrica.height()) / 4;
    {
        // The block ends this painter before the control is passed on, since Qt allows one active
        // painter at a time on an image.
        QPainter pittore(&controllo->Immagine());
        pittore.setRenderHint(QPainter::TextAntialiasing);
        pittore.setFont(font);
        pittore.setPen(Colori::DaRGB(testo));
        // drawText takes the baseline, so the ascent is added to the top edge: with h 30 and text
        // 22 high, y is 2.
        pittore.drawText(QPointF(x, y + metrica.ascent()), didascalia);
    }
    ArrotondaAngoli::ArrotondaOggetto(controllo, 1, 1, Colori::RGB(0, 0, 0), 1.5f);
    controllo->Refresh();
}

void CambiaStatoPulsante(Superficie* controllo, const QString& didascalia, const QString& immagine, float x, float y,
                         float dimensione, uint32_t coloreARGB, float scalaX, float scalaY, const QString& font,
                         float larghezzaBox, float altezzaBox, int allineamento)
{
    // An empty caption leaves even the picture unchanged, so the old face stays.
    if (!controllo || didascalia.isEmpty())
        return;
    try {
        if (!immagine.isEmpty()) {
            auto* contenitore = qobject_cast<Superficie*>(controllo->parentWidget());
            // The button's own position picks which part of the container lies behind the image.
            const bool disegnata = FunzioniGDIp::SovrapponiImmagine(contenitore, controllo, immagine, scalaX, scalaY,
                                                                    controllo->x(), controllo->y());
            if (!disegnata) {
                // The picture is missing: the button keeps its place and size as a painted box.
                const int w = larghezzaBox > 0 ? Vb::CLng(larghezzaBox) : controllo->width();
                const int h = altezzaBox > 0 ? Vb::CLng(altezzaBox) : controllo->height();
                // Resized before the back colour is set, so that the clearing covers the new size.
                controllo->resize(w, h);
                controllo->SetBackColor(modGestione::ColoreTesto);
                ArrotondaAngoli::ArrotondaOggetto(controllo, 1, 1, Colori::RGB(0, 0, 0), 1.5f);
            }
        }
        // The shadow goes first, one pixel right and down, so the caption drawn next covers all
        // but its edge. Here the text size follows scalaX.
        FunzioniGDIp::DisegnaTesto(controllo, didascalia, x + 1, y + 1, larghezzaBox, altezzaBox, scalaX * dimensione,
                                   ColoreOmbra(coloreARGB), font, allineamento, 0);
        FunzioniGDIp::DisegnaTesto(controllo, didascalia, x, y, larghezzaBox, altezzaBox, scalaX * dimensione,
                                   coloreARGB, font, allineamento, 0);
        controllo->Refresh();
    } catch (const ErroreVB&) {
        // A button that cannot be painted keeps its last face.
    }
}

QRectF ScriviEtichetta(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                       float dimensione, uint32_t coloreARGB, int allineamento, const QString& font)
{
    if (testo.isEmpty() || !destinazione)
        return QRectF(0, 0, 0, 0);
    const QRectF misurato = FunzioniGDIp::DisegnaTesto(destinazione, testo, x, y, larghezza, altezza, dimensione,
                                                       coloreARGB, font, allineamento, 0);
    destinazione->Refresh();
    return misurato;
}

QRectF ScriviTesto(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                   float dimensione, uint32_t coloreARGB, int allineamento, const QString& font)
{
    // Only a text that is the name and nothing else matches; the box returned is the caption's,
    // without the shadow.
    if (testo.compare(QString::fromLatin1(NomeProdotto), Qt::CaseInsensitive) == 0)
        ScriviEtichetta(destinazione, testo, x + 1, y + 1, larghezza, altezza, dimensione, ColoreOmbra(coloreARGB),
                        allineamento, font);
    return ScriviEtichetta(destinazione, testo, x, y, larghezza, altezza, dimensione, coloreARGB, allineamento, font);
}

void RiempiSfondo(Superficie* destinazione, uint32_t coloreARGB)
{
    if (!destinazione || !FunzioniGDIp::Attivo())
        return;
    {
        // The fill blends over what is already there, so repeated calls add up: alpha 128 twice
        // covers about 75%.
        QPainter pittore(&destinazione->Immagine());
        pittore.fillRect(QRect(QPoint(0, 0), destinazione->size()), Colori::DaARGB(coloreARGB));
    }
    destinazione->Refresh();
}

} // namespace Pulsanti
