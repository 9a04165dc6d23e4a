// The sound layer's choices, whether or not the machine has a device to play on: the file of the
// program's sound folder, a new sound replacing the one playing, nothing when sounds are off, a
// missing file that plays nothing; none of it waits for a device.
#include "platform/Suoni.h"

#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A short silent mono WAV: 8 kHz, 16 bits, 800 samples.
QByteArray Silenzio()
{
    const quint32 dati = 1600;
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    u32(36 + dati);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    wav.append("data");
    u32(dati);
    wav.append(QByteArray(int(dati), '\0'));
    return wav;
}

class Suoni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        precedente_ = Percorsi::CartellaProgramma();
        ASSERT_TRUE(cartella_.isValid());
        QDir(cartella_.path()).mkdir(QStringLiteral("suoni"));
        for (const char* nome : {"tic.wav", "tac.wav", "FineTurno.wav"}) {
            QFile file(cartella_.path() + QStringLiteral("/suoni/") + QString::fromLatin1(nome));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Silenzio());
        }
        Percorsi::ImpostaCartellaProgramma(cartella_.path());
    }
    void TearDown() override
    {
        ::Suoni::Ferma();
        Percorsi::ImpostaCartellaProgramma(precedente_);
    }

    QTemporaryDir cartella_;
    QString precedente_;
};

TEST_F(Suoni, UnSuonoAllaVoltaENienteQuandoSonoSpenti)
{
    ::Suoni::Suona(QStringLiteral("tic.wav"));
    EXPECT_EQ(::Suoni::Corrente(), QStringLiteral("tic.wav"));
    ::Suoni::Suona(QStringLiteral("tac.wav"));
    EXPECT_EQ(::Suoni::Corrente(), QStringLiteral("tac.wav")) << "a new sound replaces the one playing";
    // The names of the folder are matched without regard to case.
    ::Suoni::Suona(QStringLiteral("fineturno.wav"));
    EXPECT_EQ(::Suoni::Corrente(), QStringLiteral("fineturno.wav"));

    ::Suoni::Suona(QStringLiteral("tic.wav"), true);
    EXPECT_EQ(::Suoni::Corrente(), QStringLiteral("fineturno.wav")) << "sounds off neither play nor stop";

    ::Suoni::Suona(QStringLiteral("manca.wav"));
    EXPECT_TRUE(::Suoni::Corrente().isEmpty()) << "a missing file plays nothing";
    ::Suoni::Suona(QStringLiteral("tic.wav"));
    ::Suoni::Ferma();
    EXPECT_TRUE(::Suoni::Corrente().isEmpty());
}

} // namespace
