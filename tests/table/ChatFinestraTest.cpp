// The chat of a real table window built for its table against the scripted server: the line typed
// goes out cleaned and capped, a guest is refused, a hidden chat takes nothing, the lines from the
// server show as plain text in their sender's colour, a seat's mute follows its player, the panel
// is dragged with its label, the notices keep the information text current, a flood of lines keeps
// the newest in their colours with the view at the end and leaves a half-typed line alone, and a
// removal from the table is told and leaves the table.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "platform/TestoRicco.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int32_t Tavolo = 7;
// The table id as the wire carries it.
const char* const IdTavolo = "07000000";
// A seated player's kind with the chat on.
constexpr uint8_t ConChat = 0x40;

class ChatFinestra : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        tavolo = std::make_unique<frmBurraco>();
        tavolo->Carte().NumeroGiocatori = 4;
        tavolo->Carte().TempoMax = 60;
        tavolo->PunteggioUscita = 2005;
        tavolo->Carte().IDTavolo = Tavolo;
        Generale::FinestreTavolo[0] = tavolo.get();
        Generale::IDTavoli[0] = Tavolo;
        server.Aspetta(Client(1, 41, Esa(IdTavolo)));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        frmMenu::Predefinita().mnuOpzioniAvvisi->setChecked(false);
    }

    void TearDown() override
    {
        frmMenu::Predefinita().mnuOpzioniAvvisi->setChecked(false);
        delete Generale::MenuTavolo[0];
        Generale::AzzeraTavoli();
        tavolo.reset();
        AmbienteClient::TearDown();
    }

    void Siedi(int dove, const QString& chi)
    {
        tavolo->AggiungiGiocatore(static_cast<int16_t>(dove), chi, 12, 255, 0, 2 | ConChat, 0, 0, QString());
    }

    void Scrivi(const QString& testo)
    {
        tavolo->txtChatOut->setText(testo);
        QTest::keyClick(tavolo->txtChatOut, Qt::Key_Return);
    }

    // The table chat line as the client sends it: sub-kind 2, the table id, the text.
    static QByteArray Riga(const QByteArray& testo)
    {
        return Client(1, 8, Esa("02") + Esa(IdTavolo) + testo + Esa("00"));
    }

    // The box's lines, those written in this pass of the events included.
    QStringList Righe() const
    {
        TestoRicco::Completa(tavolo->txtChat);
        return tavolo->txtChat->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The colour of a line of the chat box, from its first character.
    QColor ColoreRiga(int riga) const
    {
        TestoRicco::Completa(tavolo->txtChat);
        QTextCursor cursore(tavolo->txtChat->document()->findBlockByNumber(riga));
        cursore.movePosition(QTextCursor::NextCharacter);
        return cursore.charFormat().foreground().color();
    }

    static void Mouse(QWidget* dove, QEvent::Type tipo, QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pulsante);
        QMouseEvent evento(tipo, QPointF(punto), dove->mapToGlobal(QPointF(punto)),
                           tipo == QEvent::MouseMove ? Qt::NoButton : pulsante, premuti, Qt::NoModifier);
        QCoreApplication::sendEvent(dove, &evento);
    }

    std::unique_ptr<frmBurraco> tavolo;
};

TEST_F(ChatFinestra, UnaRigaVaSulFiloPulitaETagliata)
{
    // Blanks around go, the text stays as typed.
    server.Aspetta(Riga("ciao a tutti"));
    Scrivi(QStringLiteral("   ciao a tutti   "));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_TRUE(tavolo->txtChatOut->text().isEmpty());
    // The sent line is written only when the server sends it back.
    EXPECT_TRUE(tavolo->txtChat->toPlainText().isEmpty());

    // A tab inside goes; the euro is its own byte, a character without one becomes "?"; no more
    // than 200 characters.
    server.Aspetta(Riga("unodue"));
    Scrivi(QStringLiteral("uno\tdue"));
    ASSERT_TRUE(AttendiCopione());
    server.Aspetta(Riga(Esa("80 3F") + QByteArray(198, 'a')));
    Scrivi(QString::fromUtf8("€☺") + QString(250, QLatin1Char('a')));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_FALSE(server.ArrivaQualcosa(100));
}

