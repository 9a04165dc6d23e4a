/*
 * Fills the detail of the tournament current in the lobby's list: its description and prizes, its
 * tables and its entrants, each written to a grid by one Scrivi method from the data received. The
 * description should be written before the tables, because it stores the seats per table that
 * their rows print. RigaTavoliTorneo and RigaIscritti hold the row after the last one filled;
 * sorting relies on them to leave the blank filler rows at the bottom alone. Heading clicks and
 * refills share the remembered column and direction of each grid. Choosing a table asks the server
 * about it, and watching one either brings its window forward or sends a request.
 */
#include "lobby/tournaments/DettaglioTorneo.h"

#include "common/DefScritte.h"
#include "common/FunzioniVarie.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziPrincipali.h"
#include "platform/Errore.h"
#include "platform/Griglia.h"
#include "platform/Shell.h"
#include "platform/VbNumeri.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Superficie.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString QuattroSpazi = QStringLiteral("    ");

// Recognises both the blank filler rows and the placeholder row of an empty list, so neither is
// taken for a table number.
bool Nessuno(const QString& testo)
{
    return testo.isEmpty() || testo == DefScritte::dichiaro::Nessuno;
}

// Row 1 current with the whole row selected, the first data row on top.
void SelezionaPrimaRiga(ModelloGriglia& g)
{
    g.SetRow(1);
    g.SetCol(0);
    g.SetRowSel(1);
    g.SetColSel(g.Cols() - 1);
    g.SetTopRow(1);
}

// The key a numeric or generic column sorts on: the number the cell starts with. A cell without
// one ("-" for an entrant not placed) sorts after every number.
double ChiaveNumerica(const QString& testo)
{
    const QString t = testo.trimmed();
    // A sign counts as a number when a digit follows it, so "-5" has the key -5 while a lone "-"
    // gets infinity. A cell such as "3/4" sorts on 3.
    if (t.isEmpty() || !(t[0].isDigit() || ((t[0] == u'-' || t[0] == u'+') && t.size() > 1 && t[1].isDigit())))
        return std::numeric_limits<double>::infinity();
    return Vb::Val(t);
}

} // namespace

// ---- The entrants ----

clsIscrittiTorneo& colIscrittiTorneo::Add(int32_t Punti, uint8_t Stato, uint8_t Fase, int16_t PosFinale,
                                          int16_t PindiVinti, const QString& Nome2, const QString& Nome1,
                                          const QString& sKey)
{
    // The check comes before anything is created, so a duplicate key leaves the collection as it
    // was. Entrants without a key skip it and may be as many as needed.
    if (!sKey.isEmpty() && EsisteChiave(sKey))
        throw ErroreVB::Standard(457);
    auto nuovo = std::make_unique<clsIscrittiTorneo>();
    nuovo->Punti = Punti;
    nuovo->Stato = Stato;
    nuovo->Fase = Fase;
    nuovo->PosFinale = PosFinale;
    nuovo->PindiVinti = PindiVinti;
    nuovo->Nome2 = Nome2;
    nuovo->Nome1 = Nome1;
    voci_.push_back({sKey, std::move(nuovo)});
    // The entrant lives behind a pointer, so this reference stays good when the vector grows;
    // removing the entrant ends it.
    return *voci_.back().iscritto;
}

// Positions count from 1 as in a Basic collection; 0 or anything past Count() throws.
clsIscrittiTorneo& colIscrittiTorneo::Item(int32_t posizione)
{
    if (posizione < 1 || posizione > Count())
        throw ErroreVB::Standard(Errori::ChiamataNonValida);
    return *voci_[size_t(posizione - 1)].iscritto;
}

clsIscrittiTorneo& colIscrittiTorneo::Item(const QString& chiave)
{
    // Keys are compared without regard to case. An empty key matches nothing, or it would find the
    // first entrant stored without one.
    for (Voce& v : voci_)
        if (!chiave.isEmpty() && v.chiave.compare(chiave, Qt::CaseInsensitive) == 0)
            return *v.iscritto;
    throw ErroreVB::Standard(Errori::ChiamataNonValida);
}

// Later entrants move down one position, so a loop that removes while counting upwards would skip
// one.
void colIscrittiTorneo::Remove(int32_t posizione)
{
    if (posizione < 1 || posizione > Count())
        throw ErroreVB::Standard(Errori::ChiamataNonValida);
    voci_.erase(voci_.begin() + (posizione - 1));
}

