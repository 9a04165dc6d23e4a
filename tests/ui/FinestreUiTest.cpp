/*
 * Tests the window helpers of Generale: showing, hiding, raising, waiting, escaping RTF and
 * judging the screen's shape. The fixture installs a hook in the window layer that throws a queued
 * error number at each attempt, so a test can script a series of failures and count the retries.
 * Outcomes are read from the window's visibility, the kit's reports, the message box queue and the
 * count of program shutdowns kept by principale.
 */
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"
#include "tests/ui/KitUi.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <ctime>

namespace {

// Q_PROPERTY makes the id readable by name through the meta-object, so code that holds a plain
// QWidget pointer can still get it. Q_OBJECT in a .cpp file needs the .moc include at the end of
// this file.
class FinestraTavolo : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int32_t IDTavolo MEMBER IDTavolo)

public:
    int32_t IDTavolo = 0;
};

class Mostrare : public ProvaKit
{
protected:
    // The window layer fails with these numbers, one per attempt, then lets the window show.
    void Guasti(QList<int32_t> numeri)
    {
        // Replaces whatever was left of an earlier script, but tentativi keeps counting across
        // calls within one test. Once the list is empty the hook throws nothing and the attempt
        // goes through.
        guasti_ = numeri;
        Finestre::ImpostaVerifica([this](QWidget*, bool) {
            ++tentativi;
            if (!guasti_.isEmpty())
                throw ErroreVB::Standard(guasti_.takeFirst());
        });
    }
    int tentativi = 0;

private:
    QList<int32_t> guasti_;
};

TEST_F(Mostrare, UnTavoloInChiusuraNonSiMostraPiu)
{
    FinestraTavolo tavolo;
    tavolo.IDTavolo = 77;
    Generale::IDTavoli[3] = 77;
    // The closing flag belongs to the slot, and the slot is found through the id: 77 sits in slot
    // 3, so flag 3 holds this window back.
    Generale::flgChiudiTavolo[3] = true;
    Generale::Mostra(&tavolo, false, 0, nullptr);
    EXPECT_FALSE(tavolo.isVisible());
    Generale::flgChiudiTavolo[3] = false;
    Generale::Mostra(&tavolo, false, 0, nullptr);
    EXPECT_TRUE(tavolo.isVisible());

    // The lobby's table id 0 and a window without a table id always show.
    FinestraTavolo lobby;
    // Even with the flag of slot 0 raised, a window whose id is 0 must appear.
    Generale::flgChiudiTavolo[0] = true;
    Generale::Mostra(&lobby, false, 0, nullptr);
    EXPECT_TRUE(lobby.isVisible());
    QWidget qualunque;
    Generale::Mostra(&qualunque, false, 0, nullptr);
    EXPECT_TRUE(qualunque.isVisible());
}

TEST_F(Mostrare, Un401ChiudeIlBoxPredefinitoERiprova)
{
    // Closing the box may also delete it, hence the QPointer and the check below that accepts
    // either a deleted or a hidden box.
    QPointer<frmMsgBox> predefinito = frmMsgBox::Predefinita();
    predefinito->show();
    QWidget finestra;
    Guasti({Errori::NonModaleConModaleAperta});
    Generale::Mostra(&finestra, false, 0, nullptr);
    // One failed attempt plus the one that succeeds.
    EXPECT_EQ(tentativi, 2);
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_TRUE(predefinito.isNull() || !predefinito->isVisible());
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Mostrare, DueVolte401SiArrendeInSilenzio)
{
    QWidget finestra;
    Guasti({Errori::NonModaleConModaleAperta, Errori::NonModaleConModaleAperta});
    Generale::Mostra(&finestra, false, 0, nullptr);
    // A second 401 ends the attempts: there is no third try, no report and no window.
    EXPECT_EQ(tentativi, 2);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Mostrare, Un401EUn402SiRiprovanoUnaVoltaCiascuno)
{
    QWidget finestra;
    // Each of the two errors has its own single retry, so one of each gives three attempts, while
    // two 401s stop at two.
    Guasti({Errori::NonModaleConModaleAperta, Errori::ChiudereFinestraModale});
    Generale::Mostra(&finestra, false, 0, nullptr);
    EXPECT_EQ(tentativi, 3);
    EXPECT_TRUE(finestra.isVisible());
}

TEST_F(Mostrare, AltriErroriSiSegnalanoELaLobbySpegneIlProgramma)
{
    QWidget qualunque;
    Guasti({Errori::OggettoNonImpostato});
    Generale::Mostra(&qualunque, false, 0, nullptr);
    ASSERT_EQ(Segnalazioni().size(), 1);
    EXPECT_TRUE(Segnalazioni()[0].contains(QLatin1String("in Mostra")));
    // A failure on an ordinary window is reported but does not close the program.
    EXPECT_EQ(principale.chiusure, 0);

    // The object name is what marks a main window. Each of the two names must cause one shutdown,
    // which makes the 2 below.
    for (const char* nome : {"frmListaUtenti", "frmMain"}) {
        QWidget principaleFinestra;
        principaleFinestra.setObjectName(QString::fromLatin1(nome));
        Guasti({Errori::MemoriaEsaurita});
        Generale::Mostra(&principaleFinestra, false, 0, nullptr);
    }
    EXPECT_EQ(principale.chiusure, 2);
}

