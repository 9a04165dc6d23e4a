/*
 * Shows the member's mail as a grid of one folder at a time, received or sent, and sends the
 * requests to read, delete or answer the selected row. ImpostaForm picks the folder through
 * flgRicevuti, empties the grid and asks the server for the list; the answer enters through
 * GestisciPacchetti, and ListaMail fills the rows. The flag also decides the title, the lit tab,
 * the name column and which buttons show, so it has to change before those are drawn. Commands
 * take the mail's ID or texts from the grid itself, and RigaDiMail guards them against the header
 * and the filler rows.
 */
#include "community/frmVediMail.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "common/modGestione.h"
#include "community/frmInviaMail.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "platform/Percorsi.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"
#include "ui/modIcone.h"

#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

#include <tuple>
#include <utility>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
constexpr uint32_t Grigio = 0xFFC0C0C0u;
// Serves both as the height of each row and as the unit the grid's height is rounded to; the two
// must agree for whole rows to fit.
constexpr int AltezzaRiga = 20;
// The band along the top that drags the window.
constexpr int AltezzaTrascina = 40;

// ColID has to stay column 0, because AggiungiRiga hands the ID to AddItem as the row's first
// text. ColID, ColVuota and ColLetto get width 0 in the constructor, so they are part of the row
// but never seen.
enum Colonna { ColID = 0, ColNick = 1, ColData = 2, ColOggetto = 3, ColVuota = 4, ColLetto = 5, NumeroColonne = 6 };

const QString TitoloRicevuti = QStringLiteral("Messaggi ricevuti");
const QString TitoloInviati = QStringLiteral("Messaggi inviati");
const QString Elimina = QStringLiteral("Elimina");
const QString Rispondi = QStringLiteral("Rispondi");

// The parent given here owns the surface under Qt's rules and deletes it, so the window keeps
// plain pointers.
Superficie* Controllo(QWidget* genitore, const QString& nome)
{
    auto* s = new Superficie(genitore);
    s->setObjectName(nome);
    return s;
}

// Clears before drawing, so the up and down pictures replace each other instead of piling up
// through transparent parts.
void DisegnaIcona(Superficie* icona, const QString& file)
{
    icona->Cls();
    FunzioniGDIp::DisegnaFile(icona, Percorsi::Risolvi(DefScritte::PercorsoPulsanti + file), 0, 0, icona->width(),
                              icona->height(), 0, 0, 0, 0);
    icona->Refresh();
}

// A button of the mailbox, 100 x 20; one that waits for a list looks faded and takes no click.
void Pulsante(Superficie* p, const QString& didascalia, int x, int y, bool abilitato = true)
{
    p->Cls();
    Pulsanti::ImpostaPulsante(p, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 16,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f, SegoeUI, x, y);
    // The fade is a half-transparent coat of the window's background colour over the finished
    // button. That colour keeps red in its low byte while ARGB wants blue there, so the two are
    // swapped and alpha 0xA0 is put on top: 0x112233 becomes 0xA0332211.
    if (!abilitato)
        Pulsanti::RiempiSfondo(p, 0xA0000000u | (modGestione::ColoreSfondoFinestre & 0xFF) << 16 |
                                      (modGestione::ColoreSfondoFinestre & 0xFF00) |
                                      (modGestione::ColoreSfondoFinestre >> 16 & 0xFF));
    p->setEnabled(abilitato);
    p->setAccessibleName(didascalia);
    p->Refresh();
}