TEST_F(ChatFinestra, SoloInvioSuUnaRigaConQualcosaManda)
{
    Scrivi(QString());
    tavolo->txtChatOut->setText(QStringLiteral("ciao"));
    QTest::keyClick(tavolo->txtChatOut, Qt::Key_Tab);
    QTest::keyClick(tavolo->txtChatOut, Qt::Key_Escape);
    // Blanks alone are not a line: nothing goes, and the box is emptied.
    Scrivi(QStringLiteral("    "));
    EXPECT_TRUE(tavolo->txtChatOut->text().isEmpty());
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

TEST_F(ChatFinestra, UnOspiteNonScrive)
{
    Generale::TipoUtente = 0;
    Scrivi(QStringLiteral("ciao"));
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    EXPECT_TRUE(tavolo->txtChatOut->text().isEmpty());
    ASSERT_FALSE(messaggiAperti.isEmpty());
    EXPECT_EQ(messaggiAperti.back(), QStringLiteral("Gli ospiti non possono scrivere nella chat del tavolo.\r\n") +
                                         DefScritte::Generico::OspiteRegistrati);
    EXPECT_TRUE(DefScritte::Generico::OspiteRegistrati.startsWith(QStringLiteral("Registrati gratis su ")));
}

TEST_F(ChatFinestra, UnaChatNascostaNonPrendeNienteEsiRiapreComEra)
{
    frmBurraco& t = *tavolo;
    t.lblSegnala->show();
    QTest::mouseClick(t.lblNoChat, Qt::LeftButton);
    EXPECT_FALSE(t.ChatVisibile());
    EXPECT_EQ(t.lblNoChat->text(), QStringLiteral("Mostra chat"));
    EXPECT_TRUE(t.imgChat->isHidden());
    EXPECT_TRUE(t.imgChatInfo->isHidden());
    EXPECT_TRUE(t.lblSegnala->isHidden());
    // Near the bottom-left corner of the work area.
    EXPECT_EQ(t.lblNoChat->y(), t.height() - t.lblNoChat->height() - 15);
    EXPECT_LT(t.lblNoChat->x(), 100);

    // Neither a line left in the box nor typing anywhere reaches the server.
    t.txtChatOut->setText(QStringLiteral("ciao"));
    QTest::keyClick(t.txtChatOut, Qt::Key_Return);
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_A);
    EXPECT_EQ(t.txtChatOut->text(), QStringLiteral("ciao"));
    EXPECT_FALSE(server.ArrivaQualcosa(200));

    QTest::mouseClick(t.lblNoChat, Qt::LeftButton);
    EXPECT_TRUE(t.ChatVisibile());
    EXPECT_EQ(t.lblNoChat->text(), QStringLiteral("Nascondi chat"));
    EXPECT_FALSE(t.imgChat->isHidden());
    EXPECT_FALSE(t.lblSegnala->isHidden());
    EXPECT_EQ(t.lblNoChat->pos(), QPoint(t.imgChat->x() + 100, t.imgChat->y() - t.lblNoChat->height()));
    server.Aspetta(Riga("ciao"));
    QTest::keyClick(t.txtChatOut, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());

    // The information face, asked for, is the face that comes back.
    server.Aspetta(Client(1, 41, Esa(IdTavolo)));
    t.imgTabInfo_Click();
    ASSERT_TRUE(AttendiCopione());
    t.MostraChat(false);
    EXPECT_TRUE(t.imgChat->isHidden() && t.imgChatInfo->isHidden());
    t.MostraChat(true);
    EXPECT_FALSE(t.imgChatInfo->isHidden());
    EXPECT_TRUE(t.imgChat->isHidden());

    // A key typed in the window on the information face turns to the chat and lands in its box.
    t.show();
    t.txtChatOut->clear();
    t.setFocus();
    QTest::keyClick(&t, Qt::Key_B);
    EXPECT_TRUE(t.imgChatInfo->isHidden());
    EXPECT_FALSE(t.imgChat->isHidden());
    EXPECT_EQ(t.txtChatOut->text(), QStringLiteral("B"));
}

