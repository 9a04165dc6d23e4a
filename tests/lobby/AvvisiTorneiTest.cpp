// The tournament notices fed the values of their messages: the round names, also for counts of
// players that name no round; the text of every notice as the tournament manager's urgent
// notice, and the one that shows nothing; the phase start's confirmation and its sound, also with
// sounds off; the display name of a tournament.
#include "lobby/tournaments/AvvisiTornei.h"

#include "common/DefScritte.h"
#include "platform/Suoni.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/table/ConfermaFinta.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Messaggi.h"
#include "ui/clsUrgenti.h"
#include "ui/colUrgenti.h"
#include "ui/frmMenu.h"
#include "ui/frmMsgBox.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the round-name table. iscritti counts players even when coppie is set, so a pairs
// tournament has half as many sides to eliminate.
struct CasoTurno
{
    int32_t turno;
    int32_t iscritti;
    bool coppie;
    const char* atteso;
};

// The expected names follow from the rounds a knockout needs, the base-two logarithm of the sides
// rounded up, minus turno. 16 players need 4 rounds: round 4 leaves 0 and is the final, round 1
// leaves 3 and is the ottavi. With coppie the same 16 make 8 sides and 3 rounds, so round 3 is
// already the final.
TEST(NomeTurno, IlTurnoRaggiuntoSecondoGliIscritti)
{
    // 100 players need 7 rounds: round 3 leaves 4, the sedicesimi, while round 2 leaves 5, beyond
    // the named rounds, and falls back to its number. The number also appears when turno is past
    // the final, as with round 5 of 16 players or any round tried for a single player, who needs 0
    // rounds.
    const CasoTurno casi[] = {
        {4, 16, false, "alla finale"},
        {3, 16, false, "alle semifinali"},
        {2, 16, false, "ai quarti di finale"},
        {1, 16, false, "agli ottavi di finale"},
        {5, 16, false, "al 5 turno"},
        {3, 16, true, "alla finale"},
        {2, 16, true, "alle semifinali"},
        {3, 100, false, "ai sedicesimi di finale"},
        {2, 100, false, "al 2 turno"},
        {1, 1, false, "al 1 turno"},
        {3, 1, false, "al 3 turno"},
        // Exact powers of two need exactly that many rounds, one more player one more round.
        {3, 8, false, "alla finale"},
        {3, 9, false, "alle semifinali"},
        {10, 1024, false, "alla finale"},
        // No players, or a negative count, name no round (the notice still shows).
        {2, 0, false, ""},
        {1, -5, true, ""},
    };
    for (const CasoTurno& c : casi)
        EXPECT_EQ(AvvisiTornei::NomeTurno(c.turno, c.iscritti, c.coppie), QString::fromUtf8(c.atteso))
            << c.turno << " " << c.iscritti << " " << c.coppie;
}

