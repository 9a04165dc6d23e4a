// The window of one open Burraco table: the cloth with its tint, logo and title strip, the stock
// and the card pictures on one painted surface, the seat frames with their name labels, the
// window's buttons, panels and labels, and the members that the dispatcher, the slots and the
// menus call on a table. The window is split by concern: its life and set-up here and in
// frmBurraco.cpp, the seats and the people in frmBurraco_Posti.cpp.
#pragma once

#include "cards/Mosse.h"
#include "cards/superficie/TavoloSuSuperficie.h"
#include "common/FinestraTavolo.h"
#include "common/Generale_Avatar.h"
#include "common/MessaggiClient.h"
#include "platform/DownloadAsincrono.h"
#include "table/GeometriaTavolo.h"
#include "table/TavoloDellaFinestra.h"
#include "table/frmGratz.h"

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ElementoCornice;
class MultiRowLabel;
class QAction;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class Superficie;
class SuperficieCarte;

class frmBurraco : public QWidget,
                   public FinestraConTavolo,
                   public VistaDisegno,
                   public VistaPosti,
                   public VistaPunti,
                   public VistaComandi,
                   public VistaSuoni
{
    Q_OBJECT

    // The painted surface of the cards, a child of the window made before the card table that lays
    // its pictures on it; the card table goes after every other member, so none of them outlives
    // the cards it points to.
    SuperficieCarte* const tela_;
    TavoloDellaFinestra carte_;

public:
    explicit frmBurraco(QWidget* genitore = nullptr);
    ~frmBurraco() override;

    // The window's card table: the cards, the game's phase and the table's seats (IDTavolo,
    // NumeroGiocatori, Posto). It is also what the dispatcher and the menus call for the window's
    // slot; the members that are the window's own it hands back to the window.
    TavoloSuSuperficie& Carte() override { return carte_; }
    const TavoloSuSuperficie& Carte() const { return carte_; }

    // Public variables that the slots set before the set-up (IDTavolo, NumeroGiocatori, Posto,
    // TempoMax and Osservatore are the card table's).
    bool Relax = false;
    int32_t PinelleInPalio = 0;
    int16_t PunteggioUscita = 0;

    // Life.
    void SetTorneo(bool seTorneo) { flgTorneo = seTorneo; }
    bool Torneo() const { return flgTorneo; }
    // Builds the window for its table; once per window, before it is shown.
    void Inizializza();
    // The set-up ran to its end: the window may take input and be shown.
    bool Pronto() const { return pronto_; }
    void MostraTutorial();
    void AttivaChiudiTavolo();

    // Seats and people.
    void SettaPosto(int16_t dove);
    void ResetPosto();
    void AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie, uint8_t abbandoni,
                           uint8_t tipo, uint8_t lvTornei, uint8_t anzianita, const QString& nomeAvatar);
    void PrendoPosto(int16_t dove);
    void RimuoviGiocatore(uint8_t chi, bool fine);
    void RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove);
    bool IsGiocatore() const { return !carte_.Fase.Osservatore(); }
    // The user answered the rematch question no: leaving the table sends no second no.
    void RivincitaRifiutata() { carte_.Fase.RivincitaRifiutata(); }
    void RefreshLabel();
    void ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                           std::span<const uint8_t> Stato);
    void Disconnessione(uint8_t chi, bool Stato, bool giranomi);
    // Message 10: the seat's player lost the link or is back, marked as Disconnessione marks it.
    void Connesso(int16_t posto, bool connesso);
    // Message 89: the seat in turn, counted from the user's own; the countdown moves to it.
    void SetInTurno(uint8_t posto);
    void SetAprendo(bool aprendo);
    void SetRefresh();
    void AzzeraTavolo();
    // The card play's seat services.
    void RuotaPosti() override;
    void ScriviEtichettaPosto(int16_t posto, bool completo) override;
    // The card play's other services over the window's controls.
    void PannelliDavanti(bool tutti) override;
    void MostraPulsantiOrdine(bool visibili) override;
    void AbilitaVediScarti(bool abilitato) override;
    void AttivaOrologioTurno(bool attivo) override;
    void NascondiTempo() override;
    void ScriviPunti(int32_t squadra, const QString& testo) override;
    void MostraPunti(bool visibili) override;
    void SvuotaPosto(int32_t posto) override;
    // Gathers the 108 pictures into the stock and puts the label under the piles.
    void PreparaMazzo();

    // What the window holds about its seats and people, for the panels and for tests.
    const QString& NomePosto(int32_t assoluto) const { return NomiPosti.at(size_t(assoluto)); }
    uint8_t DatoPosto(int32_t elemento, int32_t assoluto) const { return DatiPosti[elemento][assoluto]; }
    int16_t PostoChiesto() const { return PostoRichiesto; }
    const QStringList& ElencoOsservatori() const { return Osservatori; }
    const QString& Persone() const { return TestoPersone; }
    const QString& Parametri() const { return TestoParametri; }
    const QString& Titolo() const { return TestoTitolo; }
    bool Aprendo() const { return flgAprendo; }
    bool RefreshSospeso() const { return flgRefreshSospeso; }
    const Geometria::GeometriaTavolo& Misure() const { return *geometria_; }

    // Controls, by the names the window's procedures use. Seat arrays are by place.
    SuperficieCarte* picTavolo() const { return tela_; }
    ::Superficie* picTitolo = nullptr;
    ::Superficie* cmdEsci = nullptr;
    ::Superficie* cmdLobby = nullptr;
    ::Superficie* cmdMenu = nullptr;
    ::Superficie* cmdChiamaBot = nullptr;
    QLabel* cmdTerminate = nullptr;
    QLabel* cmdMinimize = nullptr;
    ::Superficie* imgChat = nullptr;
    ::Superficie* imgChatInfo = nullptr;
    QTextEdit* txtChat = nullptr;
    QLineEdit* txtChatOut = nullptr;
    QTextEdit* txtInfo = nullptr;
    QLabel* imgTabChat = nullptr;
    QLabel* imgTabInfo = nullptr;
    QLabel* imgPerSeme = nullptr;
    QLabel* imgPerValore = nullptr;
    QLabel* lblTitolo = nullptr;
    QLabel* lblTempo = nullptr;
    ::Superficie* picTempo = nullptr;
    QLabel* lblTempo2 = nullptr;
    QLabel* lblNoChat = nullptr;
    std::array<QLabel*, 2> lblPunti{};
    QLabel* lblVediScarti = nullptr;
    QLabel* lblSegnala = nullptr;
    QLabel* lblParametri = nullptr;
    QLabel* lblOsservatori = nullptr;
    std::array<::Superficie*, 4> fraPosto{};
    std::array<::Superficie*, 4> picAvatar{};
    std::array<QLabel*, 4> imgAnzianita{};
    std::array<QLabel*, 4> lblGioc1{};
    std::array<QLabel*, 4> lblGioc2{};
    std::array<std::unique_ptr<MultiRowLabel>, 4> EtichettePosti;
    QTimer* tmrChiudiTavolo = nullptr;
    QTimer* tmrTurno = nullptr;

    // The window's cloth with its tint, shared by every window of its size and tint; the logo lies
    // over it in a picture of its own (RiquadroLogo, in pixels of the window). Frames and the title
    // strip copy the part under them from both.
    const QImage& ImmagineFinestra() const { return immagine_; }
    const QImage& ImmagineLogo() const { return logo_; }
    const QRect& RiquadroLogo() const { return riquadroLogo_; }

    // Draws one seat frame at (sinistra, alto) twips for seat `posto` (255: the frame's own
    // place), with the invitation to sit when asked.
    void DisegnaPosto(int32_t luogo, float sinistra, float alto, uint8_t posto, bool invito);
    // Moves the seat's avatar box to the occupied frame's place of `luogo` with its square size.
    void PosaAvatar(int32_t luogo);
    // Puts every name label into its frame and fits the font: the labels are blanked first
    // unless `conTesto`.
    void ImpostaEtichette(bool conTesto);
    // Replaces or extends the title strip's text and draws it again.
    void ScriviTitolo(bool aggiungi, const QString& testo);

    // Leaving and unloading.
    // Connects the leave button and the close picture to the leave; once, as the window is made.
    void CollegaUscita();
    // The unload: the turn clock stops and the slot is given back, unless the program is ending or
    // the window holds no table (IDTavolo not above 0). False while the release waits for the packet
    // being read: the window stays, its slot closing. An unloaded window hides and is deleted from
    // the event loop, so no member of it runs on a freed object.
    bool Scarica();
    bool Scaricata() const { return scaricata_; }
    // The leave button: nothing while the table state loads; an observer, a player before the deal
    // of a normal table and anyone after the game leave at once; a player otherwise is asked first.
    void cmdEsci_Click();
    // Leaving: the slot closing, the window hidden, a pending rematch refused, the server told, the
    // lobby in front. The window stays until the server confirms. A failure ends it silently.
    void Esci();
    bool InUscita() const { return flgInUscita; }

