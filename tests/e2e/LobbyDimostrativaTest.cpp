// The lobby as a player goes through it, against the demonstration server, with the program's own
// registration and the real lobby window: everything by the window's controls (clicks on the
// buttons and the grid cells, typing and Enter), each stop checked by what the window shows and by
// the bytes the client sent, written here from the message tables. The Hall after the login; the
// room list, a room's rules and the change to it, with its tables, their detail and its users; a
// second table's detail; the room's chat both ways; a friend added from the users grid's menu and
// found in the list window; the way back to the Hall. A picture of the window at each stop is
// saved in the test's program folder, and its path printed.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/community/frmListe.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "tests/e2e/GestiDimostrativi.h"
#include "tests/e2e/ServerDimostrativo.h"
#include "ui/Superficie.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <set>

namespace {

class LobbyDimostrativa : public ServerDimostrativo
{
protected:
    // The tables keep still; the rooms' users say a line every few tenths of a second, so that one
    // comes soon after the room change without filling the link.
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"), QStringLiteral("60000"),       QStringLiteral("--chat"),
                QStringLiteral("0"),       QStringLiteral("--chat-sala"), QStringLiteral("400")};
    }

    // The screen of the design the lobby is drawn for.
    void SetUp() override
    {
        ServerDimostrativo::SetUp();
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1024, 768), QSize(1024, 768));
    }

    void TearDown() override
    {
        menuAperto_.Ferma();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* liste = qobject_cast<frmListe*>(w))
                liste->close();
        ServerDimostrativo::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // The place just after the message, the first of its kind after the first `da` messages; the
    // end when it has not come.
    size_t Dopo(const QByteArray& messaggio, size_t da) const
    {
        const std::vector<QByteArray> m = Ricevuti();
        const auto i = std::find(m.begin() + std::ptrdiff_t(std::min(da, m.size())), m.end(), messaggio);
        return i == m.end() ? m.size() : size_t(i - m.begin()) + 1;
    }

    // How often the client has sent the message.
    int Invii(const QByteArray& messaggio) const
    {
        const std::vector<QByteArray> m = Taglia(staffetta_.daClient);
        return int(std::count(m.begin(), m.end(), messaggio));
    }

    // The window as it is on screen now, saved as a picture in the program folder.
    void Scatta(QWidget& finestra, const char* nome)
    {
        const QString file = programma.File(QString::fromLatin1(nome) + QStringLiteral(".png"));
        const QPixmap foto = finestra.grab();
        EXPECT_TRUE(foto.save(file)) << file.toStdString();
        std::printf("[ picture  ] %s\n", file.toLocal8Bit().constData());
        // The folder goes with the test; to look at the pictures afterwards, name one that stays.
        const QString tieni = qEnvironmentVariable("TESSIMORA_TIENI_FOTO");
        if (!tieni.isEmpty())
            foto.save(tieni + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".png"));
        std::fflush(stdout);
    }

    static void Clic(QWidget* w, QPoint dove = QPoint(5, 5), Qt::MouseButton tasto = Qt::LeftButton)
    {
        QTest::mouseClick(w, tasto, Qt::NoModifier, dove);
    }

    // The latest well-formed message of a type after the first `da`.
    std::optional<QByteArray> Ultimo(const char* tipo, size_t da) const
    {
        std::optional<QByteArray> trovato;
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = da; i < m.size(); ++i)
            if (Tipo(m[i]) == Esa(tipo) && IdTavolo(m[i]) == 0)
                trovato = m[i];
        return trovato;
    }

    // The users grid holds the latest users list come after `da`, row for row: waits for it and
    // gives the list.
    std::vector<UtenteLetto> UtentiMostrati(frmListaUtenti& f, size_t da)
    {
        std::optional<std::vector<UtenteLetto>> utenti;
        const bool pronti = AttendiFinche([&] {
            const std::optional<QByteArray> lista = Ultimo("4E00", da);
            if (!lista || !(utenti = LeggiUtenti(*lista)))
                return false;
            return f.Utenti->RigaUtenti - 1 == static_cast<int32_t>(utenti->size()) &&
                   f.picUtentiConnessi->accessibleName() ==
                       DefScritte::dichiaro::UtentiConnessi + QStringLiteral(" (%1)").arg(utenti->size());
        });
        EXPECT_TRUE(pronti) << f.picUtentiConnessi->accessibleName().toStdString() << "\n" << Esadecimale(Ricevuti());
        if (!pronti || !utenti)
            return {};
        const ModelloGriglia& g = f.grdUtenti->Modello();
        std::set<QString> lista, griglia;
        for (const UtenteLetto& u : *utenti)
            lista.insert(QString::fromLatin1(u.nick));
        for (int32_t r = 1; r < f.Utenti->RigaUtenti; ++r)
            griglia.insert(g.TextMatrix(r, GrigliaUtenti::ColNick));
        EXPECT_EQ(griglia, lista);
        // The staff head the grid, and nobody else comes before the last of them.
        const auto staff =
            std::count_if(utenti->begin(), utenti->end(), [](const UtenteLetto& u) { return u.tipo == 5; });
        int32_t r = 1;
        while (r < f.Utenti->RigaUtenti && g.TextMatrix(r, GrigliaUtenti::TipoUtente) == QLatin1String("5"))
            ++r;
        EXPECT_EQ(r - 1, staff);
        for (; r < f.Utenti->RigaUtenti; ++r)
            EXPECT_NE(g.TextMatrix(r, GrigliaUtenti::TipoUtente), QLatin1String("5"))
                << g.TextMatrix(r, GrigliaUtenti::ColNick).toStdString();
        return *utenti;
    }

    // The Hall's hint, painted on the window left of the chat: dark points of its text where a
    // table room has its detail panel.
    static int PuntiSuggerimento(frmListaUtenti& f)
    {
        const QImage vista = f.grab().toImage();
        const QRect area(int(f.RapportoX * 41), int(f.RapportoY * 657 - 165), int(f.RapportoX * 285), 110);
        int punti = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(vista.pixel(x, y)) < 60)
                    ++punti;
        return punti;
    }

    // The Hall as the lobby shows it: its title, no tables, its hint, its users.
    void VerificaHall(frmListaUtenti& f, size_t da)
    {
        EXPECT_EQ(f.picStanza->accessibleName(), QStringLiteral("Sei nella Hall"));
        EXPECT_GT(PuntiTitolo(*f.picStanza), 20);
        EXPECT_TRUE(f.grdLista->isHidden());
        EXPECT_TRUE(f.grdInfo->isHidden());
        EXPECT_TRUE(f.txtParam->isHidden());
        // The counter above the tables greets in the Hall once its tables list has come.
        EXPECT_TRUE(AttendiFinche([&] {
            return f.picTavoliOccupati->accessibleName() == QStringLiteral("Benvenuto a");
        })) << f.picTavoliOccupati->accessibleName().toStdString();
        EXPECT_GT(PuntiSuggerimento(f), 200) << "the Hall's hint";
        EXPECT_TRUE(f.Chat->GrigliaStanza(1)->isVisible());
        UtentiMostrati(f, da);
    }

    // "Lista sale": the list asked for and come, the panel open with one button per room.
    void ApriListaSale(frmListaUtenti& f, int16_t da, const char* conteggi, const QStringList& didascalie)
    {
        const size_t prima = Ricevuti().size();
        Clic(f.cmdStanze);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(da, 85)); }));
        ASSERT_TRUE(AttendiFinche([&] { return Arrivato(ListaStanze(conteggi), prima); })) << Esadecimale(Ricevuti());
        // The panel slides open to its full height; the current room's rules are asked for.
        ASSERT_TRUE(AttendiFinche([&] {
            return f.picListaStanze->isVisible() &&
                   f.picListaStanze->height() == 39 * 6 + 95 + f.txtInfoStanza->height();
        }));
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(da, 86)); }));
        QStringList viste;
        for (int i = 0; i < 6; ++i)
            viste << (f.cmdListaStanze[size_t(i)]->isVisible() ? f.cmdListaStanze[size_t(i)]->accessibleName()
                                                               : QString());
        EXPECT_EQ(viste, didascalie);
    }

    // A room button chosen: its rules asked for and shown.
    void ScegliSala(frmListaUtenti& f, int indice, int16_t stanza, const QString& regole)
    {
        const size_t prima = Ricevuti().size();
        Clic(f.cmdListaStanze[size_t(indice)]);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(stanza, 86)); }));
        EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(150, 0, Esa("00 00000000 00000000")), prima); }));
        EXPECT_TRUE(AttendiFinche([&] { return f.txtInfoStanza->accessibleName() == regole; }))
            << f.txtInfoStanza->accessibleName().toStdString();
    }

    // "Vai alla sala selezionata": the change asked for and ordered by the server.
    void VaiAllaSala(frmListaUtenti& f, int16_t da, int16_t stanza, const char* cambio)
    {
        const size_t prima = Ricevuti().size();
        Clic(f.cmdVaiStanza);
        EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(da, 84, L(stanza))); }));
        ASSERT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(148, 0, Esa(cambio)), prima); }));
        ASSERT_TRUE(AttendiFinche([&] { return Generale::StanzaCorrente == stanza; }));
        EXPECT_FALSE(f.picListaStanze->isVisible());
    }

    // The detail panel: the players by seat as the detail grid shows them, and the options.
    static QStringList Giocatori(const frmListaUtenti& f)
    {
        QStringList nomi;
        const ModelloGriglia& g = f.grdInfo->Modello();
        for (int32_t r = 1; r < g.Rows(); ++r)
            nomi << g.TextMatrix(r, 0);
        return nomi;
    }

    // Opens the menu the next right click brings and picks the item of that name, as the mouse would.
    void ScegliNelMenu(const QString& voce) { menuAperto_.Scegli(voce); }

    SceltaNelMenu menuAperto_;
};

