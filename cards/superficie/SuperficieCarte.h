// The painted surface of a table window: the cloth, the frames and the card pictures of the table
// on one widget. The items keep their place in twips; the surface turns twips into pixels in one
// place, paints only the pixels that changed, from pictures scaled once per size, and hands the
// mouse to the card play through the event layer.
#pragma once

#include "cards/EventiCarta.h"
#include "cards/superficie/ElementoCarta.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QTimer;

class SuperficieCarte : public QWidget, private EventiCarta::Bersagli
{
    Q_OBJECT

public:
    explicit SuperficieCarte(QWidget* genitore = nullptr);
    ~SuperficieCarte() override;

    // Twips in one pixel, across and down; the screen's at first.
    double TwipsPerPixelX() const { return twipsX_; }
    double TwipsPerPixelY() const { return twipsY_; }
    void ImpostaScala(double twipsPerPixelX, double twipsPerPixelY);
    // The table's one conversion (Carte::PixelDaTwips): lefts and widths by the horizontal pixel
    // size, tops and heights by the vertical one, each rounded to whole pixels, halves to the even
    // neighbour.
    QRect InPixel(const QRectF& twips) const;
    // A pixel of the surface as a point in twips (its top left corner).
    QPointF InTwips(QPoint pixel) const;

    // The cloth under everything, as large as the surface (composed once per size by the window);
    // where it does not reach, the back colour.
    // An image is kept as it is, shared with whoever else holds it (table windows share one cloth).
    void ImpostaSfondo(const QImage& sfondo);
    // The same with a small picture over the cloth at `posizione` (pixels), part of the background
    // too: what differs between windows that share one cloth, such as a table's logo, lies there
    // and the cloth stays shared.
    void ImpostaSfondo(const QImage& sfondo, const QImage& toppa, QPoint posizione);
    void ImpostaSfondo(const QPixmap& sfondo);
    void ImpostaColoreSfondo(const QColor& colore);

    // The card pictures, numbered from 0 in the order they were made. A new picture is hidden,
    // at (0, 0) with no size, in front of the others.
    ElementoCarta& NuovaCarta();
    ElementoCarta& Carta(int indice) { return *carte_.at(size_t(indice)); }
    const ElementoCarta& Carta(int indice) const { return *carte_.at(size_t(indice)); }
    int NumeroCarte() const { return int(carte_.size()); }

    // Frames: under the cards (the table's shapes) or over them (the outline of a dragged card).
    // A new frame is hidden and in front of its kind; Scarica removes it.
    ElementoCornice& NuovaCornice(bool sopraLeCarte);
    void Scarica(ElementoCornice& cornice);

    // Every item, cards and frames, farthest back first.
    int NumeroElementi() const { return int(ordine_.size()); }
    const ElementoSuperficie& Elemento(int posizioneZ) const { return *ordine_.at(size_t(posizioneZ)); }

    // Card flights: the card already lies at its target (its place, its mouse events); the surface
    // paints it on its way from `da` (pixels) over `durataMs`, about sixty frames a second,
    // repainting only what changed. A flight of a card that flies already starts where the card
    // is painted; a flight started while others run leaves when the newest of them is half way.
    // Without a flight a card is painted at its place.
    void Vola(ElementoCarta& carta, QPoint da, int64_t durataMs);
    // The card painted at its place at once.
    void Atterra(ElementoCarta& carta) { Atterra(static_cast<ElementoSuperficie&>(carta)); }
    // One frame of every flight at `adessoMs` of the flights' clock; the timer's.
    void AvanzaVoli(int64_t adessoMs);
    int NumeroVoli() const { return int(voli_.size()); }
    // The progress of the newest flight after each frame, 0 once every card has landed.
    std::function<void(double)> AvanzamentoVolo;
    // Each flight's own moments, with the card's index: it leaves (at once, or at the frame that
    // finds its turn come) and it lands (at the end of its way, or placed at once: a jump, a card
    // hidden). A flight sent again before it lands leaves again and lands once. A frame tells its
    // moments once it has moved every card, so a notice may send cards off again.
    std::function<void(int)> VoloPartito;
    std::function<void(int)> VoloArrivato;
    // The flights' clock in milliseconds, never decreasing: the monotonic clock unless another is
    // given (an empty one gives it back). The timer's frames read it.
    void ImpostaOrologio(std::function<int64_t()> orologio);
    int64_t Adesso() const;

    // The mouse events of the pictures and of the table itself.
    EventiCarta& Eventi() { return eventi_; }

    // The topmost visible card picture whose rectangle holds the point (twips), enabled or not;
    // -1 when none.
    int CartaSotto(QPointF twips) const;

    // Paints one rectangle of the surface (pixels) with `pittore`, which paints on the surface or
    // on an image of its size: the cloth, the frames under the cards, the cards, the frames over.
    void Dipingi(QPainter& pittore, const QRect& zona);
    // The pixels changed since the last paint, and their painting with `pittore`, which empties
    // the list; the window's own paint empties it too.
    const std::vector<QRect>& ZoneDaRidipingere() const { return sporche_; }
    void DipingiCambiamenti(QPainter& pittore);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    friend class ElementoSuperficie;

    // EventiCarta::Bersagli
    int ElementoSotto(QPointF punto) const override { return CartaSotto(punto); }
    QPointF Origine(int indice) const override;
    bool Attivo(int indice) const override;

    // An item moved, changed size, showed, hid or changed its picture: its old and new pixels.
    void Cambiato(const ElementoSuperficie& elemento, const QRect& prima, bool eraVisibile);
    void Sporca(const QRect& zona);
    void Atterra(ElementoSuperficie& elemento);
    void Impila(ElementoSuperficie* elemento, bool davanti);
    QPointF PuntoTwips(const QPointF& pixel) const;

    double twipsX_;
    double twipsY_;
    QImage sfondo_;
    QImage toppa_;
    QPoint posizioneToppa_;
    QColor coloreSfondo_;
    std::vector<std::unique_ptr<ElementoCarta>> carte_;
    std::vector<std::unique_ptr<ElementoCornice>> cornici_;
    // Every item, farthest back first: frames under the cards, the cards, frames over them.
    std::vector<ElementoSuperficie*> ordine_;
    std::vector<QRect> sporche_;
    EventiCarta eventi_;
    std::vector<ElementoSuperficie*> voli_;
    // The moments of the last frame, in the order they happened: the card's index, and whether it
    // left (else it landed). Kept between frames so that a frame allocates nothing.
    std::vector<std::pair<int, bool>> momenti_;
    std::function<int64_t()> orologio_;
    QTimer* timerVoli_ = nullptr;
};
