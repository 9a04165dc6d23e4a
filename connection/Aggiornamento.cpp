/*
 * Builds the names an update is fetched and saved under, turns byte counts into a percentage, and
 * checks an installer against its detached signature. The functions keep no state between calls;
 * FirmaValida gets its key through ChiavePubblica, and a failure at any step counts as an invalid
 * signature.
 */
#include "connection/Aggiornamento.h"

#include "common/Impostazioni.h"
#include "common/clsIni.h"
#include "platform/Errore.h"
#include "platform/FirmaDigitale.h"
#include "platform/Percorsi.h"

#include <QFile>

namespace Aggiornamento {

namespace {

// The largest installer that is read whole for its check.
constexpr qint64 DimensioneMassima = 512LL * 1024 * 1024;

} // namespace

QString TestoVersione(int16_t major, int16_t minor, int16_t revisione)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revisione);
}

QString NomePasso(const QString& versioneInUso, const QString& versioneNuova)
{
    // Going from 5.0.11 to 5.0.12 gives "Aggiornamento_5.0.11_5.0.12.exe".
    return QStringLiteral("Aggiornamento_") + versioneInUso + QLatin1Char('_') + versioneNuova + QStringLiteral(".exe");
}

QString NomeCompleto()
{
    return QLatin1String(NomeProdotto) + QStringLiteral("-Setup.exe");
}

QString IndirizzoFirma(const QString& indirizzo)
{
    return indirizzo + QStringLiteral(".sig");
}

QString FileLocale()
{
    return Percorsi::CartellaCache() + QStringLiteral("/aggiornamento.exe");
}

std::optional<int32_t> Percentuale(int64_t ricevuti, int64_t totale)
{
    if (totale <= 0)
        return std::nullopt;
    // The product is made in 128 bits because a large count times 100 can exceed 64; 2 of 3 bytes
    // gives 200 / 3 = 66.
    return static_cast<int32_t>(static_cast<__int128>(ricevuti) * 100 / totale);
}

std::optional<QByteArray> ChiavePubblica()
{
    clsIni ini;
    ini.setFilename(Impostazioni::FileImpostazioni());
    ini.setApplicationKey(QStringLiteral("Aggiornamento"));
    return FirmaDigitale::LeggiChiavePubblica(ini.GetValue(QStringLiteral("ChiavePubblica"), QString()));
}

bool FirmaValida(const QString& file, const QByteArray& firma)
{
    const std::optional<QByteArray> chiave = ChiavePubblica();
    const std::optional<QByteArray> grezza = FirmaDigitale::LeggiFirma(firma);
    if (!chiave || !grezza)
        return false;
    QFile installatore(file);
    // The size is checked before the read, so an oversized file never fills memory.
    if (!installatore.open(QIODevice::ReadOnly) || installatore.size() > DimensioneMassima)
        return false;
    const QByteArray dati = installatore.readAll();
    // readAll returns what it got even after a read error, so only the error state reveals a
    // partial read.
    if (installatore.error() != QFileDevice::NoError)
        return false;
    return FirmaDigitale::Verifica(dati, *grezza, *chiave);
}

} // namespace Aggiornamento
