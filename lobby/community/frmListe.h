// The list window "Gestione liste": the friend list or the black list in a grid, a button to show
// each, one to remove the selected nick and one to close. Removals go to the server; the server's
// answer reloads the grid (Generale::flgAttesaListe), a tourist's friend goes at once.
#pragma once

#include "ui/Superficie.h"

#include <QPoint>

class Griglia;

class frmListe : public Superficie
{
    Q_OBJECT

public:
    frmListe();

    // Fills the grid with the friend list (`amici`) or the black list and remembers which one.
    void CaricaLista(bool amici);
    // The shown list again, after the server has confirmed a removal started here.
    void CaricaListe();
    // True while the friend list is shown.
    bool flgAmici = true;

    // The rows a short list is padded to below the header, so the grid always looks full.
    static constexpr int RigheMinime = 20;

    QWidget* imgSposta;
    Griglia* grdLista;
    Superficie* cmdAmici;
    Superficie* cmdNemici;
    Superficie* cmdRimuovi;
    Superficie* cmdChiudi;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void cmdRimuovi_Click();

    bool trascina_ = false;
    QPoint inizioTrascina_;
};
