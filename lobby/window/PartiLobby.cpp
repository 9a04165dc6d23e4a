/*
 * Paints the two lobby counters through the window itself and, for the information panel, copies
 * its background and ignores both texts passed in.
 */
#include "lobby/window/PartiLobby.h"

#include "lobby/window/frmListaUtenti.h"
#include "ui/FunzioniGDIp.h"

void PartiLobby::ScriviTavoliOccupati(frmListaUtenti& f, const QString& n)
{
    f.ScriviTavoliOccupati(n);
}

void PartiLobby::MostraInfoTavolo(frmListaUtenti& f, const QString&, const QString&)
{
    FunzioniGDIp::CopiaSfondo(f.picInfoTavolo, f.Immagine());
}

void PartiLobby::ScriviUtentiConnessi(frmListaUtenti& f, const QString& n)
{
    f.ScriviUtentiConnessi(n);
}
