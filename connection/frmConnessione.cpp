/*
 * Keeps one small window that shows a connection or a download advancing. Istanza creates it when
 * none is loaded, with its labels hidden for the user of the window to fill and show, and
 * SetValore repaints the bar from a percentage. Scarica empties the shared slot, so the next
 * Istanza starts again from a new window.
 */
#include "connection/frmConnessione.h"

#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

using Unica = FinestraUnica<frmConnessione>;

QLabel* Etichetta(QWidget* genitore)
{
    auto* etichetta = new QLabel(genitore);
    etichetta->setTextFormat(Qt::PlainText);
    modGestione::ApplicaFont(etichetta, 0);
    etichetta->hide();
    return etichetta;
}

} // namespace

frmConnessione& frmConnessione::Istanza()
{
    return Unica::Istanza([] { return new frmConnessione; });
}

frmConnessione* frmConnessione::Caricata()
{
    return Unica::Caricata();
}

// The slot is emptied before the deferred deletion, so a call to Istanza in between makes a new
// window instead of returning the one about to go. With nothing loaded it does nothing.
void frmConnessione::Scarica()
{
    if (frmConnessione* finestra = Unica::Caricata()) {
        Unica::Imposta(nullptr);
        finestra->hide();
        finestra->deleteLater();
    }
}

frmConnessione::frmConnessione()
{
    setObjectName(QStringLiteral("frmConnessione"));
    // A tool window: a title bar with only the close box, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Connessione in corso..."));
    SetBackColor(modGestione::ColoreSfondoFinestre);
    resize(178, 66);
    Finestre::CentraSulloSchermo(this);

    ProgBar = new Superficie(this);
    ProgBar->SetBackColor(Colori::RGB(255, 255, 255));
    ProgBar->SetForeColor(modGestione::ColoreTesto);
    ProgBar->setGeometry(16, 24, 145, 17);

    Label1 = Etichetta(this);
    Label1->setText(QStringLiteral("Tentativo N°"));
    Label1->adjustSize();
    Label1->move(8, 5);

    lblByteRicevuti = Etichetta(this);
    lblByteRicevuti->move(8, ProgBar->y() + ProgBar->height() + 4);

    altezzaBarra_ = ProgBar->height();
    ArrotondaAngoli::ArrotondaOggetto(ProgBar, 1, 1, Colori::RGB(0, 0, 0), 1.5f);
}

void frmConnessione::SetValore(int32_t Valore)
{
    valore_ = Valore;
    // On the 145-pixel bar, 50 gives 72.5 pixels, 130 is held at 145 and -5 at 0.
    const double pieno =
        std::clamp(ProgBar->width() * static_cast<double>(Valore) / 100.0, 0.0, static_cast<double>(ProgBar->width()));
    ProgBar->Cls();
    {
        QPainter pittore(&ProgBar->Immagine());
        pittore.fillRect(QRectF(0, 0, pieno, altezzaBarra_), Colori::DaRGB(ProgBar->ForeColor()));
    }
    ProgBar->Refresh();
}
