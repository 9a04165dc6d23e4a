/*
 * Keeps a square crop frame inside a picture scaled to fit a work area, and turns that frame back
 * into a rectangle of the file's own pixels. Adatta has to succeed first: until then the figure is
 * empty, so resizing, moving and zooming are refused and Sorgente is empty. Edge resizing counts
 * from the frame's corner and moving counts from the picture's, yet both keep their press point in
 * presaX_ and presaY_, so a press of one kind overwrites the other's.
 */
#include "community/RitaglioAvatar.h"

#include <algorithm>
#include <cmath>

bool RitaglioAvatar::Adatta(QSize file, QSize area)
{
    if (file.isEmpty() || area.isEmpty())
        return false;
    const double rapporto = static_cast<double>(file.width()) / file.height();
    double altezza = area.height();
    double larghezza = altezza * rapporto;
    // A 200 x 100 file in a 300 x 300 area first gets 600 x 300, too wide, so it becomes 300 x
    // 150: scale 1.5, first frame 150.
    if (larghezza > area.width()) {
        larghezza = area.width();
        altezza = larghezza / rapporto;
    }
    // A very thin picture still shows at least one pixel each way.
    const QSize figura(std::max(1, static_cast<int>(std::lround(larghezza))),
                       std::max(1, static_cast<int>(std::lround(altezza))));
    // A strip too thin for the smallest frame cannot be cropped.
    if (std::min(figura.width(), figura.height()) < LatoMinimo)
        return false;
    file_ = file;
    figura_ = figura;
    // The scales come from the sizes before rounding, so the whole-pixel figure does not skew the
    // way back to the file.
    scalaX_ = static_cast<float>(larghezza / file.width());
    scalaY_ = static_cast<float>(altezza / file.height());
    sinistra_ = 0;
    alto_ = 0;
    lato_ = std::min(figura.width(), figura.height());
    // A drag under way ends here, since its press point belongs to the old frame.
    bordo_ = Bordo::Nessuno;
    spostamento_ = false;
    return true;
}

RitaglioAvatar::Puntatore RitaglioAvatar::PuntatoreSu(int x, int y) const
{
    const int s = lato_;
    if (x < Spessore && y > Spessore && y < s - Spessore)
        return Puntatore::SinistraDestra;
    if (x > s - Spessore && y > Spessore && y < s - Spessore)
        return Puntatore::SinistraDestra;
    // The sides were tested first: in a frame of 100, (2, 10) is already left-right and (50, 10)
    // gets here.
    if (y < FasciaAlta || y > s - Spessore)
        return Puntatore::SuGiu;
    return Puntatore::Invariato;
}

void RitaglioAvatar::PremiBordo(int x, int y)
{
    presaX_ = x;
    presaY_ = y;
}

bool RitaglioAvatar::MuoviBordo(int x, int y)
{
    if (!Pronto())
        return false;
    const int s = lato_;
    if (bordo_ == Bordo::Nessuno) {
        // A corner goes to its side edge.
        if (presaX_ < Spessore)
            bordo_ = Bordo::Sinistro;
        else if (presaX_ > s - Spessore)
            bordo_ = Bordo::Destro;
        else if (presaY_ < Spessore)
            bordo_ = Bordo::Alto;
        else if (presaY_ > s - Spessore)
            bordo_ = Bordo::Basso;
        else
            return false;
    }
    const int pw = figura_.width();
    const int ph = figura_.height();
    const int l = sinistra_;
    const int t = alto_;
    switch (bordo_) {
    case Bordo::Sinistro: {
        // The right edge and the top stay put, so the frame also grows downwards. With side 100, a
        // press at 2 and the pointer at -8 give side 110 and a left edge 10 px further left. The
        // press point is kept because the frame's origin moves along with the edge.
        const int lato = s - x + presaX_;
        if (l + x - presaX_ < 0 || t + lato > ph || lato < LatoMinimo)
            return false;
        sinistra_ = l + x - presaX_;
        lato_ = lato;
        return true;
    }
    case Bordo::Destro: {
        const int lato = s + x - presaX_;
        if (l + lato > pw || t + lato > ph || lato < LatoMinimo)
            return false;
        lato_ = lato;
        // The origin does not move with this edge, so the press point must follow the pointer, or
        // the next move would add the same distance again.
        presaX_ = x;
        return true;
    }
    case Bordo::Alto: {
        // The bottom edge and the left stay put, so the extra side goes to the right.
        const int lato = s - y + presaY_;
        if (l + lato > pw || t + y - presaY_ < 0 || lato < LatoMinimo)
            return false;
        alto_ = t + y - presaY_;
        lato_ = lato;
        return true;
    }
    case Bordo::Basso: {
        const int lato = s + y - presaY_;
        if (l + lato > pw || t + lato > ph || lato < LatoMinimo)
            return false;
        lato_ = lato;
        presaY_ = y;
        return true;
    }
    case Bordo::Nessuno:
        break;
    }
    return false;
}

bool RitaglioAvatar::Dentro(int x, int y) const
{
    return Pronto() && x > sinistra_ && x < sinistra_ + lato_ && y > alto_ && y < alto_ + lato_;
}

bool RitaglioAvatar::PremiDentro(int x, int y)
{
    if (!Dentro(x, y))
        return false;
    // The grip is kept as an offset inside the frame, so the frame does not jump to the pointer at
    // the first move.
    presaX_ = x - sinistra_;
    presaY_ = y - alto_;
    spostamento_ = true;
    return true;
}

bool RitaglioAvatar::Trascina(int x, int y)
{
    if (!spostamento_)
        return false;
    bool cambiato = false;
    // Each axis is tried alone: a frame stopped at one side still slides along it.
    if (x - presaX_ >= 0 && x - presaX_ + lato_ <= figura_.width() && sinistra_ != x - presaX_) {
        sinistra_ = x - presaX_;
        cambiato = true;
    }
    if (y - presaY_ >= 0 && y - presaY_ + lato_ <= figura_.height() && alto_ != y - presaY_) {
        alto_ = y - presaY_;
        cambiato = true;
    }
    return cambiato;
}

bool RitaglioAvatar::Zoom(int direzione)
{
    if (!Pronto() || (direzione != 1 && direzione != -1))
        return false;
    const int sinistra = std::max(0, sinistra_ - direzione);
    const int alto = std::max(0, alto_ - direzione);
    const int lato = lato_ + 2 * direzione;
    // The zoom has no floor of its own: shrinking stops only before the side would be gone.
    if (lato <= 0 || sinistra + lato > figura_.width() || alto + lato > figura_.height())
        return false;
    sinistra_ = sinistra;
    alto_ = alto;
    lato_ = lato;
    return true;
}

QRect RitaglioAvatar::Sorgente() const
{
    if (!Pronto() || scalaX_ <= 0 || scalaY_ <= 0)
        return {};
    auto intero = [](double v) { return static_cast<int>(std::lround(v)); };
    const int fw = file_.width();
    const int fh = file_.height();
    // Stopping at the last pixel leaves fw - x at least 1, which keeps the bounds of the width's
    // clamp in order. At scale 1.5, a frame at 30 with side 150 starts at file pixel 20 and covers
    // 100.
    const int x = std::clamp(intero(sinistra_ / scalaX_), 0, fw - 1);
    const int y = std::clamp(intero(alto_ / scalaY_), 0, fh - 1);
    // A frame over an enlarged picture may cover less than one pixel of the file: it takes one.
    const int w = std::clamp(intero(lato_ / scalaX_), 1, fw - x);
    const int h = std::clamp(intero(lato_ / scalaY_), 1, fh - y);
    return QRect(x, y, w, h);
}
