// What the lower folders ask of the table subsystem (opening a table window in a free slot, releasing a slot, the card
// pictures). The table folder registers their services when they exist; until then each member does the least and says
// so in the log.
#pragma once

#include <cstdint>

class QWidget;

class ServiziTavoli
{
public:
    virtual ~ServiziTavoli() = default;

    // Menus and settings
    // Loads the card pictures of a deck: 1 generiche, 2 special edition, any other number standard.
    virtual void CaricaCarte(int16_t quali);
    // Shows the card size dialog, without owner and not modal.
    virtual void MostraDimCarte();
    // Prepares the small dialog for the account password change and shows it without owner.
    virtual void CambiaPassword();
    // The table options window, owner of its tutorial page; nullptr until it exists.
    virtual QWidget* frmSelBurraco();

    // The services in use: those registered, or the stand-in.
    static ServiziTavoli& Attuali();
    // Registers the services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziTavoli* servizi);
};
