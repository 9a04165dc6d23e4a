// Joining tables from the lobby: the tables grid's double click and the go-to-table button bring
// forward the window of a table already open or ask the server to put the user at the table, the
// private-table button opens the private-table dialog, and the own tables listed after a login are
// asked for again. The table windows are ten at most: an open table is always brought forward,
// any other join with ten open is refused with a message, and nothing is sent.
#pragma once

#include "lobby/lists/VistaDettaglio.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QWidget;
class frmListaUtenti;

class EntrataTavoli : public QObject, public VistaDettaglio
{
public:
    // Joins the lobby's tables grid and its two buttons, and takes the detail's view over from the
    // window for the rejoining of the own tables, the rest passed on to the window; a child of the
    // lobby window.
    explicit EntrataTavoli(frmListaUtenti& lobby);

    void grdLista_DblClick();
    void cmdVaiTavolo_Click();
    void cmdVaiPrivato_Click();
    // The own tables a login's recovery listed: those without a window are asked for while slots
    // are free; those left over are told once.
    void RientraTavoli(const std::vector<int32_t>& tavoli) override;
    QString UtenteSelezionato() override;
    void ScaricaAvatar(const QString& nomeAvatar) override;

    // Brings the window of the table forward (back to normal size when minimised or maximised);
    // false when the table has no window.
    static bool PortaAvanti(int32_t idTavolo);
    // All ten table slots hold a table.
    static bool SlotPieni();
    // The refusal of an eleventh table, over the lobby.
    static QString TestoDieciTavoli();
    static QString TestoDieciPrivati();

private:
    // Puts the table-loading text on the start-up window, which is not shown here.
    static void TestoCaricamento();
    void Vai(int32_t idTavolo);

    frmListaUtenti& f_;
};