// Both "-1" and the empty string stand for "no key" and are reported as absent even if stored,
// which keeps Aggiungi from merging unrelated entrants.
bool colIscrittiTorneo::EsisteChiave(const QString& chiave) const
{
    if (chiave == QLatin1String("-1") || chiave.isEmpty())
        return false;
    return std::any_of(voci_.begin(), voci_.end(),
                       [&](const Voce& v) { return v.chiave.compare(chiave, Qt::CaseInsensitive) == 0; });
}

// Joins the two records of a pair. The first record with a key creates the entrant and gives Nome1
// and all the figures; a later one with the same key supplies Nome2 and its own figures are
// dropped. Records A and B, both with key 7, become one entrant shown as "A & B". A key of "-1" is
// stored as empty, so each such record stays an entrant by itself.
void colIscrittiTorneo::Aggiungi(const QString& Nome, int32_t Punti, uint8_t Stato, uint8_t Fase, int16_t PosFinale,
                                 int16_t PindiVinti, const QString& sKey)
{
    if (EsisteChiave(sKey)) {
        Item(sKey).Nome2 = Nome;
        return;
    }
    Add(Punti, Stato, Fase, PosFinale, PindiVinti, QString(), Nome, sKey == QLatin1String("-1") ? QString() : sKey);
}

// ---- The panel ----

DettaglioTorneo::DettaglioTorneo(const Controlli& controlli, QObject* genitore) : QObject(genitore), c_(controlli)
{
    // The button and a double click on a table lead to the same handler. Passing this object as
    // the context ends the connections, lambdas included, when it is destroyed.
    connect(&c_.cmdOsservaTavolo, &Superficie::Click, this, &DettaglioTorneo::cmdOsservaTavolo_Click);
    connect(&c_.grdTavoliTorneo, &Griglia::DblClick, this, &DettaglioTorneo::cmdOsservaTavolo_Click);
    connect(&c_.grdTavoliTorneo, &Griglia::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { grdTavoliTorneo_MouseUp(x, y); });
    connect(&c_.grdUtentiIscritti, &Griglia::MouseDown, this, &DettaglioTorneo::grdUtentiIscritti_MouseDown);
    connect(&c_.grdUtentiIscritti, &Griglia::MouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { grdUtentiIscritti_MouseUp(x, y); });
    connect(&c_.grdInfoTorneo, &Griglia::Click, this, &DettaglioTorneo::grdInfoTorneo_Click);
}

// Writes one line at `riga` and advances it, so callers chain calls without counting. A row
// already in the grid is reused; one is inserted when the grid is too short.
void DettaglioTorneo::AggiungiRigaInfoTorneo(const QString& testo, int32_t& riga)
{
    ModelloGriglia& g = c_.grdInfoTorneo.Modello();
    // The text goes in as a cell, never as an item's tab-separated columns.
    if (g.Rows() - 1 < riga)
        g.AddItem(QString(), riga);
    g.SetTextMatrix(riga, 0, testo);
    // The line's height is that of its text wrapped at the cell's width, so a long line or one of
    // several lines gets a taller row; an empty line keeps the height of one.
    int altezza = 0;
    FunzioniVarie::ImpostaEtichetta(&c_.lblTest2, altezza, g.ColWidth(0),
                                    testo.isEmpty() ? QStringLiteral(" ") : testo);
    g.SetRowHeight(riga, altezza);
    ++riga;
}

// Reads a column of the list's current row. With no current row, or a column the list lacks, the
// answer is an empty string, which the callers' Val turns into 0.
QString DettaglioTorneo::CellaLista(int32_t colonna) const
{
    const ModelloGriglia& l = c_.grdListaTornei.Modello();
    const int32_t r = l.Row();
    return r >= 0 && r < l.Rows() && colonna >= 0 && colonna < l.Cols() ? l.TextMatrix(r, colonna) : QString();
}

// Phase 0 shows when the tournament starts, a later phase with tables shows as in progress, and
// one without tables shows when the next begins.
QString DettaglioTorneo::RigaFasi(int32_t faseCorrente, bool conTavoli) const
{
    const int32_t fasiConsecutive = Vb::CLng(Vb::Val(CellaLista(ListaFasiConsecutive)));
    QString fasi;
    if (faseCorrente == 0)
        fasi = QStringLiteral("Inizio torneo: ") + CellaLista(ListaProssimaFase);
    else if (conTavoli)
        fasi = QStringLiteral("Fase ") + QString::number(faseCorrente) + QStringLiteral(" del torneo in corso");
    else
        fasi = QStringLiteral("Prossima fase: ") + CellaLista(ListaProssimaFase);
    // The count is shown from 2 to 254; 1 and 255 add nothing to the line.
    if (fasiConsecutive > 1 && fasiConsecutive < 255)
        fasi += QStringLiteral("    Fasi consecutive: ") + QString::number(fasiConsecutive);
    return fasi;
}

