/*
 * Turns paths written with either separator and any letter case into names on disk, and supplies
 * the folders they start from. Unisci evens out the separators first, then Risolvi walks the names
 * from left to right, listing a folder only when the exact name is missing there. The program
 * folder is one string shared by its getter and setter.
 */
#include "platform/Percorsi.h"

#include "platform/Errore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace Percorsi {

namespace {

QString& CartellaImpostata()
{
    static QString cartella;
    return cartella;
}

QString CartellaUtente(QStandardPaths::StandardLocation tipo)
{
    const QString cartella = QStandardPaths::writableLocation(tipo) + QLatin1Char('/') + QLatin1String(NomeProdotto);
    QDir().mkpath(cartella);
    return cartella;
}

} // namespace

QString CartellaProgramma()
{
    // Empty means not set, so setting an empty folder brings the executable's folder back.
    // applicationDirPath needs the application object to exist.
    if (CartellaImpostata().isEmpty())
        CartellaImpostata() = QCoreApplication::applicationDirPath();
    return CartellaImpostata();
}

void ImpostaCartellaProgramma(const QString& cartella)
{
    QString pulita = QDir::cleanPath(cartella);
    CartellaImpostata() = pulita;
}

QString Unisci(const QString& percorso)
{
    QString unito = percorso;
    // One pass only halves a run of separators: "a///b" becomes "a//b" and then "a/b", hence the
    // loop.
    unito.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Doubled separators come from joining a folder that ends in one with a name that starts with one.
    while (unito.contains(QLatin1String("//")))
        unito.replace(QLatin1String("//"), QLatin1String("/"));
    return unito;
}

QString Risolvi(const QString& percorso)
{
    const QString unito = Unisci(percorso);
    if (unito.isEmpty() || QFileInfo::exists(unito))
        return unito;

    const bool assoluto = unito.startsWith(QLatin1Char('/'));
    const QStringList nomi = unito.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString risolto = assoluto ? QStringLiteral("/") : QString();
    // After the first name without a match there is no folder left to search, so the rest is kept
    // as written.
    bool trovato = true;
    for (const QString& nome : nomi) {
        QString scelto = nome;
        if (trovato && nome != QLatin1String(".") && nome != QLatin1String("..")) {
            const QString cartella = risolto.isEmpty() ? QStringLiteral(".") : risolto;
            if (!QFileInfo::exists(cartella + QLatin1Char('/') + nome)) {
                // Names differing only in case can stand side by side; the first in the listing is
                // taken.
                const QStringList voci =
                    QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                auto uguale = [&](const QString& voce) { return voce.compare(nome, Qt::CaseInsensitive) == 0; };
                const auto voce = std::find_if(voci.begin(), voci.end(), uguale);
                if (voce != voci.end())
                    scelto = *voce;
                else
                    trovato = false;
            }
        }
        if (!risolto.isEmpty() && !risolto.endsWith(QLatin1Char('/')))
            risolto += QLatin1Char('/');
        risolto += scelto;
    }
    // Splitting drops a closing separator; it is put back.
    if (unito.endsWith(QLatin1Char('/')) && !risolto.endsWith(QLatin1Char('/')))
        risolto += QLatin1Char('/');
    return risolto;
}

QString CartellaConfigurazione()
{
    return CartellaUtente(QStandardPaths::GenericConfigLocation);
}

QString CartellaCache()
{
    return CartellaUtente(QStandardPaths::GenericCacheLocation);
}

} // namespace Percorsi