private:
    bool scaricata_ = false;
    // The table tests mark a window set up without running its set-up.
    friend struct SegnaTavoloPronto;

public:
    // Melds: the meld and attach reports replayed on the window's cards, and what the window does for
    // a meld request.
    void GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo);
    void AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte);
    void ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto);
    bool RiordinamentoCarte() const;
    void PuntatorePredefinito() override;

    // Turn and clock: the clock's tick, the countdown box, the seats' labels and avatars, the
    // sounds, the pile-view label and the card flights' options, over the window's controls.
    bool AnimazioniSpente() const;
    bool SuoniSpenti() const;
    // Card play's options are those of the shared menu, kept as they change.
    void SeguiOpzioni();
    void Suona(const QString& nome) override;
    void FermaSuono() override;
    void FinestraInPrimoPiano() override;
    void MostraPostoFuoriTurno(int16_t posto) override;
    void ColoraEtichettaPosto(int16_t posto, uint32_t colore, std::optional<uint32_t> contorno) override;
    void MostraTempo(int16_t posto, int32_t secondi, uint32_t colore, bool visibile) override;
    void MostraContornoScarti(bool visibile) override;
    PuntoTavolo PosizioneScarto(int32_t n) const;
    void MostraDidascaliaVediScarti(const QString& testo) override;
    void AllargaScarti(TavoloCarte& t);
    // The clock's tick, every 500 ms while a hand runs.
    void tmrTurno_Timer();
    // Connects the turn clock and the pile-view label; once, as the window is made.
    void CollegaTurno();
    // The seat and place the countdown box was last laid at, to copy the frame behind it only then.
    int16_t postoTempo_ = -1;
    QRect riquadroTempo_;
    // Selection, clicks and dragging.
    void AggiornaTrascinamento() override;
    void AggiornaEvidenzia() override;
    void NascondiEvidenzia() override;
    void AggiornaPuntatore() override;
    void AbilitaPulsantiOrdine(bool abilitati) override;
    void MostraAvviso(const QString& testo) override;
    // The table asked again with the notice over this window.
    void RiallineaTavolo(TavoloCarte& t) override;
    // A move goes only on a live link of a logged-in user.
    bool InviaMossa(const Messaggi::Messaggio& mossa) override;
    void AttendiRisposta(bool attesa) override;
    // How long a move sent waits for the server's answer before the cards are given back: a
    // reconnection that cannot connect gives up within about this time.
    static constexpr int AttesaRispostaMossa = 30000;
    // The outline over a dragged card and the frame round the own meld under it.
    ElementoCornice* picDrag = nullptr;
    ElementoCornice* shpEvidenzia = nullptr;
    QTimer* tmrRispostaMossa = nullptr;
    Carte::RicevitoreMosse& Mosse() { return *mosse_; }
    // Connects the surface's mouse events and the sort buttons to the card play; once, as the
    // window is made.
    void CollegaMosse();
    std::unique_ptr<Carte::RicevitoreMosse> mosse_;

    // Leaving the table and the rematch.
    // The outcome of a rematch that did not happen: both rematch flags cleared, then every player's
    // answer shown in a message box over the window. A message it cannot read ends it silently.
    void Rivincita(const QByteArray& pac);

    // Table menu and window buttons: the drawn menu under the menu button with its nine items, the
    // per-seat chat and avatar switches and its two panels, the chat abuse report, the lobby,
    // minimise and close buttons, and the call for a bot (frmBurraco_Menu.cpp).
    ::Superficie* picFakeMenu = nullptr;
    // Item 0 exists from the start, the other eight come with the first opening; after them, two
    // switches per seated player but the user.
    std::vector<QLabel*> lblMenuItem;
    // The menu button: the seated players' nicks go to the table's own switches, then the menu (or
    // a panel) closes when it is open and opens otherwise.
    void ApriMenuTavolo();
    void lblMenuItem_MouseMove(int Index);
    void lblMenuItem_Click(int Index);
    void lblSegnala_Click();
    void cmdLobby_Click();
    void cmdMinimize_Click();
    void cmdChiamaBot_Click();
    void NascondiMenuTavolo() override;
    bool MenuAperto() const;
    // Connects the menu, its items and the window buttons; once, as the window is made.
    void CollegaMenu();

