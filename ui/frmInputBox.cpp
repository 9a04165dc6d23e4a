/*
 * Asks the user for one line of text and holds the caller until it is answered, while events go on
 * being handled. Chiedi creates the box, fills it through SettaParametri, shows it and waits on
 * flgFine; both buttons, the Enter key and the closing of the window end by setting that flag.
 * Risposta then holds the text, or "" for a cancelled or closed box, which stays unambiguous
 * because the confirm path refuses an empty field.
 */
#include "ui/frmInputBox.h"

#include "common/DefScritte.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/Generale_Finestre.h"
#include "ui/Pulsanti.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

bool TastoInvio(int tasto)
{
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

// Digits (of the main keys or the keypad), Backspace, Delete and the arrows left and right.
bool TastoNumerico(const QKeyEvent* evento)
{
    const int tasto = evento->key();
    // The key code alone is not enough: when the event carries text, that text must be a digit
    // too, so a digit key that yields another character is refused.
    if (tasto >= Qt::Key_0 && tasto <= Qt::Key_9)
        return evento->text().isEmpty() || (evento->text().size() == 1 && evento->text()[0].isDigit());
    return tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete || tasto == Qt::Key_Left || tasto == Qt::Key_Right ||
           TastoInvio(tasto);
}

} // namespace

frmInputBox::frmInputBox()
{
    setObjectName(QStringLiteral("frmInputBox"));
    Finestre::ImpostaSenzaBordo(this, false);
    resize(300, 200);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    const QRect schermo = QRect(QPoint(0, 0), Finestre::Risoluzione());
    move(schermo.center() - rect().center());
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);

    cmdCancella = new Superficie(this);
    cmdOk = new Superficie(this);
    Pulsanti::ImpostaPulsante(cmdCancella, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              DefScritte::pulsanti::Annulla, 18, Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), 50, 160);
    Pulsanti::ImpostaPulsante(cmdOk, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              DefScritte::Generico::Conferma, 18, Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f,
                              QStringLiteral("Segoe UI"), 180, 160);
    connect(cmdOk, &Superficie::Click, this, &frmInputBox::cmdOk_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmInputBox::cmdCancella_Click);

    lblPrompt = new QLabel(this);
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    txtInput = new QLineEdit(this);
    txtInput->setFrame(false);
    modGestione::ApplicaFont(lblPrompt, 0);
    modGestione::ApplicaFont(txtInput, 0);
    modGestione::ApplicaFont(this, 0);
    lblPrompt->setGeometry(15, 20, width() - 30, 60);
    // The label stays hidden and only lends its geometry to the field below: y = 20 + 60 + 10 =
    // 90, width = 300 - 2 * 15 = 270.
    lblPrompt->hide();
    const int alto = lblPrompt->y() + lblPrompt->height() + 10;
    txtInput->setGeometry(lblPrompt->x(), alto, width() - 2 * lblPrompt->x(), QFontMetrics(font()).height());
    ArrotondaAngoli::BordoCasella(txtInput, 1, 1, 128, 128, 128);
    txtInput->installEventFilter(this);
}

void frmInputBox::SettaParametri(const QString& intesto, const QString& predef, bool numerico, QWidget* proprietario)
{
    lblPrompt->setText(intesto);
    Pulsanti::ScriviEtichetta(this, intesto, 20, 20, 260, 80, 15, Colori::NeroOpacoARGB, 2, QStringLiteral("Segoe UI"));
    txtInput->setText(predef);
    numerico_ = numerico;
    // The validator covers text that does not come from single keys, such as a paste from the
    // context menu. The field is its parent and frees it.
    txtInput->setValidator(
        numerico ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtInput) : nullptr);
    flgFine = false;
    proprietario_ = proprietario;
}

void frmInputBox::cmdOk_Click()
{
    if (txtInput->text().isEmpty())
        return;
    Risposta = txtInput->text();
    flgFine = true;
    // Must be set before close(), which runs closeEvent at once: without it the answer just stored
    // would be cleared there.
    risposto_ = true;
    close();
}

void frmInputBox::cmdCancella_Click()
{
    Risposta.clear();
    flgFine = true;
    risposto_ = true;
    close();
}

void frmInputBox::closeEvent(QCloseEvent* evento)
{
    // Also reached when the window is closed without a button; the flag is then still unset, and
    // the wait in Chiedi ends here.
    flgFine = true;
    proprietario_ = nullptr;
    if (!risposto_)
        Risposta.clear();
    Superficie::closeEvent(evento);
}

bool frmInputBox::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != txtInput)
        return Superficie::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, txtInput, &QLineEdit::selectAll);
        break;
    case QEvent::KeyPress:
        // Returning true swallows the key before the field sees it. In a digits-only box this
        // stops Tab and Home as well as letters.
        if (numerico_ && !TastoNumerico(static_cast<QKeyEvent*>(evento)))
            return true;
        break;
    case QEvent::KeyRelease: {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        // Confirms on release and skips the releases of auto-repeat, so holding Enter down does
        // not confirm until it is let go.
        if (TastoInvio(tasto->key()) && !tasto->isAutoRepeat()) {
            cmdOk_Click();
            return true;
        }
        if (numerico_ && !TastoNumerico(tasto))
            return true;
        break;
    }
    default:
        break;
    }
    return Superficie::eventFilter(oggetto, evento);
}

namespace Generale {

namespace {

QString Chiedi(const QString& intesto, const QString& predef, bool numerico, bool nascosto, QWidget* proprietario)
{
    // Other events run during the wait and may destroy the box; the QPointer then turns null,
    // which is why it is tested again before each later use.
    QPointer<frmInputBox> box = new frmInputBox;
    box->SettaParametri(intesto, predef, numerico, nullptr);
    if (nascosto)
        box->txtInput->setEchoMode(QLineEdit::Password);
    Mostra(box, proprietario != nullptr, 0, proprietario);
    if (!box || !box->isVisible()) {
        // A box that could not be shown would never be answered.
        delete box;
        return {};
    }
    Eventi::AttendiFinche([&] { return !box || box->flgFine; }, -1);
    if (!box)
        return {};
    const QString risposta = box->Risposta;
    box->deleteLater();
    return risposta;
}

} // namespace

QString ChiediTesto(const QString& intesto, const QString& predef, bool numerico, QWidget* proprietario)
{
    return Chiedi(intesto, predef, numerico, false, proprietario);
}

QString ChiediParolaSegreta(const QString& intesto, QWidget* proprietario)
{
    return Chiedi(intesto, QString(), false, true, proprietario);
}

} // namespace Generale
