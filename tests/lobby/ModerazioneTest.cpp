// The staff's commands from the users grid's tools menu, against the scripted server: what each
// sends, byte by byte as the message tables lay it out; who may give which; the prompts that take
// only what the server can; and the user the menu was opened on, kept while the list changes
// under it. Every message is written here by hand.
#include "lobby/community/Moderazione.h"

#include "common/Generale.h"
#include "common/ServiziLobby.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "platform/InputDiSistema.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/lobby/GriglieListe.h"
#include "ui/frmMenu.h"

#include <QMenu>

#include <deque>

namespace {

// Effect, days (Integer, little-endian) and nick, as the ban and the chat ban go on the wire.
QByteArray Ban(int16_t azione, const char* effettoGiorni, const QByteArray& nick)
{
    return Client(1, azione, Esa(effettoGiorni) + Campo(nick));
}

const char* const Gente[] = {"Anna", "Bruno", "Carla", "Dario", "Piero"};

class ComandiStaff : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        server.Tollera(Wire::Saluto);
        AccediComeMembro();
        if (HasFatalFailure())
            return;
        // Choosing a user in the grid asks for the user's tables.
        for (const char* nick : Gente)
            server.Tollera(Client(1, 46, Campo(nick)));
        Generale::TipoUtente = 5;
        frmMenu::Predefinita().ImpostaStrumentiStaff(5);
        InputDiSistema::ImpostaGestore([this](const QString& p, const QString& t, const QString& d) {
            prompt << p + QLatin1Char('|') + t + QLatin1Char('|') + d;
            if (risposte.empty())
                return QString();
            const QString r = risposte.front();
            risposte.pop_front();
            return r;
        });
        InputDiSistema::ImpostaConferma([this](const QString& d, const QString&) {
            domande << d;
            return si;
        });
        Utenti({{"Anna"}, {"Bruno"}, {"Piero"}});
    }
    void TearDown() override
    {
        InputDiSistema::ImpostaGestore({});
        InputDiSistema::ImpostaConferma({});
        if (frmMenu::Predefinita().mnuTool->isVisible())
            frmMenu::Predefinita().mnuTool->close();
        AmbienteClient::TearDown();
    }

    // The room's users as the server sends them, read into the grid.
    void Utenti(const std::vector<Utente>& utenti)
    {
        server.Invia(Server(78, CorpoUtenti(utenti)));
        ASSERT_TRUE(AttendiFinche([&] { return NickInGriglia() == Nicks(utenti); }));
    }
    static QStringList Nicks(const std::vector<Utente>& utenti)
    {
        QStringList n;
        for (const Utente& u : utenti)
            n << u.nick;
        n.sort(Qt::CaseInsensitive);
        return n;
    }
    static QStringList NickInGriglia()
    {
        QStringList n;
        const ModelloGriglia& g = frmListaUtenti::Istanza()->grdUtenti->Modello();
        for (int32_t r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, 1).isEmpty())
                n << g.TextMatrix(r, 1);
        n.sort(Qt::CaseInsensitive);
        return n;
    }
    static QString RigaCorrente()
    {
        const ModelloGriglia& g = frmListaUtenti::Istanza()->grdUtenti->Modello();
        return g.TextMatrix(g.Row(), 1);
    }

    // The tools menu opened on the user `nick`, as a right click on the grid opens it.
    void ApriMenuSu(const QString& nick)
    {
        ServiziLobby::Attuali().SelezionaUtente(nick, false);
        ASSERT_EQ(RigaCorrente(), nick);
        frmMenu::Predefinita().mnuTool->popup(QPoint(20, 20));
        ASSERT_EQ(servizi.moderazione.Bersaglio(), nick);
    }

    void Copione()
    {
        ASSERT_TRUE(AttendiCopione());
        EXPECT_EQ(server.Discrepanze(), QStringList());
    }

    // Nothing but the keep-alive hello has come from the client after its first `prima` bytes.
    void NienteDopo(qsizetype prima, int millisecondi = 100)
    {
        Attendi(millisecondi);
        QByteArray dopo = server.Ricevuti().mid(prima);
        for (int16_t stanza = 1; stanza <= 6; ++stanza)
            dopo.replace(Client(stanza, 9999, {}), QByteArray());
        for (const char* nick : Gente)
            dopo.replace(Client(1, 46, Campo(nick)), QByteArray());
        EXPECT_TRUE(dopo.replace(Wire::Saluto, QByteArray()).isEmpty()) << dopo.toHex(' ').toStdString();
    }

    std::deque<QString> risposte;
    QStringList prompt;
    QStringList domande;
    bool si = true;
};

