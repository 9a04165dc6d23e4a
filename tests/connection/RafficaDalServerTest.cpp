// A server that sends thousands of notes in one burst: the client keeps reading the link to its
// end, opens at most twenty boxes and twenty urgent notices, and keeps a bounded line of the rest
// that opens as the user closes boxes, the newest word last and never lost.
#include "common/DefScritte.h"
#include "protocol/Generale_DatiServer.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RafficaDalServer : public AmbienteClient
{
protected:
    static int BoxVisibili()
    {
        int quanti = 0;
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (qobject_cast<frmMsgBox*>(finestra) && finestra->isVisible())
                ++quanti;
        return quanti;
    }
};

TEST_F(RafficaDalServer, VentiBoxEVentiAvvisiAlPiuEIlCollegamentoLettoFinoInFondo)
{
    AccediComeMembro();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(Generale::flgRichiestaInCorso);
    // Request result 44 (no rated table with that partner) and the membership reminder 2, each
    // 20,000 times: about 580 KB; then result 131 (a request already waits), which marks a request
    // as pending, so the test knows when the last message has been read.
    const QByteArray nota = Server(68, Esa("2C"));
    const QByteArray avviso = Server(200, Esa("02 00"));
    QByteArray raffica;
    raffica.reserve((nota.size() + avviso.size()) * 20000 + 32);
    for (int i = 0; i < 20000; ++i)
        raffica += nota + avviso;
    raffica += Server(68, Esa("83"));
    server.Invia(raffica);
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgRichiestaInCorso; }, 60000));

    colMsgBox& coda = Generale::CodaMsgBox();
    colUrgenti& urgenti = Generale::CodaUrgenti();
    EXPECT_EQ(coda.Count(), colMsgBox::MassimoAperti);
    EXPECT_EQ(coda.InAttesa(), colMsgBox::MassimoInAttesa);
    EXPECT_EQ(urgenti.Count(), colUrgenti::MassimoAperti);
    EXPECT_EQ(urgenti.InAttesa(), colUrgenti::MassimoInAttesa);
    EXPECT_EQ(BoxVisibili(), 40);
    EXPECT_TRUE(server.Collegato());

    // The user works through the boxes: the last word of the server comes at the end.
    const QString ultima = DefScritte::dichiaro::RichiestaAttiva;
    int chiusi = 0;
    while (!Messaggio(ultima) && chiusi < colMsgBox::MassimoAperti + colMsgBox::MassimoInAttesa) {
        // The box that took the place of the one closed may take a moment to open on a slow run.
        ASSERT_TRUE(AttendiFinche([&] { return coda.Item(1) && coda.Item(1)->Finestra; }));
        frmMsgBox* primo = coda.Item(1)->Finestra;
        QTest::mouseClick(primo->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
        ++chiusi;
        AttendiFinche([&] { return coda.Count() == colMsgBox::MassimoAperti || coda.InAttesa() == 0; });
        EXPECT_LE(BoxVisibili(), 40);
    }
    ASSERT_NE(Messaggio(ultima), nullptr);
    EXPECT_TRUE(Messaggio(ultima)->isVisible());
    EXPECT_EQ(chiusi, colMsgBox::MassimoInAttesa);
}

} // namespace
