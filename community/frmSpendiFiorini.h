// The prize shop: the prizes the server offers with their prices, ascending, the prize-point
// balance (the fiorini), whether the selected prize is affordable, and the purchase of the selected
// prize. The server decides a purchase; its answer lowers the balance shown.
#pragma once

#include "ui/Superficie.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

class Griglia;
class QLabel;

// The order of two grid rows of the shop by their id, price and value texts: prizes by ascending
// price, equal prices by the value's text without regard to case, rows without a prize (empty id)
// last. -1 the first row first, 1 the second, 0 equal.
int ConfrontaRighe(const QString& id1, const QString& prezzo1, const QString& cosa1, const QString& id2,
                   const QString& prezzo2, const QString& cosa2);

class frmSpendiFiorini : public Superficie
{
    Q_OBJECT

public:
    frmSpendiFiorini();
    ~frmSpendiFiorini() override;

    static constexpr int Larghezza = 400;
    static constexpr int Altezza = 330;
    static constexpr int AltezzaRiga = 20;

    // The balance shown and compared with the prices: set by the profile before the list comes,
    // lowered by every purchase.
    int32_t Fiorini = 0;

    // Fills the grid with the prizes of a price above 0 (NPremi rows of id, an unused number, the
    // value and the price), rules it down to its bottom, sorts it, selects the first prize and shows
    // the window.
    void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi);
    // A purchase of `quanti` fiorini: the balance goes down by it.
    void AggiornaFiorini(int32_t quanti);

    Griglia* grdLista;
    QLabel* lblFiorini;
    Superficie* cmdAcquista;
    Superficie* cmdChiudi;

private:
    void Riempi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi);
    void ColoraSelezione();
    void MostraFiorini();
    void cmdAcquista_Click();
    void grdLista_MouseDown(int y);
};

namespace SpendiFiorini {

// The shop, loaded on first use: the profile sets its balance before asking for the prizes.
frmSpendiFiorini& Finestra();
// The shop loaded now, or nullptr.
frmSpendiFiorini* Caricata();

} // namespace SpendiFiorini

namespace SpendiFiorini {

// What the dispatcher asks of the shop: a prize list fills and shows it (loading it when needed);
// a purchase's answer lowers its balance, and the answer's message is owned by the shop when one is
// loaded (nothing is loaded for an answer alone).
void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi);
void AggiornaFiorini(int32_t quanti);
QWidget* FinestraSpendiFiorini();

} // namespace SpendiFiorini
