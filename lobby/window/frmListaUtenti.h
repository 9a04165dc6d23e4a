// The lobby window: the rooms' users and tables, the table detail, the public and private chat,
// the room list and the tournament panel, laid out by its load on the work area against a
// 1024 x 768 design and painted on its persistent background. Its grids are public so the lists,
// the chat and the tournament classes work on them directly; it fills none of them itself.
#pragma once

#include "common/ServiziLobby.h"
#include "lobby/chat/VistaChat.h"
#include "lobby/lists/VistaCerca.h"
#include "lobby/lists/VistaDettaglio.h"
#include "lobby/lists/VistaTavoli.h"
#include "lobby/lists/VistaUtenti.h"
#include "lobby/tournaments/VistaTornei.h"
#include "lobby/window/DisposizioneLobby.h"
#include "lobby/window/VistaStanze.h"
#include "ui/Superficie.h"

#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class CercaUtenti;

class AvvisiTornei;
class ChatPubblica;
class ElenchiGriglie;
class DettaglioTavolo;
class DettaglioTorneo;
class Griglia;
class GrigliaTavoli;
class GrigliaUtenti;
class MessaggiPrivati;

class ListaTornei;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;

class frmListaUtenti : public Superficie,
                       public VistaTornei,
                       public VistaStanze,
                       public VistaChat,
                       public VistaCerca,
                       public VistaTavoli,
                       public VistaUtenti,
                       public VistaDettaglio
{
    Q_OBJECT

public:
    frmListaUtenti();
    ~frmListaUtenti() override;

    // The one lobby window while it is loaded, else nullptr.
    static frmListaUtenti* Istanza();

    // The title label and the window caption, and the title painted across the top band.
    void SetTitolo(const QString& testo);
    // The membership button by the own user kind.
    void SetPulsanti();
    // Gives the parameters box its borderless rounded background, always from the place the load
    // gave it, so that each return to a table room leaves it where the last one did.
    void IncassaParametri();

    // Layout scale and the top of the panel area (design pixels), as the load set them.
    float RapportoX = 1;
    float RapportoY = 1;
    int32_t AltezzaTestata = DisposizioneLobby::AltezzaTestata;
    // The whole layout of the last load.
    const DisposizioneLobby& Disposizione() const { return disposizione_; }

    // Window state the load sets.
    int32_t RigaUtenti = 1;
    int32_t RigaTavoli = 1;
    QMap<int32_t, QString> NomiTornei;
    uint8_t OldIDGioco = 2;
    // Sort state of the tournament panel's grids.
    uint8_t TipiOrdineTornei[9] = {};
    int32_t RigaTornei = 1;
    int32_t ColonnaOrdineTornei = 7;
    uint8_t TipiOrdineTavoliTorneo[3] = {};
    int32_t RigaTavoliTorneo = 1;
    int32_t ColonnaOrdineTavoliTorneo = 0;
    uint8_t TipiOrdineIscritti[5] = {};
    int32_t RigaIscritti = 1;
    int32_t ColonnaOrdineIscritti = 0;

    // Title and menu bar.
    QLabel* lblTitolo;
    Superficie *imgMnuOpzioni, *imgMnuStrumenti, *imgMnuClassifica, *imgMnuMail;
    QLabel *cmdMinimize, *cmdTerminate;
    // Rooms.
    Superficie *picStanza, *cmdStanze, *picListaStanze, *txtInfoStanza, *cmdVaiStanza;
    std::vector<Superficie*> cmdListaStanze;
    // Users, tables and table detail.
    Superficie *picUtentiConnessi, *picTavoliOccupati, *picInfoTavolo, *picInfoUtente;
    Griglia *grdUtenti, *grdLista, *grdInfo, *grdTavoliUtente;
    QLineEdit* txtCercaUtente;
    Superficie* cmdCerca;
    QLabel* lblLegenda;
    QPlainTextEdit* txtParam;
    Superficie *cmdApriTavolo, *cmdVaiTavolo, *cmdEntraCoppia, *cmdVaiPrivato, *cmdProfilo, *cmdAggiorna, *cmdLogout,
        *cmdEsci, *cmdContatti, *cmdAssociati;
    // Chat: txtChat[0] is the model of the rooms' chat grids.
    std::vector<Griglia*> txtChat;
    Griglia* txtMessaggio;
    QLineEdit *txtOutChat, *txtOut;
    Superficie* picDivisore;
    QCheckBox* chkSound;
    QLabel *lblSound, *lblTest, *lblTest2;
    Superficie *cmdInvia, *cmdInviaPrivato;
    // Tournament panel.
    Superficie* picSfondoTornei;
    Griglia *grdListaTornei, *grdInfoTorneo, *grdTavoliTorneo, *grdInfoTavoloTorneo, *grdUtentiIscritti;
    QCheckBox *chkMostraTornei, *chkNoTerminati;
    QLabel *lblMostraTornei, *lblNoTerminati, *lblRegolamentoTornei, *lblTempoServer, *lblTestTornei;
    Superficie *cmdIscriviti, *cmdCancellati, *cmdOsservaTavolo, *picOraServer;
    // Hidden holders.
    Superficie* picCondividi;
    std::vector<Superficie*> picTempIco;
    QTimer* tmrTutorial;

    // Furniture: the menu bar, the counters, the new-mail mark, the clock, the membership
    // reminder, dragging by the top band, the minimise and close pictures, and what the window
    // does when it is activated, deactivated and unloaded.
    struct StatoArredi
    {
        // A menu picture whose pop-up counts as open: its next click only clears the mark.
        bool flgMenuOpzioni = false;
        bool flgMenuStrumenti = false;
        bool flgMenuClassifica = false;
        bool flgMenuMessaggi = false;
        bool flgTrascina = false;
        float TrascinaX = 0;
        float TrascinaY = 0;
        // The lobby's tutorial page has been shown, or tried, in this run.
        bool flgTutorialMostrato = false;
        // The lobby's state code of the last keep-alive switch.
        int32_t CodiceTimer = 0;
    };
    // Kept by the program, not by the window: a log-out unloads the window, a login loads a new
    // one, and these carry on (the tutorial comes once per run).
    static StatoArredi& Arredi();
    void ResettaMenu();
    void AggiornaOrario();
    void MostraAssociati();
    void SetNuoviMessaggi(bool nuovi);
    bool NuoviMessaggi() const { return nuoviMessaggi_; }
    void SetTavoli(int32_t quanti);
    void SetConnessi(int32_t quanti);
    void ScriviTavoliOccupati(const QString& n);
    void ScriviUtentiConnessi(const QString& n);
    // The four menu pictures' clicks; each waits (without blocking) for its pop-up to close.
    void ApriMenu(Superficie* figura);
    void tmrTutorial_Timer();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();

private:
    void Arreda();
    // Takes the furniture's event watcher off the window and its controls before they go, so that
    // nothing the window's destruction sends reaches a window already half gone.
    void SmontaArredi();
    QObject* filtroArredi_ = nullptr;
    void EvidenziaMenu(Superficie* figura);
    void DidascaliaMenu(Superficie* figura);
    bool& ApertoMenu(Superficie* figura);
    bool nuoviMessaggi_ = false;
    QString oraDisegnata_;
    // End of the furniture.

public:
    // The parts the window hosts, one each, made by OspitaParti once the load has placed their
    // controls: the users and tables grids with the lists' members over them, and the public chat.
    // They go before the window's controls they work on.
    std::unique_ptr<GrigliaUtenti> Utenti;
    std::unique_ptr<GrigliaTavoli> Tavoli;
    // What the users grid asks of the tables grid: the hidden grid of a user's tables emptied and
    // the pending refresh ended.
    void CancellaTavoliUtente() override;
    void CheckAggiornamento(bool controlla) override;
    // The table detail and information panel, which the lists hand the detail and a user's tables.
    std::unique_ptr<DettaglioTavolo> Dettaglio;
    // What the tables grid's selection asks of the detail: the information panel and the points
    // heading.
    void MostraInfoTavolo(const QString& testo, const QString& chi) override;
    void IntestaInfo() override;
    std::unique_ptr<ElenchiGriglie> Elenchi;
    std::unique_ptr<ChatPubblica> Chat;
    // The rooms, made by the registered PartiLobby as a child of the window; nullptr without one.
    StanzeLobby* Stanze = nullptr;
    // The room title strip above the lists; the rooms' chat grids are made when they are missing.
    void ScriviStanza(const QString& cosa);
    // Only the current room's chat grid shows, in front.
    void MostraChatStanza();
    // Repaints the chat panel: its frame and titles, the two input boxes and the rounded boxes of
    // the private pane and of the current room's grid.
    void DisponiChat() override;
    // Whether `nick` is listed among the moderators and staff at the top of the users grid.
    bool StaffConnesso(const QString& nick) override;
    // Asks the server for the tournament list, once the window has its list.
    void RichiediTornei() override;

public:
    // User search, profile requests and the selected-user panel: the search box and button, the
    // profile button, the heading above the users grid and the user named on the splitter bar.
    std::unique_ptr<CercaUtenti> Cerca;
    // Joins the search part to the users grid's selection, the detail's avatar, the chat's bar and
    // the load's painting of the panel, and paints the panel for no user.
    void AgganciaCerca();
    // The search part's caption of the splitter bar, painted by the chat that owns the bar.
    void ScriviDivisore(const QString& didascalia) override;
    // The users grid's selection painted on the panel, and the user a private line goes to named
    // on the bar.
    void MostraUtente(const QString& nick) override;
    void MostraDestinatario(const QString& nick) override;
    // The avatar of the user whose tables the detail listed, on the bar. The own tables are asked
    // for at once unless the table entry the window hosts takes them.
    void ScaricaAvatar(const QString& nomeAvatar) override;
    // The user last chosen in the users grid, whose tables a listing that is no recovery shows. The
    // grid, made afresh by each load, keeps it and its row.
    QString UtenteSelezionato() override;

public:
    // The tournament detail under the tournament list (its tables, entrants and prize link), and
    // the tournament notices with the names of rounds and tournaments.
    std::unique_ptr<DettaglioTorneo> DettaglioTornei;
    std::unique_ptr<AvvisiTornei> AvvisiTorneo;

public:
    // The commands that lead out of the lobby (the membership page, the staff's address, a new
    // table, the pair entry, log-out and exit, the close picture) and the icon legend label.
    void cmdAssociati_Click();
    void cmdContatti_Click();
    void cmdApriTavolo_Click();
    void cmdEntraCoppia_Click();
    void cmdLogout_Click();
    void cmdEsci_Click();
    void lblLegenda_Click();
    // The legend window while it is open.
    QWidget* Legenda() const { return legenda_; }

private:
    void CollegaComandi();
    QPointer<QWidget> legenda_;
    // End of the commands.

public:
    // The private messages and the buzz: the pane under the splitter, its line, its send button
    // and the sound option.
    std::unique_ptr<MessaggiPrivati> Privati;

public:
    // Tournaments: the list of the tournament room with its filters, sorting, enrolment and
    // withdrawal, over the panel's grids.
    std::unique_ptr<ListaTornei> Tornei;
    // What the tournament list and detail and the tables grid ask of the window: its table detail
    // cleared.
    void PulisciInfoTavolo() override;

    // Joining tables: the tables grid's double click and the go-to-table and private-table
    // buttons, made over the window by the registered PartiLobby (the table set-up sits above the
    // lobby); the window owns it. Without one they do nothing.
    QObject* Entrata = nullptr;

private:
    void OspitaParti();

    void Form_Load();
    void Carica(int& passo);
    void Applica(QWidget* controllo, const QString& nome);
    void CostruisciControlli();
    void ImpostaGriglie();
    void DisegnaTornei();
    MisureLobby Misura() const;

    DisposizioneLobby disposizione_;
};

// The lobby's furniture as the lower folders reach it: the window itself, its load, title,
// buttons, menus, clock and mail mark, and the keep-alive switch.
class ArrediFinestraLobby : public ArrediLobby
{
public:
    QWidget* Finestra() override;
    void Carica() override;
    void ResettaMenu() override;
    void SetTimerLista(int32_t codice) override;
    void SetTitolo(const QString& testo) override;
    void SetPulsanti() override;
    void AggiornaOrario() override;
    void MostraAssociati() override;
    void SetNuoviMessaggi(bool nuovi) override;
};
