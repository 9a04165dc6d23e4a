// The card state of a table window, without the window: hands, discard pile, pozzetti and meld
// sets, the card sizes and places, the turn, selection and pozzetto flags, the burraco frames and
// the pile-view caption. What it shows and plays goes through the window's views (VisteTavolo.h):
// the table window gives them over its painted surface, tests with plain records. Lengths are
// twips of the table window.
#pragma once

#include "cards/ArriviDistribuzione.h"
#include "cards/CorniciBurraco.h"
#include "cards/FaseTavolo.h"
#include "cards/MisureTavolo.h"
#include "cards/VisteTavolo.h"
#include "cards/clsGruppi.h"
#include "cards/colGruppoDiCarte.h"
#include "common/FinestraTavolo.h"
#include "common/Generale_Invio.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ImmagineCarta;

class TavoloCarte : public FinestraTavolo
{
public:
    static constexpr int32_t NumeroImmagini = 108;
    // Rows of a side's meld area that the window sizes for; more are kept when more come.
    static constexpr int32_t RigheGiochi = 11;

    TavoloCarte();
    ~TavoloCarte() override;

    // What card play shows and plays goes through the window's views; each does nothing until the
    // window gives its own (Collega).
    void Collega(const VisteTavolo& viste);
    VistaCarte& Immagini() const { return *carte_; }
    VistaDisegno& Disegno() const { return *disegno_; }
    VistaPosti& Posti() const { return *posti_; }
    VistaPunti& Punti() const { return *punti_; }
    VistaComandi& Comandi() const { return *comandi_; }
    VistaSuoni& Suoni() const { return *suoni_; }

    // The user's options that card play follows, as the window last read them: no card flights,
    // no sounds, and the reordering of a side's melds by size before the side shrinks.
    struct OpzioniCarte
    {
        bool AnimazioniSpente = false;
        bool SuoniSpenti = false;
        bool RiordinamentoCarte = false;
    };
    OpzioniCarte Opzioni;

    // Public variables (NumeroGiocatori, Posto and IDTavolo come with FinestraTavolo).
    // Where the game stands: read by everyone, changed only through its named steps.
    FaseTavolo Fase;
    int16_t TempoMax = 0;
    int16_t NumeroTurno = 0;
    int16_t GiocatoreInTurno = 0;
    float SpazioH = 0;

    // The groups, by relative seat for the hands; the melds of side 0 (own) and 1.
    colGruppoDiCarte Mani[4];
    colGruppoDiCarte PilaScarti;
    colGruppoDiCarte Pozzetti[2];
    clsGruppi Giochi[2];
    // The index of the next stock picture and the key of the next card added to any group.
    int32_t ProssimaCarta = 0;

    AreaCarte AreaMano;
    AreaCarte AreaAltreMani;
    AreaCarte AreaMazzo;
    AreaCarte AreaGiochi[2];
    PuntoTavolo InizioMano[4];
    PuntoTavolo PosizioniPozzetti[22];
    float Alzata = 0;
    float ScalaGiochi[2] = {1, 1};
    float SinistraGiochi[2] = {0, 0};
    float DestraGiochi[2] = {0, 0};
    float AltoGiochi[2] = {0, 0};
    PuntoTavolo PosizioniEtichette[4];

    // The largest card count of a meld in each row of a side's meld area; 0 for a row never
    // written.
    float CarteRigaGiochi(uint8_t lato, int32_t riga) const;
    void SetCarteRigaGiochi(uint8_t lato, int32_t riga, float carte);
    void AzzeraCarteRigaGiochi(uint8_t lato);
    int32_t RigheScritte(uint8_t lato) const;

    // Selection, turn and drag.
    int16_t NumSelezionate = 0;
    int16_t UltimaCliccata = 0;
    int32_t GiocoEvidenziato = -1;
    int16_t CartaTrascinata = -1;
    int16_t CartaPremuta = -1;
    float PresaX = 0;
    float PresaY = 0;
    bool CarteDisattivate = false;
    bool flgGruppiInMovimento = false;
    bool flgOrdineDiscendente = false;
    bool flgRidimensionaGiochi = false;

    // The burraco frames with NumCorniciBurraco, CorniceLampeggiante, CorniceAttesa and
    // CorniceGioco.
    CorniciBurraco Cornici;

    // Pozzetti, hand and game.
    bool PozzettoPresoSquadra[2] = {false, false};
    bool PozzettoPresoPosto[4] = {false, false, false, false};
    uint8_t GiocatoriSeduti = 0;
    int16_t NumeroSmazzata = 0;
    QString TestoInfo;
    int16_t PunteggiPosti[4] = {0, 0, 0, 0};
    bool AvatarCaricato[4] = {false, false, false, false};
    bool PostoDisconnesso[4] = {false, false, false, false};
    float OraInizioTurno = 0;
    // The progress of the newest card flight, 0 once every card has landed; not a sign that the
    // table is busy.
    float AvanzamentoAnimazione = 0;

