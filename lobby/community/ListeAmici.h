// The lobby's side of the friend and black lists: the four commands of the users grid's pop-up
// menu, the list window, and the server's list messages (158 a whole list, 159 one change), which
// the lobby reads itself. The lists live in Generale (common/Generale_Liste.h).
//
// The lobby window joins it by giving UtenteCorrente (the nick in column 1 of the users grid's
// current row, "" when the current row is the header or holds no nick) and by handing the server's
// 158 and 159 to GestisciListe from its own GestisciPacchetti; the users are asked for again
// through the lobby's own refresh of the users grid. The program registers it for the AmiciLobby
// concern.
#pragma once

#include "common/ServiziLobby.h"
#include "lobby/community/frmListe.h"

#include <QPointer>

#include <functional>

class ListeAmici : public AmiciLobby, public PacchettiLobby
{
public:
    ListeAmici();
    ~ListeAmici() override;

    // The most friends the client asks for; the server's own adds are taken whatever the count.
    static constexpr int16_t MassimoAmici = 50;

    // The nick the menu commands act on. Until the lobby window gives it, none.
    std::function<QString()> UtenteCorrente;
    // Asks the server for the users of the room again, so the users grid shows the new marks; by
    // default the lobby's own refresh, which keeps the user of the grid's current row selected.
    std::function<void()> AggiornaUtenti;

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
    QString Selezionato() const;
    // After a menu command: a tourist's change is local only, so the grid is refreshed now.
    void DopoComando();

    QPointer<frmListe> finestra_;
};
