/*
 * Resolves names against a temporary directory that QTemporaryDir makes on construction and
 * removes on destruction, and moves raw bytes in and out of it.
 */
#include "tests/support/CartellaTemporanea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CartellaTemporanea::CartellaTemporanea() : dir_(QDir::tempPath() + QStringLiteral("/tessimora-XXXXXX")) {}

QString CartellaTemporanea::File(const QString& nome) const
{
    return dir_.path() + QLatin1Char('/') + nome;
}

QString CartellaTemporanea::Scrivi(const QString& nome, const QByteArray& contenuto) const
{
    const QString percorso = File(nome);
    // QFile creates no missing folders, so a name such as a/b.txt needs its folder made before the
    // open.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly))
        file.write(contenuto);
    return percorso;
}

QByteArray CartellaTemporanea::Leggi(const QString& nome) const
{
    QFile file(File(nome));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
