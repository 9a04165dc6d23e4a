// The lobby's public chat on controls of its own, without a window around them: how a line is
// worded, coloured and wrapped into one row, the row cap, the grids made anew when the number of
// rooms changes, following the newest line unless the user scrolled away, the font size, the
// staff test on a users grid and the splitter between the public and the private pane.
#include "lobby/chat/ChatPubblica.h"

#include "common/Generale.h"
#include "lobby/chat/ScritturaChat.h"
#include "platform/Griglia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor Verde(0, 105, 50);
const QColor Blu(0, 50, 155);
const QColor Nero(0, 0, 0);
const QColor Rosso(255, 0, 0);

// The window's side: "Mod" is the only staff member, and each repainting of the panel is counted.
class VistaFinta : public VistaChat
{
public:
    void DisponiChat() override { ++disposizioni; }
    bool StaffConnesso(const QString& nick) override
    {
        return nick.compare(QLatin1String("Mod"), Qt::CaseInsensitive) == 0;
    }

    int disposizioni = 0;
};

class ChatPubblicaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Generale::NickUtente = QStringLiteral("Ludovica");
        Generale::StanzaCorrente = 1;
        Generale::DimFontChat = 9;
        finestra.resize(400, 700);
        txtChat0.setGeometry(10, 40, 293, 300);
        txtOutChat.setGeometry(10, 342, 228, 18);
        cmdInvia.setGeometry(248, 342, 60, 20);
        picDivisore.setGeometry(5, 365, 315, 34);
        txtMessaggio.setGeometry(10, 400, 293, 100);
        txtOut.setGeometry(10, 502, 228, 18);
        chat = std::make_unique<ChatPubblica>(
            ChatPubblica::Controlli{finestra, txtChat0, txtOutChat, cmdInvia, lblTest, picDivisore, txtMessaggio});
        chat->Ora = [] { return QTime(21, 5, 9); };
        chat->Collega(vista);
        chat->PreparaGriglie({1, 2, 3}, true);
        Corrente().show();
        finestra.show();
    }

    void TearDown() override
    {
        chat.reset();
        Generale::NickUtente.clear();
        Generale::StanzaCorrente = 0;
    }

    Griglia& Corrente() { return *chat->GrigliaStanza(Generale::StanzaCorrente); }
    ModelloGriglia& Righe() { return Corrente().Modello(); }

    QColor Colore(int32_t riga) { return Righe().CellForeColor(riga, 0).value_or(QColor()); }

    // Whether text of the colour is painted anywhere between the two heights of the grid: a pixel
    // that is mostly the colour over the white ground, as smoothed text leaves it.
    static bool DipintoTra(const QImage& immagine, const QColor& colore, int da, int a)
    {
        const int pieno = 3 * 255 - colore.red() - colore.green() - colore.blue();
        for (int y = std::max(da, 0); y < a && y < immagine.height(); ++y) {
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor p(immagine.pixel(x, y));
                const double quanto = double(3 * 255 - p.red() - p.green() - p.blue()) / pieno;
                if (quanto < 0.6)
                    continue;
                auto vicino = [quanto](int visto, int atteso) {
                    return std::abs(visto - (quanto * atteso + (1 - quanto) * 255)) < 20;
                };
                if (vicino(p.red(), colore.red()) && vicino(p.green(), colore.green()) &&
                    vicino(p.blue(), colore.blue()))
                    return true;
            }
        }
        return false;
    }

    // The whole of row `riga` is on view.
    bool InVista(int32_t riga)
    {
        const int32_t alta = Righe().TopRow();
        int fondo = 0;
        for (int32_t r = alta; r <= riga; ++r)
            fondo += Righe().RowHeight(r);
        return riga >= alta && fondo <= Corrente().height();
    }

    static void Mouse(QWidget& dove, QEvent::Type tipo, int y, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        const QPointF punto(20, y);
        const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(pulsante);
        QMouseEvent evento(tipo, punto, dove.mapToGlobal(punto), tipo == QEvent::MouseMove ? Qt::NoButton : pulsante,
                           premuti, Qt::NoModifier);
        QCoreApplication::sendEvent(&dove, &evento);
    }

    QWidget finestra;
    Griglia txtChat0{&finestra};
    QLineEdit txtOutChat{&finestra};
    QLabel cmdInvia{QStringLiteral("Invia"), &finestra};
    QLabel lblTest{&finestra};
    QWidget picDivisore{&finestra};
    Griglia txtMessaggio{&finestra};
    // The private pane's input line, not the public chat's: the splitter leaves it where it is.
    QLineEdit txtOut{&finestra};
    VistaFinta vista;
    std::unique_ptr<ChatPubblica> chat;
};