TEST_F(ComandiStaff, EachCommandSendsItsMessageAsTheTablesLayItOutAfterAQuestionThatNamesTheUser)
{
    const struct
    {
        const char* nome;
        QAction* frmMenu::*voce;
        std::deque<QString> risposte;
        QByteArray atteso;
        const char* domanda;
    } casi[] = {
        {"ban for three days",
         &frmMenu::mnuToolBan,
         {"Piero", "3"},
         Ban(48, "01 0300", "Piero"),
         "Vuoi bannare l'utente Piero per 3 giorni?"},
        {"ban for good",
         &frmMenu::mnuToolBan,
         {"Piero", " 0 "},
         Ban(48, "01 0000", "Piero"),
         "Vuoi bannare l'utente Piero a tempo indeterminato?"},
        {"the longest ban",
         &frmMenu::mnuToolBan,
         {"Piero", "32767"},
         Ban(48, "01 ff7f", "Piero"),
         "Vuoi bannare l'utente Piero per 32767 giorni?"},
        {"another nick typed",
         &frmMenu::mnuToolNoBan,
         {"Zeno"},
         Ban(48, "00 0000", "Zeno"),
         "Vuoi riattivare l'utente Zeno?"},
        {"chat taken for a week",
         &frmMenu::mnuToolNoChat,
         {"Piero", "7"},
         Ban(50, "00 0700", "Piero"),
         "Vuoi togliere la chat all'utente Piero per 7 giorni?"},
        {"chat given back",
         &frmMenu::mnuToolChat,
         {"Piero"},
         Ban(50, "01 0000", "Piero"),
         "Vuoi ridare la chat all'utente Piero?"},
        {"thrown off the server",
         &frmMenu::mnuToolGreatKick,
         {},
         Client(1, 51, Campo("Piero")),
         "Vuoi espellere l'utente Piero dal server di gioco?"},
        {"made a moderator",
         &frmMenu::mnuToolModTipo,
         {"Piero", "4"},
         Client(1, 52, Esa("04") + Campo("Piero")),
         "Vuoi cambiare il tipo dell'utente Piero in 4?"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ApriMenuSu(QStringLiteral("Piero"));
        risposte = c.risposte;
        domande.clear();
        server.Aspetta(c.atteso);
        (frmMenu::Predefinita().*c.voce)->trigger();
        frmMenu::Predefinita().mnuTool->close();
        Copione();
        EXPECT_EQ(domande, QStringList{QString::fromUtf8(c.domanda)});
        EXPECT_TRUE(risposte.empty());
    }
    // The prompts, as the staff reads them; each nick prompt proposes the menu's user.
    EXPECT_EQ(prompt.first(), QStringLiteral("Quale utente vuoi bannare?|Ban utente|Piero"));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Per quanti giorni?\r\nNOTA BENE: per bannare a tempo indeterminato "
                                               "inserire 0|Ban utente|0")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("Inserisci il nome dell'utente|Modifica tipo utente|Piero")));

    // The sender no menu item calls: effect and nick.
    server.Aspetta(Client(1, 49, Esa("01") + Campo("Piero")));
    servizi.moderazione.BanCPU(QStringLiteral("Piero"), 1);
    Copione();
}

TEST_F(ComandiStaff, ANoOrACancelledPromptSendsNothing)
{
    const qsizetype prima = server.Ricevuti().size();
    si = false;
    ApriMenuSu(QStringLiteral("Piero"));
    frmMenu::Predefinita().mnuToolGreatKick->trigger();
    risposte = {"Piero", "3"};
    frmMenu::Predefinita().mnuToolBan->trigger();
    EXPECT_EQ(domande.size(), 2);
    si = true;
    // A cancelled nick ends the command there: no days are asked for.
    prompt.clear();
    risposte = {""};
    frmMenu::Predefinita().mnuToolNoChat->trigger();
    EXPECT_EQ(prompt.size(), 1);
    risposte = {"Piero", ""};
    frmMenu::Predefinita().mnuToolModTipo->trigger();
    EXPECT_EQ(domande.size(), 2);
    NienteDopo(prima);
}

