#include "common/ServiziPrincipali.h"

#include "common/Impostazioni.h"
#include "platform/Finestre.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

class ServiziProvvisori final : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override
    {
        qInfo("Chiusura richiesta prima che la finestra principale esista: il programma termina.");
        if (auto* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, &QCoreApplication::quit);
    }

    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) override
    {
        qInfo("Riconnessione richiesta (%u, \"%s\") prima che la connessione esista: nessuna azione.", daDove,
              qUtf8Printable(messaggio));
    }
};

ServiziPrincipali*& Registrati()
{
    static ServiziPrincipali* registrati = nullptr;
    return registrati;
}

} // namespace

int32_t ServiziPrincipali::RisoluzioneX()
{
    return Finestre::Risoluzione().width();
}

int32_t ServiziPrincipali::RisoluzioneY()
{
    return Finestre::Risoluzione().height();
}

QWidget* ServiziPrincipali::Finestra()
{
    return nullptr;
}

int16_t ServiziPrincipali::StatoRicordami()
{
    qInfo("Stato della casella \"ricordami\" chiesto prima che la finestra di accesso esista: vale quello del file.");
    return Impostazioni::RicordamiNelFile();
}

QString ServiziPrincipali::UtenteVisitatore()
{
    qInfo("Account ospite chiesto prima che la finestra di accesso esista: nessuno.");
    return {};
}

void ServiziPrincipali::OpenBrowser(const QString& indirizzo)
{
    qInfo("Pagina %s chiesta prima che la finestra principale esista: non viene aperta.", qUtf8Printable(indirizzo));
}

ServiziPrincipali& ServiziPrincipali::Attuali()
{
    static ServiziProvvisori provvisori;
    return Registrati() ? *Registrati() : provvisori;
}

void ServiziPrincipali::Registra(ServiziPrincipali* servizi)
{
    Registrati() = servizi;
}
