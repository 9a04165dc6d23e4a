// The light items of a table surface: a card picture (what the card play calls imgCarta) and a
// frame (a burraco mark, the highlight of a meld, the outline that follows a dragged card). An
// item is no widget: it holds its place in twips, its visibility and its stacking, and a picture
// scaled once for its size, which the surface copies when it paints. Every change tells the
// surface which pixels to paint again.
#pragma once

#include "cards/ImmagineCarta.h"

#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QString>

#include <cstdint>

class SuperficieCarte;

class ElementoSuperficie
{
public:
    virtual ~ElementoSuperficie() = default;
    ElementoSuperficie(const ElementoSuperficie&) = delete;
    ElementoSuperficie& operator=(const ElementoSuperficie&) = delete;

    // Place and size in twips of the table.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float valore) { Move(valore, top_, width_, height_); }
    void SetTop(float valore) { Move(left_, valore, width_, height_); }
    void SetWidth(float valore) { Move(left_, top_, valore, height_); }
    void SetHeight(float valore) { Move(left_, top_, width_, valore); }
    void Move(float left, float top) { Move(left, top, width_, height_); }
    void Move(float left, float top, float width, float height);

    bool Visible() const { return visibile_; }
    void SetVisible(bool visibile);

    // 0 brings the item in front of every item of its kind, 1 sends it behind them.
    void ZOrder(int posizione = 0);
    // Where the item stands among all items of the surface, 0 the farthest back.
    int PosizioneZ() const;

    // The pixels the item covers: every twips figure converted in one place, the surface's.
    const QRect& RettangoloPixel() const { return pixel_; }
    // Where the item is painted now: its own pixels, or on its way there while it flies.
    QRect RettangoloDisegnato() const;
    bool InVolo() const { return inVolo_; }
    QRectF RettangoloTwips() const { return QRectF(left_, top_, width_, height_); }

    // The picture the surface copies, scaled for the current size when first asked for; a null
    // one paints nothing.
    const QPixmap& Figura() const;

protected:
    // Items painted under the cards (the shapes of the table), the cards, items over the cards.
    enum class Strato : uint8_t { SottoLeCarte, Carte, SopraLeCarte };

    ElementoSuperficie(SuperficieCarte& superficie, Strato strato) : superficie_(superficie), strato_(strato) {}

    // The picture drops its scaled copy and the item's pixels are painted again.
    void FiguraCambiata();
    // The scaled picture for the current size; a null one paints nothing.
    virtual QPixmap CreaFigura() const = 0;

    SuperficieCarte& superficie_;

private:
    friend class SuperficieCarte;

    void Ricalcola();

    Strato strato_;
    // A flight paints the item from `da_` towards its own pixels, `avanzamento_` of the way.
    bool inVolo_ = false;
    // The flight has left: its start has come.
    bool partito_ = false;
    QPoint da_;
    double avanzamento_ = 0;
    int64_t inizioVolo_ = 0;
    int64_t durataVolo_ = 0;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visibile_ = false;
    QRect pixel_;
    mutable QPixmap figura_;
    mutable bool figuraValida_ = false;
};

// A card picture of the table: what card play reads and writes through ImmagineCarta, painted
// from the face it was last drawn with.
class ElementoCarta final : public ElementoSuperficie, public ImmagineCarta
{
public:
    // The picture's number among the surface's cards (the imgCarta index).
    int32_t Index() const override { return indice_; }

    float Left() const override { return ElementoSuperficie::Left(); }
    float Top() const override { return ElementoSuperficie::Top(); }
    float Width() const override { return ElementoSuperficie::Width(); }
    float Height() const override { return ElementoSuperficie::Height(); }
    void SetLeft(float twips) override { ElementoSuperficie::SetLeft(twips); }
    void SetTop(float twips) override { ElementoSuperficie::SetTop(twips); }
    void SetWidth(float twips) override { ElementoSuperficie::SetWidth(twips); }
    void SetHeight(float twips) override { ElementoSuperficie::SetHeight(twips); }
    using ElementoSuperficie::Move;
    void Move(float left, float top) override { ElementoSuperficie::Move(left, top); }
    int32_t LarghezzaPixel() const override { return RettangoloPixel().width(); }

    bool Visible() const override { return ElementoSuperficie::Visible(); }
    void SetVisible(bool visibile) override { ElementoSuperficie::SetVisible(visibile); }
    // A disabled picture receives no mouse events: they go to the table under it.
    bool Enabled() const override { return attivo_; }
    void SetEnabled(bool attivo) override { attivo_ = attivo; }
    // Among the cards only: the frames under the cards stay under, those over them stay over.
    void ZOrder(int32_t posizione = 0) override { ElementoSuperficie::ZOrder(posizione); }

    // Shown by the pointer resting on an enabled picture; empty shows nothing.
    QString ToolTipText() const override { return suggerimento_; }
    void SetToolTipText(const QString& testo) override { suggerimento_ = testo; }
    // The card play writes the kind of the card's group here; empty for a card of the stock.
    QString Tag() const override { return tag_; }
    void SetTag(const QString& tag) override { tag_ = tag; }

    // A new picture shows nothing until its first face is drawn. A picture keeps what it shows
    // when the deck changes until it is drawn again; resized, it shows the same face at the same
    // scale in its new box.
    FacciaCarta Picture() const override { return faccia_; }
    void DisegnaCarta(const FacciaCarta& faccia) override;
    // The darkening of a selected card ("scuro.png" of the pictures folder) over the picture.
    bool Scurita() const override { return scuro_; }
    void Scurisci() override;
    // A text written over the whole face, centred in white (the cards left on the stock's top
    // card); drawing a face clears it.
    QString Scritta() const { return scritta_; }
    void SetScritta(const QString& testo);

private:
    friend class SuperficieCarte;
    ElementoCarta(SuperficieCarte& superficie, int indice)
        : ElementoSuperficie(superficie, Strato::Carte), indice_(indice)
    {
    }
    QPixmap CreaFigura() const override;

    int indice_;
    bool attivo_ = true;
    QString suggerimento_;
    QString tag_;
    bool disegnata_ = false;
    FacciaCarta faccia_;
    bool scuro_ = false;
    QString scritta_;
};

// An outline drawn on the table: a rectangle, square or rounded, of a colour and a border width
// in pixels, drawn inside its rectangle. A frame takes no mouse events.
class ElementoCornice : public ElementoSuperficie
{
public:
    enum Forma : uint8_t { Rettangolo = 0, RettangoloArrotondato = 4 };

    // 24-bit RGB, red in the low byte.
    uint32_t BorderColor() const { return colore_; }
    void SetBorderColor(uint32_t colore);
    int BorderWidth() const { return spessore_; }
    void SetBorderWidth(int spessore);
    Forma Shape() const { return forma_; }
    void SetShape(Forma forma);

private:
    friend class SuperficieCarte;
    ElementoCornice(SuperficieCarte& superficie, bool sopraLeCarte)
        : ElementoSuperficie(superficie, sopraLeCarte ? Strato::SopraLeCarte : Strato::SottoLeCarte)
    {
    }
    QPixmap CreaFigura() const override;

    uint32_t colore_ = 0xFFFFFF;
    int spessore_ = 2;
    Forma forma_ = RettangoloArrotondato;
};