    // The window's scale: twips in one pixel, its own scale factor, and the card-size option.
    float TwipsPerPixel = 15;
    float FattoreScala = 1;
    float DimensioneCarte = 1;

    // Card picture `indice`, 0 to 107; error 340 for any other.
    ImmagineCarta& imgCarta(int32_t indice);

    // The step of this table's card flights, as the dispatcher set it for this table alone.
    void ImpostaVelocita(float passo) override { velocita_ = passo; }
    float VelocitaAnimazioni() const { return velocita_; }

    // Whether a card moved now flies (else it jumps to its place): flights are on and the table
    // is not being rebuilt.
    bool VoliAnimati() const;
    // The table is being rebuilt from the server's state, or the own seat given back.
    bool InRicostruzione() const;

    // The cards of the deal on their way, and the own turn that waits for the last of them.
    ArriviDistribuzione Arrivi;
    // A card of the deal sent off to seat `posto` (ArriviDistribuzione::Altrove for the first
    // discard and the pozzetti): counted until it lands, at once when it is at its place already.
    void CartaDistribuita(ImmagineCarta& immagine, int posto);
    // The deal has sent every card: the own turn that waits for them starts when none is left on
    // its way.
    void DistribuzioneInviata();
    // A picture has landed: a card of the deal is counted on its seat's label, and once the last
    // one is down the own turn that waited for it starts.
    void CartaArrivata(int32_t indice);
    // The cards of the seat's hand that have reached it: those of the deal still on their way are
    // not counted yet.
    int32_t CarteArrivate(int16_t posto) const;
    // Flies a picture from (x0, y0) to (x1, y1), made visible and brought to the front; it ends
    // on its target.
    void AnimaCarta(ImmagineCarta& immagine, float x0, float y0, float x1, float y1);

    // The card-play members the dispatcher calls, done with the procedures of cards/. A window
    // that paces its flights calls the steps of Carte::Distribuzione itself instead.
    void ResetTavolo() override;
    void AzzeraTavolo() override;
    void ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto) override;
    void ServiPozzetti(bool Due) override;

    // The caption of the pile-view switch, shown by the window's switch as it changes.
    const QString& DidascaliaVediScarti() const { return didascaliaVediScarti_; }
    void SetDidascaliaVediScarti(const QString& testo);
    // A drag that runs is put away.
    void FineTrascinamento();
    // The start of the turn whose end sound has played: one end sound a turn.
    float FineTurnoSuonata = -1;
    // A draw or take the server asked of an empty source during a rebuild was reported in this hand.
    bool FonteVuotaSegnalata = false;
    // The whole table has been asked again, for a draw or take from a source emptier than the
    // server's, and has not been laid afresh yet.
    bool TavoloRichiesto = false;
    // The window's members the dispatcher calls for turns, draws and discards.
    void InizioTurno(uint8_t chi) override;
    void AggiornaStatoPartita(uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno) override;
    void AggiornaOffsetTempo(int16_t TempoTrascorso) override;
    void ImpostaPescato(uint8_t ha_pescato) override;
    void HaPresoIlPozzetto(uint8_t chi, uint8_t preso) override;
    void SettaPozzetto(uint8_t QualeSquadra, uint8_t preso) override;
    void Scarta(uint8_t chi, int16_t cosa, int16_t Index) override;
    void Pesca(uint8_t chi, bool DalMazzo, std::span<const int16_t> quali) override;
    void PrendiCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte) override;
    // Selection, clicks and dragging.
    // The outline that follows a dragged card, and the frame round the own meld under it or under
    // the pointer: places and sizes, and whether each is shown.
    AreaCarte CorniceTrascinata;
    bool CorniceTrascinataVisibile = false;
    AreaCarte CorniceEvidenzia;
    bool CorniceEvidenziaVisibile = false;
    // The table shows the pointer that says a new meld may be laid.
    bool PuntatoreGioco = false;
    // A move went to the server and its answer is awaited.
    bool MossaInAttesa = false;
    // Disables or enables every card picture and the sort buttons (Carte::DisattivaCarte).
    void DisattivaCarte(bool Disattivo) override;
    // Melds are being laid or a side re-formed: a move made now would nest in it. Card flights do
    // not count: a flying card lies at its place already.
    bool MovimentoInCorso() const;

private:
    float velocita_ = VelocitaNormale;
    VistaCarte* carte_;
    VistaDisegno* disegno_;
    VistaPosti* posti_;
    VistaPunti* punti_;
    VistaComandi* comandi_;
    VistaSuoni* suoni_;
    QString didascaliaVediScarti_;
    std::vector<float> carteRiga_[2];
};

namespace Carte {

// Fills the width and height of a card size for a group kind: 0 and 1 the meld cards of that
// side, 2 the cards of the stock and of the other seats' hands, 255 the own hand's; any other
// kind leaves it.
void DimensioniCarta(const TavoloCarte& t, AreaCarte& area, uint8_t tipo);

} // namespace Carte
