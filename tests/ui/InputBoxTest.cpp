/*
 * Answers the program's text question from inside its own wait. Chiedi arms a short timer and
 * enters Generale::ChiediTesto, which returns only when the box is done; the timer's callback
 * finds the visible box by its prompt and types or clicks on it, and the test then checks the
 * string that came back. Cancelling, a close by the program and the death of the owner all give an
 * empty string. A callback has to end its question, or the test stays inside the call.
 */
#include "tests/ui/KitUi.h"
#include "ui/frmInputBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The input boxes on screen, the newest last.
QList<frmInputBox*> BoxAperti()
{
    QList<frmInputBox*> aperti;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmInputBox*>(w); box && box->isVisible())
            aperti << box;
    return aperti;
}

// Gives null when no visible box has this prompt. The label's text can be compared although the
// label itself is hidden, since the prompt is painted on the box.
frmInputBox* BoxConPrompt(const QString& prompt)
{
    for (frmInputBox* box : BoxAperti())
        if (box->lblPrompt->text() == prompt)
            return box;
    return nullptr;
}

void Clic(Superficie* pulsante)
{
    QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(10, 10));
}

class Domande : public ProvaKit
{
protected:
    // Asks, and while the box waits runs `risposta` on it.
    QString Chiedi(const QString& prompt, const QString& predef, bool numerico,
                   std::function<void(frmInputBox*)> risposta, QWidget* proprietario = nullptr)
    {
        // Armed before the call because ChiediTesto holds this thread until the answer. The copies
        // of `prompt` and `risposta` belong to the timer.
        QTimer::singleShot(20, [=] { risposta(BoxConPrompt(prompt)); });
        return Generale::ChiediTesto(prompt, predef, numerico, proprietario);
    }
};

TEST_F(Domande, LaRispostaEComeScritta)
{
    const QString r = Chiedi(QStringLiteral("Nick?"), QString(), false, [](frmInputBox* box) {
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box->txtInput, QStringLiteral("  Mario "));
        Clic(box->cmdOk);
    });
    // Two spaces before and one after survive: the answer is not trimmed.
    EXPECT_EQ(r, QStringLiteral("  Mario "));
    EXPECT_TRUE(BoxAperti().isEmpty());
}

TEST_F(Domande, InvioNelCampoConferma)
{
    const QString r = Chiedi(QStringLiteral("Password del tavolo"), QString(), false, [](frmInputBox* box) {
        QTest::keyClicks(box->txtInput, QStringLiteral("segreta"));
        QTest::keyClick(box->txtInput, Qt::Key_Return);
    });
    EXPECT_EQ(r, QStringLiteral("segreta"));
}

TEST_F(Domande, OkACampoVuotoNonFaNullaEAnnullaRendeVuoto)
{
    bool restaAperto = false;
    const QString r = Chiedi(QStringLiteral("Nick?"), QString(), false, [&](frmInputBox* box) {
        Clic(box->cmdOk);
        QTest::keyClick(box->txtInput, Qt::Key_Enter);
        // Read after both ways of confirming an empty field, while the box still exists.
        // Cancelling then has to drop "scritto" as well.
        restaAperto = box->isVisible() && !box->flgFine;
        QTest::keyClicks(box->txtInput, QStringLiteral("scritto"));
        Clic(box->cmdCancella);
    });
    EXPECT_TRUE(restaAperto);
    EXPECT_EQ(r, QString());
}

TEST_F(Domande, IlTestoPropostoESelezionatoEScrivendoSiSostituisce)
{
    const QString r = Chiedi(QStringLiteral("Nick?"), QStringLiteral("Giovanni"), false, [](frmInputBox* box) {
        EXPECT_EQ(box->txtInput->text(), QStringLiteral("Giovanni"));
        // The selection is read only after the box is active, the field has the focus and pending
        // events have run. Typing over a full selection replaces it, so "Giovanni" becomes "Ugo"
        // and not "GiovanniUgo".
        box->activateWindow();
        box->txtInput->setFocus();
        QApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::qWait(10);
        EXPECT_EQ(box->txtInput->selectedText(), QStringLiteral("Giovanni"));
        QTest::keyClicks(box->txtInput, QStringLiteral("Ugo"));
        Clic(box->cmdOk);
    });
    EXPECT_EQ(r, QStringLiteral("Ugo"));
}

