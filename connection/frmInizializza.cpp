/*
 * Shows a caption and a progress bar while longer work runs. Loading the window also fixes the
 * program's base font size, so that happens before its own label takes a font. The user of the
 * window sets the text of lblTesto, calls CentraScritta to paint it and place the bar, then calls
 * SetPercentuale as the stages pass. Scarica forgets the window, and the next Istanza builds
 * another.
 */
#include "connection/frmInizializza.h"

#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/VbNumeri.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/Pulsanti.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

using Unica = FinestraUnica<frmInizializza>;

constexpr int Larghezza = 300;
constexpr int Altezza = 200;

} // namespace

namespace Generale {

// At 120 dots per inch, 13 * 72 / 120 is 7.8, which becomes 8.
int16_t CalcolaDimFontBase()
{
    return Vb::CInt(13.0 * 72.0 / Finestre::PuntiPerPolliceX());
}

} // namespace Generale

frmInizializza& frmInizializza::Istanza()
{
    return Unica::Istanza([] { return new frmInizializza; });
}

frmInizializza* frmInizializza::Caricata()
{
    return Unica::Caricata();
}

// The slot is cleared first because deleteLater leaves the object alive for a while, and Istanza
// must not hand it out again in that time.
void frmInizializza::Scarica()
{
    if (frmInizializza* finestra = Unica::Caricata()) {
        Unica::Imposta(nullptr);
        finestra->hide();
        finestra->deleteLater();
    }
}

frmInizializza::frmInizializza()
{
    setObjectName(QStringLiteral("frmInizializza"));
    Finestre::ImpostaSenzaBordo(this, false);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    resize(Larghezza, Altezza);
    Finestre::CentraSulloSchermo(this);
    Generale::DimFontBase = Generale::CalcolaDimFontBase();
    modGestione::FontBase.setPointSize(Generale::DimFontBase);

    lblTesto = new QLabel(this);
    lblTesto->setTextFormat(Qt::PlainText);
    lblTesto->setWordWrap(true);
    lblTesto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    modGestione::ApplicaFont(lblTesto, 0);
    QFont font = lblTesto->font();
    font.setPointSizeF(Generale::DimFontBase * 1.2);
    lblTesto->setFont(font);
    lblTesto->setGeometry(10, 10, 280, 20);

    picAvanzamento = new Superficie(this);
    picAvanzamento->SetBackColor(Colori::RGB(255, 255, 255));
    picAvanzamento->setGeometry(10, 150, 280, 17);
}

void frmInizializza::CentraScritta()
{
    // The label wraps its text within its width and takes the height that needs.
    auto adatta = [this](int larghezza) { lblTesto->resize(larghezza, lblTesto->heightForWidth(larghezza)); };
    adatta(lblTesto->width());
    // With the constructor's 280 in a window 300 wide, 280 + 20 is not below 300 and the width
    // stays; a narrower label is widened to 280.
    if (lblTesto->width() + 20 < width())
        adatta(280);
    if (lblTesto->height() > lblTesto->width())
        adatta(lblTesto->width() * 2);
    lblTesto->move((width() - lblTesto->width()) / 2, (height() - 50 - lblTesto->height()) / 2);
    // The label serves for measuring: its text is painted on the window below, and its hidden
    // geometry still places the bar. A label 40 high in the 200-high window goes to (200 - 50 -
    // 40) / 2 = 55, so the bar starts at 55 + 40 + 40 = 135.
    lblTesto->hide();

    const double pixel = (Generale::DimFontBaseEffettiva() + 2) * Finestre::PuntiPerPolliceX() / 72.0;
    Pulsanti::ScriviEtichetta(this, lblTesto->text(), 10, 10, static_cast<float>(width() - 20),
                              static_cast<float>(height() - 70), static_cast<float>(pixel), Colori::NeroOpacoARGB, 2,
                              QStringLiteral("Segoe UI"));
    picAvanzamento->setGeometry(10, lblTesto->y() + lblTesto->height() + 40, width() - 20, picAvanzamento->height());
    ArrotondaAngoli::ArrotondaOggetto(picAvanzamento, 1, 1, Colori::RGB(0, 0, 0), 1.5f);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, Colori::RGB(0, 0, 0));
}

// On a 280-pixel bar, 20 fills 56 pixels. A smaller value after a larger one changes nothing on
// screen, because the earlier fill stays.
void frmInizializza::SetPercentuale(float quanto)
{
    {
        QPainter pittore(&picAvanzamento->Immagine());
        const double pieno = quanto * picAvanzamento->width() / 100.0;
        pittore.fillRect(QRectF(0, 0, pieno, picAvanzamento->height()), Colori::DaRGB(modGestione::ColoreTesto));
    }
    // Start-up and table loading do not yield between their stages: the bar shows at once.
    picAvanzamento->repaint();
    repaint();
}