TEST_F(LobbyDimostrativa, APlayerGoesThroughTheHallARoomItsTablesItsChatAFriendAndBackByTheWindowsControls)
{
    ASSERT_NO_FATAL_FAILURE(Entra());
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);

    // 1. The Hall.
    VerificaHall(*f, 0);
    Scatta(*f, "1-hall");

    // 2. The room list, the friendly room's rules, the change to it.
    ASSERT_NO_FATAL_FAILURE(ApriListaSale(*f, 1, "6100 3E00 3000 1B00 1400 1100",
                                          {"Hall (97)", "Sala amichevole (62)", "Sala classifica (48)",
                                           "Sala del cuore (27)", "Sala delle pinelle (20)", "Sala tornei (17)"}));
    EXPECT_TRUE(AttendiFinche([&] {
        return f->txtInfoStanza->accessibleName() == QStringLiteral("Hall\r\n\r\nAperta a tutti gli utenti");
    })) << f->txtInfoStanza->accessibleName().toStdString();
    ScegliSala(*f, 1, 2, QStringLiteral("Sala amichevole\r\n\r\nAperta a tutti gli utenti"));
    Scatta(*f, "2-lista-sale");

    const size_t primaDelCambio = Ricevuti().size();
    ASSERT_NO_FATAL_FAILURE(VaiAllaSala(*f, 1, 2, "0200 00 00000000"));
    // What comes after the server's order is the room's; the lists asked for before may still come
    // from the Hall.
    const size_t dopoIlCambio = Dopo(DalServer(148, 0, Esa("0200 00 00000000")), primaDelCambio);
    EXPECT_EQ(f->picStanza->accessibleName(), QStringLiteral("Sei nella Sala amichevole"));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 43, Esa("02"))) && Inviato(Client(2, 42)); }));
    // The room's four tables, fewest free seats first: 106 (one of two seats free), 101 (three of
    // four), then the full 104 and 105.
    const QByteArray tavoli = DalServer(77, 0,
                                        Esa("04000000"
                                            "02 65000000 01 04 00 0000"
                                            "02 68000000 02 02 00 0000"
                                            "02 69000000 04 04 00 0000"
                                            "02 6A000000 01 02 00 0000"));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(tavoli, primaDelCambio); })) << Esadecimale(Ricevuti());
    const ModelloGriglia& lista = f->grdLista->Modello();
    auto righeTavoli = [&] {
        QStringList righe;
        for (int32_t r = 1; r < f->Tavoli->RigaTavoli; ++r)
            righe << lista.TextMatrix(r, GrigliaTavoli::ColTavolo) + QLatin1Char(' ') +
                         lista.TextMatrix(r, GrigliaTavoli::ColGiocatori);
        return righe;
    };
    const QStringList attese{"106 1/2", "101 1/4", "104 2/2", "105 4/4"};
    EXPECT_TRUE(AttendiFinche([&] { return righeTavoli() == attese; })) << righeTavoli().join(", ").toStdString();
    EXPECT_TRUE(f->grdLista->isVisible());
    EXPECT_TRUE(AttendiFinche([&] {
        return f->picTavoliOccupati->accessibleName() ==
               DefScritte::frmListaUtenti::ListaTavAperti + QStringLiteral(" (4)");
    })) << f->picTavoliOccupati->accessibleName().toStdString();
    // The first table is selected and its detail asked for: Eleonora (title 11) alone at a table
    // of two, thirty seconds a move, closing at 1005, relaxed, nothing at stake.
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 14, L(106))); }));
    const QByteArray dettaglio106 =
        DalServer(23, 106,
                  Esa("00") + Campo("Eleonora") + Esa("0B") + Campo("") + Esa("FF 0000") + Campo("") + Esa("FF") +
                      Campo("") + Esa("FF 0000") + Esa("1E 02 ED03 01 00000000"));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(dettaglio106, primaDelCambio); })) << Esadecimale(DelTavolo(106));
    // By seat, north and south at a table of two; the options in words.
    EXPECT_TRUE(AttendiFinche([&] {
        return Giocatori(*f) == QStringList{"N: ", "", "S: Eleonora", ""};
    })) << Giocatori(*f).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->txtParam->toPlainText(),
              QStringLiteral(" Tempo per mossa 30 secondi. Chiusura 1005\n Partita non valida per la classifica"));
    // The detail panel stands where the Hall had its hint.
    EXPECT_TRUE(f->grdInfo->isVisible());
    EXPECT_TRUE(f->txtParam->isVisible());
    UtentiMostrati(*f, dopoIlCambio);
    EXPECT_TRUE(f->Chat->GrigliaStanza(2)->isVisible());
    EXPECT_FALSE(f->Chat->GrigliaStanza(1)->isVisible());
    Scatta(*f, "3-sala-amichevole");

    // 3. Another table's row: its detail asked for and shown. Ermenegilda (10) and Corrado (5) at
    // a full table of two, a minute a move, closing at 1005, relaxed.
    size_t prima = Ricevuti().size();
    Clic(f->grdLista->viewport(), Cella(*f->grdLista, 3, GrigliaTavoli::ColTavolo));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 14, L(104))); }));
    const QByteArray dettaglio104 =
        DalServer(23, 104,
                  Esa("00") + Campo("Ermenegilda") + Esa("0A") + Campo("") + Esa("FF 0000") + Campo("Corrado") +
                      Esa("05") + Campo("") + Esa("FF 0000") + Esa("3C 02 ED03 01 00000000"));
    ASSERT_TRUE(AttendiFinche([&] { return Arrivato(dettaglio104, prima); })) << Esadecimale(DelTavolo(104));
    EXPECT_TRUE(AttendiFinche([&] {
        return Giocatori(*f) == QStringList{"N: Corrado", "", "S: Ermenegilda", ""};
    })) << Giocatori(*f).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f->txtParam->toPlainText(),
              QStringLiteral(" Tempo per mossa 1 minuto. Chiusura 1005\n Partita non valida per la classifica"));
    Scatta(*f, "4-dettaglio");

    // 4. The room's chat: the own line typed and sent with Enter, written once the server relays
    // it; the lines of the room's users written as they come.
    Griglia* chat = f->Chat->GrigliaStanza(2);
    auto righeChat = [&] {
        QStringList righe;
        for (int32_t r = 0; r < f->Chat->RigheChat(2); ++r)
            righe << chat->Modello().TextMatrix(r, 0);
        return righe;
    };
    prima = Ricevuti().size();
    f->txtOutChat->setFocus();
    QTest::keyClicks(f->txtOutChat, QStringLiteral("ciao a tutti dalla sala"));
    QTest::keyClick(f->txtOutChat, Qt::Key_Return);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 8, Esa("00") + Campo("ciao a tutti dalla sala"))); }));
    EXPECT_TRUE(f->txtOutChat->text().isEmpty());
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(11, 0, Esa("00 01") + Campo("Ludovica") + Campo("ciao a tutti dalla sala")), prima);
    })) << Esadecimale(Ricevuti());
    EXPECT_TRUE(AttendiFinche([&] {
        return righeChat().filter(QStringLiteral(" Ludovica: ciao a tutti dalla sala")).size() == 1;
    })) << righeChat().join(QLatin1Char('\n')).toStdString();
    // A line of somebody else of the room, sub-kind 0 with one line: its sender and its text. The
    // lines before the room change were said in the Hall.
    QByteArray altro, detto;
    ASSERT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        for (size_t i = dopoIlCambio; i < m.size(); ++i)
            if (IdTavolo(m[i]) == 0 && Tipo(m[i]) == Esa("0B00") && m[i].mid(13, 2) == Esa("00 01")) {
                const qsizetype fine = m[i].indexOf('\0', 15);
                const QByteArray chi = m[i].mid(15, fine - 15);
                if (chi != "Ludovica") {
                    altro = chi;
                    detto = m[i].mid(fine + 1, m[i].indexOf('\0', fine + 1) - fine - 1);
                    return true;
                }
            }
        return false;
    })) << Esadecimale(Ricevuti());
    const QString rigaAltro = QStringLiteral(" ") + QString::fromLatin1(altro) + QStringLiteral(": ");
    EXPECT_TRUE(AttendiFinche([&] {
        for (const QString& r : righeChat())
            if (r.contains(rigaAltro) && r.endsWith(QString::fromLatin1(detto), Qt::CaseInsensitive))
                return true;
        return false;
    })) << altro.toStdString()
        << ": " << detto.toStdString() << "\n"
        << righeChat().join(QLatin1Char('\n')).toStdString();
    Scatta(*f, "5-chat");

    // 5. A friend from the users grid's menu: the first member on view after the staff.
    const ModelloGriglia& utenti = f->grdUtenti->Modello();
    int32_t riga = 1;
    while (riga < f->Utenti->RigaUtenti &&
           (utenti.TextMatrix(riga, GrigliaUtenti::TipoUtente) != QLatin1String("2") ||
            utenti.TextMatrix(riga, GrigliaUtenti::ColNick) == QLatin1String("Ludovica")))
        ++riga;
    ASSERT_LT(riga, 8) << "a member on view";
    const QString amico = utenti.TextMatrix(riga, GrigliaUtenti::ColNick);
    ASSERT_FALSE(Generale::IsAmico(amico));
    prima = Ricevuti().size();
    ScegliNelMenu(QStringLiteral("mnuToolAmico"));
    Clic(f->grdUtenti->viewport(), Cella(*f->grdUtenti, riga, GrigliaUtenti::ColNick), Qt::RightButton);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 90, Esa("00 00") + Campo(amico.toLatin1()))); }))
        << amico.toStdString();
    ASSERT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(159, 0, Esa("00 00") + Campo(amico.toLatin1())), prima);
    })) << Esadecimale(Ricevuti());
    // The relay has passed the answer on; the client reads it on its next turn.
    EXPECT_TRUE(AttendiFinche([&] { return Generale::IsAmico(amico); }));
    // The users asked for again mark the friend: the friends' picture beside the nick, and the
    // friend above every member and tourist, among the staff's helpers.
    auto rigaDi = [&](const QString& nick) {
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (utenti.TextMatrix(r, GrigliaUtenti::ColNick) == nick)
                return r;
        return int32_t(0);
    };
    EXPECT_TRUE(AttendiFinche([&] {
        const int32_t r = rigaDi(amico);
        return r > 0 && !utenti.CellPicture(r, GrigliaUtenti::ColNick).isNull();
    })) << amico.toStdString();
    for (int32_t r = 1; r < rigaDi(amico); ++r) {
        EXPECT_GE(utenti.TextMatrix(r, GrigliaUtenti::TipoUtente).toInt(), 3)
            << utenti.TextMatrix(r, GrigliaUtenti::ColNick).toStdString();
        EXPECT_TRUE(utenti.CellPicture(r, GrigliaUtenti::ColNick).isNull());
    }
    Scatta(*f, "6-amico");
    // "Gestisci liste" in the tools menu: the list window lists the friend.
    ScegliNelMenu(QStringLiteral("mnuStrumentiGestisci"));
    Clic(f->imgMnuStrumenti);
    frmListe* finestraListe = nullptr;
    ASSERT_TRUE(AttendiFinche([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<frmListe*>(w); l && l->isVisible())
                finestraListe = l;
        return finestraListe != nullptr;
    }));
    QStringList elencati;
    for (int32_t r = 1; r < finestraListe->grdLista->Modello().Rows(); ++r)
        if (!finestraListe->grdLista->Modello().TextMatrix(r, 0).isEmpty())
            elencati << finestraListe->grdLista->Modello().TextMatrix(r, 0);
    EXPECT_EQ(elencati, QStringList{amico});
    Scatta(*finestraListe, "7-liste");
    Clic(finestraListe->cmdChiudi);
    EXPECT_TRUE(AttendiFinche([&] { return !finestraListe->isVisible(); }));

    // 6. Back to the Hall through the room list.
    ASSERT_NO_FATAL_FAILURE(ApriListaSale(*f, 2, "6000 3F00 3000 1B00 1400 1100",
                                          {"Hall (96)", "Sala amichevole (63)", "Sala classifica (48)",
                                           "Sala del cuore (27)", "Sala delle pinelle (20)", "Sala tornei (17)"}));
    ScegliSala(*f, 0, 1, QStringLiteral("Hall\r\n\r\nAperta a tutti gli utenti"));
    const size_t primaDelRitorno = Ricevuti().size();
    const int listeHall = Invii(Client(1, 43, Esa("02")));
    ASSERT_NO_FATAL_FAILURE(VaiAllaSala(*f, 2, 1, "0100 00 00000000"));
    EXPECT_TRUE(AttendiFinche([&] { return Invii(Client(1, 43, Esa("02"))) > listeHall; }));
    VerificaHall(*f, Dopo(DalServer(148, 0, Esa("0100 00 00000000")), primaDelRitorno));
    Scatta(*f, "8-ritorno-hall");
}

} // namespace
