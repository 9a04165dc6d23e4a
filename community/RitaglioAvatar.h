// The geometry of the avatar crop: a picture fitted into the work area, and the square frame over
// it that the user moves, resizes by an edge and zooms. No widgets: the window feeds it pointer
// positions in pixels of the displayed picture and draws what it says.
#pragma once

#include <QRect>
#include <QSize>
#include <QSizeF>

class RitaglioAvatar
{
public:
    // The frame's outline thickness, which is also the band an edge is grabbed by.
    static constexpr int Spessore = 5;
    // The smallest frame: four outlines, so the picture still shows inside it.
    static constexpr int LatoMinimo = 4 * Spessore;
    // The band at the frame's top that shows the up-down pointer.
    static constexpr int FasciaAlta = 20;

    enum class Bordo { Nessuno = 0, Sinistro = 1, Destro = 2, Alto = 3, Basso = 4 };
    enum class Puntatore { Invariato, SinistraDestra, SuGiu };

    // Fits a picture of `file` pixels into the work area keeping its proportions (the height fills
    // the area unless the width would then pass it) and puts the first frame, the largest square,
    // at (0, 0). False for an empty picture or area, or one shown thinner than LatoMinimo: the crop
    // then stays as it was.
    bool Adatta(QSize file, QSize area);

    bool Pronto() const { return !figura_.isEmpty(); }
    // The displayed picture's size, whole pixels.
    QSize Figura() const { return figura_; }
    float ScalaX() const { return scalaX_; }
    float ScalaY() const { return scalaY_; }
    // The frame in pixels of the displayed picture.
    QRect Cornice() const { return QRect(sinistra_, alto_, lato_, lato_); }

    // Pointer over the outline at (x, y) of the frame, no button held.
    Puntatore PuntatoreSu(int x, int y) const;

    // Resizing by an edge: the press at (x, y) of the frame, each move with the left button, the
    // release. The edge is chosen at the first move and kept to the release. A step that would
    // leave the picture or make the frame smaller than LatoMinimo is not taken. True when the
    // frame changed.
    void PremiBordo(int x, int y);
    bool MuoviBordo(int x, int y);
    void RilasciaBordo() { bordo_ = Bordo::Nessuno; }
    Bordo BordoAttivo() const { return bordo_; }

    // Moving: the press at (x, y) of the displayed picture arms a move only strictly inside the
    // frame; each axis follows the pointer only while the frame stays on the picture.
    bool Dentro(int x, int y) const;
    bool PremiDentro(int x, int y);
    bool Trascina(int x, int y);
    void Rilascia() { spostamento_ = false; }
    bool Spostando() const { return spostamento_; }

    // One zoom step: +1 grows the frame by 2 px about its centre (pinned at a left or top edge of
    // 0), -1 shrinks it; a step that would leave the picture or leave no side at all is not taken.
    bool Zoom(int direzione);

    // The part of the file the frame covers, whole pixels, never empty and never outside the file.
    QRect Sorgente() const;

private:
    QSize file_;
    QSize figura_;
    float scalaX_ = 0;
    float scalaY_ = 0;
    int sinistra_ = 0;
    int alto_ = 0;
    int lato_ = 0;
    int presaX_ = 0;
    int presaY_ = 0;
    Bordo bordo_ = Bordo::Nessuno;
    bool spostamento_ = false;
};
