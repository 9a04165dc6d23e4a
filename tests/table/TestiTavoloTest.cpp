// The texts a table window writes about its table: the caption, the pieces of the title strip and
// the parameter lines, for relax, rated and tournament tables, games by hands and by score, the
// three move times and any other, the fiorini at stake, and a nick taken as it is.
#include "table/TestiTavolo.h"

#include "common/DefScritte.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using TestiTavolo::Parametri;
using TestiTavolo::TitoloEParametri;

// The language file's wording, set here so that each case reads as the player sees it.
class TestiDelTavolo : public ::testing::Test
{
protected:
    // Runs before each test. The texts are shared globals, so each one is replaced through
    // Imposta, which keeps the old value for TearDown; a text assigned here directly would stay
    // changed for the tests that follow.
    void SetUp() override
    {
        using namespace DefScritte;
        Imposta(Generico::TavoloN, "Tavolo N°");
        Imposta(Generico::ConnessoAs, "Connesso come");
        // Only the plural is set: the singular "smazzata" expected for one hand has no entry here,
        // which the last test relies on.
        Imposta(Generico::Smazzate, "smazzate");
        // The three unit words cover the three move times: 30 gives "30 secondi", 60 gives "1
        // minuto", 120 gives "2 minuti".
        Imposta(Generico::Secondi, "secondi");
        Imposta(Generico::Minuto, "minuto");
        Imposta(Generico::Minuti, "minuti");
        Imposta(Generico::DurataTurno, "Tempo per mossa");
        Imposta(Generico::Turno, "Turno");
        Imposta(Generico::PuntiInPalio, "Fiorini in palio");
        Imposta(Generico::NonClass, "Partita non valida per la classifica");
        Imposta(Generico::DaClass, "Partita valida per la classifica");
        Imposta(Generico::DaRelax, "Relax");
        Imposta(Generico::DaClassifica, "Da classifica");
        Imposta(frmBurraco::ChiusuraBurraco, "Chiusura");
        Imposta(TextTornei::Torneo, "Torneo");
        Imposta(TextTornei::Di, "di");
        Imposta(frmListaUtenti::Burraco, "Burraco");
    }
    // GoogleTest calls this even when an assertion in the test body has failed, so the old texts
    // come back either way.
    void TearDown() override
    {
        // Restores in the order of saving, which works because each text is saved once per test.
        // With two entries for one text, the second would hold the replacement and, written last,
        // would win.
        for (auto& [testo, prima] : salvati_)
            *testo = prima;
    }

private:
    // Keeps the address of the text, so it must be given an object that outlives the test, not a
    // temporary or a local. The value is read as UTF-8 because of signs such as the one in "N°".
    void Imposta(QString& testo, const char* valore)
    {
        // The copy has to be taken before the assignment below, or the replacement itself would be
        // saved as the old value.
        salvati_.emplace_back(&testo, testo);
        testo = QString::fromUtf8(valore);
    }
    // GoogleTest builds a new fixture object for each test, so this list starts empty each time.
    std::vector<std::pair<QString*, QString>> salvati_;
};

// Builds the input of one case. One number, uscita, carries either hands or closing score: 3 reads
// as "3 smazzate", 2005 as "Chiusura 2005". The time is in seconds, and 0 stands for a table
// without one.
Parametri Tavolo(int32_t id, int16_t uscita, int16_t tempo, bool relax, int32_t pinelle, bool torneo = false,
                 const char* nick = "mario")
{
    Parametri p;
    p.IDTavolo = id;
    p.PunteggioUscita = uscita;
    p.TempoMax = tempo;
    p.Relax = relax;
    p.PinelleInPalio = pinelle;
    p.flgTorneo = torneo;
    p.NickUtente = QString::fromUtf8(nick);
    return p;
}