private:
    void MostraMenuTavolo();
    // Creates items 1 to 8 and lays the nine out, once.
    void CreaVociMenu();
    // The per-seat switches' items for the players seated now: their captions follow the table's
    // own switches, so they always offer the opposite of what is set.
    void AggiornaVociPosti();
    // The box's background and rounded frame, which also wipes a hover highlight.
    void DisegnaFondoMenu();
    // One of the two panels in the menu's box: `testo` (the caption kept when null) at its width,
    // widened to the menu button's when `minimoPulsante`.
    void MostraPannelloMenu(QLabel* pannello, const QString* testo, bool minimoPulsante);
    void VocePosto_Click(int Index);
    // The seat each per-seat item stands for and whether it is the avatar switch.
    struct VocePosto
    {
        int assoluto = -1;
        bool avatar = false;
    };
    std::vector<VocePosto> vociPosti_;

public:
    // Table chat and the chat and information panels: the received lines in seat colours with the
    // user's mutes and black list, the line sent with Enter, the panel's tabs, dragging and hiding,
    // and the removal from the table.
    // Virtual: a test window writes the lines down instead.
    virtual void ScriviChat(const QString& chi, const QString& testo);
    void NotificaKick(const QString& daChi);
    // The chat's one visibility: the hide/show label, the table menu's chat item and the typing
    // anywhere in the window all follow it. While hidden, nothing typed reaches the input line and
    // nothing is sent.
    void MostraChat(bool visibile);
    bool ChatVisibile() const { return chatVisibile_; }
    // The mute of absolute seat `assoluto` (the table menu's item seat + 1). A mute belongs to the
    // player who sits there: a new occupant starts unmuted, a player moving seat keeps it.
    bool ChatPostoMuta(int assoluto) const;
    void MutaChatPosto(int assoluto, bool muto);
    // A player sits at an absolute seat; called as the seat takes the nick.
    void ChatNuovoOccupante(int16_t dove, const QString& chi);
    // Enter in the input line.
    void txtChatOut_Invio();
    void lblNoChat_Click();
    void imgTabInfo_Click();
    bool SchedaInfo() const { return flgSchedaInfo; }
    // Connects the chat's boxes, the panels, the tabs and the label; once, as the window is made.
    void CollegaChat();

