#include "tests/ui/KitUi.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Percorsi.h"
#include "ui/FinestrePrincipali.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmInputBox.h"
#include "ui/frmMsgBox.h"
#include "ui/frmReport.h"

#include <QApplication>
#include <QMutex>
#include <QWidget>

namespace {

QStringList& Avvisi()
{
    static QStringList avvisi;
    return avvisi;
}

QtMessageHandler& Precedente()
{
    static QtMessageHandler precedente = nullptr;
    return precedente;
}

void Raccogli(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtWarningMsg && testo.startsWith(QLatin1String("Errore "))) {
        Avvisi() << testo;
        return;
    }
    // The headless screen cannot raise windows or shape them; the tests read the masks themselves.
    if (testo.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (Precedente())
        Precedente()(tipo, contesto, testo);
}

// Once per binary: the build folder is a program folder with the language file.
class Ambiente : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
        modGestione::CaricaImpostazioni();
        DefScritte::Lingua = QStringLiteral("ita");
        DefScritte::CaricaScritte();
        FunzioniGDIp::AvviaGDIp();
    }
};

[[maybe_unused]] ::testing::Environment* const ambiente = ::testing::AddGlobalTestEnvironment(new Ambiente);

} // namespace

void ProvaKit::SetUp()
{
    ServiziPrincipali::Registra(&principale);
    Avvisi().clear();
    Precedente() = qInstallMessageHandler(Raccogli);
    Generale::DimFontBase = 10;
    MessaggioDiSistema::ImpostaGestore([](const QString&, const QString&) {});
}

void ProvaKit::TearDown()
{
    Finestre::ImpostaVerifica({});
    StatoSessione::Azzera();
    // Shutdown requests of the boxes closed here are not the test's; boxes that wait for a place
    // would open as the others close.
    Generale::CodaUrgenti().ScartaInAttesa();
    for (clsUrgenti* voce : Generale::CodaUrgenti().NewEnum())
        if (voce->Finestra)
            voce->Finestra->close();
    Generale::CodaMsgBox().Azzera();
    frmMsgBox::ChiudiPredefinita();
    // The kit's own windows that a test left open; the test's own widgets are the test's.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (qobject_cast<frmMsgBox*>(finestra) || qobject_cast<frmInputBox*>(finestra) ||
            qobject_cast<frmReport*>(finestra))
            finestra->deleteLater();
    Svuota();
    for (int i = 0; i < Generale::NumeroSlotTavoli; ++i) {
        Generale::FinestreTavolo[i] = nullptr;
        Generale::IDTavoli[i] = -1;
        Generale::flgChiudiTavolo[i] = false;
    }
    ArrediLobby::Registra(nullptr);
    qInstallMessageHandler(Precedente());
    MessaggioDiSistema::ImpostaGestore({});
    ServiziPrincipali::Registra(nullptr);
}

void ProvaKit::RegistraLobby(QWidget* finestra)
{
    lobbySoloFinestra.finestra = finestra;
    ArrediLobby::Registra(&lobbySoloFinestra);
}

QStringList ProvaKit::Segnalazioni() const
{
    return Avvisi();
}

void ProvaKit::Svuota()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

uint32_t Pixel(const QImage& immagine, int x, int y)
{
    return immagine.pixel(x, y) & 0xFFFFFFu;
}
