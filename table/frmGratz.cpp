#include "table/frmGratz.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "table/PunteggiTavolo.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/Generale_Finestre.h"
#include "ui/Pulsanti.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

namespace {

QLabel* Testo(QWidget* genitore, const QString& testo, Qt::Alignment allineamento)
{
    auto* etichetta = new QLabel(testo, genitore);
    // Nicks come from the server: shown as they are, never read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    etichetta->setAlignment(allineamento | Qt::AlignTop);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::black);
    etichetta->setPalette(tavolozza);
    return etichetta;
}

// The lines of a cell as the label shows them.
QString ComeRighe(const QString& testo)
{
    QString righe = testo;
    righe.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return righe;
}

// The size a label takes for its text: an empty text keeps one line's height, so an empty row or
// an empty subtitle still counts as a line.
Punteggi::Misura Misura(const QLabel* etichetta)
{
    const QFontMetrics metriche(etichetta->font());
    const QString testo = etichetta->text();
    if (testo.isEmpty())
        return {0, metriche.height()};
    const QSize dimensione = metriche.size(0, testo);
    // The italic cells lean past their advance by a pixel or two.
    return {dimensione.width() + 2, dimensione.height()};
}

// The shared font at 1.5 times the base size.
void FontTitolo(QLabel* etichetta)
{
    modGestione::ApplicaFont(etichetta, 0);
    QFont font = etichetta->font();
    font.setPointSizeF(1.5 * Generale::DimFontBaseEffettiva());
    etichetta->setFont(font);
}

} // namespace

frmGratz::frmGratz(QWidget* genitore) : Superficie(genitore)
{
    setObjectName(QStringLiteral("frmGratz"));
    Finestre::ImpostaSenzaBordo(this, false);
    setAttribute(Qt::WA_DeleteOnClose);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    lblGratz = Testo(this, QStringLiteral("Congratulazioni!"), Qt::AlignHCenter);
    lblHaiVinto = Testo(this, QStringLiteral("Hai vinto!"), Qt::AlignHCenter);
    QLabel* primo = Testo(this, QStringLiteral("Giocatore1"), Qt::AlignLeft);
    QFont corsivo = primo->font();
    corsivo.setItalic(true);
    primo->setFont(corsivo);
    lblGiocatore.push_back(primo);
    lblGratz->move(0, 10);
    lblHaiVinto->move(0, 40);
    cmdEsci = new Superficie(this);
    connect(cmdEsci, &Superficie::Click, this, &frmGratz::cmdEsci_Click);
}

void frmGratz::SetProprietario(QWidget* chi)
{
    proprietario_ = chi;
}

void frmGratz::ResizeForm(int larghezza, int altezza)
{
    resize(larghezza, altezza > 0 ? altezza : height());
    Pulsanti::ImpostaPulsante(cmdEsci, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              DefScritte::frmMenu::Esci, 20, Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), width() - 115, height() - 40);
    cmdEsci->show();
    for (QLabel* titolo : {lblHaiVinto, lblGratz})
        titolo->resize(width(), titolo->height());
    lblGratz->move(0, 10);
    lblHaiVinto->move(0, 40);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, 0);
}

void frmGratz::SettaLabel(const QString& titolo, const QString& sottotitolo, int16_t Ncol, int16_t Nrow,
                          const QStringList& CosaScrivo, bool, const QStringList*)
{
    // A grid the caller got wrong is refused before anything changes: the window keeps what it has.
    const int32_t celle = int32_t(Ncol) * int32_t(Nrow);
    if (Ncol < 1 || Nrow < 1 || CosaScrivo.size() < celle)
        throw PassaErrore(ErroreVB::Standard(Errori::ChiamataNonValida), QStringLiteral("SettaLabel"));

    for (QLabel* etichetta : {lblGratz, lblHaiVinto})
        FontTitolo(etichetta);
    lblGratz->setText(titolo);
    lblHaiVinto->setText(sottotitolo);
    const Punteggi::Misura misuraTitolo = Misura(lblGratz);
    const Punteggi::Misura misuraSottotitolo = Misura(lblHaiVinto);
    lblGratz->resize(misuraTitolo.larghezza, misuraTitolo.altezza);
    lblHaiVinto->resize(misuraSottotitolo.larghezza, misuraSottotitolo.altezza);

    // A window filled again keeps only its first cell, as a freshly loaded one.
    while (lblGiocatore.size() > 1) {
        delete lblGiocatore.back();
        lblGiocatore.pop_back();
    }
    std::vector<Punteggi::Misura> misure;
    misure.reserve(size_t(celle));
    for (int32_t i = 0; i < celle; ++i) {
        QLabel* cella = lblGiocatore.front();
        if (i > 0) {
            cella = Testo(this, QString(), Qt::AlignLeft);
            lblGiocatore.push_back(cella);
        }
        modGestione::ApplicaFont(cella, 0);
        QFont font = cella->font();
        font.setItalic(true);
        cella->setFont(font);
        cella->setText(ComeRighe(CosaScrivo[i]));
        cella->show();
        cella->raise();
        misure.push_back(Misura(cella));
        cella->resize(misure.back().larghezza, misure.back().altezza);
    }

    const Punteggi::Impaginazione p = Punteggi::ImpaginaRisultato(misuraTitolo, misuraSottotitolo, misure, Ncol, Nrow);
    ResizeForm(p.larghezza, p.altezza);
    for (int32_t i = 0; i < celle; ++i)
        lblGiocatore[size_t(i)]->move(p.celle[size_t(i)][0], p.celle[size_t(i)][1]);
}

void frmGratz::Modifica(const QString& titolo, const QString& sottotitolo)
{
    lblGratz->setText(titolo);
    lblHaiVinto->setText(sottotitolo);
}

void frmGratz::cmdEsci_Click()
{
    close();
}

void frmGratz::closeEvent(QCloseEvent* evento)
{
    // The end-of-game window gives its table back to the user; not a table being left, which stays
    // hidden until the server lets it go, nor one hidden meanwhile.
    if (QWidget* tavolo = proprietario_) {
        proprietario_ = nullptr;
        const QVariant id = tavolo->property("IDTavolo");
        const uint8_t slot = id.isValid() ? Generale::IndiceTavolo(id.toInt()) : Generale::SlotNessuno;
        const bool inUscita = slot < Generale::NumeroSlotTavoli && Generale::flgChiudiTavolo[slot];
        if (!inUscita)
            Generale::RiportaProprietario(tavolo);
    }
    evento->accept();
    Superficie::closeEvent(evento);
}
