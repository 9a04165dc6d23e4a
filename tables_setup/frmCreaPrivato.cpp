/*
 * Runs one dialog with two jobs: entering a private table with its creator's nick and password, or
 * changing the user's own password. The tag given to SetParametri picks the job, and with it the
 * labels, the echo modes and the branch the confirm button takes. SetParametri has to run before
 * the dialog is shown, since the constructor leaves the password label without text and the fields
 * without a place. Confirming checks the input first and leaves the dialog open on a refusal;
 * after a send it closes, which empties the fields and brings the lobby forward.
 */
#include "tables_setup/frmCreaPrivato.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
const QString IntestazionePrivato =
    QStringLiteral("Inserisci il nick del creatore del tavolo e la password di accesso al tavolo");
constexpr uint32_t NeroOpaco = 0xFF000000u;
constexpr uint32_t Bianco = 0xFFFFFFFFu;
constexpr int SinistraEtichette = 15;
constexpr int AltoPrimaEtichetta = 80;
// Right edge shared by both fields; Disponi gets their width by subtracting the left edge from it.
constexpr int DestraCampi = 260;

QLabel* Etichetta(QWidget* genitore, const QString& nome)
{
    auto* etichetta = new QLabel(genitore);
    etichetta->setObjectName(nome);
    etichetta->setFont(modGestione::FontBase);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    return etichetta;
}

QLineEdit* Campo(QWidget* genitore, const QString& nome)
{
    auto* campo = new QLineEdit(genitore);
    campo->setObjectName(nome);
    campo->setFont(modGestione::FontBase);
    campo->setFrame(false);
    return campo;
}

Superficie* Pulsante(QWidget* genitore, const QString& nome, const QString& didascalia, int x, int y)
{
    auto* pulsante = new Superficie(genitore);
    pulsante->setObjectName(nome);
    pulsante->setCursor(Qt::PointingHandCursor);
    Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 15,
                              Bianco, 0, 0, 1, 2.0f / 3.0f, SegoeUI, x, y);
    pulsante->setAccessibleName(didascalia);
    return pulsante;
}

} // namespace

frmCreaPrivato& frmCreaPrivato::Istanza()
{
    return FinestraUnica<frmCreaPrivato>::Istanza([] { return new frmCreaPrivato; });
}

frmCreaPrivato* frmCreaPrivato::Caricata()
{
    return FinestraUnica<frmCreaPrivato>::Caricata();
}

// Deleting directly sends no close event, so the lobby is not brought forward on this path. With
// no dialog loaded the pointer is null and the delete does nothing.
void frmCreaPrivato::Scarica()
{
    delete Caricata();
}

void frmCreaPrivato::ApriCambioPassword()
{
    // The menu passes no game of its own.
    frmCreaPrivato& dialogo = Istanza();
    // The 15 lies outside the 1 to 6 that cmdConferma_Click accepts for private tables, but the
    // password branch returns before that test.
    dialogo.SetParametri(15, QLatin1String(CambiaPassword), 0);
    Generale::Mostra(&dialogo, false, 0, nullptr);
}

QString frmCreaPrivato::TestoCambioInCorso()
{
    return QStringLiteral("La modifica della password chiesta prima attende ancora la risposta del server: "
                          "riprova tra poco.");
}

QString frmCreaPrivato::TestoGiocoSenzaPrivati()
{
    return QStringLiteral("Questo gioco non ha tavoli privati: la richiesta non è stata inviata.");
}

