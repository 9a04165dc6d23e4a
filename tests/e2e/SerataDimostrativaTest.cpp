// An evening at the demonstration server with the real client windows, as a player goes through it:
// the start-up and the login; the Hall, the room list and the friendly room with its tables; a line
// in the room's chat; a table asked for in the options window and a game of one hand played to its
// result; the rematch accepted; another table watched; a profile read; a mail sent; the link lost in
// the middle of a hand with a line half typed in the table's chat (and one in the lobby's), and
// everything back by itself (the new link, the login, the seat, the hand and the lines), the hand
// going on with a draw and the line sent; the log-out and the end of the program. The game's moves
// go out through the client's packet builder, as the table window sends them; the rest by clicks
// and typing on the windows. Each stop is checked by what the windows show
// and by the bytes the client sent, written here from the message tables, and the whole screen is
// saved as a picture in tests/serata of the build folder.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "community/frmInviaMail.h"
#include "community/frmProfilo.h"
#include "connection/frmMain.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/ControlloSocket.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tables_setup/frmSelBurraco.h"
#include "tests/e2e/GestiDimostrativi.h"
#include "tests/e2e/PartitaDimostrativa.h"
#include "ui/Generale_Conferme.h"
#include "ui/Superficie.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>

namespace {

class SerataDimostrativa : public PartitaVeloce
{
protected:
    // The screen of the X server the test runs under (scripts and CMake start it at this size).
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 1024), QSize(1280, 1024));
        PartitaVeloce::SetUp();
        // The lost link brings one new link.
        collegamentiAttesi = 2;
        cartella_ = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/serata");
        QDir(cartella_).removeRecursively();
        QDir().mkpath(cartella_);
    }

    void TearDown() override
    {
        scelta_.Ferma();
        frmProfilo::Scarica();
        PartitaVeloce::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    // The whole screen now, saved as NN-nome.png. Under a real X server the screen itself; on the
    // offscreen platform, which has no screen to grab, the program's windows drawn where they stand.
    void Scatta(const char* nome)
    {
        // What was just asked of the windows is painted first.
        Attendi(50);
        QPixmap foto;
        QScreen* schermo = QGuiApplication::primaryScreen();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && schermo)
            foto = schermo->grabWindow(0);
        if (foto.isNull()) {
            foto = QPixmap(1280, 1024);
            foto.fill(Qt::black);
            QPainter pittore(&foto);
            QList<QWidget*> finestre;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowType() != Qt::ToolTip)
                    finestre << w;
            // The active window over the others.
            std::stable_partition(finestre.begin(), finestre.end(),
                                  [](QWidget* w) { return w != QApplication::activeWindow(); });
            for (QWidget* w : finestre)
                pittore.drawPixmap(w->geometry().topLeft(), w->grab());
        }
        const QString file =
            cartella_ + QStringLiteral("/%1-%2.png").arg(++foto_, 2, 10, QLatin1Char('0')).arg(QLatin1String(nome));
        EXPECT_TRUE(foto.save(file)) << file.toStdString();
        std::printf("[ picture  ] %s\n", file.toLocal8Bit().constData());
        std::fflush(stdout);
    }

    void Clic(QWidget* w, QPoint dove = QPoint(5, 5), Qt::MouseButton tasto = Qt::LeftButton)
    {
        QTest::mouseClick(w, tasto, Qt::NoModifier, dove);
    }
    using PartitaDimostrativa::Clic;

    // A table window at rest: nothing moving, no card in flight, the hand given back.
    static bool Ferma(const frmBurraco& t) { return Calmo(t) && t.picTavolo()->NumeroVoli() == 0; }

    // The lobby in front of the table windows, as a click on it would bring it.
    static void Davanti(QWidget* finestra)
    {
        finestra->raise();
        finestra->activateWindow();
    }

    QString cartella_;
    int foto_ = 0;
    SceltaNelMenu scelta_;
};

// The own eleven cards of the first hand of the seeded game, in the order they were dealt.
const char* const CarteDate = "01 03 1E 33 25 27 0D 02 34 1A 0F";