// The abuse link comes back with the chat only for who may report: a member or more, never a
// guest or a tourist.
TEST_F(ChatFinestra, IlLinkDiSegnalazioneTornaConLaChatSoloPerChiPuoSegnalare)
{
    frmBurraco& t = *tavolo;
    const uint8_t tipoLogin = Generale::TipoUtente;
    const struct
    {
        const char* nome;
        uint8_t tipo; // CategoriaUtente
        bool link;
    } casi[] = {
        {"ospite", 0, false},
        {"turista", 1, false},
        {"associato", 2, true},
        {"staff", 5, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Generale::TipoUtente = c.tipo;
        t.lblSegnala->show();
        QTest::mouseClick(t.lblNoChat, Qt::LeftButton);
        ASSERT_FALSE(t.ChatVisibile());
        EXPECT_TRUE(t.lblSegnala->isHidden());
        QTest::mouseClick(t.lblNoChat, Qt::LeftButton);
        ASSERT_TRUE(t.ChatVisibile());
        EXPECT_EQ(!t.lblSegnala->isHidden(), c.link);
    }
    Generale::TipoUtente = tipoLogin;
}

TEST_F(ChatFinestra, LeRigheDelServerSonoTestoNelColoreDelMittente)
{
    Siedi(1, QStringLiteral("Bob"));
    server.Invia(Server(11, Esa("02") + Campo("Bob") + Campo("<b>ciao</b> {\\par} &amp;"), Tavolo));
    server.Invia(Server(11, Esa("02") + Campo("<i>Eva</i>") + Campo("<a href=\"x\">qui</a>"), Tavolo));
    ASSERT_TRUE(AttendiFinche([&] { return Righe().size() == 2; }));
    EXPECT_EQ(Righe(), (QStringList{QStringLiteral("Bob: <b>ciao</b> {\\par} &amp;"),
                                    QStringLiteral("<i>Eva</i>: <a href=\"x\">qui</a>")}));
    EXPECT_EQ(ColoreRiga(0), QColor(128, 0, 0));
    EXPECT_EQ(ColoreRiga(1), QColor(128, 128, 128));
    QTextCursor cursore(tavolo->txtChat->document()->findBlockByNumber(1));
    cursore.movePosition(QTextCursor::EndOfBlock);
    EXPECT_FALSE(cursore.charFormat().isAnchor());
    EXPECT_NE(cursore.charFormat().fontItalic(), true);
}

TEST_F(ChatFinestra, IlSilenzioSegueIlGiocatoreNonIlPosto)
{
    frmBurraco& t = *tavolo;
    QAction* voce = Generale::MenuTavolo[0]->mnuGiocatoriChatG[2];
    Siedi(1, QStringLiteral("Bob"));
    t.MutaChatPosto(1, true);
    EXPECT_TRUE(voce->isChecked());
    t.ScriviChat(QStringLiteral("Bob"), QStringLiteral("uno"));

    // Bob stands up and Carlo takes the seat: Carlo is heard, the mark is gone.
    t.RimuoviGiocatore(1, false);
    Siedi(1, QStringLiteral("Carlo"));
    EXPECT_FALSE(voce->isChecked());
    EXPECT_FALSE(t.ChatPostoMuta(1));
    t.ScriviChat(QStringLiteral("Carlo"), QStringLiteral("due"));

    // Bob sits down again elsewhere, still muted.
    Siedi(3, QStringLiteral("Bob"));
    EXPECT_TRUE(t.ChatPostoMuta(3));
    t.ScriviChat(QStringLiteral("Bob"), QStringLiteral("tre"));

    // Carlo, muted and seated again at his own seat (a rebuilt table), stays muted.
    t.MutaChatPosto(1, true);
    t.RimuoviGiocatore(1, false);
    Siedi(1, QStringLiteral("Carlo"));
    EXPECT_TRUE(t.ChatPostoMuta(1));
    t.ScriviChat(QStringLiteral("Carlo"), QStringLiteral("quattro"));

    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Carlo: due")});
}

TEST_F(ChatFinestra, GliAvvisiTengonoAggiornateLeInformazioni)
{
    frmMenu::Predefinita().mnuOpzioniAvvisi->setChecked(true);
    EXPECT_FALSE(tavolo->txtInfo->toPlainText().contains(QStringLiteral("Eva")));
    tavolo->ScriviChat(QStringLiteral("Staff"), QStringLiteral("Eva entra al tavolo."));
    EXPECT_TRUE(tavolo->txtInfo->toPlainText().contains(QStringLiteral("Eva")));
    EXPECT_TRUE(tavolo->ElencoOsservatori().contains(QStringLiteral("Eva")));
    tavolo->ScriviChat(QStringLiteral("Staff"), QStringLiteral("Eva lascia il tavolo."));
    EXPECT_FALSE(tavolo->txtInfo->toPlainText().contains(QStringLiteral("Eva")));
    EXPECT_TRUE(Righe().isEmpty());

    // With the notices on they are written too, in red.
    frmMenu::Predefinita().mnuOpzioniAvvisi->setChecked(false);
    tavolo->ScriviChat(QStringLiteral("Staff"), QStringLiteral("Eva entra al tavolo."));
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Staff: Eva entra al tavolo.")});
    EXPECT_EQ(ColoreRiga(0), QColor(255, 0, 0));

    // The game's log goes into the same text: parameters, log, people, and the parameters' label.
    tavolo->Carte().AggiornaStatoPartita(0, 3, 1, 255);
    const QStringList parti = tavolo->txtInfo->toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(parti.contains(QStringLiteral("Smazzata 3"))) << parti.join(QLatin1Char('|')).toStdString();
    const QString primaRiga = tavolo->Parametri().split(QStringLiteral("\r\n")).first();
    ASSERT_FALSE(primaRiga.isEmpty());
    EXPECT_TRUE(tavolo->txtInfo->toPlainText().startsWith(primaRiga));
    EXPECT_TRUE(tavolo->txtInfo->toPlainText().contains(QStringLiteral("Eva")));
    EXPECT_EQ(tavolo->lblParametri->text(), tavolo->Parametri());
}

// The table chat box keeps its newest 2,000 lines.
constexpr int RigheChat = 2000;

TEST_F(ChatFinestra, UnaPioggiaDiRigheTieneLeUltimeNeiLoroColoriELaRigaInScrittura)
{
    frmBurraco& t = *tavolo;
    t.show();
    Siedi(1, QStringLiteral("Bob"));
    Siedi(2, QStringLiteral("Carlo"));
    // Who writes line n, and in which colour: seats 1 and 2, an observer, the staff.
    const QByteArray chi[] = {"Bob", "Carlo", "Eva", "Staff"};
    const QColor colori[] = {QColor(128, 0, 0), QColor(0, 0, 128), QColor(128, 128, 128), QColor(255, 0, 0)};
    t.txtChatOut->setFocus();
    QTest::keyClicks(t.txtChatOut, QStringLiteral("a meta di una r"));
    t.txtChatOut->cursorBackward(false, 2);

    const int totale = RigheChat + 700;
    QByteArray pioggia;
    for (int n = 0; n < totale; ++n) {
        pioggia += Server(11, Esa("02") + Campo(chi[n % 4]) + Campo("riga " + QByteArray::number(n)), Tavolo);
        // The server's lines come in bursts of 300.
        if (n % 300 == 299 || n == totale - 1) {
            server.Invia(pioggia);
            pioggia.clear();
        }
    }
    QTextDocument* documento = t.txtChat->document();
    ASSERT_TRUE(AttendiFinche(
        [&] {
            return documento->blockCount() == RigheChat &&
                   documento->lastBlock().text().endsWith(QStringLiteral("riga %1").arg(totale - 1));
        },
        20000))
        << documento->blockCount();

    int n = totale - RigheChat;
    for (QTextBlock blocco = documento->begin(); blocco.isValid(); blocco = blocco.next(), ++n) {
        ASSERT_EQ(blocco.text(), QString::fromLatin1(chi[n % 4]) + QStringLiteral(": riga %1").arg(n));
        EXPECT_EQ(ColoreRiga(blocco.blockNumber()), colori[n % 4]) << n;
    }
    const QScrollBar* barra = t.txtChat->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), barra->maximum());
    // The half-typed line is as it was, the caret where the user left it.
    EXPECT_EQ(t.txtChatOut->text(), QStringLiteral("a meta di una r"));
    EXPECT_EQ(t.txtChatOut->cursorPosition(), 13);
    QTest::keyClick(t.txtChatOut, Qt::Key_X);
    EXPECT_EQ(t.txtChatOut->text(), QStringLiteral("a meta di unax r"));
}

