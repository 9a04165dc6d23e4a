// The program's entry: the start-up sequence, then the program lives on its window, socket and
// timer events until the shutdown ends it.
#include "app/ServiziProgramma.h"
#include "common/Generale.h"
#include "connection/Generale_Avvio.h"
#include "platform/CaratteriDiSistema.h"
#include "platform/Errore.h"
#include "platform/TraduzioniQt.h"

#include <QApplication>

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
    // Read while the application object is being built.
    CaratteriDiSistema::Anticipa();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(NomeProdotto));
    // The program ends through its own shutdown, never because its last window was hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own words (file dialog, context menus) in Italian: one small file mapped, well under a
    // millisecond before the hello.
    TraduzioniQt::Installa();

    ServiziProgramma servizi;
    servizi.Registra();

    const Generale::EsitoAvvio esito = Generale::Main();
    int codice = 0;
    if (esito == Generale::EsitoAvvio::Continua && !Generale::flgInChiusura)
        codice = QApplication::exec();
    servizi.Ritira();
    return codice;
}
