/*
 * Exercises the two queues of message boxes, the ordinary one and that of urgent notices. A test
 * asks for a box, keeps the key it gets, finds the window through the queue and presses OK or
 * closes it, then reads the counts, the positions and the shutdown requests counted by the kit. A
 * queue opens up to twenty server boxes and holds back the rest; a freed place is filled on a
 * later turn of the event loop, so the tests call Svuota before they count again. The expected
 * positions rest on a work area of 800 by 800.
 */
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "platform/VbNumeri.h"
#include "tests/ui/KitUi.h"
#include "ui/Generale_Messaggi.h"
#include "ui/PostoMessaggio.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

using Generale::CodaMsgBox;
using Generale::CodaUrgenti;
using Generale::MostraMessaggio;

// Null for an unknown key, for a closed box and for a message that still waits: only open boxes
// are entries of the queue.
frmMsgBox* Box(const QString& chiave)
{
    clsUrgenti* voce = CodaMsgBox().Item(chiave);
    return voce ? voce->Finestra.data() : nullptr;
}

// The point lies inside the button, which is 65 by 20.
void PremiOk(frmMsgBox* box)
{
    QTest::mouseClick(box->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
}

// Every box of the program on screen, of both queues.
QList<frmMsgBox*> BoxVisibili()
{
    // Looks at the windows and not at the queues, so that ordinary and urgent boxes are judged
    // together. A box with an owner is still a window of its own and is found too.
    QList<frmMsgBox*> box;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* uno = qobject_cast<frmMsgBox*>(finestra); uno && uno->isVisible())
            box << uno;
    return box;
}

// Every box on screen leaves at least a step of every other in view, and stays on the work area.
void NessunoNascondeUnAltro()
{
    const QList<frmMsgBox*> box = BoxVisibili();
    const QRect area = Finestre::AreaDiLavoro();
    for (frmMsgBox* uno : box) {
        EXPECT_TRUE(area.contains(uno->geometry())) << qPrintable(uno->lblTesto->text());
        // Both orders of a pair are tried, so neither box may hide the other. The texts are
        // printed to tell which pair failed.
        for (frmMsgBox* altro : box) {
            if (uno == altro)
                continue;
            EXPECT_FALSE(PostoMessaggio::Nasconde(uno->geometry(), altro->geometry()))
                << qPrintable(uno->lblTesto->text()) << " / " << qPrintable(altro->lblTesto->text());
        }
    }
}

// No owner, not modal, no timer, no closing delay and an OK button: the kind of server message
// that may be made to wait.
QString DalServer(const QString& testo)
{
    return Generale::MostraMessaggioDalServer(testo, nullptr, false, false, -1, 0);
}

// The server's plain notes until the ordinary queue has its fill of open boxes.
QStringList RiempiDalServer()
{
    // The keys come back oldest first, so `chiavi[0]` is the box whose closing frees the first
    // place.
    QStringList chiavi;
    for (int i = 0; i < colMsgBox::MassimoAperti; ++i)
        chiavi << DalServer(QStringLiteral("n. %1").arg(i));
    return chiavi;
}

class Messaggi : public ProvaKit
{
};

TEST_F(Messaggi, UnaParolaDaUnBoxDiTrecentoventiCentrato)
{
    const QString chiave = MostraMessaggio(QStringLiteral("Ciao"), nullptr, false, false, -1, 0);
    frmMsgBox* box = Box(chiave);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->lblTesto->width(), 280);
    // The label's 280 pixels plus 40 of margins.
    EXPECT_EQ(box->width(), 320);
    EXPECT_EQ(box->cmdOk->size(), QSize(65, 20));
    // A right margin of 15 puts the button at x = 320 - 15 - 65 = 240.
    EXPECT_EQ(box->width() - (box->cmdOk->x() + box->cmdOk->width()), 15);
    // For a width of 320 this is (800 - 320) / 2 = 240.
    EXPECT_EQ(box->x(), Vb::ArrotondaPari((800 - box->width()) / 2.0));
    EXPECT_EQ(box->y(), Vb::ArrotondaPari((800 - box->height()) / 2.0));
    EXPECT_FALSE(box->lblTesto->isVisible());
    // Markup in a message is shown as typed, not interpreted.
    EXPECT_EQ(box->lblTesto->textFormat(), Qt::PlainText);
    // Rounded, framed, in the dialog colour, with the text painted dark.
    EXPECT_FALSE(box->mask().contains(QPoint(0, 0)));
    // Column 0 is the frame, column 5 is already the background.
    EXPECT_EQ(Pixel(box->Immagine(), 0, box->height() / 2), 0x6A3C2Du);
    EXPECT_EQ(Pixel(box->Immagine(), 5, box->height() / 2), 0xEECD7Cu);
    const QRect testo = box->lblTesto->geometry();
    bool scuro = false;
    // The label only gives the place, since it is hidden and the text is painted in the box's
    // picture. A single dark pixel is enough.
    for (int x = testo.left(); x <= testo.right() && !scuro; ++x)
        for (int y = testo.top(); y <= testo.bottom() && !scuro; ++y)
            scuro = qGray(box->Immagine().pixel(x, y)) < 60;
    EXPECT_TRUE(scuro);
}

