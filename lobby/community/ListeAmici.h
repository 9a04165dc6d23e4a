// The lobby's side of the friend and black lists: the four commands of the users grid's pop-up
// menu, the list window, and the server's list messages (158 a whole list, 159 one change), which
// the lobby reads itself. The lists live in Generale (common/Generale_Liste.h).
//
// The commands act on the user the tools menu was opened on (ModerazioneLobby), or else on the user
// of the users grid's current row (ElenchiLobby); the program hands the server's 158 and 159 to
// GestisciListe; the users are asked for again through the lobby's own refresh of the users grid.
// The program registers it for the AmiciLobby concern.
#pragma once

#include "common/ServiziLobby.h"
#include "lobby/community/frmListe.h"

#include <QPointer>

class ListeAmici : public AmiciLobby, public PacchettiLobby
{
public:
    ~ListeAmici() override;

    // The most friends the client asks for; the server's own adds are taken whatever the count.
    static constexpr int16_t MassimoAmici = 50;

    void SvuotaListe() override;
    void MostraListe() override;
    void AddAmico() override;
    void RemoveAmico() override;
    void AddNemico() override;
    void RemoveNemico() override;

    // The list messages; the others (tournaments, notice board) go on to the stand-in.
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;
    // 158 and 159 applied; false for any other type, which is left alone. A message too short
    // for what it announces is the index error and changes nothing.
    bool GestisciListe(int16_t IdAzione, const QByteArray& lista);

    // The list window while it is open.
    frmListe* Finestra() const { return finestra_; }

private:
    // The nick the menu commands act on: the menu's user, or else the grid's current row's.
    static QString Selezionato();
    // Asks the server for the users of the room again, so the users grid shows the new marks:
    // through the lobby's own refresh, which keeps the user of the grid's current row selected.
    static void AggiornaUtenti();
    // After a menu command: a tourist's change is local only, so the grid is refreshed now.
    void DopoComando();

    QPointer<frmListe> finestra_;
};
