// The private-table and password dialog on the real lobby of a member logged in to the Hall,
// against the scripted server: its two modes as the lobby's button and the menu's password change
// open it, the fields starred and emptied each time, the checks that keep it open, the requests it
// sends written here by hand from the message tables, and one password change at a time.
#include "tables_setup/frmCreaPrivato.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziTavoli.h"
#include "connection/frmMain.h"
#include "lobby/window/frmListaUtenti.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/InvioRifiutato.h"
#include "ui/frmMsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The password precedes the creator on the wire, the reverse of the dialog, where the creator's
// field comes first. Passing the arguments in screen order would build the wrong expected bytes.
QByteArray EntraPrivato(const QByteArray& password, const QByteArray& creatore)
{
    return Client(1, 16, Campo(password) + Campo(creatore));
}

// The current password is never typed in the dialog: the tests expect the one held in
// Generale::PasswordUtente, "segreta" after the login and the newly accepted one after a change.
QByteArray CambiaPassword(const QByteArray& attuale, const QByteArray& nuova)
{
    return Client(1, 40, Campo(attuale) + Campo(nuova));
}

class CreaPrivato : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        AccediComeMembro({.quiete = true});
        // A fatal assertion inside the login only returns from that helper, so without this check
        // the setup would go on with a lobby that may not be there.
        if (HasFatalFailure())
            return;
        f = frmListaUtenti::Istanza();
        ASSERT_NE(f, nullptr);
        // The table recovery that follows the login has to end first; the wait below holds until
        // this answer has cleared its flag.
        server.Invia(Server(80, Esa("00") + Campo("")));
        ASSERT_TRUE(AttendiFinche([] { return !Generale::flgRecuperoTavoli; }));
        // Leaves time for whatever the client still sends after the login, which the next line
        // then discards, so that Inviato() in a test sees only what the dialog sent.
        Attendi(50);
        server.PrendiRicevuti();
    }
    void TearDown() override
    {
        // The dialog and the flag below are static state that outlives a test. A test may end with
        // a password change still unanswered, and a flag left set would make the next test's
        // change be refused.
        frmCreaPrivato::Scarica();
        Generale::flgCambioPasswordInCorso = false;
        AmbienteClient::TearDown();
    }

    // The dialog as the lobby's private-table button opens it.
    frmCreaPrivato& DalPulsante()
    {
        emit f->cmdVaiPrivato->Click();
        frmCreaPrivato* d = frmCreaPrivato::Caricata();
        EXPECT_NE(d, nullptr);
        return *d;
    }

    // The first text goes to the upper field in both modes: the creator when entering a table, the
    // new password when changing it, with its confirmation in the second.
    static void Scrivi(frmCreaPrivato& d, const QString& primo, const QString& secondo)
    {
        d.txtCreatore->setText(primo);
        d.txtPassword->setText(secondo);
    }

    static void ChiudiMessaggi()
    {
        // Each lookup finds one box still open and deleting it lets the next lookup find another,
        // until none is left. Boxes left open would also appear in the next TestiMessaggi(), which
        // is compared as a whole list.
        for (frmMsgBox* box = Messaggio({}); box; box = Messaggio({}))
            delete box;
    }

    frmListaUtenti* f = nullptr;
};

TEST_F(CreaPrivato, TheLobbysButtonOpensAFreshEntryWithTheTablePasswordStarred)
{
    frmCreaPrivato& d = DalPulsante();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Tag(), QStringLiteral("2"));
    EXPECT_EQ(d.size(), QSize(300, 200));
    EXPECT_EQ(d.lblCreatore->text(), DefScritte::frmCreaPrivato::Creatore);
    EXPECT_EQ(d.lblPassword->text(), DefScritte::Generico::Password);
    EXPECT_EQ(d.lblTitolo->text(), QString());
    EXPECT_EQ(d.txtCreatore->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(d.txtPassword->echoMode(), QLineEdit::Password);
    // The joined text is empty only if both fields are.
    EXPECT_EQ(d.txtCreatore->text() + d.txtPassword->text(), QString());
    // Only the height is checked, since x is compared with itself: the field starts level with its
    // label.
    EXPECT_EQ(d.txtCreatore->pos(), QPoint(d.txtCreatore->x(), d.lblCreatore->y()));
    EXPECT_EQ(d.cmdEsci->geometry(), QRect(80, 160, 100, 20));
    EXPECT_EQ(d.cmdConferma->geometry(), QRect(190, 160, 100, 20));

    // Typed, cancelled and opened again: empty.
    Scrivi(d, QStringLiteral("Quirino"), QStringLiteral("segreto"));
    emit d.cmdEsci->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    // Cancelling unloads the dialog, so d must not be used from here on; the reopened one has its
    // own reference.
    EXPECT_EQ(frmCreaPrivato::Caricata(), nullptr);
    frmCreaPrivato& nuovo = DalPulsante();
    EXPECT_EQ(nuovo.txtCreatore->text() + nuovo.txtPassword->text(), QString());
}

