// The table window's melds: the meld and attach reports of the server replayed by the card model
// on the window's cards, the options item that reorders melds by size, the pointer after the own
// meld.
#include "cards/Attacca.h"
#include "cards/NuovoGioco.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/modGestione.h"
#include "table/frmBurraco.h"
#include "ui/frmMenu.h"

#include <QAction>

// The meld cards' size follows the card-size option as it is when they are sized again: at a deal,
// and when a meld or an attach makes a side's melds shrink. Cards already laid keep their size
// until then.
void frmBurraco::GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo)
{
    carte_.DimensioneCarte = modGestione::ScalaCarte;
    Carte::GiocaCarte(carte_, chi, quante, listaCarte, NumeroGruppo);
}

void frmBurraco::AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte)
{
    carte_.DimensioneCarte = modGestione::ScalaCarte;
    Carte::AttaccaCarte(carte_, chi, dove, quante, listaCarte);
}

void frmBurraco::ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
{
    carte_.DimensioneCarte = modGestione::ScalaCarte;
    carte_.TavoloSuSuperficie::ServiCarte(lista, primo, scarto);
}

bool frmBurraco::RiordinamentoCarte() const
{
    const frmMenu& menu = frmMenu::Predefinita();
    return menu.mnuOpzioniRiordCarte && menu.mnuOpzioniRiordCarte->isChecked();
}

void frmBurraco::PuntatorePredefinito()
{
    tela_->unsetCursor();
    unsetCursor();
}