void DettaglioTorneo::ScriviInfoTorneo(int32_t NumeroPremi, std::span<const int32_t> premi, uint8_t TurniGirone,
                                       const std::array<QVariant, 6>& opzioni, uint8_t Gioco, int16_t DurataFase,
                                       uint8_t Coppie, bool conTavoli)
{
    namespace TT = DefScritte::TextTornei;
    namespace GE = DefScritte::Generico;
    ModelloGriglia& g = c_.grdInfoTorneo.Modello();
    RidisegnoSospeso sospeso(g);
    // Cleared before the prizes are read, so a click on the panel cannot open the prize page of
    // the tournament shown before.
    IndirizzoPremiTorneo.clear();
    g.Clear();
    int32_t riga = 0;

    QString opz, accesso;
    // The options are read for this value of Gioco alone; for others both `opz` and `accesso` stay
    // empty.
    if (Gioco == 2) {
        const int posti = opzioni[1].toInt();
        // Kept for ScriviTavoliTorneo, which prints it after the slash in "3/4".
        PostiTavoloTorneo = static_cast<uint8_t>(posti);
        opz = DefScritte::frmListaUtenti::TavoloDa + u' ' + QString::number(posti) + u' ' +
              DefScritte::frmListaUtenti::Posti + CrLf;
        // Durations other than these three put no line in the text.
        switch (opzioni[0].toInt()) {
        case 30:
            opz += GE::DurataTurno + QStringLiteral(" 30 ") + GE::Secondi + u'.' + CrLf;
            break;
        case 60:
            opz += GE::DurataTurno + QStringLiteral(" 1 ") + GE::Minuto + u'.' + CrLf;
            break;
        case 120:
            opz += GE::DurataTurno + QStringLiteral(" 2 ") + GE::Minuti + u'.' + CrLf;
            break;
        default:
            break;
        }
        const int uscita = opzioni[2].toInt();
        // One field has two readings: above 1000 it is printed as a closing score, otherwise as a
        // number of hands, with 1 having its own singular. So 2005 is a score, while 4 and even
        // 1000 are hands.
        if (uscita > 1000)
            opz += DefScritte::frmBurraco::ChiusuraBurraco + u' ' + QString::number(uscita) + CrLf;
        else if (uscita == 1)
            opz += QStringLiteral("1 smazzata") + CrLf;
        else
            opz += QString::number(uscita) + u' ' + GE::Smazzate + CrLf;
        accesso = opzioni[3].toInt() != 0 ? TT::ApertoATutti : TT::SoloPerAssociati;
    }

    QString formato = TurniGirone == 0 ? QStringLiteral("Torneo a eliminazione diretta")
                                       : QStringLiteral("Torneo a girone unico da ") + QString::number(TurniGirone) +
                                             u' ' + TT::Turni;
    // Only the value 1 marks pairs here, unlike a plain non-zero test.
    if (Coppie == 1)
        formato += QStringLiteral(", ") + TT::ACoppie;
    AggiungiRigaInfoTorneo(formato + u'.' + QuattroSpazi + accesso + u'.', riga);
    // Whole minutes from a duration in seconds: 1800 prints 30, and a remainder is dropped, so
    // 1830 prints 30 too.
    AggiungiRigaInfoTorneo(TT::DurataFasi + u' ' + QString::number(DurataFase / 60) + u' ' + GE::Minuti, riga);

    // The list's current row is the tournament on show. A cell that holds no number counts as 0, so a
    // list without a selection still lets every other line of the detail appear.
    const int32_t faseCorrente = Vb::CLng(Vb::Val(CellaLista(ListaFaseCorrente)));
    // The registration dates matter until the first phase begins; afterwards the line is left out.
    if (faseCorrente == 0)
        AggiungiRigaInfoTorneo(TT::InizioIscrizione + QStringLiteral(": ") + CellaLista(ListaApertura) + QuattroSpazi +
                                   TT::FineIscrizione + QStringLiteral(": ") + CellaLista(ListaChiusura),
                               riga);
    AggiungiRigaInfoTorneo(RigaFasi(faseCorrente, conTavoli), riga);

    ModelloGriglia& iscritti = c_.grdUtentiIscritti.Modello();
    const int32_t colonnaVinti = 4;
    // The heading of this column depends on the prizes, so it returns to its usual text first;
    // otherwise the "-" or PT set for an earlier tournament would remain.
    iscritti.SetTextMatrix(0, colonnaVinti, TT::PuntiPin);

    // The declared count is held within the prizes received: 5 with three prizes gives 3, and a
    // negative count gives 0. Whenever it is not 0, premi[0] below exists.
    const int32_t numero = std::clamp<int64_t>(NumeroPremi, 0, static_cast<int64_t>(premi.size()));
    if (numero == 0) {
        AggiungiRigaInfoTorneo(TT::InPalio + u' ' + DefScritte::dichiaro::Nessuno.toLower(), riga);
    } else {
        AggiungiRigaInfoTorneo(TT::InPalio, riga);
        // A prize packs its kind in the top 8 bits and its amount in the lower 24. For example
        // 16777716 is 0x010001F4: kind 1, amount 500. Going through unsigned keeps the shift from
        // spreading the sign bit.
        auto tipo = [](int32_t premio) { return static_cast<uint32_t>(premio) >> 24; };
        auto importo = [](int32_t premio) { return static_cast<int32_t>(static_cast<uint32_t>(premio) & 0xFFFFFF); };
        // The first prize decides for the whole list: with kind 2 the prizes are not written out,
        // and their amounts become the numbers in the page's address. Amounts 7 and 9 give
        // "id1=7&id2=9".
        if (tipo(premi[0]) == 2) {
            QStringList chiavi;
            for (int32_t p = 1; p <= numero; ++p)
                chiavi << QStringLiteral("id%1=%2").arg(p).arg(importo(premi[size_t(p - 1)]));
            IndirizzoPremiTorneo =
                DefScritte::UrlPagine + QStringLiteral("lista_premi_torneo.aspx?") + chiavi.join(u'&');
            AggiungiRigaInfoTorneo(TT::CliccaQuiListaPremi, riga);
            iscritti.SetTextMatrix(0, colonnaVinti, QStringLiteral("-"));
        } else {
            for (int32_t p = 1; p <= numero; ++p) {
                const int32_t premio = premi[size_t(p - 1)];
                QString testo = QString::number(p) + QStringLiteral("° ") + TT::Classificato + QStringLiteral(": ");
                // With kind 0 the top bits are zero, so the whole value is already the amount.
                if (tipo(premio) == 0) {
                    testo += QString::number(premio) + u' ' + GE::PuntiPremio;
                } else if (tipo(premio) == 1) {
                    testo += QString::number(importo(premio)) + u' ' + GE::Punti + u' ' + TT::Torneo;
                    // A single prize of this kind is enough to change the heading for all the
                    // entrants.
                    iscritti.SetTextMatrix(0, colonnaVinti, TT::PT);
                }
                AggiungiRigaInfoTorneo(testo, riga);
            }
        }
    }
    // The options hold several lines but take one row, which AggiungiRigaInfoTorneo makes tall
    // enough for them.
    AggiungiRigaInfoTorneo(opz, riga);
}

