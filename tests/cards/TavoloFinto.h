// A table window made of plain records: 108 card pictures (ImmagineFinta), and the views' members
// written down in the order they are called, so a test reads what a window would have shown.
#pragma once

#include "cards/TavoloCarte.h"
#include "tests/cards/ImmagineFinta.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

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
