// Shows the lobby window as its load lays it out, with no server and no list filled: the panels,
// their frames and bands, the buttons, the chat panel and the logo under the empty tables grid.
// "--dimensione 1024x768" lays it out on a work area of that size (the screen's own otherwise),
// "--torneo" shows the tournament panel over the lists, "--hall" hides the tables grid and the
// table detail as the Hall does, showing the logo and the hint painted under them, "--salva file.png" writes the
// window's picture and ends.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "ui/FunzioniGDIp.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    // Without a display the picture can still be saved.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString salva;
    QSize dimensione;
    bool torneo = false;
    bool hall = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--salva") && i + 1 < argc)
            salva = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--dimensione") && i + 1 < argc) {
            const QStringList parti = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char('x'));
            if (parti.size() == 2)
                dimensione = QSize(parti[0].toInt(), parti[1].toInt());
        } else if (a == QLatin1String("--torneo"))
            torneo = true;
        else if (a == QLatin1String("--hall"))
            hall = true;
    }
    const QString cartella = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    Percorsi::ImpostaCartellaProgramma(cartella);
    Generale::PercorsoApp = cartella;
    FunzioniGDIp::AvviaGDIp();
    modGestione::CaricaImpostazioni();
    DefScritte::Lingua = QStringLiteral("ita");
    DefScritte::CaricaScritte();
    // 13 pixels of this screen in points, as the start-up measures it.
    Generale::DimFontBase = static_cast<int16_t>(std::lround(13 * 72.0 / Finestre::PuntiPerPolliceX()));
    Generale::DimFontChat = Generale::DimFontBase;
    modGestione::FontBase.setPointSize(Generale::DimFontBase);
    if (dimensione.isValid())
        Finestre::ImpostaSchermoDiProva(QRect(QPoint(0, 0), dimensione), dimensione);

    auto* lobby = new frmListaUtenti();
    if (torneo)
        lobby->picSfondoTornei->show();
    if (hall) {
        lobby->grdLista->hide();
        lobby->grdInfo->hide();
        lobby->txtParam->hide();
    }
    if (!salva.isEmpty()) {
        lobby->show();
        if (!lobby->grab().save(salva)) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(salva));
            return 1;
        }
        return 0;
    }
    lobby->show();
    return app.exec();
}
