/*
 * Fills, sorts and refreshes the grid of tables, and asks the server for the detail of the
 * selected one. RigaTavoli, the next free row, ties the steps together: clearing sets it to 1,
 * each accepted table is written there and moves it on, and the sorts cover rows 1 to RigaTavoli -
 * 1. Hidden columns carry the sort keys. A refresh raises flgControllaAggiornamento, which holds
 * back further clicks until CheckAggiornamento(false) or the timer lowers it.
 */
#include "lobby/lists/GrigliaTavoli.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Griglia.h"

#include <algorithm>

namespace {

using Colori::RGB;

// Stato carries the phase in its low two bits and these flags above them: 11 is 8 + 3, a staff
// table in phase 3.
constexpr uint8_t BitVerde = 4;
constexpr uint8_t BitStaff = 8;
constexpr uint8_t Staff = 5;
constexpr int StanzaTornei = 6;

} // namespace

// Until Collega is called vista_ points at the member nessuna_, so the calls to the view need no
// null test.
GrigliaTavoli::GrigliaTavoli(Griglia& lista, Griglia& tavoliUtente, GrigliaUtenti& utenti)
    : grdLista(lista), grdTavoliUtente(tavoliUtente), utenti_(utenti)
{
    attesa_.setSingleShot(true);
    attesa_.setInterval(AttesaAggiornamentoMs);
    // A users list that never comes must not leave the refresh button doing nothing for ever.
    connect(&attesa_, &QTimer::timeout, this, [this] { flgControllaAggiornamento = false; });
    connect(&grdLista, &Griglia::Click, this, [this] { grdLista_Click(); });
    connect(&grdLista, &Griglia::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { grdLista_MouseDown(x, y); });
    connect(&grdLista, &Griglia::MouseMove, this, [this] { grdLista_MouseMove(); });
}

void GrigliaTavoli::Prepara()
{
    ModelloGriglia& g = grdLista.Modello();
    const bool ridisegna = g.Redraw();
    g.SetRedraw(false);
    g.SetCols(Colonne);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    // Rows are only added here, so tables already written survive a second call, for instance
    // after a change of width.
    if (g.Rows() < RigheMinime)
        g.SetRows(RigheMinime);
    g.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    g.SetAltezzaRigaPredefinita(AltezzaRiga);
    g.SetRowHeight(-1, AltezzaRiga);
    // Widths go to 0 first and the three shown columns are then opened, which leaves the two sort
    // key columns hidden.
    g.SetColWidth(-1, 0);
    for (int32_t c = ColTavolo; c <= ColStato; ++c)
        g.SetColWidth(c, grdLista.width() / 3);
    grdLista.SetScrollBars(Griglia::BarreScorrimento::Verticale);
    g.SetRedraw(ridisegna);

    ModelloGriglia& u = grdTavoliUtente.Modello();
    u.SetFixedRows(0);
    u.SetFixedCols(0);
    u.SetCols(2);
    u.SetRows(5);
}

void GrigliaTavoli::CancellaTavoli()
{
    ModelloGriglia& g = grdLista.Modello();
    g.SetRows(RigheMinime);
    g.Clear();
    g.SetTextMatrix(0, ColTavolo, DefScritte::Generico::TavoloN);
    g.SetTextMatrix(0, ColGiocatori, DefScritte::frmListaUtenti::Giocatori);
    g.SetTextMatrix(0, ColStato, DefScritte::frmListaUtenti::StatoPartita);
    // Row 0 is the heading, so the next table written goes to row 1.
    RigaTavoli = 1;
    g.SetRow(1);
    SelezionaRigaIntera();
}

void GrigliaTavoli::ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                                 int16_t info)
{
    try {
        Scrivi(CheGioco, cheTavolo, NGiocanti, nMax, Stato, info);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("ScriviTavolo"));
    }
}

