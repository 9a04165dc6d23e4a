/*
 * Builds the lobby window, passes calls on to its parts and creates the window on demand. The
 * constructor registers the window, makes the controls, runs the load, hosts the parts and adds
 * the furniture, and that order matters because later steps use what earlier ones made. Until the
 * parts are hosted their pointers are unset, so the forwarding methods test them and otherwise do
 * nothing. ArrediFinestraLobby goes through Istanza() both to avoid a second window and to find
 * the one it made. The controls are children of the window or of one of its panels, and Qt deletes
 * them with their parent.
 */
#include "lobby/window/frmListaUtenti.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/chat/MessaggiPrivati.h"
#include "lobby/lists/CercaUtenti.h"
#include "lobby/lists/DettaglioTavolo.h"
#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/tournaments/AvvisiTornei.h"
#include "lobby/tournaments/DettaglioTorneo.h"
#include "lobby/tournaments/ListaTornei.h"
#include "platform/Colori.h"
#include "platform/Griglia.h"
#include "ui/FinestraUnica.h"
#include "ui/Pulsanti.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The parent owns the label, so the caller must not delete the returned pointer; the same goes for
// the other helpers here that make a control.
QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    // Nicks, rooms and tournaments reach these labels from the server: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

Superficie* Riquadro(QWidget* genitore, const QString& nome)
{
    auto* s = new Superficie(genitore);
    s->setObjectName(nome);
    return s;
}

Griglia* NuovaGriglia(QWidget* genitore, const QString& nome)
{
    auto* g = new Griglia(genitore);
    g->setObjectName(nome);
    return g;
}

// White text boxes: their casing on the window takes this colour too.
void Bianca(QWidget* casella)
{
    // Changes a copy of the palette, so only these two roles turn white and the text keeps its
    // colour.
    QPalette p = casella->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    casella->setPalette(p);
    // Code that asks the box for its background role now gets Base, which is white.
    casella->setBackgroundRole(QPalette::Base);
}

QLineEdit* Casella(QWidget* genitore, const QString& nome)
{
    auto* t = new QLineEdit(genitore);
    t->setObjectName(nome);
    // The box has no frame of its own because the rounded casing is drawn on the window around it.
    t->setFrame(false);
    Bianca(t);
    return t;
}

QCheckBox* Scelta(QWidget* genitore, const QString& nome, bool spuntata)
{
    auto* c = new QCheckBox(genitore);
    c->setObjectName(nome);
    c->setChecked(spuntata);
    return c;
}

} // namespace

// With no system frame the window has no native title bar, so the title and the minimise and close
// controls are its own.
frmListaUtenti::frmListaUtenti() : Superficie(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmListaUtenti"));
    // Closing the window deletes it, so it must be made with new, as ArrediFinestraLobby::Carica()
    // does, and a pointer kept elsewhere is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Comes before any building, so that code run by the load or by the parts finds this window
    // through Istanza(). Registered later, a call to Carica() from inside the load would see no
    // window and make a second one.
    FinestraUnica<frmListaUtenti>::Imposta(this);
    CostruisciControlli();
    Form_Load();
    // Comes after the load, so the load has to manage without the parts.
    OspitaParti();
    Arreda();
}

frmListaUtenti::~frmListaUtenti()
{
    // Runs while the members and the controls still exist: the base classes delete the children
    // only after this body has finished.
    SmontaArredi();
}

void frmListaUtenti::PulisciInfoTavolo()
{
    // An unset Dettaglio is a normal state during the load, and the call is then simply dropped.
    if (Dettaglio)
        Dettaglio->PulisciInfoTavolo();
}

void frmListaUtenti::CancellaTavoliUtente()
{
    if (Tavoli)
        Tavoli->CancellaTavoliUtente();
}

void frmListaUtenti::CheckAggiornamento(bool controlla)
{
    if (Tavoli)
        Tavoli->CheckAggiornamento(controlla);
}

void frmListaUtenti::MostraInfoTavolo(const QString& testo, const QString& chi)
{
    // Nothing is painted without the detail; for that stage the load has
    // PartiLobby::MostraInfoTavolo, which lays the band by itself.
    if (Dettaglio)
        Dettaglio->MostraInfoTavolo(testo, chi);
}