TEST_F(ComandiStaff, OnlyModeratorsAndStaffModerateAndOnlyStaffBanAccountsOrChangeKinds)
{
    const struct
    {
        QAction* frmMenu::*voce;
        std::deque<QString> risposte;
        bool soloStaff;
        QByteArray atteso;
    } comandi[] = {
        {&frmMenu::mnuToolBan, {"Piero", "1"}, true, Ban(48, "01 0100", "Piero")},
        {&frmMenu::mnuToolNoBan, {"Piero"}, true, Ban(48, "00 0000", "Piero")},
        {&frmMenu::mnuToolModTipo, {"Piero", "2"}, true, Client(1, 52, Esa("02") + Campo("Piero"))},
        {&frmMenu::mnuToolNoChat, {"Piero", "1"}, false, Ban(50, "00 0100", "Piero")},
        {&frmMenu::mnuToolChat, {"Piero"}, false, Ban(50, "01 0000", "Piero")},
        {&frmMenu::mnuToolGreatKick, {}, false, Client(1, 51, Campo("Piero"))},
    };
    for (uint8_t tipo = 0; tipo <= 5; ++tipo) {
        for (const auto& c : comandi) {
            SCOPED_TRACE(testing::Message()
                         << "tipo " << int(tipo) << ' ' << qPrintable((frmMenu::Predefinita().*c.voce)->objectName()));
            Generale::TipoUtente = 5;
            ApriMenuSu(QStringLiteral("Piero"));
            // The kind as it is now, whatever the menu showed: the command asks again.
            Generale::TipoUtente = tipo;
            const bool ammesso = c.soloStaff ? tipo == 5 : tipo >= 4;
            risposte = c.risposte;
            prompt.clear();
            domande.clear();
            if (ammesso)
                server.Aspetta(c.atteso);
            // Straight to the lobby, past the menu's own check.
            const QString nome = (frmMenu::Predefinita().*c.voce)->objectName();
            Moderazione& m = servizi.moderazione;
            if (nome == QLatin1String("mnuToolBan"))
                m.Bannalo();
            else if (nome == QLatin1String("mnuToolNoBan"))
                m.Debannalo();
            else if (nome == QLatin1String("mnuToolModTipo"))
                m.ModificaTipoUtente();
            else if (nome == QLatin1String("mnuToolNoChat"))
                m.BannaChat();
            else if (nome == QLatin1String("mnuToolChat"))
                m.DebannaChat();
            else
                m.KickServer(QString(), QString());
            frmMenu::Predefinita().mnuTool->close();
            EXPECT_EQ(prompt.isEmpty() && domande.isEmpty(), !ammesso);
            if (ammesso)
                Copione();
        }
    }
    // A staff member whose answer comes after a log-out sends nothing.
    Generale::TipoUtente = 5;
    ApriMenuSu(QStringLiteral("Piero"));
    const qsizetype prima = server.Ricevuti().size();
    InputDiSistema::ImpostaConferma([](const QString&, const QString&) {
        Generale::TipoUtente = 2;
        return true;
    });
    risposte = {"Piero", "5"};
    servizi.moderazione.ModificaTipoUtente();
    servizi.moderazione.BanUtente(QStringLiteral("Piero"), 1, 0);
    NienteDopo(prima);
}

