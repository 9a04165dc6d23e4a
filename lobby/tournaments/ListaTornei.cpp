/*
 * Fills the lobby's tournament grid from the records handed to it, keeps it filtered and sorted,
 * and sends the enrolment and withdrawal requests for the current row. A filter click asks for the
 * list again, and the boxes are read when ScriviTornei writes the rows. ScriviTornei also leaves
 * in RigaTornei the first row after the written ones, the limit that sorting and selection rely
 * on. Whenever the list is written or the mouse released on it, the flow ends in SelezionaTorneo,
 * which clears the detail grids before asking for the selected tournament.
 */
#include "lobby/tournaments/ListaTornei.h"

#include "common/DefScritte.h"
#include "common/FunzioniVarie.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVariant>

namespace {

constexpr uint8_t Gioco = 2;
constexpr uint8_t Ospite = 0;
// Index of the enrolment action in Generale::TestiErrore, also shown in the fallback message when
// no text is held there.
constexpr int16_t AzioneIscrizione = 74;
constexpr uint8_t CodiceChiuso = 2;
// Not compared with incoming codes here: GestisciErroriIscrizioni returns it in place of
// CodiceChiuso when the current row shows an announced tournament.
constexpr uint8_t CodiceNonAperto = 255;
constexpr uint8_t CodiceSoloAssociati = 6;
// The start of a tournament that waits for its entrants comes after every known date.
constexpr int64_t ChiaveSenzaData = 999999999999LL;

// The server sends a missing date as this text, so it is compared before any date parsing.
const QString Null = QStringLiteral("NULL");

// The forms a server date may take, tried in this order; never the desktop's locale, so the list reads
// the same on every machine.
const char* const FormatiData[] = {
    "yyyy-M-d H:mm:ss", "yyyy-M-d H:mm", "yyyy-M-dTH:mm:ss", "yyyy-M-dTH:mm",
    "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "yyyy-M-d",         "d/M/yyyy",
};

// A format must match the whole trimmed text, so a date without a time falls through to the last
// two forms and reads as midnight. With slashes the day comes first: 3/4/2024 is 3 April. Text
// that fits no form gives an invalid QDateTime, which callers must test.
QDateTime LeggiData(const QString& testo)
{
    const QString t = testo.trimmed();
    for (const char* formato : FormatiData) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

QString Nessuno()
{
    return DefScritte::dichiaro::Nessuno;
}

void Intesta(ModelloGriglia& g, const QStringList& titoli)
{
    // The shorter of the two bounds wins: surplus titles are dropped, and columns without a title
    // are left as they are.
    for (int32_t c = 0; c < g.Cols() && c < titoli.size(); ++c)
        g.SetTextMatrix(0, c, titoli[c]);
    if (g.Rows() > 1) {
        g.SetRow(1);
        g.SetCol(0);
        g.SetRowSel(1);
        g.SetColSel(g.Cols() - 1);
    }
}

} // namespace

ListaTornei::ListaTornei(const Controlli& controlli, QObject* genitore) : QObject(genitore), c_(controlli)
{
    // The load may define fewer columns than this class writes. The missing ones must exist before
    // the first row is written, because the sort keys are stored in grid cells.
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    // The hidden sort keys stand behind the load's columns, without width.
    if (g.Cols() < Colonne) {
        const int32_t prima = g.Cols();
        g.SetCols(Colonne);
        for (int32_t k = prima; k < Colonne; ++k)
            g.SetColWidth(k, 0);
    }
    // Tournament names come from the server: measured as plain text.
    c_.lblTestTornei.setTextFormat(Qt::PlainText);

    connect(&c_.chkMostraTornei, &QCheckBox::clicked, this, [this] { RichiediTornei(); });
    connect(&c_.chkNoTerminati, &QCheckBox::clicked, this, [this] { RichiediTornei(); });
    // A QLabel has no click signal, so eventFilter watches the two labels for a mouse release.
    c_.lblMostraTornei.installEventFilter(this);
    c_.lblNoTerminati.installEventFilter(this);
    connect(&c_.cmdIscriviti, &Superficie::Click, this, [this] { cmdIscriviti_Click(); });
    connect(&c_.cmdCancellati, &Superficie::Click, this, [this] { cmdCancellati_Click(); });
    connect(&c_.grdListaTornei, &Griglia::MouseDown, this, [this] { grdListaTornei_MouseDown(); });
    connect(&c_.grdListaTornei, &Griglia::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { grdListaTornei_MouseUp(x, y); });
}

bool ListaTornei::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The type is tested first because the cast to QMouseEvent holds only for mouse events.
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // A click on a filter's label is a click on its box.
        if (oggetto == &c_.lblMostraTornei) {
            // click() toggles the box and emits clicked, so the connection made in the constructor
            // asks for the list; returning true then keeps the release from the label.
            c_.chkMostraTornei.click();
            return true;
        }
        if (oggetto == &c_.lblNoTerminati) {
            c_.chkNoTerminati.click();
            return true;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

// States, colours, dates

QString ListaTornei::TestoStato(uint8_t stato)
{
    // 21 keeps bits 1, 4 and 16. Any value with bit 16 lands in the four ended cases whatever the
    // other two are, while 1 and 5 fall to the default as running. Bit 8 counts only when all
    // three are clear, and tells waiting from announced.
    switch (stato & 21) {
    case 0:
        return (stato & 8) ? QString(DefScritte::frmListaUtenti::InAttesa)
                           : QString(DefScritte::TextTornei::Annunciato);
    case 4:
        return DefScritte::TextTornei::Registrazione;
    case 16:
    case 17:
    case 20:
    case 21:
        return QString(DefScritte::frmSelBurraco::Terminata).replace(QLatin1String("ta"), QLatin1String("to"));
    default:
        // Running, also while its enrolment is still open.
        return DefScritte::frmListaUtenti::InCorso;
    }
}

int32_t ListaTornei::ChiaveStato(uint8_t stato)
{
    // Bit 2 lifts a tournament by 5. Status 4 gives 5 and status 6 gives 10, while an ended one
    // drops by 10: status 16 gives -10 and status 18 gives -5. Ended tournaments thus stay below
    // all others in a descending sort.
    const int32_t b = (stato & 2) ? 5 : 0;
    switch (stato & 21) {
    case 0:
        return b + ((stato & 8) ? 4 : 2);
    case 1:
        return b + 3;
    case 4:
        return b + 5;
    case 16:
    case 17:
    case 20:
    case 21:
        return b - 10;
    default:
        return b;
    }
}

QColor ListaTornei::ColoreRiga(uint8_t stato)
{
    const bool secondo = stato & 2;
    const bool terminato = stato & 16;
    if (!secondo)
        return terminato ? QColor(200, 0, 0) : QColor(0, 200, 0);
    if (terminato)
        return QColor(120, 0, 0);
    // Orange needs bit 64 set and bit 128 clear, and is reached only with bit 2 set and bit 16
    // clear; 66 is orange, 194 is black.
    return (stato & 192) == 64 ? QColor(225, 125, 0) : QColor(0, 0, 0);
}

QString ListaTornei::TestoData(const QString& testo)
{
    const QDateTime d = LeggiData(testo);
    // Text that cannot be read as a date is shown as it came rather than left blank.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : testo;
}

int64_t ListaTornei::ChiaveData(const QString& testo)
{
    const QDateTime d = LeggiData(testo);
    // Year first and fixed width make number order equal to time order: 31/12/2024 20:30 becomes
    // 202412312030. That needs 64 bits. An unreadable date gives 0 and sorts before every real
    // one.
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMddHHmm")).toLongLong() : 0;
}

// The list

void ListaTornei::RichiediTornei()
{
    // The request carries the game alone, not the filters, which ScriviTornei applies to the
    // records it is given.
    Generale::Invia(Messaggi::ListaTornei(int{Gioco}));
    vista_->PulisciInfoTavolo();
}

void ListaTornei::AggiungiNomeTorneo(int32_t id, const QString& nome)
{
    // The first name stored for an id stays; a later list does not replace it.
    if (!c_.NomiTornei.contains(id))
        c_.NomiTornei.insert(id, nome);
}

void ListaTornei::ScriviTornei(const std::vector<TorneoInLista>& tornei, int32_t)
{
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    {
        // The inner block ends this object's life before SelezionaTorneo runs, so the detail
        // request goes out once the grid is complete.
        const RidisegnoSospeso sospeso(g);
        // A row position, not a tournament id: after the new sort the same position may hold
        // another tournament.
        const int32_t ricordata = g.Row();
        // A reference to the shared counter, so each increment below updates RigaTornei itself. At
        // the end it is one past the last written row, and Ordina and RigaTorneo depend on that.
        int32_t& riga = c_.RigaTornei;
        riga = 1;
        g.SetRows(1);
        const bool soloAperti = c_.chkMostraTornei.isChecked();
        const bool noTerminati = c_.chkNoTerminati.isChecked();
        int32_t mostrati = 0;
        for (const TorneoInLista& t : tornei) {
            // Stored before the filters, so names of tournaments left out of the grid are known
            // too.
            AggiungiNomeTorneo(t.IDTorneo, t.NomeTorneo);
            // Open means bit 4 with bits 1 and 16 clear: a running tournament that still takes
            // entrants, status 5, is left out.
            if (soloAperti && (t.StatoTorneo & 21) != 4)
                continue;
            if (noTerminati && (t.StatoTorneo & 16))
                continue;
            ++mostrati;
            g.SetRows(riga + 1);
            g.SetRowHeight(riga, AltezzaRiga);
            g.SetRow(riga);
            const QColor colore = ColoreRiga(t.StatoTorneo);
            for (int32_t k = 0; k < g.Cols(); ++k)
                g.SetCellForeColor(riga, k, colore);
            const QString inizio = t.InizioTorneo == Null ? QString(DefScritte::TextTornei::AIscrizioniComplete)
                                                          : TestoData(t.InizioTorneo);
            g.SetTextMatrix(riga, ColId, QString::number(t.IDTorneo));
            g.SetTextMatrix(riga, ColNome, t.NomeTorneo);
            g.SetTextMatrix(riga, ColIscritti, QString::number(t.Iscritti) + u'/' + QString::number(t.MaxIscritti));
            g.SetTextMatrix(riga, ColInizio, inizio);
            g.SetTextMatrix(riga, ColStato, TestoStato(t.StatoTorneo));
            g.SetTextMatrix(riga, ColApertura, TestoData(t.AperturaIscrizioni));
            g.SetTextMatrix(riga, ColChiusura,
                            t.ChiusuraIscrizioni == Null ? QString(DefScritte::TextTornei::AIscrizioniComplete)
                                                         : TestoData(t.ChiusuraIscrizioni));
            g.SetTextMatrix(riga, ColChiave, QString::number(ChiaveStato(t.StatoTorneo)));
            g.SetTextMatrix(riga, ColProssimaFase, t.ProssimaFase == Null ? QString() : TestoData(t.ProssimaFase));
            g.SetTextMatrix(riga, ColFasi, QString::number(t.FasiConsecutive));
            // cmdIscriviti_Click reads this cell back as a number and asks for a password when it
            // is above zero.
            g.SetTextMatrix(riga, ColRiservato, (t.StatoTorneo & 32) ? QStringLiteral("32") : QStringLiteral("0"));
            g.SetTextMatrix(riga, ColFase, QString::number(t.FaseCorrente));
            // The visible cell holds text such as 9/40, which as text would sort after 12/40; the
            // plain count is kept apart for sorting.
            g.SetTextMatrix(riga, ChiaveIscritti, QString::number(t.Iscritti));
            g.SetTextMatrix(riga, ChiaveInizio,
                            QString::number(t.InizioTorneo == Null ? ChiaveSenzaData : ChiaveData(t.InizioTorneo)));
            // Long names and dates wrap: the row grows to the taller of the two.
            int alta = 16;
            // The label must measure with the grid's font, or the wrapped height would not fit the
            // text drawn in the cell.
            c_.lblTestTornei.setFont(c_.grdListaTornei.font());
            FunzioniVarie::ImpostaEtichetta(&c_.lblTestTornei, alta, g.ColWidth(ColNome), t.NomeTorneo);
            FunzioniVarie::ImpostaEtichetta(&c_.lblTestTornei, alta, g.ColWidth(ColInizio), inizio);
            g.SetRowHeight(riga, alta + 3);
            ++riga;
        }
        // The placeholder row counts as written and moves RigaTornei to 2, so RigaTorneo has to
        // recognise it by its text.
        if (mostrati == 0) {
            g.SetRows(riga + 1);
            g.SetRowHeight(riga, AltezzaRiga);
            g.SetTextMatrix(riga, ColId, Nessuno());
            ++riga;
        }
        // Filler rows only pad the grid. They lie at or beyond RigaTornei, so they are neither
        // sorted nor taken for tournaments.
        if (g.Rows() < RigheMinime) {
            const int32_t prima = g.Rows();
            g.SetRows(RigheMinime);
            for (int32_t k = prima; k < RigheMinime; ++k)
                g.SetRowHeight(k, AltezzaRiga);
        }
        // Every new list comes highest state first, unless the user sorts by another column.
        VersiOrdineTornei[7] = true;
        const int32_t colonna = c_.ColonnaOrdineTornei;
        if (colonna >= 0 && colonna < 9)
            Ordina(colonna, VersiOrdineTornei[colonna]);
        // The remembered position is used only if it is still a written row; with 5 rows written,
        // position 8 falls back to 1. The top row is then set five above the selection, so row 8
        // puts row 3 at the top.
        const int32_t scelta = ricordata > 0 && ricordata < riga ? ricordata : 1;
        g.SetRow(scelta);
        g.SetTopRow(scelta > 5 ? scelta - 5 : 1);
        SelezionaRigaIntera();
    }
    SelezionaTorneo();
}

void ListaTornei::Ordina(int32_t colonna, bool discendente)
{
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    // Fewer than two written rows leave nothing to order.
    if (c_.RigaTornei - 1 < 2)
        return;
    int32_t chiave = colonna;
    int tipo = c_.TipiOrdineTornei[colonna];
    // Entrants and start sort by value and by date on the numbers kept for them.
    if (colonna == ColIscritti || colonna == ColInizio) {
        chiave = colonna == ColIscritti ? ChiaveIscritti : ChiaveInizio;
        tipo = 2;
    }
    if (tipo == 0)
        return;
    // The sort works on the selected range, so the selection stops at the last written row to keep
    // the fillers at the bottom. It is left on the key column, and callers must choose a row again
    // afterwards.
    g.SetRow(1);
    g.SetRowSel(c_.RigaTornei - 1);
    g.SetCol(chiave);
    g.SetColSel(chiave);
    // Each kind has two consecutive codes, odd for ascending and even for descending: kind 2 gives
    // 3 and 4.
    g.SetSort(discendente ? 2 * tipo : 2 * tipo - 1);
}

void ListaTornei::SelezionaRigaIntera()
{
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    const int32_t r = g.Row();
    g.SetCol(0);
    g.SetRowSel(r);
    g.SetColSel(g.Cols() - 1);
    // The selected row keeps its state colour.
    g.ForeColorSel = g.CellForeColor(r, 0).value_or(g.ForeColor);
}

bool ListaTornei::RigaTorneo(int32_t riga) const
{
    const ModelloGriglia& g = c_.grdListaTornei.Modello();
    // Rejects the header, the fillers and a position beyond the grid before any cell is read.
    if (riga <= 0 || riga >= c_.RigaTornei || riga >= g.Rows())
        return false;
    const QString id = g.TextMatrix(riga, ColId);
    return !id.isEmpty() && id != Nessuno();
}

int32_t ListaTornei::TorneoSelezionato() const
{
    const ModelloGriglia& g = c_.grdListaTornei.Modello();
    // 0 stands for no tournament, and SelezionaTorneo sends nothing for it.
    return RigaTorneo(g.Row()) ? g.TextMatrix(g.Row(), ColId).toInt() : 0;
}

void ListaTornei::PulisciInfoTorneo()
{
    using namespace DefScritte;
    ModelloGriglia& info = c_.grdInfoTorneo.Modello();
    ModelloGriglia& tavoli = c_.grdTavoliTorneo.Modello();
    ModelloGriglia& iscritti = c_.grdUtentiIscritti.Modello();
    info.Clear();
    tavoli.Clear();
    iscritti.Clear();
    // Titles are written after Clear, and only for the two grids that have a header row here.
    Intesta(tavoli, {Generico::TavoloN, frmListaUtenti::Giocatori, QStringLiteral("Status")});
    Intesta(iscritti, {QStringLiteral("Pos"), QStringLiteral("Nickname"), Generico::Turno, Generico::Punti,
                       QStringLiteral("PB")});
}

void ListaTornei::SelezionaTorneo()
{
    // Cleared even when no tournament is selected, so the previous one's detail does not stay on
    // show.
    PulisciInfoTorneo();
    if (const int32_t id = TorneoSelezionato())
        Generale::Invia(Messaggi::InfoTorneo(static_cast<int32_t>(id)));
}

// The mouse on the list

void ListaTornei::grdListaTornei_MouseDown()
{
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    if (g.Row() >= 0 && g.Row() < g.Rows())
        g.ForeColorSel = g.CellForeColor(g.Row(), g.Col()).value_or(g.ForeColor);
}

void ListaTornei::grdListaTornei_MouseUp(int x, int y)
{
    ModelloGriglia& g = c_.grdListaTornei.Modello();
    if (c_.grdListaTornei.RigaIn(y) == 0 && c_.RigaTornei > 1) {
        const int32_t colonna = c_.grdListaTornei.ColonnaIn(x);
        // The same limit as in ScriviTornei keeps the hidden key columns from being chosen as sort
        // column.
        if (colonna >= 0 && colonna < 9) {
            c_.ColonnaOrdineTornei = colonna;
            if (c_.RigaTornei - 1 >= 2) {
                // The flag holds the last direction, true for descending. A column whose flag is
                // still false therefore sorts descending on its first click. With a single row the
                // column is remembered but its flag does not change.
                const bool discendente = !VersiOrdineTornei[colonna];
                Ordina(colonna, discendente);
                VersiOrdineTornei[colonna] = discendente;
            }
        }
        // After a header click the selection goes to the first row, so the detail requested below
        // is that of the new top tournament.
        g.SetRow(1);
        g.SetTopRow(1);
    }
    if (g.Row() >= 1 && g.Row() < g.Rows())
        SelezionaRigaIntera();
    SelezionaTorneo();
}

// Enrolment and withdrawal

void ListaTornei::cmdIscriviti_Click()
{
    using namespace DefScritte;
    if (Generale::TipoUtente == Ospite) {
        Generale::MostraMessaggio(QString(frmListaUtenti::OpzioneNonPerOspiti) + QStringLiteral("\r\n") +
                                      QString(Generico::OspiteRegistrati),
                                  &c_.finestra, false, false, -1, 0);
        return;
    }
    const ModelloGriglia& g = c_.grdListaTornei.Modello();
    const int32_t riga = g.Row();
    if (!RigaTorneo(riga))
        return;
    // Taken now: the list may change while the password is asked.
    const int32_t id = g.TextMatrix(riga, ColId).toInt();
    QString password;
    if (g.TextMatrix(riga, ColRiservato).toInt() > 0) {
        password = vista_->ChiediPassword(
            QStringLiteral("Questo è un torneo riservato. Inserisci la password del torneo per iscriverti."),
            c_.finestra);
        // An empty password counts as giving up, and no request is sent. A tournament that is not
        // reserved goes out with an empty password.
        if (password.isEmpty())
            return;
    }
    Generale::Invia(Messaggi::IscrizioneTorneo(static_cast<int32_t>(id), password));
}

void ListaTornei::cmdCancellati_Click()
{
    const ModelloGriglia& g = c_.grdListaTornei.Modello();
    // Header, filler and placeholder rows send nothing.
    if (!RigaTorneo(g.Row()))
        return;
    Generale::Invia(Messaggi::CancellaIscrizione(static_cast<int32_t>(g.TextMatrix(g.Row(), ColId).toInt())));
}

uint8_t ListaTornei::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    if (ErrorCode == CodiceChiuso) {
        // Closed because it has not opened yet: the text of the not-yet-open code.
        const ModelloGriglia& g = c_.grdListaTornei.Modello();
        const int32_t r = g.Row();
        if (r > 0 && r < g.Rows()) {
            const QString id = g.TextMatrix(r, ColId);
            // The row is judged by its displayed state, so this comparison must use the same text
            // that TestoStato writes for an announced tournament. It looks at the row current when
            // the error is handled, not at the one the request was sent for.
            if (!id.isEmpty() && id != Nessuno() &&
                g.TextMatrix(r, ColStato) == QString(DefScritte::TextTornei::Annunciato))
                return CodiceNonAperto;
        }
        return ErrorCode;
    }
    if (ErrorCode == CodiceSoloAssociati) {
        // A copy, so replacing the [br] marks below leaves the shared table unchanged. This code
        // is the one case where the message is shown here; the code is still returned to the
        // caller.
        QString testo = Generale::TestiErrore[AzioneIscrizione][CodiceSoloAssociati];
        testo = testo.isEmpty()
                    ? QStringLiteral("ID azione %1\r\nCodice errore %2").arg(AzioneIscrizione).arg(ErrorCode)
                    : testo.replace(QLatin1String("[br]"), QLatin1String("\r\n"));
        Generale::MostraMessaggioDalServer(testo, nullptr, false, false, -1, 0);
        return CodiceSoloAssociati;
    }
    return ErrorCode;
}
