// The mailbox and the compose and read window on the real lobby of a member logged in to the Hall,
// against the scripted server: the menu's two mail items, the folders and their lists, reading,
// deleting and answering, the bytes a sent mail goes out as, written here by hand from the message
// tables, the windows the send results close or leave, the drafts that reading leaves alone, and the
// drafts that a dropped link closes and the next login opens again.
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "community/BozzeMail.h"
#include "community/frmInviaMail.h"
#include "community/frmVediMail.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "protocol/Generale_Invio.h"
#include "tests/community/ComunitaPosta.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/InvioRifiutato.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

QByteArray Record(const char* id, const QByteArray& mitt, const QByteArray& dest, const char* letto,
                  const QByteArray& oggetto)
{
    return Esa(id) + Campo(mitt) + Campo(dest) + Campo("25/12/2026 18:30:00") + Esa(letto) + Campo(oggetto);
}

// Three received mails, the second unread.
QByteArray TreRicevuti(const char* secondoLetto = "00")
{
    return Server(161, Esa("03") + Record("07000000", "Tancredi", "Ludovica", "01", "Auguri") +
                           Record("08000000", "Clotilde", "Ludovica", secondoLetto, "Re: Torneo") +
                           Record("09000000", "Corrado", "Ludovica", "02", "<b>Ciao</b>"));
}

QByteArray UnaMail()
{
    return Server(162, Campo("Tancredi") + Campo("Ludovica") + Campo("25/12/2026 18:30:00") + Esa("01") +
                           Campo("Auguri") + Campo("Buon Natale\r\na tutti"));
}

QByteArray Esito(const char* azioneEsito)
{
    return Server(-4096, Esa(azioneEsito));
}

QByteArray ListaMail(bool ricevuti)
{
    return Client(1, 92, Esa(ricevuti ? "01" : "00"));
}

QByteArray LeggiMail(const char* id, bool leggi)
{
    return Client(1, 94, Esa(id) + Esa(leggi ? "01" : "00"));
}

QList<frmInviaMail*> FinestreMail()
{
    QList<frmInviaMail*> tutte;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmInviaMail*>(w); f && f->isVisible())
            tutte << f;
    return tutte;
}

// The one mail window on screen that was not among `prima`.
frmInviaMail* NuovaFinestra(const QList<frmInviaMail*>& prima)
{
    frmInviaMail* nuova = nullptr;
    for (frmInviaMail* f : FinestreMail()) {
        if (prima.contains(f))
            continue;
        EXPECT_EQ(nuova, nullptr) << "one new mail window";
        nuova = f;
    }
    return nuova;
}

// The three boxes of a mail window, as they stand.
struct Caselle
{
    QString destinatario;
    QString oggetto;
    QString testo;
    bool operator==(const Caselle&) const = default;
};

Caselle Contenuto(const frmInviaMail& f)
{
    return {f.rtbDestinatario->text(), f.rtbOggetto->text(), f.rtbTesto->toPlainText()};
}

void PrintTo(const Caselle& c, std::ostream* os)
{
    *os << '{' << c.destinatario.toStdString() << " | " << c.oggetto.toStdString() << " | " << c.testo.toStdString()
        << '}';
}

// The mail read, as UnaMail sends it.
Caselle Letta()
{
    return {QStringLiteral("Tancredi"), QStringLiteral("Auguri"), QStringLiteral("Buon Natale\na tutti")};
}

// The one window on screen showing a mail read.
frmInviaMail* FinestraLettura()
{
    frmInviaMail* lettura = nullptr;
    for (frmInviaMail* f : FinestreMail()) {
        if (!f->InLettura())
            continue;
        EXPECT_EQ(lettura, nullptr) << "one read window";
        lettura = f;
    }
    return lettura;
}

// The actions of the client messages in `dati`, read from their headers as the message tables give
// them: a 4-byte length that counts the header too, the room, the action.
QList<int16_t> Azioni(const QByteArray& dati)
{
    QList<int16_t> azioni;
    qsizetype i = 0;
    while (i + 8 <= dati.size()) {
        const auto lunghezza = qFromLittleEndian<quint32>(dati.constData() + i);
        azioni << qFromLittleEndian<qint16>(dati.constData() + i + 6);
        if (lunghezza < 8)
            break;
        i += lunghezza;
    }
    EXPECT_EQ(i, dati.size()) << "whole messages";
    return azioni;
}

// Types into a box as the user does.
void Scrivi(QWidget* box, const QString& testo)
{
    box->setFocus();
    QTest::keyClicks(box, testo);
}

