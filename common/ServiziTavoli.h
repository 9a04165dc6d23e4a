// What the lower folders ask of the table subsystem (opening a table window in a free slot, releasing a slot, the card
// pictures). The table folder registers their services when they exist; until then each member does the least and says
// so in the log.
#pragma once

class ServiziTavoli
{
public:
    virtual ~ServiziTavoli() = default;

    // The services in use: those registered, or the stand-in.
    static ServiziTavoli& Attuali();
    // Registers the services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziTavoli* servizi);
};