// Replaces global texts and the confirmation factory for the length of a test, so whatever SetUp
// changes must be undone in TearDown or it leaks into later tests.
class Avvisi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace TT = DefScritte::TextTornei;
        // Fixed texts keep the expected strings independent of the program's wording. This value
        // and AvvisoDa below are also written out in DalGestore, so they have to change together.
        Imposta(TT::GestoreTornei, "Gestore tornei");
        Imposta(TT::EsclusoTorneo, "Sei stato escluso dal torneo.");
        Imposta(TT::AvversarioNonPresente, "Il tuo avversario non si è presentato.");
        Imposta(TT::VittoriaTurni, "Hai vinto il turno del torneo");
        Imposta(TT::DelTorneo, "del torneo");
        Imposta(TT::VerraiChiamato, "Verrai chiamato per la prossima partita.");
        Imposta(TT::PersoATavolino, "Hai perso a tavolino nel torneo");
        Imposta(TT::PersoATavolinoC, "insieme al tuo compagno.");
        Imposta(TT::SconfittaEliminazione, "Sei stato eliminato.");
        Imposta(TT::SconfittaTurni, "Hai perso il turno.");
        Imposta(TT::Complimenti, "Complimenti!");
        Imposta(TT::VittoriaTorneo, "Hai vinto il torneo");
        Imposta(TT::ConsultaListaPremi, "Consulta la lista dei premi.");
        Imposta(DefScritte::dichiaro::AvvisoDa, "Avviso da");
        Generale::FabbricaConferme::Registra(&fabbrica);
        Suoni::Ferma();
    }
    void TearDown() override
    {
        // The factory is a member of the fixture, so the global registration must be dropped
        // before the fixture is destroyed, or it would point to a dead object.
        Generale::FabbricaConferme::Registra(nullptr);
        // A QPointer turns null when its window has already been destroyed, and deleting null does
        // nothing, so no window is deleted twice.
        for (const QPointer<ConfermaFinta>& c : conferme)
            delete c.data();
        Generale::CodaUrgenti().ScartaInAttesa();
        for (clsUrgenti* voce : Generale::CodaUrgenti().NewEnum())
            if (voce->Finestra)
                voce->Finestra->close();
        Suoni::Ferma();
        // The menu is shared between tests, and the sound test leaves this option checked.
        frmMenu::Predefinita().mnuOpzioniNoSuoni->setChecked(false);
        // Restores in the order of saving, which is right as long as a test passes each text to
        // Imposta once; with a second call, the last value written back would be the first
        // substitute.
        for (auto& [testo, prima] : salvati_)
            *testo = prima;
    }
    // Keeps the address and the old value before overwriting, so the text must outlive the test,
    // as the global ones do.
    void Imposta(QString& testo, const char* valore)
    {
        salvati_.emplace_back(&testo, testo);
        testo = QString::fromUtf8(valore);
    }
    // The urgent notices opened since the last look, as their boxes show them; forgotten.
    QStringList Nuovi()
    {
        QStringList testi;
        const int32_t fino = Generale::CodaUrgenti().Count();
        // Items count from 1 and visti_ is the last position already read: with 2 seen and a Count
        // of 3, just item 3 is returned. Earlier boxes can therefore stay open while a table of
        // cases runs.
        for (int32_t i = visti_ + 1; i <= fino; ++i) {
            clsUrgenti* voce = Generale::CodaUrgenti().Item(i);
            // An entry without a window yields "?", so the comparison fails with a readable
            // difference instead of dereferencing null.
            testi << (voce && voce->Finestra ? voce->Finestra->lblTesto->text() : QStringLiteral("?"));
        }
        visti_ = fino;
        return testi;
    }
    // How the box shows a notice of the tournament manager.
    static QString DalGestore(const QString& testo)
    {
        // Expected texts are written with \r\n, but the label holds \n: "A\r\nB" becomes "Avviso
        // da Gestore tornei\nA\nB".
        QString t = testo;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return QStringLiteral("Avviso da Gestore tornei\n") + t;
    }

    // Must stay declared before avvisi, which is built from it; likewise conferme before fabbrica.
    // Members are initialized in declaration order.
    QMap<int32_t, QString> nomi;
    AvvisiTornei avvisi{nomi};
    std::vector<QPointer<ConfermaFinta>> conferme;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{conferme};

private:
    std::vector<std::pair<QString*, QString>> salvati_;
    // Starts from 0 in each test, so the queue has to be empty by then, or the first Nuovi() would
    // also return older notices.
    int32_t visti_ = 0;
};

// Both endings carry their own leading line break because they are appended to a sentence. This
// wording is not among the texts SetUp replaces, while Chiamato repeats the value given there to
// VerraiChiamato.
const QString ProssimaFase =
    QStringLiteral("\r\nConsulta le informazioni sul torneo per sapere quando inizierà la prossima fase.");
const QString Chiamato = QStringLiteral("\r\nVerrai chiamato per la prossima partita.");

struct CasoQualificazione
{
    const char* nome;
    // turno is the round just decided, and the notice names the following one: 2 with 16 players
    // gives round 3, the semifinals. In the table esito 1 goes through, while 0 and 3 are losses.
    uint8_t turno, vittoriaGirone, esito;
    bool coppie;
    int16_t iscritti;
    uint8_t chiamata, motivo;
    QString atteso;
};

