// Who has the keyboard when a window of the program opens: a window that opens by itself while the
// user types or picks in another window of the program opens over it without taking the keyboard,
// and the next click lands where it is aimed; a box that answers the user's own click, a window
// that opens while the user is at work nowhere, and a window brought forward on purpose take it.
#include "common/Generale.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "tests/ui/KitUi.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A window of the program the user works in: a line, a date with its calendar, a button.
class FinestraAlLavoro : public QWidget
{
public:
    FinestraAlLavoro()
    {
        Finestre::ImpostaSenzaBordo(this, true);
        setObjectName(QStringLiteral("frmProfilo"));
        auto* colonna = new QVBoxLayout(this);
        riga = new QLineEdit;
        data = new QDateEdit(QDate(1985, 3, 15));
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        data->setCalendarPopup(true);
        altra = new QLineEdit;
        pulsante = new QPushButton(QStringLiteral("Aggiorna"));
        // As the program's picture buttons: a click leaves the focus where it is.
        pulsante->setFocusPolicy(Qt::NoFocus);
        colonna->addWidget(riga);
        colonna->addWidget(data);
        colonna->addWidget(altra);
        colonna->addWidget(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, [this] { ++clic; });
        setGeometry(40, 40, 300, 200);
    }

    QLineEdit* riga;
    QDateEdit* data;
    QLineEdit* altra;
    QPushButton* pulsante;
    int clic = 0;
};

void Lascia(int millisecondi = 50)
{
    Eventi::Attendi(millisecondi);
}

// What the user is doing when the window opens.
enum class Lavoro { Riga, Data, Calendario };

class Tastiera : public ProvaKit
{
protected:
    void SetUp() override
    {
        ProvaKit::SetUp();
        // A table window the user watches, behind the window the user works in.
        tavolo = std::make_unique<QWidget>();
        Finestre::ImpostaSenzaBordo(tavolo.get(), true);
        tavolo->setGeometry(0, 0, 400, 400);
        Generale::Mostra(tavolo.get(), false, 0, nullptr);
        lavoro = std::make_unique<FinestraAlLavoro>();
        Generale::Mostra(lavoro.get(), false, 0, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(lavoro.get()));
    }

    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Generale::CodaMsgBox().Azzera();
        while (Generale::CodaUrgenti().Count() > 0) {
            if (frmMsgBox* b = Generale::CodaUrgenti().Item(1)->Finestra)
                b->close();
            else
                Generale::CodaUrgenti().Remove(1);
        }
        for (const QPointer<QWidget>& w : aperte)
            delete w.data();
        lavoro.reset();
        tavolo.reset();
        Lascia(20);
        ProvaKit::TearDown();
    }

    void Inizia(Lavoro cosa)
    {
        switch (cosa) {
        case Lavoro::Riga:
            lavoro->riga->setFocus();
            QTest::keyClicks(lavoro->riga, QStringLiteral("Bolo"));
            break;
        case Lavoro::Data:
            lavoro->data->setFocus();
            QTest::keyClick(lavoro->data, Qt::Key_Right);
            break;
        case Lavoro::Calendario:
            lavoro->data->setFocus();
            QTest::mouseClick(lavoro->data, Qt::LeftButton, {},
                              QPoint(lavoro->data->width() - 5, lavoro->data->height() / 2));
            break;
        }
        Lascia();
        ASSERT_EQ(QApplication::activeWindow(), lavoro.get());
        if (cosa == Lavoro::Calendario) {
            ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the calendar did not open";
        }
    }

public:
    std::unique_ptr<QWidget> tavolo;
    std::unique_ptr<FinestraAlLavoro> lavoro;
    std::vector<QPointer<QWidget>> aperte;
};

// A window that opens by itself: what the program shows from the server or a timer.
struct Apertura
{
    const char* nome;
    std::function<QWidget*(Tastiera&)> apri;
};

QWidget* NotaDelServer(Tastiera&)
{
    const QString chiave = Generale::MostraMessaggioDalServer(QStringLiteral("Il tavolo 12 e' stato chiuso"), nullptr,
                                                              false, false, -1, 0);
    clsUrgenti* voce = Generale::CodaMsgBox().Item(chiave);
    return voce ? voce->Finestra.data() : nullptr;
}

QWidget* AvvisoUrgente(Tastiera&)
{
    Generale::MostraAvvisoUrgente(QStringLiteral("Server_1"), QStringLiteral("Riavvio tra 5 minuti"), false, 5, false,
                                  false, {});
    const QList<clsUrgenti*> voci = Generale::CodaUrgenti().NewEnum();
    return voci.isEmpty() ? nullptr : voci.back()->Finestra.data();
}

} // namespace