TEST_F(CreaPrivato, AnEntryNeedsBothFieldsAndSendsThePasswordThenTheCreator)
{
    struct Caso
    {
        const char* creatore;
        const char* password;
    } const vuoti[] = {{"Quirino", ""}, {"", "segreto"}, {"", ""}};
    frmCreaPrivato& d = DalPulsante();
    for (const Caso& c : vuoti) {
        SCOPED_TRACE(c.creatore);
        Scrivi(d, QString::fromLatin1(c.creatore), QString::fromLatin1(c.password));
        emit d.cmdConferma->Click();
        EXPECT_EQ(Inviato(50), QByteArray());
        // Comparing the whole list also proves that just one message was shown.
        EXPECT_EQ(TestiMessaggi(), QStringList{DefScritte::frmCreaPrivato::InserirePasswordCreatore});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.txtCreatore->text(), QString::fromLatin1(c.creatore));
        ChiudiMessaggi();
    }
    // No length limit on either field; Enter in a field confirms.
    const QString lungo(80, QLatin1Char('x'));
    Scrivi(d, lungo, QStringLiteral("segreto"));
    // The key goes to the field itself, so the confirmation has to come from the field's own
    // handling and not from the button.
    QTest::keyClick(d.txtPassword, Qt::Key_Return);
    EXPECT_EQ(Inviato().toHex(' '), EntraPrivato("segreto", lungo.toLatin1()).toHex(' '));
    EXPECT_TRUE(AttendiFinche([] { return frmCreaPrivato::Caricata() == nullptr; }));
}

TEST_F(CreaPrivato, AGameWithoutPrivateTablesSaysWhyNothingIsSentAndStaysOpen)
{
    frmCreaPrivato& d = frmCreaPrivato::Istanza();
    d.SetParametri(7, QStringLiteral("2"), 0);
    d.show();
    // Both fields are filled, so the check for empty entries cannot be what stops the request.
    Scrivi(d, QStringLiteral("Quirino"), QStringLiteral("segreto"));
    emit d.cmdConferma->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(TestiMessaggi(), QStringList{frmCreaPrivato::TestoGiocoSenzaPrivati()});
    EXPECT_TRUE(d.isVisible());
}

TEST_F(CreaPrivato, TheMenusPasswordChangeStarsAndEmptiesBothFieldsAndChecksTheEntries)
{
    // Opened from the lobby with text typed, then switched by the menu.
    frmCreaPrivato& d = DalPulsante();
    Scrivi(d, QStringLiteral("Quirino"), QStringLiteral("segreto"));
    ServiziTavoli::Attuali().CambiaPassword();
    // The same instance is switched to the other mode, so the empty fields below come from the
    // switch and not from a newly built dialog.
    ASSERT_EQ(frmCreaPrivato::Caricata(), &d);
    EXPECT_EQ(d.Tag(), QStringLiteral("3"));
    EXPECT_EQ(d.txtCreatore->text() + d.txtPassword->text(), QString());
    EXPECT_EQ(d.txtCreatore->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.lblCreatore->text(), DefScritte::Generico::Password);
    EXPECT_EQ(d.lblPassword->text(), DefScritte::Generico::Conferma);
    EXPECT_EQ(d.lblTitolo->text(), DefScritte::frmCreaPrivato::DigitaNuovaPassword);

    using namespace DefScritte::frmCreaPrivato;
    struct Caso
    {
        // Each case passes the checks before the one it aims at: the fifty characters are typed
        // identically twice, so only their length can be refused. With the 49 accepted below, this
        // fixes the limit between 49 and 50.
        const char* nome;
        QString primo, secondo, messaggio;
    } const casi[] = {
        {"one empty", QStringLiteral("nuova"), {}, InserireConfermarePassword},
        {"differing in case", QStringLiteral("Nuova"), QStringLiteral("nuova"),
         PasswordNonConfermata + QStringLiteral("\r\n") + ReinserireDati},
        {"fifty characters", QString(50, QLatin1Char('p')), QString(50, QLatin1Char('p')), PasswordTroppoLunga},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scrivi(d, c.primo, c.secondo);
        d.txtPassword->setFocus();
        emit d.cmdConferma->Click();
        EXPECT_EQ(Inviato(50), QByteArray());
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(TestiMessaggi().size(), 1);
        // Carriage returns are dropped from both sides, so "\r\n" and "\n" compare equal. The
        // expected text is copied first because remove() changes the string in place and the case
        // is const.
        EXPECT_EQ(TestiMessaggi().front().remove(QLatin1Char('\r')), QString(c.messaggio).remove(QLatin1Char('\r')));
        EXPECT_TRUE(d.isVisible());
        ChiudiMessaggi();
    }
    const QString nuova(49, QLatin1Char('p'));
    Scrivi(d, nuova, nuova);
    // Key_Enter is the keypad's key, sent here to the first field; the entry test uses Key_Return
    // in the second.
    QTest::keyClick(d.txtCreatore, Qt::Key_Enter);
    EXPECT_EQ(Inviato().toHex(' '), CambiaPassword("segreta", nuova.toLatin1()).toHex(' '));
    EXPECT_TRUE(AttendiFinche([] { return frmCreaPrivato::Caricata() == nullptr; }));
}