// Rebuilds the table grid from parallel arrays, where index i is the same table in each, then
// sorts it as the user last chose and asks about the table now on top.
void DettaglioTorneo::ScriviTavoliTorneo(std::span<const int32_t> IDTavolo, std::span<const int32_t> Giocatori,
                                         std::span<const uint8_t> StatoTavolo, int32_t NumeroTavoli)
{
    ModelloGriglia& g = c_.grdTavoliTorneo.Modello();
    {
        RidisegnoSospeso sospeso(g);
        // Clear empties the heading cells as well, so their texts are set aside and put back.
        QStringList testate;
        for (int32_t c = 0; c < g.Cols(); ++c)
            testate << g.TextMatrix(0, c);
        g.Clear();
        for (int32_t c = 0; c < g.Cols(); ++c)
            g.SetTextMatrix(0, c, testate[c]);
        g.SetRows(1);
        // A reference to the shared counter, so each row added moves the limit used by sorting and
        // by cmdOsservaTavolo_Click: three tables leave it at 4.
        int32_t& riga = c_.RigaTavoliTorneo;
        riga = 1;
        // Never past the records that came, whatever count came with them.
        const size_t tavoli =
            std::min({size_t(std::max(NumeroTavoli, 0)), IDTavolo.size(), Giocatori.size(), StatoTavolo.size()});
        for (size_t i = 0; i < tavoli; ++i) {
            g.AddItem(QString::number(IDTavolo[i]), riga);
            g.SetRowHeight(riga, AltezzaRigaTavoli);
            g.SetTextMatrix(riga, 1, QString::number(Giocatori[i]) + u'/' + QString::number(PostiTavoloTorneo));
            QString stato;
            // The two low bits alone choose the text; higher ones are ignored, so 5 reads as 1,
            // finished.
            switch (StatoTavolo[i] & 3) {
            case 0:
                stato = DefScritte::frmListaUtenti::InAttesa;
                break;
            case 1:
                stato = DefScritte::frmSelBurraco::Terminata;
                break;
            case 3:
                stato = DefScritte::frmListaUtenti::InCorso;
                break;
            default:
                // A state without a name of its own shows none rather than the last table's.
                break;
            }
            g.SetTextMatrix(riga, 2, stato);
            ++riga;
        }
        // The placeholder counts as a filled row, and its text is what makes Nessuno refuse it
        // when the row is chosen.
        if (tavoli == 0) {
            g.AddItem(DefScritte::dichiaro::Nessuno, riga);
            g.SetRowHeight(riga, AltezzaRigaTavoli);
            ++riga;
        }
        // Blank rows fill the grid to its minimum height. They lie at or beyond `riga`, so a sort
        // does not mix them with the tables.
        if (g.Rows() < RigheMinime)
            g.SetRows(RigheMinime);
        for (int32_t r = riga; r < g.Rows(); ++r)
            g.SetRowHeight(r, AltezzaRigaTavoli);
        // Coordinates 0, 0 pass for a point on the heading, and the final true repeats the
        // remembered column and direction without reversing it. A refreshed list thus keeps the
        // user's order.
        OrdinaDaTestata(c_.grdTavoliTorneo, 0, 0, riga, VersiOrdineTavoliTorneo, c_.TipiOrdineTavoliTorneo,
                        c_.ColonnaOrdineTavoliTorneo, true);
        SelezionaPrimaRiga(g);
        ColoreSelezione(c_.grdTavoliTorneo);
    }
    // Asked after the sort and the selection, because it reads the current row; the block above
    // has ended by then, and `sospeso` with it.
    RichiediInfoTavoloTorneo();
}

