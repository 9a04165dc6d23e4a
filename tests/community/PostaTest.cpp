// The mailbox and the compose and read window on the real lobby of a member logged in to the Hall,
// against the scripted server: the menu's two mail items, the folders and their lists, reading,
// deleting and answering, the bytes a sent mail goes out as, written here by hand from the message
// tables, and the windows the send results close or leave.
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "community/frmInviaMail.h"
#include "community/frmVediMail.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "protocol/Generale_Invio.h"
#include "tests/community/ComunitaPosta.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray Record(const char* id, const QByteArray& mitt, const QByteArray& dest, const char* letto,
                  const QByteArray& oggetto)
{
    return Esa(id) + Campo(mitt) + Campo(dest) + Campo("25/12/2026 18:30:00") + Esa(letto) + Campo(oggetto);
}

// Three received mails, the second unread.
QByteArray TreRicevuti(const char* secondoLetto = "00")
{
    return Server(161, Esa("03") + Record("07000000", "Tancredi", "Ludovica", "01", "Auguri") +
                           Record("08000000", "Clotilde", "Ludovica", secondoLetto, "Re: Torneo") +
                           Record("09000000", "Corrado", "Ludovica", "02", "<b>Ciao</b>"));
}

QByteArray UnaMail()
{
    return Server(162, Campo("Tancredi") + Campo("Ludovica") + Campo("25/12/2026 18:30:00") + Esa("01") +
                           Campo("Auguri") + Campo("Buon Natale\r\na tutti"));
}

QByteArray Esito(const char* azioneEsito)
{
    return Server(-4096, Esa(azioneEsito));
}

QByteArray ListaMail(bool ricevuti)
{
    return Client(1, 92, Esa(ricevuti ? "01" : "00"));
}

QByteArray LeggiMail(const char* id, bool leggi)
{
    return Client(1, 94, Esa(id) + Esa(leggi ? "01" : "00"));
}

QList<frmInviaMail*> FinestreMail()
{
    QList<frmInviaMail*> tutte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmInviaMail*>(w); f && f->isVisible())
            tutte << f;
    return tutte;
}

class Posta : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediInQuiete();
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        ServiziComunita::Registra(&comunita);
        Attendi(50);
        server.PrendiRicevuti();
    }
    void TearDown() override
    {
        // A mail window takes its own boxes with it: each window is deleted only while it is still there.
        QList<QPointer<QWidget>> finestre;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmInviaMail*>(w) || qobject_cast<frmVediMail*>(w))
                finestre << w;
        for (const QPointer<QWidget>& w : finestre)
            delete w.data();
        Generale::FinestraInviaMail.clear();
        ServiziComunita::Registra(nullptr);
        AmbienteClient::TearDown();
    }

    QByteArray Inviato(int millisecondi = 300)
    {
        Attendi(millisecondi);
        QByteArray tutto = server.PrendiRicevuti();
        for (const QByteArray& t : {Client(1, 9999, {}), Client(1, 43, QByteArray(1, '\x02')), Client(1, 42, {})})
            tutto.replace(t, {});
        return tutto;
    }

    // The mailbox as "Vedi messaggi" opens it, with the received list arrived.
    frmVediMail& Casella(const QByteArray& lista = TreRicevuti())
    {
        frmMenu::Predefinita().mnuMailVedi->trigger();
        frmVediMail* c = frmVediMail::Caricata();
        EXPECT_NE(c, nullptr);
        EXPECT_EQ(Inviato(), ListaMail(true));
        server.Invia(lista);
        // The buttons wait for the list.
        EXPECT_TRUE(AttendiFinche([c] { return c->cmdCancella->isEnabled(); }));
        return *c;
    }

    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    static QString Cella(frmVediMail& c, int r, int col) { return c.grdMail->Modello().TextMatrix(r, col); }

    bool Segno() const { return f->imgMnuMail->accessibleDescription() == QStringLiteral("Nuovi messaggi"); }

    frmListaUtenti* f = nullptr;
    ComunitaPosta comunita;
};