TEST_F(Avvisi, PartitaDecisaSenzaGiocare)
{
    // With chiamata 1 a qualified player is told to wait for the call, with 0 to look up the next
    // phase; the group win and the losses get neither line. In the pairs case turno 0 leads to
    // round 1 of the 3 that 8 pairs need, hence the quarti. Motivo 9 leaves just the ending, whose
    // leading break shows as an empty line under the heading.
    const CasoQualificazione casi[] = {
        {"girone vinto per assenza", 2, 1, 1, false, 16, 1, 1,
         QStringLiteral("Il tuo avversario non si è presentato.\r\nHai vinto il turno del torneo Coppa")},
        {"avversario assente, verrai chiamato", 2, 0, 1, false, 16, 1, 1,
         QStringLiteral(
             "Il tuo avversario non si è presentato.\r\nTi sei qualificato alle semifinali del torneo Coppa") +
             Chiamato},
        {"qualificato per il numero di iscritti", 0, 0, 1, true, 16, 0, 2,
         QStringLiteral("A causa del numero di iscritti, per consentire il regolare svolgimento del torneo ti sei "
                        "automaticamente qualificato ai quarti di finale del torneo Coppa") +
             ProssimaFase},
        {"altro motivo: solo la riga della prossima partita", 0, 0, 1, false, 16, 0, 9, ProssimaFase},
        {"perso a tavolino", 1, 0, 0, false, 16, 1, 1, QStringLiteral("Hai perso a tavolino nel torneo Coppa")},
        {"perso a tavolino in coppia", 1, 0, 3, true, 16, 1, 1,
         QStringLiteral("Hai perso a tavolino nel torneo Coppa insieme al tuo compagno.")},
        {"senza iscritti nessun nome di turno", 2, 0, 1, false, 0, 1, 1,
         QStringLiteral("Il tuo avversario non si è presentato.\r\nTi sei qualificato del torneo Coppa") + Chiamato},
    };
    for (const CasoQualificazione& c : casi) {
        avvisi.AvvisoQualificazione(501, c.turno, c.vittoriaGirone, c.esito, c.coppie, c.iscritti,
                                    QStringLiteral("Coppa"), c.chiamata, c.motivo, QStringLiteral("x"));
        // Comparing the whole list also checks that the call opened exactly one notice.
        EXPECT_EQ(Nuovi(), QStringList{DalGestore(c.atteso)}) << c.nome;
    }
}

struct CasoRisultato
{
    const char* nome;
    // In these cases risultato 0 is a loss and 1 a win; tipoPartita 0 is a knockout match, 1 and 2
    // are group matches.
    uint8_t risultato, tipoPartita, ultima;
    bool coppie;
    uint8_t turno;
    int16_t iscritti;
    uint8_t chiamata;
    std::optional<QString> atteso; // none: no notice at all
};

TEST_F(Avvisi, FineDiUnaPartitaDelTorneo)
{
    // A group loss with matches left promises the call even though chiamata is 0, whereas a group
    // win with the same value points to the next phase. Group wins here omit the tournament's
    // name, unlike those decided without playing. A knockout win in round 1 of 16 players names
    // round 2, the quarti.
    const CasoRisultato casi[] = {
        {"persa a eliminazione", 0, 0, 0, false, 1, 16, 1, QStringLiteral("Sei stato eliminato.")},
        {"persa nel girone, altre partite", 0, 1, 0, false, 1, 16, 0,
         QStringLiteral("Hai perso il turno.\r\nVerrai chiamato per la prossima partita.")},
        {"persa nel girone, l'ultima", 0, 2, 1, false, 1, 16, 1, QStringLiteral("Hai perso il turno.")},
        {"vinta a eliminazione", 1, 0, 0, false, 1, 16, 1,
         QStringLiteral("Complimenti!\r\nHai vinto la partita e ti sei qualificato ai quarti di finale del torneo "
                        "<b>Coppa</b>") +
             Chiamato},
        {"vinta a eliminazione, l'ultima: nessun avviso", 1, 0, 1, false, 1, 16, 1, std::nullopt},
        {"vinta nel girone, altre partite", 1, 1, 0, false, 1, 16, 0,
         QStringLiteral("Complimenti!\r\nHai vinto il turno del torneo") + ProssimaFase},
        {"vinta nel girone, l'ultima", 1, 1, 1, false, 1, 16, 0,
         QStringLiteral("Complimenti!\r\nHai vinto il turno del torneo")},
        {"un risultato sconosciuto: avviso vuoto", 7, 0, 0, false, 1, 16, 0, QString()},
        {"vinta senza iscritti: nessun nome di turno", 1, 0, 0, true, 1, -1, 1,
         QStringLiteral("Complimenti!\r\nHai vinto la partita e ti sei qualificato del torneo <b>Coppa</b>") +
             Chiamato},
    };
    for (const CasoRisultato& c : casi) {
        avvisi.AvvisoRisultatoPartita(501, c.risultato, c.tipoPartita, c.ultima, c.coppie, c.turno, c.iscritti,
                                      QStringLiteral("<b>Coppa</b>"), 3, c.chiamata, QStringLiteral("x"));
        // An empty QString still expects a box holding the heading alone; a missing value expects
        // an empty list, so a notice that should not appear fails the case.
        EXPECT_EQ(Nuovi(), c.atteso ? QStringList{DalGestore(*c.atteso)} : QStringList()) << c.nome;
    }
}

