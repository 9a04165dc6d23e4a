// A table window made of plain records: 108 card pictures that keep what card play sets on them
// (place, size, face, tag, visibility, stacking), and the window's services written down in the
// order they are called, so a test reads what a window would have shown.
#pragma once

#include "cards/ImmagineCarta.h"
#include "cards/TavoloCarte.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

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
    int32_t LarghezzaPixel() const override;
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

class TavoloFinto : public TavoloCarte,
                    public VistaCarte,
                    public VistaDisegno,
                    public VistaPosti,
                    public VistaPunti,
                    public VistaComandi,
                    public VistaSuoni
{
public:
    // A 2- or 4-player table at 15 twips a pixel, its measures worked out as a set-up would.
    explicit TavoloFinto(uint8_t giocatori = 4, bool osservatore = false);

    ImmagineFinta& Finta(int32_t indice) { return immagini_[static_cast<size_t>(indice)]; }

    // The services, as lines of text in call order.
    QStringList Chiamate;
    // The card count of the seat's hand at each label written, by seat.
    std::vector<int32_t> Conteggi[4];
    struct Volo
    {
        int32_t indice;
        float x0, y0, x1, y1;
    };
    std::vector<Volo> Voli;
    QString Punti[2];
    bool PuntiVisibili = true;
    bool PulsantiOrdine = false;
    bool VediScarti = false;
    bool Orologio = false;
    struct Segnalazione
    {
        bool riconnetti;
        QString procedura;
        int32_t numero;
    };
    std::vector<Segnalazione> Segnalazioni;
    // Where the stock lies.
    PuntoTavolo Mazzo{600, 4000};

    void SpostaInVolo(TavoloCarte& t, ImmagineCarta& immagine, float x0, float y0, float x1, float y1,
                      bool animata) override;
    // Flights held in the air: while set, a card that flies stays on its way, in InAria in the
    // order it was sent, until Atterra lands it and tells the card play so.
    bool VoliTrattenuti = false;
    std::vector<int32_t> InAria;
    bool InVolo(const ImmagineCarta& immagine) const override;
    // False when the card was not in the air.
    bool Atterra(int32_t indice);
    void RuotaPosti() override;
    void ScriviEtichettaPosto(int16_t posto, bool mostra) override;
    void PreparaMazzo() override;
    void ScriviPunteggiInfo(int16_t punti0, int16_t punti1) override;
    void PannelliDavanti(bool tutti) override;
    void MostraPulsantiOrdine(bool visibili) override;
    void AbilitaVediScarti(bool abilitato) override;
    void AttivaOrologioTurno(bool attivo) override;
    void NascondiTempo() override;
    void NascondiEvidenzia() override;
    void ScriviPunti(int32_t squadra, const QString& testo) override;
    void MostraPunti(bool visibili) override;
    void SvuotaPosto(int32_t posto) override;
    void SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                       const QStringList& righe) override;
    void Scarta(uint8_t chi, int16_t cosa, int16_t Index) override;
    // The stacked discard pile right of the stock, one pixel up and two left every ten cards.
    PuntoTavolo PosizioneScarto(int32_t n) const override;
    // The sounds asked for, in order; "-" for a stop.
    QStringList Suoni;
    void Suona(const QString& nome) override { Suoni << nome; }
    void FermaSuono() override { Suoni << QStringLiteral("-"); }
    // The countdown box as last shown: seat, seconds, colour, shown; Tempo false once hidden.
    struct Tempo
    {
        int16_t posto;
        int32_t secondi;
        uint32_t colore;
        bool visibile;
    };
    std::vector<Tempo> Tempi;
    uint32_t ColoriEtichette[4] = {0, 0, 0, 0};
    std::optional<uint32_t> ContorniEtichette[4];
    bool ContornoScarti = true;
    void MostraTempo(int16_t posto, int32_t secondi, uint32_t colore, bool visibile) override
    {
        Tempi.push_back({posto, secondi, colore, visibile});
    }
    void ColoraEtichettaPosto(int16_t posto, uint32_t colore, std::optional<uint32_t> contorno) override
    {
        ColoriEtichette[posto] = colore;
        ContorniEtichette[posto] = contorno;
    }
    void MostraPostoFuoriTurno(int16_t posto) override { Chiamate << QStringLiteral("FuoriTurno %1").arg(posto); }
    void FinestraInPrimoPiano() override { Chiamate << QStringLiteral("PrimoPiano"); }
    void AggiornaInfo() override { Chiamate << QStringLiteral("Info"); }
    void MostraContornoScarti(bool visibile) override { ContornoScarti = visibile; }
    void RiallineaTavolo(TavoloCarte&) override { Chiamate << QStringLiteral("RiallineaTavolo"); }
    void ScriviCarteRimaste(ImmagineCarta& immagine, int32_t quante) override
    {
        Chiamate << QStringLiteral("Rimaste %1 %2").arg(immagine.Index()).arg(quante);
    }
    ImmagineCarta& ImmagineDi(int32_t indice) override { return immagini_[static_cast<size_t>(indice)]; }

private:
    std::array<ImmagineFinta, NumeroImmagini> immagini_;
    int32_t pila_ = 0;
};

// The card words, the table texts, the frame colours and the lowest meld scale, as the start-up
// loads them.
void PreparaTestiCarte();

// A meld's card numbers from the top down, by where their pictures lie.
std::vector<int32_t> DallAlto(const colGruppoDiCarte& gioco);

// The melds of side `lato` whose card pictures cover some of another's, as pairs of indexes, the
// lower first.
std::vector<std::pair<int32_t, int32_t>> GiochiSovrapposti(TavoloCarte& t, uint8_t lato);
