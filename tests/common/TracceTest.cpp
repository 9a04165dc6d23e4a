// The packet traces: markers and dumps as the builder, the sender and the dispatcher leave them,
// the packets that carry a password, and the trim that keeps a trace near 10,240 characters.
#include "common/Generale_Errori.h"
#include "common/Generale_Tracce.h"

#include <gtest/gtest.h>

namespace {

using Generale::AzioneClient;
using Generale::VoceTraccia;

QByteArray Esadecimale(const char* testo)
{
    return QByteArray::fromHex(testo);
}

// A client packet of `lunghezza` bytes for `azione`, its length field right, the rest zeros.
QByteArray Pacchetto(int32_t lunghezza, int16_t azione)
{
    QByteArray pacchetto(lunghezza, '\0');
    pacchetto[0] = static_cast<char>(lunghezza & 0xFF);
    pacchetto[1] = static_cast<char>(lunghezza >> 8 & 0xFF);
    pacchetto[6] = static_cast<char>(azione & 0xFF);
    pacchetto[7] = static_cast<char>(azione >> 8 & 0xFF);
    return pacchetto;
}

class Tracce : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Generale::RegistroInviati.clear();
        Generale::RegistroRicevuti.clear();
        Generale::flgSegnalazione = false;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Tracce, Marcatori)
{
    Generale::TracciaInviato({}, AzioneClient::PacLogin, VoceTraccia::Marcatore);
    Generale::TracciaInviato({}, AzioneClient::PacListaStanze, VoceTraccia::Marcatore);
    Generale::TracciaRicevuto({}, 149, VoceTraccia::Marcatore);
    Generale::TracciaRicevuto({}, -4096, VoceTraccia::Marcatore);
    EXPECT_EQ(Generale::RegistroInviati, QStringLiteral("Z0001Z0055"));
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("Z0095ZF000"));
}

TEST_F(Tracce, DumpDellaLunghezzaDichiarata)
{
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("0800000001000F27")), QStringLiteral("0800000001000F27"));
    // The buffer may be longer than the packet it holds.
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("0800000001000F27FFFF")), QStringLiteral("0800000001000F27"));
    const QString dodici = Generale::DumpPacchetto(Pacchetto(12, 85));
    EXPECT_EQ(dodici.size(), 24);
    EXPECT_TRUE(dodici.startsWith(QStringLiteral("0C000000")));
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("00000000AA")), QString());
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("FFFFFFFFAA")), QString());
    // Shorter than its own length field: nothing.
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("10000000AA")), QString());
    EXPECT_EQ(Generale::DumpPacchetto(Esadecimale("08")), QString());
}

TEST_F(Tracce, UnPacchettoSegueIlSuoMarcatore)
{
    Generale::TracciaInviato({}, AzioneClient::PacListaStanze, VoceTraccia::Marcatore);
    Generale::TracciaInviato(Esadecimale("080000000100550000"), AzioneClient::PacListaStanze, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroInviati, QStringLiteral("Z005508000000010055"
                                                        "00"));
    Generale::TracciaRicevuto(Esadecimale("0F0000000A0B0C00000000950000FF"), 149, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("0F0000000A0B0C00000000950000FF"));
}

TEST_F(Tracce, UnPacchettoCortoLasciaLaTracciaComEra)
{
    Generale::TracciaRicevuto({}, 149, VoceTraccia::Marcatore);
    Generale::TracciaRicevuto(Esadecimale("20000000AABB"), 149, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("Z0095"));
    Generale::TracciaRicevuto(Esadecimale("00000000AABB"), 149, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("Z0095"));
}

TEST_F(Tracce, NessunaPasswordNellaTracciaInviata)
{
    for (int16_t azione : {1, 15, 16, 40, 53, 74}) {
        SCOPED_TRACE(azione);
        Generale::RegistroInviati.clear();
        Generale::TracciaInviato({}, static_cast<AzioneClient>(azione), VoceTraccia::Marcatore);
        Generale::TracciaInviato(Pacchetto(30, azione), static_cast<AzioneClient>(azione), VoceTraccia::Dump);
        EXPECT_EQ(Generale::RegistroInviati.size(), 5);
        // The packet's own action decides, whatever code the caller passes.
        Generale::TracciaInviato(Pacchetto(30, azione), AzioneClient::PacListaStanze, VoceTraccia::Dump);
        EXPECT_EQ(Generale::RegistroInviati.size(), 5);
    }
    // The received trace has no such rule: the server sends no passwords.
    Generale::TracciaRicevuto(Pacchetto(16, 1), 0, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti.size(), 32);
}

TEST_F(Tracce, NienteDuranteUnaSegnalazione)
{
    Generale::flgSegnalazione = true;
    Generale::TracciaInviato({}, AzioneClient::PacListaStanze, VoceTraccia::Marcatore);
    Generale::TracciaInviato(Pacchetto(8, 85), AzioneClient::PacListaStanze, VoceTraccia::Dump);
    Generale::TracciaRicevuto(Pacchetto(13, 149), 149, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroInviati, QString());
    EXPECT_EQ(Generale::RegistroRicevuti, QString());
}

TEST(TagliaTraccia, SoloOltreLaLunghezza)
{
    const QString pieno(Generale::LunghezzaTraccia, QLatin1Char('0'));
    EXPECT_EQ(Generale::TagliaTraccia(pieno), pieno);
    // Z0055, then a 40-byte packet, then filler: 10,300 characters lose 5 + 80.
    const QString primo = QStringLiteral("Z0055") + Generale::DumpPacchetto(Pacchetto(40, 85));
    const QString resto(10300 - primo.size(), QLatin1Char('A'));
    EXPECT_EQ(Generale::TagliaTraccia(primo + resto), resto);
    const QString oltre = QStringLiteral("Z0055Z0001") + Generale::DumpPacchetto(Pacchetto(8, 85)) +
                          QString(Generale::LunghezzaTraccia - 25, QLatin1Char('B'));
    ASSERT_EQ(oltre.size(), Generale::LunghezzaTraccia + 1);
    EXPECT_EQ(Generale::TagliaTraccia(oltre), QString(Generale::LunghezzaTraccia - 25, QLatin1Char('B')));
}

TEST_F(Tracce, UnPacchettoTagliatoPerOgniDump)
{
    // After a large packet the trace may stay above the bound; later packets bring it back.
    Generale::TracciaRicevuto(Pacchetto(8, 1), 1, VoceTraccia::Dump);
    Generale::TracciaRicevuto(Pacchetto(6000, 2), 2, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti, Generale::DumpPacchetto(Pacchetto(6000, 2)));
    Generale::TracciaRicevuto({}, 3, VoceTraccia::Marcatore);
    Generale::TracciaRicevuto(Pacchetto(8, 3), 3, VoceTraccia::Dump);
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("Z0003") + Generale::DumpPacchetto(Pacchetto(8, 3)));
}

} // namespace