TEST_F(Posta, TheMenuOpensTheReceivedFolderAndItsListFillsTheGrid)
{
    frmVediMail& c = Casella();
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(c.Ricevuti());
    const ModelloGriglia& g = c.grdMail->Modello();
    EXPECT_EQ(g.Rows(), 21) << "3 mails and 17 filler rows";
    EXPECT_EQ(Cella(c, 0, 1), QStringLiteral("Inviato da"));
    EXPECT_EQ(Cella(c, 0, 2), QStringLiteral("Inviato il"));
    EXPECT_EQ(Cella(c, 0, 3), QStringLiteral("Oggetto"));
    EXPECT_EQ(Cella(c, 1, 0), QStringLiteral("7"));
    EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Tancredi"));
    EXPECT_EQ(Cella(c, 1, 2), QStringLiteral("25/12/2026 18:30"));
    EXPECT_EQ(Cella(c, 2, 3), QStringLiteral("Re: Torneo"));
    EXPECT_EQ(Cella(c, 3, 3), QStringLiteral("<b>Ciao</b>"));
    EXPECT_EQ(Cella(c, 2, 5), QStringLiteral("0"));
    EXPECT_EQ(Cella(c, 4, 0), QString()) << "a filler row";
    // The unread mail is bold, the read ones not.
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(g.CellFontBold(2, col), std::optional<bool>(true));
        EXPECT_EQ(g.CellFontBold(1, col), std::optional<bool>(false));
    }
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.Redraw());
    EXPECT_TRUE(c.cmdCancella->isVisible() && c.cmdCancella->isEnabled());
    EXPECT_TRUE(c.cmdRispondi->isVisible() && c.cmdRispondi->isEnabled());
}

TEST_F(Posta, TheMailMarkGoesOffOnlyForAReceivedListWithNothingUnread)
{
    const struct
    {
        const char* nome;
        bool inviati;
        QByteArray lista;
        bool segnoDopo;
    } casi[] = {
        {"RicevutiTuttiLetti", false, TreRicevuti("01"), false},
        {"RicevutiVuoto", false, Server(161, Esa("00")), false},
        {"RicevutiConUnNonLetto", false, TreRicevuti("00"), true},
        {"InviatiTuttiLetti", true, TreRicevuti("01"), true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        f->SetNuoviMessaggi(true);
        frmVediMail& c = frmVediMail::Istanza();
        c.ImpostaForm(caso.inviati);
        EXPECT_EQ(Inviato(), ListaMail(!caso.inviati));
        server.Invia(caso.lista);
        ASSERT_TRUE(AttendiFinche([&c] { return c.cmdLeggi->isEnabled() && c.grdMail->Modello().Rows() == 21 &&
                                                c.cmdCancella->isEnabled(); }));
        Attendi(50);
        EXPECT_EQ(Segno(), caso.segnoDopo);
    }
}

TEST_F(Posta, ListsOfManyMailsAndEmptyOnes)
{
    QByteArray venticinque = Esa("19");
    for (int i = 0; i < 25; ++i)
        venticinque += Record("01000000", "Tancredi", "Ludovica", "01", "x");
    frmVediMail& c = Casella(Server(161, venticinque));
    EXPECT_EQ(c.grdMail->Modello().Rows(), 26) << "no filler row";
    server.Invia(Server(161, Esa("00")));
    ASSERT_TRUE(AttendiFinche([&c] { return c.grdMail->Modello().TextMatrix(1, 0).isEmpty(); }));
    EXPECT_EQ(c.grdMail->Modello().Rows(), 21);
    EXPECT_EQ(c.grdMail->Modello().Row(), 1);
}

TEST_F(Posta, AListCutShortLeavesTheGridAsItWasAndPainting)
{
    frmVediMail& c = Casella();
    const QByteArray intera = TreRicevuti();
    for (const QByteArray& corta : {intera.left(intera.size() - 3), Server(161, Esa("05") + Record("07000000", "a", "b", "01", "c"))}) {
        // The length field must still be the message's own, as the framing checks it.
        QByteArray m = corta;
        const auto l = static_cast<uint32_t>(m.size());
        for (int i = 0; i < 4; ++i)
            m[i] = char(l >> (8 * i) & 0xFF);
        server.Invia(m);
        Attendi(200);
        EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Tancredi"));
        EXPECT_EQ(Cella(c, 3, 1), QStringLiteral("Corrado"));
        EXPECT_TRUE(c.grdMail->Modello().Redraw());
    }
}

TEST_F(Posta, ChangingFolderEmptiesTheGridAndHoldsTheButtonsUntilItsList)
{
    frmVediMail& c = Casella();
    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), QByteArray()) << "the folder shown is not asked for again";

    Clic(c.picInviati);
    EXPECT_EQ(Inviato(), ListaMail(false));
    EXPECT_FALSE(c.Ricevuti());
    EXPECT_EQ(Cella(c, 0, 1), QStringLiteral("Inviato a"));
    EXPECT_EQ(Cella(c, 1, 0), QString()) << "the received rows are gone";
    EXPECT_FALSE(c.cmdCancella->isVisible());
    EXPECT_FALSE(c.cmdRispondi->isVisible());
    EXPECT_TRUE(c.cmdLeggi->isVisible());
    server.Invia(Server(161, Esa("01") + Record("0A000000", "Ludovica", "Gualtiero", "01", "Torneo")));
    ASSERT_TRUE(AttendiFinche([&] { return !Cella(c, 1, 0).isEmpty(); }));
    EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Gualtiero")) << "the recipient in the sent folder";
    // A sent mail is read too, also by a double click.
    QTest::mouseDClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(Inviato(), LeggiMail("0A000000", true));

    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), ListaMail(true));
    EXPECT_TRUE(c.cmdCancella->isVisible());
    EXPECT_FALSE(c.cmdCancella->isEnabled());
    EXPECT_FALSE(c.cmdRispondi->isEnabled());
    Clic(c.cmdCancella);
    Clic(c.cmdRispondi);
    EXPECT_EQ(Inviato(), QByteArray()) << "nothing to delete or answer before the list";
    EXPECT_TRUE(FinestreMail().isEmpty());
    server.Invia(TreRicevuti());
    ASSERT_TRUE(AttendiFinche([&c] { return c.cmdCancella->isEnabled(); }));
    EXPECT_TRUE(c.cmdRispondi->isEnabled());
}

