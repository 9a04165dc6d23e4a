// The mail compose and read window: recipient (or sender), subject and text in three boxes, in
// compose mode or, for a mail the server sent, read mode, where nothing can be typed and
// "Rispondi" opens a new compose window. One shared instance serves the mail menu and every mail
// read; each reply gets a window of its own.
#pragma once

#include "ui/Superficie.h"

#include <QPointer>
#include <QPoint>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

class frmInviaMail : public Superficie
{
    Q_OBJECT

public:
    frmInviaMail();

    // The shared instance, made on first use; Condivisa() without making it: nullptr when unloaded.
    static frmInviaMail& Istanza();
    static frmInviaMail* Condivisa();

    static constexpr int Larghezza = 600;
    static constexpr int Altezza = 400;

    // Lays the window out for read mode or compose mode; the boxes keep what they hold.
    void ImpostaForm(bool InLettura = false);
    // The sender, the subject and the text of a mail read.
    void LeggiMail(const QString& mitt, const QString& ogg, const QString& corp);
    bool InLettura() const { return flgLettura; }

    // A new compose window answering the mail (`mittente`, `oggetto`), shown without owner with the
    // focus on its empty text; it becomes Generale::FinestraInviaMail.
    static frmInviaMail* ApriRisposta(const QString& mittente, const QString& oggetto);

    QLineEdit* rtbDestinatario;
    QLineEdit* rtbOggetto;
    QPlainTextEdit* rtbTesto;
    Superficie* btnCancella;
    Superficie* btnInvia;
    Superficie* cmdTerminate;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void btnInvia_Click();
    void LimitaTesto();

    bool flgLettura = false;
    bool flgTrascina = false;
    QPoint inizioTrascina_;
};

namespace Generale {

// The compose window that sent last (a reply window as soon as it opens), whose send the next
// successful result answers; cleared when that result closes it.
extern QPointer<frmInviaMail> FinestraInviaMail;

} // namespace Generale
