// Opening a confirmation window: each question of the program (an invitation, a rematch, a room
// change, a report of a player, quitting while tables are open ...) gets a window of its own,
// given its kind, the values it needs and its owner.
#pragma once

#include "common/Registro.h"
#include "common/TipoRichiesta.h"

#include <QVariantList>

#include <memory>

class QWidget;

// What the opener needs of a confirmation window: it composes its question from the kind and
// the values, sends its answer and closes itself.
class FinestraConferma
{
public:
    virtual ~FinestraConferma() = default;
    virtual QWidget* Finestra() = 0;
    virtual void SettaParametri(int CheRichiesta, const QVariantList& parametriRichiesta) = 0;
    virtual void SetProprietario(QWidget* proprietario) = 0;
};

namespace Generale {

// Makes a new confirmation window; the folder of the confirmations registers it. Without one,
// questions are only written to the log.
class FabbricaConferme : public Registro<FabbricaConferme>
{
public:
    virtual ~FabbricaConferme() = default;
    // A new window, or nullptr when it cannot be made; the stand-in makes none.
    virtual std::unique_ptr<FinestraConferma> Nuova() { return nullptr; }
};

// Opens the question `richiesta`: element 0 the kind, then its values. A kind that is not
// opened shows nothing; a failure is reported and asks for a reconnection, except for the quit
// question, whose failure is silent.
void CreaConferma(const QVariantList& richiesta);

// A new confirmation window for a window that asks its own question (the table's leave question),
// which gives it its values and shows it itself; nullptr while no folder has registered one.
std::unique_ptr<FinestraConferma> NuovaConferma();
// A folder has registered its confirmation window.
bool ConfermeDisponibili();

} // namespace Generale