TEST_F(Posta, AFolderListTheServerRefusesGivesTheButtonsBack)
{
    frmVediMail& c = Casella();
    Clic(c.picInviati);
    EXPECT_EQ(Inviato(), ListaMail(false));
    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), ListaMail(true));
    ASSERT_FALSE(c.cmdCancella->isEnabled());
    // The list request refused: action 92, result 1.
    server.Invia(Esito("5C00 01"));
    ASSERT_TRUE(AttendiFinche([&c] { return c.cmdCancella->isEnabled(); }));
    EXPECT_TRUE(c.cmdRispondi->isEnabled());
    EXPECT_TRUE(c.Ricevuti());
    EXPECT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Non è stato possibile leggere l'elenco")); }));
    // The grid holds no mail: the buttons send nothing and open nothing.
    EXPECT_EQ(Cella(c, 1, 0), QString());
    Clic(c.cmdCancella);
    Clic(c.cmdRispondi);
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_TRUE(FinestreMail().isEmpty());
    // A later list fills the folder as usual.
    c.Ricarica();
    EXPECT_EQ(Inviato(), ListaMail(true));
    server.Invia(TreRicevuti());
    ASSERT_TRUE(AttendiFinche([&] { return Cella(c, 1, 0) == QLatin1String("7"); }));
}

TEST_F(Posta, ReadingAndDeletingSendTheRowsNumberOnlyForAMailRow)
{
    frmVediMail& c = Casella();
    ModelloGriglia& g = c.grdMail->Modello();
    g.SetRow(2);
    Clic(c.cmdLeggi);
    EXPECT_EQ(Inviato(), LeggiMail("08000000", true));
    Clic(c.cmdCancella);
    EXPECT_EQ(Inviato(), LeggiMail("08000000", false)) << "deleted at once, without a question";
    server.Invia(Esito("5E00 00"));
    EXPECT_EQ(Inviato(), ListaMail(true)) << "a delete done reloads the folder";

    for (int riga : {0, 5}) {
        g.SetRow(riga);
        Clic(c.cmdLeggi);
        Clic(c.cmdCancella);
        Clic(c.cmdRispondi);
        EXPECT_EQ(Inviato(), QByteArray()) << riga;
        EXPECT_TRUE(FinestreMail().isEmpty());
    }
}