frmCreaPrivato::frmCreaPrivato()
{
    setObjectName(QStringLiteral("frmCreaPrivato"));
    // Closing also destroys the dialog, so the next opening starts from a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    resize(Larghezza, Altezza);
    Finestre::CentraSulloSchermo(this);

    lblTitolo = Etichetta(this, QStringLiteral("lblTitolo"));
    lblTitolo->move(15, 50);
    lblCreatore = Etichetta(this, QStringLiteral("lblCreatore"));
    lblCreatore->setText(DefScritte::frmCreaPrivato::Creatore);
    lblPassword = Etichetta(this, QStringLiteral("lblPassword"));
    lblNPosti = Etichetta(this, QStringLiteral("lblNPosti"));
    lblNPosti->hide();
    txtCreatore = Campo(this, QStringLiteral("txtCreatore"));
    txtPassword = Campo(this, QStringLiteral("txtPassword"));
    txtNPosti = Campo(this, QStringLiteral("txtNPosti"));
    txtNPosti->hide();
    setTabOrder(txtCreatore, txtPassword);
    // Both fields pass their keys through eventFilter, so that Enter confirms from either.
    txtCreatore->installEventFilter(this);
    txtPassword->installEventFilter(this);

    cmdEsci = Pulsante(this, QStringLiteral("cmdEsci"), DefScritte::pulsanti::Annulla, 80, 160);
    cmdConferma = Pulsante(this, QStringLiteral("cmdConferma"), DefScritte::Generico::Conferma, 190, 160);
    connect(cmdEsci, &Superficie::Click, this, &frmCreaPrivato::cmdEsci_Click);
    connect(cmdConferma, &Superficie::Click, this, &frmCreaPrivato::cmdConferma_Click);
}

// Sets the dialog up for one job, and may be called again on an open dialog to switch it. The two
// fields serve both jobs: for a password change txtCreatore takes the new password and txtPassword
// its repetition; otherwise they take the creator's nick and the table's password.
void frmCreaPrivato::SetParametri(int16_t idDelGioco, const QString& MioTag, int32_t IDdelTavolo)
{
    idDelGioco_ = idDelGioco;
    IDdelTavolo_ = IDdelTavolo;
    tag_ = MioTag;
    lblNPosti->hide();
    txtNPosti->hide();
    // Nothing typed for the other mode, or before, stays: a password is never left behind.
    txtCreatore->clear();
    txtPassword->clear();
    if (tag_ == QLatin1String(CambiaPassword)) {
        lblPassword->setText(DefScritte::Generico::Conferma);
        lblCreatore->setText(DefScritte::Generico::Password);
        txtCreatore->setEchoMode(QLineEdit::Password);
        lblTitolo->setText(DefScritte::frmCreaPrivato::DigitaNuovaPassword);
    } else {
        lblPassword->setText(DefScritte::Generico::Password);
        lblCreatore->setText(DefScritte::frmCreaPrivato::Creatore);
        // Set back explicitly, because an earlier call for a password change leaves this field
        // masked.
        txtCreatore->setEchoMode(QLineEdit::Normal);
        lblTitolo->clear();
    }
    // The table's password is a password too.
    txtPassword->setEchoMode(QLineEdit::Password);
    // Comes after the texts are set: the layout measures the labels to place the fields.
    Disponi();
    txtCreatore->setFocus();
}

// Places labels and fields for the current texts. The heading is painted on the window itself, not
// held by a label, so it is drawn again at each call, and only for entering a table.
void frmCreaPrivato::Disponi()
{
    SetBackColor(modGestione::ColoreSfondoFinestre);
    Cls();
    if (tag_ != QLatin1String(CambiaPassword))
        Pulsanti::ScriviEtichetta(this, IntestazionePrivato, 10, 10, 280, 50, 15, NeroOpaco, 3, SegoeUI);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);
    lblTitolo->adjustSize();
    lblCreatore->adjustSize();
    lblPassword->adjustSize();
    lblCreatore->move(SinistraEtichette, AltoPrimaEtichetta);
    lblPassword->move(SinistraEtichette, lblCreatore->y() + lblCreatore->height() + 10);
    // The fields start right of the longer label, as far as the same right edge.
    const int sinistra = SinistraEtichette + std::max(lblCreatore->width(), lblPassword->width()) + 5;
    // Both fields take the first label's height, but never less than 18 pixels. With labels 60 and
    // 45 wide, the left edge is 15 + 60 + 5 = 80 and each field is 260 - 80 = 180 wide.
    const int altezza = std::max(lblCreatore->height(), 18);
    txtCreatore->setGeometry(sinistra, lblCreatore->y(), DestraCampi - sinistra, altezza);
    txtPassword->setGeometry(sinistra, lblPassword->y(), DestraCampi - sinistra, altezza);
    ArrotondaAngoli::BordoCasella(txtCreatore, 1, 1, 128, 128, 128);
    ArrotondaAngoli::BordoCasella(txtPassword, 1, 1, 128, 128, 128);
    update();
}