class Posta : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediInQuiete();
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        ServiziComunita::Registra(&comunita);
        Attendi(50);
        server.PrendiRicevuti();
    }
    void TearDown() override
    {
        vivo_.reset();
        // A mail window takes its own boxes with it: each window is deleted only while it is still there.
        QList<QPointer<QWidget>> finestre;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmInviaMail*>(w) || qobject_cast<frmVediMail*>(w))
                finestre << w;
        for (const QPointer<QWidget>& w : finestre)
            delete w.data();
        // A send left waiting by a test is no business of the next one, nor a draft left kept.
        frmInviaMail::InviiSenzaEsito();
        BozzeMail::Riprendi(QString());
        ServiziComunita::Registra(nullptr);
        AmbienteClient::TearDown();
    }

    // The mailbox as "Vedi messaggi" opens it, with the received list arrived.
    frmVediMail& Casella(const QByteArray& lista = TreRicevuti())
    {
        frmMenu::Predefinita().mnuMailVedi->trigger();
        frmVediMail* c = frmVediMail::Caricata();
        EXPECT_NE(c, nullptr);
        EXPECT_EQ(Inviato(), ListaMail(true));
        server.Invia(lista);
        // The buttons wait for the list.
        EXPECT_TRUE(AttendiFinche([c] { return c->cmdCancella->isEnabled(); }));
        return *c;
    }

    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    // The link drops; the client reconnects, as client number `clienti` of the server, and logs the
    // user in again by itself, the server answering `esito`. The new link's keep-alive is answered,
    // so it stays the only link from here on.
    void CadeIlCollegamento(int clienti, const QByteArray& esito = Wire::LoginAccettato(1, 2))
    {
        vivo_.reset();
        ChiudiModali(true);
        server.Chiudi();
        ASSERT_TRUE(AttendiFinche([this, clienti] { return server.Clienti() == clienti; }, 15000));
        server.Tollera(Wire::Saluto);
        server.Aspetta(Wire::Saluto, Wire::RispostaSalutoAttuale());
        server.Aspetta(Wire::Login("Ludovica", "segreta"), esito);
        ASSERT_TRUE(AttendiCopione());
        ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRiconnessione; }, 10000));
        ChiudiModali(false);
        if (!vivo_) {
            vivo_ = std::make_unique<QTimer>();
            vivo_->setInterval(200);
            QObject::connect(vivo_.get(), &QTimer::timeout, [this] { server.Invia(Wire::RispostaSalutoAttuale()); });
            vivo_->start();
        }
    }

    static QString Cella(frmVediMail& c, int r, int col) { return c.grdMail->Modello().TextMatrix(r, col); }

    bool Segno() const { return f->imgMnuMail->accessibleDescription() == QStringLiteral("Nuovi messaggi"); }

    frmListaUtenti* f = nullptr;
    ComunitaPosta comunita;
    std::unique_ptr<QTimer> vivo_;
};

TEST_F(Posta, TheMenuOpensTheReceivedFolderAndItsListFillsTheGrid)
{
    frmVediMail& c = Casella();
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(c.Ricevuti());
    const ModelloGriglia& g = c.grdMail->Modello();
    EXPECT_EQ(g.Rows(), 21) << "3 mails and 17 filler rows";
    EXPECT_EQ(Cella(c, 0, 1), QStringLiteral("Inviato da"));
    EXPECT_EQ(Cella(c, 0, 2), QStringLiteral("Inviato il"));
    EXPECT_EQ(Cella(c, 0, 3), QStringLiteral("Oggetto"));
    EXPECT_EQ(Cella(c, 1, 0), QStringLiteral("7"));
    EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Tancredi"));
    EXPECT_EQ(Cella(c, 1, 2), QStringLiteral("25/12/2026 18:30"));
    EXPECT_EQ(Cella(c, 2, 3), QStringLiteral("Re: Torneo"));
    EXPECT_EQ(Cella(c, 3, 3), QStringLiteral("<b>Ciao</b>"));
    EXPECT_EQ(Cella(c, 2, 5), QStringLiteral("0"));
    EXPECT_EQ(Cella(c, 4, 0), QString()) << "a filler row";
    // The unread mail is bold, the read ones not.
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(g.CellFontBold(2, col), std::optional<bool>(true));
        EXPECT_EQ(g.CellFontBold(1, col), std::optional<bool>(false));
    }
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(g.Redraw());
    EXPECT_TRUE(c.cmdCancella->isVisible() && c.cmdCancella->isEnabled());
    EXPECT_TRUE(c.cmdRispondi->isVisible() && c.cmdRispondi->isEnabled());
}

