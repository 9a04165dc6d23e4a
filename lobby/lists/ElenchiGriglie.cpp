/*
 * Passes calls on the lobby lists to the grid that owns the data: table calls go to tavoli_, user
 * calls to utenti_. Nothing is held here beyond the two references, so both grids must outlive
 * this object. Clearing, writing, sorting and redrawing are separate calls, and their order is up
 * to the caller: clear, write the rows one by one, then sort. An exception thrown by a grid passes
 * straight through.
 */
#include "lobby/lists/ElenchiGriglie.h"

#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"

void ElenchiGriglie::RedrawTavoli(bool attivo)
{
    tavoli_.Redraw(attivo);
}

void ElenchiGriglie::RefreshTavoli()
{
    tavoli_.Refresh();
}

void ElenchiGriglie::RedrawUtenti(bool attivo)
{
    utenti_.Redraw(attivo);
}

void ElenchiGriglie::RefreshUtenti()
{
    utenti_.Refresh();
}

void ElenchiGriglie::CancellaTavoli()
{
    tavoli_.CancellaTavoli();
}

void ElenchiGriglie::CancellaUtenti()
{
    utenti_.CancellaUtenti();
}

void ElenchiGriglie::CancellaTavoliUtente()
{
    tavoli_.CancellaTavoliUtente();
}

void ElenchiGriglie::ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                                  int16_t info)
{
    tavoli_.ScriviTavolo(CheGioco, cheTavolo, NGiocanti, nMax, Stato, info);
}

void ElenchiGriglie::SortTavoli()
{
    tavoli_.SortTavoli();
}

void ElenchiGriglie::SortUtenti()
{
    utenti_.SortUtenti();
}

void ElenchiGriglie::ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                                  uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority)
{
    utenti_.ScriviUtente(chi, tipo, Stato, partite, vittorie, abbandoni, titolo, chat, seniority);
}

void ElenchiGriglie::SelezionaUtente(const QString& chi, bool Parziale)
{
    utenti_.SelezionaUtente(chi, Parziale);
}

void ElenchiGriglie::ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato)
{
    utenti_.ElencaUtentiChat(quanti, chi, stato);
}

void ElenchiGriglie::CheckAggiornamento(bool controlla)
{
    tavoli_.CheckAggiornamento(controlla);
}

// Read from the users grid; GrigliaTavoli::Scrivi compares each table's game with this same value.
uint8_t ElenchiGriglie::OldIDGioco()
{
    return utenti_.OldIDGioco;
}

void ElenchiGriglie::AggiornaUtenti()
{
    utenti_.AggiornaUtenti();
}