TEST_F(ChatFinestra, LeRigheDiUnaLetturaEntranoInUnaVolta)
{
    frmBurraco& t = *tavolo;
    t.show();
    for (int n = 0; n < RigheChat; ++n)
        t.ScriviChat(QStringLiteral("Eva"), QStringLiteral("prima %1").arg(n));
    QCoreApplication::processEvents();
    int modifiche = 0;
    QObject::connect(t.txtChat->document(), &QTextDocument::contentsChange, &t, [&] { ++modifiche; });
    for (int n = 0; n < 300; ++n)
        t.ScriviChat(QStringLiteral("Eva"), QStringLiteral("dopo %1").arg(n));
    QCoreApplication::processEvents();
    // One edit for the new lines and one for the oldest going, not one or two a line.
    EXPECT_LE(modifiche, 2);
    EXPECT_EQ(t.txtChat->document()->lastBlock().text(), QStringLiteral("Eva: dopo 299"));
}

TEST_F(ChatFinestra, IlPannelloSiTrascinaConLaSuaEtichetta)
{
    frmBurraco& t = *tavolo;
    const QPoint prima = t.imgChat->pos();
    Mouse(t.imgChat, QEvent::MouseButtonPress, QPoint(20, 30));
    Mouse(t.imgChat, QEvent::MouseMove, QPoint(70, 10));
    Mouse(t.imgChat, QEvent::MouseMove, QPoint(30, 30));
    Mouse(t.imgChat, QEvent::MouseButtonRelease, QPoint(30, 30));
    const QPoint dopo = prima + QPoint(60, -20);
    EXPECT_EQ(t.imgChat->pos(), dopo);
    // The hidden face follows, and the label sits above the panel.
    EXPECT_EQ(t.imgChatInfo->pos(), dopo);
    EXPECT_EQ(t.lblNoChat->pos(), QPoint(dopo.x() + 100, dopo.y() - t.lblNoChat->height()));
    // Once released, the pointer moves nothing; a tab takes only the left button.
    Mouse(t.imgChat, QEvent::MouseMove, QPoint(90, 90));
    Mouse(t.imgTabChat, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton);
    Mouse(t.imgTabChat, QEvent::MouseMove, QPoint(50, 50), Qt::RightButton);
    EXPECT_EQ(t.imgChat->pos(), dopo);
    // Any button on the panel itself, and the panel may leave the window.
    Mouse(t.imgChat, QEvent::MouseButtonPress, QPoint(0, 0), Qt::RightButton);
    Mouse(t.imgChat, QEvent::MouseMove, QPoint(-5000, 0), Qt::RightButton);
    EXPECT_EQ(t.imgChat->x(), dopo.x() - 5000);
}

