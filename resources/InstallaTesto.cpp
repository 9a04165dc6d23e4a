// Writes a text file of the program folder from its UTF-8 source as the client reads it:
// Windows-1252, CR LF line ends. A character the code page cannot hold fails the build.
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

// Exits with 2 on a wrong argument count, 1 when reading, encoding or writing fails, and 0 on
// success. The whole output is built in memory first, so a character that cannot be encoded stops
// the run before the destination is touched.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: installa_testo <sorgente UTF-8> <destinazione>\n");
        return 2;
    }
    QFile sorgente(QString::fromLocal8Bit(argv[1]));
    if (!sorgente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: impossibile leggere\n", argv[1]);
        return 1;
    }
    const QString testo = QString::fromUtf8(sorgente.readAll());
    QStringList righe = testo.split(QLatin1Char('\n'));
    // A final line end leaves an empty last element, which would add a blank line; "a\n" must give
    // one line, not two.
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();

    QByteArray uscita;
    for (qsizetype n = 0; n < righe.size(); ++n) {
        QString riga = righe[n];
        // Drops the CR of a source that already has CR LF, which would otherwise come out as CR CR
        // LF.
        if (riga.endsWith(QLatin1Char('\r')))
            riga.chop(1);
        QByteArray bytes;
        qsizetype colonna = 0;
        if (!Cp1252::CodificaEsatta(riga, bytes, &colonna)) {
            std::fprintf(stderr, "%s:%lld:%lld: carattere U+%04X senza codice Windows-1252\n", argv[1],
                         static_cast<long long>(n + 1), static_cast<long long>(colonna + 1),
                         static_cast<unsigned>(riga[colonna].unicode()));
            return 1;
        }
        uscita += bytes + "\r\n";
    }

    const QString destinazione = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(destinazione).absolutePath());
    // QSaveFile replaces the destination only on commit, so a failed write leaves the old file in
    // place.
    QSaveFile file(destinazione);
    if (!file.open(QIODevice::WriteOnly) || file.write(uscita) != uscita.size() || !file.commit()) {
        std::fprintf(stderr, "%s: impossibile scrivere\n", argv[2]);
        return 1;
    }
    return 0;
}
