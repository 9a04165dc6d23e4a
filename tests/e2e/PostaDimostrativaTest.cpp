// The mail against the demonstration server: the mailbox with the mails waiting at the first look,
// one read, answered from the mailbox and sent; the demonstration player's answer raises the
// lobby's mail mark, arrives unread in the received folder, and is deleted there.
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "community/frmInviaMail.h"
#include "community/frmVediMail.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tests/community/ComunitaPosta.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PostaDimostrativa : public ConDimostrativo
{
protected:
    void SetUp() override
    {
        ConDimostrativo::SetUp();
        ServiziComunita::Registra(&comunita_);
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmInviaMail*>(w) || qobject_cast<frmVediMail*>(w))
                delete w;
        ServiziComunita::Registra(nullptr);
        ConDimostrativo::TearDown();
    }

    ComunitaPosta comunita_;
};

TEST_F(PostaDimostrativa, AMailReadAnsweredAndTheAnswerReceivedAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);

    frmMenu::Predefinita().mnuMailVedi->trigger();
    frmVediMail* c = frmVediMail::Caricata();
    ASSERT_NE(c, nullptr);
    ModelloGriglia& g = c->grdMail->Modello();
    ASSERT_TRUE(AttendiFinche([&] { return !g.TextMatrix(3, 0).isEmpty(); }));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Margherita"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Partita di stasera"));
    EXPECT_EQ(g.CellFontBold(1, 1), std::optional<bool>(true));

    // Read: the mail opens, and the reloaded list shows it read.
    QTest::mouseDClick(c->grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Lettura() && frmInviaMail::Lettura()->isVisible(); }));
    EXPECT_TRUE(
        frmInviaMail::Lettura()->rtbTesto->toPlainText().contains(QStringLiteral("al solito tavolo?\nMargherita")));
    EXPECT_TRUE(AttendiFinche([&] { return g.CellFontBold(1, 1) == std::optional<bool>(false); }));
    frmInviaMail::Lettura()->close();
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Lettura() == nullptr; }));

    // Answered from the mailbox.
    g.SetRow(1);
    QTest::mouseClick(c->cmdRispondi, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QPointer<frmInviaMail> risposta;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<frmInviaMail*>(w); m && m->isVisible())
            risposta = m;
    ASSERT_NE(risposta, nullptr);
    EXPECT_EQ(risposta->rtbOggetto->text(), QStringLiteral("Re: Partita di stasera"));
    QTest::keyClicks(risposta->rtbTesto, QStringLiteral("Certo, a stasera!"));
    QTest::mouseClick(risposta->btnInvia, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(AttendiFinche([&] { return risposta.isNull(); })) << "the sent reply closes";

    // Margherita answers a moment later: the lobby's mail mark comes on.
    ASSERT_TRUE(AttendiFinche(
        [f] { return f->imgMnuMail->accessibleDescription() == QStringLiteral("Nuovi messaggi"); }, 10000));
    frmMenu::Predefinita().mnuMailVedi->trigger();
    ASSERT_TRUE(AttendiFinche([&] { return !g.TextMatrix(4, 0).isEmpty(); }));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Margherita"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Re: Partita di stasera"));
    EXPECT_EQ(g.CellFontBold(1, 3), std::optional<bool>(true));

    // Deleted at once; the folder comes back without it, all read, and the mark goes off.
    g.SetRow(1);
    QTest::mouseClick(c->cmdCancella, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(AttendiFinche([&] { return g.TextMatrix(4, 0).isEmpty() && !g.TextMatrix(3, 0).isEmpty(); }));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("Partita di stasera"));
    EXPECT_TRUE(AttendiFinche([f] { return f->imgMnuMail->accessibleDescription().isEmpty(); }));

    // The sent folder holds the reply.
    QTest::mouseClick(c->picInviati, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(AttendiFinche([&] { return g.TextMatrix(1, 3) == QStringLiteral("Re: Partita di stasera"); }));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Margherita"));
}

} // namespace
