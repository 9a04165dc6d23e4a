// Every client message with a layout, sent over a real link: the bytes the server receives are
// written here by hand from the message tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Messaggi.h"
#include "tests/protocol/AmbienteProtocollo.h"

#include <set>

namespace {

struct CasoMessaggio
{
    const char* nome;
    int16_t azione;
    QVariantList parametri;
    // The packet, or nullptr when nothing is sent.
    const char* pacchetto;
    int16_t stanza = 1;
    bool loggato = true;
    const char* lingua = "ita";
};

QVariantList L(std::initializer_list<QVariant> voci)
{
    return QVariantList(voci);
}

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void PrintTo(const CasoMessaggio& caso, std::ostream* os)
{
    *os << caso.nome;
}

// clang-format off
const CasoMessaggio CasiMessaggio[] = {
    // Connection and login.
    {"Saluto", 9999, {}, "08000000 0100 0F27"},
    {"SalutoSala3", 9999, {}, "08000000 0300 0F27", 3},
    {"SalutoPrimaDelLogin", 9999, {}, "08000000 0100 0F27", 1, false},
    {"ListaStanze", 85, {}, "08000000 0100 5500", 1, false},
    {"Login", 1, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 00", 1, false},
    {"LoginPt", 1, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 01", 1, false, "pt"},
    {"LoginEn", 1, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 02", 1, false, "en"},
    {"LoginEsp", 1, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 03", 1, false, "esp"},
    {"LoginAltraLingua", 1, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 00", 1, false, "fr"},
    {"LoginGiaAttivo", 1, L({"Anna", "segreto"}), nullptr},
    {"Logout", 7, {}, "08000000 0100 0700"},
    // Rooms.
    {"InfoStanzaDellaSalaScelta", 86, {}, "08000000 0600 5600", 6},
    {"VaiStanza", 84, L({3}), "0C000000 0100 5400 03000000"},
    // Lobby lists and details.
    {"ListaTavoli", 42, {}, "08000000 0100 2A00"},
    {"ListaUtenti", 43, L({2}), "09000000 0100 2B00 02"},
    {"InfoTavolo", 14, L({1234}), "0C000000 0100 0E00 D2040000"},
    {"VaiTavoloDaTesto", 45, L({"1234"}), "0C000000 0100 2D00 D2040000"},
    {"VaiTavoloAltraSala", 45, L({70000}), "0C000000 0300 2D00 70110100", 3},
    {"TavoliUtente", 46, L({"Anna"}), "0D000000 0100 2E00 416E6E6100"},
    {"RiepilogoUtente", 35, L({2, "Bob"}), "0D000000 0100 2300 02 426F6200"},
    {"CercaUtenteVuoto", 87, L({""}), "09000000 0100 5700 00"},
    // Friend and black lists.
    {"RichiediListaNera", 89, L({1}), "09000000 0100 5900 01"},
    {"AggiungiAmico", 90, L({0, 0, "Zio"}), "0E000000 0100 5A00 00 00 5A696F00"},
    {"AzzeraListaNera", 90, L({1, 2, ""}), "0B000000 0100 5A00 01 02 00"},
    // Chat.
    {"ChatSala", 8, L({0, "ciao"}), "0E000000 0100 0800 00 6369616F00"},
    {"ChatPrivata", 8, L({1, 1, L({"Anna"}), "ciao"}), "14000000 0100 0800 01 01 416E6E6100 6369616F00"},
    {"ChatPrivataADue", 8, L({1, 2, QStringList{"Al", "Bo"}, "x"}), "12000000 0100 0800 01 02 416C00 426F00 7800"},
    {"Trillo", 8, L({1, 1, L({"Bo"}), "Hai ricevuto un trillo da "}),
     "28000000 0100 0800 01 01 426F00 48616920726963657675746F20756E207472696C6C6F20646120 00"},
    {"ChatTavolo", 8, L({2, 1234, "ok"}), "10000000 0100 0800 02 D2040000 6F6B00"},
    {"ChatSottotipo3", 8, L({3, -2, "a"}), "0D000000 0100 0800 03 FEFF 6100"},
    {"ChatSottotipo4", 8, L({4, 1, L({"Al"}), "b"}), "0F000000 0100 0800 04 01 416C00 6200"},
    {"ChatSottotipo5", 8, L({5, "z"}), "0B000000 0100 0800 05 7A00"},
    {"ChatSottotipo6", 8, L({6, "z"}), nullptr},
    // Moderation and staff.
    {"EspelliGiocatore", 47, L({1234, "Bob"}), "10000000 0100 2F00 D2040000 426F6200"},
    {"BanUtente", 48, L({1, "Bob", 7}), "0F000000 0100 3000 01 0700 426F6200"},
    {"BanCPU", 49, L({1, "Bob"}), "0D000000 0100 3100 01 426F6200"},
    {"BanChat", 50, L({0, "Bob", 3}), "0F000000 0100 3200 00 0300 426F6200"},
    {"KickServer", 51, L({"Bob"}), "0C000000 0100 3300 426F6200"},
    {"ModificaTipoUtente", 52, L({4, "Bob"}), "0D000000 0100 3400 04 426F6200"},
    {"CreaStanza", 53, L({10, "pw", "Sala", 1, 0}), "13000000 0100 3500 0A 707700 53616C6100 01 00"},
    {"ChatPubblicaOn", 70, L({"1"}), "09000000 0100 4600 01"},
    {"ChatPubblicaOff", 70, L({"0"}), "09000000 0100 4600 00"},
    {"AzzeraClassifica", 77, L({2}), "09000000 0100 4D00 02"},
    {"Stealth", 88, L({"1"}), "09000000 0100 5800 01"},
    // Opening and entering tables.
    {"CreaTavolo", 69, L({2, 1005, 60, 4, 0, 100}), "12000000 0100 4500 02 ED03 3C 04 00 64000000"},
    {"CreaTavoloAltroGioco", 69, L({1, 1005, 60, 4, 0, 100}), nullptr},
    {"Azione13", 13, L({2, 2005, 30, 2, 1, 0}), "12000000 0100 0D00 02 D507 1E 02 01 00000000"},
    {"Azione13SenzaGioco", 13, L({255, 0, 0, 0, 0, 0}), nullptr},
    {"CreaTavoloPrivato", 15, L({2, 1, 1005, 120, 2, "abcde"}), "14000000 0100 0F00 02 01 ED03 78 02 6162636465 00"},
    {"CreaTavoloPrivatoAltroGioco", 15, L({3, 1, 1005, 120, 2, "abcde"}), nullptr},
    {"EntraTavoloPrivato", 16, L({"pw", "Bob"}), "0F000000 0100 1000 707700 426F6200"},
    {"CreaTavoloCoppia", 31, L({2, 1, 1005, 60, 4, 1, 300, 3, "Al"}),
     "18000000 0100 1F00 02 01 ED03 3C 04 01 2C010000 0300 416C00"},
    {"CreaTavoloCoppiaAltroGioco", 31, L({4, 1, 1005, 60, 4, 1, 300, 3, "Al"}), nullptr},
    {"AnnullaRichiesta", 33, L({2, 0, 1, "Al"}), "0E000000 0100 2100 02 00 01 416C00"},
    {"RispostaInvitoSi", 34, L({2, 0, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}),
     "1A000000 0100 2200 02 00 01 D507 3C 04 00 F4010000 00 0300 416C00"},
    {"RispostaInvitoNoSenzaCoppia", 34, L({2, 0, 0, 2005, 60, 4, 1, 500, 1, 3, "Al"}),
     "1A000000 0100 2200 02 00 00 D507 3C 04 01 F4010000 01 0300 416C00"},
    {"RispostaInvitoAltroGioco", 34, L({4, 0, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}), nullptr},
    {"RispostaInvitoNonDiSquadra", 34, L({2, 1, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}), nullptr},
    {"RispostaSfida", 36, L({4, 1, 0, 1, 2, 3, 0, "Al"}), nullptr},
    // At the table.
    {"Siediti", 3, L({1234, 2, 0}), "11000000 0100 0300 D2040000 02 00000000"},
    {"EsciTavolo", 6, L({1234}), "0C000000 0100 0600 D2040000"},
    {"AggiornaTavolo", 2, L({1234}), "0C000000 0100 0200 D2040000"},
    {"ConfermaTurno", 23, L({1234}), "0C000000 0100 1700 D2040000"},
    {"PescaMazzo", 25, L({1234}), "0C000000 0100 1900 D2040000"},
    {"PrendiScarti", 26, L({1234}), "0C000000 0100 1A00 D2040000"},
    {"CalaCarte", 27, L({1234, 3, L({0, 5, 18, 54})}), "10000000 0100 1B00 D2040000 03 05 12 36"},
    {"AttaccaCarte", 28, L({1234, 7, 2, L({0, 53, 1})}), "10000000 0100 1C00 D2040000 07 02 35 01"},
    {"Scarta", 29, L({1234, 54}), "0D000000 0100 1D00 D2040000 36"},
    {"ProponiPatta", 37, L({1234}), "0C000000 0100 2500 D2040000"},
    {"RispostaPatta", 38, L({1234, 1}), "0D000000 0100 2600 D2040000 01"},
    {"StatoTavolo", 41, L({1234}), "0C000000 0100 2900 D2040000"},
    {"RispostaRivincita", 82, L({1234, 0}), "0D000000 0100 5200 D2040000 00"},
    {"ChiamaBot", 101, L({1234}), "0C000000 0100 6500 D2040000"},
    // Layouts that nothing sends.
    {"Azione4", 4, L({1, 2}), "0D000000 0100 0400 01000000 02"},
    {"Azione5", 5, L({1234, L({1, 2, 3}), L({5, -3, -107}), QVariantList{}, 1, 0, 2}),
     "18000000 0100 0500 D2040000 010203 FF 04 3402 3506 FF FF 00"},
    {"Azione5GruppiVuoti", 5, L({7, L({0}), L({0}), L({255, 3, -2}), 2, 1, 0}),
     "13000000 0100 0500 07000000 FF FF FF 02 3401 01"},
    {"Azione9", 9, L({1, 70000}), "10000000 0100 0900 01000000 70110100"},
    {"Azione10", 10, L({1, 2}), "0D000000 0100 0A00 01000000 02"},
    {"Azione11", 11, L({1, 2}), "0D000000 0100 0B00 01000000 02"},
    {"Azione12", 12, L({1, -1}), "10000000 0100 0C00 01000000 FFFFFFFF"},
    {"Azione17", 17, L({1, 2, 3, 4, 500}), "13000000 0100 1100 01000000 02 03 04 F401 0000"},
    {"Azione18", 18, L({1, 2, -300}), "0F000000 0100 1200 01000000 02 D4FE"},
    {"Azione19", 19, L({1}), "0C000000 0100 1300 01000000"},
    {"Azione20", 20, L({1, 2, 3}), "0E000000 0100 1400 01000000 02 03"},
    {"Azione21", 21, L({1, 2, 3, 4, 5}), "10000000 0100 1500 01000000 02 03 04 05"},
    {"Azione22", 22, L({1, 2}), "0D000000 0100 1600 01000000 02"},
    {"Azione24", 24, L({1, 2}), "10000000 0100 1800 01000000 02000000"},
    {"Azione39", 39, L({32767, -32768}), "0C000000 0100 2700 FF7F 0080"},
    {"Azione44", 44, L({"a", "bc"}), "0D000000 0100 2C00 6100 626300"},
    {"Azione57", 57, L({1, 2, L({9, 10})}), "0F000000 0100 3900 01000000 02 09 0A"},
    {"Azione58", 58, L({1, 5, 6, 3, L({7, 8, 9})}), "12000000 0100 3A00 01000000 05 06 03 07 08 09"},
    {"Azione59", 59, L({1, 2}), "0D000000 0100 3B00 01000000 02"},
    {"Azione60", 60, L({1, 2}), "0D000000 0100 3C00 01000000 02"},
    {"Azione78", 78, {}, "08000000 0100 4E00"},
    {"Azione1000", 1000, {}, "08000000 0100 E803"},
    // Tournaments.
    {"ListaTornei", 72, L({2}), "09000000 0100 4800 02"},
    {"InfoTorneo", 73, L({77}), "0C000000 0100 4900 4D000000"},
    {"IscrizioneTorneoAperto", 74, L({77, ""}), "0D000000 0100 4A00 4D000000 00"},
    {"IscrizioneTorneoRiservato", 74, L({"77", "pw"}), "0F000000 0100 4A00 4D000000 707700"},
    {"CancellaIscrizione", 75, L({77}), "0C000000 0100 4B00 4D000000"},
    {"ConfermaFase", 76, L({77, 1}), "0D000000 0100 4C00 4D000000 01"},
    // Profile, notice board and prize shop.
    {"RichiediProfilo", 67, L({"Bob"}), "0C000000 0100 4300 426F6200"},
    {"AggiornaProfiloVuoto", 68, L({"", "", "", "", "", ""}), "0E000000 0100 4400 00 00 00 00 00 00"},
    {"AggiornaProfilo", 68, L({"ciao", "05/03/1980", "Roma", "RM", "", "M"}),
     "23000000 0100 4400 6369616F00 30352F30332F3139383000 526F6D6100 524D00 00 4D00"},
    {"RichiediBacheca", 91, L({"Bob"}), "0C000000 0100 5B00 426F6200"},
    {"ListaPremi", 97, {}, "08000000 0100 6100"},
    {"AcquistaPremio", 98, L({"12"}), "0A000000 0100 6200 0C00"},
    // Mail.
    {"ListaMailRicevute", 92, L({"1"}), "09000000 0100 5C00 01"},
    {"ListaMailInviate", 92, L({"0"}), "09000000 0100 5C00 00"},
    {"InviaMail", 93, L({"Bob", "Ogg", "Testo\r\nriga"}), "1C000000 0100 5D00 426F6200 4F676700 546573746F0D0A7269676100"},
    {"LeggiMail", 94, L({55, 1}), "0D000000 0100 5E00 37000000 01"},
    {"CancellaMail", 94, L({55, 0}), "0D000000 0100 5E00 37000000 00"},
    {"DisattivaMessaggi", 95, L({"1"}), "09000000 0100 5F00 01"},
    // Avatar, password and reports.
    {"CancellaAvatar", 54, {}, "08000000 0100 3600"},
    {"CambiaPassword", 40, L({"nuova"}), "0F000000 0100 2800 00 6E756F766100"},
    {"SegnalaUtente", 99, L({1234}), "0C000000 0100 6300 D2040000"},
    {"InviaReport", 100, L({"Ehi"}), "0C000000 0100 6400 45686900"},
    // Text fields: accented letters, the euro, characters Windows-1252 lacks, control characters.
    {"TestoAccentato", 46, L({U("Niccolò")}), "10000000 0100 2E00 4E6963636F6CF200"},
    {"TestoEuro", 87, L({U("5€")}), "0B000000 0100 5700 358000"},
    {"TestoSenzaCodice", 87, L({U("a✓b")}), "0C000000 0100 5700 613F6200"},
    {"TestoLetteraSenzaCodice", 87, L({U("ā")}), "0A000000 0100 5700 3F00"},
    {"TestoFuoriDalPianoBase", 87, L({U("a😀")}), "0B000000 0100 5700 613F00"},
    {"TestoConNul", 87, L({QString::fromUtf16(u"a\0b", 3)}), "0B000000 0100 5700 616200"},
    {"TestoConControllo", 87, L({QString::fromUtf16(u"a\x01\x1B\x7F\x85z", 6)}), "0B000000 0100 5700 617A00"},
    {"TestoConTabulazione", 87, L({U("a\tb")}), "0C000000 0100 5700 610962 00"},
    {"TestoDaNumero", 46, L({12}), "0B000000 0100 2E00 313200"},
    // Numeric limits and conversions.
    {"Byte255", 43, L({255}), "09000000 0100 2B00 FF"},
    {"ByteMetaVersoIlPari", 43, L({2.5}), "09000000 0100 2B00 02"},
    {"ByteMetaVersoIlPariInSu", 43, L({3.5}), "09000000 0100 2B00 04"},
    {"ByteDaTesto", 43, L({"7"}), "09000000 0100 2B00 07"},
    {"ByteDaTestoConNumeroIniziale", 95, L({"1 sì"}), "09000000 0100 5F00 01"},
    {"ByteDaTestoSenzaNumero", 92, L({"niente"}), "09000000 0100 5C00 00"},
    {"InteroMinimo", 98, L({-32768}), "0A000000 0100 6200 0080"},
    {"LungoMassimo", 14, L({2147483647}), "0C000000 0100 0E00 FFFFFF7F"},
    {"LungoMenoUno", 14, L({-1}), "0C000000 0100 0E00 FFFFFFFF"},
    {"LungoDaDecimale", 14, L({1.5}), "0C000000 0100 0E00 02000000"},
    // Actions without a layout.
    {"SenzaLayout32", 32, L({1, 2, 3, 4, 5, 6}), nullptr},
    {"SenzaLayout55", 55, L({1}), nullptr},
    {"SenzaLayout96", 96, L({1}), nullptr},
    {"SenzaLayout102", 102, {}, nullptr},
    {"SenzaLayout0", 0, {}, nullptr},
};
// clang-format on

class MessaggiTest : public AmbienteProtocollo, public ::testing::WithParamInterface<CasoMessaggio>
{
protected:
    void Prepara(const CasoMessaggio& caso)
    {
        Generale::flgLoggato = caso.loggato;
        DefScritte::Lingua = QString::fromLatin1(caso.lingua);
    }

    void VerificaInvio(const CasoMessaggio& caso)
    {
        if (caso.pacchetto) {
            const QByteArray atteso = Esa(caso.pacchetto);
            ASSERT_TRUE(server.AttendiByte(atteso.size()));
            EXPECT_EQ(server.PrendiRicevuti(), atteso);
            EXPECT_EQ(Generale::BufferPac, atteso);
        } else {
            EXPECT_FALSE(ArrivaQualcosa());
        }
        EXPECT_TRUE(AttendiQuiete());
        EXPECT_TRUE(Segnalazioni().empty()) << qPrintable(Segnalazioni().front().Procedura);
    }
};

TEST_P(MessaggiTest, SendsExactlyTheBytesOfItsLayout)
{
    const CasoMessaggio& caso = GetParam();
    Prepara(caso);
    Generale::CreaPac(caso.stanza, caso.azione, caso.parametri);
    VerificaInvio(caso);
}

TEST_P(MessaggiTest, AQueuedMessageComesBackWithEveryParameterItNeeds)
{
    const CasoMessaggio& caso = GetParam();
    Prepara(caso);
    // As if a packet were in flight: the message waits, and goes out when that send completes.
    Generale::flgInvioInCorso = true;
    Generale::CreaPac(caso.stanza, caso.azione, caso.parametri);
    EXPECT_FALSE(ArrivaQualcosa());
    collegamento.wskClient_SendComplete();
    VerificaInvio(caso);
}

INSTANTIATE_TEST_SUITE_P(OgniAzione, MessaggiTest, ::testing::ValuesIn(CasiMessaggio),
                         [](const ::testing::TestParamInfo<CasoMessaggio>& info) { return info.param.nome; });

TEST(CatalogoMessaggi, EveryActionWithALayoutHasACaseAbove)
{
    std::set<int> provate;
    for (const CasoMessaggio& caso : CasiMessaggio)
        if (caso.pacchetto)
            provate.insert(caso.azione);
    // Action 30 carries a file and is checked on its own.
    provate.insert(30);
    for (int azione : {1000, 9999})
        EXPECT_TRUE(Protocollo::HaLayout(static_cast<int16_t>(azione)));
    for (int azione = -10; azione <= 10010; ++azione) {
        const bool haLayout = Protocollo::HaLayout(static_cast<int16_t>(azione));
        EXPECT_EQ(haLayout, provate.count(azione) == 1) << "action " << azione;
    }
}

class AvatarTest : public AmbienteProtocollo
{
};

TEST_F(AvatarTest, SendsTheFileOfTheOwnNickAsItIs)
{
    EXPECT_TRUE(Generale::FileAvatarProprio().endsWith(
        QStringLiteral("/immagini/avatar/2BC1ECB410E142BCE83BCE6F212B41E1781536DC.jpg")));
    QByteArray immagine(3000, '\0');
    for (int i = 0; i < immagine.size(); ++i)
        immagine[i] = static_cast<char>(i * 7);
    ScriviAvatar(immagine);
    Generale::CreaPac(1, 30);
    const QByteArray atteso = Esa("C00B0000 0100 1E00") + immagine;
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
    EXPECT_TRUE(Tracce().empty()) << "the upload leaves no trace";
}

TEST_F(AvatarTest, AMissingFileIsReportedAndNothingIsSent)
{
    Generale::CreaPac(1, 30);
    EXPECT_FALSE(ArrivaQualcosa());
    ASSERT_EQ(Segnalazioni().size(), 1u);
    EXPECT_EQ(Segnalazioni()[0].Procedura, QStringLiteral("CreaPac"));
    EXPECT_EQ(Segnalazioni()[0].Numero, 53);
    EXPECT_EQ(Segnalazioni()[0].Righe.mid(1), QStringList{QStringLiteral("30")});
    EXPECT_FALSE(Generale::flgInvioInCorso);
}

} // namespace