// Rebuilds the entrant grid. The records first pass through a local collection that joins pairs by
// key, then one row is written for each entrant, and the sort is chosen by how far the tournament
// has gone.
void DettaglioTorneo::ScriviIscrittiTorneo(std::span<const QString> Nome, std::span<const int32_t> Punti,
                                           int32_t NumeroIscritti, std::span<const uint8_t> Stato,
                                           std::span<const uint8_t> Fase, std::span<const int16_t> PosFinale,
                                           std::span<const int16_t> PindiVinti, std::span<const int16_t> Chiave,
                                           bool coppie)
{
    ModelloGriglia& g = c_.grdUtentiIscritti.Modello();
    RidisegnoSospeso sospeso(g);
    colIscrittiTorneo iscritti;
    int32_t& riga = c_.RigaIscritti;
    riga = 1;
    g.SetRows(1);

    // The shortest array sets the number of records, so no index runs past any of them. It counts
    // records, not rows: a pair uses two.
    const size_t record = std::min({size_t(std::max(NumeroIscritti, 0)), Nome.size(), Punti.size(), Stato.size(),
                                    Fase.size(), PosFinale.size(), PindiVinti.size(), Chiave.size()});
    for (size_t i = 0; i < record; ++i)
        iscritti.Aggiungi(Nome[i], Punti[i], Stato[i], Fase[i], PosFinale[i], PindiVinti[i],
                          QString::number(Chiave[i]));

    const QColor rosso(200, 0, 0), nero(0, 0, 0), blu(0, 0, 200);
    QColor colore = nero;
    size_t allaPrimaFase = 0;
    for (int32_t k = 1; k <= iscritti.Count(); ++k) {
        const clsIscrittiTorneo& e = iscritti.Item(k);
        g.AddItem(e.PosFinale == 0 ? QStringLiteral("-") : QString::number(e.PosFinale), riga);
        g.SetRowHeight(riga, coppie ? AltezzaRigaCoppie : AltezzaRigaIscritti);
        g.SetTextMatrix(riga, 3, QString::number(e.Punti));
        // Uses the name Aggiungi stored first and, for pairs, the partner's, which stays empty if
        // no second record came.
        g.SetTextMatrix(riga, 1, coppie ? e.Nome1 + QStringLiteral(" & ") + e.Nome2 : e.Nome1);
        g.SetTextMatrix(riga, 2, QString::number(e.Fase));
        g.SetTextMatrix(riga, 4, QString::number(e.PindiVinti));
        if (e.Stato == 0)
            colore = rosso;
        else if (e.Stato == 1)
            colore = nero;
        // The placing is applied after Stato and overrides its colour: the winner is blue and
        // anyone placed lower is black, even with Stato 0, which alone would give red.
        if (e.PosFinale == 1)
            colore = blu;
        else if (e.PosFinale > 1)
            colore = nero;
        // The colour goes on each cell because Ordina moves colours cell by cell and
        // ColoreSelezione reads that of the current cell.
        for (int32_t c = 0; c < g.Cols(); ++c)
            g.SetCellForeColor(riga, c, colore);
        ++riga;
        // A pair counts as 2 so that the sum can be compared with the number of records: four
        // pairs from eight records, all at phase 0, give 8 and count as not started.
        if (e.Fase == 0)
            allaPrimaFase += coppie ? 2 : 1;
    }
    if (record == 0) {
        g.AddItem(QString(), riga);
        g.SetTextMatrix(riga, 1, DefScritte::dichiaro::Nessuno);
        g.SetRowHeight(riga, AltezzaRigaIscritti);
        ++riga;
    }
    if (g.Rows() < RigheMinime)
        g.SetRows(RigheMinime);
    for (int32_t r = riga; r < g.Rows(); ++r)
        g.SetRowHeight(r, AltezzaRigaIscritti);

    // Before the first phase the entrants read best by name; once phases are played, by how far
    // each got and with how many points; once placings exist, by placing.
    if (allaPrimaFase == record) {
        c_.ColonnaOrdineIscritti = 1;
        OrdinaIscritti(1, OrdinamentoGriglia::GenericoCrescente);
    } else {
        c_.ColonnaOrdineIscritti = 3;
        // The flag holds the direction of the next heading click, not the present one. The list is
        // now descending, so a click on this column will make it ascending.
        VersiOrdineIscritti[3] = true;
        OrdinaIscritti(3, OrdinamentoGriglia::NumericoDecrescente);
    }
    // The first record received tells whether placings exist. This sort runs over the previous one
    // and is stable, so entrants still at "-" keep their order by phase and points.
    if (iscritti.Count() > 0 && iscritti.Item(1).PosFinale > 0) {
        c_.ColonnaOrdineIscritti = 0;
        VersiOrdineIscritti[0] = false;
        OrdinaIscritti(0, OrdinamentoGriglia::NumericoCrescente);
    }
    SelezionaPrimaRiga(g);
    ColoreSelezione(c_.grdUtentiIscritti);
}