void GrigliaTavoli::Scrivi(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato, int16_t)
{
    ModelloGriglia& g = grdLista.Modello();
    if (RigaTavoli == 0)
        RigaTavoli = 1;
    // A table of another game is dropped without taking a row, so RigaTavoli does not move.
    if (CheGioco != utenti_.OldIDGioco)
        return;
    if ((Stato & BitStaff) && Generale::TipoUtente != Staff)
        return;
    uint32_t colore = (Stato & BitStaff) ? RGB(255, 0, 0) : RGB(0, 0, 0);
    // The channels combine: with both flags set the colour is 255, 200, 0.
    if (Stato & BitVerde)
        colore |= RGB(0, 200, 0);
    const int32_t r = RigaTavoli;
    // With the 30 rows left by CancellaTavoli, tables 1 to 29 fill existing rows and the thirtieth
    // adds one.
    if (r > g.Rows() - 1) {
        g.AddItem(QString::number(cheTavolo), r);
        g.SetRowHeight(r, AltezzaRiga);
    } else {
        g.SetTextMatrix(r, ColTavolo, QString::number(cheTavolo));
    }
    g.SetCellForeColor(r, ColTavolo, Colori::DaRGB(colore));
    g.SetTextMatrix(r, ColGiocatori, QString::number(NGiocanti) + QLatin1Char('/') + QString::number(nMax));
    g.SetCellForeColor(r, ColGiocatori, Colori::DaRGB(NGiocanti < nMax ? RGB(200, 0, 0) : RGB(0, 0, 0)));
    const int fase = Stato & 3;
    const int liberi = nMax - NGiocanti;
    // Lower keys come first. Waiting with 3 of 4 seats taken gives 0 + 10 = 010, 1 of 2 gives 2 +
    // 10 = 012, a full table of 4 gives 0 + 80 = 080, and phase 3 adds 100. The padding to three
    // digits makes text order agree with number order.
    const int chiave = (4 - nMax) + (liberi > 0 ? 10 * liberi : 20 * nMax) + (fase == 3 ? 100 : 0);
    g.SetTextMatrix(r, ChiaveOrdine, QStringLiteral("%1").arg(chiave, 3, 10, QLatin1Char('0')));
    // Seated players count first and seats second: 3 of 4 becomes 3004, which sorts after 2 of 4,
    // 2004.
    g.SetTextMatrix(r, ChiavePosti, QString::number(NGiocanti * 1000 + nMax));
    g.SetTextMatrix(r, ColStato,
                    fase == 0   ? DefScritte::frmListaUtenti::InAttesa
                    : fase == 3 ? DefScritte::frmListaUtenti::InCorso
                                : QString());
    ++RigaTavoli;
}

void GrigliaTavoli::SortTavoli()
{
    ModelloGriglia& g = grdLista.Modello();
    // RigaTavoli is one past the last table, so more than 2 means at least two tables to order.
    if (RigaTavoli > 2) {
        // The row number is kept, not the table: after the sort that row may hold another one, and
        // the click below then selects it.
        const int32_t corrente = g.Row();
        g.SetRow(1);
        g.SetCol(ChiaveOrdine);
        g.SetRowSel(RigaTavoli - 1);
        g.SetColSel(ChiaveOrdine);
        g.SetSort(OrdinamentoGriglia::GenericoCrescente);
        g.SetRow(corrente);
        SelezionaRigaIntera();
    }
    grdLista_Click();
}

void GrigliaTavoli::grdLista_Click()
{
    ModelloGriglia& g = grdLista.Modello();
    vista_->IntestaInfo();
    // The heading or an empty row clears the detail and sends nothing.
    if (g.Row() <= 0 || g.Row() >= g.Rows() || g.TextMatrix(g.Row(), ColTavolo).isEmpty()) {
        vista_->MostraInfoTavolo(QString(), QString());
        TavoloSelezionato = 0;
        vista_->PulisciInfoTavolo();
        return;
    }
    // The selected row keeps the text colour of its table number.
    g.ForeColorSel = g.CellForeColor(g.Row(), ColTavolo).value_or(g.ForeColor);
    vista_->PulisciInfoTavolo();
    vista_->MostraInfoTavolo(g.TextMatrix(g.Row(), ColTavolo), QString());
    TavoloSelezionato = TavoloCorrente();
    Generale::Invia(Messaggi::InfoTavolo(TavoloSelezionato));
}

