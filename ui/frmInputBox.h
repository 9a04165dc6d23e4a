// The program's own input box: a prompt, one line of text and Confirm and Cancel buttons in the
// dialog colours. Each question gets a box and an answer of its own.
#pragma once

#include "ui/Superficie.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;

class frmInputBox : public Superficie
{
    Q_OBJECT

public:
    // Loads the box with its layout.
    frmInputBox();

    // Prompt, starting text, digits only, owner form.
    void SettaParametri(const QString& intesto, const QString& predef, bool numerico, QWidget* proprietario);

    QString Risposta;
    bool flgFine = false;

    QLabel* lblPrompt;
    QLineEdit* txtInput;
    Superficie* cmdOk;
    Superficie* cmdCancella;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void cmdOk_Click();
    void cmdCancella_Click();

    bool numerico_ = false;
    bool risposto_ = false;
    QPointer<QWidget> proprietario_;
};

namespace Generale {

// Asks the user for a line of text in a box of its own over `proprietario` and waits, with the
// program running on, until it is answered: the text as typed, or "" when the user cancels or
// the box is closed. `numerico` lets only digits be typed.
QString ChiediTesto(const QString& intesto, const QString& predef, bool numerico, QWidget* proprietario);
// The same for a password: what is typed shows as dots, and the box starts empty.
QString ChiediParolaSegreta(const QString& intesto, QWidget* proprietario);

} // namespace Generale