// A tooltip built from the server's texts, shown as they are, never as markup.
QString SuggerimentoPiano(const QString& testo)
{
    // Qt guesses whether a tooltip is rich text; the paragraph tag settles it, and the escaping
    // then makes a subject such as <b> appear as those three characters. The pre style keeps runs
    // of spaces.
    return QStringLiteral("<p style='white-space:pre'>") + testo.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

frmVediMail& frmVediMail::Istanza()
{
    return FinestraUnica<frmVediMail>::Istanza([] { return new frmVediMail; });
}

frmVediMail* frmVediMail::Caricata()
{
    return FinestraUnica<frmVediMail>::Caricata();
}

frmVediMail::frmVediMail()
{
    setObjectName(QStringLiteral("frmVediMail"));
    // Closing destroys the window and its children, so a pointer to it must not be kept past the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, true);
    setWindowTitle(QStringLiteral("Messaggi"));
    resize(Larghezza, Altezza);
    modGestione::StileFinestra(this);

    cmdTerminate = Controllo(this, QStringLiteral("cmdTerminate"));
    cmdTerminate->setCursor(Qt::PointingHandCursor);
    cmdTerminate->setGeometry(width() - 24, 2, 20, 20);
    cmdMinimize = Controllo(this, QStringLiteral("cmdMinimize"));
    cmdMinimize->setCursor(Qt::PointingHandCursor);
    cmdMinimize->setGeometry(cmdTerminate->x() - 22, 2, 20, 20);
    for (const auto& coppia : {std::pair{cmdTerminate, QStringLiteral("chiudi.gif")},
                               std::pair{cmdMinimize, QStringLiteral("riduci.gif")}}) {
        Superficie* icona = coppia.first;
        const QString nome = coppia.second;
        DisegnaIcona(icona, QStringLiteral("up\\") + nome);
        // The lambdas copy icona and nome because both are locals of the loop and are gone when
        // the mouse event comes.
        connect(icona, &Superficie::MouseDown, this,
                [icona, nome] { DisegnaIcona(icona, QStringLiteral("down\\") + nome); });
        connect(icona, &Superficie::MouseUp, this,
                [icona, nome] { DisegnaIcona(icona, QStringLiteral("up\\") + nome); });
    }
    connect(cmdTerminate, &Superficie::Click, this, &QWidget::close);
    connect(cmdMinimize, &Superficie::Click, this, &QWidget::showMinimized);

    grdMail = new Griglia(this);
    grdMail->setObjectName(QStringLiteral("grdMail"));
    modGestione::ApplicaFont(grdMail, 0);
    const int larghezzaGriglia = width() - 40;
    // The integer division drops a partial row: a window 615 high leaves 495, which is 24 rows, so
    // the grid is 480 high.
    grdMail->setGeometry(20, 60, larghezzaGriglia, (height() - 120) / AltezzaRiga * AltezzaRiga);
    ModelloGriglia& g = grdMail->Modello();
    g.SetCols(NumeroColonne);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    g.SetRows(1);
    g.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    g.SetAltezzaRigaPredefinita(AltezzaRiga);
    g.BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    grdMail->SetScrollBars(Griglia::BarreScorrimento::Verticale);
    // Four equal parts of what the scroll bar and 3 spare pixels leave; the subject takes two of
    // them. With a grid of 760 and a bar of 17, 740 / 4 gives columns of 185, 185 and 370, and no
    // sideways scrolling is needed.
    larghezzaColonna_ = (larghezzaGriglia - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 3) / 4;
    for (int c : {ColID, ColVuota, ColLetto})
        g.SetColWidth(c, 0);
    g.SetColWidth(ColNick, larghezzaColonna_);
    g.SetColWidth(ColData, larghezzaColonna_);
    g.SetColWidth(ColOggetto, 2 * larghezzaColonna_);
    for (int c = ColNick; c <= ColOggetto; ++c)
        g.SetColAlignment(c, AllineamentoGriglia::SinistraCentro);
    g.SetTextMatrix(0, ColData, QStringLiteral("Inviato il"));
    g.SetTextMatrix(0, ColOggetto, QStringLiteral("Oggetto"));
    Riempi();
    connect(grdMail, &Griglia::Click, this, &frmVediMail::grdMail_Click);
    connect(grdMail, &Griglia::DblClick, this, &frmVediMail::cmdLeggi_Click);

    picRicevuti = Controllo(this, QStringLiteral("picRicevuti"));
    picRicevuti->setGeometry(grdMail->x(), grdMail->y() - 20, larghezzaGriglia / 2, 20);
    picInviati = Controllo(this, QStringLiteral("picInviati"));
    picInviati->setGeometry(grdMail->x() + larghezzaGriglia / 2, grdMail->y() - 20, larghezzaGriglia / 2, 20);
    for (Superficie* linguetta : {picRicevuti, picInviati})
        linguetta->setCursor(Qt::PointingHandCursor);
    // Each tab acts only when the other folder is showing, so clicking the lit one does not empty
    // the grid and ask again.
    connect(picInviati, &Superficie::Click, this, [this] {
        if (flgRicevuti)
            ImpostaForm(true);
    });
    connect(picRicevuti, &Superficie::Click, this, [this] {
        if (!flgRicevuti)
            ImpostaForm(false);
    });

    cmdCancella = Controllo(this, QStringLiteral("cmdCancella"));
    cmdRispondi = Controllo(this, QStringLiteral("cmdRispondi"));
    cmdLeggi = Controllo(this, QStringLiteral("cmdLeggi"));
    for (Superficie* p : {cmdCancella, cmdRispondi, cmdLeggi})
        p->setCursor(Qt::PointingHandCursor);
    const int destra = grdMail->x() + grdMail->width();
    Pulsante(cmdCancella, Elimina, grdMail->x(), height() - 50);
    Pulsante(cmdRispondi, Rispondi, destra - 230, height() - 50);
    Pulsante(cmdLeggi, QStringLiteral("Leggi"), destra - 100, height() - 50);
    connect(cmdLeggi, &Superficie::Click, this, &frmVediMail::cmdLeggi_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmVediMail::cmdCancella_Click);
    connect(cmdRispondi, &Superficie::Click, this, &frmVediMail::cmdRispondi_Click);

    Finestre::CentraSulloSchermo(this);
}

// Turns the window to one folder: true for sent mail, false for received. The constructor leaves
// the title, the tabs and the name column's header undrawn, so this has to run before the window
// is of use.
void frmVediMail::ImpostaForm(bool Inviati)
{
    SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreBordo);
    grdMail->Modello().BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    flgRicevuti = !Inviati;
    Pulsanti::ScriviTesto(this, flgRicevuti ? TitoloRicevuti : TitoloInviati, 0, 10, float(width()), 25, 20,
                          modGestione::ColoreTitoliARGB, 2, SegoeUI);
    grdMail->Modello().SetTextMatrix(0, ColNick,
                                     flgRicevuti ? QStringLiteral("Inviato da") : QStringLiteral("Inviato a"));
    // Comes after the background, border and title, because the tabs copy their backdrop from the
    // window's picture as it is at this moment.
    DisegnaLinguette();
    cmdRispondi->setVisible(flgRicevuti);
    cmdCancella->setVisible(flgRicevuti);
    // The rows of the other folder would show under this folder's header and could be deleted or
    // answered as if they were of this one: they go now, the buttons wait for the new list.
    SvuotaGriglia();
    AbilitaComandi(false);
    update();
    Ricarica();
}

