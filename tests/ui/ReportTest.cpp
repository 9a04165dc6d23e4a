/*
 * Drives the problem report window with simulated keys and clicks and checks where the text ends
 * up. A fake packet builder records what would go to the server, Segnalazioni() shows what was
 * filed locally, and the message box queue shows what the user was told. Each sending test looks
 * at these three together, because a refused report must leave no trace in the first two and keep
 * the window open with its text.
 */
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "tests/support/CostruttoreFinto.h"
#include "tests/ui/KitUi.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/frmMsgBox.h"
#include "ui/frmReport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// One recorded call to the packet builder, with the action already turned into its numeric code so
// that tests can compare it with a plain number.
struct Invio
{
    int16_t stanza;
    int16_t azione;
    QVariantList parametri;
};

class Segnalazione : public ProvaKit
{
protected:
    void SetUp() override
    {
        ProvaKit::SetUp();
        // Stores the packet in inviati instead of sending it. The builder is registered before the
        // window is created, so that nothing the window does can miss it.
        invio.costruisci = [this](int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri) {
            inviati.push_back({stanza, Generale::CodiceAzione(azione), parametri});
        };
        Generale::CostruttorePacchetti::Registra(&invio);
        stanza_ = Generale::StanzaCorrente;
        // A value unlike the member's initial 1, so that a packet carrying 3 shows the room was
        // read from the global. The old value is put back in TearDown.
        Generale::StanzaCorrente = 3;
        finestra = new frmReport;
        finestra->show();
    }
    void TearDown() override
    {
        // The registered pointer refers to a member of this fixture and must be withdrawn before
        // the fixture is destroyed, or the global would be left dangling.
        Generale::CostruttorePacchetti::Registra(nullptr);
        Generale::StanzaCorrente = stanza_;
        ProvaKit::TearDown();
    }
    QString Conteggio(int n) const
    {
        return DefScritte::frmReport::InserisciDescrizioneErr + QStringLiteral(" (%1/1000 caratteri)").arg(n);
    }
    frmMsgBox* UltimoBox() const
    {
        // Queue positions start at 1, so Count() is the position of the newest entry. A missing
        // entry yields null, which is why tests assert on the result before reading the box.
        clsUrgenti* voce = Generale::CodaMsgBox().Item(Generale::CodaMsgBox().Count());
        return voce ? voce->Finestra.data() : nullptr;
    }

    std::vector<Invio> inviati;
    CostruttoreFinto invio;
    // A QPointer turns null by itself when the window is destroyed, which lets tests check that it
    // has closed for good.
    QPointer<frmReport> finestra;
    int16_t stanza_ = 1;
};

TEST_F(Segnalazione, IlConteggioSegueIlTestoEMilleEIlLimite)
{
    EXPECT_EQ(finestra->lblDescrizione->text(), Conteggio(0));
    QTest::keyClicks(finestra->txtReport, QStringLiteral("a"));
    EXPECT_EQ(finestra->lblDescrizione->text(), Conteggio(1));
    finestra->txtReport->setPlainText(QString(999, QLatin1Char('x')));
    // setPlainText leaves the cursor at the start. Without this move the keys would land before
    // the x characters and the comparison below would fail.
    finestra->txtReport->moveCursor(QTextCursor::End);
    QTest::keyClicks(finestra->txtReport, QStringLiteral("yz"));
    // 999 characters leave room for one more: y is accepted and z is dropped.
    EXPECT_EQ(finestra->txtReport->toPlainText(), QString(999, QLatin1Char('x')) + QLatin1Char('y'));
    EXPECT_EQ(finestra->lblDescrizione->text(), Conteggio(1000));
    // What is pasted in the middle is cut where the limit falls; the text after it stays.
    finestra->txtReport->setPlainText(QStringLiteral("inizio fine"));
    QTextCursor cursore = finestra->txtReport->textCursor();
    // Position 7 is just after the space. The 11 characters already there leave room for 989 of
    // the 2000 dashes: 7 + 989 + 4 = 1000.
    cursore.setPosition(7);
    cursore.insertText(QString(2000, QLatin1Char('-')));
    EXPECT_EQ(finestra->txtReport->toPlainText().size(), 1000);
    EXPECT_TRUE(finestra->txtReport->toPlainText().endsWith(QLatin1String("fine")));
    EXPECT_EQ(finestra->lblDescrizione->text(), Conteggio(1000));
}

// Blank text counts as no description. The window stays open, owns the message box and keeps even
// the spaces that were typed.
TEST_F(Segnalazione, SoloSpaziVieneRifiutatoConLIstruzione)
{
    QTest::keyClicks(finestra->txtReport, QStringLiteral("   "));
    QTest::mouseClick(finestra->cmdInvia, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(inviati.empty());
    EXPECT_TRUE(Segnalazioni().isEmpty());
    ASSERT_NE(UltimoBox(), nullptr);
    EXPECT_EQ(UltimoBox()->lblTesto->text(), DefScritte::frmReport::InserisciDescrizioneErr);
    EXPECT_EQ(UltimoBox()->Proprietario(), finestra.data());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->txtReport->toPlainText(), QStringLiteral("   "));
}

