// Every kind of window of the program that owns message boxes, on a member logged in to the
// scripted server: a box that closes brings its owner forward while the owner is on screen (a
// minimised one is restored), and leaves an owner that was hidden or closed meanwhile as it is.
// The end-of-game window does the same for its table.
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "community/frmInviaMail.h"
#include "community/frmProfilo.h"
#include "community/frmSpendiFiorini.h"
#include "community/frmUploadImmagine.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "tables_setup/frmCreaPrivato.h"
#include "tables_setup/frmSelBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/colMsgBox.h"
#include "ui/frmMsgBox.h"
#include "ui/frmReport.h"

#include <QPointer>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

frmMsgBox* Box(const QString& chiave)
{
    clsUrgenti* voce = Generale::CodaMsgBox().Item(chiave);
    return voce ? voce->Finestra.data() : nullptr;
}

void PremiOk(QWidget* box)
{
    if (auto* msg = qobject_cast<frmMsgBox*>(box))
        QTest::mouseClick(msg->cmdOk, Qt::LeftButton, {}, QPoint(10, 5));
    else if (auto* gratz = qobject_cast<frmGratz*>(box))
        QTest::mouseClick(gratz->cmdEsci, Qt::LeftButton, {}, QPoint(10, 5));
}

} // namespace

class ProprietariNascosti : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro({.quiete = true});
        if (HasFatalFailure())
            return;
    }

    void TearDown() override
    {
        delete tavolo_.data();
        Generale::AzzeraTavoli();
        frmProfilo::Scarica();
        AmbienteClient::TearDown();
    }

    // A table window of two in slot 0, without its set-up: only its showing and hiding matter here.
    QWidget* Tavolo()
    {
        if (!tavolo_) {
            tavolo_ = new frmBurraco;
            tavolo_->setObjectName(QStringLiteral("frmBurraco"));
            tavolo_->Carte().NumeroGiocatori = 2;
            tavolo_->Carte().IDTavolo = 77;
            tavolo_->setProperty("IDTavolo", 77);
            Generale::FinestreTavolo[0] = tavolo_.data();
            Generale::IDTavoli[0] = 77;
        }
        return tavolo_;
    }

    QPointer<frmBurraco> tavolo_;
};

TEST_F(ProprietariNascosti, AClosingBoxBringsItsOwnerBackOnlyWhileTheOwnerIsOnScreen)
{
    struct Caso
    {
        const char* nome;
        // The owner, loaded; the test shows it.
        std::function<QWidget*()> proprietario;
        // Opens the window over the owner that brings the owner back when it closes.
        std::function<QWidget*(QWidget*)> sopra;
        // A dialog that the user closes (the lobby, the login window and a table have closings of
        // their own: a log-out, the shutdown, leaving the table).
        bool chiudibile;
    };
    const auto messaggio = [](QWidget* p) -> QWidget* {
        return Box(Generale::MostraMessaggio(QStringLiteral("Un avviso"), p, false, false, -1, 0));
    };
    // A note of the server that waited for a place among the open boxes, and opened once one closed.
    const auto inAttesa = [](QWidget* p) -> QWidget* {
        QStringList piene;
        for (int i = 0; i < colMsgBox::MassimoAperti; ++i)
            piene << Generale::MostraMessaggioDalServer(QStringLiteral("pieno %1").arg(i), nullptr, false, false, -1,
                                                        0);
        const QString chiave = Generale::MostraMessaggioDalServer(QStringLiteral("atteso"), p, false, false, -1, 0);
        EXPECT_EQ(Box(chiave), nullptr);
        for (const QString& c : piene)
            if (frmMsgBox* b = Box(c))
                b->close();
        AmbienteClient::AttendiFinche([&] { return Box(chiave) != nullptr; }, 2000);
        return Box(chiave);
    };
    // The end-of-game window, which gives its table back when it closes.
    const auto risultato = [](QWidget* tavolo) -> QWidget* {
        auto* g = new frmGratz(tavolo);
        g->SetProprietario(tavolo);
        g->SettaLabel(QStringLiteral("Punteggio finale"), QStringLiteral("Vinto"), 1, 1, {QString()}, false);
        Generale::Mostra(g, true, 0, tavolo);
        return g;
    };
    const Caso casi[] = {
        {"the lobby", [] { return frmListaUtenti::Istanza(); }, messaggio, false},
        {"the login window", [] { return &Principale(); }, messaggio, false},
        {"a table window", [this] { return Tavolo(); }, messaggio, false},
        {"the table options window", [] { return &frmSelBurraco::Istanza(); }, messaggio, true},
        {"the private table window", [] { return &frmCreaPrivato::Istanza(); }, messaggio, true},
        {"the report window", [] { return new frmReport; }, messaggio, true},
        {"the profile", [] { return frmProfilo::Istanza(); }, messaggio, true},
        {"the mail window", [] { return new frmInviaMail; }, messaggio, true},
        {"the prize shop", [] { return new frmSpendiFiorini; }, messaggio, true},
        {"the avatar window", [] { return &frmUploadImmagine::Istanza(); }, messaggio, true},
        {"the lobby, under a server note that waited", [] { return frmListaUtenti::Istanza(); }, inAttesa, false},
        {"a table, under its end-of-game window", [this] { return Tavolo(); }, risultato, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QPointer<QWidget> proprietario = c.proprietario();
        ASSERT_FALSE(proprietario.isNull());

        // On screen, minimised: the box's closing gives it back.
        Generale::Mostra(proprietario, false, 0, nullptr);
        ASSERT_TRUE(proprietario->isVisible());
        QPointer<QWidget> box = c.sopra(proprietario);
        ASSERT_FALSE(box.isNull());
        proprietario->showMinimized();
        PremiOk(box);
        Attendi(20);
        EXPECT_TRUE(box.isNull() || !box->isVisible());
        ASSERT_FALSE(proprietario.isNull());
        EXPECT_TRUE(proprietario->isVisible());
        EXPECT_FALSE(proprietario->isMinimized());

        // Hidden while its box is open: the box's closing leaves it hidden.
        box = c.sopra(proprietario);
        ASSERT_FALSE(box.isNull());
        Generale::Nascondi(proprietario);
        ASSERT_TRUE(box->isVisible());
        PremiOk(box);
        Attendi(20);
        ASSERT_FALSE(proprietario.isNull());
        EXPECT_FALSE(proprietario->isVisible()) << "a hidden owner came back";

        // Closed while its box is open: a window that goes takes its box with it, one that stays
        // loaded stays closed, and nothing comes back.
        if (!c.chiudibile)
            continue;
        Generale::Mostra(proprietario, false, 0, nullptr);
        box = c.sopra(proprietario);
        ASSERT_FALSE(box.isNull());
        proprietario->close();
        if (box)
            PremiOk(box);
        Attendi(20);
        EXPECT_TRUE(box.isNull() || !box->isVisible());
        EXPECT_TRUE(proprietario.isNull() || !proprietario->isVisible()) << "a closed owner came back";
        // The profile stays loaded when closed; the next use loads it afresh.
        if (proprietario && proprietario == frmProfilo::Caricata())
            frmProfilo::Scarica();
    }
    EXPECT_EQ(Generale::CodaMsgBox().Count(), 0);
}