// Asks for the current folder, 1 for received and 0 for sent. Nothing changes in the grid until
// the answer reaches ListaMail.
void frmVediMail::Ricarica()
{
    Generale::Invia(Messaggi::ListaMail(flgRicevuti ? 1 : 0));
}

// Gives the buttons back when the list asked for will not come. After ImpostaForm the grid holds
// only filler rows, so RigaDiMail still stops a click from sending anything.
void frmVediMail::ListaRifiutata()
{
    AbilitaComandi(true);
}

// Action 161 carries a folder's list and 162 a single mail to read; other actions are ignored.
void frmVediMail::GestisciPacchetti(int32_t, int16_t IdAzione, const QByteArray& lista)
{
    if (IdAzione == 161) {
        ListaMail(lista);
    } else if (IdAzione == 162) {
        const std::optional<Posta::DatiMail> mail = Posta::LeggiMail(lista);
        if (!mail) {
            Generale::AnnotaSviluppo(QStringLiteral("Posta: un messaggio arrivato incompleto non si apre."));
            return;
        }
        MostraMailLetta(*mail);
        // Reading can change a mail's read mark, so the list is asked again and the bold rows
        // follow what the server now says.
        Ricarica();
    }
}

void frmVediMail::ListaMail(const QByteArray& lista)
{
    grdMail->setToolTip({});
    // Read whole before the grid changes: a list cut short leaves the grid as it was.
    const std::optional<std::vector<Posta::DatiMail>> mail = Posta::LeggiListaMail(lista);
    if (!mail) {
        Generale::AnnotaSviluppo(QStringLiteral("Posta: un elenco di messaggi arrivato incompleto è stato scartato."));
        return;
    }
    bool tuttiLetti = true;
    {
        // Redrawing is held back while sospeso lives; the inner block ends its life before the
        // buttons and the lobby are dealt with.
        ModelloGriglia& g = grdMail->Modello();
        RidisegnoSospeso sospeso(g);
        // Keeps only the header. Mails must be added before Riempi runs, since AddItem appends and
        // they would otherwise land below the filler rows.
        g.SetRows(1);
        for (const Posta::DatiMail& m : *mail) {
            if (m.Letto == 0)
                tuttiLetti = false;
            AggiungiRiga(m);
        }
        Riempi();
        // Row 1 exists even for an empty list, thanks to the filler rows; it is selected across
        // its whole width, undoing the selection AggiungiRiga moved to the last mail.
        g.SetRow(1);
        g.SetCol(0);
        g.SetColSel(g.Cols() - 1);
    }
    AbilitaComandi(true);
    // Only the received folder tells whether the member has unread mail, so the sent one leaves
    // the lobby's notice alone. An empty received list counts as all read and clears it.
    if (tuttiLetti && flgRicevuti)
        ServiziLobby::Attuali().SetNuoviMessaggi(false);
}

