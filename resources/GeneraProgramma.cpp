// Writes the program folder's pictures and sounds from the list of its files: each entry is drawn
// or synthesised here and written in the entry's format. Runs during the build, without a display.
#include "resources/CodificaGif.h"
#include "resources/Disegno.h"
#include "resources/ElencoProgramma.h"
#include "resources/FileIcona.h"
#include "resources/FileWav.h"
#include "resources/Immagini.h"
#include "resources/Suoni.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {

// Encodes a picture in memory with Qt's writer. A failed write gives an empty array and no reason,
// which main reports as "could not be encoded". A negative `qualita` leaves the writer's own
// default.
QByteArray Codifica(const QImage& img, const char* formato, int qualita = -1)
{
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&buffer, formato);
    if (qualita >= 0)
        scrittore.setQuality(qualita);
    if (!scrittore.write(img))
        return {};
    return dati;
}

// The file's bytes, or an empty array with the reason in `errore`.
QByteArray Produci(const VoceProgramma& voce, QString& errore)
{
    const QString& f = voce.formato;
    if (f == QLatin1String("wav")) {
        // The sound is chosen by the bare file name. The backslashes are changed first so that
        // QFileInfo can tell the folders from the name.
        const QList<double> campioni = Suoni::Suono(QFileInfo(ElencoProgramma::PercorsoFile(voce)).baseName());
        if (campioni.isEmpty())
            errore = QStringLiteral("no sound of this name");
        return campioni.isEmpty() ? QByteArray() : FileWav::Codifica(campioni, Suoni::Frequenza);
    }
    if (f == QLatin1String("ico") || f == QLatin1String("cur")) {
        // Filled by the cursor branch alone; an icon never reads it.
        QPoint punto;
        const QList<QImage> immagini =
            f == QLatin1String("ico") ? Immagini::Icona(voce) : QList<QImage>{Immagini::Cursore(voce, &punto)};
        // Both tests are needed: a cursor that could not be drawn still makes a list of one, null,
        // picture.
        if (immagini.isEmpty() || immagini.first().isNull()) {
            errore = QStringLiteral("no picture of this name");
            return {};
        }
        // Only the first picture is compared with the list, so the further sizes of an icon go
        // unchecked.
        if (immagini.first().size() != QSize(voce.larghezza, voce.altezza)) {
            errore = QStringLiteral("drawn at another size than the list says");
            return {};
        }
        return f == QLatin1String("ico") ? FileIcona::Icona(immagini) : FileIcona::Cursore(immagini.first(), punto);
    }
    const QImage img = Immagini::Immagine(voce);
    if (img.isNull()) {
        errore = QStringLiteral("no picture of this name");
        return {};
    }
    // A wrong size is reported and not scaled away, so the list and the drawing code have to be
    // changed together.
    if (img.width() != voce.larghezza || img.height() != voce.altezza) {
        errore = QStringLiteral("drawn %1 x %2, the list says %3 x %4")
                     .arg(img.width())
                     .arg(img.height())
                     .arg(voce.larghezza)
                     .arg(voce.altezza);
        return {};
    }
    if (f == QLatin1String("png"))
        return Codifica(img.convertToFormat(QImage::Format_RGB32), "png");
    if (f == QLatin1String("png-alfa"))
        return Codifica(img.convertToFormat(QImage::Format_ARGB32), "png");
    // JPEG has no alpha channel, hence the conversion to RGB32.
    if (f == QLatin1String("jpg"))
        return Codifica(img.convertToFormat(QImage::Format_RGB32), "jpeg", 92);
    if (f == QLatin1String("gif"))
        return CodificaGif::Codifica(img, false);
    if (f == QLatin1String("gif-trasparente"))
        return CodificaGif::Codifica(img, true);
    errore = QStringLiteral("unknown format");
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, because Qt loads its platform plugin while
    // building it. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object is built, since Qt takes the options it knows out of
    // argc and argv.
    if (argc != 3) {
        std::fprintf(stderr, "uso: genera_programma <programma.tsv> <cartella del programma>\n");
        return 2;
    }
    QString mancanti;
    if (!Disegno::CaratteriDisponibili(&mancanti))
        std::fprintf(stderr, "genera_programma: fonts missing, the pictures will differ:\n%s", qPrintable(mancanti));

    QList<VoceProgramma> voci;
    QString errore;
    if (!ElencoProgramma::Leggi(QString::fromLocal8Bit(argv[1]), voci, &errore)) {
        std::fprintf(stderr, "%s\n", qPrintable(errore));
        return 1;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[2]));
    int errori = 0;
    // A failed entry is counted and the loop goes on, so one run reports every entry that fails.
    for (const VoceProgramma& voce : voci) {
        if (voce.formato == QLatin1String("testo"))
            continue; // installed from resources/testi
        QString perche;
        const QByteArray dati = Produci(voce, perche);
        if (dati.isEmpty()) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", argv[1], voce.riga, qPrintable(voce.percorso),
                         qPrintable(perche.isEmpty() ? QStringLiteral("could not be encoded") : perche));
            ++errori;
            continue;
        }
        const QString file = cartella.filePath(ElencoProgramma::PercorsoFile(voce));
        QFile esistente(file);
        if (esistente.open(QIODevice::ReadOnly) && esistente.readAll() == dati)
            continue; // unchanged: keep its time stamp
        // Our own read handle must be gone before the file is replaced, as Windows refuses to
        // replace a file that is open this way.
        esistente.close();
        // The result is not looked at here: if the folder could not be made, opening the file
        // below fails and is reported.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSaveFile uscita(file);
        // QSaveFile writes to a temporary file and puts it in place at commit, so an interrupted
        // run does not leave half a picture under the final name.
        if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.commit()) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(file));
            ++errori;
        }
    }
    // The exit code is 2 for wrong arguments and 1 for an unreadable list or at least one failed
    // entry, so a build step can stop on it.
    return errori == 0 ? 0 : 1;
}