TEST_F(Messaggi, UnTestoLungoSiAllargaAPassiFinoAllAreaDiLavoro)
{
    const QString medio = QString(QStringLiteral("parola ")).repeated(60);
    frmMsgBox* box = Box(MostraMessaggio(medio, nullptr, false, false, -1, 0));
    ASSERT_NE(box, nullptr);
    // The label starts at 280 and grows by 20 until its height times 16 / 9 fits in its width: a
    // label 400 wide may be 225 high, but not 226.
    EXPECT_EQ((box->lblTesto->width() - 280) % 20, 0);
    EXPECT_GT(box->lblTesto->width(), 280);
    EXPECT_LE(box->lblTesto->height() * 16 / 9, box->lblTesto->width());

    const QString lunghissimo = QString(QStringLiteral("parola ")).repeated(1500);
    frmMsgBox* grande = Box(MostraMessaggio(lunghissimo, nullptr, false, false, -1, 0));
    ASSERT_NE(grande, nullptr);
    // The widening stops at the work area: 800 less the 40 of margins, whatever the height of the
    // text.
    EXPECT_EQ(grande->lblTesto->width(), 760);
    EXPECT_EQ(grande->width(), 800);
}

TEST_F(Messaggi, LaCodaTieneLOrdineEChiaviMaiRipetute)
{
    QStringList chiavi;
    for (int i = 0; i < 3; ++i)
        chiavi << MostraMessaggio(QStringLiteral("n. %1").arg(i), nullptr, false, false, -1, 0);
    EXPECT_EQ(CodaMsgBox().Count(), 3);
    // Keys are whole numbers written as text, handed out one by one.
    EXPECT_EQ(chiavi[1].toLongLong(), chiavi[0].toLongLong() + 1);
    EXPECT_EQ(chiavi[2].toLongLong(), chiavi[1].toLongLong() + 1);
    const QList<clsUrgenti*> voci = CodaMsgBox().NewEnum();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(voci[i], CodaMsgBox().Item(chiavi[i]));
        // A number asks for a position, counted from 1; a string asks for a key. Both have to lead
        // to the same entry.
        EXPECT_EQ(CodaMsgBox().Item(i + 1), voci[i]);
        EXPECT_EQ(voci[i]->Finestra->MioIndice, chiavi[i].toLongLong());
    }
    EXPECT_EQ(CodaMsgBox().Item(0), nullptr);
    EXPECT_EQ(CodaMsgBox().Item(QStringLiteral("mai")), nullptr);
    // Removing an unknown key changes nothing.
    CodaMsgBox().Remove(QStringLiteral("mai"));
    EXPECT_EQ(CodaMsgBox().Count(), 3);

    // Closing one leaves the order of the others; a new one never takes an old key.
    PremiOk(Box(chiavi[1]));
    // The entry goes during the click itself, with no turn of the event loop in between.
    EXPECT_EQ(CodaMsgBox().Count(), 2);
    EXPECT_EQ(CodaMsgBox().Item(chiavi[1]), nullptr);
    // The third box has moved up to the second position but keeps its key.
    EXPECT_EQ(CodaMsgBox().Item(2), CodaMsgBox().Item(chiavi[2]));
    const QString nuova = MostraMessaggio(QStringLiteral("dopo"), nullptr, false, false, -1, 0);
    EXPECT_FALSE(chiavi.contains(nuova));
}

TEST_F(Messaggi, UnBoxFattoMentreUnAltroSiMostraHaLaSuaChiave)
{
    QString interna;
    bool fatto = false;
    // The check runs while the outer box is being shown, and makes another box at that moment. A
    // key taken only after showing could be given twice; here both must already differ.
    Finestre::ImpostaVerifica([&](QWidget*, bool) {
        if (fatto)
            return;
        // Set before the inner call, because showing the inner box runs this check again and would
        // otherwise nest without end.
        fatto = true;
        interna = MostraMessaggio(QStringLiteral("dentro"), nullptr, false, false, -1, 0);
    });
    const QString esterna = MostraMessaggio(QStringLiteral("fuori"), nullptr, false, false, -1, 0);
    // The check refers to locals of this test, so it is taken away before they go.
    Finestre::ImpostaVerifica({});
    // An empty key here would mean that the check never ran and the test proved nothing.
    ASSERT_FALSE(interna.isEmpty());
    EXPECT_NE(interna, esterna);
    EXPECT_EQ(CodaMsgBox().Count(), 2);
    EXPECT_EQ(Box(interna)->MioIndice, interna.toLongLong());
    EXPECT_EQ(Box(esterna)->MioIndice, esterna.toLongLong());
}

