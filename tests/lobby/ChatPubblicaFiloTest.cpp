// The public chat's line on the wire, from a logged-in client to the scripted server: what goes
// out of what is typed (control characters out, blanks kept, at most 255 characters, one byte a
// character), by the button or Enter, the notices of an empty line and of a guest, the staff
// member's sending on the release.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "lobby/chat/ChatPubblica.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

class ChatPubblicaFilo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        // The keep-alive would come between the lines these tests wait for.
        Principale().tmrAggiornaLista()->stop();
        // The lobby starts the keep-alive again each time it is activated.
        server.Tollera(Wire::Saluto);
        chat = std::make_unique<ChatPubblica>(
            ChatPubblica::Controlli{finestra, txtChat0, txtOutChat, cmdInvia, lblTest, picDivisore, txtMessaggio});
        chat->PreparaGriglie({1, 2}, true);
        cmdInvia.resize(60, 20);
        finestra.show();
    }

    void TearDown() override
    {
        chat.reset();
        AmbienteClient::TearDown();
    }

    // The public line as the client sends it from the Hall: sub-kind 0, the text.
    static QByteArray Riga(const QByteArray& testo) { return Client(1, 8, Esa("00") + testo + Esa("00")); }

    void Premi(Qt::KeyboardModifiers tasti = Qt::NoModifier)
    {
        QTest::mouseClick(&cmdInvia, Qt::LeftButton, tasti, QPoint(30, 10));
    }

    QWidget finestra;
    Griglia txtChat0{&finestra};
    QLineEdit txtOutChat{&finestra};
    QLabel cmdInvia{QStringLiteral("Invia"), &finestra};
    QLabel lblTest{&finestra};
    QWidget picDivisore{&finestra};
    Griglia txtMessaggio{&finestra};
    std::unique_ptr<ChatPubblica> chat;
};

TEST_F(ChatPubblicaFilo, LaRigaEsceComeScrittaMaSenzaCaratteriDiControlloEFinoA255)
{
    struct Caso
    {
        const char* nome;
        QString scritta;
        QByteArray filo;
    };
    const Caso casi[] = {
        {"come scritta, spazi compresi", QStringLiteral("  Ciao A tutti  "), "  Ciao A tutti  "},
        {"un solo spazio e una riga", QStringLiteral(" "), " "},
        {"tab, a capo e NUL tolti", QStringLiteral("uno\tdue\r\ntre") + QChar(0) + QStringLiteral("quattro"),
         "unoduetrequattro"},
        // The euro is its own byte; a character without one goes as "?".
        {"un byte a carattere, al massimo 255", QString::fromUtf8("€☺") + QString(300, QLatin1Char('a')),
         Esa("80 3F") + QByteArray(253, 'a')},
        // Half of a character cut at the limit does not go out as a stray "?".
        {"mai mezzo carattere", QString(254, QLatin1Char('b')) + QString::fromUtf8("😀") + QStringLiteral("c"),
         QByteArray(254, 'b')},
    };
    for (const Caso& caso : casi) {
        server.Aspetta(Riga(caso.filo));
        txtOutChat.setText(caso.scritta);
        Premi();
        ASSERT_TRUE(AttendiCopione()) << caso.nome;
        EXPECT_TRUE(txtOutChat.text().isEmpty()) << caso.nome;
    }
    // Nothing is written at sending: the line shows when the server relays it.
    EXPECT_EQ(chat->RigheChat(1), 0);
    EXPECT_FALSE(server.ArrivaQualcosa(100));
}

TEST_F(ChatPubblicaFilo, InvioNellaRigaMandaComeIlPulsante)
{
    server.Aspetta(Riga("buonasera"));
    txtOutChat.setText(QStringLiteral("buonasera"));
    QTest::keyClick(&txtOutChat, Qt::Key_Return);
    ASSERT_TRUE(AttendiCopione());
    EXPECT_TRUE(txtOutChat.text().isEmpty());
}

TEST_F(ChatPubblicaFilo, UnaRigaVuotaChiedeDiScrivereQualcosa)
{
    for (const QString& scritta : {QString(), QStringLiteral("\t\r\n")}) {
        messaggiAperti.clear();
        txtOutChat.setText(scritta);
        Premi();
        ASSERT_EQ(messaggiAperti.size(), 1);
        EXPECT_EQ(messaggiAperti.back(), QStringLiteral("Scrivi un messaggio prima di premere Invia."));
    }
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

TEST_F(ChatPubblicaFilo, UnOspiteNonScriveNellaChat)
{
    Generale::TipoUtente = 0;
    txtOutChat.setText(QStringLiteral("ciao"));
    Premi();
    QTest::keyClick(&txtOutChat, Qt::Key_Return);
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    ASSERT_EQ(messaggiAperti.size(), 2);
    EXPECT_EQ(messaggiAperti.back(), QStringLiteral("Gli ospiti non possono usare la chat.\r\n") +
                                         DefScritte::frmListaUtenti::PuoiRegistrartiGratis);
    EXPECT_TRUE(DefScritte::frmListaUtenti::PuoiRegistrartiGratis.startsWith(QStringLiteral("Registrati gratis su ")));
}

TEST_F(ChatPubblicaFilo, LoStaffMandaAlRilascioMaNonConIlSoloMaiuscolo)
{
    Generale::TipoUtente = 5;
    // The release sends; the click that follows it adds nothing.
    server.Aspetta(Riga("attenzione"));
    txtOutChat.setText(QStringLiteral("attenzione"));
    Premi();
    ASSERT_TRUE(AttendiCopione());
    EXPECT_FALSE(server.ArrivaQualcosa(200));

    txtOutChat.setText(QStringLiteral("di nascosto"));
    Premi(Qt::ShiftModifier);
    EXPECT_FALSE(server.ArrivaQualcosa(200));
    EXPECT_EQ(txtOutChat.text(), QStringLiteral("di nascosto"));

    server.Aspetta(Riga("di nascosto"));
    Premi(Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(AttendiCopione());

    server.Aspetta(Riga("con invio"));
    txtOutChat.setText(QStringLiteral("con invio"));
    QTest::keyClick(&txtOutChat, Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(AttendiCopione());

    // The right button sends nothing.
    txtOutChat.setText(QStringLiteral("destro"));
    QTest::mouseClick(&cmdInvia, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    EXPECT_FALSE(server.ArrivaQualcosa(200));
}

} // namespace