// Sorting on points from here puts the phase first: an entrant in phase 3 with 10 points comes
// before one in phase 2 with 50. With a limit under 3 there are fewer than two rows and nothing to
// sort.
void DettaglioTorneo::OrdinaIscritti(int32_t scelta, int codice)
{
    if (c_.RigaIscritti < 3)
        return;
    if (scelta == 3)
        Ordina(c_.grdUtentiIscritti, c_.RigaIscritti, {2, 3}, codice);
    else
        Ordina(c_.grdUtentiIscritti, c_.RigaIscritti, {scelta}, codice);
}

// Copies the data rows out of the grid, sorts their indices and writes them back with texts,
// colours and heights. The columns are successive keys: a later one is consulted when all those
// before it are equal.
void DettaglioTorneo::Ordina(Griglia& griglia, int32_t righe, std::initializer_list<int32_t> colonne, int codice)
{
    ModelloGriglia& g = griglia.Modello();
    // `righe` is the row after the last filled one, so a value of 4 sorts rows 1 to 3. Row 0, the
    // heading, is left out.
    const int32_t n = std::min(righe, g.Rows()) - 1;
    if (n < 2 || codice < 1)
        return;
    // Each kind has two codes, the odd one ascending and the even one descending: 5 is kind 3
    // ascending and 6 is kind 3 descending.
    const int tipo = (codice + 1) / 2;
    const bool crescente = codice % 2 == 1;
    struct Riga
    {
        QStringList testi;
        std::vector<std::optional<QColor>> colori;
        int altezza;
    };
    std::vector<Riga> righeLette;
    for (int32_t r = 1; r <= n; ++r) {
        Riga x{{}, {}, g.RowHeight(r)};
        for (int32_t c = 0; c < g.Cols(); ++c) {
            x.testi << g.TextMatrix(r, c);
            x.colori.push_back(g.CellForeColor(r, c));
        }
        righeLette.push_back(std::move(x));
    }
    auto confronta = [&](const Riga& a, const Riga& b) {
        for (int32_t c : colonne) {
            if (c >= g.Cols())
                continue;
            int esito = 0;
            // Kind 3 compares text ignoring case and kind 4 minding it; the remaining kinds
            // compare numbers.
            if (tipo == 3 || tipo == 4) {
                esito = a.testi[c].compare(b.testi[c], tipo == 3 ? Qt::CaseInsensitive : Qt::CaseSensitive);
            } else {
                // Two cells without a number both have an infinite key and compare equal; kind 1
                // then orders them by text. A descending sort reverses the outcome, which brings
                // such cells to the top.
                const double ka = ChiaveNumerica(a.testi[c]), kb = ChiaveNumerica(b.testi[c]);
                if (ka != kb)
                    esito = ka < kb ? -1 : 1;
                else if (tipo == 1 && std::isinf(ka))
                    esito = a.testi[c].compare(b.testi[c], Qt::CaseInsensitive);
            }
            // Descending uses its own strict test rather than negating the ascending one: equal
            // rows must answer false both ways, as stable_sort requires.
            if (esito != 0)
                return crescente ? esito < 0 : esito > 0;
        }
        return false;
    };
    // Indices are sorted instead of the rows, and ties keep their present order, so sorting on one
    // column and then another leaves the first as the tie-breaker.
    std::vector<size_t> ordine(righeLette.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](size_t a, size_t b) { return confronta(righeLette[a], righeLette[b]); });
    // Rows are written from the copies, so overwriting one loses nothing still needed.
    for (int32_t r = 1; r <= n; ++r) {
        const Riga& x = righeLette[ordine[size_t(r - 1)]];
        for (int32_t c = 0; c < g.Cols(); ++c) {
            g.SetTextMatrix(r, c, x.testi[c]);
            if (x.colori[size_t(c)])
                g.SetCellForeColor(r, c, *x.colori[size_t(c)]);
        }
        g.SetRowHeight(r, x.altezza);
    }
}