TEST_F(Messaggi, LaChiamataModaleTornaAChiusuraAvvenuta)
{
    bool eraModale = false;
    // Armed first because the modal call does not return until the box is closed. The key is not
    // known yet, so the box is taken by its position.
    QTimer::singleShot(50, [&] {
        frmMsgBox* box = CodaMsgBox().Item(1)->Finestra;
        eraModale = box->isModal();
        PremiOk(box);
    });
    const QString chiave = MostraMessaggio(QStringLiteral("Attendere"), nullptr, true, false, -1, 0);
    EXPECT_TRUE(eraModale);
    EXPECT_FALSE(chiave.isEmpty());
    // The key is still returned, but it no longer finds anything.
    EXPECT_EQ(CodaMsgBox().Item(chiave), nullptr);
    EXPECT_EQ(principale.chiusure, 0);
}

TEST_F(Messaggi, ChiusuraZeroSpegneIlProgrammaAllOk)
{
    frmMsgBox* box = Box(MostraMessaggio(QStringLiteral("Addio"), nullptr, false, false, 0, 0));
    ASSERT_NE(box, nullptr);
    // A delay of 0 does not close the box at once: it stays until OK, and only then is the
    // shutdown asked for.
    Eventi::Attendi(100);
    EXPECT_TRUE(box->isVisible());
    PremiOk(box);
    EXPECT_EQ(principale.chiusure, 1);
    EXPECT_EQ(CodaMsgBox().Count(), 0);
}

TEST_F(Messaggi, UnRitardoChiudeIlBoxDaSoloESpegne)
{
    const QString chiave = MostraMessaggio(QStringLiteral("Tra poco"), nullptr, false, true, 150, 0);
    ASSERT_NE(Box(chiave), nullptr);
    // The box closes itself after 150 ms, with nobody pressing OK. The 3000 ms are only the
    // longest wait allowed to a slow machine.
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return CodaMsgBox().Item(chiave) == nullptr; }, 3000));
    EXPECT_EQ(principale.chiusure, 1);
}

TEST_F(Messaggi, SenzaPulsanteSoloIlProgrammaLoChiude)
{
    // The value 16 in `Buttons` leaves OK out, so the box stays until the program closes its
    // window.
    const QString chiave = MostraMessaggio(QStringLiteral("Attendi"), nullptr, false, false, -1, 16);
    frmMsgBox* box = Box(chiave);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->cmdOk->isVisible());
    EXPECT_EQ(box->width(), 320); // the box keeps its size
    Eventi::Attendi(100);
    EXPECT_NE(CodaMsgBox().Item(chiave), nullptr);
    CodaMsgBox().Item(chiave)->Finestra->close();
    EXPECT_EQ(CodaMsgBox().Item(chiave), nullptr);
    // With a closing value of -1 the close asks for no shutdown.
    EXPECT_EQ(principale.chiusure, 0);
}