private:
    class frmMenu* MenuDelTavolo() const;
    void PannelloPremuto(int x, int y);
    void PannelloMosso(int x, int y);
    // The hide/show label just above the chat panel.
    void PosaEtichettaChat();
    // Only the check mark of the seat's mute.
    void SpuntaMutoPosto(int assoluto, bool muto);
    // Reads the seats' check marks into the muted players.
    void RaccogliMutiChat();
    bool chatVisibile_ = true;
    bool flgTrascinaPannello = false;
    int XPresaPannello = 0;
    int YPresaPannello = 0;
    // The nick each seat's mute mark stands for: the last player seen sitting there; and the
    // players the user muted at this table.
    std::array<QString, 4> occupantiChat_;
    QSet<QString> mutiChat_;

public:
    // Hand and game scores: the result window of every hand and of the game's end, the teams'
    // running scores, the table-points labels and the score lines of the information log.
    void MostraPunteggi(std::span<int16_t> ListaValori);
    void SettaPunteggio(uint8_t QualeSquadra, int16_t Punti);
    void SetPuntiTerra(int16_t quanti0, int16_t quanti1);
    void FinePartita(const QByteArray& puntiFine);
    void ScriviPunteggiInfo(int16_t punti0, int16_t punti1) override;
    // Closes the table's result window without bringing the table back to the front: leaving the
    // table calls it.
    void ChiudiRisultato();
    // The result window on screen now, if any.
    frmGratz* Risultato() const { return risultato_; }
    // The last finished hand's values (the points in hand with their sign turned), 0 before one.
    const std::array<int32_t, 16>& ValoriUltimaMano() const { return PunteggiMano; }

