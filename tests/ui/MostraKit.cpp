// Shows the windows kit as a player sees it: a message box, an urgent notice, the input box and
// the report window over a window in the theme's background colour. An optional argument ends it
// after that many seconds (for a screenshot under Xvfb).
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziLobby.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"
#include "ui/frmInputBox.h"
#include "ui/frmReport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace {

// The window below the boxes stands for the lobby, their owner.
class LobbySoloFinestra : public ArrediLobby
{
public:
    QWidget* Finestra() override { return finestra; }

    // Not owned; null until main sets it.
    QWidget* finestra = nullptr;
};

} // namespace

// Loads folder, settings, texts and font before it makes a window, since the windows below read
// those globals. The message, the notice and the report do not hold main; the question does, so it
// is asked from within the event loop. The exit code is that of the loop.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
    FunzioniGDIp::AvviaGDIp();
    modGestione::CaricaImpostazioni();
    // The language is chosen first because CaricaScritte takes no argument and reads the texts for
    // the current one.
    DefScritte::Lingua = QStringLiteral("ita");
    DefScritte::CaricaScritte();
    // 13 pixels of this screen in points.
    Generale::DimFontBase = static_cast<int16_t>(std::lround(13 * 72.0 / Finestre::PuntiPerPolliceX()));
    // At 96 pixels per inch the sum is 9.75, rounded to 10. The shared font gets the same size as
    // the global number, so that the two agree.
    modGestione::FontBase.setPointSize(Generale::DimFontBase);

    const QRect area = Finestre::AreaDiLavoro();
    Superficie lobby;
    lobby.setObjectName(QStringLiteral("frmListaUtenti"));
    Finestre::ImpostaSenzaBordo(&lobby, true);
    lobby.setGeometry(area);
    lobby.SetBackColor(modGestione::ColoreSfondo);
    // A margin of 20 pixels on all four sides, hence 40 less in width and height.
    FunzioniGDIp::DisegnaCornice(&lobby, 20, 20, area.width() - 40, area.height() - 40);
    Pulsanti::ScriviTesto(&lobby, QStringLiteral("Tessimora"), 30, 20, 300, 32, 24, modGestione::ColoreTitoliARGB, 3,
                          QStringLiteral("Segoe UI"));
    // The buttons are children of `lobby`, which deletes them when main ends; it was made after
    // `app` and so goes before it.
    auto* esci = new Superficie(&lobby);
    Pulsanti::ImpostaPulsante(esci, DefScritte::PercorsoPulsanti, QStringLiteral("100x30r.png"),
                              DefScritte::frmMenu::Esci, 15, 0xFFFFFFFFu, 0, 0, 1, 1, QStringLiteral("Segoe UI"),
                              area.width() - 140, area.height() - 70);
    auto* vai = new Superficie(&lobby);
    Pulsanti::ImpostaPulsante(vai, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"),
                              DefScritte::pulsanti::VaiTavolo, 15, 0xFFFFFFFFu, 0, 0, 1.5f, 1,
                              QStringLiteral("Segoe UI"), area.width() - 390, area.height() - 70);
    // A picture button, as the lobby's menus have them, and the window's close picture.
    auto* profilo = new Superficie(&lobby);
    profilo->move(area.width() - 560, area.height() - 70);
    Pulsanti::CambiaStatoPulsante(profilo, QStringLiteral("Profilo"),
                                  DefScritte::PercorsoPulsanti + QStringLiteral("150x30.png"), 0, 0, 15, 0xFFFFFFFFu, 1,
                                  1, QStringLiteral("Segoe UI"), 150, 30, 2);
    auto* chiudi = new Superficie(&lobby);
    chiudi->move(area.width() - 60, 22);
    Pulsanti::CambiaStatoPulsante(chiudi, QStringLiteral(" "),
                                  DefScritte::PercorsoPulsanti + QStringLiteral("up\\chiudi.gif"), 0, 0, 10,
                                  0xFFFFFFFFu, 1, 1, QStringLiteral("Segoe UI"), -1, -1, 2);
    lobby.show();
    // Only a pointer to `sala` is registered, so it has to live until the registration is
    // withdrawn after the loop.
    LobbySoloFinestra sala;
    sala.finestra = &lobby;
    ArrediLobby::Registra(&sala);

    // Not modal, so the call returns with the box open and the rest can be shown beside it.
    Generale::MostraMessaggio(QStringLiteral("Il tavolo 1234 è stato chiuso dal server.\r\nPuoi tornare nella sala "
                                             "e sceglierne un altro."),
                              &lobby, false, false, -1, 0);
    Generale::MostraAvvisoUrgente(QStringLiteral("Server_1"),
                                  QStringLiteral("Alle 21:30 il server verrà riavviato per manutenzione."), false);

    auto* report = new frmReport;
    report->move(area.width() - report->width() - 60, 60);
    report->show();

    // ChiediTesto returns only when answered. Called straight from main it would delay the quit
    // timer and app.exec; here it starts on the loop's first turn.
    QTimer::singleShot(0, [&] {
        // Armed before the question, this runs during its wait, when the box exists, and moves it
        // clear of the other windows.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<frmInputBox*>(w))
                    w->move(area.width() - 380, area.height() - 330);
        });
        Generale::ChiediTesto(QStringLiteral("Inserisci il nick dell'utente da cercare"), QStringLiteral("Mario"),
                              false, &lobby);
    });

    // "5" ends the program after 5000 ms. Text that is not a number counts as 0, which asks to
    // quit as soon as the loop runs.
    if (argc > 1)
        QTimer::singleShot(QString::fromLocal8Bit(argv[1]).toInt() * 1000, &app, &QCoreApplication::quit);
    const int codice = app.exec();
    // Withdrawn while `sala` and `lobby` still exist, so no dangling lobby stays registered.
    ArrediLobby::Registra(nullptr);
    return codice;
}
