#include "platform/ArchivioSegreti.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Moduli.h"

namespace {

// What one job of the secret-store module handed back.
struct Esito
{
    bool finito = false;
    int esito = SegretoErrore;
    QString testo;
};

void Finito(void* contesto, int esito, const char16_t* testo, int lunghezza)
{
    auto* e = static_cast<Esito*>(contesto);
    e->esito = esito;
    e->testo = QString(reinterpret_cast<const QChar*>(testo), lunghezza);
    e->finito = true;
}

const char16_t* Utf16(const QString& testo)
{
    return reinterpret_cast<const char16_t*>(testo.utf16());
}

// QtKeychain, in its module, works by jobs that finish through the event loop; each call here
// waits for its job, letting events run meanwhile. Never falls back to a plain-text file. Without
// the module the store does not answer.
class ArchivioDesktop final : public ArchivioSegreti
{
public:
    std::optional<QString> Leggi(const QString& chiave) override
    {
        const Esito esito = Esegui(0, chiave, {});
        if (esito.esito != SegretoFatto)
            return std::nullopt;
        return esito.testo;
    }

    bool Scrivi(const QString& chiave, const QString& segreto) override
    {
        return Esegui(1, chiave, segreto).esito == SegretoFatto;
    }

    bool Cancella(const QString& chiave) override
    {
        const int esito = Esegui(2, chiave, {}).esito;
        return esito == SegretoFatto || esito == SegretoAssente;
    }

private:
    static QString Servizio() { return QString::fromLatin1(NomeProdotto); }

    static Esito Esegui(int operazione, const QString& chiave, const QString& segreto)
    {
        Esito esito;
        auto avvia = reinterpret_cast<SegretiAvvia>(Moduli::Funzione(Moduli::Segreti, "tessimora_segreti_avvia"));
        const QString servizio = Servizio();
        if (!avvia ||
            !avvia(operazione, Utf16(servizio), static_cast<int>(servizio.size()), Utf16(chiave),
                   static_cast<int>(chiave.size()), Utf16(segreto), static_cast<int>(segreto.size()), &Finito, &esito))
            return esito;
        Eventi::AttendiFinche([&esito] { return esito.finito; }, -1);
        return esito;
    }
};

ArchivioSegreti*& Scelto()
{
    static ArchivioSegreti* scelto = nullptr;
    return scelto;
}

} // namespace

ArchivioSegreti& ArchivioSegreti::Attuale()
{
    static ArchivioDesktop desktop;
    return Scelto() ? *Scelto() : desktop;
}

void ArchivioSegreti::Imposta(ArchivioSegreti* archivio)
{
    Scelto() = archivio;
}
