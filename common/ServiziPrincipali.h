// What the shared helpers ask of the main window, which the connection folder registers once it
// exists; until then the requests do the least and say so in the log.
#pragma once

#include <QString>

#include <cstdint>

class ServiziPrincipali
{
public:
    virtual ~ServiziPrincipali() = default;

    // Requests the orderly shutdown of the program and returns at once.
    virtual void ChiudiSferanza() = 0;

    // Reconnects to the game server: `daDove` 0 when the link was lost, 1 when deferred or forced;
    // `messaggio` is shown to the user (empty for none). Handles its own failures.
    virtual void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) = 0;

    // The screen's width and height in pixels as the main window measured them at its load;
    // until a main window answers, the screen itself does.
    virtual int32_t RisoluzioneX();
    virtual int32_t RisoluzioneY();

    // The services in use: those registered, or the stand-in.
    static ServiziPrincipali& Attuali();
    // Registers the main window's services; nullptr goes back to the stand-in. Not owned.
    static void Registra(ServiziPrincipali* servizi);
};
