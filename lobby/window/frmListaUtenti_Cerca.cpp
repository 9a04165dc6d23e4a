// The lobby window's user search and selected-user panel joined to the parts around it: a
// selection in the users grid paints the panel, any move of the grid's current row names on the
// splitter bar the user a private line goes to, a user's tables bring the avatar, and the chat
// writes the splitter bar's caption.
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/DettaglioTavolo.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"

void frmListaUtenti::AgganciaCerca()
{
    Cerca->Collega(*this);
    // The load painted the panel's place before the panel existed.
    Cerca->MostraUtenteSelezionato({});
}

void frmListaUtenti::ScriviDivisore(const QString& didascalia)
{
    if (Chat)
        Chat->ScriviDivisore(didascalia);
}

void frmListaUtenti::MostraUtente(const QString& nick)
{
    if (Cerca)
        Cerca->MostraUtenteSelezionato(nick);
}

void frmListaUtenti::MostraDestinatario(const QString& nick)
{
    // The grid outlives the panel as the window goes: its last changes name nobody.
    if (Cerca)
        Cerca->MostraDestinatario(nick);
}

void frmListaUtenti::ScaricaAvatar(const QString& nomeAvatar)
{
    if (Cerca)
        Cerca->ScaricaAvatar(nomeAvatar);
}

QString frmListaUtenti::UtenteSelezionato()
{
    return Utenti ? Utenti->UtenteSelezionato : QString();
}