void frmVediMail::SvuotaGriglia()
{
    // The tooltip describes a row that is about to go.
    grdMail->setToolTip({});
    ModelloGriglia& g = grdMail->Modello();
    RidisegnoSospeso sospeso(g);
    g.SetRows(1);
    Riempi();
    g.SetRow(1);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
}

void frmVediMail::Riempi()
{
    ModelloGriglia& g = grdMail->Modello();
    // AddItem appends, so i is always the index of the row just made. With RigheMinime at 10,
    // three mails occupy rows 1 to 3 and rows 4 to 10 are added; with twelve mails the loop does
    // nothing. Filler rows keep an empty ID, which is how RigaDiMail knows them, and the i % 2
    // colours carry on the stripes of the mails above.
    for (int32_t i = g.Rows(); i <= RigheMinime; ++i) {
        g.AddItem(QString());
        g.SetRowHeight(i, AltezzaRiga);
        for (int c = 0; c < g.Cols(); ++c)
            g.SetCellBackColor(i, c, Colori::DaRGB(modIcone::ColoriElenco[i % 2]));
    }
}

void frmVediMail::AggiungiRiga(const Posta::DatiMail& mail)
{
    ModelloGriglia& g = grdMail->Modello();
    g.AddItem(QString::number(mail.ID));
    const int32_t r = g.Rows() - 1;
    // The column shows the other party: the sender in received mail, the recipient in sent mail.
    // Answering relies on this, as it takes the name from here.
    g.SetTextMatrix(r, ColNick, flgRicevuti ? mail.Mittente : mail.Destinatario);
    g.SetTextMatrix(r, ColData, Posta::DataMail(mail.Data));
    g.SetTextMatrix(r, ColOggetto, mail.Oggetto);
    g.SetTextMatrix(r, ColLetto, QString::number(mail.Letto));
    g.SetRowHeight(r, AltezzaRiga);
    g.SetRow(r);
    for (int c = 0; c < g.Cols(); ++c) {
        // Bold marks a mail not yet read, whose Letto is 0.
        g.SetCellFontBold(r, c, mail.Letto == 0);
        g.SetCellBackColor(r, c, Colori::DaRGB(modIcone::ColoriElenco[r % 2]));
    }
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
}

void frmVediMail::DisegnaLinguette()
{
    for (auto [linguetta, testo, attiva] :
         {std::tuple{picRicevuti, TitoloRicevuti, flgRicevuti}, std::tuple{picInviati, TitoloInviati, !flgRicevuti}}) {
        // Copying the background first wipes the old caption, so a tab changing colour is not
        // written over itself.
        FunzioniGDIp::CopiaSfondo(linguetta, Immagine());
        Pulsanti::ScriviTesto(linguetta, testo, 0, 0, float(linguetta->width()), 20, 20,
                              attiva ? modGestione::ColoreTitoliARGB : Grigio, 2, SegoeUI);
        linguetta->setAccessibleName(testo);
    }
}

