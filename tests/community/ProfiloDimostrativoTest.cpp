// A profile against the demonstration server: a member picks a user of the Hall in the lobby's
// users grid and asks for the profile, which shows in its window; the own profile saved comes
// back with what was saved; the log-out takes the open profile away with the lobby.
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "community/ServiziProfilo.h"
#include "community/frmProfilo.h"
#include "connection/frmMain.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Forwards each community call to the ServiziProfilo function of the same name, so code that knows
// only the ServiziComunita interface reaches the real profile window during the test.
class ComunitaDimostrativa : public ServiziComunita
{
public:
    void ChiudiProfilo() override { ServiziProfilo::ChiudiProfilo(); }
    QWidget* FinestraProfilo() override { return ServiziProfilo::FinestraProfilo(); }
    void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                   const std::array<int32_t, 4>& listaStat, int32_t saldo) override
    {
        ServiziProfilo::SettaDati(Nome, CosaScrivo, listaStat, saldo);
    }
    void SetParametri() override { ServiziProfilo::SetParametri(); }
};

class ProfiloDimostrativo : public ConDimostrativo
{
protected:
    void SetUp() override
    {
        ConDimostrativo::SetUp();
        // Registered by address: the object is a member of the fixture, so the pointer holds only
        // as long as the fixture does.
        ServiziComunita::Registra(&comunita_);
    }

    void TearDown() override
    {
        // Runs after a failed assertion too, when a profile may still be open. The window goes
        // first, while the services are still registered, and the registration is cleared before
        // comunita_ is destroyed, so no dangling pointer stays behind.
        frmProfilo::Scarica();
        ServiziComunita::Registra(nullptr);
        ConDimostrativo::TearDown();
    }

    ComunitaDimostrativa comunita_;
};

TEST_F(ProfiloDimostrativo, AUserPickedInTheLobbyShowsAndTheOwnProfileKeepsWhatWasSaved)
{
    // A fatal failure inside a helper only returns from the helper; the macro makes it end the
    // test here as well.
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_TRUE(f && f->Cerca);

    ModelloGriglia& utenti = f->grdUtenti->Modello();
    // Finds the first row with a nick other than the member's own, ignoring case. Rows count from
    // 1 and RigaUtenti is excluded, so 0 is free to mean nobody: with RigaUtenti at 3 and Ludovica
    // in row 1, a nick in row 2 gives 2; with RigaUtenti at 1 the loop never runs and gives 0.
    const auto riga = [&] {
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r) {
            const QString nick = utenti.TextMatrix(r, GrigliaUtenti::ColNick);
            if (!nick.isEmpty() && nick.compare(QLatin1String("Ludovica"), Qt::CaseInsensitive) != 0)
                return r;
        }
        return int32_t(0);
    };
    ASSERT_TRUE(AttendiFinche([&] { return riga() > 0; })) << "nobody else is in the Hall";
    // MostraProfilo takes no nick, so the choice is made through the grid's current row before the
    // call.
    utenti.SetRow(riga());
    const QString chi = utenti.TextMatrix(riga(), GrigliaUtenti::ColNick);
    f->Cerca->MostraProfilo();
    ASSERT_TRUE(AttendiFinche([&] {
        frmProfilo* p = frmProfilo::Caricata();
        return p && p->isVisible() && p->Nick() == chi;
    }));
    frmProfilo* p = frmProfilo::Caricata();
    // isVisibleTo asks about the button's own state relative to the window: someone else's profile
    // offers no update.
    EXPECT_FALSE(p->cmdAggiorna->isVisibleTo(p));
    EXPECT_FALSE(p->txt[0]->text().isEmpty()) << "the age";
    EXPECT_FALSE(p->txt[1]->text().isEmpty()) << "the city";
    EXPECT_NE(p->lblTitolo[0]->text(), QString());

    // The own profile: no birth date yet; a saved one comes back in the next answer.
    Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacRichiediProfilo,
                      {QStringLiteral("Ludovica")});
    // The other user's window may still be loaded and visible, so the nick has to match too, or
    // the wait could end on the old profile.
    ASSERT_TRUE(AttendiFinche([&] {
        frmProfilo* q = frmProfilo::Caricata();
        return q && q->isVisible() && q->Nick() == QLatin1String("Ludovica");
    }));
    p = frmProfilo::Caricata();
    EXPECT_EQ(p->txt[0]->text(), QString());
    p->dtpData->setDate(QDate(1988, 7, 14));
    p->txt[1]->setText(QStringLiteral("Ravenna"));
    p->txtDescrizione->setPlainText(QStringLiteral("Burraco e piadina"));
    QTest::mouseClick(p->cmdAggiorna, Qt::LeftButton, {}, QPoint(5, 5));
    // The wait is for a fixed time, not a condition: it gives the save time to go through before
    // the profile is asked for again.
    Attendi(300);
    Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacRichiediProfilo,
                      {QStringLiteral("Ludovica")});
    // A QPointer turns null if the window is deleted, so a new window that reuses the same address
    // still counts as different.
    const QPointer<frmProfilo> salvato = p;
    // Only a different window will do: the old one still holds the typed values, and the checks
    // below would pass without any answer from the server.
    ASSERT_TRUE(AttendiFinche([&] {
        frmProfilo* q = frmProfilo::Caricata();
        return q && q != salvato && q->isVisible();
    }));
    p = frmProfilo::Caricata();
    // In the own profile this box holds the birth date, day first: QDate(1988, 7, 14) reads
    // 14/07/1988.
    EXPECT_EQ(p->txt[0]->text(), QStringLiteral("14/07/1988"));
    EXPECT_EQ(p->txt[1]->text(), QStringLiteral("Ravenna"));
    EXPECT_EQ(p->txtDescrizione->toPlainText(), QStringLiteral("Burraco e piadina"));

    // The lobby's log-out, nobody seated at a table: the profile does not outlive the login.
    const QPointer<frmProfilo> aperto = p;
    QTest::mouseClick(f->cmdLogout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(AttendiFinche([] { return frmMain::Istanza() && frmMain::Istanza()->isVisible(); }));
    // Deleted or merely hidden both count as gone here; the next check also wants no instance left
    // loaded.
    EXPECT_TRUE(AttendiFinche([&] { return aperto.isNull() || !aperto->isVisible(); }));
    EXPECT_EQ(frmProfilo::Caricata(), nullptr);
}

} // namespace