// Serves two uses: a click, where x picks the column and its direction turns, and a refill with
// `ripeti`, where the remembered column is sorted again the same way.
void DettaglioTorneo::OrdinaDaTestata(Griglia& griglia, int x, int y, int32_t righe, std::span<bool> versi,
                                      std::span<const uint8_t> tipi, int32_t& colonna, bool ripeti)
{
    ModelloGriglia& g = griglia.Modello();
    // The division is 0 for a point within the heading: at a height of 20, y = 19 passes and y =
    // 20 does not. Testing the height first avoids dividing by zero.
    if (g.RowHeight(0) <= 0 || y / g.RowHeight(0) != 0 || righe <= 1)
        return;
    int32_t scelta = colonna;
    if (!ripeti) {
        scelta = 0;
        int destra = g.ColWidth(0);
        // Adds up column widths until the right edge reaches x: with widths 50 and 100, x = 120
        // passes the first edge at 50, stops at 150 and picks column 1. A point past the last
        // column picks the last.
        while (scelta < g.Cols() - 1 && x > destra) {
            ++scelta;
            destra += g.ColWidth(scelta);
        }
    }
    // The kinds and directions cover every column these grids have; a column beyond them sorts nothing.
    if (scelta < 0 || size_t(scelta) >= versi.size() || size_t(scelta) >= tipi.size())
        return;
    // Remembered even when there are too few rows to sort, so the next refill uses it.
    colonna = scelta;
    if (righe >= 3) {
        const int k = tipi[size_t(scelta)];
        bool& verso = versi[size_t(scelta)];
        // `verso` is true when the next click is to sort ascending, so a repeat reads it the other
        // way round. With k = 3 and `verso` true, a click uses code 5 and sets it to false; a
        // later repeat then finds false and uses 5 again.
        if (ripeti) {
            Ordina(griglia, righe, {scelta}, verso ? 2 * k : 2 * k - 1);
        } else {
            Ordina(griglia, righe, {scelta}, verso ? 2 * k - 1 : 2 * k);
            verso = !verso;
        }
    }
    SelezionaPrimaRiga(g);
}

// Gives the selection the text colour of the current cell, so a red or blue entrant stays so while
// selected. A cell without a colour of its own takes the grid's.
void DettaglioTorneo::ColoreSelezione(Griglia& griglia)
{
    ModelloGriglia& g = griglia.Modello();
    if (g.Row() < 0 || g.Row() >= g.Rows() || g.Col() < 0 || g.Col() >= g.Cols())
        return;
    g.ForeColorSel = g.CellForeColor(g.Row(), g.Col()).value_or(g.ForeColor);
}