TEST_F(Posta, ATooltipTellsTheSelectedMailAsPlainText)
{
    frmVediMail& c = Casella();
    QTest::mouseClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 70));
    ASSERT_EQ(c.grdMail->Modello().Row(), 3);
    const QString suggerimento = c.grdMail->toolTip();
    EXPECT_TRUE(suggerimento.contains(QStringLiteral("Inviato da: Corrado il 25/12/2026 18:30 Oggetto: &lt;b&gt;Ciao&lt;/b&gt;")))
        << suggerimento.toStdString();
    QTest::mouseClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 150));
    EXPECT_EQ(c.grdMail->toolTip(), QString()) << "a filler row has none";
}

TEST_F(Posta, AMailReadOpensTheSharedWindowReadOnlyAndReloads)
{
    Casella();
    server.Invia(UnaMail());
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() && frmInviaMail::Condivisa()->isVisible(); }));
    EXPECT_EQ(Inviato(), ListaMail(true));
    frmInviaMail& l = *frmInviaMail::Condivisa();
    EXPECT_TRUE(l.InLettura());
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Leggi messaggio"));
    EXPECT_EQ(l.rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(l.rtbOggetto->text(), QStringLiteral("Auguri"));
    EXPECT_EQ(l.rtbTesto->toPlainText(), QStringLiteral("Buon Natale\na tutti"));
    EXPECT_EQ(l.btnInvia->accessibleName(), QStringLiteral("Rispondi"));
    EXPECT_EQ(l.btnCancella->accessibleName(), QStringLiteral("Chiudi"));
    // No key changes a box in read mode.
    for (QWidget* box : {static_cast<QWidget*>(l.rtbDestinatario), static_cast<QWidget*>(l.rtbOggetto),
                         static_cast<QWidget*>(l.rtbTesto)}) {
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("xy"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
    }
    EXPECT_EQ(l.rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(l.rtbOggetto->text(), QStringLiteral("Auguri"));
    EXPECT_EQ(l.rtbTesto->toPlainText(), QStringLiteral("Buon Natale\na tutti"));

    // "Invia messaggio" now: the mail stays, editable, with the compose captions.
    frmMenu::Predefinita().mnuMailInvia->trigger();
    EXPECT_EQ(frmInviaMail::Condivisa(), &l);
    EXPECT_FALSE(l.InLettura());
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Invia messaggio"));
    EXPECT_EQ(l.rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(l.btnInvia->accessibleName(), QStringLiteral("Invia"));
    EXPECT_EQ(l.btnCancella->accessibleName(), QStringLiteral("Cancella"));
    l.rtbTesto->setFocus();
    QTest::keyClicks(l.rtbTesto, QStringLiteral("!"));
    EXPECT_TRUE(l.rtbTesto->toPlainText().contains(QLatin1Char('!')));
}

TEST_F(Posta, RepliesOpenWindowsOfTheirOwnFromTheMailboxAndFromAMailRead)
{
    frmVediMail& c = Casella();
    c.grdMail->Modello().SetRow(1);
    Clic(c.cmdRispondi);
    ASSERT_EQ(FinestreMail().size(), 1);
    frmInviaMail* prima = FinestreMail().front();
    EXPECT_EQ(Generale::FinestraInviaMail.data(), prima);
    EXPECT_NE(prima, frmInviaMail::Condivisa());
    EXPECT_FALSE(prima->InLettura());
    EXPECT_EQ(prima->rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(prima->rtbOggetto->text(), QStringLiteral("Re: Auguri"));
    EXPECT_EQ(prima->rtbTesto->toPlainText(), QString()) << "the mail is not quoted";

    c.grdMail->Modello().SetRow(2);
    Clic(c.cmdRispondi);
    ASSERT_EQ(FinestreMail().size(), 2) << "the first reply stays open";
    frmInviaMail* seconda = Generale::FinestraInviaMail.data();
    ASSERT_NE(seconda, prima);
    EXPECT_EQ(seconda->rtbOggetto->text(), QStringLiteral("Re: Torneo"));

    server.Invia(UnaMail());
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() && frmInviaMail::Condivisa()->isVisible(); }));
    Clic(frmInviaMail::Condivisa()->btnInvia);
    ASSERT_EQ(FinestreMail().size(), 4) << "the read window stays beside its reply";
    frmInviaMail* terza = Generale::FinestraInviaMail.data();
    EXPECT_EQ(terza->rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(terza->rtbOggetto->text(), QStringLiteral("Re: Auguri"));
    EXPECT_EQ(terza->parentWidget(), nullptr);
    EXPECT_TRUE(frmInviaMail::Condivisa()->InLettura());
}

TEST_F(Posta, ASentMailGoesOutAsTypedAndTheResultClosesTheWindowThatSentIt)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* s = frmInviaMail::Condivisa();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->parentWidget(), lobby.Finestra()) << "owned by the lobby from the menu";
    // The boxes stop typing at their limits, without a message.
    s->rtbDestinatario->setFocus();
    QTest::keyClicks(s->rtbDestinatario, QString(60, QLatin1Char('n')));
    EXPECT_EQ(s->rtbDestinatario->text().size(), 50);
    s->rtbTesto->setFocus();
    QTest::keyClicks(s->rtbTesto, QString(1010, QLatin1Char('t')));
    EXPECT_EQ(s->rtbTesto->toPlainText().size(), 1000);
    EXPECT_TRUE(TestiMessaggi().isEmpty());

    s->rtbDestinatario->setText(QStringLiteral("Tancredi"));
    s->rtbOggetto->setText(QStringLiteral("Partita"));
    s->rtbTesto->setPlainText(QStringLiteral("Ci sei\nstasera?\t\x01"));
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei\r\nstasera?")));
    // A refusal leaves the window with its text.
    server.Invia(Esito("5D00 05"));
    Attendi(200);
    EXPECT_TRUE(s->isVisible());
    // Empty boxes send empty texts, and each click sends again.
    s->rtbDestinatario->clear();
    s->rtbOggetto->clear();
    s->rtbTesto->clear();
    Clic(s->btnInvia);
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("") + Campo("") + Campo("")).repeated(2));

    // A reply opened meanwhile is not the one the shared window's result closes.
    frmVediMail& c = Casella();
    c.grdMail->Modello().SetRow(1);
    Clic(c.cmdRispondi);
    frmInviaMail* risposta = Generale::FinestraInviaMail.data();
    ASSERT_NE(risposta, nullptr);
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("") + Campo("") + Campo("")));
    server.Invia(Esito("5D00 00"));
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() == nullptr; }));
    EXPECT_TRUE(risposta->isVisible());
    EXPECT_EQ(Generale::FinestraInviaMail.data(), nullptr);

    Clic(risposta->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Re: Auguri") + Campo("")));
    server.Invia(Esito("5D00 00"));
    EXPECT_TRUE(AttendiFinche([] { return FinestreMail().isEmpty(); }));
}

