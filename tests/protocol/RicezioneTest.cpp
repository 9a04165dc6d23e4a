// The server message frame and its dispatch: the four field readers, the header and what every
// message changes, the filter by table slot, the received trace, the type without a reader, and
// which errors the dispatch ignores and how it passes the others on. Messages are written by hand.
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/Generale_Tracce.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/protocol/AmbienteRicezione.h"

namespace {

// The trace entries the dispatcher leaves for a message.
QString Marcatore(int16_t tipo)
{
    // The cast to an unsigned 16-bit value keeps negative types at four digits: -4096 becomes F000
    // and gives "ZF000", while 1000 is padded to "Z03E8".
    return QStringLiteral("Z%1").arg(static_cast<uint16_t>(tipo), 4, 16, QLatin1Char('0')).toUpper();
}

QString Dump(const QByteArray& messaggio)
{
    return QString::fromLatin1(messaggio.toHex().toUpper());
}

// ---- Readers ----

// 01 | FF7F | 00000080 | "Ab" 0 | 80 0 : a byte, an I, an L, two texts (0x80 is the euro sign).
const QByteArray Campi = Esadecimale("01 FF7F 00000080 416200 8000");

// One cursor runs through all five reads, so a reader that advances by the wrong amount also
// breaks the reads after it.
TEST(Lettori, LeggonoOgniCampoEAvanzano)
{
    int32_t c = 0;
    EXPECT_EQ(Generale::LeggiByte(Campi, c), 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(Generale::LeggiInt(Campi, c), 32767);
    EXPECT_EQ(c, 3);
    // 00 00 00 80 is 0x80000000, so the sign bit has to survive the assembly of the four bytes.
    EXPECT_EQ(Generale::LeggiLong(Campi, c), INT32_MIN);
    EXPECT_EQ(c, 7);
    // The cursor also steps over the closing zero, which is not part of the text: two letters and
    // the zero take it from 7 to 10.
    EXPECT_EQ(Generale::LeggiStringa(Campi, c), QStringLiteral("Ab"));
    EXPECT_EQ(c, 10);
    // After the last text the cursor equals the length of Campi, 12, which is a valid place to
    // stop though nothing can be read from there.
    EXPECT_EQ(Generale::LeggiStringa(Campi, c), QString::fromUtf8("€"));
    EXPECT_EQ(c, 12);
}

// One read that must fail. The cursor is both the starting point and the value expected
// afterwards, and sorgente is the reader's name as the error must carry it.
struct CasoLettore
{
    const char* nome;
    const char* byte;
    int32_t cursore;
    int lettore; // 0 byte, 1 I, 2 L, 3 S
    const char* sorgente;
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// a raw dump of the struct.
void PrintTo(const CasoLettore& caso, std::ostream* os)
{
    *os << caso.nome;
}

class LettoriFuori : public ::testing::TestWithParam<CasoLettore>
{
};

TEST_P(LettoriFuori, SonoLErroreDiIndiceELasciano_ilCursore)
{
    const CasoLettore& caso = GetParam();
    const QByteArray byte = Esadecimale(caso.byte);
    int32_t c = caso.cursore;
    try {
        switch (caso.lettore) {
        case 0:
            Generale::LeggiByte(byte, c);
            break;
        case 1:
            Generale::LeggiInt(byte, c);
            break;
        case 2:
            Generale::LeggiLong(byte, c);
            break;
        default:
            Generale::LeggiStringa(byte, c);
            break;
        }
        // Reached when the reader returned normally. Without it a reader that raises no error
        // would pass, since the checks on the error sit in the handler.
        ADD_FAILURE() << "no error";
    } catch (const ErroreVB& e) {
        // Error 9 is Visual Basic's "subscript out of range", the number a read past the end of a
        // byte array gives there.
        EXPECT_EQ(e.Numero, 9);
        EXPECT_EQ(e.Sorgente, QString::fromLatin1(caso.sorgente));
    }
    // Checked outside the handler, so it holds for every case. For a text without its zero it also
    // shows that the search for the end did not move the caller's cursor.
    EXPECT_EQ(c, caso.cursore);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Campi, LettoriFuori, ::testing::Values(
    CasoLettore{"ByteAllaFine", "0102", 2, 0, "_LeggiByte"},
    CasoLettore{"ByteCursoreNegativo", "0102", -1, 0, "_LeggiByte"},
    CasoLettore{"IntAMeta", "0102", 1, 1, "_LeggiInt"},
    CasoLettore{"LongAMeta", "010203040506", 3, 2, "_LeggiLong"},
    CasoLettore{"LongCursoreNegativo", "01020304", -2, 2, "_LeggiLong"},
    CasoLettore{"TestoSenzaZero", "414243", 0, 3, "_LeggiStringa"},
    CasoLettore{"TestoOltreLaFine", "410000", 3, 3, "_LeggiStringa"},
    CasoLettore{"TestoCursoreNegativo", "4100", -1, 3, "_LeggiStringa"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// ---- Header and state ----

using Intestazione = AmbienteRicezione;

// Follows the 13 header bytes into the shared state: length in bytes 0 to 3, then seconds,
// minutes, hours, the table in 7 to 10 and the type in 11 and 12. The empty call list shows that
// this message reaches no owner.
TEST_F(Intestazione, OgniMessaggioRimetteLoStatoDiLettura)
{
    // The welcome, header only: length 13, 0 s, 5 min, 7 h, table 0, type 1000.
    const QByteArray benvenuto = Esadecimale("0D000000 00 05 07 00000000 E803");
    EXPECT_EQ(Leggi(benvenuto), QStringList());
    EXPECT_TRUE(Generale::flgLetturaInCorso);
    EXPECT_EQ(Generale::ContaSilenzio, 0);
    EXPECT_EQ(Generale::OraServer, QTime(7, 5, 0));
    EXPECT_EQ(Generale::IDTavoloPacchetto, 0);
    EXPECT_EQ(Generale::ContaByteRicevuti, 13);
    // The trace is the marker followed by the whole message in hex, header included, with nothing
    // between them.
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("Z03E8") + QStringLiteral("0D00000000050700000000E803"));
}

TEST_F(Intestazione, OreEMinutiOltreIlGiornoSiRiportano)
{
    // 3C is 60 minutes and 19 is 25 hours. The 60 minutes carry into a 26th hour, and 26 hours
    // wrap past midnight to 02:00. Passing the raw values to QTime would give an invalid time
    // instead.
    Leggi(Esadecimale("0D000000 00 3C 19 00000000 5600"));
    EXPECT_EQ(Generale::OraServer, QTime(2, 0, 0));
}

TEST_F(Intestazione, IBytiRicevutiSiContanoModulo2Alla20)
{
    // Starts six short of the wrap: 1048570 plus the 13 bytes of the message is 1048583, and less
    // 1048576 that leaves 7.
    Generale::ContaByteRicevuti = 0xFFFFF - 5;
    Leggi(Esadecimale("0D000000 00 05 07 00000000 5600"));
    EXPECT_EQ(Generale::ContaByteRicevuti, 7);
}

TEST_F(Intestazione, UnaLunghezzaChe_nonE_QuellaDelMessaggioEUnErrore)
{
    ErroreVB errore(0, {});
    // The header announces 14 bytes and the message has 13. The source ends in the type, 1000, so
    // the type has already been read when the length is compared.
    EXPECT_EQ(Errore(Esadecimale("0E000000 00 05 07 00000000 E803"), &errore), 9);
    EXPECT_EQ(errore.Sorgente, QStringLiteral("_LunghezzaMessaggio_LeggiPac1000"));
    // The opposite mismatch, 13 announced and 14 present: a surplus byte is as much an error as a
    // missing one.
    EXPECT_EQ(Errore(Esadecimale("0D000000 00 05 07 00000000 E80300")), 9);
}

TEST_F(Intestazione, UnMessaggioPiuCortoDellIntestazioneEUnErrore)
{
    ErroreVB errore(0, {});
    // Eight bytes end inside the table number, which needs bytes 7 to 10. The type has not been
    // read yet, so the source says LeggiPac0.
    EXPECT_EQ(Errore(Esadecimale("0D000000 00 05 07 00"), &errore), 9);
    EXPECT_EQ(errore.Sorgente, QStringLiteral("_LeggiLong_LeggiPac0"));
    EXPECT_EQ(Errore(Esadecimale("0D00")), 9);
    EXPECT_EQ(Errore(QByteArray()), 9);
}

// ---- Slot filter ----

struct CasoFiltro
{
    const char* nome;
    QByteArray messaggio;
    bool chiusa; // table 12's window is being closed
    QStringList chiamate;
    bool marcatore; // the trace holds the marker before the dump
};

void PrintTo(const CasoFiltro& caso, std::ostream* os)
{
    *os << caso.nome;
}

// WithParamInterface adds the parameter to a fixture that is already a test. TestWithParam would
// bring in a second Test base.
class Filtro : public AmbienteRicezione, public ::testing::WithParamInterface<CasoFiltro>
{
};

TEST_P(Filtro, LasciaPassareSoloIMessaggiDelTavolo)
{
    const CasoFiltro& caso = GetParam();
    // Slot 0 belongs to table 12. The flag is set in the open cases too, so each case states its
    // own starting point.
    Generale::flgChiudiTavolo[0] = caso.chiusa;
    EXPECT_EQ(Leggi(caso.messaggio), caso.chiamate);
    // Rebuilds the type from bytes 11 and 12, low byte first. The casts to uint8_t matter where
    // char is signed: a low byte such as E8 would otherwise extend its sign over the high byte.
    const int16_t tipo =
        static_cast<int16_t>(static_cast<uint8_t>(caso.messaggio[11]) | static_cast<uint8_t>(caso.messaggio[12]) << 8);
    // The dump is expected in every case, even for a dropped message. The marker tells the drops
    // apart: a message dropped because its window is closing has none, one dropped for lack of a
    // slot has it.
    EXPECT_EQ(Generale::RegistroRicevuti, (caso.marcatore ? Marcatore(tipo) : QString()) + Dump(caso.messaggio));
}

// Table 23's detail: the byte at 13, two teams of two, then the options.
const char* Dettaglio = "00 416E6E6100 03 426F6200 05 D204 43696100 07 44616E00 FF 6400 3C 04 D507 01 2C010000";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slot, Filtro, ::testing::Values(
    CasoFiltro{"ChiusaScartaIlTurno", Messaggio(12, 53, "02"), true, {}, false},
    CasoFiltro{"ChiusaScartaLaChat", Messaggio(12, 11, "02 426F6200 6F6B00"), true, {}, false},
    CasoFiltro{"ChiusaRiceveLUscita", Messaggio(12, 27, "02"), true, {"Tavolo12.RimuoviGiocatore(2, false)"}, true},
    CasoFiltro{"ChiusaRiceveLaChiusura", Messaggio(12, 88), true, {"Tavoli.ScaricaTavolo(0)"}, true},
    CasoFiltro{"ChiusaRiceveIlDettaglio", Messaggio(12, 23, Dettaglio), true,
               {"Lobby.ScriviInfo(2, [,Anna,Bob,Cia,Dan,,,,,], [0 1234 100 3 7 5 255 0 0 0], [60 4 2005 1 12 300])"}, true},
    CasoFiltro{"ApertaRiceveIlTurno", Messaggio(12, 53, "02"), false, {"Tavolo12.InizioTurno(1)"}, true},
    CasoFiltro{"SenzaFinestraScartaIlTurno", Messaggio(99, 53, "02"), false, {}, true},
    CasoFiltro{"SenzaFinestraScartaLaChiusura", Messaggio(99, 88), false, {}, true},
    CasoFiltro{"SenzaFinestraRiceveIlDettaglio", Messaggio(99, 23, Dettaglio), false,
               {"Lobby.ScriviInfo(2, [,Anna,Bob,Cia,Dan,,,,,], [0 1234 100 3 7 5 255 0 0 0], [60 4 2005 1 99 300])"}, true},
    CasoFiltro{"SenzaFinestraRiceveLApertura", Messaggio(99, 58, "02 3C 04 D507 00 2C010000"), false,
               {"Tavoli.ApriTavolo(2, false, [99 2005 60 4 0 0 300])"}, true},
    CasoFiltro{"SenzaFinestraRiceveIlTavoloAperto", Messaggio(99, 67, "02 0000 D507 3C 04 00 2C010000 00 02"), false,
               {"Tavoli.ApriTavolo(2, true, [99 2005 60 4 2 0 300])"}, true},
    CasoFiltro{"SenzaFinestraRiceveLePersone", Messaggio(99, 76, "01 416E6E6100 01 00"), false,
               {"Lobby.ElencaUtentiChat(1, [Anna], [1])"}, true},
    CasoFiltro{"MenoUnoNonEUnoSlotLibero", Messaggio(-1, 53, "02"), false, {}, true},
    CasoFiltro{"MenoUnoNonApreNulla", Messaggio(-1, 58, "02 3C 04 D507 00 2C010000"), false, {}, true},
    CasoFiltro{"LobbyNonDaIlTurnoANessuno", Messaggio(0, 53, "02"), false, {}, true},
    CasoFiltro{"LobbyNonChiudeNessunaFinestra", Messaggio(0, 88), false, {}, true},
    CasoFiltro{"LobbyNonApreNessunTavolo", Messaggio(0, 58, "02 3C 04 D507 00 2C010000"), false, {}, true},
    CasoFiltro{"LobbyNonElencaPersone", Messaggio(0, 76, "01 416E6E6100 01 00"), false, {}, true},
    CasoFiltro{"LobbyRiceveLaChatDellaSala", Messaggio(0, 11, "00 01 426F6200 6F6B00"), false,
               {"Lobby.ScriviChat(Bob, ok, false)"}, true},
    CasoFiltro{"LobbyNonHaChatDelTavolo", Messaggio(0, 11, "02 426F6200 6F6B00"), false, {}, true}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// ---- Received trace ----

using Traccia = AmbienteRicezione;

// Type 9999 leaves neither marker nor dump, unlike the other messages traced here.
TEST_F(Traccia, IlSalutoNonLasciaTraccia)
{
    Leggi(Messaggio(0, 9999, "0100 0000 0000"));
    EXPECT_EQ(Generale::RegistroRicevuti, QString());
}

// For type -4096 the first field of the body decides: 1700 is 23 and leaves the marker alone, 2E00
// is 46 and leaves marker and dump. The trace accumulates, so the second check still begins with
// the first message's marker.
TEST_F(Traccia, LEsitoDelTurnoLasciaSoloIlMarcatore)
{
    Leggi(Messaggio(0, -4096, "1700 00"));
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("ZF000"));
    const QByteArray altro = Messaggio(0, -4096, "2E00 00");
    Leggi(altro);
    EXPECT_EQ(Generale::RegistroRicevuti, QStringLiteral("ZF000") + QStringLiteral("ZF000") + Dump(altro));
}

TEST_F(Traccia, UnMessaggioFallitoLasciaSoloIlMarcatore)
{
    // The text "Zio" lacks its closing zero, so the read fails. The marker is written before the
    // body is read and the dump after it, which is why a failed message leaves only the former.
    EXPECT_EQ(Errore(Messaggio(12, 83, "5A696F")), 9);
    EXPECT_EQ(Generale::RegistroRicevuti, Marcatore(83));
}

// ---- Types without a reader ----

using SenzaLettore = AmbienteRicezione;

TEST_F(SenzaLettore, MostraLaVersioneObsoletaETermina)
{
    const QByteArray messaggio = Messaggio(0, 40);
    EXPECT_EQ(Leggi(messaggio),
              QStringList({"Box[lobby,timer,chiude 30000]([dichiaro] Attenzione|[dichiaro] NonRiconoscoPacIn|"
                           "[dichiaro] VersioneNonAggiornata|[dichiaro] VersioneInUso 1.0.0|"
                           "[dichiaro] UltimaVersione 0.0.0|[dichiaro] SeVecchiaVersioneAggiorna)"}));
    // No dump: the dispatch ended at once.
    EXPECT_EQ(Generale::RegistroRicevuti, Marcatore(40));
    EXPECT_EQ(Generale::IDTavoloPacchetto, 0);
}

TEST_F(SenzaLettore, MostraLaVersioneDelServer)
{
    // The three parts are joined with dots in the box, giving 2.1.14. Left unset they appear as
    // 0.0.0, as in the test above.
    Generale::VersioneServer[0] = 2;
    Generale::VersioneServer[1] = 1;
    Generale::VersioneServer[2] = 14;
    const QStringList chiamate = Leggi(Messaggio(0, 110));
    // An assertion that ends the test here, because the next line indexes the first call.
    ASSERT_EQ(chiamate.size(), 1);
    // The bar after the number closes the match, so a version such as 2.1.140 would not pass.
    EXPECT_TRUE(chiamate[0].contains(QStringLiteral("[dichiaro] UltimaVersione 2.1.14|"))) << chiamate[0].toStdString();
}

TEST_F(SenzaLettore, OgniTipoSenzaLettoreDelloStessoModo)
{
    // Leggi has to return just the calls of its own message for the size to be 1 on each round.
    // The type is streamed into the failure so that the culprit can be told from the others.
    for (int16_t tipo : {1, 4, 9, 12, 21, 24, 26, 28, 42, 60, 63, 64, 69, 74, 79, 90, 92, 102, 128}) {
        const QStringList chiamate = Leggi(Messaggio(0, tipo));
        ASSERT_EQ(chiamate.size(), 1) << tipo;
        EXPECT_TRUE(chiamate[0].startsWith(QStringLiteral("Box[lobby,timer,chiude 30000]"))) << tipo;
    }
}

TEST_F(SenzaLettore, SoloDopoIlFiltroDelTavolo)
{
    // The slot filter comes first: for a table without a window, and then for one whose window is
    // closing, the same type 40 shows no box.
    EXPECT_EQ(Leggi(Messaggio(99, 40)), QStringList());
    Generale::flgChiudiTavolo[0] = true;
    EXPECT_EQ(Leggi(Messaggio(12, 40)), QStringList());
}

// Two different outcomes to keep apart: a type the protocol has but nobody reads shows the box,
// while one it does not have raises error 9 naming the type.
TEST_F(SenzaLettore, UnTipoCheIlProtocolloNonHaEUnErrore)
{
    ErroreVB errore(0, {});
    EXPECT_EQ(Errore(Messaggio(0, 95), &errore), 9);
    EXPECT_EQ(errore.Sorgente, QStringLiteral("_TipoMessaggio_LeggiPac95"));
    EXPECT_FALSE(Protocollo::TipoConosciuto(95));
    // Types without a reader, such as 40, 92 and 102, still count as known.
    for (int16_t tipo : {0, 40, 92, 102, 137, 147, 151, 158, 162, 164, 165, 200, 201, 1000, 9999, -4096})
        EXPECT_TRUE(Protocollo::TipoConosciuto(tipo)) << tipo;
    // Mostly the numbers just beside known ones, such as 999 and 1001 around 1000, where an error
    // in a range limit would show.
    for (int16_t tipo : {-1, 93, 101, 138, 146, 152, 157, 163, 166, 199, 202, 999, 1001, 9998})
        EXPECT_FALSE(Protocollo::TipoConosciuto(tipo)) << tipo;
}

// ---- Errors ----

using ErroriDelDispatch = AmbienteRicezione;

TEST_F(ErroriDelDispatch, UnErroreDiLetturaPassaAlChiamanteConTipoEByte)
{
    // A user list that announces two users and holds one.
    const QByteArray messaggio = Messaggio(0, 78, "02000000 416E6E6100 02 01 0A 05 00 03 07");
    ErroreVB errore(0, {});
    EXPECT_EQ(Errore(messaggio, &errore), 9);
    // Anna's record is complete, yet no owner was called: the whole list is read before the first
    // call, so a broken message never leaves the lobby half updated.
    EXPECT_EQ(Chiamate(), QStringList());
    EXPECT_EQ(errore.Sorgente, QStringLiteral("_LeggiStringa_LeggiPac78"));
    QString byte;
    // Each byte is written as 0 to 255 with a blank before it. With the blank that already follows
    // the type, the first byte comes after two.
    for (char b : messaggio)
        byte += QLatin1Char(' ') + QString::number(static_cast<uint8_t>(b));
    EXPECT_EQ(errore.Descrizione, QStringLiteral("Indice non compreso nell'intervallo 10 110 78 ") + byte);
    EXPECT_EQ(Generale::IDTavoloPacchetto, 0);
    EXPECT_EQ(Generale::RegistroRicevuti, Marcatore(78));
}

TEST_F(ErroriDelDispatch, LaListaDeiByteSiFermaAlMillesimo)
{
    // A tables list of 2000 bytes whose last record is cut short.
    QByteArray messaggio = Messaggio(0, 77, "05000000");
    messaggio.append(QByteArray(2000 - messaggio.size(), '\x07'));
    // The length has to match the padded size, or the length check would fail before the list is
    // read. 2000 is 0x07D0, so the first two bytes become D0 and 07.
    messaggio[0] = static_cast<char>(2000 & 0xFF);
    messaggio[1] = static_cast<char>(2000 >> 8);
    ErroreVB errore(0, {});
    EXPECT_EQ(Errore(messaggio, &errore), 9);
    const QStringList parti = errore.Descrizione.split(QLatin1Char(' '));
    // The description, step, type, an empty part for the double blank, then 1001 bytes.
    const qsizetype inizio = parti.indexOf(QStringLiteral("77")) + 2;
    // Positions 0 to 1000 are listed, which makes 1001 bytes and not 1000.
    EXPECT_EQ(parti.size() - inizio, 1001);
    EXPECT_EQ(parti.last(), QStringLiteral("7"));
}

TEST_F(ErroriDelDispatch, LaChatDellaSalaIgnoraOgniErrore)
{
    // Announces two lines of chat, but Bob's has no text. The error is swallowed, the complete
    // line from Anna is not written either, and the dump is still added as for a message that went
    // well.
    const QByteArray messaggio = Messaggio(0, 11, "00 02 416E6E6100 6369616F00 426F6200");
    EXPECT_EQ(Leggi(messaggio), QStringList());
    EXPECT_EQ(Generale::RegistroRicevuti, Marcatore(11) + Dump(messaggio));
    // The table's chat does not share this tolerance: a name without its closing zero is passed on
    // as error 9.
    EXPECT_EQ(Errore(Messaggio(12, 11, "02 426F62")), 9);
}

TEST_F(ErroriDelDispatch, LIndiceDiUnTavoloSenzaFinestraSIgnora)
{
    // Makes the opening of the table fail after the call has been recorded, so the list below
    // shows the call while its error goes no further.
    proprietari.tavoli.pieni = true;
    EXPECT_EQ(Leggi(Messaggio(99, 58, "02 3C 04 D507 00 2C010000")),
              QStringList({"Tavoli.ApriTavolo(2, false, [99 2005 60 4 0 0 300])"}));
    // The same error for a table that has a window is passed on.
    EXPECT_EQ(Errore(Messaggio(12, 53, "07")), 9);
}

TEST_F(ErroriDelDispatch, LaFinestraMancanteSIgnoraSoloRiconnettendoOSenzaLogin)
{
    // The slot still belongs to table 12, so the message passes the filter and then meets a null
    // window: error 91, Visual Basic's "object variable not set".
    Generale::FinestreTavolo[0] = nullptr;
    EXPECT_EQ(Errore(Messaggio(12, 53, "02")), 91);
    StatoSessione::InizioRiconnessione();
    EXPECT_EQ(Errore(Messaggio(12, 53, "02")), 0);
    // Reconnection is ended before the logout so that the last check depends on the missing login
    // alone.
    StatoSessione::FineRiconnessione();
    StatoSessione::LogOut();
    EXPECT_EQ(Errore(Messaggio(12, 53, "02")), 0);
}

TEST_F(ErroriDelDispatch, UnaFinestraCheNonEUnTavoloNonHaIMembri)
{
    // A plain QWidget is present but is not a FinestraTavolo, so the result is 438, Visual Basic's
    // "object doesn't support this property or method", rather than the 91 of an empty slot.
    QWidget altra;
    Generale::FinestreTavolo[0] = &altra;
    ErroreVB errore(0, {});
    EXPECT_EQ(Errore(Messaggio(12, 53, "02"), &errore), 438);
    EXPECT_EQ(errore.Sorgente, QStringLiteral("_LeggiPac53"));
}

// A lobby whose first user row lets another message be dispatched, as a wait inside an owner does.
class LobbyRientrante : public Finti::Lobby
{
public:
    // Records the row first and then dispatches the nested message, so its calls land between this
    // row and the next.
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override
    {
        Finti::Lobby::ScriviUtente(chi, tipo, Stato, partite, vittorie, abbandoni, titolo, chat, seniority);
        if (!annidato.isEmpty()) {
            // The message is copied and the member emptied before the dispatch, so the second user
            // row finds nothing to send and the nesting happens once.
            const QByteArray messaggio = annidato;
            annidato.clear();
            Generale::LeggiPac(messaggio);
        }
    }
    // The message to dispatch from inside the first row; empty means none.
    QByteArray annidato;
};

// Bob's row comes after the nested message and must still show his own values, 5, 0, 255, 0, 1,
// 20. If the dispatcher kept fields or cursor in shared storage, the inner message would overwrite
// them.
TEST_F(ErroriDelDispatch, UnMessaggioLettoDentroUnAltroNonNeToccaIValori)
{
    LobbyRientrante lobby;
    ServiziLobby::Registra(&lobby);
    lobby.annidato = Messaggio(0, 11, "01 5A696F00 7374726F6E6F00");
    EXPECT_EQ(Leggi(Messaggio(0, 78, "02000000 416E6E6100 02 01 0A 05 00 03 07 426F6200 05 00 FF 00 01 14 00")),
              QStringList({"Lobby.RedrawUtenti(false)", "Lobby.CancellaUtenti()", "Lobby.SetConnessi(2)",
                           "Lobby.ScriviUtente(Anna, 2, 1, 10, 5, 0, 3, false, 7)",
                           "Lobby.ScriviMessaggio(Zio, strono, false)",
                           "Lobby.ScriviUtente(Bob, 5, 0, 255, 0, 1, 20, false, 0)", "Lobby.SortUtenti()",
                           "Lobby.RedrawUtenti(true)", "Lobby.RefreshUtenti()", "Lobby.SelezionaUtente(, false)"}));
    // The registered lobby is a local object, so the fixture's own is put back before it goes out
    // of scope.
    ServiziLobby::Registra(&proprietari.lobby);
}

// ---- The stand-ins, before the windows register their own ----

// A table window that has none of the members yet.
class FinestraNuda : public QWidget, public FinestraTavolo
{
};

using Provvisori = AmbienteRicezione;

// With null registered for all four services, each message must find a default that accepts the
// call. The messages cover the lists, both chats, the turn, and the opening and closing of a
// table.
TEST_F(Provvisori, FannoIlMinimoSenzaErrori)
{
    ServiziPrincipali::Registra(nullptr);
    ServiziLobby::Registra(nullptr);
    ServiziTavoli::Registra(nullptr);
    ServiziComunita::Registra(nullptr);
    FinestraNuda nuda;
    // The window needs its table number, players and seat, since messages for table 12 are handled
    // against them. Being a FinestraTavolo, it does not give the error 438 of a plain widget.
    nuda.IDTavolo = 12;
    nuda.NumeroGiocatori = 4;
    nuda.Posto = 1;
    Generale::FinestreTavolo[0] = &nuda;
    const QByteArray messaggi[] = {
        Messaggio(0, 77, "01000000 02 0C000000 03 04 01 0500"),
        Messaggio(0, 78, "01000000 416E6E6100 02 01 0A 05 00 03 07"),
        Messaggio(0, 80, "01 02 0C000000 00 00"),
        Messaggio(0, 11, "00 01 416E6E6100 6369616F00"),
        Messaggio(12, 53, "02"),
        Messaggio(12, 46, "01 03 0505 0207 3509 7800 2D00"),
        Messaggio(12, 76, "01 416E6E6100 01 00"),
        Messaggio(99, 58, "02 3C 04 D507 00 2C010000"),
        Messaggio(12, 88),
        Messaggio(0, -4096, "5F00"),
    };
    for (const QByteArray& messaggio : messaggi)
        EXPECT_EQ(Errore(messaggio), 0) << messaggio.toHex().toStdString();
    // The fixture's recording owners were unregistered, so an entry here would mean that a call
    // still reached one of them.
    EXPECT_EQ(Chiamate(), QStringList());
    EXPECT_TRUE(Impostazioni::MailDisattiva());
    // Puts the fixture's owners back, undoing the four null registrations above.
    ServiziPrincipali::Registra(&proprietari.principale);
    ServiziLobby::Registra(&proprietari.lobby);
    ServiziTavoli::Registra(&proprietari.tavoli);
    ServiziComunita::Registra(&proprietari.comunita);
}

// ---- Rooms ----

TEST(Stanze, SiTrovanoPerNumeroNonPerPosizione)
{
    // The rooms are deliberately out of numeric order, so that number and position differ: room 6
    // is at position 1 and room 3 at position 2.
    Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 0, 0},
                              {6, QStringLiteral("Tornei"), 0, 0},
                              {3, QStringLiteral("Classificati"), 0, 0}};
    EXPECT_EQ(Generale::IndiceStanza(6), 1);
    EXPECT_EQ(Generale::IndiceStanza(3), 2);
    EXPECT_EQ(Generale::IndiceStanza(2), -1);
    // Zero is a valid position but no room has that number, so a lookup that mixed up the two
    // would not return -1.
    EXPECT_EQ(Generale::IndiceStanza(0), -1);
    // The list is global and this test has no fixture to reset it, so it is emptied for the tests
    // that follow.
    Generale::ElencoStanze.clear();
}

} // namespace
