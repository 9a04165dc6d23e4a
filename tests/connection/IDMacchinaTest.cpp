// The machine identifier: the SHA-1 of what the system says about the computer, in a fixed order,
// or "Windows" when it says nothing.
#include "connection/Generale_IDMacchina.h"
#include "platform/DatiMacchina.h"
#include "protocol/Generale_Invio.h"
#include "tests/support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace {

// Each test writes a small system tree in a temporary folder, makes it the root that DatiMacchina
// reads, and compares what CalcolaIDMacchina leaves in the global Generale::IDMacchina with a
// known result. A file that is not written stands for something the system does not say. Root and
// global are both reset afterwards, so that no other test reads this folder or finds an identifier
// already there.
class IDMacchinaTest : public ::testing::Test
{
protected:
    void SetUp() override { DatiMacchina::ImpostaRadice(radice.Percorso()); }
    void TearDown() override
    {
        DatiMacchina::ImpostaRadice(QString());
        Generale::IDMacchina.clear();
    }
    // The value ends with a newline, as the kernel's own files do; it must be trimmed before
    // hashing.
    void Dmi(const char* nome, const QByteArray& valore)
    {
        radice.Scrivi(QStringLiteral("sys/class/dmi/id/") + QLatin1String(nome), valore + "\n");
    }

    CartellaTemporanea radice;
};

TEST_F(IDMacchinaTest, TheMachineIdComesFirstThenTheFirmwareAndTheBoardWithoutSeparators)
{
    radice.Scrivi(QStringLiteral("etc/machine-id"), "abc\n");
    radice.Scrivi(QStringLiteral("proc/cpuinfo"), "model name\t: Processore\n");
    Dmi("bios_vendor", "LENOVO");
    Dmi("bios_version", "N1EET");
    Dmi("bios_date", "01/02/2020");
    Dmi("board_name", "20HR");
    Generale::CalcolaIDMacchina();
    // The processor's name is not read when the machine id is there.
    EXPECT_EQ(Generale::IDMacchina, QStringLiteral("5DD95225C8FE1939E4A70390E72661F303F1A01A"));
    EXPECT_EQ(Generale::IDMacchina.size(), 40);
    EXPECT_EQ(Generale::IDMacchina, Generale::IDMacchina.toUpper());
}

TEST_F(IDMacchinaTest, WithoutAMachineIdTheProcessorNameStandsInThenItsMakerAndClock)
{
    radice.Scrivi(QStringLiteral("proc/cpuinfo"), "vendor_id\t: AuthenticAMD\nmodel name\t: Ryzen\n");
    Generale::CalcolaIDMacchina();
    EXPECT_EQ(Generale::IDMacchina, QStringLiteral("51C2FB98E33C14157A73C3B5743A46EE979EDA27"));

    // Without a model name the second calculation falls back to the maker and the clock, and must
    // replace the identifier of the first.
    radice.Scrivi(QStringLiteral("proc/cpuinfo"), "vendor_id\t: AuthenticAMD\n");
    radice.Scrivi(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), "3600000\n");
    Generale::CalcolaIDMacchina();
    EXPECT_EQ(Generale::IDMacchina, QStringLiteral("8FED00B5D6C4327D4CB57EF5F0E3F8355A263305"));
}

TEST_F(IDMacchinaTest, AComputerThatSaysNothingIsWindows)
{
    // The fixed word is stored as it is, not hashed.
    Generale::CalcolaIDMacchina();
    EXPECT_EQ(Generale::IDMacchina, QStringLiteral("Windows"));
}

TEST_F(IDMacchinaTest, TheDigestIsOfTheWindows1252Bytes)
{
    // The file is in UTF-8, nine bytes with C3 A9 for each é. Hashing them as read would give
    // another identifier than the seven bytes below.
    Dmi("board_vendor", "Soci\xc3\xa9t\xc3\xa9");
    Generale::CalcolaIDMacchina();
    // "Société" as Windows-1252 bytes: 53 6F 63 69 E9 74 E9.
    EXPECT_EQ(Generale::IDMacchina, QStringLiteral("9BD4F8DA5198082EC3C1C4F60E7A76D8C102DD89"));
}

} // namespace