private:
    // Shows every seat's name label, and its avatar where the avatar rule allows it.
    void MostraEtichetteEAvatar();
    // The table's result window made anew (the old one goes) and filled; shown over the table.
    void MostraRisultato(const QString& titolo, const QString& sottotitolo, int16_t colonne, const QStringList& celle,
                         bool fine);
    QPointer<frmGratz> risultato_;

public:
    // Seat avatars: each seated player's picture, from the avatar cache or downloaded from the
    // portal, drawn in the seat's frame and shown by one rule: drawn, its player connected and its
    // avatar switch in the table's menu not marked. Every download is tagged with the seat and
    // the player it was asked for; what arrives for a seat whose player has changed is dropped.
    void DisattivaAvatar(int16_t diChi);
    // The visibility rule for the box of a place.
    bool AvatarVisibile(int luogo) const;
    // A player has just sat at the seat: what was asked for the seat before is forgotten, and the
    // seat's avatar switch follows the player (marked only when the user hid this very player, or
    // the option "no avatars" is marked).
    void PostoOccupatoAvatar(uint8_t posto);
    // The seat's avatar file as the seat knows it: the avatar name + ".jpg", "default.jpg" after a
    // failed download, empty when nobody sits there or the last load failed.
    const QString& FileAvatarPosto(int posto) const { return FileAvatar.at(size_t(posto)); }
    const QImage& AvatarPosto(int posto) const { return AvatarPosti.at(size_t(posto)).immagine; }
    // The download of a seat's avatar that runs now, if any.
    const DownloadAsincrono* DownloadAvatar(int posto) const { return ad1.at(size_t(posto)); }
    // The caps of an avatar download: milliseconds in all, and without any byte arriving.
    static constexpr int TempoMassimoAvatar = Generale::TempoMassimoDownloadAvatar;
    static constexpr int InattivitaMassimaAvatar = Generale::InattivitaMassimaDownloadAvatar;
    // The bytes the avatar boxes shared by the table windows hold now (at most 16 MB).
    static qint64 CostoRiquadriAvatar();

private:
    struct RichiestaAvatar
    {
        uint32_t numero = 0; // grows at every seating of the seat
        QString nick;        // the player seated then
    };
    void ScaricaAvatar(uint8_t posto, const QString& nomeAvatar);
    void AvatarScaricato(uint8_t posto, uint32_t numero);
    void DownloadAvatarFallito(uint8_t posto, uint32_t numero);
    // The reply belongs to the seat's current request and its player still sits there.
    bool RichiestaAttuale(uint8_t posto, uint32_t numero) const;
    void RimuoviDownload(uint8_t posto);
    // The box of a place shown or hidden by the rule, in front of its frame when shown.
    void MostraAvatar(uint8_t luogo);
    void AvatarAssente(uint8_t posto, uint8_t luogo);
    // The seat's avatar switch in the table's own menu; none while the table has no menu.
    QAction* InterruttoreAvatar(int assoluto) const;
    std::array<RichiestaAvatar, 4> richiesteAvatar_;
    std::array<QPointer<DownloadAsincrono>, 4> ad1;
    // The players whose avatar the user hid with the table's switches, in lower case.
    QStringList avatarNascosti_;