TEST_F(Domande, InModoNumericoPassanoSoloCifreETastiDiModifica)
{
    const QString r = Chiedi(QStringLiteral("Giorni"), QString(), true, [](frmInputBox* box) {
        QTest::keyClicks(box->txtInput, QStringLiteral("a1-2.3b,"));
        EXPECT_EQ(box->txtInput->text(), QStringLiteral("123"));
        // The cursor goes before the 3, Backspace takes the 2, Right returns to the end and 4 is
        // added; Left then puts the cursor before the 4 for Delete.
        QTest::keyClick(box->txtInput, Qt::Key_Left);
        QTest::keyClick(box->txtInput, Qt::Key_Backspace); // "13"
        QTest::keyClick(box->txtInput, Qt::Key_Right);
        QTest::keyClick(box->txtInput, Qt::Key_4); // "134"
        QTest::keyClick(box->txtInput, Qt::Key_Left);
        QTest::keyClick(box->txtInput, Qt::Key_Delete); // "13"
        // The cursor stays after the 3, so the 7 gives "137"; had Home worked, the answer would be
        // "713".
        QTest::keyClick(box->txtInput, Qt::Key_Home);   // not a key of the numeric box
        QTest::keyClick(box->txtInput, Qt::Key_7, Qt::KeypadModifier);
        QTest::keyClick(box->txtInput, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(r, QStringLiteral("137"));
}

TEST_F(Domande, DueDomandeInsiemeHannoCiascunaLaSuaRisposta)
{
    QString seconda;
    // Runs inside the wait of "Prima", so the call for "Seconda" is nested in it. "Prima" is
    // answered about 50 ms from the start and "Seconda" about 80 ms, yet the outer call can return
    // only after the inner one: both answers must be kept apart until then.
    QTimer::singleShot(20, [&] {
        // While the first question waits, a second one is asked; the first is answered first.
        QTimer::singleShot(30, [] {
            frmInputBox* prima = BoxConPrompt(QStringLiteral("Prima"));
            ASSERT_NE(prima, nullptr);
            QTest::keyClicks(prima->txtInput, QStringLiteral("alfa"));
            Clic(prima->cmdOk);
        });
        QTimer::singleShot(60, [] {
            frmInputBox* box = BoxConPrompt(QStringLiteral("Seconda"));
            ASSERT_NE(box, nullptr);
            QTest::keyClicks(box->txtInput, QStringLiteral("beta"));
            Clic(box->cmdOk);
        });
        seconda = Generale::ChiediTesto(QStringLiteral("Seconda"), QString(), false, nullptr);
    });
    const QString prima = Generale::ChiediTesto(QStringLiteral("Prima"), QString(), false, nullptr);
    EXPECT_EQ(prima, QStringLiteral("alfa"));
    EXPECT_EQ(seconda, QStringLiteral("beta"));
}

TEST_F(Domande, UnBoxChiusoDalProgrammaRendeVuoto)
{
    const QString r = Chiedi(QStringLiteral("Nick?"), QStringLiteral("x"), false, [](frmInputBox* box) {
        QTest::keyClicks(box->txtInput, QStringLiteral("yy"));
        box->close();
    });
    EXPECT_EQ(r, QString());

    // Also when its owner goes while it waits.
    auto* lobby = new QWidget;
    lobby->show();
    // The callback frees the owner, and the box with it, while ChiediTesto still waits. `lobby`
    // must not be touched after this call.
    const QString s = Chiedi(
        QStringLiteral("Nick?"), QString(), false, [lobby](frmInputBox*) { delete lobby; }, lobby);
    EXPECT_EQ(s, QString());
}

TEST_F(Domande, LAspettoDelBox)
{
    Chiedi(QStringLiteral("Inserisci il nick dell'utente da cercare"), QString(), false, [](frmInputBox* box) {
        EXPECT_EQ(box->size(), QSize(300, 200));
        EXPECT_EQ(box->cmdCancella->geometry(), QRect(50, 160, 100, 20));
        // The right edge, 180 + 100 = 280, lines up with that of the field, 20 + 260.
        EXPECT_EQ(box->cmdOk->geometry(), QRect(180, 160, 100, 20));
        EXPECT_EQ(box->txtInput->x(), 20);
        EXPECT_EQ(box->txtInput->width(), 260);
        EXPECT_FALSE(box->lblPrompt->isVisible());
        EXPECT_FALSE(box->mask().contains(QPoint(0, 0)));
        EXPECT_EQ(Pixel(box->Immagine(), 150, 1), 0x6A3C2Du);
        EXPECT_EQ(Pixel(box->Immagine(), 14, 100), 0x808080u);
        bool scuro = false;
        // The prompt's label is hidden, so one dark pixel in its area of the picture is the proof
        // that the text was painted. Both loops stop at the first one.
        for (int x = 20; x < 280 && !scuro; ++x)
            for (int y = 20; y < 85 && !scuro; ++y)
                scuro = qGray(box->Immagine().pixel(x, y)) < 60;
        EXPECT_TRUE(scuro);
        Clic(box->cmdCancella);
    });
}

} // namespace