TEST_F(ComandiStaff, ThePromptsTakeOnlyWhatTheServerCanAndSayWhyOtherwise)
{
    const struct
    {
        const char* risposta;
        std::optional<int16_t> giorni;
        std::optional<uint8_t> tipo;
    } casi[] = {
        {"0", 0, 0},
        {" 5 ", 5, 5},
        {"00007", 7, std::nullopt},
        {"6", 6, std::nullopt},
        {"32767", 32767, std::nullopt},
        {"32768", std::nullopt, std::nullopt},
        {"99999999", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"2,0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"&H10", std::nullopt, std::nullopt},
        {"12 giorni", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"\u0663", std::nullopt, std::nullopt}, // a digit of another script
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.risposta);
        EXPECT_EQ(Moderazione::LeggiGiorni(QString::fromUtf8(c.risposta)), c.giorni);
        EXPECT_EQ(Moderazione::LeggiTipo(QString::fromUtf8(c.risposta)), c.tipo);
    }

    // Refused answers are told and nothing is asked or sent.
    const qsizetype prima = server.Ricevuti().size();
    ApriMenuSu(QStringLiteral("Piero"));
    risposte = {"Piero", "40000"};
    servizi.moderazione.Bannalo();
    ApriMenuSu(QStringLiteral("Piero"));
    risposte = {"Piero", "-3"};
    servizi.moderazione.BannaChat();
    ApriMenuSu(QStringLiteral("Piero"));
    risposte = {"Piero", "6"};
    servizi.moderazione.ModificaTipoUtente();
    EXPECT_EQ(domande, QStringList());
    ASSERT_TRUE(AttendiFinche([] { return TestiMessaggi().size() == 3; }));
    EXPECT_EQ(TestiMessaggi(), (QStringList{"Il numero di giorni deve essere un numero intero da 0 a 32767.",
                                            "Il numero di giorni deve essere un numero intero da 0 a 32767.",
                                            "Il tipo utente deve essere un numero intero da 0 a 5."}));
    NienteDopo(prima);
}

TEST_F(ComandiStaff, TheUserTheMenuWasOpenedOnIsTheOneActedOnWhateverTheListDoesMeanwhile)
{
    ApriMenuSu(QStringLiteral("Piero"));
    // A new list while the menu is open: Piero has gone, staff come first, the rows move.
    Utenti({{"Bruno"}, {"Carla", 5}, {"Anna", 4}, {"Dario"}});
    ASSERT_NE(RigaCorrente(), QStringLiteral("Piero"));
    ASSERT_FALSE(RigaCorrente().isEmpty());
    server.Aspetta(Client(1, 51, Campo("Piero")));
    frmMenu::Predefinita().mnuToolGreatKick->trigger();
    Copione();
    EXPECT_EQ(domande, QStringList{"Vuoi espellere l'utente Piero dal server di gioco?"});

    // The same while a prompt waits: the proposal stays the menu's user.
    ApriMenuSu(QStringLiteral("Bruno"));
    InputDiSistema::ImpostaGestore([this](const QString& p, const QString&, const QString& d) {
        prompt << d;
        if (p.startsWith(QLatin1String("Quale utente")))
            Utenti({{"Carla", 5}, {"Dario"}, {"Anna"}});
        return d.isEmpty() ? QStringLiteral("2") : d;
    });
    server.Aspetta(Ban(48, "00 0000", "Bruno"));
    frmMenu::Predefinita().mnuToolNoBan->trigger();
    Copione();
    EXPECT_EQ(prompt.last(), QStringLiteral("Bruno"));

    // Used once: with no menu opened since, an empty nick finds nobody and nothing goes.
    const qsizetype prima = server.Ricevuti().size();
    servizi.moderazione.KickServer(QString(), QString());
    servizi.moderazione.BanChat(QString(), 0, 1);
    NienteDopo(prima);
}

} // namespace

namespace {

// The same menu's other commands, a friend added, the profile and the buzz, act on the user it was
// opened on too.
TEST_F(ComandiStaff, TheMenusOtherCommandsActOnTheUserItWasOpenedOnToo)
{
    const struct
    {
        const char* voce;
        QAction* frmMenu::*azione;
        QByteArray atteso;
    } casi[] = {
        {"amico", &frmMenu::mnuToolAmico, Client(1, 90, Esa("00 00") + Campo("Piero"))},
        {"profilo", &frmMenu::mnuToolProfilo, Client(1, 67, Campo("Piero"))},
        {"trillo", &frmMenu::mnuToolTrillo,
         Client(1, 8, Esa("01 01") + Campo("Piero") + Campo("Hai ricevuto un trillo da "))},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.voce);
        Utenti({{"Anna"}, {"Bruno"}, {"Piero"}});
        ApriMenuSu(QStringLiteral("Piero"));
        Utenti({{"Bruno"}, {"Carla", 5}, {"Anna", 4}, {"Dario"}});
        ASSERT_NE(RigaCorrente(), QStringLiteral("Piero"));
        ASSERT_FALSE(RigaCorrente().isEmpty());
        server.Aspetta(c.atteso);
        (frmMenu::Predefinita().*c.azione)->trigger();
        Copione();
    }
}

} // namespace
