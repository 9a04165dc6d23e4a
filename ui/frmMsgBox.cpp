/*
 * Builds a borderless message box, paints its text on the window itself and brings it back while
 * it is first in its queue. Once the text is set, CentraScritta measures it with a label, fits the
 * window around it and repaints the button in its final place. The front timer asks the queue
 * chosen by urgente_ whether this box is first, and shows it again if so. The OK button and the
 * auto-close timer both end in closeEvent, where Scarica does the closing work once, guarded by
 * scaricata_.
 */
#include "ui/frmMsgBox.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/VbNumeri.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/PostoMessaggio.h"
#include "ui/Pulsanti.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace {

// In points, for both the label that measures the text and the painting in CentraScritta: the two
// must change together, or the text no longer fits its measured block.
double DimensioneTesto()
{
    return Generale::DimFontBaseEffettiva() * 1.2;
}

int AltezzaEtichetta(const QLabel* etichetta)
{
    return etichetta->heightForWidth(etichetta->width());
}

// Boxes with the same text come out the same pixel for pixel, and one text is often shown in many
// boxes at once: each table window shows its first-visit tip in a box of its own. A box keeps one
// picture with an alike box of the program instead of a copy of its own.
void CondividiImmagine(frmMsgBox* box)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        const auto* altra = qobject_cast<const frmMsgBox*>(finestra);
        if (altra && box->CondividiSeUguale(*altra))
            return;
    }
}

} // namespace

frmMsgBox::frmMsgBox()
{
    setObjectName(QStringLiteral("frmMsgBox"));
    // Closing also deletes the box, so a pointer kept past the close must be a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    resize(772, 455);

    lblTesto = new QLabel(this);
    lblTesto->setTextFormat(Qt::PlainText);
    lblTesto->setWordWrap(true);
    lblTesto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    modGestione::ApplicaFont(lblTesto, 0);
    QFont font = lblTesto->font();
    font.setPointSizeF(DimensioneTesto());
    lblTesto->setFont(font);
    lblTesto->setGeometry(10, 10, 280, 20);

    lblLink = new QLabel(QStringLiteral("Clicca qui per prendere visione del contratto."), this);
    lblLink->setTextFormat(Qt::PlainText);
    lblLink->setWordWrap(true);
    QFont link(QStringLiteral("Trebuchet MS"));
    link.setPointSizeF(8.25);
    link.setBold(true);
    link.setUnderline(true);
    lblLink->setFont(link);
    lblLink->hide();

    cmdOk = new Superficie(this);
    DipingiOk(0.5f, 30, 60);
    connect(cmdOk, &Superficie::Click, this, &QWidget::close);

    tmrChiudi = new QTimer(this);
    connect(tmrChiudi, &QTimer::timeout, this, [this] {
        // Stopped first, so that the repeating timer closes the box once.
        tmrChiudi->stop();
        close();
    });
    tmrUrgente = new QTimer(this);
    tmrUrgente->setInterval(5000);
    connect(tmrUrgente, &QTimer::timeout, this, &frmMsgBox::tmrUrgente_Timer);
}

// Only the queue entry is dropped here: the owner is not brought forward and the program is not
// ended, even with chiusura_ at 0 or more.
frmMsgBox::~frmMsgBox()
{
    // A box destroyed with its owner never went through its closing: it still leaves its queue.
    if (!scaricata_ && accodata_) {
        if (urgente_)
            Generale::RimuoviUrgente(MioIndice);
        else
            Generale::RimuoviMessaggio(MioIndice);
    }
}

// The place comes from the window's present size, so this must run again after each resize. With a
// width of 320, daDestra 80 gives x = 240.
void frmMsgBox::DipingiOk(float scala, float dimensione, int daDestra)
{
    Pulsanti::ImpostaPulsante(cmdOk, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), QStringLiteral("Ok"),
                              dimensione, Colori::BiancoOpacoARGB, 0, 0, scala, scala, QStringLiteral("Segoe UI"),
                              width() - daDestra, height() - 25);
}

void frmMsgBox::ImpostaTesto(const QString& testo)
{
    QString riga = testo;
    // The pair goes before the lone CR: in the other order each CR LF would become two line
    // breaks.
    riga.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    riga.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblTesto->setText(riga);
    lblTesto->resize(lblTesto->width(), AltezzaEtichetta(lblTesto));
}

void frmMsgBox::SetProprietario(QWidget* proprietario)
{
    proprietario_ = proprietario;
}

void frmMsgBox::SetTimer(bool accendo)
{
    if (!accendo)
        return;
    tmrUrgente->setInterval(1000);
    tmrUrgente->start();
}

// With 3000 the box closes by itself after 3 s and Scarica then ends the program; with 0 no
// countdown starts, but closing the box still ends it.
void frmMsgBox::SetChiusura(int32_t chiudo)
{
    chiusura_ = chiudo;
    if (chiudo > 0) {
        tmrChiudi->setInterval(chiudo);
        tmrChiudi->start();
    }
}