TEST_F(Posta, TheMailMarkGoesOffOnlyForAReceivedListWithNothingUnread)
{
    const struct
    {
        const char* nome;
        bool inviati;
        QByteArray lista;
        bool segnoDopo;
    } casi[] = {
        {"RicevutiTuttiLetti", false, TreRicevuti("01"), false},
        {"RicevutiVuoto", false, Server(161, Esa("00")), false},
        {"RicevutiConUnNonLetto", false, TreRicevuti("00"), true},
        {"InviatiTuttiLetti", true, TreRicevuti("01"), true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        f->SetNuoviMessaggi(true);
        frmVediMail& c = frmVediMail::Istanza();
        c.ImpostaForm(caso.inviati);
        EXPECT_EQ(Inviato(), ListaMail(!caso.inviati));
        server.Invia(caso.lista);
        ASSERT_TRUE(AttendiFinche([&c] {
            return c.cmdLeggi->isEnabled() && c.grdMail->Modello().Rows() == 21 && c.cmdCancella->isEnabled();
        }));
        Attendi(50);
        EXPECT_EQ(Segno(), caso.segnoDopo);
    }
}

TEST_F(Posta, ListsOfManyMailsAndEmptyOnes)
{
    QByteArray venticinque = Esa("19");
    for (int i = 0; i < 25; ++i)
        venticinque += Record("01000000", "Tancredi", "Ludovica", "01", "x");
    frmVediMail& c = Casella(Server(161, venticinque));
    EXPECT_EQ(c.grdMail->Modello().Rows(), 26) << "no filler row";
    server.Invia(Server(161, Esa("00")));
    ASSERT_TRUE(AttendiFinche([&c] { return c.grdMail->Modello().TextMatrix(1, 0).isEmpty(); }));
    EXPECT_EQ(c.grdMail->Modello().Rows(), 21);
    EXPECT_EQ(c.grdMail->Modello().Row(), 1);
}

TEST_F(Posta, AListCutShortLeavesTheGridAsItWasAndPainting)
{
    frmVediMail& c = Casella();
    const QByteArray intera = TreRicevuti();
    for (const QByteArray& corta :
         {intera.left(intera.size() - 3), Server(161, Esa("05") + Record("07000000", "a", "b", "01", "c"))}) {
        // The length field must still be the message's own, as the framing checks it.
        QByteArray m = corta;
        const auto l = static_cast<uint32_t>(m.size());
        for (int i = 0; i < 4; ++i)
            m[i] = char(l >> (8 * i) & 0xFF);
        server.Invia(m);
        Attendi(200);
        EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Tancredi"));
        EXPECT_EQ(Cella(c, 3, 1), QStringLiteral("Corrado"));
        EXPECT_TRUE(c.grdMail->Modello().Redraw());
    }
}

TEST_F(Posta, ChangingFolderEmptiesTheGridAndHoldsTheButtonsUntilItsList)
{
    frmVediMail& c = Casella();
    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), QByteArray()) << "the folder shown is not asked for again";

    Clic(c.picInviati);
    EXPECT_EQ(Inviato(), ListaMail(false));
    EXPECT_FALSE(c.Ricevuti());
    EXPECT_EQ(Cella(c, 0, 1), QStringLiteral("Inviato a"));
    EXPECT_EQ(Cella(c, 1, 0), QString()) << "the received rows are gone";
    EXPECT_FALSE(c.cmdCancella->isVisible());
    EXPECT_FALSE(c.cmdRispondi->isVisible());
    EXPECT_TRUE(c.cmdLeggi->isVisible());
    server.Invia(Server(161, Esa("01") + Record("0A000000", "Ludovica", "Gualtiero", "01", "Torneo")));
    ASSERT_TRUE(AttendiFinche([&] { return !Cella(c, 1, 0).isEmpty(); }));
    EXPECT_EQ(Cella(c, 1, 1), QStringLiteral("Gualtiero")) << "the recipient in the sent folder";
    // A sent mail is read too, also by a double click.
    QTest::mouseDClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(Inviato(), LeggiMail("0A000000", true));

    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), ListaMail(true));
    EXPECT_TRUE(c.cmdCancella->isVisible());
    EXPECT_FALSE(c.cmdCancella->isEnabled());
    EXPECT_FALSE(c.cmdRispondi->isEnabled());
    Clic(c.cmdCancella);
    Clic(c.cmdRispondi);
    EXPECT_EQ(Inviato(), QByteArray()) << "nothing to delete or answer before the list";
    EXPECT_TRUE(FinestreMail().isEmpty());
    server.Invia(TreRicevuti());
    ASSERT_TRUE(AttendiFinche([&c] { return c.cmdCancella->isEnabled(); }));
    EXPECT_TRUE(c.cmdRispondi->isEnabled());
}

TEST_F(Posta, AFolderListTheServerRefusesGivesTheButtonsBack)
{
    frmVediMail& c = Casella();
    Clic(c.picInviati);
    EXPECT_EQ(Inviato(), ListaMail(false));
    Clic(c.picRicevuti);
    EXPECT_EQ(Inviato(), ListaMail(true));
    ASSERT_FALSE(c.cmdCancella->isEnabled());
    // The list request refused: action 92, result 1.
    server.Invia(Esito("5C00 01"));
    ASSERT_TRUE(AttendiFinche([&c] { return c.cmdCancella->isEnabled(); }));
    EXPECT_TRUE(c.cmdRispondi->isEnabled());
    EXPECT_TRUE(c.Ricevuti());
    EXPECT_TRUE(AttendiFinche([] { return Messaggio(QStringLiteral("Non è stato possibile leggere l'elenco")); }));
    // The grid holds no mail: the buttons send nothing and open nothing.
    EXPECT_EQ(Cella(c, 1, 0), QString());
    Clic(c.cmdCancella);
    Clic(c.cmdRispondi);
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_TRUE(FinestreMail().isEmpty());
    // A later list fills the folder as usual.
    c.Ricarica();
    EXPECT_EQ(Inviato(), ListaMail(true));
    server.Invia(TreRicevuti());
    ASSERT_TRUE(AttendiFinche([&] { return Cella(c, 1, 0) == QLatin1String("7"); }));
}

TEST_F(Posta, ReadingAndDeletingSendTheRowsNumberOnlyForAMailRow)
{
    frmVediMail& c = Casella();
    ModelloGriglia& g = c.grdMail->Modello();
    g.SetRow(2);
    Clic(c.cmdLeggi);
    EXPECT_EQ(Inviato(), LeggiMail("08000000", true));
    Clic(c.cmdCancella);
    EXPECT_EQ(Inviato(), LeggiMail("08000000", false)) << "deleted at once, without a question";
    server.Invia(Esito("5E00 00"));
    EXPECT_EQ(Inviato(), ListaMail(true)) << "a delete done reloads the folder";

    for (int riga : {0, 5}) {
        g.SetRow(riga);
        Clic(c.cmdLeggi);
        Clic(c.cmdCancella);
        Clic(c.cmdRispondi);
        EXPECT_EQ(Inviato(), QByteArray()) << riga;
        EXPECT_TRUE(FinestreMail().isEmpty());
    }
}

TEST_F(Posta, ATooltipTellsTheSelectedMailAsPlainText)
{
    frmVediMail& c = Casella();
    QTest::mouseClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 70));
    ASSERT_EQ(c.grdMail->Modello().Row(), 3);
    const QString suggerimento = c.grdMail->toolTip();
    EXPECT_TRUE(suggerimento.contains(
        QStringLiteral("Inviato da: Corrado il 25/12/2026 18:30 Oggetto: &lt;b&gt;Ciao&lt;/b&gt;")))
        << suggerimento.toStdString();
    QTest::mouseClick(c.grdMail->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 150));
    EXPECT_EQ(c.grdMail->toolTip(), QString()) << "a filler row has none";
}

