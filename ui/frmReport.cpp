/*
 * Shows a small form where the user writes a report within a length limit, then sends it and files
 * it through SegnalaErroreUi. Each edit passes through txtReport_Change, which cuts what exceeds
 * LunghezzaMassima or refreshes the count in the label. Sending goes through only for a text that
 * is not blank and while the link can take it; otherwise the form stays open with its text. Both a
 * completed sending and the cancel button close the form, which deletes itself.
 */
#include "ui/frmReport.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/SegnalazioniUi.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The buttons' height before they are painted, which the field's height leaves room for.
constexpr int AltezzaProgettoPulsante = 33;

} // namespace

frmReport::frmReport()
{
    setObjectName(QStringLiteral("frmReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    resize(312, 213);
    const QRect schermo = QRect(QPoint(0, 0), Finestre::Risoluzione());
    // The size must be set before this. On a 1920 x 1080 screen the centres are (959, 539) and
    // (155, 106), so the form goes to (804, 433).
    move(schermo.center() - rect().center());
    SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);

    lblDescrizione = new QLabel(this);
    lblDescrizione->setTextFormat(Qt::PlainText);
    lblDescrizione->setWordWrap(true);
    modGestione::ApplicaFont(lblDescrizione, 0);
    lblDescrizione->setGeometry(10, 10, width() - 20, 20);
    // Called while the field is still null, which makes it count 0 and fit the label's height; the
    // field is placed below from that height.
    Conteggio();

    txtReport = new QPlainTextEdit(this);
    txtReport->setFrameShape(QFrame::NoFrame);
    txtReport->setTabChangesFocus(true);
    modGestione::ApplicaFont(txtReport, 0);
    const int alto = lblDescrizione->y() + lblDescrizione->height();
    // With a label 40 high the field starts at 50 and is 213 - 40 - 33 - 20 = 120 high, which
    // leaves 43 below it for the buttons.
    txtReport->setGeometry(lblDescrizione->x(), alto, lblDescrizione->width(),
                           height() - lblDescrizione->height() - AltezzaProgettoPulsante - 20);
    ArrotondaAngoli::BordoCasella(txtReport, 1, 1, 128, 128, 128);
    // Qt emits this before textChanged, so txtReport_Change finds the place and length of the very
    // edit it is handling.
    connect(txtReport->document(), &QTextDocument::contentsChange, this, [this](int posizione, int, int aggiunti) {
        ultimaPosizione_ = posizione;
        ultimiAggiunti_ = aggiunti;
    });
    connect(txtReport, &QPlainTextEdit::textChanged, this, &frmReport::txtReport_Change);

    cmdInvia = new Superficie(this);
    cmdCancella = new Superficie(this);
    const QRect campo = txtReport->geometry();
    Pulsanti::ImpostaPulsante(cmdInvia, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              DefScritte::pulsanti::Invia, 18, Colori::BiancoOpacoARGB, 0, 0, 0.75f, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), campo.x() + campo.width() - 75,
                              campo.y() + campo.height() + 5);
    // Placed from cmdInvia's position, so it has to come after it.
    Pulsanti::ImpostaPulsante(cmdCancella, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              QStringLiteral("Cancella"), 18, Colori::BiancoOpacoARGB, 0, 0, 0.75f, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), cmdInvia->x() - 90, cmdInvia->y());
    connect(cmdInvia, &Superficie::Click, this, &frmReport::cmdInvia_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmReport::cmdCancella_Click);
}

void frmReport::Conteggio()
{
    // Counts UTF-16 units, as the limit check does, so an emoji may count as two.
    const qsizetype caratteri = txtReport ? txtReport->toPlainText().size() : 0;
    lblDescrizione->setText(DefScritte::frmReport::InserisciDescrizioneErr +
                            QStringLiteral(" (%1/%2 caratteri)").arg(caratteri).arg(LunghezzaMassima));
    // Only the first call sizes the label; later ones leave its height alone, since the field
    // below does not move.
    if (!txtReport)
        lblDescrizione->resize(lblDescrizione->width(), lblDescrizione->heightForWidth(lblDescrizione->width()));
}

void frmReport::txtReport_Change()
{
    const int eccesso = static_cast<int>(txtReport->toPlainText().size()) - LunghezzaMassima;
    if (eccesso > 0) {
        // What was typed or pasted beyond the limit goes: the end of the last insertion.
        const int fine = ultimaPosizione_ + ultimiAggiunti_;
        QTextCursor cursore(txtReport->document());
        // With room for 2 more characters, pasting 5 at position 10 gives an excess of 3 and an
        // end of 15: 12 to 15 is removed and the first two pasted stay. The clamps keep the
        // selection inside the text.
        cursore.setPosition(std::max(0, fine - eccesso));
        cursore.setPosition(std::min(fine, static_cast<int>(txtReport->toPlainText().size())), QTextCursor::KeepAnchor);
        cursore.removeSelectedText();
        return; // the removal reports its own change
    }
    Conteggio();
}

void frmReport::cmdInvia_Click()
{
    const QString testo = txtReport->toPlainText();
    // Trimming serves the test only; the text is sent with its spaces and line breaks as written.
    if (testo.trimmed().isEmpty()) {
        Generale::MostraMessaggio(DefScritte::frmReport::InserisciDescrizioneErr, this, false, false, -1, 0);
        return;
    }
    // The box says the report went: a report the link would drop stays here with its text, and
    // nothing is filed.
    if (!Generale::InvioPossibile(Generale::AzioneClient::PacInviaReport)) {
        Generale::MostraMessaggio(Generale::TestoNonInviabile(), this, false, false, -1, 0);
        return;
    }
    Generale::Invia(Messaggi::InviaReport(testo));
    SegnalaErroreUi(false, QStringLiteral("report"), 0, testo, {QStringLiteral("0")});
    // Owned by the user list window and not by this form, which closes on the next line while the
    // box stays up.
    Generale::MostraMessaggio(DefScritte::dichiaro::ReportInviato, FinestrePrincipali::frmListaUtenti(), false, false,
                              -1, 0);
    close();
}

void frmReport::cmdCancella_Click()
{
    close();
}
