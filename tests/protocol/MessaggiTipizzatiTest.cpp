// The typed messages the windows send, over a real link: each puts its values where its layout
// wants them, so the server receives the bytes written here by hand from the message tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/MessaggiClient.h"
#include "protocol/Generale_Campi.h"
#include "tests/protocol/AmbienteProtocollo.h"

#include <functional>

namespace {

// One row of the table: how to build a message, and the bytes it must become on the link.
struct CasoTipizzato
{
    const char* nome;
    // Called only inside the test body, so the message is built after login state, language and
    // room have been set, not while the table is initialised.
    std::function<Messaggi::Messaggio()> messaggio;
    // Hexadecimal text, low byte first, blanks only for reading: VaiTavolo(1234) gives length
    // 0C000000 (12 bytes, the length field included), room 0100, action 2D00 and D2040000. Null
    // means that nothing may reach the server.
    const char* pacchetto;
    // False for Login and Saluto, which are sent from the logged-out state.
    bool loggato = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise a failure would dump the row as raw bytes.
void PrintTo(const CasoTipizzato& caso, std::ostream* os)
{
    *os << caso.nome;
}

using namespace Messaggi;

// The layouts whose values are not simply taken in order, and one of each kind of field.
// clang-format off
const CasoTipizzato CasiTipizzati[] = {
    {"Login", [] { return Login("Anna", "segreto"); },
     "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 00", false},
    {"Saluto", [] { return Saluto(); }, "08000000 0100 0F27", false},
    {"VaiTavolo", [] { return VaiTavolo(1234); }, "0C000000 0100 2D00 D2040000"},
    {"RiepilogoUtente", [] { return RiepilogoUtente(2, "Bob"); }, "0D000000 0100 2300 02 426F6200"},
    {"BanUtenteGiorniPrimaDelNick", [] { return BanUtente(1, int16_t{7}, QStringLiteral("Bob")); },
     "0F000000 0100 3000 01 0700 426F6200"},
    {"BanChatGiorniPrimaDelNick", [] { return BanChat(0, int16_t{3}, QStringLiteral("Bob")); },
     "0F000000 0100 3200 00 0300 426F6200"},
    {"StealthDaTesto", [] { return Stealth(QStringLiteral("1")); }, "09000000 0100 5800 01"},
    {"ListaMailDaNumero", [] { return ListaMail(1); }, "09000000 0100 5C00 01"},
    {"ChatStanza", [] { return ChatStanza("ciao"); }, "0E000000 0100 0800 00 6369616F00"},
    {"ChatPrivata", [] { return ChatPrivata("Anna", "ciao"); }, "14000000 0100 0800 01 01 416E6E6100 6369616F00"},
    {"ChatTavolo", [] { return ChatTavolo(1234, "ok"); }, "10000000 0100 0800 02 D2040000 6F6B00"},
    {"CalaCarte", [] { return CalaCarte(1234, {5, 18, 54}); }, "10000000 0100 1B00 D2040000 03 05 12 36"},
    {"AttaccaCarte", [] { return AttaccaCarte(1234, 7, {53, 1}); }, "10000000 0100 1C00 D2040000 07 02 35 01"},
    {"CreaTavoloCoppia", [] { return CreaTavoloCoppia(2, 1, 1005, 60, 4, 1, 300, 3, "Al"); },
     "18000000 0100 1F00 02 01 ED03 3C 04 01 2C010000 0300 416C00"},
    {"CreaTavoloAltroGioco", [] { return CreaTavolo(1, 1005, 60, 4, 0, 100); }, nullptr},
    {"Azione17ConIDueZeriFinali", [] { return Azione17(1, 2, 3, 4, 500); },
     "13000000 0100 1100 01000000 02 03 04 F401 0000"},
    {"CambiaPassword", [] { return CambiaPassword("nuova"); }, "0F000000 0100 2800 00 6E756F766100"},
};
// clang-format on

class MessaggiTipizzatiTest : public AmbienteProtocollo, public ::testing::WithParamInterface<CasoTipizzato>
{
};

TEST_P(MessaggiTipizzatiTest, ReachTheServerAsTheirLayoutSays)
{
    const CasoTipizzato& caso = GetParam();
    // Both branches set the state, so a row does not depend on what was left before it.
    caso.loggato ? StatoSessione::LoginAccettato() : StatoSessione::LogOut();
    DefScritte::Lingua = QStringLiteral("ita");
    Generale::StanzaCorrente = 1;
    Generale::Invia(caso.messaggio());
    if (caso.pacchetto) {
        const QByteArray atteso = Esa(caso.pacchetto);
        // An assertion rather than an expectation: with too few bytes there is no point in
        // comparing a partial packet.
        ASSERT_TRUE(server.AttendiByte(atteso.size()));
        EXPECT_EQ(server.PrendiRicevuti(), atteso);
    } else {
        EXPECT_FALSE(ArrivaQualcosa());
    }
    EXPECT_TRUE(AttendiQuiete());
    EXPECT_TRUE(Segnalazioni().empty());
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tipizzati, MessaggiTipizzatiTest, ::testing::ValuesIn(CasiTipizzati),
                         [](const ::testing::TestParamInfo<CasoTipizzato>& info) { return info.param.nome; });

class InvioTipizzato : public AmbienteProtocollo
{
};

// A message for another room carries that room in its header.
TEST_F(InvioTipizzato, AMessageForAnotherRoomCarriesThatRoom)
{
    StatoSessione::LoginAccettato();
    Generale::StanzaCorrente = 1;
    // The explicit room wins over StanzaCorrente: the header has 0300, not 0100. The table number
    // takes more than two bytes: 70000 is 0x11170, so 70110100.
    Generale::Invia(Messaggi::VaiTavolo(70000), 3);
    const QByteArray atteso = Esa("0C000000 0300 2D00 70110100");
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.PrendiRicevuti(), atteso);
}

} // namespace