TEST_F(Posta, AMailReadOpensAReadWindowReadOnlyAndReloads)
{
    Casella();
    server.Invia(UnaMail());
    frmInviaMail* l = nullptr;
    ASSERT_TRUE(AttendiFinche([&l] { return (l = FinestraLettura()) != nullptr; }));
    EXPECT_EQ(Inviato(), ListaMail(true));
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Leggi messaggio"));
    EXPECT_EQ(l->parentWidget(), nullptr);
    EXPECT_EQ(Contenuto(*l), Letta());
    EXPECT_EQ(l->btnInvia->accessibleName(), QStringLiteral("Rispondi"));
    EXPECT_EQ(l->btnCancella->accessibleName(), QStringLiteral("Chiudi"));
    // No key changes a box in read mode.
    for (QWidget* box : {static_cast<QWidget*>(l->rtbDestinatario), static_cast<QWidget*>(l->rtbOggetto),
                         static_cast<QWidget*>(l->rtbTesto)}) {
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("xy"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
    }
    EXPECT_EQ(Contenuto(*l), Letta());

    // "Invia messaggio" now: an empty draft of its own, and the mail read stays as it is.
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* bozza = frmInviaMail::Condivisa();
    ASSERT_NE(bozza, nullptr);
    EXPECT_NE(bozza, l);
    EXPECT_FALSE(bozza->InLettura());
    EXPECT_EQ(bozza->windowTitle(), QStringLiteral("Invia messaggio"));
    EXPECT_EQ(Contenuto(*bozza), Caselle{});
    EXPECT_TRUE(l->isVisible());
    EXPECT_TRUE(l->InLettura());
    EXPECT_EQ(Contenuto(*l), Letta());

    // The next mail read shows in the same read window.
    server.Invia(Server(162, Campo("Corrado") + Campo("Ludovica") + Campo("26/12/2026 10:00:00") + Esa("01") +
                                 Campo("Torneo") + Campo("Ci sei domenica?")));
    ASSERT_TRUE(AttendiFinche([l] { return l->rtbOggetto->text() == QStringLiteral("Torneo"); }));
    EXPECT_EQ(Contenuto(*l),
              (Caselle{QStringLiteral("Corrado"), QStringLiteral("Torneo"), QStringLiteral("Ci sei domenica?")}));
    EXPECT_EQ(FinestreMail().size(), 2);
    EXPECT_EQ(Contenuto(*bozza), Caselle{});
}

TEST_F(Posta, ReadingAMailLeavesTheDraftBeingWrittenWhole)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* bozza = frmInviaMail::Condivisa();
    ASSERT_NE(bozza, nullptr);
    Scrivi(bozza->rtbDestinatario, QStringLiteral("Gualtiero"));
    Scrivi(bozza->rtbOggetto, QStringLiteral("Sabato"));
    Scrivi(bozza->rtbTesto, QStringLiteral("Ci vediamo alle nove"));
    const Caselle scritta{QStringLiteral("Gualtiero"), QStringLiteral("Sabato"),
                          QStringLiteral("Ci vediamo alle nove")};
    ASSERT_EQ(Contenuto(*bozza), scritta);

    frmVediMail& c = Casella();
    c.grdMail->Modello().SetRow(1);
    Clic(c.cmdLeggi);
    EXPECT_EQ(Inviato(), LeggiMail("07000000", true));
    server.Invia(UnaMail());
    frmInviaMail* l = nullptr;
    ASSERT_TRUE(AttendiFinche([&l] { return (l = FinestraLettura()) != nullptr; }));
    EXPECT_EQ(Inviato(), ListaMail(true));
    EXPECT_NE(l, bozza);
    EXPECT_EQ(Contenuto(*l), Letta());
    EXPECT_TRUE(l->rtbTesto->isReadOnly());
    // The draft: all three boxes as typed, still a draft.
    EXPECT_TRUE(bozza->isVisible());
    EXPECT_EQ(Contenuto(*bozza), scritta);
    EXPECT_FALSE(bozza->InLettura());
    EXPECT_EQ(bozza->windowTitle(), QStringLiteral("Invia messaggio"));
    EXPECT_EQ(bozza->btnInvia->accessibleName(), QStringLiteral("Invia"));

    // The mail read answers in a window of its own.
    const QList<frmInviaMail*> prima = FinestreMail();
    Clic(l->btnInvia);
    frmInviaMail* risposta = NuovaFinestra(prima);
    ASSERT_NE(risposta, nullptr);
    EXPECT_FALSE(risposta->InLettura());
    EXPECT_EQ(Contenuto(*risposta), (Caselle{QStringLiteral("Tancredi"), QStringLiteral("Re: Auguri"), QString()}));
    EXPECT_EQ(Contenuto(*bozza), scritta);

    // "Invia messaggio" again brings the draft back as it was, and it sends what was typed.
    frmMenu::Predefinita().mnuMailInvia->trigger();
    EXPECT_EQ(frmInviaMail::Condivisa(), bozza);
    EXPECT_EQ(Contenuto(*bozza), scritta);
    Clic(bozza->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Gualtiero") + Campo("Sabato") + Campo("Ci vediamo alle nove")));
}

TEST_F(Posta, RepliesOpenWindowsOfTheirOwnFromTheMailboxAndFromAMailRead)
{
    frmVediMail& c = Casella();
    c.grdMail->Modello().SetRow(1);
    Clic(c.cmdRispondi);
    ASSERT_EQ(FinestreMail().size(), 1);
    frmInviaMail* prima = FinestreMail().front();
    EXPECT_NE(prima, frmInviaMail::Condivisa());
    EXPECT_FALSE(prima->InLettura());
    EXPECT_EQ(prima->rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(prima->rtbOggetto->text(), QStringLiteral("Re: Auguri"));
    EXPECT_EQ(prima->rtbTesto->toPlainText(), QString()) << "the mail is not quoted";

    c.grdMail->Modello().SetRow(2);
    Clic(c.cmdRispondi);
    frmInviaMail* seconda = NuovaFinestra({prima});
    ASSERT_NE(seconda, nullptr) << "the first reply stays open";
    EXPECT_TRUE(prima->isVisible());
    EXPECT_EQ(seconda->rtbOggetto->text(), QStringLiteral("Re: Torneo"));

    server.Invia(UnaMail());
    frmInviaMail* l = nullptr;
    ASSERT_TRUE(AttendiFinche([&l] { return (l = FinestraLettura()) != nullptr; }));
    Clic(l->btnInvia);
    frmInviaMail* terza = NuovaFinestra({prima, seconda, l});
    ASSERT_NE(terza, nullptr) << "the read window stays beside its reply";
    EXPECT_EQ(FinestreMail().size(), 4);
    EXPECT_EQ(terza->rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_EQ(terza->rtbOggetto->text(), QStringLiteral("Re: Auguri"));
    EXPECT_EQ(terza->parentWidget(), nullptr);
    EXPECT_TRUE(l->InLettura());
}

TEST_F(Posta, ASentMailGoesOutAsTypedAndARefusalLeavesItsWindowAsItWas)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* s = frmInviaMail::Condivisa();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->parentWidget(), lobby.Finestra()) << "owned by the lobby from the menu";
    // The boxes stop typing at their limits, without a message.
    s->rtbDestinatario->setFocus();
    QTest::keyClicks(s->rtbDestinatario, QString(60, QLatin1Char('n')));
    EXPECT_EQ(s->rtbDestinatario->text().size(), 50);
    s->rtbTesto->setFocus();
    QTest::keyClicks(s->rtbTesto, QString(1010, QLatin1Char('t')));
    EXPECT_EQ(s->rtbTesto->toPlainText().size(), 1000);
    EXPECT_TRUE(TestiMessaggi().isEmpty());

    s->rtbDestinatario->setText(QStringLiteral("Tancredi"));
    s->rtbOggetto->setText(QStringLiteral("Partita"));
    s->rtbTesto->setPlainText(QStringLiteral("Ci sei\nstasera?\t\x01"));
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei\r\nstasera?")));
    // A refusal leaves the window with its text, ready to send again.
    server.Invia(Esito("5D00 05"));
    ASSERT_TRUE(AttendiFinche([s] { return s->btnInvia->isEnabled(); }));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(Contenuto(*s), (Caselle{QStringLiteral("Tancredi"), QStringLiteral("Partita"),
                                      QStringLiteral("Ci sei\nstasera?\t\x01")}));
    // Empty boxes send empty texts.
    s->rtbDestinatario->clear();
    s->rtbOggetto->clear();
    s->rtbTesto->clear();
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("") + Campo("") + Campo("")));
    server.Invia(Esito("5D00 00"));
    EXPECT_TRUE(AttendiFinche([] { return frmInviaMail::Condivisa() == nullptr; }));
}

