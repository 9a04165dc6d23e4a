// The mail compose and read window: recipient (or sender), subject and text in three boxes, in
// compose mode or, for a mail the server sent, read mode, where nothing can be typed and
// "Rispondi" opens a new compose window. Every window is one mail: the mail menu's draft, the read
// window that shows the mails read, and a window of its own for each reply; none ever takes over
// another's boxes. A compose window that a reconnection closes keeps its mail (BozzeMail) for the
// next login to open again.
#pragma once

#include "ui/Superficie.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

class frmInviaMail : public Superficie
{
    Q_OBJECT

public:
    frmInviaMail();

    // The mail menu's draft, made on first use; Condivisa() without making it: nullptr when unloaded.
    static frmInviaMail& Istanza();
    static frmInviaMail* Condivisa();
    // The window of the mails read, made on first use and only ever in read mode; Lettura()
    // without making it.
    static frmInviaMail& IstanzaLettura();
    static frmInviaMail* Lettura();

    static constexpr int Larghezza = 600;
    static constexpr int Altezza = 400;

    // Lays the window out for read mode or compose mode; the boxes keep what they hold.
    void ImpostaForm(bool InLettura = false);
    // The sender, the subject and the text of a mail read.
    void LeggiMail(const QString& mitt, const QString& ogg, const QString& corp);
    bool InLettura() const { return flgLettura; }
    // The mail of this window has gone and its result has not come yet: "Invia" takes no click.
    bool InAttesaEsito() const { return attesaEsito_; }

    // A new compose window answering the mail (`mittente`, `oggetto`), shown without owner with the
    // focus on its empty text.
    static frmInviaMail* ApriRisposta(const QString& mittente, const QString& oggetto);

    // The result of the oldest send still waiting (the server answers in order and names no
    // window): 0 closes its window, any other result gives it back its "Invia". A window closed
    // meanwhile keeps its place, so the later results still find their own windows.
    static void EsitoInvio(uint8_t esito);
    // The link has closed: no send waits any more, and every window still open can send again.
    static void InviiSenzaEsito();
    // The mails a reconnection closed while they were being written, each back in a compose
    // window of its own where the user left it, the menu's draft again the menu's, owned by
    // `lobby`.
    static void RiapriBozze(QWidget* lobby);

    QLineEdit* rtbDestinatario;
    QLineEdit* rtbOggetto;
    QPlainTextEdit* rtbTesto;
    Superficie* btnCancella;
    Superficie* btnInvia;
    Superficie* cmdTerminate;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void btnInvia_Click();
    void LimitaTesto();
    void DisegnaInvia();
    void FineAttesa();

    bool flgLettura = false;
    bool attesaEsito_ = false;
    bool bozzaConservata_ = false;
    bool flgTrascina = false;
    QPoint inizioTrascina_;
};