TEST_F(ChatPubblicaTest, UnaRigaPortaOraNickETestoMinuscolo)
{
    struct Caso
    {
        QString chi, testo, riga;
    };
    const Caso casi[] = {
        {QStringLiteral("BobRossi"), QStringLiteral("CIAO A Tutti"), QStringLiteral("21:05:09 BobRossi: ciao a tutti")},
        {QString(), QStringLiteral("Benvenuti nella Hall"), QStringLiteral("21:05:09 benvenuti nella hall")},
        // What others write is text, never markup.
        {QStringLiteral("<b>Eva</b>"), QStringLiteral("<I>qui</I> &amp;"),
         QStringLiteral("21:05:09 <b>Eva</b>: <i>qui</i> &amp;")},
    };
    for (const Caso& caso : casi)
        chat->ScriviChat(caso.chi, caso.testo, false);
    ASSERT_EQ(chat->RigheChat(1), 3);
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(Righe().TextMatrix(r, 0), casi[r].riga) << r;
    EXPECT_EQ(lblTest.textFormat(), Qt::PlainText);
    // The newest line is the current cell, painted in its own colour, not as a selection.
    EXPECT_EQ(Righe().Row(), 2);
    EXPECT_FALSE(Righe().EvidenziaSelezione);
}

TEST_F(ChatPubblicaTest, IColoriAlternanoEloStaffERosso)
{
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("uno"), false);      // 0: others, even
    chat->ScriviChat(QStringLiteral("Eva"), QStringLiteral("due"), false);      // 1: others, odd
    chat->ScriviChat(QStringLiteral("ludovica"), QStringLiteral("tre"), false); // 2: own nick, any case
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("quattro"), false);  // 3: the own line counted
    chat->ScriviChat(QStringLiteral("Mod"), QStringLiteral("cinque"), true);    // 4: a moderator's own line
    chat->ScriviChat(QString(), QStringLiteral("sei"), false);                  // 5: no sender, odd
    const QColor attesi[] = {Verde, Blu, Nero, Blu, Rosso, Blu};
    for (int32_t r = 0; r < 6; ++r)
        EXPECT_EQ(Colore(r), attesi[r]) << r;

    const QImage immagine = Corrente().Fotografia();
    int alto = 0;
    for (int32_t r = 0; r < 6; ++r) {
        const int basso = alto + Righe().RowHeight(r);
        EXPECT_TRUE(DipintoTra(immagine, attesi[r], alto, basso)) << r;
        alto = basso;
    }
}

TEST_F(ChatPubblicaTest, UnaRigaLungaVaACapoInUnaSolaRigaPiuAlta)
{
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("corta"), false);
    const int unaLinea = Righe().RowHeight(0);
    const QString parole = QStringLiteral("una riga che parla di tutto e di niente, ").repeated(6);
    chat->ScriviChat(QStringLiteral("Eva"), parole, false);
    // A word wider than the cell breaks too instead of being cut at its edge.
    chat->ScriviChat(QStringLiteral("Bob"), QString(150, QLatin1Char('w')), false);
    ASSERT_EQ(Righe().Rows(), 3);
    for (int32_t r : {1, 2}) {
        const int altezza = Righe().RowHeight(r);
        EXPECT_GT(altezza, 3 * (unaLinea - 2)) << r;
        // What the row shows reaches its last text line: coloured pixels in its lower third.
        int alto = 0;
        for (int32_t i = 0; i < r; ++i)
            alto += Righe().RowHeight(i);
        Corrente().Modello().SetTopRow(0);
        EXPECT_TRUE(DipintoTra(Corrente().Fotografia(), Colore(r), alto + altezza * 2 / 3, alto + altezza)) << r;
    }
}