TEST_F(Posta, TheResultOfASendClosesTheWindowThatSentItNotAReplyOpenedSince)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    QPointer<frmInviaMail> a = frmInviaMail::Condivisa();
    ASSERT_NE(a, nullptr);
    Scrivi(a->rtbDestinatario, QStringLiteral("Tancredi"));
    Scrivi(a->rtbOggetto, QStringLiteral("Partita"));
    Scrivi(a->rtbTesto, QStringLiteral("Ci sei?"));
    Clic(a->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei?")));

    // A reply opened and typed in while the mail is on its way.
    frmVediMail& c = Casella();
    c.grdMail->Modello().SetRow(2);
    const QList<frmInviaMail*> prima = FinestreMail();
    Clic(c.cmdRispondi);
    QPointer<frmInviaMail> b = NuovaFinestra(prima);
    ASSERT_NE(b, nullptr);
    Scrivi(b->rtbTesto, QStringLiteral("Arrivo subito"));
    const Caselle risposta{QStringLiteral("Clotilde"), QStringLiteral("Re: Torneo"), QStringLiteral("Arrivo subito")};
    ASSERT_EQ(Contenuto(*b), risposta);

    server.Invia(Esito("5D00 00"));
    ASSERT_TRUE(AttendiFinche([&a] { return a.isNull() || !a->isVisible(); })) << "the window that sent closes";
    Attendi(100);
    ASSERT_FALSE(b.isNull());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(Contenuto(*b), risposta);
    EXPECT_TRUE(b->btnInvia->isEnabled());

    // Its own mail and its own result close it in turn.
    Clic(b->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Clotilde") + Campo("Re: Torneo") + Campo("Arrivo subito")));
    server.Invia(Esito("5D00 00"));
    EXPECT_TRUE(AttendiFinche([&b] { return b.isNull() || !b->isVisible(); }));
}

TEST_F(Posta, MailsWaitingTogetherAreAnsweredInTheOrderTheyWent)
{
    // The menu's draft (0) and the replies to rows 1 and 3 (1, 2) send in this order; one of them
    // may be closed by the user before the results come.
    const struct
    {
        const char* nome;
        int chiusa;
        std::array<const char*, 3> esiti;
    } casi[] = {
        {"TuttiAccettati", -1, {"5D00 00", "5D00 00", "5D00 00"}},
        {"IlSecondoRifiutato", -1, {"5D00 00", "5D00 05", "5D00 00"}},
        {"IlPrimoChiusoPrimaDelSuoEsito", 0, {"5D00 00", "5D00 00", "5D00 00"}},
        {"IlSecondoChiusoEIlTerzoRifiutato", 1, {"5D00 00", "5D00 00", "5D00 07"}},
    };
    const std::array<Caselle, 3> testi{
        Caselle{QStringLiteral("Gualtiero"), QString(), QStringLiteral("primo")},
        Caselle{QStringLiteral("Tancredi"), QStringLiteral("Re: Auguri"), QStringLiteral("secondo")},
        Caselle{QStringLiteral("Corrado"), QStringLiteral("Re: <b>Ciao</b>"), QStringLiteral("terzo")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::array<QPointer<frmInviaMail>, 3> finestre;
        frmMenu::Predefinita().mnuMailInvia->trigger();
        finestre[0] = frmInviaMail::Condivisa();
        ASSERT_NE(finestre[0], nullptr);
        Scrivi(finestre[0]->rtbDestinatario, testi[0].destinatario);
        frmVediMail& c = Casella();
        for (int i : {1, 2}) {
            c.grdMail->Modello().SetRow(i == 1 ? 1 : 3);
            const QList<frmInviaMail*> prima = FinestreMail();
            Clic(c.cmdRispondi);
            finestre[i] = NuovaFinestra(prima);
            ASSERT_NE(finestre[i], nullptr);
        }
        QByteArray attesi;
        for (int i = 0; i < 3; ++i) {
            Scrivi(finestre[i]->rtbTesto, testi[i].testo);
            ASSERT_EQ(Contenuto(*finestre[i]), testi[i]);
            Clic(finestre[i]->btnInvia);
            attesi += Client(1, 93,
                             Campo(testi[i].destinatario.toLatin1()) + Campo(testi[i].oggetto.toLatin1()) +
                                 Campo(testi[i].testo.toLatin1()));
        }
        EXPECT_EQ(Inviato(), attesi);
        if (caso.chiusa >= 0) {
            Clic(finestre[caso.chiusa]->cmdTerminate);
            ASSERT_TRUE(AttendiFinche([&] { return finestre[caso.chiusa].isNull(); }));
        }
        for (int i = 0; i < 3; ++i) {
            server.Invia(Esito(caso.esiti[i]));
            const bool accettato = QByteArray(caso.esiti[i]).endsWith("00");
            if (i != caso.chiusa) {
                QPointer<frmInviaMail>& f = finestre[i];
                if (accettato) {
                    EXPECT_TRUE(AttendiFinche([&f] { return f.isNull() || !f->isVisible(); })) << i;
                } else {
                    EXPECT_TRUE(AttendiFinche([&f] { return f && f->btnInvia->isEnabled(); })) << i;
                    EXPECT_TRUE(f && f->isVisible()) << i;
                    if (f) {
                        EXPECT_EQ(Contenuto(*f), testi[i]);
                    }
                }
            } else {
                Attendi(150);
            }
            // Those whose results are still to come wait, open, with their text.
            for (int j = i + 1; j < 3; ++j) {
                if (j == caso.chiusa)
                    continue;
                ASSERT_FALSE(finestre[j].isNull()) << i << " " << j;
                EXPECT_TRUE(finestre[j]->isVisible()) << i << " " << j;
                EXPECT_FALSE(finestre[j]->btnInvia->isEnabled()) << i << " " << j;
                EXPECT_EQ(Contenuto(*finestre[j]), testi[j]);
            }
        }
        for (QPointer<frmInviaMail>& f : finestre)
            delete f.data();
    }
}

TEST_F(Posta, InviaTakesNoClickWhileItsMailWaitsAndWorksAgainAfter)
{
    // The link-closed case comes last: the link is gone after it.
    const struct
    {
        const char* nome;
        std::function<void(ServerScriptato&)> fine;
        bool collegato;
    } casi[] = {
        {"UnRifiuto", [](ServerScriptato& server) { server.Invia(Esito("5D00 05")); }, true},
        {"IlCollegamentoChiuso", [](ServerScriptato&) { Principale().ChiudiSocket(); }, false},
    };
    const QByteArray mail = Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei?"));
    const Caselle scritta{QStringLiteral("Tancredi"), QStringLiteral("Partita"), QStringLiteral("Ci sei?")};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        frmMenu::Predefinita().mnuMailInvia->trigger();
        QPointer<frmInviaMail> s = frmInviaMail::Condivisa();
        ASSERT_NE(s, nullptr);
        s->rtbDestinatario->setText(scritta.destinatario);
        s->rtbOggetto->setText(scritta.oggetto);
        s->rtbTesto->setPlainText(scritta.testo);
        Clic(s->btnInvia);
        Clic(s->btnInvia);
        EXPECT_EQ(Inviato(), mail) << "one mail for two clicks";
        EXPECT_FALSE(s->btnInvia->isEnabled());
        EXPECT_TRUE(s->btnCancella->isEnabled()) << "the window can still be closed";

        caso.fine(server);
        ASSERT_TRUE(AttendiFinche([&s] { return s && s->btnInvia->isEnabled(); }));
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(Contenuto(*s), scritta);
        Clic(s->btnInvia);
        if (caso.collegato) {
            EXPECT_EQ(Inviato(), mail) << "it sends again";
            server.Invia(Esito("5D00 00"));
            EXPECT_TRUE(AttendiFinche([&s] { return s.isNull() || !s->isVisible(); }));
        } else {
            EXPECT_EQ(Inviato(), QByteArray());
            EXPECT_TRUE(TestiMessaggi().contains(Generale::TestoNonInviabile()));
            EXPECT_TRUE(s->btnInvia->isEnabled()) << "nothing went, nothing waits";
        }
    }
}

TEST_F(Posta, AfterAReconnectionTheNextResultClosesTheWindowThatSentSince)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    QPointer<frmInviaMail> a = frmInviaMail::Condivisa();
    ASSERT_NE(a, nullptr);
    a->rtbDestinatario->setText(QStringLiteral("Tancredi"));
    Clic(a->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("") + Campo("")));

    // The link drops before the result; the client reconnects and logs in again by itself.
    CadeIlCollegamento(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Generale::flgLoggato);
    Attendi(200);
    server.PrendiRicevuti();
    // The mail whose result the link took comes back, to be sent again if the user wants: its
    // result will never come. The user closes it and writes another.
    a = frmInviaMail::Condivisa();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rtbDestinatario->text(), QStringLiteral("Tancredi"));
    EXPECT_TRUE(a->btnInvia->isEnabled());
    a->close();
    ASSERT_TRUE(AttendiFinche([&a] { return a.isNull(); }));

    frmMenu::Predefinita().mnuMailInvia->trigger();
    QPointer<frmInviaMail> b = frmInviaMail::Condivisa();
    ASSERT_NE(b, nullptr);
    b->rtbDestinatario->setText(QStringLiteral("Corrado"));
    Clic(b->btnInvia);
    EXPECT_TRUE(server.AttendiByte(1));
    EXPECT_TRUE(Inviato().contains(Client(1, 93, Campo("Corrado") + Campo("") + Campo(""))));
    server.Invia(Esito("5D00 00"));
    EXPECT_TRUE(AttendiFinche([&b] { return b.isNull() || !b->isVisible(); }))
        << "the result is the new mail's: the one lost with the link has none";
    EXPECT_EQ(server.Clienti(), 2);
}