void frmMsgBox::SetUrgente(int64_t indice, bool come)
{
    chiusura_ = -1;
    urgente_ = true;
    MioIndice = indice;
    tmrUrgente->setInterval(come ? 1000 : 5000);
    tmrUrgente->start();
}

void frmMsgBox::Riattiva()
{
    tmrUrgente->start();
}

void frmMsgBox::CentraScritta()
{
    const int lavoro = Finestre::AreaDiLavoro().width();
    // The width is set first because the wrapped height depends on it.
    auto larghezza = [&](int w) {
        lblTesto->resize(w, lblTesto->height());
        lblTesto->resize(w, AltezzaEtichetta(lblTesto));
    };
    if (lblTesto->width() + 20 < 300)
        larghezza(280);
    // Widen a long text until its block is at least 16:9 wide, but never beyond the work area.
    while (lblTesto->height() * 16 / 9 > lblTesto->width()) {
        // A block 280 wide and 180 high gives 180 * 16 / 9 = 320, more than 280, so it widens to
        // 300; if the height then drops to 165, the result is 293 and the loop ends.
        larghezza(lblTesto->width() + 20);
        if (lavoro < lblTesto->width() + 40) {
            larghezza(lavoro - 40);
            // At the cap the block may still be too narrow for its height; without the break the
            // loop would widen it and cut it back forever.
            break;
        }
    }
    lblLink->resize(lblTesto->width(), lblLink->heightForWidth(lblTesto->width()));
    resize(lblTesto->width() + 40, lblLink->height() + lblTesto->height() + cmdOk->height() + 50);

    DipingiOk(0.65f, 28, 80);
    lblTesto->move(Vb::CLng((width() - lblTesto->width()) / 2.0),
                   Vb::CLng((height() - lblTesto->height() - cmdOk->height()) / 2.0));
    // The label serves only to hold the text and its rectangle: the words seen are painted on the
    // window at the same place.
    lblTesto->hide();
    // A point is 1/72 inch, so 12 points at 96 dots per inch make 16 pixels.
    const double pixel = DimensioneTesto() * Finestre::PuntiPerPolliceX() / 72.0;
    Pulsanti::ScriviEtichetta(this, lblTesto->text(), static_cast<float>(lblTesto->x()),
                              static_cast<float>(lblTesto->y()), static_cast<float>(lblTesto->width()),
                              static_cast<float>(lblTesto->height()), static_cast<float>(pixel), Colori::NeroOpacoARGB,
                              2, QStringLiteral("Segoe UI"));
    lblLink->move(lblTesto->x(), lblTesto->y() + lblTesto->height() + 2);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);
    CondividiImmagine(this);
}

// Uses the box's present size, so the layout must be done before.
void frmMsgBox::Colloca(int sinistra, int alto)
{
    QList<QRect> aperti;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra != this && finestra->isVisible() && qobject_cast<frmMsgBox*>(finestra))
            aperti << finestra->geometry();
    }
    move(PostoMessaggio::Libero(QRect(QPoint(sinistra, alto), size()), aperti, Finestre::AreaDiLavoro()));
}

void frmMsgBox::tmrUrgente_Timer()
{
    try {
        if (urgente_) {
            if (Generale::CodaUrgenti().IsPrimo(MioIndice))
                Generale::Mostra(this, false, 0, nullptr);
        } else if (Generale::CodaMsgBox().IsPrimo(MioIndice)) {
            Generale::Mostra(this, proprietario_ != nullptr, 0, proprietario_);
        }
    } catch (...) {
    }
}

void frmMsgBox::closeEvent(QCloseEvent* evento)
{
    Scarica();
    Superficie::closeEvent(evento);
}

void frmMsgBox::Scarica()
{
    if (scaricata_)
        return;
    // Set before the calls below, so that a second closing reached through them finds the work
    // already taken.
    scaricata_ = true;
    tmrUrgente->stop();
    if (proprietario_ && !Generale::flgChiusura)
        Generale::RiportaProprietario(proprietario_);
    tmrChiudi->stop();
    if (accodata_) {
        if (urgente_)
            Generale::RimuoviUrgente(MioIndice);
        else
            Generale::RimuoviMessaggio(MioIndice);
    }
    // Last, when the box has already left its queue; 0 counts too, only a negative value leaves
    // the program running.
    if (chiusura_ >= 0)
        ServiziPrincipali::Attuali().ChiudiSferanza();
}

frmMsgBox* frmMsgBox::Predefinita()
{
    return &FinestraUnica<frmMsgBox>::Istanza([] { return new frmMsgBox; });
}

void frmMsgBox::ChiudiPredefinita()
{
    if (frmMsgBox* box = FinestraUnica<frmMsgBox>::Caricata())
        box->close();
}