void frmListaUtenti::IntestaInfo()
{
    if (Dettaglio)
        Dettaglio->IntestaInfo();
}

void frmListaUtenti::RichiediTornei()
{
    if (Tornei)
        Tornei->RichiediTornei();
}

frmListaUtenti* frmListaUtenti::Istanza()
{
    return FinestraUnica<frmListaUtenti>::Caricata();
}

// Makes the controls and sets their names, parents, cursors and first visibility; apart from two
// small pictures near the end it places nothing. The order of creation is also the stacking order,
// since a later sibling lies over an earlier one.
void frmListaUtenti::CostruisciControlli()
{
    lblTitolo = Etichetta(this, QStringLiteral("lblTitolo"));
    imgMnuOpzioni = Riquadro(this, QStringLiteral("imgMnuOpzioni"));
    imgMnuStrumenti = Riquadro(this, QStringLiteral("imgMnuStrumenti"));
    imgMnuClassifica = Riquadro(this, QStringLiteral("imgMnuClassifica"));
    imgMnuMail = Riquadro(this, QStringLiteral("imgMnuMail"));
    cmdMinimize = Etichetta(this, QStringLiteral("cmdMinimize"));
    cmdTerminate = Etichetta(this, QStringLiteral("cmdTerminate"));

    picStanza = Riquadro(this, QStringLiteral("picStanza"));
    cmdStanze = Riquadro(this, QStringLiteral("cmdStanze"));

    picUtentiConnessi = Riquadro(this, QStringLiteral("picUtentiConnessi"));
    picTavoliOccupati = Riquadro(this, QStringLiteral("picTavoliOccupati"));
    picInfoTavolo = Riquadro(this, QStringLiteral("picInfoTavolo"));
    picInfoUtente = Riquadro(this, QStringLiteral("picInfoUtente"));
    grdUtenti = NuovaGriglia(this, QStringLiteral("grdUtenti"));
    grdLista = NuovaGriglia(this, QStringLiteral("grdLista"));
    grdInfo = NuovaGriglia(this, QStringLiteral("grdInfo"));
    grdTavoliUtente = NuovaGriglia(this, QStringLiteral("grdTavoliUtente"));
    txtCercaUtente = Casella(this, QStringLiteral("txtCercaUtente"));
    cmdCerca = Riquadro(this, QStringLiteral("cmdCerca"));
    lblLegenda = Etichetta(this, QStringLiteral("lblLegenda"));
    lblLegenda->setCursor(Qt::PointingHandCursor);
    // Made by hand because Casella() gives a single-line box, while this one shows several lines
    // and is read only.
    txtParam = new QPlainTextEdit(this);
    txtParam->setObjectName(QStringLiteral("txtParam"));
    txtParam->setFrameShape(QFrame::NoFrame);
    txtParam->setReadOnly(true);
    Bianca(txtParam);
    cmdApriTavolo = Riquadro(this, QStringLiteral("cmdApriTavolo"));
    cmdVaiTavolo = Riquadro(this, QStringLiteral("cmdVaiTavolo"));
    cmdEntraCoppia = Riquadro(this, QStringLiteral("cmdEntraCoppia"));
    cmdVaiPrivato = Riquadro(this, QStringLiteral("cmdVaiPrivato"));
    cmdProfilo = Riquadro(this, QStringLiteral("cmdProfilo"));
    cmdAggiorna = Riquadro(this, QStringLiteral("cmdAggiorna"));
    cmdLogout = Riquadro(this, QStringLiteral("cmdLogout"));
    cmdEsci = Riquadro(this, QStringLiteral("cmdEsci"));
    cmdContatti = Riquadro(this, QStringLiteral("cmdContatti"));
    cmdAssociati = Riquadro(this, QStringLiteral("cmdAssociati"));
    // Both start hidden; SetPulsanti() shows cmdAssociati for user types below 2.
    cmdContatti->hide();
    cmdAssociati->hide();

    txtChat.push_back(NuovaGriglia(this, QStringLiteral("txtChat")));
    txtOutChat = Casella(this, QStringLiteral("txtOutChat"));
    picDivisore = Riquadro(this, QStringLiteral("picDivisore"));
    picDivisore->setCursor(Qt::SizeVerCursor);
    picDivisore->setToolTip(QStringLiteral("Trascina in alto o in basso per allargare"));
    txtMessaggio = NuovaGriglia(this, QStringLiteral("txtMessaggio"));
    txtOut = Casella(this, QStringLiteral("txtOut"));
    chkSound = Scelta(this, QStringLiteral("chkSound"), true);
    lblSound = Etichetta(this, QStringLiteral("lblSound"));
    cmdInvia = Riquadro(this, QStringLiteral("cmdInvia"));
    cmdInviaPrivato = Riquadro(this, QStringLiteral("cmdInviaPrivato"));
    lblTest = Etichetta(this, QStringLiteral("lblTest"));
    lblTest->setWordWrap(true);
    lblTest->hide();
    lblTest2 = Etichetta(this, QStringLiteral("lblTest2"));
    lblTest2->setWordWrap(true);
    lblTest2->hide();

    picSfondoTornei = Riquadro(this, QStringLiteral("picSfondoTornei"));
    // The tournament controls below are children of this panel: they appear and vanish with it,
    // and their positions count from its corner. Those hidden one by one stay hidden when the
    // panel is shown.
    picSfondoTornei->hide();
    grdListaTornei = NuovaGriglia(picSfondoTornei, QStringLiteral("grdListaTornei"));
    grdInfoTorneo = NuovaGriglia(picSfondoTornei, QStringLiteral("grdInfoTorneo"));
    grdTavoliTorneo = NuovaGriglia(picSfondoTornei, QStringLiteral("grdTavoliTorneo"));
    grdInfoTavoloTorneo = NuovaGriglia(picSfondoTornei, QStringLiteral("grdInfoTavoloTorneo"));
    grdUtentiIscritti = NuovaGriglia(picSfondoTornei, QStringLiteral("grdUtentiIscritti"));
    // The two boxes have no text; separate labels caption them, and a click on a label does not
    // reach its box by itself.
    chkMostraTornei = Scelta(picSfondoTornei, QStringLiteral("chkMostraTornei"), false);
    chkNoTerminati = Scelta(picSfondoTornei, QStringLiteral("chkNoTerminati"), false);
    lblMostraTornei = Etichetta(picSfondoTornei, QStringLiteral("lblMostraTornei"),
                                QStringLiteral("Mostra solo tornei con iscrizioni aperte"));
    lblNoTerminati =
        Etichetta(picSfondoTornei, QStringLiteral("lblNoTerminati"), QStringLiteral("Non mostrare tornei terminati"));
    lblMostraTornei->setCursor(Qt::PointingHandCursor);
    lblNoTerminati->setCursor(Qt::PointingHandCursor);
    cmdIscriviti = Riquadro(picSfondoTornei, QStringLiteral("cmdIscriviti"));
    cmdCancellati = Riquadro(picSfondoTornei, QStringLiteral("cmdCancellati"));
    cmdOsservaTavolo = Riquadro(picSfondoTornei, QStringLiteral("cmdOsservaTavolo"));
    lblRegolamentoTornei =
        Etichetta(picSfondoTornei, QStringLiteral("lblRegolamentoTornei"), QStringLiteral("Regolamento tornei"));
    lblRegolamentoTornei->setCursor(Qt::PointingHandCursor);
    lblRegolamentoTornei->hide();
    lblTempoServer = Etichetta(picSfondoTornei, QStringLiteral("lblTempoServer"));
    lblTempoServer->setCursor(Qt::PointingHandCursor);
    lblTempoServer->hide();
    for (QLabel* l : {lblRegolamentoTornei, lblTempoServer}) {
        // The label's palette can only be read in place, so the dark red goes into a copy that is
        // then set back. WindowText is the role a label writes its text with.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(160, 0, 0));
        l->setPalette(p);
    }
    picOraServer = Riquadro(picSfondoTornei, QStringLiteral("picOraServer"));
    lblTestTornei = Etichetta(picSfondoTornei, QStringLiteral("lblTestTornei"), QStringLiteral("Test tornei"));
    lblTestTornei->setWordWrap(true);
    lblTestTornei->hide();

    // The room-list panel lies over the window's other controls, so it comes after them.
    picListaStanze = Riquadro(this, QStringLiteral("picListaStanze"));
    picListaStanze->hide();
    cmdListaStanze.push_back(Riquadro(picListaStanze, QStringLiteral("cmdListaStanze")));
    txtInfoStanza = Riquadro(picListaStanze, QStringLiteral("txtInfoStanza"));
    cmdVaiStanza = Riquadro(picListaStanze, QStringLiteral("cmdVaiStanza"));

    picCondividi = Riquadro(this, QStringLiteral("picCondividi"));
    // A fixed place in plain pixels, not scaled by RapportoX or RapportoY.
    picCondividi->setGeometry(112, 0, 32, 32);
    picCondividi->setCursor(Qt::PointingHandCursor);
    picCondividi->hide();
    picTempIco.push_back(Riquadro(this, QStringLiteral("picTempIco")));
    // Index 0 is valid only because of the push_back just above.
    picTempIco[0]->setGeometry(0, 0, 32, 32);
    picTempIco[0]->hide();

    tmrTutorial = new QTimer(this);
    tmrTutorial->setObjectName(QStringLiteral("tmrTutorial"));
    tmrTutorial->setInterval(1000);
    // Fires once, a second after it is started, and has to be started again for another round;
    // nothing starts it here.
    tmrTutorial->setSingleShot(true);
}