signals:
    // The seat frame of a place was clicked.
    void PostoCliccato(int luogo);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Set-up steps.
    void CreaControlli();
    void DisegnaSfondo();
    void PosizionaPulsanti();
    void PosizionaPannelli();
    void CreaPosti();
    void PosizionaPosti();
    void DisegnaPannelloChat();
    void imgTabChat_Click();
    void CreaGruppi();
    void CreaMenuTavolo();
    void DisegnaIconePosto(::Superficie* cornice, uint8_t posto);
    // The window's background under `zona` (pixels of the window), cloth and logo, drawn at the top
    // left of `destinazione`; and the same under a control of the window, over all of it.
    void DisegnaFondo(::Superficie* destinazione, const QRect& zona) const;
    void CopiaFondo(::Superficie* destinazione) const;
    // Moves a control to a place and size given in twips of the window.
    void PosaTwips(QWidget* controllo, double sinistra, double alto, std::optional<double> larghezza = {},
                   std::optional<double> altezza = {}) const;
    double TwipsX() const;
    double TwipsY() const;

    // Seats.
    void fraPosto_Click(int Index);
    void AggiornaOsservatori(const QString& nick, bool uscita);
    int16_t CercaPosto(const QString& nick) const;
    void AggiornaInfo() override;
    // The people text from the seats and the observers; `escluso` (a nick leaving the table) is
    // left out.
    void ScriviPersone(const QString& escluso = QString());
    // The place where a seat is drawn now, and the seat drawn at a place.
    uint8_t LuogoDi(int assoluto) const;
    uint8_t AssolutoDi(int luogo) const;
    // The user switched the seat's avatar off in the table's own menu (item seat + 1).
    bool AvatarSpento(int assoluto) const;
    // Derived from the names: the seats taken.
    void ContaSeduti();
    // Every hand covered, of the kind of its place, as the set-up gives them.
    void ManiCoperte();
    // The user only watches: the places are the seats, seat 0 at the bottom, and the bottom hand
    // is a covered one like the others.
    void PostiDaOsservatore();
    // The seat's avatar box and its data when it gets none.
    void NessunAvatar(uint8_t dove, uint8_t luogo);
    // The seat's avatar when a player sits (`predefinito`: the default picture), and a seat's
    // kept picture drawn at a place.
    void CaricaAvatar(uint8_t posto, const QString& nomeAvatar, bool predefinito);
    void DisegnaAvatar(uint8_t postoRelativo, const Generale::AvatarLetto& avatar, uint8_t posto);
    // The close request and the unload.
    void tmrChiudiTavolo_Timer();

    // The smallest point size the seat labels are shrunk to when they do not fit their frames.
    static constexpr float DimensioneMinimaEtichette = 6;
    static constexpr int32_t LarghezzaChatBase = 451;
    static constexpr int32_t AltezzaChatBase = 228;

    std::unique_ptr<Geometria::GeometriaTavolo> geometria_;
    ElementoCornice* shpScarti_ = nullptr;
    bool flgSchedaInfo = false;
    QImage immagine_;
    QImage logo_;
    QRect riquadroLogo_;
    bool pronto_ = false;

    bool flgTorneo = false;
    bool flgInUscita = false;
    bool flgTutorialMostrato = false;
    bool flgEtichetteImpostate = false;
    bool flgNascondiPunteggio = false;
    bool flgChatAttiva = true;
    bool flgAprendo = false;
    bool flgRefreshSospeso = false;
    std::array<QString, 4> NomiPosti;
    uint8_t DatiPosti[3][4];
    int16_t PostoRichiesto = -1;
    QStringList Osservatori{QString()};
    QString TestoPersone;
    QString TestoParametri;
    QString TestoTitolo;
    std::array<QString, 4> FileAvatar;
    // The last avatar picture of each seat, by seat, with its fingerprint, kept to draw it again
    // at its new place.
    std::array<Generale::AvatarLetto, 4> AvatarPosti;
    std::array<int32_t, 16> PunteggiMano{};
};
