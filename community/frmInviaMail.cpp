#include "community/frmInviaMail.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "community/BozzeMail.h"
#include "community/LetturaPosta.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
constexpr uint32_t NeroOpaco = 0xFF000000u;
// The band along the top that drags the window.
constexpr int AltezzaTrascina = 20;

// The draft that answers the mail being read, beside the mail menu's.
struct UsoLettura;

// The windows whose mails have gone, oldest first, one entry per send awaiting its result. The
// result names no window, so only this order tells whose it is; an entry whose window has closed
// stays until its own result takes it.
std::deque<QPointer<frmInviaMail>>& InviiInAttesa()
{
    static std::deque<QPointer<frmInviaMail>> invii;
    return invii;
}

QLineEdit* Riga(QWidget* genitore, const QString& nome, int massimo)
{
    auto* box = new QLineEdit(genitore);
    box->setObjectName(nome);
    box->setFrame(false);
    box->setMaxLength(massimo);
    modGestione::ApplicaFont(box, 0);
    return box;
}

Superficie* Icona(QWidget* genitore, const QString& nome)
{
    auto* icona = new Superficie(genitore);
    icona->setObjectName(nome);
    icona->setCursor(Qt::PointingHandCursor);
    return icona;
}

void DisegnaIcona(Superficie* icona, const QString& file)
{
    icona->Cls();
    FunzioniGDIp::DisegnaFile(icona, Percorsi::Risolvi(DefScritte::PercorsoPulsanti + file), 0, 0, icona->width(),
                              icona->height(), 0, 0, 0, 0);
    icona->Refresh();
}

// A button of the window, 100 x 20; one that waits, as the mailbox's buttons do, looks faded and
// takes no click.
void Pulsante(Superficie* p, const QString& didascalia, int x, int y, bool abilitato = true)
{
    p->Cls();
    Pulsanti::ImpostaPulsante(p, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 20,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f, SegoeUI, x, y);
    if (!abilitato)
        Pulsanti::RiempiSfondo(p, 0xA0000000u | (modGestione::ColoreSfondoFinestre & 0xFF) << 16 |
                                      (modGestione::ColoreSfondoFinestre & 0xFF00) |
                                      (modGestione::ColoreSfondoFinestre >> 16 & 0xFF));
    p->setEnabled(abilitato);
    p->setAccessibleName(didascalia);
    p->Refresh();
}

} // namespace

frmInviaMail& frmInviaMail::Istanza()
{
    return FinestraUnica<frmInviaMail>::Istanza([] { return new frmInviaMail; });
}

frmInviaMail* frmInviaMail::Condivisa()
{
    return FinestraUnica<frmInviaMail>::Caricata();
}

frmInviaMail& frmInviaMail::IstanzaLettura()
{
    return FinestraUnica<frmInviaMail, UsoLettura>::Istanza([] { return new frmInviaMail; });
}

frmInviaMail* frmInviaMail::Lettura()
{
    return FinestraUnica<frmInviaMail, UsoLettura>::Caricata();
}

frmInviaMail::frmInviaMail()
{
    setObjectName(QStringLiteral("frmInviaMail"));
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    resize(Larghezza, Altezza);

    rtbDestinatario = Riga(this, QStringLiteral("rtbDestinatario"), int(Posta::MassimoDestinatario));
    rtbOggetto = Riga(this, QStringLiteral("rtbOggetto"), int(Posta::MassimoOggetto));
    rtbTesto = new QPlainTextEdit(this);
    rtbTesto->setObjectName(QStringLiteral("rtbTesto"));
    rtbTesto->setFrameShape(QFrame::NoFrame);
    rtbTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    modGestione::ApplicaFont(rtbTesto, 0);
    connect(rtbTesto, &QPlainTextEdit::textChanged, this, &frmInviaMail::LimitaTesto);

    btnCancella = new Superficie(this);
    btnCancella->setObjectName(QStringLiteral("btnCancella"));
    btnCancella->setCursor(Qt::PointingHandCursor);
    connect(btnCancella, &Superficie::Click, this, &QWidget::close);
    btnInvia = new Superficie(this);
    btnInvia->setObjectName(QStringLiteral("btnInvia"));
    btnInvia->setCursor(Qt::PointingHandCursor);
    connect(btnInvia, &Superficie::Click, this, &frmInviaMail::btnInvia_Click);

    cmdTerminate = Icona(this, QStringLiteral("cmdTerminate"));
    cmdTerminate->setGeometry(Larghezza - 24, 4, 20, 20);
    DisegnaIcona(cmdTerminate, QStringLiteral("up\\chiudi.gif"));
    connect(cmdTerminate, &Superficie::MouseDown, this,
            [this] { DisegnaIcona(cmdTerminate, QStringLiteral("down\\chiudi.gif")); });
    connect(cmdTerminate, &Superficie::MouseUp, this,
            [this] { DisegnaIcona(cmdTerminate, QStringLiteral("up\\chiudi.gif")); });
    connect(cmdTerminate, &Superficie::Click, this, &QWidget::close);
}