TEST_F(Posta, TheMailsBeingWrittenAtADropComeBackAfterTheAutomaticLoginAndNoneGoesAgainUnasked)
{
    // The menu's draft, typed and not sent, where the user moved it.
    frmMenu::Predefinita().mnuMailInvia->trigger();
    QPointer<frmInviaMail> bozza = frmInviaMail::Condivisa();
    ASSERT_NE(bozza, nullptr);
    const Caselle scritta{QStringLiteral("Gualtiero"), QStringLiteral("Sabato"),
                          QStringLiteral("Ci vediamo alle nove")};
    Scrivi(bozza->rtbDestinatario, scritta.destinatario);
    Scrivi(bozza->rtbOggetto, scritta.oggetto);
    Scrivi(bozza->rtbTesto, scritta.testo);
    bozza->move(140, 120);
    const QPoint dove = bozza->pos();

    frmVediMail& c = Casella();
    const auto rispondi = [&c](int riga) {
        c.grdMail->Modello().SetRow(riga);
        const QList<frmInviaMail*> prima = FinestreMail();
        Clic(c.cmdRispondi);
        return QPointer<frmInviaMail>(NuovaFinestra(prima));
    };
    const auto chiusa = [](const QPointer<frmInviaMail>& f) { return f.isNull() || !f->isVisible(); };
    // A reply sent and accepted, and one the user cancelled: neither comes back.
    QPointer<frmInviaMail> accettata = rispondi(3);
    ASSERT_NE(accettata, nullptr);
    Scrivi(accettata->rtbTesto, QStringLiteral("ciao"));
    Clic(accettata->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Corrado") + Campo("Re: <b>Ciao</b>") + Campo("ciao")));
    server.Invia(Esito("5D00 00"));
    ASSERT_TRUE(AttendiFinche([&] { return chiusa(accettata); }));
    QPointer<frmInviaMail> cancellata = rispondi(2);
    ASSERT_NE(cancellata, nullptr);
    Scrivi(cancellata->rtbTesto, QStringLiteral("non so"));
    Clic(cancellata->btnCancella);
    ASSERT_TRUE(AttendiFinche([&] { return chiusa(cancellata); }));
    // A reply on its way when the link drops.
    QPointer<frmInviaMail> inViaggio = rispondi(1);
    ASSERT_NE(inViaggio, nullptr);
    Scrivi(inViaggio->rtbTesto, QStringLiteral("Grazie"));
    const Caselle inviata{QStringLiteral("Tancredi"), QStringLiteral("Re: Auguri"), QStringLiteral("Grazie")};
    const QByteArray mail = Client(1, 93, Campo("Tancredi") + Campo("Re: Auguri") + Campo("Grazie"));
    Clic(inViaggio->btnInvia);
    EXPECT_EQ(Inviato(), mail);
    EXPECT_FALSE(inViaggio->btnInvia->isEnabled());
    // And a mail read, which is no mail being written.
    server.Invia(UnaMail());
    ASSERT_TRUE(AttendiFinche([] { return FinestraLettura() != nullptr; }));

    CadeIlCollegamento(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Generale::flgLoggato);
    EXPECT_TRUE(chiusa(bozza) && chiusa(inViaggio)) << "the reconnection closed them";

    // Back in windows of their own: the menu's draft where it was, owned by the lobby, and the mail
    // that was on its way, ready to go again.
    const QList<frmInviaMail*> tornate = FinestreMail();
    ASSERT_EQ(tornate.size(), 2);
    frmInviaMail* condivisa = frmInviaMail::Condivisa();
    ASSERT_TRUE(condivisa && tornate.contains(condivisa));
    frmInviaMail* risposta = tornate[0] == condivisa ? tornate[1] : tornate[0];
    EXPECT_EQ(Contenuto(*condivisa), scritta);
    EXPECT_EQ(condivisa->pos(), dove);
    EXPECT_EQ(condivisa->parentWidget(), lobby.Finestra());
    EXPECT_EQ(Contenuto(*risposta), inviata);
    EXPECT_EQ(risposta->parentWidget(), nullptr);
    for (frmInviaMail* tornata : tornate) {
        EXPECT_FALSE(tornata->InLettura());
        EXPECT_EQ(tornata->windowTitle(), QStringLiteral("Invia messaggio"));
        EXPECT_TRUE(tornata->btnInvia->isEnabled());
    }

    // Nothing has gone again by itself on the new link.
    Attendi(300);
    const QByteArray dopo = server.PrendiRicevuti();
    EXPECT_FALSE(Azioni(dopo).contains(int16_t{93}));
    EXPECT_FALSE(dopo.contains(mail));

    // The user decides: the mail goes once, and its result closes its window.
    QPointer<frmInviaMail> ancora(risposta);
    Clic(risposta->btnInvia);
    EXPECT_EQ(Inviato(), mail);
    server.Invia(Esito("5D00 00"));
    ASSERT_TRUE(AttendiFinche([&] { return chiusa(ancora); }));
    // The menu opens its draft as it was.
    frmMenu::Predefinita().mnuMailInvia->trigger();
    EXPECT_EQ(frmInviaMail::Condivisa(), condivisa);
    EXPECT_EQ(Contenuto(*condivisa), scritta);

    // A further drop brings back only what is still being written.
    Attendi(frmMain::Tempo(10000) + 100);
    CadeIlCollegamento(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Generale::flgLoggato);
    ASSERT_EQ(FinestreMail().size(), 1);
    EXPECT_EQ(FinestreMail().front(), frmInviaMail::Condivisa());
    EXPECT_EQ(Contenuto(*FinestreMail().front()), scritta);
}

// A reconnection whose automatic login is refused ends at the login window: the mails being written
// wait there unseen, for the user who wrote them, and a login of anyone else drops them.
struct CasoLoginAMano
{
    const char* nome;
    const char* utente;
    const char* password;
    bool tornano;
};

class PostaLoginAMano : public Posta, public ::testing::WithParamInterface<CasoLoginAMano>
{
};

TEST_P(PostaLoginAMano, TheDraftsOfAReconnectionThatEndsAtTheLoginWindowComeBackToTheirUserOnly)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* bozza = frmInviaMail::Condivisa();
    ASSERT_NE(bozza, nullptr);
    Scrivi(bozza->rtbTesto, QStringLiteral("Ci sei?"));

    CadeIlCollegamento(2, Wire::LoginRifiutato(2));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AttendiFinche([] { return Principale().isVisible(); }));
    EXPECT_FALSE(Generale::flgLoggato);
    EXPECT_TRUE(FinestreMail().isEmpty()) << "none over the login window";

    // The user logs in by hand, on a new link, which asks for the rooms first.
    server.Aspetta(Wire::ListaStanze, Wire::Stanze());
    LoginMembro(GetParam().utente, GetParam().password);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(AttendiLobby());
    if (GetParam().tornano) {
        ASSERT_EQ(FinestreMail().size(), 1);
        EXPECT_EQ(FinestreMail().front(), frmInviaMail::Condivisa());
        EXPECT_EQ(Contenuto(*FinestreMail().front()), (Caselle{QString(), QString(), QStringLiteral("Ci sei?")}));
    } else {
        EXPECT_TRUE(FinestreMail().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Utenti, PostaLoginAMano,
                         ::testing::Values(CasoLoginAMano{"LoStesso", "Ludovica", "segreta", true},
                                           CasoLoginAMano{"UnAltro", "Gualtiero", "altra", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Posta, AMailTheLinkCannotTakeStaysInItsWindowAndSaysSo)
{
    frmMenu::Predefinita().mnuMailInvia->trigger();
    frmInviaMail* s = frmInviaMail::Condivisa();
    ASSERT_NE(s, nullptr);
    s->rtbDestinatario->setText(QStringLiteral("Tancredi"));
    s->rtbOggetto->setText(QStringLiteral("Partita"));
    s->rtbTesto->setPlainText(QStringLiteral("Ci sei?"));
    // The link, as the send path sees it, takes nothing now.
    InvioRifiutato::Registra();
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(TestiMessaggi(), QStringList{Generale::TestoNonInviabile()});
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->btnInvia->isEnabled()) << "nothing went, nothing waits";
    EXPECT_EQ(s->rtbTesto->toPlainText(), QStringLiteral("Ci sei?"));
    Protocollo::Registra();
    Clic(s->btnInvia);
    EXPECT_EQ(Inviato(), Client(1, 93, Campo("Tancredi") + Campo("Partita") + Campo("Ci sei?")));
}

TEST_F(Posta, AfterTheMailboxClosedAListIsDroppedAndAMailStillOpens)
{
    frmVediMail& c = Casella();
    Clic(c.cmdTerminate);
    ASSERT_TRUE(AttendiFinche([] { return frmVediMail::Caricata() == nullptr; }));
    EXPECT_EQ(Inviato(), QByteArray()) << "closing sends nothing";
    server.Invia(TreRicevuti());
    server.Invia(UnaMail());
    frmInviaMail* l = nullptr;
    ASSERT_TRUE(AttendiFinche([&l] { return (l = FinestraLettura()) != nullptr; }));
    EXPECT_EQ(Contenuto(*l), Letta());
    EXPECT_EQ(frmVediMail::Caricata(), nullptr);
    EXPECT_EQ(Inviato(), QByteArray()) << "no folder to reload";
}

} // namespace
