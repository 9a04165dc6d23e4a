// A card picture made of a plain record: it keeps what card play sets on it (place, size, face,
// tag, visibility, stacking), so a test reads what a painted card would show.
#pragma once

#include "cards/ImmagineCarta.h"
#include "cards/MisureTavolo.h"
#include "cards/TavoloCarte.h"
#include "cards/VisteTavolo.h"

#include <QString>

#include <array>
#include <cstdint>

class ImmagineFinta final : public ImmagineCarta
{
public:
    void Prepara(int32_t indice, int32_t* pila, float twipsPerPixel)
    {
        indice_ = indice;
        pila_ = pila;
        twipsPerPixel_ = twipsPerPixel;
    }

    int32_t Index() const override { return indice_; }
    float Left() const override { return left_; }
    float Top() const override { return top_; }
    float Width() const override { return width_; }
    float Height() const override { return height_; }
    void SetLeft(float twips) override { left_ = twips; }
    void SetTop(float twips) override { top_ = twips; }
    void SetWidth(float twips) override { width_ = twips; }
    void SetHeight(float twips) override { height_ = twips; }
    int32_t LarghezzaPixel() const override { return Carte::PixelDaTwips(width_, twipsPerPixel_); }
    bool Visible() const override { return visibile_; }
    void SetVisible(bool visibile) override { visibile_ = visibile; }
    bool Enabled() const override { return abilitata_; }
    void SetEnabled(bool abilitata) override { abilitata_ = abilitata; }
    // In front the next number up, behind the next one down, so the latest wins either way.
    void ZOrder(int32_t posizione = 0) override { ordine_ = posizione == 0 ? ++*pila_ : -++*pila_; }
    QString ToolTipText() const override { return suggerimento_; }
    void SetToolTipText(const QString& testo) override { suggerimento_ = testo; }
    QString Tag() const override { return tag_; }
    void SetTag(const QString& tag) override { tag_ = tag; }
    FacciaCarta Picture() const override { return faccia_; }
    void DisegnaCarta(const FacciaCarta& faccia) override
    {
        faccia_ = faccia;
        scurita_ = false;
        ++disegni;
    }
    bool Scurita() const override { return scurita_; }
    void Scurisci() override { scurita_ = true; }

    // Stacking: the higher in front.
    int32_t Ordine() const { return ordine_; }
    int disegni = 0;

private:
    int32_t indice_ = 0;
    int32_t* pila_ = nullptr;
    float twipsPerPixel_ = 15;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visibile_ = false;
    bool abilitata_ = true;
    int32_t ordine_ = 0;
    QString suggerimento_, tag_;
    FacciaCarta faccia_;
    bool scurita_ = false;
};

// The 108 card pictures of a table, as plain records, and nothing else of a window: a test that
// needs only the pictures gives card play this view alone.
class ImmaginiFinte final : public VistaCarte
{
public:
    ImmaginiFinte()
    {
        for (int32_t i = 0; i < TavoloCarte::NumeroImmagini; ++i)
            immagini_[static_cast<size_t>(i)].Prepara(i, &pila_, 15);
    }
    ImmagineCarta& ImmagineDi(int32_t indice) override { return Finta(indice); }
    ImmagineFinta& Finta(int32_t indice) { return immagini_[static_cast<size_t>(indice)]; }

private:
    std::array<ImmagineFinta, TavoloCarte::NumeroImmagini> immagini_;
    int32_t pila_ = 0;
};
