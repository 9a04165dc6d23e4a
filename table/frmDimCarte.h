// The card-size dialog: a preview card that the "+" and "-" buttons make larger or smaller in steps
// of 0.05, "Salva" making the chosen size the program's card size and writing it with the
// settings, "Annulla" closing without a change. The program has one at a time; the table windows
// take the new size the next time they size their meld cards.
#pragma once

#include "table/DimensioneCarte.h"
#include "ui/Superficie.h"

#include <QPointer>

class frmDimCarte : public Superficie
{
    Q_OBJECT

public:
    // Loads the dialog laid out for the work area, its preview at the program's card size. A failure
    // while loading is told to the user and the dialog stays as far as it got.
    frmDimCarte();

    // The program's one dialog: made by the first call, shown not modal and without an owner; a
    // dialog already open comes forward with what was chosen on it so far.
    static frmDimCarte& Mostra();
    // The dialog open now, or nullptr.
    static frmDimCarte* Aperta();

    float ScalaScelta() const { return scelta_.Scala(); }
    double FattoreSchermo() const { return fattoreSchermo_; }

    Superficie* picEsempio = nullptr;
    Superficie* cmdDiminuisci = nullptr;
    Superficie* cmdAumenta = nullptr;
    Superficie* cmdSalva = nullptr;
    Superficie* cmdCancella = nullptr;

    void cmdAumenta_Click();
    void cmdDiminuisci_Click();
    void cmdSalva_Click();
    void cmdCancella_Click();

private:
    void Carica();
    void DisegnaEsempio();

    DimensioneCarte::Scelta scelta_;
    double fattoreSchermo_ = 1;
};
