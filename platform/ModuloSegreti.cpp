// The secret-store module: QtKeychain (Secret Service or KWallet), behind the program's secret store
// (platform/ArchivioSegreti). Loaded at the first read or write of the remembered password, so the
// start-up maps neither the keychain library nor its D-Bus and GLib dependencies.
#include "platform/Moduli.h"

#include <qt6keychain/keychain.h>

#include <type_traits>

namespace {

QString Testo(const char16_t* testo, int lunghezza)
{
    return QString(reinterpret_cast<const QChar*>(testo), lunghezza);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
tessimora_segreti_avvia(int operazione, const char16_t* servizio, int lunghezzaServizio, const char16_t* chiave,
                        int lunghezzaChiave, const char16_t* segreto, int lunghezzaSegreto, SegretiFatto fatto,
                        void* contesto)
{
    const QString nomeServizio = Testo(servizio, lunghezzaServizio);
    QKeychain::Job* job = nullptr;
    switch (operazione) {
    case 0:
        job = new QKeychain::ReadPasswordJob(nomeServizio);
        break;
    case 1: {
        auto* scrittura = new QKeychain::WritePasswordJob(nomeServizio);
        scrittura->setTextData(Testo(segreto, lunghezzaSegreto));
        job = scrittura;
        break;
    }
    case 2:
        job = new QKeychain::DeletePasswordJob(nomeServizio);
        break;
    default:
        return 0;
    }
    // Never falls back to a plain-text file; the job goes once its outcome has been handed over.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(Testo(chiave, lunghezzaChiave));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, operazione, fatto, contesto] {
        const int esito = job->error() == QKeychain::NoError         ? SegretoFatto
                          : job->error() == QKeychain::EntryNotFound ? SegretoAssente
                                                                     : SegretoErrore;
        QString letto;
        if (operazione == 0 && esito == SegretoFatto)
            letto = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
        job->deleteLater();
        fatto(contesto, esito, reinterpret_cast<const char16_t*>(letto.utf16()), static_cast<int>(letto.size()));
    });
    job->start();
    return 1;
}

static_assert(std::is_same_v<decltype(&tessimora_segreti_avvia), SegretiAvvia>);
