// What card play needs of one of the table's 108 card pictures: place and size in twips, the
// face it shows, its tool tip and tag, whether it is shown, enabled and darkened, and its place
// in the stacking order. The table surface implements it with its painted card items
// (ElementoCarta); the card model only reads and writes these properties, so it runs without any
// window.
#pragma once

#include <QString>

#include <cstdint>

// The face a picture shows, as the drawing kit draws it: card number 0 (the back) to 54, the
// scale of the 100 x 140 design (drawn 100 x scale by 140 x scale pixels from the picture's top
// left corner), the turn (0, 90 or -90 degrees) and the set of faces (the own-hand view or the
// table view).
struct FacciaCarta
{
    int32_t Numero = 0;
    float Scala = 0;
    int16_t Angolo = 0;
    bool VistaMano = false;

    friend bool operator==(const FacciaCarta&, const FacciaCarta&) = default;
};

class ImmagineCarta
{
public:
    virtual ~ImmagineCarta() = default;

    // The picture's index among the table's card pictures, 0 to 107: a card's key in its group.
    virtual int32_t Index() const = 0;

    // Place and size in twips of the table window, kept as set; the picture covers the whole
    // pixels they give at the window's scale (Carte::PixelDaTwips).
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual void SetLeft(float twips) = 0;
    virtual void SetTop(float twips) = 0;
    virtual void SetWidth(float twips) = 0;
    virtual void SetHeight(float twips) = 0;
    // Both edges at once, so a painted picture changes its pixels once.
    virtual void Move(float left, float top)
    {
        SetLeft(left);
        SetTop(top);
    }
    // The width in whole pixels, from which a face's scale is worked out.
    virtual int32_t LarghezzaPixel() const = 0;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visibile) = 0;
    // A disabled picture receives no mouse events.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool abilitata) = 0;
    // 0 brings the picture in front of every other card picture, 1 sends it behind them all.
    virtual void ZOrder(int32_t posizione = 0) = 0;

    virtual QString ToolTipText() const = 0;
    virtual void SetToolTipText(const QString& testo) = 0;
    // The kind of the group that holds the card as decimal text, "" in the stock.
    virtual QString Tag() const = 0;
    virtual void SetTag(const QString& tag) = 0;

    // The face last drawn; drawing a face clears the darkening.
    virtual FacciaCarta Picture() const = 0;
    virtual void DisegnaCarta(const FacciaCarta& faccia) = 0;
    // Darkens the face drawn (a selected card) until the next face is drawn.
    virtual bool Scurita() const = 0;
    virtual void Scurisci() = 0;

    // The face of card `numero` that fills the picture's width: the width in pixels over the
    // design's 100 units upright, over its 140 turned.
    FacciaCarta FacciaPiena(int32_t numero, int16_t angolo = 0, bool vistaMano = false) const
    {
        const float divisore = angolo == 0 ? 100.0f : 140.0f;
        return FacciaCarta{numero, static_cast<float>(LarghezzaPixel()) / divisore, angolo, vistaMano};
    }
};