// The box is cleared before the checks, so choosing a blank or placeholder row leaves no details
// of the table chosen earlier.
void DettaglioTorneo::RichiediInfoTavoloTorneo()
{
    vista_->PulisciInfoTavolo();
    const ModelloGriglia& g = c_.grdTavoliTorneo.Modello();
    if (g.Row() < 1 || g.Row() >= g.Rows() || Nessuno(g.TextMatrix(g.Row(), 0)))
        return;
    Generale::Invia(Messaggi::InfoTavolo(static_cast<int32_t>(Vb::CLng(Vb::Val(g.TextMatrix(g.Row(), 0))))));
}

void DettaglioTorneo::cmdOsservaTavolo_Click()
{
    const ModelloGriglia& g = c_.grdTavoliTorneo.Modello();
    const int32_t r = g.Row();
    // The row must be a filled one and hold a table number; the heading, the filler rows and the
    // placeholder do nothing.
    if (r < 1 || r >= c_.RigaTavoliTorneo || r >= g.Rows() || Nessuno(g.TextMatrix(r, 0)))
        return;
    const int32_t tavolo = Vb::CLng(Vb::Val(g.TextMatrix(r, 0)));
    const uint8_t slot = Generale::IndiceTavolo(tavolo);
    // A table that already has a slot is not requested again: its window, if there is one, is
    // brought up and the method ends here.
    if (slot != Generale::SlotNessuno && tavolo != 0) {
        if (slot < Generale::NumeroSlotTavoli) {
            if (QWidget* finestra = Generale::FinestreTavolo[slot]) {
                if (finestra->isMinimized())
                    finestra->setWindowState(finestra->windowState() & ~Qt::WindowMinimized);
                Generale::Mostra(finestra, false, 0, nullptr);
            }
        }
        return;
    }
    // A watched table takes a window like any other: with ten open the server's answer would find
    // no slot, so the user hears why now and nothing is asked.
    if (Generale::NumeroTavoliAperti >= Generale::NumeroSlotTavoli) {
        Generale::MostraMessaggio(DefScritte::frmBurraco::TroppiTavoli, &c_.finestra, false, false, -1, 0);
        return;
    }
    Generale::Invia(Messaggi::VaiTavolo(static_cast<int32_t>(tavolo)));
}

// The address is empty unless the tournament on show has prizes of kind 2, so for the others a
// click does nothing.
void DettaglioTorneo::grdInfoTorneo_Click()
{
    // Only a web address reaches the browser: the base address comes from the settings file.
    if (IndirizzoPremiTorneo.isEmpty() || !Shell::IndirizzoWeb(IndirizzoPremiTorneo))
        return;
    // A browser that fails to open must not break the panel, so the failure ends here and the
    // click has no effect.
    try {
        ServiziPrincipali::Attuali().OpenBrowser(IndirizzoPremiTorneo);
    } catch (...) {
    }
}

// Sorting comes first because a click on the heading selects row 1, and the request reads the
// current row. A click on a data row passes through the sort untouched and asks about that table.
void DettaglioTorneo::grdTavoliTorneo_MouseUp(int x, int y)
{
    OrdinaDaTestata(c_.grdTavoliTorneo, x, y, c_.RigaTavoliTorneo, VersiOrdineTavoliTorneo, c_.TipiOrdineTavoliTorneo,
                    c_.ColonnaOrdineTavoliTorneo, false);
    RichiediInfoTavoloTorneo();
}

// Sets the colour as soon as the button goes down, so the newly selected row does not show in the
// previous one's colour until release.
void DettaglioTorneo::grdUtentiIscritti_MouseDown()
{
    if (c_.grdUtentiIscritti.Modello().Row() >= 1)
        ColoreSelezione(c_.grdUtentiIscritti);
}

void DettaglioTorneo::grdUtentiIscritti_MouseUp(int x, int y)
{
    OrdinaDaTestata(c_.grdUtentiIscritti, x, y, c_.RigaIscritti, VersiOrdineIscritti, c_.TipiOrdineIscritti,
                    c_.ColonnaOrdineIscritti, false);
    // Repeated after the sort, which may have put an entrant of another colour in the selected
    // row.
    if (c_.grdUtentiIscritti.Modello().Row() >= 1)
        ColoreSelezione(c_.grdUtentiIscritti);
}
