/*
 * Answers requests meant for the main window with defaults that need no window. The base class
 * holds most of them, so an implementation overrides just what it can serve; the two pure virtual
 * requests get their fallback from a local subclass, whose single instance Provvisori() hands out.
 * Most defaults write a log line and return, and those with a result give a neutral one, such as a
 * null pointer, an empty text or the saved setting. Leaving the portal does more: it goes through
 * the virtual ChiudiSferanza, which here marks the session as closing and posts the quit.
 */
#include "common/ServiziPrincipali.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Impostazioni.h"
#include "platform/Finestre.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Fills in only the two pure virtual requests; every other call falls through to the base class
// defaults.
class ServiziProvvisori final : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override
    {
        Generale::AnnotaSviluppo(
            QStringLiteral("Chiusura richiesta prima che la finestra principale esista: il programma termina."));
        // Whatever is loaded next learns that the program is ending.
        StatoSessione::ChiusuraRichiesta();
        // The zero timer runs quit from the event loop, after the caller has unwound. With the
        // application as context object, the call is dropped if that object is destroyed first;
        // when there is no application, the closing flag is the only effect.
        if (auto* app = QCoreApplication::instance())
            QTimer::singleShot(0, app, &QCoreApplication::quit);
    }

    // Leaves StatoSessione alone: no reconnection is marked as started, so none has to be ended.
    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) override
    {
        Generale::AnnotaSviluppo(
            QStringLiteral("Riconnessione richiesta (%1, \"%2\") prima che la connessione esista: nessuna azione.")
                .arg(daDove)
                .arg(messaggio));
    }
};

} // namespace

// Nothing is cached here: width and height are each asked of Finestre again at every call.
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
    Generale::AnnotaSviluppo(QStringLiteral(
        "Stato della casella \"ricordami\" chiesto prima che la finestra di accesso esista: vale quello del file."));
    return Impostazioni::RicordamiNelFile();
}

QString ServiziPrincipali::UtenteVisitatore()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Account ospite chiesto prima che la finestra di accesso esista: nessuno."));
    return {};
}

void ServiziPrincipali::OpenBrowser(const QString& indirizzo)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Pagina %1 chiesta prima che la finestra principale esista: non viene aperta.").arg(indirizzo));
}

void ServiziPrincipali::ConnessioneRifiutata()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Connessione rifiutata dal server prima che la finestra principale esista."));
}

void ServiziPrincipali::AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Il server annuncia la versione %1.%2.%3: aggiornamento non ancora disponibile.")
            .arg(major)
            .arg(minor)
            .arg(revisione));
}

void ServiziPrincipali::AbilitaLogin()
{
    Generale::AnnotaSviluppo(QStringLiteral("Versione verificata: nessuna finestra di accesso da abilitare."));
}

void ServiziPrincipali::EffettuaLogin()
{
    Generale::AnnotaSviluppo(QStringLiteral("Nuovo accesso richiesto prima che la finestra principale esista."));
}

// Only logs: flgLoggato is raised by StatoSessione::LoginAccettato, which this default does not
// call.
void ServiziPrincipali::LogIn()
{
    Generale::AnnotaSviluppo(QStringLiteral("Accesso accettato prima che la finestra principale esista."));
}

void ServiziPrincipali::LasciaSferanza()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Uscita dal portale richiesta prima che la finestra principale esista: il programma termina."));
    ChiudiSferanza();
}

// The login flag keeps its value, since StatoSessione::LogOut is not called here.
void ServiziPrincipali::GestioneLogOut()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Uscita dall'account richiesta prima che la finestra principale esista: nessuna azione."));
}

void ServiziPrincipali::LoginRifiutato()
{
    Generale::AnnotaSviluppo(QStringLiteral("Accesso rifiutato dal server."));
}

void ServiziPrincipali::ImpostaAggiornaLista(bool acceso)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Aggiornamento periodico %1 prima che la finestra principale esista: nessuna azione.")
            .arg(acceso ? QStringLiteral("acceso") : QStringLiteral("spento")));
}

void ServiziPrincipali::MostraInizializza()
{
    Generale::AnnotaSviluppo(QStringLiteral("Nessuna finestra di avvio da mostrare."));
}

void ServiziPrincipali::ScaricaInizializza()
{
    Generale::AnnotaSviluppo(QStringLiteral("Nessuna finestra di avvio da chiudere."));
}

void ServiziPrincipali::SetPercentualeInizializza(float quanto)
{
    // Fixed notation with no decimals: 41.7 is logged as "42%". The second percent sign has no
    // digit after it, so arg() leaves it as text.
    Generale::AnnotaSviluppo(
        QStringLiteral("Avanzamento %1%: nessuna finestra di avvio.").arg(static_cast<double>(quanto), 0, 'f', 0));
}

QImage ServiziPrincipali::FiguraAvatarPredefinito()
{
    return {};
}

QString ServiziPrincipali::FiltraParolacce(const QString& testo)
{
    return testo;
}

ServiziPrincipali& ServiziPrincipali::Provvisori()
{
    // Built at the first call and kept until the program exits; callers get a reference and never
    // own it. The type is local to this file, so the instance has to be made here.
    static ServiziProvvisori provvisori;
    return provvisori;
}