// Where a line breaks: at the blanks, and inside a word only when that word alone is wider than
// the cell. Each line is written by the chat into a room of its own, in a cell as wide as the case
// needs; beside it a grid of the same look shows the same line broken by hand where it must break.
// The two rows must be painted alike, and the chat's row must be as tall as the hand-broken lines.
TEST_F(ChatPubblicaTest, UnaRigaVaACapoTraLeParoleESpezzaSoloLaParolaPiuLargaDellaCella)
{
    const QFont font = Corrente().font();
    const QFontMetricsF misura(font);
    // The room a cell's text leaves at its edges, as the measuring label is narrower than the cell.
    constexpr int Bordi = 5;
    const QString w(1, QLatin1Char('w'));
    const QString prefisso = QStringLiteral("21:05:09 Bob:");
    // Enough w's that a line of them is wider than the sender's part of the first line.
    int k = 2;
    while (misura.horizontalAdvance(w.repeated(k)) < misura.horizontalAdvance(prefisso) + 10)
        ++k;
    const struct
    {
        const char* nome;
        QString testo;
        QStringList righe; // where the line must break
        qreal larghezza;   // the text's width in the cell; 0: just past the widest line
        bool lettere;      // the first line has room for the start of the next word
    } casi[] = {
        // The first line has room for the next word's first letters: only the blank keeps them off.
        {"a sentence breaks at its blanks",
         QStringLiteral("ehi, straordinariamente a burraco stasera?"),
         {prefisso + QStringLiteral(" ehi,"), QStringLiteral("straordinariamente a burraco"),
          QStringLiteral("stasera?")},
         0,
         true},
        {"a word wider than the cell goes to a line of its own and breaks inside",
         w.repeated(2 * k + 3),
         {prefisso, w.repeated(k), w.repeated(k), w.repeated(3)},
         (misura.horizontalAdvance(w.repeated(k)) + misura.horizontalAdvance(w.repeated(k + 1))) / 2,
         false},
        {"a short line stays whole",
         QStringLiteral("ciao a tutti"),
         {prefisso + QStringLiteral(" ciao a tutti")},
         0,
         false},
    };
    int16_t stanza = 1;
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        qreal piuLarga = 0;
        for (const QString& riga : caso.righe)
            piuLarga = std::max(piuLarga, misura.horizontalAdvance(riga));
        const qreal larghezza = caso.larghezza > 0 ? caso.larghezza : piuLarga + 1.5;
        // The case breaks where it says only if each line fits and the next one's start does not.
        for (qsizetype i = 0; i < caso.righe.size(); ++i) {
            ASSERT_LE(misura.horizontalAdvance(caso.righe[i]), larghezza) << i;
            if (i + 1 < caso.righe.size()) {
                const QString& dopo = caso.righe[i + 1];
                const QString parola = caso.righe[i].back() == QLatin1Char('w')
                                           ? dopo.left(1)
                                           : QLatin1Char(' ') + dopo.section(' ', 0, 0);
                ASSERT_GT(misura.horizontalAdvance(caso.righe[i] + parola), larghezza) << i;
            }
        }
        if (caso.lettere) {
            ASSERT_LE(misura.horizontalAdvance(caso.righe[0] + QLatin1Char(' ') + caso.righe[1].left(3)), larghezza);
        }
        const int cella = int(std::ceil(larghezza)) + Bordi;

        Generale::StanzaCorrente = stanza++;
        Griglia& g = Corrente();
        g.show();
        g.Modello().SetColWidth(0, cella);
        chat->ScriviChat(QStringLiteral("Bob"), caso.testo, false);
        ASSERT_EQ(chat->RigheChat(Generale::StanzaCorrente), 1);

        Griglia accanto(&finestra);
        accanto.setGeometry(g.geometry());
        accanto.setFont(font);
        ModelloGriglia& a = accanto.Modello();
        a.SetFixedRows(0);
        a.SetFixedCols(0);
        a.SetCols(1);
        a.SetRows(1);
        ScritturaChat::PreparaPannello(accanto);
        a.SetColWidth(0, cella);
        a.SetColAlignment(0, g.Modello().ColAlignment(0));
        const QString spezzata = caso.righe.join(QLatin1Char('\n'));
        a.SetTextMatrix(0, 0, spezzata);
        a.SetCellForeColor(0, 0, Colore(0));
        a.SetRowHeight(0, accanto.AltezzaTestoInCella(0, spezzata) + 2);
        accanto.show();

        // As tall as its lines, one under the other.
        const int altezza = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, spezzata).height() + 2;
        EXPECT_EQ(Righe().RowHeight(0), altezza);
        EXPECT_EQ(a.RowHeight(0), altezza);
        const QRect riga(0, 0, cella, Righe().RowHeight(0));
        const QImage vista = g.Fotografia().copy(riga);
        const QImage attesa = accanto.Fotografia().copy(riga);
        EXPECT_TRUE(vista == attesa) << "the row is not painted as the hand-broken lines";
        g.hide();
    }
}