TEST_F(Messaggi, ChiudendosiRiportaAvantiIlProprietarioTranneInChiusura)
{
    QWidget lobby;
    lobby.show();
    frmMsgBox* box = Box(MostraMessaggio(QStringLiteral("Sopra"), &lobby, false, false, -1, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &lobby);
    EXPECT_TRUE(box->isWindow());
    // Minimised first, so that a return to the front can be seen from its state.
    lobby.showMinimized();
    PremiOk(box);
    EXPECT_FALSE(lobby.isMinimized());

    frmMsgBox* altro = Box(MostraMessaggio(QStringLiteral("Sopra"), &lobby, false, false, -1, 0));
    lobby.showMinimized();
    // From here on the session counts as closing, and the owner has to stay as it is.
    // ProvaKit::TearDown clears this state for the next test.
    StatoSessione::ChiusuraRichiesta();
    PremiOk(altro);
    EXPECT_TRUE(lobby.isMinimized());
}

TEST_F(Messaggi, UnBoxDistruttoConIlProprietarioLasciaLaCoda)
{
    auto* lobby = new QWidget;
    lobby->show();
    const QString chiave = MostraMessaggio(QStringLiteral("Sopra"), lobby, false, false, -1, 0);
    // Becomes null when the box is destroyed, so it can be checked safely after its owner is
    // deleted.
    QPointer<frmMsgBox> box = Box(chiave);
    delete lobby;
    EXPECT_TRUE(box.isNull());
    // The box died with its owner, without OK or close, and still has to leave the queue; an entry
    // left behind would keep its place taken.
    EXPECT_EQ(CodaMsgBox().Item(chiave), nullptr);
}

TEST_F(Messaggi, SoloIlPrimoConIlTimerTornaDavanti)
{
    // An empty queue has no first box.
    EXPECT_FALSE(CodaMsgBox().IsPrimo(0));
    const QString senza = MostraMessaggio(QStringLiteral("senza"), nullptr, false, false, -1, 0);
    const QString primo = MostraMessaggio(QStringLiteral("primo"), nullptr, false, true, -1, 0);
    const QString secondo = MostraMessaggio(QStringLiteral("secondo"), nullptr, false, true, -1, 0);
    // The oldest box does not count as first, because it has no timer. The first is the oldest
    // among those with one.
    EXPECT_FALSE(CodaMsgBox().IsPrimo(senza.toLongLong()));
    EXPECT_TRUE(CodaMsgBox().IsPrimo(primo.toLongLong()));
    EXPECT_FALSE(CodaMsgBox().IsPrimo(secondo.toLongLong()));
    EXPECT_EQ(Box(primo)->tmrUrgente->interval(), 1000);

    // The first comes back by itself; the second waits its turn.
    Box(primo)->hide();
    // Hidden is not closed: both boxes stay in the queue with their timers.
    Box(secondo)->hide();
    // With an interval of 1000 ms, 2500 leaves room for two ticks.
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return Box(primo)->isVisible(); }, 2500));
    EXPECT_FALSE(Box(secondo)->isVisible());
    PremiOk(Box(primo));
    // Closing the first passes the turn on, and the second then comes back by itself.
    EXPECT_TRUE(CodaMsgBox().IsPrimo(secondo.toLongLong()));
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return Box(secondo)->isVisible(); }, 2500));
}

TEST_F(Messaggi, AzzeraChiudeTutto)
{
    // Also harmless on an empty queue.
    CodaMsgBox().Azzera();
    for (int i = 0; i < 4; ++i)
        MostraMessaggio(QStringLiteral("uno dei tanti"), nullptr, false, false, -1, 16);
    // These boxes have no OK button, so only the program can close them.
    CodaMsgBox().Azzera();
    EXPECT_EQ(CodaMsgBox().Count(), 0);
}

TEST_F(Messaggi, DueBoxPerUnGuastoRestanoEntrambiInVista)
{
    const QString lungo = QString(QStringLiteral("una riga lunga di spiegazione ")).repeated(40);
    struct Caso
    {
        const char* nome;
        QString primo;
        QString secondo;
    } casi[] = {
        {"i due messaggi della connessione persa",
         DefScritte::frmMain::NoContattoServer + QStringLiteral("\r\n") + DefScritte::frmMain::ControllaFirewall,
         DefScritte::frmMain::NoPossibileRiconn + QStringLiteral("\r\n") + DefScritte::frmMain::ServerManutenzione},
        {"lo stesso testo due volte", QStringLiteral("Ciao"), QStringLiteral("Ciao")},
        {"uno grande sopra uno piccolo", QStringLiteral("Ciao"), lungo},
        {"uno piccolo sopra uno grande", lungo, QStringLiteral("Ciao")},
    };
    for (const Caso& c : casi) {
        frmMsgBox* primo = Box(MostraMessaggio(c.primo, nullptr, false, false, -1, 0));
        // The second box has the timer, as one that comes back to the front; it must not cover the
        // first even so.
        frmMsgBox* secondo = Box(MostraMessaggio(c.secondo, nullptr, false, true, -1, 0));
        ASSERT_NE(primo, nullptr) << c.nome;
        ASSERT_NE(secondo, nullptr) << c.nome;
        EXPECT_TRUE(primo->isVisible() && secondo->isVisible()) << c.nome;
        // The first stays where a lone box goes; the second leaves it in view.
        EXPECT_EQ(primo->pos(), QPoint(Vb::ArrotondaPari((800 - primo->width()) / 2.0),
                                       Vb::ArrotondaPari((800 - primo->height()) / 2.0)))
            << c.nome;
        // Neither may contain the other, so a small box cannot vanish behind a large one, nor a
        // large one open right over a small one.
        EXPECT_FALSE(secondo->geometry().contains(primo->geometry())) << c.nome;
        EXPECT_FALSE(primo->geometry().contains(secondo->geometry())) << c.nome;
        NessunoNascondeUnAltro();
        // Without this the boxes of one case would push the first box of the next out of the
        // centre.
        CodaMsgBox().Azzera();
    }
}

