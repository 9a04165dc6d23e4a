/*
 * Points DatiMacchina at a temporary directory laid out like the system's etc, proc, sys and var,
 * writes the files there and checks what Leggi makes of them. The last two tests cover Anticipa,
 * whose reading serves one later Leggi, provided the root is still the same.
 */
#include "platform/DatiMacchina.h"

#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

class DatiMacchinaTest : public ::testing::Test
{
protected:
    void SetUp() override { DatiMacchina::ImpostaRadice(radice.Percorso()); }
    // The root is set through a static call and outlasts the fixture, so it is put back lest later
    // code go on using this test's directory.
    void TearDown() override { DatiMacchina::ImpostaRadice(QString()); }

    CartellaTemporanea radice;
};

TEST_F(DatiMacchinaTest, EachValueIsItsFileTrimmed)
{
    radice.Scrivi(QStringLiteral("etc/machine-id"), "0123456789abcdef0123456789abcdef\n");
    // Two processors with different model names: the first one must win.
    radice.Scrivi(QStringLiteral("proc/cpuinfo"), "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) "
                                                  "Core(TM) i5\n\nprocessor\t: 1\nmodel name\t: Altro\n");
    // The kernel gives this frequency in kHz; the result is in MHz, 3400000 / 1000 = 3400.
    radice.Scrivi(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), "3400000\n");
    radice.Scrivi(QStringLiteral("sys/class/dmi/id/bios_vendor"), "LENOVO \n");
    radice.Scrivi(QStringLiteral("sys/class/dmi/id/board_name"), "20HR\n");
    const DatiMacchina::Dati d = DatiMacchina::Leggi();
    EXPECT_EQ(d.IdMacchina, QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(d.NomeProcessore, QStringLiteral("Intel(R) Core(TM) i5"));
    EXPECT_EQ(d.ProduttoreProcessore, QStringLiteral("GenuineIntel"));
    EXPECT_EQ(d.FrequenzaMassima, QStringLiteral("3400"));
    EXPECT_EQ(d.ProduttoreBios, QStringLiteral("LENOVO"));
    EXPECT_EQ(d.ModelloScheda, QStringLiteral("20HR"));
    // The files for these two were not written: a missing file gives an empty value and does not
    // disturb the others.
    EXPECT_EQ(d.SerieScheda, QString());
    EXPECT_EQ(d.VersioneBios, QString());
}

TEST_F(DatiMacchinaTest, TheDbusMachineIdStandsInForAMissingOne)
{
    radice.Scrivi(QStringLiteral("var/lib/dbus/machine-id"), "ffff\n");
    EXPECT_EQ(DatiMacchina::Leggi().IdMacchina, QStringLiteral("ffff"));
}

TEST_F(DatiMacchinaTest, AnEmptySystemGivesNothing)
{
    const DatiMacchina::Dati d = DatiMacchina::Leggi();
    EXPECT_TRUE(d.IdMacchina.isEmpty());
    EXPECT_TRUE(d.NomeProcessore.isEmpty());
    EXPECT_TRUE(d.FrequenzaMassima.isEmpty());
}

TEST_F(DatiMacchinaTest, AReadingStartedAheadIsTheOneTheNextReadingGives)
{
    radice.Scrivi(QStringLiteral("etc/machine-id"), "abcd\n");
    DatiMacchina::Anticipa();
    EXPECT_EQ(DatiMacchina::Leggi().IdMacchina, QStringLiteral("abcd"));
    // Taken once: the reading after it reads the files again.
    radice.Scrivi(QStringLiteral("etc/machine-id"), "ef01\n");
    EXPECT_EQ(DatiMacchina::Leggi().IdMacchina, QStringLiteral("ef01"));
}

TEST_F(DatiMacchinaTest, AReadingStartedAheadUnderAnotherRootIsNotTaken)
{
    radice.Scrivi(QStringLiteral("etc/machine-id"), "abcd\n");
    DatiMacchina::Anticipa();
    CartellaTemporanea altra;
    altra.Scrivi(QStringLiteral("etc/machine-id"), "9999\n");
    // The root changes between Anticipa and Leggi, so the "abcd" read ahead must be dropped in
    // favour of a fresh reading.
    DatiMacchina::ImpostaRadice(altra.Percorso());
    EXPECT_EQ(DatiMacchina::Leggi().IdMacchina, QStringLiteral("9999"));
}

} // namespace