TEST_F(ChatPubblicaTest, OltreIlTettoVaLaRigaPiuVecchia)
{
    const int32_t tetto = ChatPubblica::RigheMassime;
    for (int32_t i = 0; i < tetto + 3; ++i)
        chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("riga %1").arg(i), false);
    EXPECT_EQ(Righe().Rows(), tetto);
    EXPECT_EQ(chat->RigheChat(1), tetto);
    EXPECT_EQ(Righe().TextMatrix(0, 0), QStringLiteral("21:05:09 Bob: riga 3"));
    EXPECT_EQ(Righe().TextMatrix(tetto - 1, 0), QStringLiteral("21:05:09 Bob: riga %1").arg(tetto + 2));
    // The alternation goes on by the lines written, not by the rows kept.
    EXPECT_NE(Colore(tetto - 1), Colore(tetto - 2));
    EXPECT_EQ(Colore(tetto - 1), (tetto + 2) % 2 == 0 ? Verde : Blu);
    EXPECT_TRUE(InVista(tetto - 1));

    // A user reading older lines keeps reading the same ones while the oldest go.
    Corrente().verticalScrollBar()->setValue(100);
    ASSERT_TRUE(chat->flgChatScorsa);
    const QString letta = Righe().TextMatrix(Righe().TopRow(), 0);
    chat->ScriviChat(QStringLiteral("Eva"), QStringLiteral("ancora"), false);
    EXPECT_EQ(Righe().TextMatrix(Righe().TopRow(), 0), letta);
    EXPECT_EQ(Righe().Rows(), tetto);
}

TEST_F(ChatPubblicaTest, CambiandoIlNumeroDelleStanzeLeGriglieRipartonoVuote)
{
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("nella hall"), false);
    chat->ScriviChat(QStringLiteral("Eva"), QStringLiteral("ancora hall"), false);
    Generale::StanzaCorrente = 2;
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("nella 2"), false);
    // Back in a room: its lines are there and its counter goes on.
    Generale::StanzaCorrente = 1;
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("di nuovo"), false);
    EXPECT_EQ(chat->RigheChat(1), 3);
    EXPECT_EQ(chat->RigheChat(2), 1);

    // The same rooms, not emptied, change nothing.
    chat->PreparaGriglie({1, 2, 3}, false);
    EXPECT_EQ(chat->RigheChat(1), 3);
    EXPECT_EQ(chat->StanzeConGriglia(), (std::vector<int16_t>{1, 2, 3}));

    chat->PreparaGriglie({1, 2, 3, 4}, true);
    ASSERT_EQ(chat->NumeroGriglie(), 4);
    for (int16_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(chat->RigheChat(k), 0) << k;
        EXPECT_EQ(chat->GrigliaStanza(k)->Modello().Rows(), 1) << k;
        EXPECT_TRUE(chat->GrigliaStanza(k)->Modello().TextMatrix(0, 0).isEmpty()) << k;
    }
    // The first line after the change is the first row, and nothing old is left below it.
    chat->ScriviChat(QStringLiteral("Eva"), QStringLiteral("dopo"), false);
    EXPECT_EQ(Righe().Rows(), 1);
    EXPECT_EQ(Righe().TextMatrix(0, 0), QStringLiteral("21:05:09 Eva: dopo"));
    EXPECT_EQ(Colore(0), Verde);

    // Fewer rooms: a line for a room that has gone is dropped.
    chat->PreparaGriglie({1, 2}, true);
    EXPECT_EQ(chat->GrigliaStanza(3), nullptr);
    Generale::StanzaCorrente = 3;
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("persa"), false);
    EXPECT_EQ(chat->RigheChat(3), 0);
    Generale::StanzaCorrente = 1;
    EXPECT_EQ(chat->RigheChat(1), 0);

    // Other rooms, not emptied: the room that has gone loses its grid, the one that has come gets
    // an empty one, and the room that stays keeps its lines.
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("resta"), false);
    chat->PreparaGriglie({1, 6}, false);
    EXPECT_EQ(chat->StanzeConGriglia(), (std::vector<int16_t>{1, 6}));
    EXPECT_EQ(chat->RigheChat(1), 1);
    ASSERT_NE(chat->GrigliaStanza(6), nullptr);
    EXPECT_EQ(chat->RigheChat(6), 0);
}

