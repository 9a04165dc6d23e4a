// The program's entry: the start-up sets the theme and loads the texts. The game connection and
// the windows come with the rest of the start-up sequence.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    // Without any display Qt would abort; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "Tessimora: nessuno schermo grafico disponibile (DISPLAY o WAYLAND_DISPLAY non impostati).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(NomeProdotto));

    Generale::PercorsoApp = Percorsi::CartellaProgramma();
    DefScritte::Lingua = QStringLiteral("ita");
    modGestione::CaricaImpostazioni();
    DefScritte::CaricaScritte();

    const QString fileTesti = Percorsi::Risolvi(Generale::PercorsoApp + QStringLiteral("\\testi\\ita.ini"));
    if (!QFileInfo::exists(fileTesti)) {
        std::fprintf(stderr, "Tessimora: file dei testi %s assente, uso i testi predefiniti.\n",
                     qUtf8Printable(fileTesti));
    }
    std::printf(
        "Tessimora: tema e %d testi caricati da %s (sito %s).\n"
        "La connessione al server di gioco non è ancora disponibile in questa versione: il programma termina.\n",
        DefScritte::NumeroVoci(), qUtf8Printable(fileTesti), qUtf8Printable(modGestione::UrlSito));
    return 0;
}
