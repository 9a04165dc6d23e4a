// Messages the server should never send: cut short at every byte, counts larger than the bytes
// that follow, texts without their terminator, seats outside the table, windows that know no
// player count. Each is refused with the reading error (or, where the dispatch ignores errors,
// dropped) and reaches no owner at all; no owner is ever called with a value it cannot use.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziComunita.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/protocol/AmbienteRicezione.h"

#include <functional>

namespace {

// A message from the catalogue; `ogniTroncamento` when every shorter form of it is malformed.
struct Campione
{
    // Also becomes the name of the generated test, so it must be unique in the catalogue and hold
    // just letters, digits or underscores, as GoogleTest demands of parameter names.
    const char* nome;
    // The whole message, length field included. The test cuts copies of it and leaves the sample
    // as it is.
    QByteArray messaggio;
    // With false, a cut that raises no error is not checked for calls, because a shorter form may
    // still be readable. ListaTavoli is the one sample that asks for this; a cut of it that does
    // raise an error must still leave no calls behind.
    bool ogniTroncamento = true;
    // Puts the session in the state the message needs. It runs before the whole message and again
    // before each cut, so it must be repeatable. Left empty, it tests as false and is skipped.
    std::function<void()> prima = {};
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the same namespace as
// Campione. A failing case is then shown by its name instead of a dump of the object's bytes.
void PrintTo(const Campione& campione, std::ostream* os)
{
    *os << campione.nome;
}

// Preparation for the Saluto sample: the greeting is read while the session waits for it, and the
// test asks for that state again before each cut.
void HandshakeInCorso()
{
    StatoSessione::AttesaSaluto();
}

// The same message cut to `quanti` bytes, its length field telling the truth.
QByteArray Troncato(const QByteArray& messaggio, int quanti)
{
    // left() gives a separate value, so writing the new length below does not touch the sample
    // that the following cuts start from.
    QByteArray troncato = messaggio.left(quanti);
    // The first four bytes are the length, lowest byte first, and count the whole message with its
    // header. A cut to 18 bytes gets 12 00 00 00, one to 300 gets 2C 01 00 00. Rewriting it makes
    // the missing fields the thing under test, not a length that disagrees with the bytes
    // received. Below four bytes there is no complete field to rewrite, so the cut goes out as it
    // is.
    if (quanti >= 4)
        for (int i = 0; i < 4; ++i)
            troncato[i] = static_cast<char>(static_cast<uint32_t>(quanti) >> (8 * i) & 0xFF);
    return troncato;
}

// AmbienteRicezione brings the GoogleTest fixture and the fake owners, WithParamInterface just
// adds GetParam(). A parameterised suite has one parameter type, which is why Rifiutati below
// needs a class of its own.
class Troncamenti : public AmbienteRicezione, public ::testing::WithParamInterface<Campione>
{
};

// Reads a sample whole and then every proper prefix of it. A cut may end in two ways: with error
// 9, or with no error because the dispatch dropped it. The two are told apart by the number
// returned, and the list of calls is then compared with an empty one.
TEST_P(Troncamenti, NessunProprietarioRiceveUnMessaggioTroncato)
{
    const Campione& campione = GetParam();
    // The whole message is fine.
    if (campione.prima)
        campione.prima();
    // Guards the loop below: if the whole sample reached no owner, for instance because its bytes
    // were wrong from the start, every cut would also reach none and the test would pass without
    // proving anything.
    EXPECT_NE(Leggi(campione.messaggio), QStringList()) << "the sample itself reaches nobody";
    // Starts from an empty message and stops one byte short of the full size, so cuts inside the
    // header are tried as well as cuts inside the fields. A message of 20 bytes gives the cuts
    // from 0 to 19.
    for (int quanti = 0; quanti < campione.messaggio.size(); ++quanti) {
        // Repeated for each cut because the reading before it may have used up or changed the
        // prepared state. Without this, later cuts could be dropped for being out of place and not
        // for being short.
        if (campione.prima)
            campione.prima();
        // A new object for each cut, so that the text printed on failure belongs to this cut and
        // not to an earlier one.
        ErroreVB errore(0, {});
        // Errore gives back the number of the error raised, or 0 when none came out, and fills the
        // object passed by pointer with the details.
        const int numero = Errore(Troncato(campione.messaggio, quanti), &errore);
        const QStringList chiamate = Chiamate();
        // Any number other than 9 means that the cut got past the bounds checks and failed further
        // on. The calls are compared here too, since an owner called before the error would
        // already have acted on half a message.
        if (numero != 0) {
            EXPECT_EQ(numero, 9) << quanti << " byte: " << errore.what();
            EXPECT_EQ(chiamate, QStringList()) << quanti << " byte";
        } else if (campione.ogniTroncamento) {
            // No error came out, so the empty list is the sole proof that the message was dropped
            // and not accepted with a field missing.
            EXPECT_EQ(chiamate, QStringList()) << quanti << " byte: accepted";
        }
        // Must be back to 0 after every message, also when an error leaves the reading halfway.
        // Samples sent to tables such as 12, 34 or 99 would show a value left behind, which the
        // code reading the next message could take for its own table.
        EXPECT_EQ(Generale::IDTavoloPacchetto, 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogo, Troncamenti, ::testing::Values(
    Campione{"Login", Messaggio(0, 0, "00 2A000000 0300 04 00")},
    Campione{"Esito", Messaggio(0, -4096, "2D00 03")},
    Campione{"EsitoPosto", Messaggio(12, 2, "01")},
    Campione{"GiocatoreSeduto", Messaggio(12, 3, "426F6200 02 00000000 0A 05 01 C5 00 07 626F622E6A706700")},
    Campione{"Connesso", Messaggio(12, 10, "83")},
    Campione{"ChatDellaSala", Messaggio(0, 11, "00 02 416E6E6100 6369616F00 426F6200 6F6B00")},
    Campione{"ChatDelTavolo", Messaggio(12, 11, "02 426F6200 6F6B00")},
    Campione{"AvvisoConTitolo", Messaggio(0, 11, "04 07 546974 6F6C6F00 546573746F00")},
    Campione{"DettaglioTavolo", Messaggio(99, 23, "00 416E6E6100 03 426F6200 05 D204 43696100 07 44616E00 FF 6400 "
                                                  "3C 04 D507 01 2C010000")},
    Campione{"GiocatoreUscito", Messaggio(12, 27, "03")},
    Campione{"ErroreMossa", Messaggio(12, 43, "00 07")},
    Campione{"PescaScarti", Messaggio(12, 44, "02 03 05 12 35")},
    Campione{"PescaMazzo", Messaggio(12, 45, "01 0A")},
    Campione{"CalaCarte", Messaggio(12, 46, "01 03 0505 0207 3509 7800 2D00")},
    Campione{"PrendiCarte", Messaggio(12, 47, "03 02 0A 0B")},
    Campione{"AttaccaCarte", Messaggio(12, 48, "02 01 01 290D 6400 0000")},
    Campione{"Scarta", Messaggio(12, 49, "01 20")},
    Campione{"PescaMazzoAltri", Messaggio(12, 50, "00")},
    Campione{"PescaScartiAltri", Messaggio(12, 51, "02 03")},
    Campione{"PrendiCarteAltri", Messaggio(12, 52, "03 0B")},
    Campione{"InizioTurno", Messaggio(12, 53, "01")},
    Campione{"Punteggi", Messaggio(12, 54, "02 01 00 10 1E00 B400 9600 E803 00 00 01 01 0000 6400 6400 F401")},
    Campione{"FinePartita", Messaggio(12, 55, "02 0000 0000 03 0100000002000000030000000400000005000000"
                                              "060000000700000008000000")},
    Campione{"Mano", Messaggio(12, 56, "0A 01 02 03 04 05 06 07 08 09 0B 0C 01")},
    Campione{"StatoTavolo", Messaggio(34, 57, "02 0A 05 01 45 00 07 426F6200 05 00 00 00 03 02 00 05 00 01 43696100 "
                                              "04 01 01 632E6A706700 9600 00 01 03 0505 0606 0707 5A00 01 00 02 0A 0B "
                                              "03 0200 01000000 01 0F00 01")},
    Campione{"ApriTavolo", Messaggio(99, 58, "02 3C 04 D507 00 2C010000")},
    Campione{"ManoOsservatore", Messaggio(12, 59, "0A 02")},
    Campione{"RecuperoPosto", Messaggio(12, 61, "0B 01 02 03 04 05 06 07 08 09 0A 0B 01")},
    Campione{"EsitoAvatar", Messaggio(0, 62, "03"), true, [] { Generale::AvatarInAttesa = "\xFF\xD8"; }},
    Campione{"InvitoCoppia", Messaggio(0, 65, "02 00 D507 3C 00 01 2C010000 0300 5A696F00")},
    Campione{"RichiestaCoppia", Messaggio(0, 66, "02 00 01 5A696F00")},
    Campione{"TavoloAperto", Messaggio(99, 67, "02 0000 D507 3C 04 00 2C010000 00 02")},
    Campione{"EsitoRichiesta", Messaggio(0, 68, "83")},
    Campione{"EsitoPassword", Messaggio(0, 75, "00")},
    Campione{"UtentiTavolo", Messaggio(12, 76, "01 416E6E6100 01 02 43696100 01 44616E00 00")},
    Campione{"ListaTavoli", Messaggio(0, 77, "02000000 02 0C000000 03 04 01 0500 66 22000000 01 02 00 FFFF"), false},
    Campione{"ListaUtenti", Messaggio(0, 78, "02000000 416E6E6100 02 01 0A 05 00 03 07 426F6200 05 00 FF 00 01 14 00")},
    Campione{"TavoliUtente", Messaggio(0, 80, "02 02 0C000000 00 66 22000000 01 6176617461722E6A706700")},
    Campione{"Disconnesso", Messaggio(12, 81, "03")},
    Campione{"Espulso", Messaggio(12, 83, "5A696F00")},
    Campione{"FineSessione", Messaggio(0, 84, "5A696F00")},
    Campione{"Osservatori", Messaggio(12, 85, "02 43696100 01 44616E00 00")},
    Campione{"EsitoCancellaAvatar", Messaggio(0, 87, "01")},
    Campione{"InTurno", Messaggio(12, 89, "03")},
    Campione{"Rivincita", Messaggio(12, 147, "02 416E6E6100 00 01 426F6200 00 02")},
    Campione{"CambiaStanza", Messaggio(0, 148, "0300 02 04000000")},
    Campione{"ListaStanze", Messaggio(0, 149, "0200 48616C6C00 0100 0A00 0000 5361726100 0200 0500 0100")},
    Campione{"InfoStanza", Messaggio(0, 150, "01 02000000 E8030000")},
    Campione{"TrovaUtente", Messaggio(0, 151, "0200 D2040000 01")},
    Campione{"ListaPremi", Messaggio(0, 164, "0200 0100 0000 0500 64000000 0200 0000 0300 00000000")},
    Campione{"AcquistoPremio", Messaggio(0, 165, "32000000")},
    Campione{"AvvisoServer", Messaggio(0, 200, "0100")},
    Campione{"Profilo", Messaggio(0, 201, "426F6200 30312F30322F3139393000 4D00 626F622E6A706700 7800 4D4900 "
                                          "4D696C616E6F00 4369616F00 41 42 23000000 43 32303234FF FF 01020304 "
                                          "E8030000 09 0A000000 14000000 1E000000 28000000 32000000 3C000000 00 "
                                          "00000000 00")},
    Campione{"Saluto", Messaggio(0, 9999, "0100 0000 0000"), true, HandshakeInCorso}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

// ---- Counts, terminators, seats and player counts, one by one ----

struct Malformato
{
    // Used as the test's name as well, with the same limits as in Campione.
    const char* nome;
    // The bytes are malformed in themselves here, not cut by the test. The table number matters as
    // much as the payload: seat 3 is good at table 12 and seat 4 is refused, while table 34
    // refuses seat 2 already.
    QByteArray messaggio;
    // The error raised, 0 when the dispatch drops the message by itself, and its source.
    int numero;
    // Names the check that refused the message, then the packet. In packet 44 a count of 6D, 109
    // cards, is refused as a count by _NumeroCarte; a count of 03 followed by a single card passes
    // that check and fails in _LeggiByte at the second card. Cases with number 0 leave it empty,
    // as it is not compared.
    const char* sorgente;
    // Takes the fake owners, unlike the one in Campione, because some cases must open a table of
    // their own before the message arrives.
    std::function<void(Finti::Proprietari&)> prima = {};
};

void PrintTo(const Malformato& caso, std::ostream* os)
{
    *os << caso.nome;
}

class Rifiutati : public AmbienteRicezione, public ::testing::WithParamInterface<Malformato>
{
};

// Sends one malformed message and checks the number, the place that raised the error, the absence
// of calls and the table number put back to 0.
TEST_P(Rifiutati, ConLErroreDiLetturaESenzaChiamate)
{
    const Malformato& caso = GetParam();
    // Has to come before the reading: a message for table 56 finds its faulty window only if that
    // has been opened first.
    if (caso.prima)
        caso.prima(proprietari);
    ErroreVB errore(0, {});
    // The number also tells where the error ends up. The same table-opened payload with 3 players
    // gives 9 when sent to table 0 and 0 when sent to table 99, where the dispatch swallows the
    // error. Huge counts must end here as well: 2147483647 users with bytes for one are to fail at
    // the second name, not on memory set aside for them all.
    EXPECT_EQ(Errore(caso.messaggio, &errore), caso.numero) << errore.what();
    // Nearly all cases expect the same 9, so the source is what proves that the intended check
    // refused the message and not another one that happened to come first.
    if (caso.numero != 0) {
        EXPECT_EQ(errore.Sorgente, QString::fromLatin1(caso.sorgente));
    }
    // For the cases with number 0 this comparison alone separates a dropped message from one that
    // was read.
    EXPECT_EQ(Chiamate(), QStringList());
    EXPECT_EQ(Generale::IDTavoloPacchetto, 0);
}

// A table 56 in slot 2 whose window knows no usable player count or own seat.
auto TavoloGuasto(uint8_t giocatori, uint8_t posto)
{
    // Captured by value because the lambda is kept in the case and runs long after this function
    // has returned. The pair (0, 0) would lead to a remainder by zero, (3, 0) has a player count
    // the reader refuses, and (4, 5) and (2, 2) have a good count but an own seat past the last
    // one, which is 3 and 1.
    return [giocatori, posto](Finti::Proprietari& p) { p.ApriTavolo(2, 56, giocatori, posto); };
}

// A profile whose first 255-terminated run never ends.
const char* ProfiloSenzaFine = "426F6200 00 00 00 00 00 00 00 41 42 23000000 43 32303234"
                               "00000000000000000000000000000000000000000000000000000000000000000000";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, Rifiutati, ::testing::Values(
    // Counts larger than what follows.
    Malformato{"UtentiPiuDiQuelliPresenti", Messaggio(0, 78, "E8030000 416E6E6100 02 01 0A 05 00 03 07"), 9,
               "_LeggiStringa_LeggiPac78"},
    Malformato{"UtenteSpezzato", Messaggio(0, 78, "01000000 416E6E6100 02 01"), 9, "_LeggiByte_LeggiPac78"},
    Malformato{"UtentiQuantiLInteroConsente", Messaggio(0, 78, "FFFFFF7F 00 00000000000000"), 9,
               "_LeggiStringa_LeggiPac78"},
    Malformato{"UndiciTavoliDiUnUtente", Messaggio(0, 80, "0B 020100000000 00"), 9, "_NumeroTavoli_LeggiPac80"},
    Malformato{"TavoliDiUnUtenteMancanti", Messaggio(0, 80, "03 020100000000 00"), 9, "_LeggiLong_LeggiPac80"},
    Malformato{"RecordDiTavoloSpezzato", Messaggio(0, 77, "05000000 02 0C000000 03"), 9, "_RecordTavolo_LeggiPac77"},
    Malformato{"PiuCarteDiUnTavolo", Messaggio(12, 44, "02 6D"), 9, "_NumeroCarte_LeggiPac44"},
    Malformato{"CarteDegliScartiMancanti", Messaggio(12, 44, "02 03 05"), 9, "_LeggiByte_LeggiPac44"},
    Malformato{"PozzettoAltruiTroppoGrande", Messaggio(12, 52, "02 FF"), 9, "_NumeroCarte_LeggiPac52"},
    Malformato{"CoppieOltreIPunti", Messaggio(12, 46, "01 02 0505 0606 7800"), 9, "_PuntiTerra_LeggiPac46"},
    Malformato{"CoppieAttaccateOltreIPunti", Messaggio(12, 48, "01 00 02 0505 0606 7800"), 9,
               "_PuntiTerra_LeggiPac48"},
    Malformato{"PremiPiuDiQuelliPresenti", Messaggio(0, 164, "E803 0100 0000 0500 64000000"), 9,
               "_LunghezzaMessaggio_LeggiPac164"},
    Malformato{"StanzePiuDiQuellePresenti", Messaggio(0, 149, "3200 48616C6C00 0100 0A00 0000"), 9,
               "_LeggiStringa_LeggiPac149"},
    Malformato{"PersonePiuDiQuellePresenti", Messaggio(12, 76, "05 416E6E6100 01"), 9, "_LeggiStringa_LeggiPac76"},
    Malformato{"OsservatoriMancanti", Messaggio(12, 76, "01 416E6E6100 01 03 43696100 01"), 9,
               "_LeggiStringa_LeggiPac76"},
    Malformato{"ChatDellaSalaSenzaRighe", Messaggio(0, 11, "00 05 416E6E6100 6369616F00"), 0, ""},
    Malformato{"StatoConTroppeCarte", Messaggio(34, 57, "01 000000000000 4100 6D 00 00 00 0000 00 00 0000 00 00 00 "
                                                        "00 0000 00000000 00 0000 00"), 9, "_NumeroCarte_LeggiPac57"},
    Malformato{"StatoConGiochiMancanti", Messaggio(34, 57, "00 0000 00 01 20 0000000000000000000000000000000000000000"),
               9, "_LeggiByte_LeggiPac57"},
    Malformato{"StatoConLaCodaSovrapposta", Messaggio(34, 57, "01 000000000000 4100 00 00 00 00 0000 00 00 0000 00 00 "
                                                              "00 00 0000 00000000 00 0000"),
               9, "_TempoTrascorso_LeggiPac57"},
    Malformato{"RecuperoConPiuCarteDelMessaggio", Messaggio(12, 61, "0B 01 02 03 04 05 06 07 08 09 0A 01"), 9,
               "_PostoRecuperato_LeggiPac61"},
    Malformato{"FineDellaPartitaCorta", Messaggio(12, 55, "00 0000 0000 FF 01000000 02000000 03000000 04000000"), 9,
               "_LunghezzaMessaggio_LeggiPac55"},
    Malformato{"PunteggiCorti", Messaggio(12, 54, "02 01 00 10 1E00 B400"), 9, "_LunghezzaMessaggio_LeggiPac54"},
    // Texts without their terminator.
    Malformato{"EspulsoSenzaZero", Messaggio(12, 83, "5A696F"), 9, "_LeggiStringa_LeggiPac83"},
    Malformato{"FineSessioneSenzaZero", Messaggio(0, 84, "5A696F"), 9, "_LeggiStringa_LeggiPac84"},
    Malformato{"ChatDelTavoloSenzaZero", Messaggio(12, 11, "02 426F6200 6F6B"), 9, "_LeggiStringa_LeggiPac11"},
    Malformato{"SedutoSenzaZero", Messaggio(12, 3, "41414141414141414141414141"), 9, "_LeggiStringa_LeggiPac3"},
    Malformato{"AvatarSenzaZero", Messaggio(12, 3, "426F6200 02 00000000 0A 05 01 C5 00 07 626F62"), 9,
               "_LeggiStringa_LeggiPac3"},
    Malformato{"ProfiloSenza255", Messaggio(0, 201, ProfiloSenzaFine), 9, "_LeggiByte_LeggiPac201"},
    Malformato{"RivincitaSenzaSecondoGiocatore", Messaggio(12, 147, "02 416E6E6100 00 01"), 9,
               "_LeggiStringa_LeggiPac147"},
    // Seats outside the table.
    Malformato{"SedutoOltreQuattro", Messaggio(12, 3, "426F6200 04 00000000 0A 05 01 C5 00 07 00"), 9,
               "_PostoAssoluto_LeggiPac3"},
    Malformato{"SedutoOltreDue", Messaggio(34, 3, "426F6200 02 00000000 0A 05 01 C5 00 07 00"), 9,
               "_PostoAssoluto_LeggiPac3"},
    Malformato{"TurnoDelQuintoPosto", Messaggio(12, 53, "04"), 9, "_PostoRelativo_LeggiPac53"},
    Malformato{"ScartoDelTerzoPostoADue", Messaggio(34, 49, "02 05"), 9, "_PostoRelativo_LeggiPac49"},
    Malformato{"ConnessoSenzaPosto", Messaggio(12, 10, "80"), 9, "_PostoAssoluto_LeggiPac10"},
    Malformato{"ConnessoPostoZero", Messaggio(12, 10, "00"), 9, "_PostoAssoluto_LeggiPac10"},
    Malformato{"ConnessoOltre", Messaggio(12, 10, "85"), 9, "_PostoAssoluto_LeggiPac10"},
    Malformato{"InTurnoContatoDaZero", Messaggio(12, 89, "00"), 9, "_PostoRelativo_LeggiPac89"},
    Malformato{"InTurnoOltreDue", Messaggio(34, 89, "03"), 9, "_PostoRelativo_LeggiPac89"},
    Malformato{"UscitoOltreDue", Messaggio(34, 27, "02"), 9, "_PostoAssoluto_LeggiPac27"},
    Malformato{"DisconnessoOltre", Messaggio(12, 81, "04"), 9, "_PostoAssoluto_LeggiPac81"},
    Malformato{"StatoConPostoOltreDue", Messaggio(34, 57, "01 000000000000 4100 00 02 00 00 0000 00 00 0000 00 00 00 "
                                                          "00 0000 00000000 00 0000 00"), 9, "_PostoAssoluto_LeggiPac57"},
    Malformato{"StatoConTurnoDiNessuno", Messaggio(34, 57, "00 0000 00 00 0000 00 00 00 01 0000 00000000 05 0000 00"), 9,
               "_PostoAssoluto_LeggiPac57"},
    Malformato{"RecuperoPostoOltreDue", Messaggio(34, 61, "00 02"), 9, "_PostoAssoluto_LeggiPac61"},
    Malformato{"ManoOsservatoreOltreDue", Messaggio(34, 59, "0A 02"), 9, "_PostoAssoluto_LeggiPac59"},
    Malformato{"ManoPrimoOltre", Messaggio(12, 56, "0A 01 02 03 04 05 06 07 08 09 0B 0C 04"), 9,
               "_PostoRelativo_LeggiPac56"},
    Malformato{"AbbandonoOltreDue", Messaggio(34, 55, "00 0000 0000 02 01000000 02000000 03000000 04000000"), 9,
               "_PostoAssoluto_LeggiPac55"},
    Malformato{"VincitoreSconosciuto", Messaggio(34, 55, "03 0000 0000 FF 01000000 02000000 03000000 04000000"), 9,
               "_Vincitore_LeggiPac55"},
    // Cards that do not exist.
    Malformato{"CartaOltre54", Messaggio(12, 45, "01 37"), 9, "_Carta_LeggiPac45"},
    Malformato{"ManoConCartaOltre", Messaggio(12, 56, "0A 01 02 03 04 05 06 07 08 09 0B FF 01"), 9,
               "_Carta_LeggiPac56"},
    Malformato{"JollyPerUnaCartaInesistente", Messaggio(12, 46, "01 01 3537 0000 0000"), 9, "_Carta_LeggiPac46"},
    Malformato{"DueComePinellaInesistente", Messaggio(12, 48, "01 00 01 0F40 0000 0000"), 9, "_Carta_LeggiPac48"},
    // Windows without a usable player count or own seat: no remainder by them is taken.
    Malformato{"TurnoSenzaGiocatori", Messaggio(56, 53, "00"), 9, "_NumeroGiocatori_LeggiPac53", TavoloGuasto(0, 0)},
    Malformato{"TurnoATreGiocatori", Messaggio(56, 53, "00"), 9, "_NumeroGiocatori_LeggiPac53", TavoloGuasto(3, 0)},
    Malformato{"InTurnoSenzaGiocatori", Messaggio(56, 89, "01"), 9, "_NumeroGiocatori_LeggiPac89", TavoloGuasto(0, 0)},
    Malformato{"SedutoSenzaGiocatori", Messaggio(56, 3, "00 00 00000000 00 00 00 00 00 00 00"), 9,
               "_NumeroGiocatori_LeggiPac3", TavoloGuasto(0, 0)},
    Malformato{"StatoSenzaGiocatori", Messaggio(56, 57, "00 0000 00 00 0000 00 00 00 00 0000 00000000 00 0000 00"), 9,
               "_NumeroGiocatori_LeggiPac57", TavoloGuasto(0, 0)},
    Malformato{"FinePartitaSenzaGiocatori", Messaggio(56, 55, "00 0000 0000 FF"), 9, "_NumeroGiocatori_LeggiPac55",
               TavoloGuasto(0, 0)},
    Malformato{"PropriaPostazioneOltre", Messaggio(56, 53, "00"), 9, "_PostoRelativo_LeggiPac53", TavoloGuasto(4, 5)},
    Malformato{"InTurnoConPostazioneOltre", Messaggio(56, 89, "01"), 9, "_PostoRelativo_LeggiPac89",
               TavoloGuasto(2, 2)},
    // The table has no window yet: the error is dropped with the message.
    Malformato{"TavoloApertoATreGiocatoriSIgnora", Messaggio(99, 67, "02 0000 D507 3C 03 00 2C010000 00 02"), 0, ""},
    Malformato{"TavoloApertoSenzaGiocatori", Messaggio(0, 67, "02 0000 D507 3C 00 00 2C010000 00 00"), 9,
               "_NumeroGiocatori_LeggiPac67"},
    Malformato{"TavoloApertoConPostoOltreSIgnora", Messaggio(99, 67, "02 0000 D507 3C 02 00 2C010000 00 02"), 0, ""},
    Malformato{"TavoloApertoConPostoOltre", Messaggio(0, 67, "02 0000 D507 3C 02 00 2C010000 00 02"), 9,
               "_PostoRichiesto_LeggiPac67"},
    Malformato{"TavoloApertoSenzaTavolo", Messaggio(0, 67, "02 0000 D507 3C 02 00 2C010000 00 01"), 9,
               "_IDTavolo_LeggiPac67"},
    Malformato{"AperturaSenzaGiocatoriSIgnora", Messaggio(99, 58, "02 3C 00 D507 00 2C010000"), 0, ""},
    Malformato{"AperturaDiUnTavoloNegativoSIgnora", Messaggio(-5, 58, "02 3C 04 D507 00 2C010000"), 0, ""},
    // Codes without a text.
    Malformato{"ErroreMossaZero", Messaggio(12, 43, "00 00"), 9, "_ErroreMossa_LeggiPac43"},
    Malformato{"ErroreMossaVentuno", Messaggio(12, 43, "00 15"), 9, "_ErroreMossa_LeggiPac43"},
    Malformato{"AvvisoZero", Messaggio(0, 200, "0000"), 9, "_NumeroAvviso_LeggiPac200"},
    Malformato{"AvvisoUndici", Messaggio(0, 200, "0B00"), 9, "_NumeroAvviso_LeggiPac200"},
    Malformato{"EsitoDiUnAzioneOltre255", Messaggio(0, -4096, "2C01 00"), 9, "_TestiErrore_LeggiPac-4096"},
    Malformato{"EsitoDiUnAzioneNegativa", Messaggio(0, -4096, "FFFF 00"), 9, "_TestiErrore_LeggiPac-4096"},
    // Fields missing.
    Malformato{"EsitoSenzaCodice", Messaggio(0, -4096, "2D00"), 9, "_LeggiByte_LeggiPac-4096"},
    Malformato{"LoginAmmessoCorto", Messaggio(0, 0, "00 2A000000"), 9, "_LeggiInt_LeggiPac0"},
    Malformato{"SalutoCorto", Messaggio(0, 9999, "0100"), 9, "_LeggiInt_LeggiPac9999",
               [](Finti::Proprietari&) { StatoSessione::AttesaSaluto(); }},
    Malformato{"SedutoCorto", Messaggio(12, 3, "00 00 00"), 9, "_LunghezzaMessaggio_LeggiPac3"}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

using StatoIntatto = AmbienteRicezione;

// The payload still holds the 42 and the 3 in full and lacks just the last two bytes. The reader
// therefore has usable values in hand when it fails, and must not have stored them before reading
// the rest.
TEST_F(StatoIntatto, UnLoginAmmessoCortoNonCambiaLUtente)
{
    // Makes the login pending, which the last check then expects to find unchanged.
    StatoSessione::LoginInviato();
    EXPECT_EQ(Errore(Messaggio(0, 0, "00 2A000000 0300")), 9);
    EXPECT_EQ(Generale::IDUtente, 0);
    // The value from before the message. Had the fields been stored as they were read, it would be
    // the 3 that the message carries.
    EXPECT_EQ(Generale::StanzaCorrente, 2);
    EXPECT_TRUE(Generale::flgLoginInviato);
}

// The message announces two rooms: the first, "A", is complete, the second is a lone "B" without
// its terminator. A reader that filled the shared list while reading would already have replaced
// Hall when the error came, so the new list has to be built aside and put in place at the end.
TEST_F(StatoIntatto, UnaListaDiStanzeTroncataNonToccaLeStanze)
{
    Generale::ElencoStanze = {{1, QStringLiteral("Hall"), 3, 0}};
    Generale::NumeroStanze = 1;
    EXPECT_EQ(Errore(Messaggio(0, 149, "0200 4100 0700 0000 0000 42")), 9);
    // An assertion that stops the test, since the next line takes element 0 and would read outside
    // an empty list.
    ASSERT_EQ(Generale::ElencoStanze.size(), 1u);
    EXPECT_EQ(Generale::ElencoStanze[0].Nome, QStringLiteral("Hall"));
    // The number of rooms is kept apart from the list, so it could change even with the list
    // intact.
    EXPECT_EQ(Generale::NumeroStanze, 1);
}

// Two of the three numbers of the greeting are present. The first is 2, so a version written while
// reading would show up as something other than 0.
TEST_F(StatoIntatto, UnSalutoTroncatoNonCambiaLaVersione)
{
    StatoSessione::AttesaSaluto();
    EXPECT_EQ(Errore(Messaggio(0, 9999, "0200 0000")), 9);
    EXPECT_EQ(Generale::VersioneServer[0], 0);
}

// The payload is one four-byte value, here cut to two. The user type is set to 1 beforehand, so
// that any change made before the value is completely read becomes visible.
TEST_F(StatoIntatto, UnAcquistoCortoNonPromuoveLUtente)
{
    Generale::TipoUtente = 1;
    EXPECT_EQ(Errore(Messaggio(0, 165, "3200")), 9);
    EXPECT_EQ(Generale::TipoUtente, 1);
}

// A table-opened answer for a Burraco game ends the pending request even when it cannot be read:
// otherwise the user could never ask for a table again.
using RispostaMalformata = AmbienteRicezione;

// Covers the three ways such an answer can fail: readable fields with a refused player count, a
// short message for a table without a window, and a short one for a table that has it. The third
// carries a single payload byte, so the request has to be closed without waiting for the other
// fields.
TEST_F(RispostaMalformata, ChiudeComunqueLaRichiestaInCorso)
{
    const struct
    {
        const char* nome;
        QByteArray messaggio;
        // As in Malformato, 0 stands for an error that the dispatch swallowed; the flag must come
        // down in that case too.
        int numero;
    } casi[] = {
        {"TreGiocatori", Messaggio(0, 67, "02 0000 D507 3C 03 00 2C010000 00 02"), 9},
        {"CortaSenzaFinestra", Messaggio(99, 67, "02 0000 D507"), 0},
        {"CortaConLaFinestra", Messaggio(12, 67, "02"), 9},
    };
    for (const auto& caso : casi) {
        // Raised again on every turn, because the case before has lowered it and the check below
        // would otherwise pass by itself.
        Generale::flgRichiestaInCorso = true;
        EXPECT_EQ(Errore(caso.messaggio), caso.numero) << caso.nome;
        EXPECT_FALSE(Generale::flgRichiestaInCorso) << caso.nome;
        // Closing the request is a change of the flag alone: no owner may hear of a table that
        // could not be read.
        EXPECT_EQ(Chiamate(), QStringList()) << caso.nome;
    }
}

} // namespace