TEST_F(Messaggi, BoxConLoStessoTestoTengonoUnaSolaImmagine)
{
    const QString testo = QStringLiteral("Benvenuto al tavolo: clicca su un posto libero per sederti.");
    frmMsgBox* primo = Box(MostraMessaggio(testo, nullptr, false, false, -1, 0));
    frmMsgBox* secondo = Box(MostraMessaggio(testo, nullptr, false, true, -1, 0));
    frmMsgBox* altro = Box(MostraMessaggio(QStringLiteral("Ciao"), nullptr, false, true, -1, 0));
    ASSERT_NE(primo, nullptr);
    ASSERT_NE(secondo, nullptr);
    ASSERT_NE(altro, nullptr);
    // Constant references read the pictures without asking for one to draw on, which could
    // separate shared pixels.
    const frmMsgBox& uno = *primo;
    const frmMsgBox& due = *secondo;
    // The same address means one block of pixels for both boxes, not two equal copies.
    EXPECT_EQ(uno.Immagine().constBits(), due.Immagine().constBits());
    EXPECT_NE(uno.Immagine().constBits(), std::as_const(*altro).Immagine().constBits());
    // Drawing on one later leaves the other as it was.
    const QImage prima = due.Immagine().copy();
    // QImage shares pixels until one side is written to. The fill gives the first box its own
    // copy, and `prima`, a deep copy, shows that the second did not change.
    primo->Immagine().fill(Qt::red);
    EXPECT_EQ(due.Immagine(), prima);
    EXPECT_NE(uno.Immagine(), prima);
}

TEST_F(Messaggi, LaCascataRestaSulloSchermo)
{
    const QRect area(0, 0, 800, 800);
    // A box of 320 by 100 in the centre: (800 - 320) / 2 = 240 and (800 - 100) / 2 = 350.
    const QRect box(240, 350, 320, 100);
    struct Caso
    {
        const char* nome;
        QRect proposto;
        QList<QRect> aperti;
        QPoint atteso;
    } casi[] = {
        {"nessun altro", box, {}, box.topLeft()},
        {"uno lontano", box, {QRect(0, 0, 100, 100)}, box.topLeft()},
        {"uno nello stesso posto", box, {box}, QPoint(264, 374)},
        {"due nello stesso posto in cascata", box, {box, box.translated(24, 24)}, QPoint(288, 398)},
        {"uno spostato di meno di un passo", box, {box.translated(10, 10)}, QPoint(288, 398)},
        // Pushed back onto the area at the bottom right, so it moves right only.
        {"in fondo allo schermo", QRect(240, 700, 320, 100), {QRect(240, 700, 320, 100)}, QPoint(264, 700)},
        // A box as large as the area hides everything: the box keeps its own place.
        {"uno grande come lo schermo", box, {area}, box.topLeft()},
    };
    // The cascade moves by 24 both ways until no open box is hidden or hides it. With another box
    // at (250, 360), the first step to (264, 374) is only 14 away and still too close, so the
    // second, (288, 398), is taken. At the bottom, 700 + 24 would end at 824, beyond the area, so
    // y returns to 700 and only x moves.
    for (const Caso& c : casi)
        EXPECT_EQ(PostoMessaggio::Libero(c.proposto, c.aperti, area), c.atteso) << c.nome;
}

TEST_F(Messaggi, UnaRafficaDelServerApreVentiBoxEGliAltriAspettanoIlLoroTurno)
{
    QStringList chiavi = RiempiDalServer();
    // Twenty are open already, so these ten, from "n. 20" to "n. 29", have to wait.
    for (int i = colMsgBox::MassimoAperti; i < 30; ++i)
        chiavi << DalServer(QStringLiteral("n. %1").arg(i));
    EXPECT_EQ(CodaMsgBox().Count(), 20);
    EXPECT_EQ(CodaMsgBox().InAttesa(), 10);
    EXPECT_EQ(BoxVisibili().size(), 20);
    NessunoNascondeUnAltro();
    // Every box has its own key from the start, also one that waits and has no window yet.
    for (int i = 1; i < chiavi.size(); ++i)
        EXPECT_EQ(chiavi[i].toLongLong(), chiavi[0].toLongLong() + i);
    // A waiting message has its key but is no entry of the queue yet.
    EXPECT_EQ(CodaMsgBox().Item(chiavi[20]), nullptr);

    // Closing one gives its place to the oldest that waits, on the next turn of the event loop.
    PremiOk(Box(chiavi[0]));
    // The place is free at once, but filled only when Svuota lets the event loop turn.
    EXPECT_EQ(CodaMsgBox().Count(), 19);
    Svuota();
    EXPECT_EQ(CodaMsgBox().Count(), 20);
    EXPECT_EQ(CodaMsgBox().InAttesa(), 9);
    frmMsgBox* arrivato = Box(chiavi[20]);
    ASSERT_NE(arrivato, nullptr);
    EXPECT_TRUE(arrivato->isVisible());
    // Number 20 is the twenty-first message, the oldest of those that waited.
    EXPECT_EQ(arrivato->lblTesto->text(), QStringLiteral("n. 20"));
    EXPECT_EQ(arrivato->MioIndice, chiavi[20].toLongLong());
    NessunoNascondeUnAltro();
}

