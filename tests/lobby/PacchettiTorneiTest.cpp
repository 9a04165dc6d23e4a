// The lobby's own server messages read field by field: each type from bytes written here from the
// message tables, what is handed on and in which form, and each type cut short by one byte refused
// whole with the handler's tag, nothing handed on.
#include "lobby/tournaments/PacchettiTornei.h"

#include "platform/Errore.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Messaggi.h"
#include "ui/clsUrgenti.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <gtest/gtest.h>

namespace {

// Keeps only the low eight bits, so a caller may pass a wider value and get its lowest byte:
// B(2005), which is 0x07D5, gives d5.
QByteArray B(int v)
{
    return QByteArray(1, char(v & 0xFF));
}

// Puts the low byte first, then the high one, as the messages carry a two-byte number. I(2005)
// gives d5 07, and I(0x7FFF) gives ff 7f.
QByteArray I(int v)
{
    return B(v) + B(v >> 8);
}

// Builds four bytes from two halves, low half first, each laid out by I. L(3001), which is 0x0BB9,
// gives b9 0b 00 00; the mask after the shift keeps just the upper sixteen bits.
QByteArray L(int32_t v)
{
    return I(v & 0xFFFF) + I((v >> 16) & 0xFFFF);
}

QString V(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Joins numbers of differing widths with commas. The cast to one wide type lets the same template
// take bytes, two-byte and four-byte values and print each as a number. An empty list gives empty
// text, which is why a case without tables expects "id=" with nothing after it.
QString Elenco(const auto& valori)
{
    QStringList parti;
    for (const auto& v : valori)
        parti << QString::number(qlonglong(v));
    return parti.join(u',');
}

// Notes each value handed on, in the order it comes.
class VistaAnnotata final : public VistaPacchettiLobby
{
public:
    // Writes the whole list as one entry, the announced count first and then a part for each
    // tournament. The count is noted apart from the records, so a count that disagrees with the
    // list shows up in the comparison.
    void ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t n) override
    {
        QStringList r{QStringLiteral("ScriviTornei n=%1").arg(n)};
        for (const TorneoInLista& t : tornei)
            r << QStringLiteral("%1 %2/%3 %4 [%5] [%6] [%7] [%8] %9 %10 %11")
                     .arg(t.IDTorneo)
                     .arg(t.Iscritti)
                     .arg(t.MaxIscritti)
                     .arg(t.NomeTorneo, t.AperturaIscrizioni, t.ChiusuraIscrizioni, t.InizioTorneo, t.ProssimaFase)
                     .arg(t.FasiConsecutive)
                     .arg(t.FaseCorrente)
                     .arg(t.StatoTorneo);
        chiamate << r.join(QStringLiteral(" | "));
    }
    void ScriviInfoTorneo(uint8_t n, const std::vector<int32_t>& premi, uint8_t turni,
                          const std::array<QVariant, 6>& opzioni, uint8_t gioco, int16_t durata, uint8_t coppie,
                          bool conTavoli) override
    {
        QStringList o;
        // An option the handler left unset is an invalid QVariant and is noted as a dash, so it
        // can't be mistaken for an option that was sent with the value 0.
        for (const QVariant& v : opzioni)
            o << (v.isValid() ? v.toString() : QStringLiteral("-"));
        chiamate << QStringLiteral("Info p=%1 premi=%2 turni=%3 opzioni=%4 gioco=%5 durata=%6 coppie=%7 tavoli=%8")
                        .arg(n)
                        .arg(Elenco(premi))
                        .arg(turni)
                        .arg(o.join(u','))
                        .arg(gioco)
                        .arg(durata)
                        .arg(coppie)
                        .arg(V(conTavoli));
    }
    void ScriviTavoliTorneo(const std::vector<int32_t>& id, const std::vector<int32_t>& giocatori,
                            const std::vector<uint8_t>& stato, int16_t t) override
    {
        chiamate << QStringLiteral("Tavoli t=%1 id=%2 giocatori=%3 stato=%4")
                        .arg(t)
                        .arg(Elenco(id), Elenco(giocatori), Elenco(stato));
    }
    // The lists run side by side: the same index in each belongs to the same entrant. Noting all
    // of them in one entry shows a value put in the wrong list or at the wrong index.
    void ScriviIscrittiTorneo(const std::vector<QString>& nome, const std::vector<int32_t>& punti, int16_t e,
                              const std::vector<uint8_t>& stato, const std::vector<uint8_t>& fase,
                              const std::vector<int16_t>& pos, const std::vector<int16_t>& pin,
                              const std::vector<int16_t>& chiave, bool coppie) override
    {
        chiamate << QStringLiteral("Iscritti e=%1 nomi=%2 punti=%3 stato=%4 fase=%5 pos=%6 pin=%7 chiave=%8 coppie=%9")
                        .arg(e)
                        .arg(QStringList(nome.begin(), nome.end()).join(u','), Elenco(punti), Elenco(stato),
                             Elenco(fase), Elenco(pos), Elenco(pin), Elenco(chiave))
                        .arg(V(coppie));
    }
    void AvvisoInizioFase(int32_t id, uint8_t fase) override
    {
        chiamate << QStringLiteral("InizioFase %1 %2").arg(id).arg(fase);
    }
    void AvvisoQualificazione(int32_t id, uint8_t turno, uint8_t vittoria, uint8_t esito, bool coppie, int16_t iscritti,
                              const QString& nome, uint8_t chiamata, uint8_t motivo, const QString& ultimo) override
    {
        chiamate << QStringLiteral("Qualificazione %1 %2 %3 %4 coppie=%5 %6 [%7] %8 %9 [%10]")
                        .arg(id)
                        .arg(turno)
                        .arg(vittoria)
                        .arg(esito)
                        .arg(V(coppie))
                        .arg(iscritti)
                        .arg(nome)
                        .arg(chiamata)
                        .arg(motivo)
                        .arg(ultimo);
    }
    // The slot has a label of its own because it does not come from the message: no byte of the
    // test's payload holds the 10 that is expected there.
    void AvvisoRisultatoPartita(int32_t id, uint8_t risultato, uint8_t tipo, uint8_t ultima, bool coppie, uint8_t turno,
                                int16_t iscritti, const QString& nome, uint8_t slot, uint8_t chiamata,
                                const QString& ultimo) override
    {
        chiamate << QStringLiteral("Risultato %1 %2 %3 %4 coppie=%5 %6 %7 [%8] slot=%9 %10 [%11]")
                        .arg(id)
                        .arg(risultato)
                        .arg(tipo)
                        .arg(ultima)
                        .arg(V(coppie))
                        .arg(turno)
                        .arg(iscritti)
                        .arg(nome)
                        .arg(slot)
                        .arg(chiamata)
                        .arg(ultimo);
    }
    void AvvisoTorneoVinto(int32_t id, uint8_t premi, const QString& nome) override
    {
        chiamate << QStringLiteral("Vinto %1 %2 [%3]").arg(id).arg(premi).arg(nome);
    }
    // Skips the 13 bytes that come before the payload and notes the rest in hex. Mario's message
    // thus reads 00 01, the letters 4d 61 72 69 6f, and the zero that ends a text.
    void GestisciListe(int16_t tipo, const QByteArray& m) override
    {
        chiamate << QStringLiteral("Liste %1 %2").arg(tipo).arg(QString::fromLatin1(m.mid(13).toHex(' ')));
    }
    // Notes just the size, which is enough to tell that the header came along: 13 bytes of it, one
    // byte of payload and the five of "ciao" with its ending zero make 19.
    void ApriBacheca(const QByteArray& m) override { chiamate << QStringLiteral("Bacheca %1 byte").arg(m.size()); }

    // One entry for each call, in order of arrival. The tests compare the whole list, so a
    // missing, extra or misplaced call fails as surely as a wrong value.
    QStringList chiamate;
};

class PacchettiTorneiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The queue belongs to the whole program and may already hold notices from elsewhere.
        // Their number is taken before the test acts, so that TearDown leaves their windows alone.
        urgentiPrima_ = Generale::CodaUrgenti().Count();
        p.Collega(vista);
    }

    void TearDown() override
    {
        // The exclusion opens its notice as the program does, in the program's queue of notices:
        // it goes with the test.
        Generale::CodaUrgenti().ScartaInAttesa();
        // The loop walks its own copy of the list, so its indexes hold even if closing a window
        // changes the queue. It starts at the count taken in SetUp; if no more entries than that
        // remain, it closes nothing.
        const QList<clsUrgenti*> voci = Generale::CodaUrgenti().NewEnum();
        for (qsizetype i = urgentiPrima_; i < voci.size(); ++i)
            if (voci[i]->Finestra)
                voci[i]->Finestra->close();
    }

    // Declared before the handler and so destroyed after it: the view that the handler was
    // connected to outlives it. The reference to its list also needs it to come first.
    VistaAnnotata vista;
    PacchettiTornei p;
    QStringList& chiamate = vista.chiamate;