TEST_F(TestiDelTavolo, TitoloEParametriDiOgniTavolo)
{
    struct Caso
    {
        const char* nome;
        Parametri p;
        const char* didascalia;
        const char* parametri;
        // The strip's pieces in order, each bringing its own leading blank. The first opens the
        // bracket and the last closes it, so a tournament, which has no closing word, ends with a
        // piece that is just ")".
        std::vector<const char*> pezzi;
    };
    // Some inputs are there to be ignored: 45 seconds yields no time line, and the tournament with
    // relax set and 50 fiorini shows neither.
    const Caso casi[] = {
        {"relax di tre smazzate, 30 secondi, senza fiorini",
         Tavolo(12, 3, 30, true, 0),
         "Tavolo N° 12 Connesso come mario",
         "Tavolo N° 12\r\n3 smazzate\r\nTempo per mossa: 30 secondi\r\nPartita non valida per la classifica\r\n",
         {" (3 smazzate", " Turno: 30 secondi", " Relax)"}},
        {"un tempo che non si sceglie non si scrive",
         Tavolo(5, 2, 45, false, 0),
         "Tavolo N° 5 Connesso come mario",
         "Tavolo N° 5\r\n2 smazzate\r\nPartita valida per la classifica\r\n",
         {" (2 smazzate", " Da classifica)"}},
        {"da classifica a 2005 punti, un minuto, 300 fiorini",
         Tavolo(9, 2005, 60, false, 300),
         "Tavolo N° 9 Connesso come mario",
         "Tavolo N° 9\r\nChiusura 2005\r\nTempo per mossa: 1 minuto\r\nFiorini in palio: 300\r\n"
         "Partita valida per la classifica\r\n",
         {" (Chiusura 2005", " Turno: 1 minuto", " Fiorini in palio: 300", " Da classifica)"}},
        {"torneo: niente fiorini ne classifica dopo il tempo",
         Tavolo(7, 3, 120, true, 50, true),
         "Torneo di Burraco - Tavolo N° 7 Connesso come mario",
         "Tavolo N° 7\r\n3 smazzate\r\nTempo per mossa: 2 minuti\r\n",
         {" (3 smazzate", " Turno: 2 minuti", ")"}},
        {"torneo senza tempo",
         Tavolo(8, 1500, 0, false, 0, true),
         "Torneo di Burraco - Tavolo N° 8 Connesso come mario",
         "Tavolo N° 8\r\nChiusura 1500\r\n",
         {" (Chiusura 1500", ")"}},
        {"una smazzata sola",
         Tavolo(3, 1, 30, true, 0),
         "Tavolo N° 3 Connesso come mario",
         "Tavolo N° 3\r\n1 smazzata\r\nTempo per mossa: 30 secondi\r\nPartita non valida per la classifica\r\n",
         {" (1 smazzata", " Turno: 30 secondi", " Relax)"}},
        // 1000 is still a number of hands; from 1001 on it is the score.
        {"mille smazzate",
         Tavolo(4, 1000, 0, false, 0),
         "Tavolo N° 4 Connesso come mario",
         "Tavolo N° 4\r\n1000 smazzate\r\nPartita valida per la classifica\r\n",
         {" (1000 smazzate", " Da classifica)"}},
        {"chiusura a 1001",
         Tavolo(4, 1001, 0, false, 0),
         "Tavolo N° 4 Connesso come mario",
         "Tavolo N° 4\r\nChiusura 1001\r\nPartita valida per la classifica\r\n",
         {" (Chiusura 1001", " Da classifica)"}},
        // The nick is written as the server sent it, escapes and percent signs included.
        {"nick con caratteri speciali",
         Tavolo(6, 2, 0, true, 0, false, "a\\nb%s%d"),
         "Tavolo N° 6 Connesso come a\\nb%s%d",
         "Tavolo N° 6\r\n2 smazzate\r\nPartita non valida per la classifica\r\n",
         {" (2 smazzate", " Relax)"}},
        {"nick con caratteri speciali al torneo",
         Tavolo(6, 2, 0, true, 0, true, "a\\tb%s"),
         "Torneo di Burraco - Tavolo N° 6 Connesso come a\\tb%s",
         "Tavolo N° 6\r\n2 smazzate\r\n",
         {" (2 smazzate", ")"}},
    };
    for (const Caso& c : casi) {
        const TestiTavolo::Testi t = TitoloEParametri(c.p);
        EXPECT_EQ(t.didascalia, QString::fromUtf8(c.didascalia)) << c.nome;
        EXPECT_EQ(t.TestoParametri, QString::fromUtf8(c.parametri)) << c.nome;
        // Comparing whole lists also catches a missing, extra or misplaced piece, not just a wrong
        // text.
        QStringList pezzi;
        for (const char* pezzo : c.pezzi)
            pezzi << QString::fromUtf8(pezzo);
        EXPECT_EQ(t.pezzi, pezzi) << c.nome;
    }
}

TEST_F(TestiDelTavolo, LaSmazzataSingolaNonDipendeDalFileDellaLingua)
{
    // Assigned directly because SetUp has already saved the original. Going through Imposta again
    // would save "smazzate" as a second entry, and TearDown would leave that behind.
    DefScritte::Generico::Smazzate = QStringLiteral("mani");
    const TestiTavolo::Testi t = TitoloEParametri(Tavolo(1, 1, 0, true, 0));
    EXPECT_EQ(t.pezzi.first(), QStringLiteral(" (1 smazzata"));
    // The counterpart with two hands proves the new plural is in use, so the unchanged singular
    // above is no accident.
    EXPECT_EQ(TitoloEParametri(Tavolo(1, 2, 0, true, 0)).pezzi.first(), QStringLiteral(" (2 mani"));
}

} // namespace
