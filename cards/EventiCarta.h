// The mouse events of the card pictures of a table surface, in the order the card play relies on:
// MouseDown, MouseUp, then Click; the second press of a double click as DblClick, with no MouseDown
// and no Click; nothing for a disabled picture, whose events go to the table itself. A plain class
// fed with the presses, releases, double clicks and moves of the surface, which tells it which
// picture lies under a point; the card play and the table window receive the events through one
// receiver.
#pragma once

#include <QPointF>
#include <Qt>

#include <cstdint>

// What the card play and the table window do with the events. Index is the picture's number
// (the imgCarta index); Button is 1 left, 2 right, 4 middle (for MouseMove the buttons held, added
// up); Shift is 1 Shift, 2 Ctrl, 4 Alt added up, to be compared as a whole; X and Y are twips,
// from the picture's top left corner for a picture and from the table's for the table itself.
class RicevitoreEventiCarta
{
public:
    virtual ~RicevitoreEventiCarta() = default;

    virtual void imgCarta_MouseDown(int Index, int Button, int Shift, float X, float Y);
    virtual void imgCarta_MouseMove(int Index, int Button, int Shift, float X, float Y);
    virtual void imgCarta_MouseUp(int Index, int Button, int Shift, float X, float Y);
    virtual void imgCarta_Click(int Index);
    virtual void imgCarta_DblClick(int Index);

    virtual void Form_MouseDown(int Button, int Shift, float X, float Y);
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y);
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y);
    virtual void Form_Click();
    virtual void Form_DblClick();
};

class EventiCarta
{
public:
    // The table itself, as the target of an event that no enabled picture takes.
    static constexpr int Tavolo = -1;

    // Buttons and keys as the handlers receive them.
    enum Pulsante : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
    enum Tasto : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
    static int PulsanteVb(Qt::MouseButton pulsante);
    static int PulsantiVb(Qt::MouseButtons pulsanti);
    static int TastiVb(Qt::KeyboardModifiers tasti);

    // What the layer asks of the surface; points are twips of the table.
    class Bersagli
    {
    public:
        virtual ~Bersagli() = default;
        // The topmost visible picture whose rectangle holds the point, enabled or not; Tavolo when
        // none.
        virtual int ElementoSotto(QPointF punto) const = 0;
        // The top left corner of a picture.
        virtual QPointF Origine(int indice) const = 0;
        // Whether a picture is visible and enabled.
        virtual bool Attivo(int indice) const = 0;
    };

    explicit EventiCarta(const Bersagli& bersagli) : bersagli_(bersagli) {}

    // Not owned; nullptr drops the events.
    void ImpostaRicevitore(RicevitoreEventiCarta* ricevitore) { ricevitore_ = ricevitore; }

    // What the surface is fed with: one button pressed or released, a press that the window
    // system reports as the second of a double click, the pointer moved with `pulsanti` held.
    void Premuto(int pulsante, int tasti, QPointF punto);
    void DoppioClic(int pulsante, int tasti, QPointF punto);
    void Rilasciato(int pulsante, int tasti, QPointF punto);
    void Mosso(int pulsanti, int tasti, QPointF punto);
    // The surface lost the mouse (hidden, another window took it): the held buttons are
    // forgotten and no release follows.
    void Annulla();

    // The target holding the mouse while a button is held (a picture or Tavolo); Nessuno otherwise.
    static constexpr int Nessuno = -2;
    int Catturato() const { return catturato_; }

private:
    // The enabled picture under the point, or the table.
    int Bersaglio(QPointF punto) const;
    // Whether the events of a target still reach the receiver (a picture disabled or hidden
    // while it holds the mouse gets nothing more).
    bool Raggiungibile(int bersaglio) const;
    QPointF Relativo(int bersaglio, QPointF punto) const;
    void Giu(int bersaglio, int pulsante, int tasti, QPointF punto);
    void Su(int bersaglio, int pulsante, int tasti, QPointF punto);
    void Sposta(int bersaglio, int pulsanti, int tasti, QPointF punto);
    void Clic(int bersaglio);
    void DoppioClicSu(int bersaglio);

    const Bersagli& bersagli_;
    RicevitoreEventiCarta* ricevitore_ = nullptr;
    int catturato_ = Nessuno;
    int tenuti_ = 0;                  // buttons held, VB bits
    int bersaglioSinistro_ = Nessuno; // where the left press that may become a click was made
    bool sinistroDoppio_ = false;     // the held left press is the second of a double click
    int ultimoSinistro_ = Nessuno;    // the target of the last left press, for the double click
};
