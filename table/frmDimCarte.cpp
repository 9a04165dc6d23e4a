/*
 * Lets the user try card sizes on a sample card before one of them becomes the program's own. The
 * "+" and "-" handlers step scelta_, a private copy taken from modGestione::ScalaCarte, and redraw
 * the sample through DisegnaEsempio. Only the save handler copies the choice back, so closing in
 * another way discards it. Carica must work out fattoreSchermo_ before anything is drawn, because
 * the window and the sample are both sized from it. The dialog deletes itself on closing, so the
 * next one starts again from the program's scale.
 */
#include "table/frmDimCarte.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "table/Generale_Slot.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/frmMenu.h"

namespace {

// The card the preview shows: the jack of cuori.
constexpr int CartaEsempio = 11;

void Messaggio(const QString& testo)
{
    Generale::MostraMessaggio(testo, nullptr, false, false, -1, 0);
}

} // namespace

frmDimCarte::frmDimCarte() : scelta_(modGestione::ScalaCarte)
{
    setObjectName(QStringLiteral("frmDimCarte"));
    setWindowTitle(QStringLiteral("Orsavalle - Dimensiona carte"));
    // close() therefore ends the object's life, and pointers to the dialog or its children must
    // not be kept past it.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    // The children are created and connected before Carica runs, so the pointers are valid and the
    // handlers work even if loading stops halfway.
    picEsempio = new Superficie(this);
    cmdDiminuisci = new Superficie(this);
    cmdAumenta = new Superficie(this);
    cmdSalva = new Superficie(this);
    cmdCancella = new Superficie(this);
    connect(cmdAumenta, &Superficie::Click, this, &frmDimCarte::cmdAumenta_Click);
    connect(cmdDiminuisci, &Superficie::Click, this, &frmDimCarte::cmdDiminuisci_Click);
    connect(cmdSalva, &Superficie::Click, this, &frmDimCarte::cmdSalva_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmDimCarte::cmdCancella_Click);
    try {
        Carica();
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Messaggio(QStringLiteral("Impossibile caricare la finestra.") + QStringLiteral("\r\n") + errore.Descrizione +
                  QStringLiteral("\r\n") + QStringLiteral("Codice Errore ") + QString::number(errore.Numero));
    }
}

void frmDimCarte::Carica()
{
    const QRect area = Finestre::AreaDiLavoro();
    fattoreSchermo_ = DimensioneCarte::FattoreSchermo(area.width(), Generale::IsSchermoPanoramico());
    const double f = fattoreSchermo_;
    // At a factor of 1.25 the window is 500 by 375 pixels; fractions are cut off.
    resize(static_cast<int>(400 * f), static_cast<int>(300 * f));
    // The centring uses the window's own rectangle, so it has to follow the resize.
    move(area.center() - rect().center());
    SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);

    DisegnaEsempio();

    const int w = width();
    const int h = height();
    const QString nome = QStringLiteral("100x30.png");
    const QString font = QStringLiteral("Segoe UI");
    // For a width of 400, "-" starts at x 140 and "+" at 210. These offsets are plain pixels, not
    // multiplied by the screen factor.
    Pulsanti::ImpostaPulsante(cmdDiminuisci, DefScritte::PercorsoPulsanti, nome, QStringLiteral("-"), 30,
                              Colori::BiancoOpacoARGB, 0, 0, 0.5f, 2.0f / 3.0f, font, w / 2 - 60, 90);
    // "+" takes its height from "-", which must therefore be placed first; "Annulla" depends on
    // "Salva" in the same way.
    Pulsanti::ImpostaPulsante(cmdAumenta, DefScritte::PercorsoPulsanti, nome, QStringLiteral("+"), 30,
                              Colori::BiancoOpacoARGB, 0, 0, 0.5f, 2.0f / 3.0f, font, w / 2 + 10, cmdDiminuisci->y());
    Pulsanti::ImpostaPulsante(cmdSalva, DefScritte::PercorsoPulsanti, nome, QStringLiteral("Salva"), 20,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 1, font, w - 120, h - 50);
    Pulsanti::ImpostaPulsante(cmdCancella, DefScritte::PercorsoPulsanti, nome, QStringLiteral("Annulla"), 20,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 1, font, w - 240, cmdSalva->y());
    for (Superficie* pulsante : {cmdDiminuisci, cmdAumenta, cmdSalva, cmdCancella})
        pulsante->show();

    Pulsanti::ScriviEtichetta(
        this, QStringLiteral("Aumenta o diminuisci la dimensione di visualizzazione delle carte giocate."), 10, 10,
        static_cast<float>(380 * f), 80, 20, Colori::NeroOpacoARGB, 2, font);
}

void frmDimCarte::DisegnaEsempio()
{
    const QSize esempio = DimensioneCarte::Esempio(scelta_.Centesimi(), fattoreSchermo_);
    // The card stays centred while its top is fixed at 120, so it grows downwards: in a window 400
    // wide, a card 80 wide starts at (400 - 80) / 2 = 160.
    picEsempio->setGeometry((width() - esempio.width()) / 2, 120, esempio.width(), esempio.height());
    picEsempio->show();
    // The played cards are the table's view of the deck, so the preview shows that one.
    FunzioniGDIp::DisegnaCarta(picEsempio, CartaEsempio, static_cast<float>(esempio.width()) / 100.0f, 0, false);
}

void frmDimCarte::cmdAumenta_Click()
{
    // When scelta_ refuses the step, the size is unchanged and nothing is redrawn.
    if (scelta_.Aumenta())
        DisegnaEsempio();
}

void frmDimCarte::cmdDiminuisci_Click()
{
    if (scelta_.Diminuisci())
        DisegnaEsempio();
}

void frmDimCarte::cmdSalva_Click()
{
    // The new scale is set before the settings are saved and is not taken back if saving fails.
    modGestione::ScalaCarte = scelta_.Scala();
    // The size is in use from now on; only a written file keeps it for the next start, and the
    // user is told which of the two happened.
    if (frmMenu::Predefinita().SaveOptions())
        Messaggio(QStringLiteral("Impostazioni salvate"));
    else
        Messaggio(QStringLiteral("Impossibile salvare le impostazioni: la nuova dimensione delle carte vale fino "
                                 "alla chiusura del programma."));
    close();
}

void frmDimCarte::cmdCancella_Click()
{
    // There is nothing to undo, since the steps touched only scelta_.
    close();
}

frmDimCarte& frmDimCarte::Mostra()
{
    // The factory function is for the case where no dialog is loaded; otherwise the existing one
    // is shown again. The reference holds only until that dialog closes.
    frmDimCarte& dialogo = FinestraUnica<frmDimCarte>::Istanza([] { return new frmDimCarte(); });
    Generale::Mostra(&dialogo, false, 0, nullptr);
    dialogo.raise();
    return dialogo;
}

frmDimCarte* frmDimCarte::Aperta()
{
    return FinestraUnica<frmDimCarte>::Caricata();
}

void TavoliFinestre::MostraDimCarte()
{
    frmDimCarte::Mostra();
}
