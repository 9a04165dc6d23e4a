// The table chat's decisions without a window: which received lines are written, in which colour
// and with which words, the join and leave notices, and the line a user's typing becomes.
#include "table/ChatTavolo.h"

#include "common/modGestione.h"
#include "platform/Colori.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using ChatTavolo::Avviso;
using Colori::RGB;

// The colours the cases expect: black for a line with no sender, red for Staff, grey for a sender
// who holds no seat. Seats 0 to 3 of a four-player table take green, maroon, blue and teal; with
// two players, seat 1 takes blue instead of maroon.
constexpr uint32_t Nero = RGB(0, 0, 0);
constexpr uint32_t Grigio = RGB(128, 128, 128);
constexpr uint32_t Rosso = RGB(255, 0, 0);
constexpr uint32_t Verde = RGB(0, 128, 0);
constexpr uint32_t Bordeaux = RGB(128, 0, 0);
constexpr uint32_t Blu = RGB(0, 0, 128);
constexpr uint32_t Petrolio = RGB(0, 128, 128);

// One row of the table: the sender, text, switches and number of players go in, the rest is the
// expected outcome. The defaults describe a line that is not written and brings no notice, so a
// silenced row can stop at false.
struct Caso
{
    const char* nome;
    QString chi;
    QString testo;
    // A switch set to true silences; an empty {} therefore hears everybody and writes the notices.
    ChatTavolo::Interruttori interruttori;
    int giocatori = 4;
    bool scrivi = false;
    uint32_t colore = 0;
    QString riga{};
    // Independent of scrivi: a notice can be reported, with its nick, for a line that is not
    // written.
    Avviso avviso = Avviso::Nessuno;
    QString nick{};
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; a
// failure then shows the row's name instead of the raw bytes.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// Everything silenced. Decisione also recognises this combination by its three flags and then
// widens the black list to every nick.
ChatTavolo::Interruttori Tutti()
{
    ChatTavolo::Interruttori i;
    i.tutti = i.osservatori = i.senzaAvvisi = true;
    i.posti = {true, true, true, true};
    return i;
}

// The pointer to member picks one bool switch. Seats are elements of posti and cannot be named
// this way, hence Posto.
ChatTavolo::Interruttori Solo(bool ChatTavolo::Interruttori::*quale)
{
    ChatTavolo::Interruttori i;
    i.*quale = true;
    return i;
}

ChatTavolo::Interruttori Posto(int s)
{
    ChatTavolo::Interruttori i;
    i.posti[size_t(s)] = true;
    return i;
}

// Both must be defined before Casi, which copies them while it is initialised. The nick expected
// from them is what precedes the fixed words: "utente1".
const QString Entra = QStringLiteral("utente1 entra al tavolo.");
const QString Esce = QStringLiteral("utente1 lascia il tavolo.");

// Neighbouring rows often differ in one input, to show what decides. The same join notice with
// senzaAvvisi set gives no line but still Avviso::Entra and "utente1"; with {} it is also written
// in red.
const Caso Casi[] = {
    {"SenzaMittenteSempreInNeroAncheConTuttoSpentoEListaNeraPiena", "", "si comincia", Tutti(), 4, true, Nero,
     "si comincia"},
    {"EsempioDelPostoUnoAQuattro", "utente1", "ciao {a}", {}, 4, true, Bordeaux, "utente1: ciao {a}"},
    {"AvvisoDiEntrataConAvvisiSpentiAggiornaSoloLaGente", "Staff", Entra, Solo(&ChatTavolo::Interruttori::senzaAvvisi),
     4, false, 0, "", Avviso::Entra, "utente1"},
    {"AvvisoDiEntrataConAvvisiAccesiScrittoInRosso",
     "Staff",
     Entra,
     {},
     4,
     true,
     Rosso,
     "Staff: utente1 entra al tavolo.",
     Avviso::Entra,
     "utente1"},
    {"AvvisoDiUscita", "Staff", Esce, {}, 4, true, Rosso, "Staff: utente1 lascia il tavolo.", Avviso::Esce, "utente1"},
    {"AvvisoConTuttiSpentoAggiornaLaGenteMaNonSiScrive", "Staff", Esce, Solo(&ChatTavolo::Interruttori::tutti), 4,
     false, 0, "", Avviso::Esce, "utente1"},
    {"StaffConTuttiSpentoNonSiScrive", "Staff", "manutenzione alle 23", Solo(&ChatTavolo::Interruttori::tutti), 4,
     false},
    {"StaffMaiInListaNeraNeZittitoComeOsservatore", "Staff", "manutenzione alle 23",
     Solo(&ChatTavolo::Interruttori::osservatori), 4, true, Rosso, "Staff: manutenzione alle 23"},
    {"InListaNeraSenzaRiguardoAlleMaiuscole", "NeMiCo", "ciao", {}, 4, false},
    {"TuttiSpentoZittisceUnGiocatore", "utente0", "ciao", Solo(&ChatTavolo::Interruttori::tutti), 4, false},
    {"IlPostoZittitoTace", "utente2", "ciao", Posto(2), 4, false},
    {"UnAltroPostoZittitoNonConta", "utente2", "ciao", Posto(1), 4, true, Blu, "utente2: ciao"},
    {"OsservatoreInGrigio", "Pippo", "ciao", {}, 4, true, Grigio, "Pippo: ciao"},
    {"OsservatoriSpentiZittisconoChiNonSiede", "Pippo", "ciao", Solo(&ChatTavolo::Interruttori::osservatori), 4, false},
    {"OsservatoriSpentiNonZittisconoChiSiede", "utente3", "ciao", Solo(&ChatTavolo::Interruttori::osservatori), 4, true,
     Petrolio, "utente3: ciao"},
    {"MaiuscoleDiverseNonSiede", "UTENTE1", "ciao", {}, 4, true, Grigio, "UTENTE1: ciao"},
    {"MaiuscoleDiverseZittitoComeOsservatore", "UTENTE1", "ciao", Solo(&ChatTavolo::Interruttori::osservatori), 4,
     false},
    {"QuattroPostoZero", "utente0", "a", {}, 4, true, Verde, "utente0: a"},
    {"QuattroPostoUno", "utente1", "a", {}, 4, true, Bordeaux, "utente1: a"},
    {"QuattroPostoDue", "utente2", "a", {}, 4, true, Blu, "utente2: a"},
    {"QuattroPostoTre", "utente3", "a", {}, 4, true, Petrolio, "utente3: a"},
    {"DuePostoZero", "utente0", "a", {}, 2, true, Verde, "utente0: a"},
    {"DuePostoUno", "utente1", "a", {}, 2, true, Blu, "utente1: a"},
    // On a two-player table the names of seats 2 and 3 belong to nobody.
    {"DueIPostiOltreIlSecondoNonContano", "utente2", "a", {}, 2, true, Grigio, "utente2: a"},
    {"IlTestoRestaComeE", "Pippo", "<b>x</b> &amp; \\par {}", {}, 4, true, Grigio, "Pippo: <b>x</b> &amp; \\par {}"},
};

class Decisione : public ::testing::TestWithParam<Caso>
{
protected:
    void SetUp() override { modGestione::CaricaImpostazioni(); }
};

TEST_P(Decisione, DecideRigaColoreEAvviso)
{
    const Caso& c = GetParam();
    ChatTavolo::Tavolo tavolo;
    // All four names are filled in even for two players, so the two-player rows prove that the
    // names past the second seat are ignored: "utente2" comes out grey, as an observer.
    tavolo.nomiPosti = {QStringLiteral("utente0"), QStringLiteral("utente1"), QStringLiteral("utente2"),
                        QStringLiteral("utente3")};
    tavolo.giocatori = c.giocatori;
    // A black list that would hold everybody, Staff included, were it asked about Staff.
    const bool tuttiNemici = c.interruttori.tutti && c.interruttori.osservatori && c.interruttori.senzaAvvisi;
    // The case folding happens here, so the "NeMiCo" row shows that the list is asked and obeyed,
    // not that Decidi folds case itself.
    tavolo.nemico = [&](const QString& nick) {
        return tuttiNemici || nick.compare(QStringLiteral("nemico"), Qt::CaseInsensitive) == 0 ||
               nick == QStringLiteral("Staff");
    };
    const ChatTavolo::Esito esito = ChatTavolo::Decidi(c.chi, c.testo, tavolo, c.interruttori);
    EXPECT_EQ(esito.avviso, c.avviso);
    EXPECT_EQ(esito.nick, c.nick);
    // A mismatch ends the case here, since colour and text mean something only for a line that is
    // written.
    ASSERT_EQ(esito.scrivi, c.scrivi);
    if (c.scrivi) {
        EXPECT_EQ(esito.colore, c.colore);
        EXPECT_EQ(esito.riga, c.riga);
    }
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ChatTavolo, Decisione, ::testing::ValuesIn(Casi),
                         [](const auto& info) { return std::string(info.param.nome); });

// What the user typed and what should go out; a row expecting an empty riga means nothing is left
// to send.
struct Uscita
{
    const char* nome;
    QString scritta;
    QString riga{};
};

void PrintTo(const Uscita& c, std::ostream* os)
{
    *os << c.nome;
}

class RigaDaInviare : public ::testing::TestWithParam<Uscita>
{
};

TEST_P(RigaDaInviare, PulitaETagliata)
{
    // The qualification is needed: inside this test the bare name is the fixture class, not the
    // function.
    EXPECT_EQ(ChatTavolo::RigaDaInviare(GetParam().scritta), GetParam().riga);
}

// Fifty characters over the limit and exactly at it. Like the notices above, they must precede the
// table that uses them.
const QString Lunga = QString(250, QLatin1Char('x'));
const QString Duecento = QString(200, QLatin1Char('x'));

// Control characters are removed, not turned into blanks, and outer blanks do not count towards
// the 200. Blanks left at the end by the cut go too: 198 x, two blanks and "yyy" make 203, the
// first 200 end in the blanks, and 198 remain. With 199 x and an emoji of two units, a cut at 200
// would split the pair, so 199 remain.
const Uscita Uscite[] = {
    {"SpaziIntorno", "   ciao a tutti \t ", "ciao a tutti"},
    {"SoloSpazi", "   ", ""},
    {"ControlliTolti", QStringLiteral("a\tb\r\nc") + QChar(0) + QStringLiteral("d") + QChar(0x1B) + QChar(0x7F),
     "abcd"},
    {"AlPiuDuecento", Lunga, Duecento},
    {"DuecentoDopoGliSpazi", QStringLiteral("     ") + Duecento, Duecento},
    {"IlTaglioNonLasciaSpazi", QString(198, QLatin1Char('x')) + QStringLiteral("  yyy"),
     QString(198, QLatin1Char('x'))},
    // A character outside the 16-bit range counts two; the cut never leaves half of it.
    {"MaiMezzoCarattere", QString(199, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("z"),
     QString(199, QLatin1Char('x'))},
    {"AccentiEdEuroRestano", QString::fromUtf8("perché 5€ «sì»"), QString::fromUtf8("perché 5€ «sì»")},
};

INSTANTIATE_TEST_SUITE_P(ChatTavolo, RigaDaInviare, ::testing::ValuesIn(Uscite),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