TEST_F(Posta, AMailTheLinkCannotTakeStaysInItsWindowAndSaysSo)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* s = frmInviaMail::Condivisa();
    ASSERT_NE(s, nullptr);
    s->rtbDestinatario->setText(QStringLiteral("Tancredi"));
    s->rtbOggetto->setText(QStringLiteral("Partita"));
    s->rtbTesto->setPlainText(QStringLiteral("Ci sei?"));
    // The link, as the send path sees it, takes nothing now.
    Generale::RegistraStatoInvio([](Generale::AzioneClient) { return false; });
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(TestiMessaggi(), QStringList{Generale::TestoNonInviabile()});
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->rtbTesto->toPlainText(), QStringLiteral("Ci sei?"));
    Protocollo::Registra();
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei?")));
}

TEST_F(Posta, AfterTheMailboxClosedAListIsDroppedAndAMailStillOpens)
{
    frmVediMail& c = Casella();
    Clic(c.cmdTerminate);
    ASSERT_TRUE(AttendiFinche([] { return frmVediMail::Caricata() == nullptr; }));
    EXPECT_EQ(Inviato(), QByteArray()) << "closing sends nothing";
    server.Invia(TreRicevuti());
    server.Invia(UnaMail());
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() && frmInviaMail::Condivisa()->isVisible(); }));
    EXPECT_EQ(frmInviaMail::Condivisa()->rtbOggetto->text(), QStringLiteral("Auguri"));
    EXPECT_EQ(frmVediMail::Caricata(), nullptr);
    EXPECT_EQ(Inviato(), QByteArray()) << "no folder to reload";
}

} // namespace
