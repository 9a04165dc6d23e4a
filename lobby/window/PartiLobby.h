// What the lobby window's load, its hosting and its unload ask of the lobby's parts that are not
// the window's own: the counters and panels the load paints before the window's parts exist, the
// parts of the folders above the lobby that each window hosts (the rooms, the table entry) and
// what the unload releases. The program registers its own; until then, or in a test that
// registers nothing, the stand-in is a window on its own: it paints its own counters and the band
// under the information panel, hosts nothing and releases nothing.
#pragma once

#include "common/Registro.h"

#include <QString>

class QObject;
class StanzeLobby;
class frmListaUtenti;

class PartiLobby : public Registro<PartiLobby>
{
public:
    virtual ~PartiLobby() = default;

    // The load's steps, in its order, on the window `f` being loaded.
    virtual void CaricaIcone() {}
    virtual void ScriviTavoliOccupati(frmListaUtenti& f, const QString& n);
    // The panel's painter lays the band under the panel itself; without one the band is copied.
    virtual void MostraInfoTavolo(frmListaUtenti& f, const QString& testo, const QString& chi);
    virtual void MostraUtenteSelezionato(frmListaUtenti& /*f*/, const QString& /*nick*/) {}
    virtual void ScriviUtentiConnessi(frmListaUtenti& f, const QString& n);
    virtual void ScriviStanza(frmListaUtenti& /*f*/, const QString& /*cosa*/) {}

    // The rooms' part and the table entry made over `f` once its other parts are hosted (both sit
    // above the lobby); the window owns what they return, nullptr for none.
    virtual StanzeLobby* OspitaStanze(frmListaUtenti& /*f*/) { return nullptr; }
    virtual QObject* OspitaEntrata(frmListaUtenti& /*f*/) { return nullptr; }

    // The unload of `f`: its rooms drawn again from none at the next load, and the list pictures.
    virtual void AzzeraStanze(frmListaUtenti& /*f*/) {}
    virtual void RilasciaIcone() {}
};