private:
    int32_t urgentiPrima_ = 0;
};

struct Caso
{
    const char* nome;
    int16_t tipo;
    // Only what follows the header; Server puts the header in front when the case is run.
    QByteArray payload;
    // The exact calls expected, in order. An empty list means that the whole message is accepted
    // and nothing is handed on.
    QStringList attese;
    // A message cut by one byte is refused: false for the types that read nothing.
    bool legge = true;
};

// Lays out one record in wire order: id, entrants, maximum, name, four date texts, then three
// single bytes, here 3 phases, current phase 1 and the state. A date that is not set travels as
// the text NULL and is expected back as that same text.
QByteArray Torneo(int32_t id, int iscritti, int massimo, const QByteArray& nome, const QByteArray& inizio, int stato)
{
    return L(id) + I(iscritti) + I(massimo) + Campo(nome) + Campo("2026-12-20 10:00:00") + Campo("NULL") +
           Campo(inizio) + Campo("NULL") + B(3) + B(1) + B(stato);
}

// The wire order differs from the order in which the view gets the lists: here the phase comes
// before the position (2), the pin (7), the state (1) and the key (40).
QByteArray Iscritto(const QByteArray& nome, int32_t punti, int fase)
{
    return Campo(nome) + L(punti) + B(fase) + I(2) + I(7) + B(1) + I(40);
}

