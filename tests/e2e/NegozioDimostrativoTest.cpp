// The trophy board and the prize shop against the demonstration server: a member asks for a named
// player's board, which opens beside the profile with its trophy, then spends fiorini on a prize
// the balance covers, and is refused one it no longer covers.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "community/frmBacheca.h"
#include "community/frmSpendiFiorini.h"
#include "connection/frmMain.h"
#include "platform/Griglia.h"
#include "tests/community/ComunitaDiProva.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"
#include "tests/peer/PremiDimostrativi.h"

#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NegozioDimostrativo : public ConDimostrativo
{
protected:
    void SetUp() override
    {
        ConDimostrativo::SetUp();
        // The program's registration put its own community windows in: these stand in for them.
        ServiziComunita::Registra(&comunita);
    }

    ComunitaDiProva comunita;
};

TEST_F(NegozioDimostrativo, AMemberSeesAPlayersTrophiesAndBuysAPrizeTheBalanceCovers)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));

    // The profile's trophy button, on Margherita's profile.
    comunita.ApriProfilo();
    Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacRichiediBacheca,
                      {QStringLiteral("Margherita")});
    ASSERT_TRUE(AttendiFinche([] { return Bacheca::Finestra() && Bacheca::Finestra()->width() == 100; }));
    EXPECT_TRUE(Bacheca::Finestra()->isVisible());
    EXPECT_EQ(Bacheca::Finestra()->Dati().LeggiTrofeo(0, 2025), 1);

    // The profile's prize button: the balance, then the list.
    SpendiFiorini::Finestra().Fiorini = PremiDimostrativi::SaldoIniziale;
    Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacListaPremi);
    ASSERT_TRUE(AttendiFinche([] { return SpendiFiorini::Caricata() && SpendiFiorini::Caricata()->isVisible(); }));
    frmSpendiFiorini* n = SpendiFiorini::Caricata();
    EXPECT_TRUE(comunita.profilo.isNull()) << "the shop replaces the profile";
    EXPECT_TRUE(AttendiFinche([] { return Bacheca::Finestra() == nullptr; })) << "the board went with it";
    EXPECT_FALSE(Generale::flgBachecaAperta);
    const ModelloGriglia& m = n->grdLista->Modello();
    QStringList prezzi;
    for (int32_t r = 1; r < m.Rows() && !m.TextMatrix(r, 0).isEmpty(); ++r)
        prezzi << m.TextMatrix(r, 1) + QLatin1Char('/') + m.TextMatrix(r, 2);
    EXPECT_EQ(prezzi, (QStringList{"30/200", "50/100", "50/500", "100/1000", "400/5000"}));

    // 30 of 120.
    QTest::mouseClick(n->cmdAcquista, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(AttendiFinche([n] { return n->lblFiorini->text() == QLatin1String("90"); }));
    ASSERT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Operazione effettuata.")) != nullptr; }));

    // 400 of 90: the server refuses, and the balance stays.
    const qsizetype prima = messaggiAperti.size();
    QTest::mouseClick(n->grdLista->viewport(), Qt::LeftButton, {}, QPoint(150, 5 * 20 + 10));
    ASSERT_EQ(m.Row(), 5);
    QTest::mouseClick(n->cmdAcquista, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(AttendiFinche([&] { return messaggiAperti.size() > prima; }));
    Attendi(200);
    EXPECT_EQ(n->lblFiorini->text(), QStringLiteral("90"));
}

} // namespace