void frmInviaMail::ImpostaForm(bool InLettura)
{
    flgLettura = InLettura;
    modGestione::StileFinestra(this);
    const QString titolo = InLettura ? QStringLiteral("Leggi messaggio") : QStringLiteral("Invia messaggio");
    setWindowTitle(titolo);
    Pulsanti::ScriviTesto(this, titolo, 0, 0, float(width()), 30, 20, modGestione::ColoreTitoliARGB, 2, SegoeUI);

    const QRectF etichetta =
        Pulsanti::ScriviEtichetta(this, InLettura ? QStringLiteral("Mittente") : QStringLiteral("Destinatario"), 20, 50,
                                  100, 20, 20, NeroOpaco, 3, SegoeUI);
    const int wl = int(etichetta.width());
    // One line of the shared font, its height in points taken as pixels of a 96 dpi screen.
    const int altezzaRiga = (Generale::DimFontBaseEffettiva() + 6) * 96 / 72;
    const int larghezzaRiga = width() - (wl + 50);
    rtbDestinatario->setGeometry(wl + 30, 50, larghezzaRiga, altezzaRiga);
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Oggetto"), 20, 75, 100, 20, 20, NeroOpaco, 3, SegoeUI);
    rtbOggetto->setGeometry(wl + 30, 75, larghezzaRiga, altezzaRiga);
    Pulsanti::ScriviEtichetta(this, QStringLiteral("Testo"), 20, 100, float(width()), 20, 20, NeroOpaco, 2, SegoeUI);

    const int spazio = (width() - 200) / 3;
    Pulsante(btnCancella, InLettura ? QStringLiteral("Chiudi") : QStringLiteral("Cancella"), spazio, height() - 50);
    btnInvia->move(btnCancella->x() + btnCancella->width() + spazio, height() - 50);
    DisegnaInvia();
    rtbTesto->setGeometry(20, 120, width() - 40, height() - 185);

    // Read mode: what the server sent stays as it came, no key reaches the boxes.
    rtbDestinatario->setReadOnly(InLettura);
    rtbOggetto->setReadOnly(InLettura);
    rtbTesto->setReadOnly(InLettura);
    for (QWidget* box :
         {static_cast<QWidget*>(rtbDestinatario), static_cast<QWidget*>(rtbOggetto), static_cast<QWidget*>(rtbTesto)})
        ArrotondaAngoli::BordoCasella(box, 1, 1, 128, 128, 128);
    cmdTerminate->raise();
    update();
}

void frmInviaMail::LeggiMail(const QString& mitt, const QString& ogg, const QString& corp)
{
    // A box's own limits stop typing only; what the server sends is shown whole.
    rtbDestinatario->setMaxLength(32767);
    rtbDestinatario->setText(mitt);
    rtbOggetto->setMaxLength(32767);
    rtbOggetto->setText(ogg);
    rtbTesto->setPlainText(Posta::TestoRicevuto(corp));
    rtbDestinatario->setCursorPosition(0);
    rtbOggetto->setCursorPosition(0);
    rtbDestinatario->setMaxLength(int(std::max<qsizetype>(Posta::MassimoDestinatario, mitt.size())));
    rtbOggetto->setMaxLength(int(std::max<qsizetype>(Posta::MassimoOggetto, ogg.size())));
}

void frmInviaMail::LimitaTesto()
{
    // Typing or pasting stops at the box's limit, without a message; a mail read is shown whole.
    if (flgLettura)
        return;
    const QString testo = rtbTesto->toPlainText();
    if (testo.size() <= Posta::MassimoTesto)
        return;
    const QSignalBlocker blocco(rtbTesto);
    QTextCursor cursore = rtbTesto->textCursor();
    const int posizione = std::min(cursore.position(), int(Posta::MassimoTesto));
    cursore.beginEditBlock();
    cursore.setPosition(int(Posta::MassimoTesto));
    cursore.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursore.removeSelectedText();
    cursore.endEditBlock();
    cursore.setPosition(posizione);
    rtbTesto->setTextCursor(cursore);
}