TEST_F(ChatPubblicaTest, SoloLeSaleElencateHannoUnaGrigliaPerQuantoAltoSiaIlNumero)
{
    chat->PreparaGriglie({1, 20000}, true);
    EXPECT_EQ(chat->StanzeConGriglia(), (std::vector<int16_t>{1, 20000}));
    EXPECT_EQ(chat->GrigliaStanza(2), nullptr);
    EXPECT_EQ(chat->GrigliaStanza(19999), nullptr);
    // Only the chat grids themselves: the model grid and the private pane stand apart.
    EXPECT_EQ(txtChat0.parentWidget()->findChildren<Griglia*>().size(), 2 + 2);

    Generale::StanzaCorrente = 20000;
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("Nella sala alta"), false);
    ASSERT_EQ(chat->RigheChat(20000), 1);
    EXPECT_EQ(chat->GrigliaStanza(20000)->Modello().TextMatrix(0, 0), QStringLiteral("21:05:09 Bob: nella sala alta"));
    EXPECT_EQ(chat->RigheChat(1), 0);
    chat->MostraSoloStanza(20000);
    EXPECT_FALSE(chat->GrigliaStanza(20000)->isHidden());
    EXPECT_TRUE(chat->GrigliaStanza(1)->isHidden());
    Generale::StanzaCorrente = 1;
}

TEST_F(ChatPubblicaTest, LaChatSegueLUltimaRigaSalvoSeLUtenteLegge)
{
    for (int i = 0; i < 40; ++i)
        chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("riga %1").arg(i), false);
    Griglia& g = Corrente();
    ASSERT_GT(g.Modello().TopRow(), 0);
    EXPECT_TRUE(InVista(39));

    g.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(chat->flgChatScorsa);
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("nuova"), false);
    EXPECT_EQ(g.Modello().TopRow(), 0);

    g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
    EXPECT_FALSE(chat->flgChatScorsa);
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("ultima"), false);
    EXPECT_TRUE(InVista(41));
}

TEST_F(ChatPubblicaTest, LaDimensioneDelCarattereVaATutteLeChatEAlleRigheScritte)
{
    const QString lunga = QStringLiteral("parole in fila per vedere dove va a capo la riga ").repeated(3);
    chat->ScriviChat(QStringLiteral("Bob"), lunga, false);
    const int prima = Righe().RowHeight(0);
    chat->ImpostaFontChat(16);
    for (int16_t k = 1; k <= 3; ++k)
        EXPECT_EQ(chat->GrigliaStanza(k)->font().pointSize(), 16) << k;
    EXPECT_EQ(txtChat0.font().pointSize(), 16);
    EXPECT_EQ(txtMessaggio.font().pointSize(), 16);
    EXPECT_EQ(lblTest.font().pointSize(), 16);
    EXPECT_GT(Righe().RowHeight(0), prima);
    EXPECT_EQ(Righe().RowHeight(0), Corrente().AltezzaTestoInCella(0, Righe().TextMatrix(0, 0)) + 2);
}

TEST_F(ChatPubblicaTest, LoStaffSiTrovaTraLePrimeRigheDegliUtenti)
{
    ModelloGriglia utenti;
    utenti.SetCols(14);
    utenti.SetRows(30);
    const struct
    {
        const char* nick;
        const char* tipo;
    } righe[] = {{"Admin", "5"}, {"Mod", "4"}, {"Orga", "3"}, {"Bob", "2"}, {"Tardivo", "5"}, {"Oltre", "5"}};
    for (int32_t r = 0; r < 6; ++r) {
        utenti.SetTextMatrix(r + 1, 1, QString::fromLatin1(righe[r].nick));
        utenti.SetTextMatrix(r + 1, 12, QString::fromLatin1(righe[r].tipo));
    }
    const int32_t rigaUtenti = 6; // the row after the last user: "Oltre" is an empty row's leftover
    const struct
    {
        const char* nick;
        bool staff;
    } casi[] = {{"admin", true},    {"MOD", true},    {"Orga", false}, {"Bob", false},
                {"Tardivo", false}, {"Oltre", false}, {"", false}};
    for (const auto& caso : casi)
        EXPECT_EQ(ChatPubblica::IsStaffConnesso(utenti, rigaUtenti, QString::fromLatin1(caso.nick)), caso.staff)
            << caso.nick;
}