struct Espulsione
{
    const char* nome;
    QByteArray daChi;
    QString testo;
};

void PrintTo(const Espulsione& c, std::ostream* os)
{
    *os << c.nome;
}

class Espulso : public ChatFinestra, public ::testing::WithParamInterface<Espulsione>
{
};

TEST_P(Espulso, LoDiceELasciaIlTavolo)
{
    Siedi(0, QStringLiteral("Ludovica"));
    ASSERT_FALSE(tavolo->Carte().Fase.Osservatore());
    tavolo->tmrTurno->start();
    server.Aspetta(Client(1, 6, Esa(IdTavolo)));
    server.Invia(Server(83, Campo(GetParam().daChi), Tavolo));
    ASSERT_TRUE(AttendiCopione());
    EXPECT_TRUE(tavolo->Carte().Fase.Osservatore());
    EXPECT_FALSE(tavolo->tmrTurno->isActive());
    EXPECT_TRUE(tavolo->InUscita());
    EXPECT_TRUE(messaggiAperti.contains(GetParam().testo)) << messaggiAperti.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ChatFinestra, Espulso,
    ::testing::Values(Espulsione{"DalServer", "SERVER",
                                 QString::fromUtf8("Non hai giocato entro il tempo a disposizione.\r\n"
                                                   "Sei stato allontanato dal tavolo per inattività.")},
                      Espulsione{"DaUnGiocatore", "Tancredi",
                                 QStringLiteral("Sei stato allontanato dal tavolo da Tancredi")}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