TEST_F(SerataDimostrativa, APlayersEveningFromTheStartToTheEndWithALostLinkInTheMiddleOfAHand)
{
    // 1. The start-up: the hello and the room list, then the login window.
    ASSERT_NO_FATAL_FAILURE(AttendiLogin());
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Wire::Saluto) && Inviato(Wire::ListaStanze); }));
    EXPECT_TRUE(Principale().txtUserName->isEnabled());
    Scatta("login");

    // 2. The login typed: the request with the machine's identification, then the friend and
    // black lists and the own tables asked for, and the lobby in the Hall.
    Digita(QStringLiteral("Ludovica"), QStringLiteral("segreta"));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Wire::Login("Ludovica", "segreta")); }));
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
    EXPECT_TRUE(AttendiFinche([&] {
        return Inviato(Wire::RichiestaLista(1, 0)) && Inviato(Wire::RichiestaLista(1, 1)) &&
               Inviato(Client(1, 46, Campo("Ludovica")));
    }));
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblTitolo->text(), DefScritte::Generico::ConnessoAs + QStringLiteral(" Ludovica"));
    EXPECT_EQ(f->picStanza->accessibleName(), QStringLiteral("Sei nella Hall"));
    EXPECT_FALSE(Principale().isVisible());
    Scatta("hall");

    // 3. The room list, the friendly room chosen and entered: its four tables, fewest free seats
    // first, the first one's detail asked for.
    Clic(f->cmdStanze);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 85)); }));
    ASSERT_TRUE(AttendiFinche([&] { return f->picListaStanze->isVisible() && f->cmdListaStanze[1]->isVisible(); }));
    Clic(f->cmdListaStanze[1]);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 86)); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return f->txtInfoStanza->accessibleName() == QStringLiteral("Sala amichevole\r\n\r\nAperta a tutti gli utenti");
    })) << f->txtInfoStanza->accessibleName().toStdString();
    Scatta("lista-sale");
    Clic(f->cmdVaiStanza);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 84, L(2))); }));
    ASSERT_TRUE(AttendiFinche([&] { return Generale::StanzaCorrente == 2; }));
    EXPECT_EQ(f->picStanza->accessibleName(), QStringLiteral("Sei nella Sala amichevole"));
    const auto righeTavoli = [&] {
        QStringList righe;
        const ModelloGriglia& lista = f->grdLista->Modello();
        for (int32_t r = 1; r < f->Tavoli->RigaTavoli; ++r)
            righe << lista.TextMatrix(r, GrigliaTavoli::ColTavolo) + QLatin1Char(' ') +
                         lista.TextMatrix(r, GrigliaTavoli::ColGiocatori);
        return righe;
    };
    EXPECT_TRUE(AttendiFinche([&] {
        return righeTavoli() == QStringList{"106 1/2", "101 1/4", "104 2/2", "105 4/4"};
    })) << righeTavoli().join(", ").toStdString();
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 14, L(106))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return f->txtParam->toPlainText() ==
               QStringLiteral(" Tempo per mossa 30 secondi. Chiusura 1005\n Partita non valida per la classifica");
    })) << f->txtParam->toPlainText().toStdString();
    Scatta("sala-amichevole");

    // 4. A line in the room's chat: typed, sent with Enter, and written once the server relays it.
    size_t prima = Ricevuti().size();
    f->txtOutChat->setFocus();
    QTest::keyClicks(f->txtOutChat, QStringLiteral("buonasera a tutti"));
    QTest::keyClick(f->txtOutChat, Qt::Key_Return);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 8, Esa("00") + Campo("buonasera a tutti"))); }));
    EXPECT_TRUE(f->txtOutChat->text().isEmpty());
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(11, 0, Esa("00 01") + Campo("Ludovica") + Campo("buonasera a tutti")), prima);
    })) << Esadecimale(Ricevuti());
    const auto scritta = [&](int16_t stanza, const QString& riga) {
        for (int32_t r = 0; r < f->Chat->RigheChat(stanza); ++r)
            if (f->Chat->GrigliaStanza(stanza)->Modello().TextMatrix(r, 0).endsWith(riga))
                return true;
        return false;
    };
    EXPECT_TRUE(AttendiFinche([&] { return scritta(2, QStringLiteral(" Ludovica: buonasera a tutti")); }));
    Scatta("chat-sala");

    // 5. A table in the options window: two players, one hand, thirty seconds a move; the friendly
    // room plays relax. Its window opens, the other player comes and the hand is dealt.
    Clic(f->cmdApriTavolo);
    frmSelBurraco* opzioni = frmSelBurraco::Caricata();
    ASSERT_TRUE(opzioni && opzioni->isVisible());
    for (QCheckBox* c : {opzioni->cmdNumGioc[0], opzioni->cmdPunti[2], opzioni->cmdTempoMossa[0]})
        Clic(c, QPoint(5, c->height() / 2));
    Scatta("opzioni");
    Clic(opzioni->cmdApriTavolo);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 69, Esa("02 0100 1E 02 01 00000000"))); }));
    ASSERT_TRUE(AttendiDelTavolo(Tavolo, 1)) << Esadecimale(Ricevuti());
    EXPECT_EQ(DelTavolo(Tavolo).front(), DalServer(67, Tavolo, Esa("02 0000 0100 1E 02 01 00000000 00 00")));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 41, L(Tavolo))); }));
    EXPECT_EQ(Prossimo(Tavolo, letti), PrimaMano) << Esadecimale(DelTavolo(Tavolo));
    ASSERT_TRUE(AttendiFinche([&] {
        frmBurraco* t = FinestraDi(Tavolo);
        return t && t->isVisible() && t->Carte().Mani[0].Count() == 11 && t->Carte().Fase.MioTurno() && Ferma(*t);
    })) << Esadecimale(DelTavolo(Tavolo));
    QPointer<frmBurraco> t = FinestraDi(Tavolo);
    EXPECT_FALSE(t->Carte().Fase.Osservatore());
    EXPECT_EQ(t->NomePosto(0), QStringLiteral("Ludovica"));
    EXPECT_EQ(t->NomePosto(1), QStringLiteral("Filomena"));
    EXPECT_FALSE(opzioni->isVisible());
    Scatta("mano");

    // 6. The game played to its end: the stock runs out, the hand's scores, then the winner.
    int turni = 0;
    const QByteArray punteggi = GiocaFinoAlMazzoVuoto(turni);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(turni, 61);
    EXPECT_EQ(punteggi, DalServer(54, Tavolo, Esa("00 00 00 00 7D00 0000 1FFF 1FFF  00 00 00 10 1E00 DC00 BE00 BE00")));
    EXPECT_EQ(Prossimo(Tavolo, letti),
              DalServer(55, Tavolo, Esa("01 1FFF BE00 FF 00000000 00000000 00000000 00000000")));
    ASSERT_TRUE(AttendiFinche(
        [&] { return t->Risultato() && t->Risultato()->lblGratz->text() == DefScritte::Generico::PuntiFine; }));
    EXPECT_FALSE(t->Risultato()->lblHaiVinto->text().isEmpty());
    Scatta("risultato");

    // 7. The rematch asked over the table and accepted: both sit down again and the game's first
    // hand is dealt once more, the user to play first.
    ASSERT_TRUE(AttendiFinche([] { return Domanda(12) != nullptr; }));
    EXPECT_EQ(Domanda(12)->lblVaria->text(), QStringLiteral("Vuoi giocare la rivincita?"));
    Scatta("rivincita");
    Premi(Domanda(12)->cmdConferma);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 82, L(Tavolo) + Esa("01"))); }));
    for (const QByteArray& atteso :
         {Seduto(Tavolo, "Ludovica", "00", Ludovica), Seduto(Tavolo, "Filomena", "01", Filomena), PrimaMano})
        EXPECT_EQ(Prossimo(Tavolo, letti), atteso) << Esadecimale(DelTavolo(Tavolo));
    ASSERT_TRUE(AttendiFinche([&] {
        return !t->Carte().Fase.PartitaFinita() && t->Carte().Mani[0].Count() == 11 && t->Carte().Fase.MioTurno() &&
               Ferma(*t);
    }));

    // 8. Another table watched: a double click on the row of table 104 in the lobby. Its two
    // players play by themselves; the user only watches, and leaves.
    Davanti(f);
    const ModelloGriglia& lista = f->grdLista->Modello();
    int32_t riga104 = 0;
    for (int32_t r = 1; r < f->Tavoli->RigaTavoli; ++r)
        if (lista.TextMatrix(r, GrigliaTavoli::ColTavolo) == QLatin1String("104"))
            riga104 = r;
    ASSERT_GT(riga104, 0) << righeTavoli().join(", ").toStdString();
    Clic(f->grdLista->viewport(), Cella(*f->grdLista, riga104, GrigliaTavoli::ColTavolo));
    QTest::mouseDClick(f->grdLista->viewport(), Qt::LeftButton, {},
                       Cella(*f->grdLista, riga104, GrigliaTavoli::ColTavolo));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 45, L(104))); }));
    ASSERT_TRUE(AttendiFinche([&] {
        frmBurraco* o = FinestraDi(104);
        return o && o->isVisible() && o->NomePosto(0) == QLatin1String("Ermenegilda") &&
               o->NomePosto(1) == QLatin1String("Corrado");
    })) << Esadecimale(DelTavolo(104));
    QPointer<frmBurraco> osservato = FinestraDi(104);
    EXPECT_TRUE(osservato->Carte().Fase.Osservatore());
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 41, L(104))); }));
    // The hand they are dealt shows to the watcher.
    EXPECT_TRUE(AttendiFinche([&] { return osservato->Carte().Fase.ManoInCorso(); }, 10000));
    Scatta("osserva");
    Clic(osservato->cmdEsci);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 6, L(104))); }));
    EXPECT_TRUE(AttendiFinche([&] { return osservato.isNull(); }));
    ASSERT_FALSE(t.isNull()) << "the own table stays";

    // 9. A profile: the users grid's menu on somebody of the room, "Visualizza profilo".
    Davanti(f);
    // The room's users are asked for again now and then, and the grid filled anew: a click that
    // met a grid being refilled is made again on the row of the user now.
    const ModelloGriglia& utenti = f->grdUtenti->Modello();
    QString chi;
    bool chiesto = false;
    for (int prova = 0; prova < 3 && !chiesto; ++prova) {
        int32_t riga = 0;
        ASSERT_TRUE(AttendiFinche([&] {
            for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
                if (utenti.TextMatrix(r, GrigliaUtenti::TipoUtente) == QLatin1String("2") &&
                    utenti.TextMatrix(r, GrigliaUtenti::ColNick) != QLatin1String("Ludovica"))
                    return (riga = r) > 0;
            return false;
        }));
        chi = utenti.TextMatrix(riga, GrigliaUtenti::ColNick);
        scelta_.Scegli(QStringLiteral("mnuToolProfilo"));
        Clic(f->grdUtenti->viewport(), Cella(*f->grdUtenti, riga, GrigliaUtenti::ColNick), Qt::RightButton);
        chiesto = AttendiFinche([&] { return Inviato(Client(2, 67, Campo(chi.toLatin1()))); }, 3000);
        if (!chiesto)
            std::printf("[ again    ] no profile of %s asked for (link %d): %s\n", chi.toLocal8Bit().constData(),
                        staffetta_.collegamenti, Esadecimale(Taglia(staffetta_.daClient)).substr(0, 2000).c_str());
        scelta_.Ferma();
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    }
    EXPECT_TRUE(chiesto) << chi.toStdString();
    ASSERT_TRUE(AttendiFinche([&] {
        frmProfilo* p = frmProfilo::Caricata();
        return p && p->isVisible() && p->Nick() == chi;
    })) << chi.toStdString();
    frmProfilo* profilo = frmProfilo::Caricata();
    EXPECT_FALSE(profilo->cmdAggiorna->isVisibleTo(profilo)) << "somebody else's profile is only read";
    EXPECT_FALSE(profilo->txt[1]->text().isEmpty()) << "the city";
    Scatta("profilo");
    frmProfilo::Scarica();

    // 10. A mail from the lobby's mail menu, "Scrivi messaggio": to Margherita, sent, and its
    // window closes on the server's yes.
    scelta_.Scegli(QStringLiteral("mnuMailInvia"));
    Clic(f->imgMnuMail);
    ASSERT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() && frmInviaMail::Condivisa()->isVisible(); }));
    QPointer<frmInviaMail> posta = frmInviaMail::Condivisa();
    QTest::keyClicks(posta->rtbDestinatario, QStringLiteral("Margherita"));
    QTest::keyClicks(posta->rtbOggetto, QStringLiteral("Stasera"));
    QTest::keyClicks(posta->rtbTesto, QStringLiteral("Ci vediamo al tavolo"));
    Scatta("posta");
    Clic(posta->btnInvia);
    EXPECT_TRUE(AttendiFinche([&] {
        return Inviato(Client(2, 93, Campo("Margherita") + Campo("Stasera") + Campo("Ci vediamo al tavolo")));
    }));
    EXPECT_TRUE(AttendiFinche([&] { return posta.isNull() || !posta->isVisible(); })) << "the sent mail closes";

    // 11. Back at the own table, whose hand waits for the user: a line half typed in its chat, and
    // the link drops.
    QTest::keyClicks(f->txtOutChat, QStringLiteral("chi gioca"));
    Davanti(t);
    EXPECT_TRUE(AttendiFinche([&] { return Ferma(*t) && t->Carte().Fase.MioTurno(); }));
    t->txtChatOut->setFocus();
    QTest::keyClicks(t->txtChatOut, QStringLiteral("torno subito, vado a pren"));
    Scatta("prima-della-caduta");
    peer_.write("cadi\n");
    ASSERT_TRUE(AttendiFinche([&] { return staffetta_.collegamenti == 2; }, 20000))
        << "a new link\n"
        << peer_.readAllStandardOutput().toStdString() << TestiMessaggi().join('|').toStdString() << " reconnecting "
        << Generale::flgRiconnessione << " logged in " << Generale::flgLoggato << " socket "
        << (Protocollo::Socket() ? Protocollo::Socket()->State() : -1) << " reading " << Generale::flgLetturaInCorso;

    // The new link: the hello, the login again by itself, the own tables asked for, and the table
    // gone back to and asked for; the room is the Hall again, as the login's answer says.
    // The login goes out in the room the user was in; the server's answer brings the user to the Hall.
    const QByteArray login = Wire::Login("Ludovica", "segreta").replace(4, 2, Esa("0200"));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(2, 9999)) && Inviato(login); }, 20000))
        << Esadecimale(Taglia(staffetta_.daClient));
    ASSERT_TRUE(AttendiFinche([] { return Generale::flgLoggato && !Generale::flgRiconnessione; }, 20000));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 46, Campo("Ludovica"))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return Arrivato(DalServer(80, 0, Esa("01 02") + L(Tavolo) + Esa("00") + Campo("")));
    })) << Esadecimale(Ricevuti());
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 45, L(Tavolo))); }));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 41, L(Tavolo))); }, 10000));
    // The server gives the seat's cards back with the seat.
    EXPECT_TRUE(AttendiFinche([&] { return Arrivato(DalServer(61, Tavolo, Esa("0B") + Esa(CarteDate) + Esa("00"))); }))
        << Esadecimale(DelTavolo(Tavolo));
    EXPECT_TRUE(t.isNull()) << "the reconnection closed the old window";
    ASSERT_TRUE(AttendiFinche(
        [&] {
            frmBurraco* n = FinestraDi(Tavolo);
            return n && n->isVisible() && !n->Carte().Fase.Osservatore() && n->Carte().Mani[0].Count() == 11 &&
                   n->Carte().Fase.MioTurno() && Ferma(*n);
        },
        10000))
        << Esadecimale(DelTavolo(Tavolo));
    t = FinestraDi(Tavolo);
    EXPECT_EQ(t->Carte().Posto, 0);
    EXPECT_EQ(t->NomePosto(1), QStringLiteral("Filomena"));
    std::vector<int32_t> mano;
    for (const clsCarta& carta : t->Carte().Mani[0])
        mano.push_back(carta.indiceCarta());
    std::sort(mano.begin(), mano.end());
    EXPECT_EQ(mano, (std::vector<int32_t>{1, 2, 3, 13, 15, 26, 30, 37, 39, 51, 52}));
    EXPECT_EQ(t->txtChatOut->text(), QStringLiteral("torno subito, vado a pren")) << "the half-typed line is kept";
    EXPECT_EQ(frmListaUtenti::Istanza(), f) << "the lobby stays through the reconnection";
    EXPECT_EQ(f->txtOutChat->text(), QStringLiteral("chi gioca"));
    EXPECT_EQ(frmMain::Istanza()->isVisible(), false);
    Scatta("ripresa");

    // 12. The hand goes on: a click on the stock draws, and the line, finished, goes out.
    prima = Ricevuti().size();
    const int cima = t->picTavolo()->CartaSotto(t->picTavolo()->Carta(107).RettangoloTwips().center());
    ASSERT_GE(cima, 0);
    Clic(*t, Su(*t, cima));
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 25, L(Tavolo))); }));
    EXPECT_TRUE(AttendiFinche([&] {
        const std::vector<QByteArray> m = Ricevuti();
        return std::any_of(m.begin() + std::ptrdiff_t(std::min(prima, m.size())), m.end(), [](const QByteArray& x) {
            return x.size() == 15 && x.left(14) == DalServer(45, Tavolo, Esa("00 00")).left(14);
        });
    })) << Esadecimale(DelTavolo(Tavolo));
    EXPECT_TRUE(
        AttendiFinche([&] { return t->Carte().Mani[0].Count() == 12 && t->Carte().Fase.HaPescato() && Ferma(*t); }));
    prima = Ricevuti().size();
    t->txtChatOut->setFocus();
    QTest::keyClicks(t->txtChatOut, QStringLiteral("dere un caffe"));
    QTest::keyClick(t->txtChatOut, Qt::Key_Return);
    const QByteArray riga201 = Campo("torno subito, vado a prendere un caffe");
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 8, Esa("02") + L(Tavolo) + riga201)); }));
    EXPECT_TRUE(
        AttendiFinche([&] { return Arrivato(DalServer(11, Tavolo, Esa("02") + Campo("Ludovica") + riga201), prima); }));
    EXPECT_TRUE(AttendiFinche([&] {
        return t->txtChat->toPlainText().contains(QStringLiteral("Ludovica: torno subito"));
    })) << t->txtChat->toPlainText().toStdString();
    Scatta("mossa-dopo-la-ripresa");

    // 13. The log-out from the lobby: the server hears it, the windows go and the login window
    // comes back.
    f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);
    Davanti(f);
    Clic(f->cmdLogout);
    // A player at a table is asked first; nothing goes out before the yes.
    ASSERT_TRUE(AttendiFinche([] { return Domanda(int(TipoRichiesta::UscitaProgramma)) != nullptr; }));
    frmConferma* domanda = Domanda(int(TipoRichiesta::UscitaProgramma));
    EXPECT_TRUE(domanda->lblVaria->text().startsWith(DefScritte::Generico::StaiPerUscire))
        << domanda->lblVaria->text().toStdString();
    EXPECT_FALSE(Inviato(Client(1, 7)));
    Scatta("domanda-logout");
    Premi(domanda->cmdConferma);
    EXPECT_TRUE(AttendiFinche([&] { return Inviato(Client(1, 7)); }))
        << Esadecimale(Taglia(staffetta_.daClient)) << TestiMessaggi().join('|').toStdString();
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }, 10000));
    EXPECT_FALSE(Generale::flgLoggato);
    EXPECT_TRUE(AttendiFinche([&] { return t.isNull(); }));
    EXPECT_EQ(lobby.Finestra(), nullptr);
    Scatta("logout");

    // 14. The login window's exit: the program ends.
    Clic(Principale().cmdEsci);
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }, 10000));
    EXPECT_TRUE(Generale::flgUscita);
    EXPECT_EQ(frmMain::Istanza(), nullptr);
    Scatta("fine");
}

} // namespace
