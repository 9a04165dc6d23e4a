/*
 * Checks that waiting keeps Qt timers running, ends when its condition holds and gives up at its
 * limit asleep, not spinning. The timers fire only if the wait runs the event loop, so a flag set
 * by a lambda is the proof. The last test takes 1000 clock readings and expects none lower than
 * the one before.
 */
#include "platform/Eventi.h"

#include "platform/Orologio.h"

#include <QTimer>

#include <ctime>
#include <gtest/gtest.h>

namespace {

double TempoCpuMs()
{
    timespec t{};
    // Processor time of the whole process, so time spent asleep adds nothing.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

TEST(Eventi, LAttesaLasciaGirareITimerEFinisceQuandoLaCondizioneSiAvvera)
{
    bool scattato = false;
    QTimer::singleShot(30, [&] { scattato = true; });
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return scattato; }, 5000));
    EXPECT_TRUE(scattato);
}

TEST(Eventi, LAttesaScadeEDormeSenzaConsumareIlProcessore)
{
    const int64_t inizio = Orologio::Millisecondi();
    const double cpu = TempoCpuMs();
    EXPECT_FALSE(Eventi::AttendiFinche([] { return false; }, 300));
    const int64_t trascorso = Orologio::Millisecondi() - inizio;
    EXPECT_GE(trascorso, 300);
    // A spinning wait would burn the whole 300 ms; a sleeping one a few.
    EXPECT_LT(TempoCpuMs() - cpu, 100.0);
}

TEST(Eventi, DoEventsEsegueCioCheEInAttesa)
{
    bool eseguito = false;
    QTimer::singleShot(0, [&] { eseguito = true; });
    Eventi::Attendi(20);
    EXPECT_TRUE(eseguito);
}

TEST(Eventi, LOrologioNonTornaMaiIndietro)
{
    int64_t prima = Orologio::Millisecondi();
    for (int i = 0; i < 1000; ++i) {
        const int64_t adesso = Orologio::Millisecondi();
        EXPECT_GE(adesso, prima);
        prima = adesso;
    }
}

} // namespace
