#include "platform/CaratteriDiSistema.h"

#include <QFontDatabase>
#include <QStringList>

#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <mutex>
#include <optional>
#include <thread>

namespace CaratteriDiSistema {

namespace {

struct Lettura
{
    std::mutex guardia;
    std::condition_variable cambiato;
    std::thread filo;
    // Set by Prepara to true, or to false by Attendi when nothing more is to be built.
    std::optional<bool> daPreparare;

    // A program that ends before waiting still lets the thread finish before the libraries go.
    ~Lettura() { Chiudi(); }

    void Chiudi()
    {
        std::unique_lock<std::mutex> bloccato(guardia);
        if (!daPreparare)
            daPreparare = false;
        cambiato.notify_all();
        if (!filo.joinable())
            return;
        std::thread finito = std::move(filo);
        bloccato.unlock();
        finito.join();
    }

    void Esegui()
    {
        // Loads the configuration and the font list into the library's current configuration, the
        // one the toolkit's own initialisation then finds already in place.
        FcInit();
        {
            std::unique_lock<std::mutex> bloccato(guardia);
            cambiato.wait(bloccato, [this] { return daPreparare.has_value(); });
            if (!*daPreparare)
                return;
        }
        QFontDatabase::families();
    }
};

Lettura& Attuale()
{
    static Lettura lettura;
    return lettura;
}

void Avvia(Lettura& lettura)
{
    if (!lettura.filo.joinable())
        lettura.filo = std::thread([&lettura] { lettura.Esegui(); });
}

} // namespace

void Anticipa()
{
    Lettura& lettura = Attuale();
    const std::lock_guard<std::mutex> bloccato(lettura.guardia);
    if (!lettura.daPreparare)
        Avvia(lettura);
}

void Prepara()
{
    Lettura& lettura = Attuale();
    const std::lock_guard<std::mutex> bloccato(lettura.guardia);
    if (lettura.daPreparare)
        return;
    lettura.daPreparare = true;
    Avvia(lettura);
    lettura.cambiato.notify_all();
}

void Attendi()
{
    Attuale().Chiudi();
}

} // namespace CaratteriDiSistema