TEST_F(CreaPrivato, ASecondPasswordChangeWaitsForTheFirstsAnswer)
{
    ServiziTavoli::Attuali().CambiaPassword();
    frmCreaPrivato* d = frmCreaPrivato::Caricata();
    ASSERT_NE(d, nullptr);
    Scrivi(*d, QStringLiteral("prima"), QStringLiteral("prima"));
    emit d->cmdConferma->Click();
    EXPECT_EQ(Inviato().toHex(' '), CambiaPassword("segreta", "prima").toHex(' '));

    ServiziTavoli::Attuali().CambiaPassword();
    // Fetched again, since the dialog that sent the first change may have been unloaded.
    d = frmCreaPrivato::Caricata();
    ASSERT_NE(d, nullptr);
    Scrivi(*d, QStringLiteral("seconda"), QStringLiteral("seconda"));
    emit d->cmdConferma->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(TestiMessaggi(), QStringList{frmCreaPrivato::TestoCambioInCorso()});
    EXPECT_TRUE(d->isVisible());
    ChiudiMessaggi();

    // The server accepts the first: it is the password kept, and the next change starts from it.
    server.Invia(Server(75, Esa("00")));
    ASSERT_TRUE(AttendiFinche([] { return Generale::PasswordUtente == QStringLiteral("prima"); }));
    ChiudiMessaggi();
    // Nothing is retyped: the dialog refused earlier still holds "seconda", and now "prima" goes
    // out as the current password.
    emit d->cmdConferma->Click();
    EXPECT_EQ(Inviato().toHex(' '), CambiaPassword("prima", "seconda").toHex(' '));

    // Refused: the password stays the accepted one, and another change may go.
    server.Invia(Server(75, Esa("01")));
    // A refusal must clear the flag as an acceptance does, or no further change could be sent in
    // this session.
    ASSERT_TRUE(AttendiFinche([] { return !Generale::flgCambioPasswordInCorso; }));
    EXPECT_EQ(Generale::PasswordUtente, QStringLiteral("prima"));
}

TEST_F(CreaPrivato, APasswordChangeTheLinkCannotTakeStaysOpenWithWhatWasTypedAndSaysSo)
{
    // The link, as the send path sees it, takes nothing now.
    InvioRifiutato::Registra();
    ServiziTavoli::Attuali().CambiaPassword();
    frmCreaPrivato* d = frmCreaPrivato::Caricata();
    ASSERT_NE(d, nullptr);
    Scrivi(*d, QStringLiteral("nuova"), QStringLiteral("nuova"));
    emit d->cmdConferma->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_EQ(TestiMessaggi(), QStringList{Generale::TestoNonInviabile()});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->txtPassword->text(), QStringLiteral("nuova"));
    // If the flag were set although nothing left, the retry below would be refused as a change
    // already in progress.
    EXPECT_FALSE(Generale::flgCambioPasswordInCorso) << "no answer is awaited";
    ChiudiMessaggi();

    // The link back: the same entry goes.
    Protocollo::Registra();
    emit d->cmdConferma->Click();
    EXPECT_EQ(Inviato().toHex(' '), CambiaPassword("segreta", "nuova").toHex(' '));
}

} // namespace