TEST_F(Mostrare, UnComponenteMancanteLoDiceAllUtente)
{
    QWidget finestra;
    Guasti({Errori::ComponenteMancante});
    Generale::Mostra(&finestra, false, 0, nullptr);
    ASSERT_EQ(Generale::CodaMsgBox().Count(), 1);
    // The queue counts from 1, so Item(1) is the only box in it.
    frmMsgBox* box = Generale::CodaMsgBox().Item(1)->Finestra;
    EXPECT_EQ(box->lblTesto->text(), DefScritte::frmMain::ComponenteMancante + QLatin1Char('\n') +
                                         Errori::DescrizioneStandard(Errori::ComponenteMancante));
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Mostrare, NascondereRiprovaEPoiSegnala)
{
    QWidget finestra;
    finestra.show();
    Guasti({Errori::ChiudereFinestraModale});
    Generale::Nascondi(&finestra);
    EXPECT_FALSE(finestra.isVisible());
    finestra.show();
    // Unlike showing, hiding has no special case for a missing component: it is reported and no
    // message box is queued.
    Guasti({Errori::ComponenteMancante});
    Generale::Nascondi(&finestra);
    ASSERT_EQ(Segnalazioni().size(), 1);
    EXPECT_TRUE(Segnalazioni()[0].contains(QLatin1String("in Nascondi")));
    EXPECT_EQ(Generale::CodaMsgBox().Count(), 0);
    // The lobby that fails to hide is only reported.
    finestra.setObjectName(QStringLiteral("frmListaUtenti"));
    Guasti({Errori::MemoriaEsaurita});
    Generale::Nascondi(&finestra);
    EXPECT_EQ(Segnalazioni().size(), 2);
    EXPECT_EQ(principale.chiusure, 0);
}

TEST_F(Mostrare, PortareInPrimoPianoAspettaLaFineDiChiusureEUscite)
{
    QWidget finestra;
    finestra.showMinimized();
    // Each entry puts the session into one of the closing states. Azzera follows every round, so
    // each state is tested alone and the call after the loop starts from a normal session.
    for (void (*passaggio)() : {&StatoSessione::ChiusuraRichiesta, &StatoSessione::InizioChiusuraFinale,
                                &StatoSessione::UscitaDalPortale, &StatoSessione::InizioChiusuraFinestre}) {
        passaggio();
        Generale::PortaInPrimoPiano(&finestra);
        EXPECT_TRUE(finestra.isMinimized());
        StatoSessione::Azzera();
    }
    Generale::PortaInPrimoPiano(&finestra);
    EXPECT_FALSE(finestra.isMinimized());
    // A null window is accepted; the call only has to return.
    Generale::PortaInPrimoPiano(nullptr);
}

double TempoCpuMs()
{
    // Gives processor time used by the whole process, not elapsed time: 1 s and 500,000,000 ns
    // make 1500 ms.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

TEST_F(Mostrare, AttendereLasciaCorrereITimerSenzaConsumareIlProcessore)
{
    const int64_t inizio = Orologio::Millisecondi();
    // Zero and negative waits must return at once.
    Generale::Attendi(0, true);
    Generale::Attendi(-5, false);
    EXPECT_LT(Orologio::Millisecondi() - inizio, 50);

    int scatti = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++scatti; });
    timer.start(150);
    const double cpu = TempoCpuMs();
    Generale::Attendi(1000, true);
    // A 150 ms timer can fire six times within 1000 ms (150 to 900); five leaves room for a late
    // tick.
    EXPECT_GE(scatti, 5);
    EXPECT_GE(Orologio::Millisecondi() - inizio, 1000);
    // A loop that polled without sleeping would use about 1000 ms of processor time here.
    EXPECT_LT(TempoCpuMs() - cpu, 200.0);
}

TEST(FormHelpers, ProteggiRTF)
{
    // A backslash goes in front of every backslash and brace, and other text is unchanged. The
    // literals are escaped for C++ as well: "\\{" is the two characters \{ and becomes the four
    // characters \\\{.
    struct Caso
    {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"ciao", "ciao"}, {"a\\b", "a\\\\b"}, {"{x}", "\\{x\\}"}, {"\\{", "\\\\\\{"}, {"", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Generale::ProteggiRTF(QString::fromLatin1(c.testo)), QString::fromLatin1(c.atteso)) << c.testo;
}

TEST_F(Mostrare, LoSchermoPanoramicoEPiuLargoDiTreMezzi)
{
    struct Caso
    {
        // Only a ratio above 1.5 counts: 1600 / 900 is 1.78, 1280 / 1024 is 1.25, and 1440 / 960
        // is exactly 1.5 and so not wide.
        int32_t x, y;
        bool largo;
    } casi[] = {{1600, 900, true}, {1280, 1024, false}, {1440, 960, false}, {1280, 720, true}};
    for (const Caso& c : casi) {
        principale.larghezza = c.x;
        principale.altezza = c.y;
        EXPECT_EQ(Generale::IsSchermoPanoramico(), c.largo) << c.x << "x" << c.y;
    }
}

} // namespace

#include "FinestreUiTest.moc"