TEST_F(Messaggi, LaFilaDiAttesaHaUnLimiteELasciaIPiuVecchi)
{
    const QStringList aperti = RiempiDalServer();
    for (int i = 0; i < 150; ++i)
        DalServer(QStringLiteral("attesa %1").arg(i));
    // Of 150 messages the line keeps 100, from "attesa 50" to "attesa 149".
    EXPECT_EQ(CodaMsgBox().InAttesa(), colMsgBox::MassimoInAttesa);
    PremiOk(Box(aperti[0]));
    Svuota();
    // The oldest fifty went when the line was full.
    frmMsgBox* arrivato = CodaMsgBox().NewEnum().last()->Finestra;
    ASSERT_NE(arrivato, nullptr);
    EXPECT_EQ(arrivato->lblTesto->text(), QStringLiteral("attesa 50"));

    // Bounded in characters too; the newest box always stays, however long.
    CodaMsgBox().Azzera();
    RiempiDalServer();
    const QString grande(400000, u'x');
    for (int i = 0; i < 5; ++i)
        DalServer(grande);
    // Two texts make 800000 characters and fit; a third would make 1200000, so the oldest is
    // dropped each time.
    EXPECT_EQ(CodaMsgBox().InAttesa(), 2);
    // 2 << 20 is 2097152 characters, too many even alone. It pushes out both others and stays,
    // since the newest is not dropped.
    DalServer(QString(2 << 20, u'y'));
    EXPECT_EQ(CodaMsgBox().InAttesa(), 1);
}

TEST_F(Messaggi, IBoxDelProgrammaEQuelliCheNonPossonoAttendereSiApronoSubito)
{
    RiempiDalServer();
    // This one waits throughout, to show that the boxes below open past it and do not take it
    // along.
    DalServer(QStringLiteral("in attesa"));
    struct Caso
    {
        const char* nome;
        bool dalServer;
        bool conTimer;
        int32_t chiudendo;
        int32_t Buttons;
    } casi[] = {
        {"un messaggio del programma", false, false, -1, 0},
        {"dal server, col timer", true, true, -1, 0},
        {"dal server, che chiude il programma", true, false, 0, 0},
        {"dal server, che si chiude da solo", true, false, 60000, 0},
        {"dal server, senza pulsante", true, false, -1, 16},
    };
    // Each case opens although twenty boxes are open already: the limit holds back only server
    // messages that are plain, with OK and without timer or delay.
    for (const Caso& c : casi) {
        const QString testo = QString::fromLatin1(c.nome);
        const QString chiave =
            c.dalServer ? Generale::MostraMessaggioDalServer(testo, nullptr, false, c.conTimer, c.chiudendo, c.Buttons)
                        : MostraMessaggio(testo, nullptr, false, c.conTimer, c.chiudendo, c.Buttons);
        frmMsgBox* box = Box(chiave);
        ASSERT_NE(box, nullptr) << c.nome;
        EXPECT_TRUE(box->isVisible()) << c.nome;
        EXPECT_EQ(box->lblTesto->text(), testo) << c.nome;
    }
    // A modal box holds its caller: it opens at once, and the call returns once it has closed.
    bool aperto = false;
    // The modal box is looked for among the windows, because its key comes back only after it has
    // closed.
    QTimer::singleShot(50, [&] {
        for (frmMsgBox* box : BoxVisibili())
            if (box->isModal()) {
                aperto = true;
                PremiOk(box);
            }
    });
    Generale::MostraMessaggioDalServer(QStringLiteral("modale"), nullptr, true, false, -1, 0);
    // Tells a box that opened and was closed from a call that returned without showing anything.
    EXPECT_TRUE(aperto);
    // Closing the modal box freed no place: 25 boxes are still open, more than the twenty allowed,
    // so the message goes on waiting.
    EXPECT_EQ(CodaMsgBox().InAttesa(), 1);
    EXPECT_EQ(CodaMsgBox().Count(), 20 + 5);
}