int32_t GrigliaTavoli::TavoloCorrente() const
{
    const ModelloGriglia& g = grdLista.Modello();
    if (g.Row() <= 0 || g.Row() >= g.Rows())
        return 0;
    return g.TextMatrix(g.Row(), ColTavolo).toInt();
}

void GrigliaTavoli::grdLista_MouseDown(int x, int y)
{
    ModelloGriglia& g = grdLista.Modello();
    if (grdLista.RigaIn(y) != 0 || RigaTavoli <= 1)
        return;
    const int w0 = g.ColWidth(0), w1 = g.ColWidth(1), w2 = g.ColWidth(2);
    int32_t colonna = g.Col();
    // A border belongs to the column on its left: with widths of 100, x = 100 picks column 0.
    // Beyond the three columns the grid's current column stands.
    if (x >= 0 && x <= w0)
        colonna = 0;
    else if (x >= w0 && x <= w0 + w1)
        colonna = 1;
    else if (x >= w0 + w1 && x <= w0 + w1 + w2)
        colonna = 2;
    if (colonna >= 0 && colonna <= 2 && RigaTavoli - 1 > 1) {
        // The number and the players sort by value on numbers the grid keeps for them; the phase
        // sorts as its text.
        const int32_t chiave = colonna == ColGiocatori ? ChiavePosti : colonna;
        // Each column remembers its own direction. The flags start false, so the first click on a
        // column sorts it downwards.
        const bool crescente = OrdineCrescenteTavoli[size_t(colonna)];
        int codice = crescente ? OrdinamentoGriglia::GenericoCrescente : OrdinamentoGriglia::GenericoDecrescente;
        if (colonna != ColStato)
            codice = crescente ? OrdinamentoGriglia::NumericoCrescente : OrdinamentoGriglia::NumericoDecrescente;
        g.SetRow(1);
        g.SetCol(chiave);
        g.SetRowSel(RigaTavoli - 1);
        g.SetColSel(chiave);
        g.SetSort(codice);
        OrdineCrescenteTavoli[size_t(colonna)] = !crescente;
    }
    g.SetRow(1);
    SelezionaRigaIntera();
    g.SetTopRow(1);
}

// A drag would stretch the selection over several rows; this brings it back to one.
void GrigliaTavoli::grdLista_MouseMove()
{
    ModelloGriglia& g = grdLista.Modello();
    if (g.RowSel() != g.Row())
        SelezionaRigaIntera();
}

void GrigliaTavoli::SelezionaRigaIntera()
{
    ModelloGriglia& g = grdLista.Modello();
    const int32_t r = g.Row();
    g.SetCol(0);
    g.SetRowSel(r);
    g.SetColSel(g.Cols() - 1);
}

void GrigliaTavoli::AggiornaTavoli()
{
    Generale::Invia(Messaggi::ListaTavoli());
}

void GrigliaTavoli::CancellaTavoliUtente()
{
    grdTavoliUtente.Modello().Clear();
}

void GrigliaTavoli::CheckAggiornamento(bool controlla)
{
    // Starting a timer that already runs begins the wait again. If nobody lowers the flag, the
    // timeout set up in the constructor does.
    flgControllaAggiornamento = controlla;
    if (controlla)
        attesa_.start();
    else
        attesa_.stop();
}

void GrigliaTavoli::Redraw(bool attivo)
{
    grdLista.Modello().SetRedraw(attivo);
}

void GrigliaTavoli::Refresh()
{
    grdLista.Refresh();
}

void GrigliaTavoli::cmdAggiorna_Click()
{
    if (Generale::StanzaCorrente == StanzaTornei) {
        vista_->RichiediTornei();
        return;
    }
    // A click during the wait is ignored only while the users grid has rows; with an empty one the
    // lists are asked for again.
    if (flgControllaAggiornamento && utenti_.RigaUtenti > 1)
        return;
    CheckAggiornamento(true);
    utenti_.AggiornaUtenti();
    AggiornaTavoli();
}