void frmInviaMail::DisegnaInvia()
{
    Pulsante(btnInvia, flgLettura ? QStringLiteral("Rispondi") : DefScritte::pulsanti::Invia, btnInvia->x(),
             btnInvia->y(), !attesaEsito_);
}

void frmInviaMail::FineAttesa()
{
    if (!attesaEsito_)
        return;
    attesaEsito_ = false;
    DisegnaInvia();
}

void frmInviaMail::EsitoInvio(uint8_t esito)
{
    std::deque<QPointer<frmInviaMail>>& invii = InviiInAttesa();
    if (invii.empty())
        return;
    const QPointer<frmInviaMail> mittente = invii.front();
    invii.pop_front();
    if (!mittente)
        return;
    mittente->FineAttesa();
    if (esito == 0)
        mittente->close();
}

void frmInviaMail::InviiSenzaEsito()
{
    const std::deque<QPointer<frmInviaMail>> invii = std::exchange(InviiInAttesa(), {});
    for (const QPointer<frmInviaMail>& mittente : invii)
        if (mittente)
            mittente->FineAttesa();
}

void frmInviaMail::RiapriBozze(QWidget* lobby)
{
    for (const BozzeMail::Bozza& bozza : BozzeMail::Riprendi(Generale::NickUtente)) {
        auto* finestra = new frmInviaMail;
        // The menu's draft comes back as the menu's, unless the user has opened that one anew.
        const bool condivisa = bozza.condivisa && !Condivisa();
        if (condivisa)
            FinestraUnica<frmInviaMail>::Imposta(finestra);
        finestra->ImpostaForm();
        finestra->rtbDestinatario->setText(bozza.destinatario);
        finestra->rtbOggetto->setText(bozza.oggetto);
        finestra->rtbTesto->setPlainText(bozza.testo);
        finestra->move(bozza.posizione);
        Generale::Mostra(finestra, condivisa && lobby, 0, condivisa ? lobby : nullptr);
    }
}

frmInviaMail* frmInviaMail::ApriRisposta(const QString& mittente, const QString& oggetto)
{
    auto* risposta = new frmInviaMail;
    risposta->ImpostaForm();
    risposta->rtbOggetto->setText(Posta::OggettoRisposta(oggetto));
    risposta->rtbDestinatario->setText(mittente);
    Generale::Mostra(risposta, false, 0, nullptr);
    risposta->activateWindow();
    risposta->rtbTesto->setFocus();
    return risposta;
}

void frmInviaMail::btnInvia_Click()
{
    if (flgLettura) {
        ApriRisposta(rtbDestinatario->text(), rtbOggetto->text());
        return;
    }
    // One mail per click: until its result comes the same mail would only go again.
    if (attesaEsito_)
        return;
    // A mail the link would drop stays here, said so, rather than waiting for a result that never comes.
    if (!Generale::InvioPossibile(Generale::AzioneClient::PacInviaMail)) {
        Generale::MostraMessaggio(Generale::TestoNonInviabile(), this, false, false, -1, 0);
        return;
    }
    attesaEsito_ = true;
    DisegnaInvia();
    InviiInAttesa().emplace_back(this);
    Generale::Invia(Messaggi::InviaMail(Posta::RigaDaInviare(rtbDestinatario->text(), Posta::MassimoDestinatario),
                                        Posta::RigaDaInviare(rtbOggetto->text(), Posta::MassimoOggetto),
                                        Posta::TestoDaInviare(rtbTesto->toPlainText())));
}

void frmInviaMail::closeEvent(QCloseEvent* evento)
{
    // A reconnection closes every window; the mail being written waits for the new login. Its send
    // whose result the link took with it is kept unsent: nothing goes again unless the user says so.
    if (Generale::flgChiusuraFinestre && !flgLettura && !bozzaConservata_) {
        bozzaConservata_ = true;
        BozzeMail::Conserva(Generale::NickUtente, {rtbDestinatario->text(), rtbOggetto->text(), rtbTesto->toPlainText(),
                                                   this == Condivisa(), pos()});
    }
    Superficie::closeEvent(evento);
}

void frmInviaMail::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaTrascina) {
        flgTrascina = true;
        inizioTrascina_ = evento->position().toPoint();
    }
    Superficie::mousePressEvent(evento);
}

void frmInviaMail::mouseMoveEvent(QMouseEvent* evento)
{
    if (flgTrascina && (evento->buttons() & Qt::LeftButton))
        move(pos() + evento->position().toPoint() - inizioTrascina_);
    Superficie::mouseMoveEvent(evento);
}

void frmInviaMail::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        flgTrascina = false;
    Superficie::mouseReleaseEvent(evento);
}