TEST_F(Messaggi, IBoxInAttesaSeNeVannoConCioCheSiChiude)
{
    // Closing every box drops those that wait: they would only open to be closed.
    RiempiDalServer();
    for (int i = 0; i < 5; ++i)
        DalServer(QStringLiteral("attesa"));
    CodaMsgBox().Azzera();
    // A turn of the event loop, in which a message left in the line would open.
    Svuota();
    EXPECT_EQ(CodaMsgBox().Count(), 0);
    EXPECT_EQ(CodaMsgBox().InAttesa(), 0);

    // So does closing the windows for a reconnection.
    QStringList aperti = RiempiDalServer();
    DalServer(QStringLiteral("attesa"));
    StatoSessione::InizioChiusuraFinestre();
    // While windows are being closed, a freed place is not filled and the line is emptied instead:
    // 19 open, none waiting.
    PremiOk(Box(aperti[0]));
    Svuota();
    StatoSessione::FineChiusuraFinestre();
    EXPECT_EQ(CodaMsgBox().Count(), 19);
    EXPECT_EQ(CodaMsgBox().InAttesa(), 0);

    // A box whose owner has gone would have gone with it.
    DalServer(QStringLiteral("riempie"));
    auto* tavolo = new QWidget;
    tavolo->show();
    // With "riempie" the queue is at twenty again, so this message and "dopo" both wait, this one
    // ahead.
    Generale::MostraMessaggioDalServer(QStringLiteral("del tavolo"), tavolo, false, false, -1, 0);
    const QString dopo = DalServer(QStringLiteral("dopo"));
    delete tavolo;
    aperti = QStringList();
    // Earlier closings make the old list of keys out of date, so it is read again from the open
    // boxes.
    for (clsUrgenti* voce : CodaMsgBox().NewEnum())
        aperti << QString::number(voce->Finestra->MioIndice);
    PremiOk(Box(aperti[0]));
    Svuota();
    // One free place emptied a line of two: the message of the deleted owner was dropped and
    // "dopo" opened in its stead.
    EXPECT_EQ(CodaMsgBox().InAttesa(), 0);
    ASSERT_NE(Box(dopo), nullptr);
    EXPECT_EQ(BoxVisibili().size(), 20);
}

// Keeps the loaded heading text and puts it back after each test, because one test empties this
// global and the others depend on it.
class Avvisi : public ProvaKit
{
protected:
    void TearDown() override
    {
        DefScritte::dichiaro::AvvisoDa = avvisoDa_;
        ProvaKit::TearDown();
    }
    // Positions count from 1, so the count is also the position of the newest notice. Null when
    // the queue has no entry there.
    frmMsgBox* Ultimo() const
    {
        clsUrgenti* voce = CodaUrgenti().Item(CodaUrgenti().Count());
        return voce ? voce->Finestra.data() : nullptr;
    }
    // Read when the fixture is made, before the test body can change the global.
    QString avvisoDa_ = DefScritte::dichiaro::AvvisoDa;
};

TEST_F(Avvisi, LIntestazioneDipendeDaChiLoManda)
{
    struct Caso
    {
        const char* mittente;
        const char* atteso;
    } casi[] = {
        {"Server", "Torneo alle 21"},
        {"SERVER", "Torneo alle 21"},
        {"server", "Torneo alle 21"},
        {"Server_1", "Avviso dallo Staff\nTorneo alle 21"},
        {"SERVER_1", "Avviso dallo Staff\nTorneo alle 21"},
        {"Mario<b>", "Avviso da Mario<b>\nTorneo alle 21"},
    };
    // The sender is compared without regard to case. "Server" gives no heading, "Server_1" names
    // the staff, and another name is shown as it is, markup included. The notices stay open, but
    // are few enough for the newest to open at once.
    for (const Caso& c : casi) {
        Generale::MostraAvvisoUrgente(QString::fromLatin1(c.mittente), QStringLiteral("Torneo alle 21"), true);
        ASSERT_NE(Ultimo(), nullptr) << c.mittente;
        EXPECT_EQ(Ultimo()->lblTesto->text(), QString::fromLatin1(c.atteso)) << c.mittente;
    }
    // With the loaded text empty only the fixed ending "llo Staff" is left, which shows that the
    // staff heading is joined from the two.
    DefScritte::dichiaro::AvvisoDa.clear();
    Generale::MostraAvvisoUrgente(QStringLiteral("Server_1"), QStringLiteral("x"), true);
    EXPECT_EQ(Ultimo()->lblTesto->text(), QStringLiteral("llo Staff\nx"));
}