TEST_F(ChatPubblicaTest, IlDivisoreSpostaLeDueParti)
{
    const QRect divisore = picDivisore.geometry();
    const QRect griglia = Corrente().geometry();
    const QRect messaggio = txtMessaggio.geometry();
    const QPoint uscita = txtOutChat.pos();
    const QPoint invia = cmdInvia.pos();
    const QRect privato = txtOut.geometry();

    // Grabbed at 10, released at 40: everything moves by 30.
    Mouse(picDivisore, QEvent::MouseButtonPress, 10);
    Mouse(picDivisore, QEvent::MouseMove, 40);
    Mouse(picDivisore, QEvent::MouseButtonRelease, 40);
    EXPECT_EQ(picDivisore.geometry(), divisore.translated(0, 30));
    for (int16_t k = 1; k <= 3; ++k)
        EXPECT_EQ(chat->GrigliaStanza(k)->geometry(), griglia.adjusted(0, 0, 0, 30)) << k;
    EXPECT_EQ(txtChat0.geometry(), griglia.adjusted(0, 0, 0, 30));
    EXPECT_EQ(txtOutChat.pos(), uscita + QPoint(0, 30));
    EXPECT_EQ(cmdInvia.pos(), invia + QPoint(0, 30));
    EXPECT_EQ(txtMessaggio.geometry(), messaggio.adjusted(0, 30, 0, 0));
    EXPECT_EQ(txtOut.geometry(), privato);
    EXPECT_EQ(vista.disposizioni, 1);
    EXPECT_FALSE(chat->flgTrascinaDivisore);

    // Neither pane may be left 50 pixels high or less: the private pane is 70 now, the chat 330.
    struct Caso
    {
        int d;
        bool mosso;
    };
    for (const Caso caso : {Caso{20, false}, Caso{19, true}, Caso{-280, false}, Caso{-279, true}}) {
        const int prima = picDivisore.y();
        const int altezzaPrima = txtMessaggio.height();
        Mouse(picDivisore, QEvent::MouseButtonPress, 10);
        Mouse(picDivisore, QEvent::MouseMove, 10 + caso.d);
        Mouse(picDivisore, QEvent::MouseButtonRelease, 10 + caso.d);
        EXPECT_EQ(picDivisore.y(), caso.mosso ? prima + caso.d : prima) << caso.d;
        EXPECT_EQ(txtMessaggio.height(), caso.mosso ? altezzaPrima - caso.d : altezzaPrima) << caso.d;
        EXPECT_EQ(Corrente().height() + txtMessaggio.height(), 400) << caso.d;
        if (caso.mosso) {
            // Back where it was, for the next case.
            Mouse(picDivisore, QEvent::MouseButtonPress, 10);
            Mouse(picDivisore, QEvent::MouseMove, 10 - caso.d);
            Mouse(picDivisore, QEvent::MouseButtonRelease, 10 - caso.d);
        }
    }

    // Only the left button drags.
    const int prima = picDivisore.y();
    Mouse(picDivisore, QEvent::MouseButtonPress, 10, Qt::RightButton);
    Mouse(picDivisore, QEvent::MouseMove, 30, Qt::RightButton);
    EXPECT_EQ(picDivisore.y(), prima);
}

TEST_F(ChatPubblicaTest, UnaGrigliaPassaLaTastieraAllaRigaDaScrivere)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    finestra.activateWindow();
    Corrente().setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(txtOutChat.hasFocus());
}

TEST(ChatPubblicaPannello, UnPannelloChiusoPrimaPortaConSeLeSueGriglie)
{
    // The window's controls may go before the chat that works on them, as a window's children go
    // with it.
    QWidget finestra;
    auto* pannello = new QWidget(&finestra);
    Griglia txtChat0{pannello};
    QLineEdit txtOutChat;
    QLabel cmdInvia;
    QLabel lblTest;
    QWidget picDivisore;
    Griglia txtMessaggio;
    Generale::StanzaCorrente = 1;
    auto chat = std::make_unique<ChatPubblica>(
        ChatPubblica::Controlli{finestra, txtChat0, txtOutChat, cmdInvia, lblTest, picDivisore, txtMessaggio});
    chat->PreparaGriglie({1, 2}, true);
    txtChat0.setParent(nullptr);
    delete pannello;
    EXPECT_EQ(chat->GrigliaStanza(1), nullptr);
    chat->ScriviChat(QStringLiteral("Bob"), QStringLiteral("ciao"), false);
    chat->ImpostaFontChat(12);
    chat.reset();
    Generale::StanzaCorrente = 0;
}

} // namespace
