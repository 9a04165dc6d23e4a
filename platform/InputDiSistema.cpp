/*
 * Asks the user for a line of text or a yes/no and blocks until there is an answer. Each question
 * goes first to its replaceable handler, kept in a function-local static; with none set, it opens
 * a Qt box, which needs a QApplication. Without one, the answer is a null string or false, the
 * same as a refusal. Both boxes are held by QPointer because exec() runs a nested event loop in
 * which they can be destroyed.
 */
#include "platform/InputDiSistema.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace InputDiSistema {

namespace {

using Gestore = std::function<QString(const QString&, const QString&, const QString&)>;

Gestore& Attuale()
{
    static Gestore gestore;
    return gestore;
}

} // namespace

QString Chiedi(const QString& prompt, const QString& titolo, const QString& predefinito)
{
    if (Attuale())
        return Attuale()(prompt, titolo, predefinito);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    QPointer<QInputDialog> box = new QInputDialog;
    // The typed text is read after exec() returns, so closing must not delete the box.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowTitle(titolo);
    box->setLabelText(prompt);
    box->setTextValue(predefinito);
    // The prompt is the program's own, but it is never markup.
    for (QLabel* etichetta : box->findChildren<QLabel*>())
        etichetta->setTextFormat(Qt::PlainText);
    const bool confermato = box->exec() == QDialog::Accepted;
    // The box may have gone while it waited, with the program shutting down.
    if (!box)
        return {};
    // Cancelling gives a null string and confirming an empty field an empty one; isEmpty() is true
    // for both.
    const QString risposta = confermato ? box->textValue() : QString();
    delete box;
    return risposta;
}

void ImpostaGestore(Gestore gestore)
{
    Attuale() = std::move(gestore);
}

namespace {

using GestoreConferma = std::function<bool(const QString&, const QString&)>;

GestoreConferma& ConfermaAttuale()
{
    static GestoreConferma gestore;
    return gestore;
}

} // namespace

bool Conferma(const QString& domanda, const QString& titolo)
{
    if (ConfermaAttuale())
        return ConfermaAttuale()(domanda, titolo);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, titolo, domanda, QMessageBox::Yes | QMessageBox::No);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    const int risposta = box->exec();
    // The box may have gone while it waited, with the program shutting down.
    if (!box)
        return false;
    delete box;
    // Only Yes counts: dismissing the box with Escape gives false, like No.
    return risposta == QMessageBox::Yes;
}

void ImpostaConferma(GestoreConferma gestore)
{
    ConfermaAttuale() = std::move(gestore);
}

} // namespace InputDiSistema
