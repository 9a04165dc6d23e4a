// What the lower folders ask of the table subsystem (opening a table window in a free slot, releasing a slot, the card
// pictures). The table folder registers their services when they exist; until then each member does the least and says
// so in the log.
#pragma once

#include "common/Registro.h"

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

class ServiziTavoli : public Registro<ServiziTavoli>
{
public:
    virtual ~ServiziTavoli() = default;

    // Menus and settings
    // Loads the card pictures of a deck: 1 generiche, 2 special edition, any other number standard.
    // True when every picture of the deck was read; otherwise the cards that failed keep what they
    // showed before.
    virtual bool CaricaCarte(int16_t quali);
    // The start-up's deck: loaded as CaricaCarte does, when its pictures are first drawn.
    virtual void CaricaCarteAlPrimoUso(int16_t quali);
    // After the login, with the lobby shown: what the first table window and its first deal need
    // (the cloth, the deck's pictures, the sound module) made ready on threads or on idle time, so
    // that they find it done; a table opened before it is done waits for it rather than making it again. Nothing
    // until the table windows exist, and nothing for what is made or being made.
    virtual void PreparaPrimoTavolo() {}
    // Shows the card size dialog, without owner and not modal.
    virtual void MostraDimCarte();
    // Prepares the small dialog for the account password change and shows it without owner.
    virtual void CambiaPassword();
    // The table options window, owner of its tutorial page; loaded by the first call; nullptr
    // until it exists.
    virtual QWidget* frmSelBurraco();
    // The table options window if it is loaded, never made for the asking; nullptr otherwise.
    virtual QWidget* OpzioniTavoloCaricate() { return nullptr; }
    // The start-up's preloading: the table border pieces and background, the table-option badges.
    virtual void PrecaricaImmagini();
    virtual void DisegnaOpzioniTavolo();
    // Before the user logs out (`logOut`) or leaves the portal: a user seated as a player at an open
    // table is asked first unless `saltaDomanda`; otherwise the log-out or the leaving runs now.
    virtual void ConfermaUscita(bool saltaDomanda, bool logOut);
    // Starts an entry as a pair from the table options window: the partner is asked for and the
    // options of a four-player public table are set.
    virtual void EntrataCoppia();

    // Server messages
    // Opens a table window for game 2 or 102 in the next free slot, or brings forward the window
    // that already holds the table; parameters 0 to 6: table id, closing condition, seconds per
    // move, players, asked seat (remembered only with chiediPosto), relax flag, points at stake.
    // With no free slot it opens nothing and tells the user.
    virtual void ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri);
    // Unloads the table window of a slot 0-9, its slot released at once.
    virtual void ScaricaTavolo(int slot);

    // Table slots
    // A table window that must go while a message for its slot is being read goes from the slot's
    // close timer, a moment later; false when there is no such timer (no table windows), and the
    // caller unloads it from the event loop itself.
    virtual bool RimandaChiusuraTavolo(int slot);
    // The slot's close timer stops: it was armed for a window that has gone already.
    virtual void FermaChiusuraTavolo(int slot);
    // Every slot's close timer stops: the tables have all been forgotten.
    virtual void FermaChiusureTavoli();
};

// The private-table and password dialog of the table set-up, which sits above the folders that open
// it: the program registers it, and ServiziTavoli::CambiaPassword opens the dialog through it. The
// stand-in only notes the request.
class DialogoCreaPrivato : public Registro<DialogoCreaPrivato>
{
public:
    virtual ~DialogoCreaPrivato() = default;
    virtual void CambiaPassword();
};

namespace Generale {
// A password change has been sent and its answer has not come yet: a second one waits for it, so
// that the password kept is the one the server accepted. Cleared by the answer and by a new login.
extern bool flgCambioPasswordInCorso;
} // namespace Generale
