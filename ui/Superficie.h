// A window or picture box that keeps what is drawn on it: the drawing kit paints into its image,
// which stays on screen until it is cleared, and a change of size keeps the picture at the top
// left and fills the new part with the back colour. It reports clicks and the mouse.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <cstdint>

class Superficie : public QWidget
{
    Q_OBJECT

public:
    explicit Superficie(QWidget* genitore = nullptr, Qt::WindowFlags flag = {});

    // What is drawn; as large as the widget, also while it is hidden (a hidden widget learns of
    // its new size only when shown, so the picture follows the size whenever it is asked for).
    QImage& Immagine();
    const QImage& Immagine() const;

    // 24-bit RGB, red in the low byte. Setting the back colour clears the picture to it.
    uint32_t BackColor() const { return sfondo_; }
    void SetBackColor(uint32_t colore);
    uint32_t ForeColor() const { return primoPiano_; }
    void SetForeColor(uint32_t colore) { primoPiano_ = colore; }

    // Clears the picture to the back colour.
    void Cls();
    // Takes the picture of `altra` when it is the same as this one pixel for pixel and made for the
    // same resolution, so that the two keep one copy between them; drawing on either later gives it
    // a copy of its own again. True when the two share it.
    bool CondividiSeUguale(const Superficie& altra);

    // A clear picture as a widget makes its own: of that size, in that back colour, at that
    // resolution. Made ahead on another thread, it spares the widget the making (a large picture
    // takes a while just to be given its memory).
    static QImage NuovaTela(const QSize& dimensione, uint32_t sfondo, double puntiPerPollice);
    // Takes such a picture, made in back colour `sfondo`, as the cleared picture: only when it is
    // what the widget would make now, of its size and resolution and in its back colour.
    bool Adotta(QImage tela, uint32_t sfondo);
    // Shows what has been drawn.
    void Refresh() { update(); }
    // Packs the picture small while nothing shows it (a hidden window, the panel of another room):
    // a large picture of few colours packs to a few tens of KB. Its next use, a paint included,
    // unpacks it as it was, pixel for pixel.
    void Accantona();
    // Packs the pictures of `pannello`, when it is one, and of every picture box inside it.
    static void AccantonaPannello(QWidget* pannello);
    bool Accantonata() const { return !accantonata_.isEmpty(); }

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void MouseMove(Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x, int y);
    void MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    double PuntiPerPollice() const;
    QImage NuovaImmagine(const QSize& dimensione) const;
    void Adegua() const;
    void Riprendi() const;

    mutable QImage immagine_;
    // The packed picture's pixels, and its size and resolution.
    mutable QByteArray accantonata_;
    mutable QSize dimensioneAccantonata_;
    mutable int puntiAccantonatiX_ = 0;
    mutable int puntiAccantonatiY_ = 0;
    uint32_t sfondo_;
    uint32_t primoPiano_ = 0;
    bool premuto_ = false;
};
