#include "table/MultiRowLabel.h"

#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "ui/ContornoTesto.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

// The image stands this many of its own widths in front of the first row.
constexpr float DistanzaImmagine = 1.2f;
// The first row leaves a margin of the container's width around it.
constexpr float QuotaContenitore = 0.9f;

int Pixel(double valore)
{
    return static_cast<int>(Vb::ArrotondaPari(valore));
}

void ColoraTesto(QLabel* etichetta, const QColor& colore)
{
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
}

} // namespace

// A member used before Init fails as a property of a missing control would, not with a crash.
void MultiRowLabel::VerificaLegata() const
{
    if (lbl1_ == nullptr || lbl2_ == nullptr)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
}

void MultiRowLabel::AdattaSecondaRiga()
{
    lbl2_->adjustSize();
}

void MultiRowLabel::SetCaption(const QString& testo)
{
    VerificaLegata();
    // The same text again leaves both rows as they are: a deal writes each seat's label once a
    // card, mostly with the text it holds, and sizing the second row measures its text anew.
    if (scritta_ && testo == caption_)
        return;
    scritta_ = true;
    caption_ = testo;
    const QString interruzione = QStringLiteral("\r\n");
    const qsizetype posizione = testo.indexOf(interruzione);
    if (posizione < 0) {
        lbl1_->setText(testo);
        lbl2_->setText(QString());
    } else {
        lbl1_->setText(testo.left(posizione));
        lbl2_->setText(testo.mid(posizione + interruzione.size()));
    }
    AdattaSecondaRiga();
}

void MultiRowLabel::SetLeft(float x)
{
    VerificaLegata();
    left_ = x;
    if (img_ == nullptr) {
        lbl1_->move(Pixel(x), lbl1_->y());
    } else {
        img_->move(Pixel(x), img_->y());
        lbl1_->move(Pixel(double(x) + double(img_->width()) * DistanzaImmagine), lbl1_->y());
    }
    lbl2_->move(Pixel(x), lbl2_->y());
}

void MultiRowLabel::SetTop(float y)
{
    VerificaLegata();
    top_ = y;
    if (img_ != nullptr)
        img_->move(img_->x(), Pixel(y));
    lbl1_->move(lbl1_->x(), Pixel(y));
    lbl2_->move(lbl2_->x(), Pixel(double(y) + lbl1_->height()));
}

float MultiRowLabel::Width() const
{
    VerificaLegata();
    if (img_ == nullptr)
        return float(std::max(lbl1_->width(), lbl2_->width()));
    return std::max(DistanzaImmagine * float(img_->width()) + float(lbl1_->width()), float(lbl2_->width()));
}

float MultiRowLabel::Height() const
{
    VerificaLegata();
    if (lbl2_->text().isEmpty())
        return float(lbl1_->height());
    return float(lbl1_->height() + lbl2_->height());
}

void MultiRowLabel::SetForeColor(uint32_t colore)
{
    VerificaLegata();
    foreColor_ = colore;
    ColoraTesto(lbl1_, Colori::DaRGB(colore));
    ColoraTesto(lbl2_, Colori::DaRGB(colore));
}

void MultiRowLabel::SetContorno(std::optional<uint32_t> colore, int spessore)
{
    VerificaLegata();
    contorno_ = colore;
    for (QLabel* riga : {lbl1_, lbl2_}) {
        auto* contorno = qobject_cast<ContornoTesto*>(riga->graphicsEffect());
        if (!colore) {
            // The plain label again: Qt deletes the effect it takes away.
            if (riga->graphicsEffect())
                riga->setGraphicsEffect(nullptr);
        } else if (contorno && contorno->Spessore() == spessore) {
            contorno->SetColore(Colori::DaRGB(*colore));
        } else {
            riga->setGraphicsEffect(new ContornoTesto(Colori::DaRGB(*colore), spessore));
        }
    }
}

void MultiRowLabel::SetVisible(bool visibile)
{
    VerificaLegata();
    visible_ = visibile;
    lbl1_->setVisible(visibile);
    lbl2_->setVisible(visibile);
    if (img_ != nullptr)
        img_->setVisible(visibile);
}

QWidget* MultiRowLabel::Container() const
{
    VerificaLegata();
    return lbl1_->parentWidget();
}

void MultiRowLabel::SetContainer(QWidget* contenitore)
{
    VerificaLegata();
    if (contenitore == nullptr)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    // A widget that changes parent is hidden by Qt; a row moved to another container keeps
    // showing as it did.
    for (QLabel* riga : {lbl1_, lbl2_}) {
        // Already there: a new parent would be set up again all the same.
        if (riga->parentWidget() == contenitore)
            continue;
        const bool mostrata = !riga->isHidden();
        riga->setParent(contenitore);
        riga->setVisible(mostrata);
    }
    lbl1_->resize(Pixel(QuotaContenitore * float(contenitore->width())), lbl1_->height());
}

QFont MultiRowLabel::Font() const
{
    VerificaLegata();
    return lbl1_->font();
}

void MultiRowLabel::SetFont(const QFont& font)
{
    VerificaLegata();
    lbl1_->setFont(font);
    lbl2_->setFont(font);
    AdattaSecondaRiga();
    SetTop(top_);
}

void MultiRowLabel::SetFontSize(float punti)
{
    VerificaLegata();
    const int larghezza = lbl1_->width();
    for (QLabel* riga : {lbl1_, lbl2_}) {
        QFont font = riga->font();
        font.setPointSizeF(punti);
        riga->setFont(font);
        riga->adjustSize();
    }
    // The first row is centred on its own fixed width: only its height follows the new size.
    lbl1_->resize(larghezza, lbl1_->height());
    SetTop(top_);
    SetLeft(left_);
}

void MultiRowLabel::Init(QLabel* lbl1, QLabel* lbl2, QWidget* img)
{
    if (lbl1 == nullptr || lbl2 == nullptr)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    lbl1_ = lbl1;
    lbl2_ = lbl2;
    img_ = img;
    // The pair stands where the first label was placed, read before the font can change sizes.
    const float x = float(lbl1_->x());
    const float y = float(lbl1_->y());
    lbl2_->setFont(lbl1_->font());
    AdattaSecondaRiga();
    SetLeft(x);
    SetTop(y);
    lbl1_->raise();
    lbl2_->raise();
    if (img_ != nullptr)
        img_->raise();
}

void MultiRowLabel::Move(float left, std::optional<float> top)
{
    SetLeft(left);
    if (top.has_value())
        SetTop(*top);
}