TEST_F(Tastiera, AWindowThatOpensByItselfLeavesTheKeyboardWhereTheUserWorks)
{
    // A watched table's result: a window owned by the table window behind the user's window.
    const auto risultato = [](Tastiera& t) -> QWidget* {
        auto* finestra = new QWidget;
        Finestre::ImpostaSenzaBordo(finestra, false);
        finestra->setGeometry(60, 60, 180, 120);
        Generale::Mostra(finestra, true, 0, t.tavolo.get());
        return finestra;
    };
    const Apertura aperture[] = {
        {"a watched table's result", risultato},
        {"a note from the server", NotaDelServer},
        {"an urgent notice", AvvisoUrgente},
    };
    const struct
    {
        const char* nome;
        Lavoro cosa;
    } lavori[] = {
        {"typing in a line", Lavoro::Riga},
        {"typing a date", Lavoro::Data},
        {"picking a date in the calendar", Lavoro::Calendario},
    };
    for (const auto& l : lavori) {
        for (const Apertura& a : aperture) {
            SCOPED_TRACE(testing::Message() << l.nome << ", " << a.nome);
            Inizia(l.cosa);
            if (HasFatalFailure())
                return;
            QWidget* fuoco = QApplication::focusWidget();
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(fuoco, nullptr);

            QPointer<QWidget> aperta = a.apri(*this);
            ASSERT_FALSE(aperta.isNull());
            Lascia();
            EXPECT_TRUE(aperta->isVisible());
            EXPECT_EQ(QApplication::activeWindow(), lavoro.get());
            EXPECT_EQ(QApplication::focusWidget(), fuoco);
            EXPECT_EQ(QApplication::activePopupWidget(), popup);
            if (l.cosa == Lavoro::Riga) {
                EXPECT_EQ(lavoro->riga->text(), QStringLiteral("Bolo"));
            }

            // The next click lands in the user's window, and the window stays the user's.
            if (popup)
                popup->close();
            Lascia(20);
            const int prima = lavoro->clic;
            QTest::mouseClick(lavoro->pulsante, Qt::LeftButton);
            lavoro->altra->setFocus();
            QTest::keyClicks(lavoro->altra, QStringLiteral("x"));
            Lascia(20);
            EXPECT_EQ(lavoro->clic, prima + 1);
            EXPECT_EQ(QApplication::activeWindow(), lavoro.get());
            EXPECT_EQ(lavoro->altra->text(), QStringLiteral("x"));

            lavoro->riga->clear();
            lavoro->altra->clear();
            if (auto* box = qobject_cast<frmMsgBox*>(aperta.data()))
                box->close();
            else
                delete aperta.data();
            Lascia(20);
            lavoro->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(lavoro.get()));
        }
    }
}

TEST_F(Tastiera, AWindowAskedForOrBroughtForwardOnPurposeTakesTheKeyboard)
{
    // The user's own click, or Enter in the line being typed, asks for the box: it answers and
    // takes the keyboard, while the focus in the user's window still stands in the line.
    QPointer<frmMsgBox> risposta;
    const auto rispondi = [&] {
        const QString chiave =
            Generale::MostraMessaggio(QStringLiteral("Seleziona un premio."), lavoro.get(), false, false, -1, 0);
        risposta = Generale::CodaMsgBox().Item(chiave)->Finestra;
    };
    QObject::connect(lavoro->pulsante, &QPushButton::clicked, rispondi);
    QObject::connect(lavoro->riga, &QLineEdit::returnPressed, rispondi);
    for (const bool conInvio : {false, true}) {
        SCOPED_TRACE(conInvio ? "Enter" : "a click");
        lavoro->riga->setFocus();
        Lascia(20);
        if (conInvio)
            QTest::keyClick(lavoro->riga, Qt::Key_Return);
        else
            QTest::mouseClick(lavoro->pulsante, Qt::LeftButton);
        Lascia();
        ASSERT_FALSE(risposta.isNull());
        EXPECT_EQ(lavoro->focusWidget(), lavoro->riga);
        EXPECT_EQ(QApplication::activeWindow(), risposta.data());
        // Closed by the user, it gives the user's window back.
        QTest::mouseClick(risposta->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
        ASSERT_TRUE(QTest::qWaitForWindowActive(lavoro.get()));
        EXPECT_EQ(QApplication::focusWidget(), lavoro->riga);
    }

    // Nobody types and nothing is being picked: a note of the server comes up active as before.
    lavoro->pulsante->setFocus();
    QPointer<QWidget> nota = NotaDelServer(*this);
    Lascia();
    ASSERT_FALSE(nota.isNull());
    EXPECT_EQ(QApplication::activeWindow(), nota.data());
    nota->close();
    lavoro->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lavoro.get()));

    // A window that opened without the keyboard and is then brought forward on purpose takes it,
    // as the table window does at the start of the user's own turn.
    lavoro->riga->setFocus();
    Lascia(20);
    auto* altro = new QWidget;
    aperte.emplace_back(altro);
    Finestre::ImpostaSenzaBordo(altro, false);
    altro->setGeometry(0, 0, 200, 200);
    Generale::Mostra(altro, false, 0, nullptr);
    Lascia();
    ASSERT_EQ(QApplication::activeWindow(), lavoro.get()) << "it opened with the keyboard";
    Generale::PortaInPrimoPiano(altro);
    Lascia();
    EXPECT_EQ(QApplication::activeWindow(), altro);
    lavoro->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lavoro.get()));

    // A window with its place in the task bar (a table to sit at or watch, a profile, a mail)
    // opens only because the user asked for it, even when the server answers long after the
    // click: it takes the keyboard while the user types elsewhere.
    lavoro->riga->setFocus();
    QTest::keyClicks(lavoro->riga, QStringLiteral("ciao"));
    Lascia(20);
    auto* chiesta = new QWidget;
    aperte.emplace_back(chiesta);
    Finestre::ImpostaSenzaBordo(chiesta, true);
    chiesta->setGeometry(0, 0, 200, 200);
    Generale::Mostra(chiesta, false, 0, nullptr);
    Lascia();
    EXPECT_EQ(QApplication::activeWindow(), chiesta);
    EXPECT_EQ(lavoro->riga->text(), QStringLiteral("ciao"));
}
