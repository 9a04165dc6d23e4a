#include "common/ServiziPrincipali.h"

#include "common/Generale.h"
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
        // Whatever is loaded next learns that the program is ending.
        Generale::flgChiusura = true;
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

void ServiziPrincipali::ConnessioneRifiutata()
{
    qInfo("Connessione rifiutata dal server prima che la finestra principale esista.");
}

void ServiziPrincipali::AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione)
{
    qInfo("Il server annuncia la versione %d.%d.%d: aggiornamento non ancora disponibile.", major, minor, revisione);
}

void ServiziPrincipali::AbilitaLogin()
{
    qInfo("Versione verificata: nessuna finestra di accesso da abilitare.");
}

void ServiziPrincipali::EffettuaLogin()
{
    qInfo("Nuovo accesso richiesto prima che la finestra principale esista.");
}

void ServiziPrincipali::LogIn()
{
    qInfo("Accesso accettato prima che la finestra principale esista.");
}

void ServiziPrincipali::LasciaSferanza()
{
    qInfo("Uscita dal portale richiesta prima che la finestra principale esista: il programma termina.");
    ChiudiSferanza();
}

void ServiziPrincipali::GestioneLogOut()
{
    qInfo("Uscita dall'account richiesta prima che la finestra principale esista: nessuna azione.");
}

void ServiziPrincipali::LoginRifiutato()
{
    qInfo("Accesso rifiutato dal server.");
}

void ServiziPrincipali::ImpostaAggiornaLista(bool acceso)
{
    qInfo("Aggiornamento periodico %s prima che la finestra principale esista: nessuna azione.",
          acceso ? "acceso" : "spento");
}

void ServiziPrincipali::ScaricaInizializza()
{
    qInfo("Nessuna finestra di avvio da chiudere.");
}

void ServiziPrincipali::SetPercentualeInizializza(float quanto)
{
    qInfo("Avanzamento %.0f%%: nessuna finestra di avvio.", static_cast<double>(quanto));
}

QString ServiziPrincipali::FiltraParolacce(const QString& testo)
{
    return testo;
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