TEST_F(Segnalazione, InviaIlTestoComEScrittoAlServerEAlRiportatore)
{
    QWidget lobby;
    lobby.show();
    RegistraLobby(&lobby);
    QTest::keyClicks(finestra->txtReport, QStringLiteral("  il tavolo si blocca  "));
    QTest::mouseClick(finestra->cmdInvia, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(inviati.size(), 1u);
    EXPECT_EQ(inviati[0].stanza, 3);
    EXPECT_EQ(inviati[0].azione, 100);
    // The blanks at both ends are sent as typed; the check for blank text must not trim what goes
    // out.
    EXPECT_EQ(inviati[0].parametri, QVariantList({QStringLiteral("  il tavolo si blocca  ")}));
    ASSERT_EQ(Segnalazioni().size(), 1);
    // Three spaces follow the colon: one from the format and two from the typed text.
    EXPECT_TRUE(Segnalazioni()[0].startsWith(QLatin1String("Errore 0 in report:   il tavolo si blocca   [0]")))
        << Segnalazioni()[0].toStdString();
    EXPECT_FALSE(Segnalazioni()[0].contains(QLatin1String("riconnessione")));
    ASSERT_NE(UltimoBox(), nullptr);
    EXPECT_EQ(UltimoBox()->lblTesto->text(), DefScritte::dichiaro::ReportInviato);
    // The thanks belong to the lobby because the report window is about to go away.
    EXPECT_EQ(UltimoBox()->Proprietario(), &lobby);
    Svuota();
    EXPECT_TRUE(finestra.isNull());
}

TEST_F(Segnalazione, UnReportCheIlCollegamentoNonPrendeRestaQuiESiDiceNonPartito)
{
    // Not logged in, then logged in while the link is down: neither sends, files or thanks.
    const struct
    {
        bool loggato;
        QString testo;
    } casi[] = {{false, DefScritte::Generico::NonHaiLogin},
                {true, QStringLiteral("Il collegamento con il server non è attivo: non è stato inviato niente. "
                                      "Riprova tra poco.")}};
    // Refusal applies to both cases, so the first one also shows that the missing login is
    // reported ahead of the dead link.
    invio.prende = false;
    QTest::keyClicks(finestra->txtReport, QStringLiteral("il tavolo si blocca"));
    for (const auto& c : casi) {
        c.loggato ? StatoSessione::LoginAccettato() : StatoSessione::LogOut();
        QTest::mouseClick(finestra->cmdInvia, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_NE(UltimoBox(), nullptr);
        EXPECT_EQ(UltimoBox()->lblTesto->text(), c.testo);
        EXPECT_EQ(UltimoBox()->Proprietario(), finestra.data());
        ASSERT_FALSE(finestra.isNull());
        EXPECT_TRUE(finestra->isVisible());
        // The text survives both refusals, so the user can try again without retyping it.
        EXPECT_EQ(finestra->txtReport->toPlainText(), QStringLiteral("il tavolo si blocca"));
    }
    // Undoes the login made by the last case.
    StatoSessione::LogOut();
    EXPECT_TRUE(inviati.empty());
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Segnalazione, AnnullareNonMandaNulla)
{
    QTest::keyClicks(finestra->txtReport, QStringLiteral("ci ho ripensato"));
    QTest::mouseClick(finestra->cmdCancella, Qt::LeftButton, {}, QPoint(5, 5));
    Svuota();
    EXPECT_TRUE(finestra.isNull());
    EXPECT_TRUE(inviati.empty());
    EXPECT_TRUE(Segnalazioni().isEmpty());
    // Cancelling is silent: no question and no confirmation is queued.
    EXPECT_EQ(Generale::CodaMsgBox().Count(), 0);
}

TEST_F(Segnalazione, LAspettoDellaFinestra)
{
    EXPECT_EQ(finestra->size(), QSize(312, 213));
    EXPECT_FALSE(finestra->mask().contains(QPoint(0, 0)));
    EXPECT_EQ(finestra->cmdInvia->size(), QSize(75, 20));
    EXPECT_EQ(finestra->cmdCancella->size(), QSize(75, 20));
    const QRect campo = finestra->txtReport->geometry();
    EXPECT_EQ(campo.x(), 15);
    // The send button ends flush with the right edge of the text field. The cancel button starts
    // 90 to its left, which is its own width of 75 plus a gap of 15.
    EXPECT_EQ(finestra->cmdInvia->x() + 75, campo.x() + campo.width());
    EXPECT_EQ(finestra->cmdInvia->y(), campo.y() + campo.height() + 5);
    EXPECT_EQ(finestra->cmdCancella->x(), finestra->cmdInvia->x() - 90);
    EXPECT_LE(finestra->cmdInvia->y() + 20, finestra->height());
}

} // namespace