void frmListaUtenti::SetTitolo(const QString&)
{
    // The argument is ignored: the title is the ConnessoAs text, a space and the current nick.
    // After a change of nick this must be called again for the new one to show.
    const QString titolo = DefScritte::Generico::ConnessoAs + QLatin1Char(' ') + Generale::NickUtente;
    lblTitolo->setText(titolo);
    setWindowTitle(titolo);
    // 383 and 563 follow the horizontal scale, so at a RapportoX of 1.5 they become 574.5 and
    // 844.5, while 0, 30 and 20 stay as they are.
    Pulsanti::ScriviEtichetta(this, titolo, RapportoX * 383, 0, RapportoX * 563, 30, 20, modGestione::ColoreTitoliARGB,
                              2, QStringLiteral("Segoe UI"));
}

void frmListaUtenti::SetPulsanti()
{
    // The caption depends on the user type: 0 gives "Registrati", 1 gives "Associati" and other
    // values keep "Rinnova".
    QString didascalia = QStringLiteral("Rinnova");
    if (Generale::TipoUtente == 0)
        didascalia = QStringLiteral("Registrati");
    else if (Generale::TipoUtente == 1)
        didascalia = QStringLiteral("Associati");
    // The place is taken from two other buttons, which must already be in position: with
    // cmdProfilo at x 20 this one goes to x 190, on the line of cmdVaiTavolo.
    Pulsanti::ImpostaPulsante(cmdAssociati, DefScritte::PercorsoPulsanti, QStringLiteral("150x30v.png"), didascalia, 15,
                              0xFFFFFFFFu, 0, 0, 1, 1, QStringLiteral("Segoe UI"), cmdProfilo->x() + 170,
                              cmdVaiTavolo->y());
    // A member's button waits hidden for the server's renewal reminder.
    if (Generale::TipoUtente < 2)
        cmdAssociati->show();
}

// The furniture registered for the window

QWidget* ArrediFinestraLobby::Finestra()
{
    // Does not load the window, so the result may be nullptr.
    return frmListaUtenti::Istanza();
}

void ArrediFinestraLobby::Carica()
{
    // The pointer need not be kept: the constructor registers the window and closing it frees it.
    // With a window already loaded this does nothing, so it can be called before any use.
    if (!frmListaUtenti::Istanza())
        new frmListaUtenti();
}

void ArrediFinestraLobby::SetTitolo(const QString& testo)
{
    // Loads the window first if there is none, so a title set early opens the lobby instead of
    // being lost.
    Carica();
    if (auto* f = frmListaUtenti::Istanza())
        f->SetTitolo(testo);
}

void ArrediFinestraLobby::SetPulsanti()
{
    // When this returns, the constructor has run to its end, so the buttons that SetPulsanti()
    // measures from exist.
    Carica();
    if (auto* f = frmListaUtenti::Istanza())
        f->SetPulsanti();
}
