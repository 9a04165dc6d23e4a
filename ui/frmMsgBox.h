// The program's own message box: a borderless rounded box in the dialog colours that sizes
// itself to its text, with an OK button, an optional auto-close delay, a front timer that
// brings it back while it is the first of its queue with one, and a closing that may end the
// program. Ordinary boxes and urgent notices share it; each lives in its own queue.
#pragma once

#include "ui/Superficie.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QLabel;
class QTimer;

class frmMsgBox : public Superficie
{
    Q_OBJECT

public:
    // Loads the box with its first layout.
    frmMsgBox();
    ~frmMsgBox() override;

    // The message (shown as plain text; CR LF breaks lines).
    void ImpostaTesto(const QString& testo);
    // The window the box is shown over and brings forward when it closes, if still on screen.
    void SetProprietario(QWidget* proprietario);
    QWidget* Proprietario() const { return proprietario_; }
    // True starts the front timer at 1 s; false does nothing.
    void SetTimer(bool accendo);
    // -1 none; 0 or more: closing shuts the program down; above 0 the box also closes after
    // that many milliseconds.
    void SetChiusura(int32_t chiudo);
    int32_t Chiusura() const { return chiusura_; }
    // Makes the box an urgent notice numbered `indice`: no closing setting, front timer every
    // 1 s when `come`, else every 5 s.
    void SetUrgente(int64_t indice, bool come);
    bool Urgente() const { return urgente_; }
    // Lays the box out around its text and paints it.
    void CentraScritta();
    // Starts the front timer again with its interval.
    void Riattiva();
    // Moves the box to (sinistra, alto), or, when there it would hide another box of the program
    // on screen or be hidden by it, a step right and down in a cascade, kept on the work area:
    // two boxes for one failure stay both in view.
    void Colloca(int sinistra, int alto);
    // Told by the queue once the box is in it.
    void Accodata() { accodata_ = true; }

    // The box's number, equal to its key in its queue.
    int64_t MioIndice = 0;

    QLabel* lblTesto;
    QLabel* lblLink;
    Superficie* cmdOk;
    QTimer* tmrChiudi;
    QTimer* tmrUrgente;

    // The box that code names by the class, which the queues never show; made on first use.
    static frmMsgBox* Predefinita();
    // Closes it when it exists: the recovery of the window layer's errors about modal windows.
    static void ChiudiPredefinita();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void DipingiOk(float scala, float dimensione, int daDestra);
    void tmrUrgente_Timer();
    void Scarica();

    QPointer<QWidget> proprietario_;
    int32_t chiusura_ = -1;
    bool urgente_ = false;
    bool accodata_ = false;
    bool scaricata_ = false;
};