TEST_F(Avvisi, StaVersoSinistraENonSiChiudeDaSolo)
{
    Generale::MostraAvvisoUrgente(QStringLiteral("Server"), QStringLiteral("Manutenzione"), false, 5, true);
    frmMsgBox* box = Ultimo();
    ASSERT_NE(box, nullptr);
    // An eighth of the free width instead of half: a box 320 wide stands at 480 / 8 = 60. The
    // height is centred as for ordinary boxes.
    EXPECT_EQ(box->x(), Vb::ArrotondaPari((800 - box->width()) / 8.0));
    EXPECT_EQ(box->y(), Vb::ArrotondaPari((800 - box->height()) / 2.0));
    EXPECT_TRUE(box->Urgente());
    EXPECT_EQ(box->Chiusura(), -1);
    EXPECT_EQ(box->parentWidget(), nullptr);
    // The 5 passed above is in seconds.
    EXPECT_EQ(box->tmrUrgente->interval(), 5000);
    EXPECT_FALSE(box->tmrChiudi->isActive());
    // The ordinary queue knows nothing of it.
    EXPECT_EQ(CodaMsgBox().Count(), 0);
    PremiOk(box);
    EXPECT_EQ(CodaUrgenti().Count(), 0);
    // OK on a notice closes it alone and never asks for a shutdown.
    EXPECT_EQ(principale.chiusure, 0);
}

TEST_F(Avvisi, UnaRafficaApreVentiAvvisiEGliAltriAspettano)
{
    for (int i = 0; i < 25; ++i)
        Generale::MostraAvvisoUrgente(QStringLiteral("Server"), QStringLiteral("avviso %1").arg(i), true);
    EXPECT_EQ(CodaUrgenti().Count(), 20);
    // Notices have the same limit of twenty, counted apart from the ordinary boxes.
    EXPECT_EQ(CodaUrgenti().InAttesa(), 5);
    EXPECT_EQ(BoxVisibili().size(), 20);
    NessunoNascondeUnAltro();
    frmMsgBox* primo = CodaUrgenti().Item(1)->Finestra;
    EXPECT_EQ(primo->x(), Vb::ArrotondaPari((800 - primo->width()) / 8.0));
    // The key is kept as a number, to recognise this notice after the queue has moved up.
    const int64_t secondo = CodaUrgenti().Item(2)->Finestra->MioIndice;

    PremiOk(primo);
    Svuota();
    EXPECT_EQ(CodaUrgenti().Count(), 20);
    EXPECT_EQ(CodaUrgenti().InAttesa(), 4);
    // The second notice is now the oldest, so the turn is its own; the newcomer joined at the end.
    EXPECT_TRUE(CodaUrgenti().IsPrimo(secondo));
    frmMsgBox* arrivato = CodaUrgenti().Item(20)->Finestra;
    EXPECT_EQ(arrivato->lblTesto->text(), QStringLiteral("avviso 20"));
    EXPECT_TRUE(arrivato->isVisible());
    EXPECT_TRUE(arrivato->Urgente());
    // The notice that waited got its timer when it opened, with the usual one second.
    EXPECT_EQ(arrivato->tmrUrgente->interval(), 1000);
    NessunoNascondeUnAltro();
    // The ordinary queue knows nothing of them.
    EXPECT_EQ(CodaMsgBox().Count(), 0);
    EXPECT_EQ(CodaMsgBox().InAttesa(), 0);
}

TEST_F(Avvisi, SoloIlPiuVecchioTornaDavanti)
{
    for (int i = 0; i < 3; ++i)
        Generale::MostraAvvisoUrgente(QStringLiteral("Server"), QStringLiteral("avviso %1").arg(i), true);
    ASSERT_EQ(CodaUrgenti().Count(), 3);
    frmMsgBox* primo = CodaUrgenti().Item(1)->Finestra;
    frmMsgBox* secondo = CodaUrgenti().Item(2)->Finestra;
    EXPECT_EQ(primo->tmrUrgente->interval(), 1000);
    EXPECT_TRUE(CodaUrgenti().IsPrimo(primo->MioIndice));
    EXPECT_FALSE(CodaUrgenti().IsPrimo(secondo->MioIndice));
    // Both stay in the queue while hidden, and only the oldest may show itself again. The second
    // has to stay hidden until the first is closed.
    primo->hide();
    secondo->hide();
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return primo->isVisible(); }, 2500));
    EXPECT_FALSE(secondo->isVisible());
    PremiOk(primo);
    EXPECT_TRUE(CodaUrgenti().IsPrimo(secondo->MioIndice));
    EXPECT_TRUE(Eventi::AttendiFinche([&] { return secondo->isVisible(); }, 2500));
}

} // namespace