// Redraws the two buttons at the constructor's positions, which must be kept equal or they would
// jump. "Leggi" is left enabled throughout, because RigaDiMail makes it harmless on an empty grid.
void frmVediMail::AbilitaComandi(bool abilita)
{
    const int destra = grdMail->x() + grdMail->width();
    Pulsante(cmdCancella, Elimina, grdMail->x(), height() - 50, abilita);
    Pulsante(cmdRispondi, Rispondi, destra - 230, height() - 50, abilita);
}

// True only when the current row holds a mail: row 0 is the header, and a filler row has no ID.
bool frmVediMail::RigaDiMail() const
{
    const ModelloGriglia& g = grdMail->Modello();
    return g.Row() > 0 && g.Row() < g.Rows() && !g.TextMatrix(g.Row(), ColID).isEmpty();
}

void frmVediMail::grdMail_Click()
{
    grdMail->setToolTip({});
    ModelloGriglia& g = grdMail->Modello();
    if (RigaDiMail()) {
        const int32_t r = g.Row();
        // Built from the header cells, so it fits either folder: "Inviato da: Anna il", the date,
        // then "Oggetto: Ciao". On a filler row the tooltip stays empty.
        grdMail->setToolTip(
            SuggerimentoPiano(g.TextMatrix(0, ColNick) + QStringLiteral(": ") + g.TextMatrix(r, ColNick) +
                              QStringLiteral(" il ") + g.TextMatrix(r, ColData) + QLatin1Char(' ') +
                              g.TextMatrix(0, ColOggetto) + QStringLiteral(": ") + g.TextMatrix(r, ColOggetto)));
    }
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
}

void frmVediMail::cmdLeggi_Click()
{
    if (!RigaDiMail())
        return;
    const ModelloGriglia& g = grdMail->Modello();
    // The last argument separates the two uses of this message: 1 asks for the mail's text, while
    // cmdCancella_Click sends 0 to delete it.
    Generale::Invia(Messaggi::LeggiMail(g.TextMatrix(g.Row(), ColID).toInt(), 1));
}

void frmVediMail::cmdCancella_Click()
{
    if (!RigaDiMail())
        return;
    const ModelloGriglia& g = grdMail->Modello();
    // The row is not removed here; it stays in the grid until a new list replaces it.
    Generale::Invia(Messaggi::LeggiMail(g.TextMatrix(g.Row(), ColID).toInt(), 0));
}

void frmVediMail::cmdRispondi_Click()
{
    if (!RigaDiMail())
        return;
    const ModelloGriglia& g = grdMail->Modello();
    frmInviaMail::ApriRisposta(g.TextMatrix(g.Row(), ColNick), g.TextMatrix(g.Row(), ColOggetto));
}

void frmVediMail::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaTrascina) {
        flgTrascina = true;
        inizioTrascina_ = evento->position().toPoint();
    }
    Superficie::mousePressEvent(evento);
}

void frmVediMail::mouseMoveEvent(QMouseEvent* evento)
{
    // Both points are relative to the window, so their difference is the step still to make:
    // pressed at (100, 10) and now at (130, 15), the window moves by (30, 5) and the pointer is
    // again over (100, 10). Testing the button as well stops the drag if its release was never
    // delivered.
    if (flgTrascina && (evento->buttons() & Qt::LeftButton))
        move(pos() + evento->position().toPoint() - inizioTrascina_);
    Superficie::mouseMoveEvent(evento);
}

void frmVediMail::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        flgTrascina = false;
    Superficie::mouseReleaseEvent(evento);
}

void MostraMailLetta(const Posta::DatiMail& mail)
{
    // Never in the draft of the mail menu: a mail being written there keeps every word.
    frmInviaMail& lettura = frmInviaMail::IstanzaLettura();
    lettura.ImpostaForm(true);
    lettura.LeggiMail(mail.Mittente, mail.Oggetto, mail.Testo);
    // Shown last, when the window already holds this mail's texts.
    Generale::Mostra(&lettura, false, 0, nullptr);
}