TEST_F(Avvisi, EsclusioneETorneoVinto)
{
    avvisi.AvvisoEsclusoTorneo();
    // Of the values tried for the second argument, 1 adds the line about the prizes, while 0 and 2
    // leave the plain sentence.
    avvisi.AvvisoTorneoVinto(501, 1, QStringLiteral("Coppa d'inverno"));
    avvisi.AvvisoTorneoVinto(501, 0, QStringLiteral("Coppa d'inverno"));
    avvisi.AvvisoTorneoVinto(501, 2, QStringLiteral("Coppa d'inverno"));
    EXPECT_EQ(Nuovi(), (QStringList{DalGestore(QStringLiteral("Sei stato escluso dal torneo.")),
                                    DalGestore(QStringLiteral("Hai vinto il torneo Coppa d'inverno\r\nConsulta la "
                                                              "lista dei premi.")),
                                    DalGestore(QStringLiteral("Hai vinto il torneo Coppa d'inverno")),
                                    DalGestore(QStringLiteral("Hai vinto il torneo Coppa d'inverno"))}));
    // Every notice is plain text: a name with markup shows its characters.
    for (clsUrgenti* voce : Generale::CodaUrgenti().NewEnum()) {
        // The comparison above has already shown that the four notices have windows, since a
        // missing one would have read "?", so this condition does not hide them from the check.
        if (voce->Finestra) {
            EXPECT_EQ(voce->Finestra->lblTesto->textFormat(), Qt::PlainText);
        }
    }
}

TEST_F(Avvisi, InizioFaseChiedeConfermaESuona)
{
    avvisi.AvvisoInizioFase(501, 0);
    // Stops the test here when no window was asked for, because the next lines index into
    // conferme.
    ASSERT_EQ(conferme.size(), 1u);
    EXPECT_EQ(conferme[0]->tipo, 10);
    // The phase reaches the confirmation one higher than the argument: 0 becomes 1, and below 3
    // becomes 4.
    EXPECT_EQ(conferme[0]->valori, (QVariantList{501, 1}));
    EXPECT_EQ(Suoni::Corrente(), QStringLiteral("inizioturno.wav"));

    // With sounds off the window still opens and nothing rings.
    Suoni::Ferma();
    frmMenu::Predefinita().mnuOpzioniNoSuoni->setChecked(true);
    avvisi.AvvisoInizioFase(502, 3);
    ASSERT_EQ(conferme.size(), 2u);
    EXPECT_EQ(conferme[1]->valori, (QVariantList{502, 4}));
    // Holds because Ferma cleared the sound of the first call; otherwise inizioturno.wav would
    // still be current.
    EXPECT_EQ(Suoni::Corrente(), QString());
    // The phase start goes through the confirmation factory and leaves the urgent queue untouched.
    EXPECT_TRUE(Nuovi().isEmpty());
}

TEST_F(Avvisi, NomeDelTorneo)
{
    // Filled after avvisi was built, so the names must be read from this map at the time of the
    // call and not from a copy.
    nomi[1] = QStringLiteral("Torneo di Natale");
    nomi[2] = QStringLiteral("tORNEO primavera");
    nomi[3] = QStringLiteral("Torneo ");
    nomi[4] = QStringLiteral("Tornei estivi");
    nomi[5] = QStringLiteral("Torneo");
    EXPECT_EQ(avvisi.Nome_Torneo(1), QStringLiteral("di Natale"));
    // The leading "Torneo " is dropped whatever its case, provided something follows it. "Torneo "
    // and "Torneo" would leave nothing and stay whole, and "Tornei estivi" differs in the sixth
    // letter.
    EXPECT_EQ(avvisi.Nome_Torneo(2), QStringLiteral("primavera"));
    EXPECT_EQ(avvisi.Nome_Torneo(3), QStringLiteral("Torneo "));
    EXPECT_EQ(avvisi.Nome_Torneo(4), QStringLiteral("Tornei estivi"));
    EXPECT_EQ(avvisi.Nome_Torneo(5), QStringLiteral("Torneo"));
    // A number missing from the map is shown as itself after "ID", with the sign kept when
    // negative.
    EXPECT_EQ(avvisi.Nome_Torneo(77), QStringLiteral("ID 77"));
    EXPECT_EQ(avvisi.Nome_Torneo(-3), QStringLiteral("ID -3"));
}

} // namespace