void frmCreaPrivato::Messaggio(const QString& testo)
{
    Generale::MostraMessaggio(testo, this, false, false, -1, 0);
}

// The checks run from empty fields to the state of the link, and each refusal returns before
// anything is sent or closed.
void frmCreaPrivato::cmdConferma_Click()
{
    using namespace DefScritte::frmCreaPrivato;
    if (tag_ == QLatin1String(CambiaPassword)) {
        if (txtPassword->text().isEmpty() || txtCreatore->text().isEmpty()) {
            Messaggio(InserireConfermarePassword);
            txtCreatore->setFocus();
            return;
        }
        if (txtPassword->text() != txtCreatore->text()) {
            Messaggio(PasswordNonConfermata + QStringLiteral("\r\n") + ReinserireDati);
            txtCreatore->setFocus();
            return;
        }
        // Tested after the two entries proved equal, so one length covers both. A password of
        // exactly MassimoPassword characters passes.
        if (txtPassword->text().size() > MassimoPassword) {
            Messaggio(PasswordTroppoLunga);
            return;
        }
        // One change at a time: while the flag is set a further one is refused, even from a newly
        // opened dialog, since the flag lives outside this window.
        if (Generale::flgCambioPasswordInCorso) {
            Messaggio(TestoCambioInCorso());
            return;
        }
        // A change the link would drop gets no answer: the dialog stays, with what was typed.
        if (!Generale::InvioPossibile(Generale::AzioneClient::PacCambiaPassword)) {
            Messaggio(Generale::TestoNonInviabile());
            return;
        }
        Generale::flgCambioPasswordInCorso = true;
        Generale::Invia(Messaggi::CambiaPassword(txtPassword->text()));
        close();
        return;
    }
    if (txtPassword->text().isEmpty() || txtCreatore->text().isEmpty()) {
        Messaggio(InserirePasswordCreatore);
        return;
    }
    // The game number only decides whether the request may go: 1 and 6 pass, 0 and 7 are refused.
    // The message itself carries just the password and the nick.
    if (idDelGioco_ < 1 || idDelGioco_ > 6) {
        Messaggio(TestoGiocoSenzaPrivati());
        return;
    }
    Generale::Invia(Messaggi::EntraTavoloPrivato(txtPassword->text(), txtCreatore->text()));
    close();
}

void frmCreaPrivato::cmdEsci_Click()
{
    close();
}

bool frmCreaPrivato::eventFilter(QObject* oggetto, QEvent* evento)
{
    // Handles the main Enter key and the keypad's alike. Returning true keeps the key from the
    // field; other keys go on to the base class.
    if ((oggetto == txtCreatore || oggetto == txtPassword) && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            cmdConferma_Click();
            return true;
        }
    }
    return Superficie::eventFilter(oggetto, evento);
}

void frmCreaPrivato::closeEvent(QCloseEvent* evento)
{
    // The passwords go with the window.
    txtCreatore->clear();
    txtPassword->clear();
    // With flgChiusura set the lobby is left where it is; otherwise it comes forward if it has a
    // window.
    if (!Generale::flgChiusura)
        if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
            Generale::PortaInPrimoPiano(lobby);
    Superficie::closeEvent(evento);
}
