// The windows and services that the program's upper folders offer the lower ones, registered at
// start-up: what the dispatcher, the menus and the message boxes reach through the registries of
// common/. The program's main holds one for its whole run; the end-to-end tests hold one each, so
// that they walk the same roads as the program.
#pragma once

#include "app/ComunitaProgramma.h"
#include "app/VersoUtenteProgramma.h"
#include "common/ServiziTavoli.h"
#include "lobby/community/ListeAmici.h"
#include "lobby/community/Moderazione.h"
#include "lobby/window/PartiLobby.h"
#include "lobby/window/ServiziFinestraLobby.h"
#include "lobby/window/frmListaUtenti.h"
#include "table/Generale_Slot.h"
#include "tables_setup/frmConferma.h"

// The private-table and password dialog, opened for the tables below it.
class DialogoCreaPrivatoProgramma final : public DialogoCreaPrivato
{
public:
    void CambiaPassword() override;
};

// The table services of the program: the table windows' own, and the table options window, which
// lives above the tables, loaded on first use, with its entry as a pair.
class TavoliProgramma final : public TavoliFinestre
{
public:
    QWidget* frmSelBurraco() override;
    QWidget* OpzioniTavoloCaricate() override;
    void EntrataCoppia() override;
};

// What each lobby window hosts of the folders above it, the rooms and the table entry, and what
// its unload releases; the load's counters and panels as a window on its own paints them.
class PartiProgramma : public PartiLobby
{
public:
    StanzeLobby* OspitaStanze(frmListaUtenti& f) override;
    QObject* OspitaEntrata(frmListaUtenti& f) override;
    void AzzeraStanze(frmListaUtenti& f) override;
    void RilasciaIcone() override;
};

// What the lobby's own messages show: the tournaments in the loaded window, the friend and black
// lists' messages applied by the lists.
class VistaPacchettiProgramma final : public VistaPacchettiFinestra
{
public:
    explicit VistaPacchettiProgramma(ListeAmici& liste) : liste_(liste) {}
    void GestisciListe(int16_t IdAzione, const QByteArray& lista) override;

private:
    ListeAmici& liste_;
};

class ServiziProgramma
{
public:
    ServiziProgramma() = default;
    ~ServiziProgramma();
    ServiziProgramma(const ServiziProgramma&) = delete;
    ServiziProgramma& operator=(const ServiziProgramma&) = delete;

    // Registers every window and service below; the stand-ins answer again after Ritira().
    void Registra();
    void Ritira();

    // The lobby window frmListaUtenti, concern by concern: its furniture, its users and tables
    // grids, its room title and chat grids, its public chat, the friend and black lists. The
    // concerns it does not carry yet keep their stand-ins; each part that joins adds its member
    // here and registers it in Registra().
    ArrediFinestraLobby arredi;
    ElenchiFinestraLobby elenchi;
    StanzeFinestraLobby stanze;
    ChatFinestraLobby chat;
    // The friend and black lists: the menu commands, the list window and the list messages.
    ListeAmici liste;
    // The staff's commands on a user of the users grid.
    Moderazione moderazione;
    // The lobby's own packets: tournaments, and the list messages handed on to `liste`.
    PacchettiFinestraLobby pacchetti;
    VistaPacchettiProgramma vistaPacchetti{liste};
    // The community windows: profile, avatar, mail, trophies and the prize shop.
    ComunitaProgramma comunita;
    // The table windows with their slots, the table cloth, the card pictures' loader and the table
    // options window.
    TavoliProgramma tavoli;
    // What the dispatcher shows the user: the program's boxes, notices and confirmation windows.
    VersoUtenteProgramma verso;
    DialogoCreaPrivatoProgramma creaPrivato;
    // The confirmation windows of every question.
    ConfermeTavoli conferme;
    // The parts each lobby window hosts and releases.
    PartiProgramma parti;

private:
    bool registrati_ = false;
};