TEST_F(PacchettiTorneiTest, EachTypeIsReadFieldByFieldAndACutOneIsRefusedWhole)
{
    // In the burraco detail the prizes are stored by their position, not by arrival: 2 with 500
    // and then 1 with 1000 become 0,1000,500, where index 0 stays unused. Its four options fill
    // the first four places of six. In the other game the phase time sits at offset 14, after 13
    // header bytes and the game's byte. Both say pairs 1, but only the first, with a table and an
    // entrant in phase 1, lists its entrants as pairs. Pairs 2 counts as true in type 135 and
    // false in 136.
    const Caso casi[] = {
        {"list of two",
         129,
         L(2) + Torneo(101, 3, 16, "Coppa", "2027-01-05 18:30:00", 4) + Torneo(102, 16, 16, "Piena", "NULL", 17),
         {"ScriviTornei n=2 | 101 3/16 Coppa [2026-12-20 10:00:00] [NULL] [2027-01-05 18:30:00] [NULL] 3 1 4 | "
          "102 16/16 Piena [2026-12-20 10:00:00] [NULL] [NULL] [NULL] 3 1 17"}},
        {"empty list", 129, L(0), {"ScriviTornei n=0"}},
        {"burraco detail, prizes sent 2 then 1, entrants in a phase",
         130,
         B(2) + B(30) + B(4) + I(2005) + B(1) + I(1800) + B(3) + B(1) + B(2) + B(2) + L(500) + B(1) + L(1000) + I(1) +
             L(3001) + B(4) + B(1) + I(2) + Iscritto("Anna", 1200, 1) + Iscritto("Bruno", 900, 0),
         {"Info p=2 premi=0,1000,500 turni=3 opzioni=30,4,2005,1,-,- gioco=2 durata=1800 coppie=1 tavoli=true",
          "Tavoli t=1 id=3001 giocatori=4 stato=1",
          "Iscritti e=2 nomi=Anna,Bruno punti=1200,900 stato=1,1 fase=1,0 pos=2,2 pin=7,7 chiave=40,40 coppie=true"}},
        {"another game: no options, the phase time at 14; pairs without tables or phases are not shown as pairs",
         130,
         B(1) + I(600) + B(0) + B(1) + B(0) + I(0) + I(1) + Iscritto("Anna", 0, 0),
         {"Info p=0 premi=0 turni=0 opzioni=-,-,-,-,-,- gioco=1 durata=600 coppie=1 tavoli=false",
          "Tavoli t=0 id= giocatori= stato=",
          "Iscritti e=1 nomi=Anna punti=0 stato=1 fase=0 pos=2 pin=7 chiave=40 coppie=false"}},
        {"exclusion reads nothing", 131, {}, {}, false},
        {"132 does nothing", 132, {}, {}, false},
        {"phase start", 133, L(777) + B(2), {"InizioFase 777 2"}},
        {"134 is read and dropped", 134, L(5) + B(1), {}},
        {"qualification: pairs 2 counts as pairs",
         135,
         L(777) + B(1) + B(0) + B(3) + B(2) + I(64) + Campo("Coppa") + B(1) + B(4) + Campo("x"),
         {"Qualificazione 777 1 0 3 coppie=true 64 [Coppa] 1 4 [x]"}},
        {"game result: pairs 2 is not pairs, the lobby's slot",
         136,
         L(777) + B(1) + B(2) + B(0) + B(2) + B(3) + I(32) + Campo("Coppa") + B(1) + Campo("y"),
         {"Risultato 777 1 2 0 coppie=false 3 32 [Coppa] slot=10 1 [y]"}},
        {"victory", 137, L(777) + B(1) + Campo("Coppa"), {"Vinto 777 1 [Coppa]"}},
        {"friend list goes to the lists",
         158,
         B(0) + B(1) + Campo("Mario"),
         {"Liste 158 00 01 4d 61 72 69 6f 00"},
         false},
        {"list change goes to the lists", 159, B(1) + B(0) + Campo("Zeno"), {"Liste 159 01 00 5a 65 6e 6f 00"}, false},
        {"notice board goes whole", 160, B(1) + Campo("ciao"), {"Bacheca 19 byte"}, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        chiamate.clear();
        const QByteArray m = Server(caso.tipo, caso.payload);
        p.GestisciPacchetti(int32_t(m.size()), caso.tipo, m);
        EXPECT_EQ(chiamate, caso.attese);
        // The types that hand the message on whole, or do nothing with it, have no field to miss,
        // so cutting them would prove nothing.
        if (!caso.legge || caso.payload.isEmpty())
            continue;
        chiamate.clear();
        // The lost byte belongs to the last field. Where that is a text, it is the ending zero
        // that goes, so a text that runs to the end of the message without one must be refused
        // too.
        const QByteArray corto = m.left(m.size() - 1);
        // Caught by hand because the error's number and source are checked as well as its type.
        // The source is compared by its ending, which leaves room for anything in front of the
        // handler's tag.
        try {
            p.GestisciPacchetti(int32_t(corto.size()), caso.tipo, corto);
            ADD_FAILURE() << "a cut message was read";
        } catch (const ErroreVB& errore) {
            EXPECT_EQ(errore.Numero, 9);
            EXPECT_TRUE(errore.Sorgente.endsWith(QLatin1String("_GestPacLU"))) << errore.Sorgente.toStdString();
        }
        // This matters most for type 130, which makes three calls: the byte is missing from the
        // last entrant, so handing on the detail or the tables before the entrants are read would
        // fail here.
        EXPECT_EQ(chiamate, QStringList());
    }
}

TEST_F(PacchettiTorneiTest, CountsLargerThanTheirRecordsAndPrizesOutOfPlaceAreRefusedBeforeAnythingIsMade)
{
    // Each payload is well formed but for one number. The 30000 tables are followed by a single
    // record of six bytes, and the 32767 entrants by none. The misplaced prize has all its bytes,
    // so its position, 3 where 2 prizes are announced, is the sole ground for refusing it.
    const struct
    {
        const char* nome;
        int16_t tipo;
        QByteArray payload;
    } casi[] = {
        {"three tournaments announced, two sent", 129,
         L(3) + Torneo(1, 0, 8, "a", "NULL", 4) + Torneo(2, 0, 8, "b", "NULL", 4)},
        {"a count no message could hold", 129, L(0x7FFFFFFF) + Torneo(1, 0, 8, "a", "NULL", 4)},
        {"a prize at position 3 of 2", 130,
         B(1) + I(600) + B(0) + B(0) + B(2) + B(3) + L(10) + B(1) + L(20) + I(0) + I(0)},
        {"a table count past the end", 130, B(1) + I(600) + B(0) + B(0) + B(0) + I(30000) + L(1) + B(4) + B(1)},
        {"an entrant count past the end", 130, B(1) + I(600) + B(0) + B(0) + B(0) + I(0) + I(0x7FFF)},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        chiamate.clear();
        const QByteArray m = Server(caso.tipo, caso.payload);
        // Only the handler's own error passes. With the count 0x7FFFFFFF, a failed allocation
        // would throw another type and fail the test, so the count has to be checked before room
        // is made for it.
        EXPECT_THROW(p.GestisciPacchetti(int32_t(m.size()), caso.tipo, m), ErroreVB);
        EXPECT_EQ(chiamate, QStringList());
    }
    // Types the handler does not know change nothing.
    const QByteArray altro = Server(140, L(1));
    // An exception here would fail the test as well: an unknown type is passed over quietly, not
    // refused like a damaged message.
    p.GestisciPacchetti(int32_t(altro.size()), 140, altro);
    EXPECT_EQ(chiamate, QStringList());
}

} // namespace
