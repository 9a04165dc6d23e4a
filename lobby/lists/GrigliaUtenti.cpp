/*
 * Keeps the grid of users: writes the rows, orders and decorates them, and follows the selected
 * user across refreshes and sorts. RigaUtenti is the next free row, so the users stand in rows 1
 * to RigaUtenti - 1. A list is cleared, written row by row, sorted by SortUtenti, which also sets
 * the pictures, and then SelezionaUtente finds the chosen user again. Hidden columns hold the raw
 * codes that sorting and decorating read back. The selection lives in RigaUtenteSelezionato and
 * UtenteSelezionato, and flgCambioStanza makes the next sort and selection start from the first
 * row.
 */
#include "lobby/lists/GrigliaUtenti.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Griglia.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace {

using Colori::RGB;

// The letter goes into the LetteraTipo column as a sort key of its own; the prefix goes before the
// nickname in ChiaveOrdine.
struct Tipo
{
    // The last entry of the table holds 0 because Scrivi takes modGestione::ColoreSfondo for kind
    // 5 instead.
    uint32_t colore;
    const char* lettera;
    const char* prefisso;
};

// Kind 0 guest to 5 staff: the prefixes sort staff first and guests last; a friend takes the
// organisers' prefix whatever the kind.
const Tipo Tipi[6] = {
    {RGB(128, 128, 128), "z", "z"}, {RGB(0, 0, 0), "e", "b"},    {RGB(0, 0, 0), "d", "a"},
    {RGB(0, 0, 255), "c", " "},     {RGB(0, 200, 0), "b", "  "}, {0, "a", "   "},
};
constexpr const char* PrefissoAmico = " ";
// The highest title and abandonment level that have a picture; a higher one shows none.
constexpr int TitoloMassimo = 20;
constexpr int AbbandonoMassimo = 5;

// The grid's own procedures report a failure themselves and have the link made again, since the
// list they were working on can no longer be trusted; `righe` says where they stood.
template <typename Corpo, typename Righe> void Segnalando(const char* procedura, Corpo corpo, Righe righe)
{
    try {
        corpo();
    } catch (...) {
        // The exception is not rethrown, so callers of the wrapped methods don't see it. `righe`
        // is called only now, and so reports the values as they stood at the failure.
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        Generale::SegnalaErrore(true, QString::fromLatin1(procedura), errore.Numero, errore.Descrizione, righe());
    }
}

} // namespace

GrigliaUtenti::GrigliaUtenti(Griglia& griglia) : grdUtenti(griglia)
{
    // Loaded before DecoraUtenti can run, since it takes its pictures from modIcone.
    modIcone::CaricaIcone();
    connect(
        &grdUtenti, &Griglia::MouseDown, this,
        [this](Qt::MouseButton pulsante, Qt::KeyboardModifiers, int x, int y) { grdUtenti_MouseDown(pulsante, x, y); });
    connect(&grdUtenti, &Griglia::MouseMove, this, [this] { grdUtenti_MouseMove(); });
    connect(&grdUtenti, &Griglia::MouseUp, this,
            [this](Qt::MouseButton pulsante, Qt::KeyboardModifiers, int, int) { Rilascio(pulsante); });
    // A private line goes to the current row's user, whatever moved the row there: the grid's own
    // keys and a right click move it without the release that selects a user.
    connect(&grdUtenti.Modello(), &ModelloGriglia::Cambiato, this, [this] {
        // With drawing off the row moves about during writes and sorts; those passing positions
        // are not reported.
        if (grdUtenti.Modello().Redraw())
            vista_->MostraDestinatario(NickCorrente());
    });
}

QString GrigliaUtenti::NickCorrente() const
{
    const ModelloGriglia& g = grdUtenti.Modello();
    const int32_t r = g.Row();
    // The signal above is connected before Prepara has set the columns, so the column count is
    // tested as well as the row.
    if (r < g.FixedRows() || r >= g.Rows() || g.Cols() <= ColNick)
        return {};
    return g.TextMatrix(r, ColNick);
}

void GrigliaUtenti::Prepara()
{
    ModelloGriglia& g = grdUtenti.Modello();
    const bool ridisegna = g.Redraw();
    g.SetRedraw(false);
    g.SetCols(Colonne);
    g.SetFixedCols(0);
    g.SetFixedRows(1);
    // Only ever grows the grid here, so users already written are kept.
    if (g.Rows() < RigheMinime)
        g.SetRows(RigheMinime);
    g.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    g.BackColorSel = Colori::DaRGB(RGB(208, 208, 208));
    g.BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    g.SetAltezzaRigaPredefinita(AltezzaRiga);
    g.SetRowHeight(-1, AltezzaRiga);
    g.SetRowHeight(0, AltezzaTestata);
    const int barra = grdUtenti.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grdUtenti);
    g.SetColWidth(-1, 0);
    // The nickname takes what is left: 114 is the three columns of 32 plus the one of 18. A width
    // of 300 with a bar of 16 leaves 170, and a grid too narrow gives 0 rather than a negative
    // width.
    g.SetColWidth(ColNick, std::max(0, grdUtenti.width() - barra - 114));
    g.SetColWidth(ColTitolo, 32);
    g.SetColWidth(ColAbbandoni, 32);
    g.SetColWidth(ColPresenza, 32);
    g.SetColWidth(ColSesso, 18);
    g.SetColAlignment(ColNick, AllineamentoGriglia::SinistraCentro);
    grdUtenti.SetScrollBars(Griglia::BarreScorrimento::Verticale);
    g.SetRedraw(ridisegna);
}

void GrigliaUtenti::ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                                 uint8_t abbandoni, uint8_t titolo, bool, uint8_t anzianita)
{
    // Unlike clearing and sorting, a failed row is not reported here: it is thrown on under this
    // procedure's name, for the caller to handle.
    try {
        Scrivi(chi, tipo, Stato, partite, vittorie, abbandoni, titolo, anzianita, true);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("ScriviUtente"));
    }
}

// Writes one user at RigaUtenti and moves it on, for both the room list and a table's list. Stato
// holds busy in bit 0, connected in bit 1 and the sex code in bits 2-3. `statisticheProprie` tells
// whether the figures are real and may replace the user's own.
void GrigliaUtenti::Scrivi(const QString& chi, uint8_t tipo, uint32_t Stato, uint8_t partite, uint8_t vittorie,
                           uint8_t abbandoni, uint8_t titolo, uint8_t anzianita, bool statisticheProprie)
{
    ModelloGriglia& g = grdUtenti.Modello();
    if (RigaUtenti < 1)
        RigaUtenti = 1;
    const int32_t r = RigaUtenti;
    if (r > g.Rows() - 1)
        g.AddItem(QString(), r);
    g.SetTextMatrix(r, ColNick, chi);
    g.SetRowHeight(r, AltezzaRiga);
    g.SetTextMatrix(r, Anzianita, QString::number(anzianita));
    g.SetTextMatrix(r, TipoUtente, QString::number(tipo));
    uint32_t colore = RGB(0, 0, 0);
    // A kind past the table stays black and gets neither a letter nor, unless a friend, a sort
    // key.
    if (tipo < 6) {
        const Tipo& t = Tipi[tipo];
        colore = tipo == 5 ? modGestione::ColoreSfondo : t.colore;
        g.SetTextMatrix(r, LetteraTipo, QLatin1String(t.lettera));
        g.SetTextMatrix(r, ChiaveOrdine, QLatin1String(t.prefisso) + chi);
    }
    // Must follow the block above, because it replaces the key written there: for kind 2, "arosa"
    // becomes " rosa", and the space sorts before the letters.
    if (vista_->IsAmico(chi))
        g.SetTextMatrix(r, ChiaveOrdine, QLatin1String(PrefissoAmico) + chi);
    const bool connesso = Stato & 2u;
    const bool occupato = Stato & 1u;
    // Not connected wins over busy. A Stato of 7 gives connected, busy and sex code 1, so presence
    // is 1; a Stato of 5 has bit 1 clear and gives presence 2.
    g.SetTextMatrix(r, CodicePresenza, QString::number(!connesso ? 2 : occupato ? 1 : 0));
    g.SetTextMatrix(r, CodiceSesso, QString::number(Stato >> 2 & 3u));
    g.SetTextMatrix(r, NumeroTitolo, QString::number(titolo));
    g.SetTextMatrix(r, LivelloAbbandoni, QString::number(abbandoni));
    // The own nickname is matched without regard to case. The empty test keeps a row with an empty
    // name from matching when no nickname is set.
    if (statisticheProprie && !Generale::NickUtente.isEmpty() &&
        chi.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0) {
        Generale::StatisticheUtente[1] = partite;
        Generale::StatisticheUtente[2] = vittorie;
        Generale::StatisticheUtente[3] = abbandoni;
        Generale::StatisticheUtente[4] = titolo;
    }
    const QColor testo = Colori::DaRGB(colore);
    for (int32_t c = 0; c <= NumeroTitolo; ++c)
        g.SetCellForeColor(r, c, testo);
    ++RigaUtenti;
}

void GrigliaUtenti::ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> Stato)
{
    // A table's people carry connected and busy in bit 0 and the sex code in bits 1-2: doubled and
    // with bit 0 set they read as a room's state. The doubling is done wide, since a state of 128
    // and above does not fit a byte any more; the bits above the sex code mean nothing here.
    Redraw(false);
    // The destructor turns drawing on again and repaints on any way out, even when Scrivi throws.
    struct Riattiva
    {
        GrigliaUtenti& g;
        ~Riattiva()
        {
            g.Redraw(true);
            g.Refresh();
        }
    } riattiva{*this};
    CancellaUtenti();
    // The shortest of the three sets the count, so a `quanti` larger than the lists does not read
    // past their end.
    const size_t n = std::min<size_t>({quanti, chi.size(), Stato.size()});
    // Everyone is written as kind 2, in the order given. A state of 3 becomes 3 * 2 + 1 = 7:
    // connected, busy, sex code 1. A state of 2 becomes 5: not connected, sex code 1.
    for (size_t i = 0; i < n; ++i) {
        // A table's list carries no figures: the own row must not wipe the own statistics.
        Scrivi(chi[i], 2, uint32_t(Stato[i]) * 2u + 1u, 0, 0, 0, 0, 0, false);
    }
}

void GrigliaUtenti::CancellaUtenti()
{
    Segnalando(
        "CancUtenti", [this] { Cancella(); },
        [this] {
            return QStringList{QStringLiteral("0"), QStringLiteral("riga utenti %1").arg(RigaUtenti)};
        });
}

void GrigliaUtenti::Cancella()
{
    ModelloGriglia& g = grdUtenti.Modello();
    RigaUtenti = 1;
    // Drops the rows added for a long list before the remaining ones are emptied.
    g.SetRows(RigheMinime);
    g.Clear();
    g.SetTextMatrix(0, ColNick, QStringLiteral("Nickname"));
    for (int32_t c : {int32_t(ColAbbandoni), int32_t(ColTitolo), int32_t(ColSesso), int32_t(0), int32_t(ColPresenza)})
        g.SetTextMatrix(0, c, QString());
    // Standing on the heading means no current user: NickCorrente returns an empty name,
    // AggiornaUtenti keeps the name it remembered, and Seleziona moves to the first row if nothing
    // else is found.
    g.SetRow(0);
}

void GrigliaUtenti::SortUtenti()
{
    Segnalando(
        "SortUtenti", [this] { Ordina(); },
        [this] {
            return QStringList{QStringLiteral("0"), QStringLiteral("oldrow %1").arg(RigaUtenteSelezionato),
                               QStringLiteral("rigautenti %1").arg(RigaUtenti),
                               QStringLiteral("riga %1").arg(grdUtenti.Modello().Row())};
        });
}

void GrigliaUtenti::Ordina()
{
    ModelloGriglia& g = grdUtenti.Modello();
    // At least two users are needed for a sort. The current cell is set before RowSel and ColSel,
    // which then stretch the range down the key column.
    if (RigaUtenti > 2) {
        g.SetRow(1);
        g.SetCol(ChiaveOrdine);
        g.SetRowSel(RigaUtenti - 1);
        g.SetColSel(ChiaveOrdine);
        g.SetSort(OrdinamentoGriglia::TestoCrescente);
    }
    // The flag stays up here, because Seleziona also has to see it and is the one that lowers it.
    if (flgCambioStanza) {
        RigaUtenteSelezionato = 1;
        UtenteSelezionato.clear();
        g.SetRow(1);
        g.SetTopRow(1);
    } else if (RigaUtenteSelezionato != 0) {
        // A shorter list may no longer have the remembered row; the first one is taken then.
        g.SetRow(RigaUtenteSelezionato < g.Rows() ? RigaUtenteSelezionato : 1);
    } else {
        g.SetRow(1);
    }
    // Comes after the sort because the stripes and the picture sets depend on whether the row
    // number is odd or even.
    DecoraUtenti();
}

// An empty cell reads as 0, the same as a stored 0; where the two differ the caller must test the
// text.
int32_t GrigliaUtenti::NumeroDi(int32_t riga, int32_t colonna) const
{
    return grdUtenti.Modello().TextMatrix(riga, colonna).toInt();
}

void GrigliaUtenti::DecoraUtenti()
{
    ModelloGriglia& g = grdUtenti.Modello();
    for (int32_t i = 1; i < g.Rows(); ++i) {
        const int p = i % 2;
        const QColor sfondo = Colori::DaRGB(modIcone::ColoriElenco[p]);
        for (int32_t c = 0; c < g.Cols(); ++c)
            g.SetCellBackColor(i, c, sfondo);
        // Rows past the last user get only the striped background.
        if (i >= RigaUtenti)
            continue;
        const QString& nick = g.TextMatrix(i, ColNick);
        const QPixmap* lista = nullptr;
        // Tested before the friend, so a nickname on both lists shows as an enemy.
        if (vista_->IsNemico(nick))
            lista = &modIcone::IconeStato(p, modIcone::Nemico);
        else if (vista_->IsAmico(nick))
            lista = &modIcone::IconeStato(p, modIcone::Amico);
        // With neither mark an empty picture is still set, so that the one of a user who stood on
        // this row before does not remain.
        g.SetCellPicture(i, ColNick, lista ? *lista : QPixmap(), AllineamentoGriglia::DestraCentro);
        g.SetCellPicture(i, ColPresenza, modIcone::IconeStato(p, NumeroDi(i, CodicePresenza)),
                         AllineamentoGriglia::CentroCentro);
        // A title or a level past the pictures there are shows no badge on its row, and the
        // rows below are still decorated.
        const int titolo = NumeroDi(i, NumeroTitolo);
        // Only kinds above 1 show a title; the others get the blank picture whatever number is
        // stored.
        if (NumeroDi(i, TipoUtente) > 1 && titolo <= TitoloMassimo)
            g.SetCellPicture(i, ColTitolo, modIcone::IconeTitoli(p, titolo), AllineamentoGriglia::CentroCentro);
        else
            g.SetCellPicture(i, ColTitolo, modIcone::IconeVuote(p), AllineamentoGriglia::CentroCentro);
        const int abbandoni = NumeroDi(i, LivelloAbbandoni);
        // Levels 1 to 5 use pictures 0 to 4; level 0 means no badge.
        if (abbandoni < 1 || abbandoni > AbbandonoMassimo)
            g.SetCellPicture(i, ColAbbandoni, modIcone::IconeVuote(p), AllineamentoGriglia::CentroCentro);
        else
            g.SetCellPicture(i, ColAbbandoni, modIcone::IconeAbbandoni(p, abbandoni - 1),
                             AllineamentoGriglia::CentroCentro);
        const int sesso = NumeroDi(i, CodiceSesso);
        g.SetCellPicture(i, ColSesso, sesso >= 2 ? modIcone::IconeVuote(p) : modIcone::IconeSesso(p, sesso),
                         AllineamentoGriglia::SinistraAlto);
    }
    // A remembered row of 0 puts the grid on the heading, which Seleziona reads as nothing
    // selected.
    if (RigaUtenteSelezionato < g.Rows()) {
        g.SetRow(RigaUtenteSelezionato);
    } else {
        g.SetRow(1);
        RigaUtenteSelezionato = 1;
    }
}

void GrigliaUtenti::SelezionaUtente(QString chi, bool Parziale)
{
    Segnalando(
        "SelUtente", [&] { Seleziona(chi, Parziale); },
        [&] {
            return QStringList{QStringLiteral("0"), QStringLiteral("chi ") + chi,
                               QStringLiteral("oldrow %1").arg(RigaUtenteSelezionato)};
        });
}

// `chi` is a copy on purpose of safety for the caller's string: OrdinaPerColonna passes
// UtenteSelezionato itself, and this method rewrites that field. An empty `chi` means the user
// selected before; `Parziale` accepts a nickname that merely begins with it.
void GrigliaUtenti::Seleziona(QString chi, bool Parziale)
{
    ModelloGriglia& g = grdUtenti.Modello();
    const auto primaRiga = [&] {
        g.SetRow(1);
        g.SetTopRow(1);
        RigaUtenteSelezionato = 1;
        UtenteSelezionato = g.TextMatrix(1, ColNick);
    };
    // After a change of room the name asked for is ignored and the first row is taken. The flag is
    // lowered here, so the next call searches again.
    if (flgCambioStanza) {
        RigaUtenteSelezionato = 1;
        g.SetRow(1);
        g.SetTopRow(1);
        UtenteSelezionato.clear();
        flgCambioStanza = false;
    } else {
        const int32_t inVista = (grdUtenti.height() - 16) / AltezzaRiga;
        if (chi.isEmpty() && !UtenteSelezionato.isEmpty())
            chi = UtenteSelezionato;
        if (!chi.isEmpty() && RigaUtenti > 1) {
            int32_t trovata = 0;
            // Stops at the first match, so with a partial name the present order of the rows
            // decides who is chosen.
            for (int32_t k = 1; k < RigaUtenti && trovata == 0; ++k) {
                const QString& nick = g.TextMatrix(k, ColNick);
                const bool uguale =
                    Parziale ? nick.startsWith(chi, Qt::CaseInsensitive) : nick.compare(chi, Qt::CaseInsensitive) == 0;
                if (uguale)
                    trovata = k;
            }
            if (trovata > 0) {
                g.SetRow(trovata);
                g.SetRowSel(trovata);
                // The match in the middle of the view once it is past the first screen.
                const int32_t k = trovata;
                // With 20 rows in view, row 15 leaves the list at the top, while row 50 scrolls it
                // to start at 50 - 10 = 40.
                g.SetTopRow(k < inVista ? 1 : k - inVista / 2 < 1 ? k : k - inVista / 2);
                RigaUtenteSelezionato = k;
                UtenteSelezionato = g.TextMatrix(k, ColNick);
            } else {
                primaRiga();
            }
        }
        // Still on the heading when there was no name to look for or there are no users.
        if (g.Row() == 0)
            primaRiga();
    }
    SelezionaRigaIntera();
    // Tells the view that the wait for a refresh is over, whichever branch ran.
    vista_->CheckAggiornamento(false);
    // Runs the same steps as a left click, so the view shows the user and their tables are asked
    // for.
    Rilascio(Qt::LeftButton);
}

void GrigliaUtenti::SelezionaRigaIntera()
{
    ModelloGriglia& g = grdUtenti.Modello();
    const int32_t r = g.Row();
    // Leaves the current column at 0, where Rilascio then reads the colour for the selected text.
    g.SetCol(0);
    g.SetRowSel(r);
    g.SetColSel(g.Cols() - 1);
}

void GrigliaUtenti::AggiornaUtenti()
{
    ModelloGriglia& g = grdUtenti.Modello();
    // The name is saved before the request, since the new list may put the user on another row;
    // Seleziona with an empty name looks for it again.
    if (g.Row() != 0 && !g.TextMatrix(g.Row(), ColNick).isEmpty())
        UtenteSelezionato = g.TextMatrix(g.Row(), ColNick);
    Generale::Invia(Messaggi::ListaUtenti(int(OldIDGioco)));
}

int GrigliaUtenti::TavoliChiesti() const
{
    // The count belongs to one login: once NumeroLogin has changed it reads as 0, even before
    // ContaTavoliChiesti resets it.
    return loginTavoliChiesti_ == Generale::NumeroLogin ? tavoliChiesti_ : 0;
}

void GrigliaUtenti::ContaTavoliChiesti(int quanti)
{
    if (loginTavoliChiesti_ != Generale::NumeroLogin) {
        loginTavoliChiesti_ = Generale::NumeroLogin;
        tavoliChiesti_ = 0;
    }
    // A negative amount takes requests off. The floor of 0 matters after a new login, when -1 on a
    // fresh count must leave 0.
    tavoliChiesti_ = std::max(0, tavoliChiesti_ + quanti);
}

void GrigliaUtenti::Redraw(bool attivo)
{
    grdUtenti.Modello().SetRedraw(attivo);
}

void GrigliaUtenti::Refresh()
{
    grdUtenti.Refresh();
}

void GrigliaUtenti::Rilascio(Qt::MouseButton pulsante)
{
    ModelloGriglia& g = grdUtenti.Modello();
    // Also applies to the call from Seleziona: after a click on a heading the pointer is still
    // over row 0, so finding the user again after that sort sends no request.
    if (grdUtenti.MouseRow() == 0)
        return;
    const int32_t r = g.Row();
    if (r < 0 || r >= g.Rows())
        return;
    g.ForeColorSel = g.CellForeColor(r, std::clamp(g.Col(), 0, g.Cols() - 1)).value_or(g.ForeColor);
    if (pulsante == Qt::LeftButton) {
        const QString nick = r > 0 ? g.TextMatrix(r, ColNick) : QString();
        // An empty row clears the shown user and the user's tables, but leaves the remembered
        // selection alone.
        if (!nick.isEmpty()) {
            RigaUtenteSelezionato = r;
            UtenteSelezionato = nick;
            vista_->MostraUtente(nick);
            // The count rises only together with a request actually sent; during flgRecuperoTavoli
            // neither happens.
            if (!Generale::flgRecuperoTavoli) {
                Generale::Invia(Messaggi::TavoliUtente(nick));
                ContaTavoliChiesti(1);
            }
        } else {
            vista_->MostraUtente(QString());
            vista_->CancellaTavoliUtente();
        }
    } else if (pulsante == Qt::RightButton) {
        // Kind 0, a guest, gets no menu.
        if (Generale::TipoUtente == 0)
            return;
        vista_->MenuUtente();
    }
}

void GrigliaUtenti::grdUtenti_MouseDown(Qt::MouseButton pulsante, int x, int y)
{
    // A press is only a gesture: one that fails leaves the grid as it is, without a word.
    try {
        Premuto(pulsante, x, y);
    } catch (...) {
    }
}

void GrigliaUtenti::Premuto(Qt::MouseButton pulsante, int x, int y)
{
    const int32_t riga = grdUtenti.RigaIn(y);
    if (riga == 0) {
        OrdinaPerColonna(grdUtenti.ColonnaIn(x));
        return;
    }
    // The row moves at the press, so that the release finds the user under the pointer and opens
    // the menu for that one.
    if (pulsante == Qt::RightButton && riga > 0) {
        grdUtenti.Modello().SetRow(riga);
        SelezionaRigaIntera();
    }
}

void GrigliaUtenti::grdUtenti_MouseMove()
{
    ModelloGriglia& g = grdUtenti.Modello();
    // Undoes a selection dragged over several rows.
    if (g.RowSel() != g.Row())
        SelezionaRigaIntera();
}

void GrigliaUtenti::OrdinaPerColonna(int32_t colonna)
{
    ModelloGriglia& g = grdUtenti.Modello();
    // Each shown column sorts on the hidden column that carries its value; titles, levels,
    // presence and sex are numbers and sort as numbers, so title 10 comes after title 2.
    struct Chiave
    {
        int32_t colonna;
        bool numerica;
    };
    static const Chiave Chiavi[6] = {{LetteraTipo, false},     {ChiaveOrdine, false},  {NumeroTitolo, true},
                                     {LivelloAbbandoni, true}, {CodicePresenza, true}, {CodiceSesso, true}};
    // A column outside the table falls back to sorting column 0 as text.
    const Chiave chiave = colonna >= 0 && colonna < 6 ? Chiavi[colonna] : Chiave{0, false};
    // The rows are rewritten and decorated unseen and shown once, even if one of them fails.
    const bool ridisegna = g.Redraw();
    Redraw(false);
    // Puts back the drawing state found on entry, not simply on, so a caller that had drawing off
    // keeps it off.
    struct Riattiva
    {
        GrigliaUtenti& u;
        bool ridisegna;
        ~Riattiva()
        {
            u.Redraw(ridisegna);
            u.Refresh();
        }
    } riattiva{*this, ridisegna};
    if (RigaUtenti > 1) {
        // Staff, moderators and organisers stay at the top and guests at the bottom: only the
        // block of players and tourists between them is sorted.
        const int32_t ultima = RigaUtenti - 1;
        // With kinds 5, 4, 3, 2, 1, 2, 0, 0 in rows 1 to 8, s becomes 4 and e becomes 6. If no
        // kind is below 3, s stays on the last row and nothing is sorted.
        int32_t s = ultima;
        for (int32_t k = 1; k <= ultima; ++k)
            if (NumeroDi(k, TipoUtente) < 3) {
                s = k;
                break;
            }
        int32_t e = ultima;
        // The text is tested too because an empty kind would also read as 0 and pass for a guest.
        for (int32_t k = s; k <= ultima; ++k)
            if (NumeroDi(k, TipoUtente) == 0 && !g.TextMatrix(k, TipoUtente).isEmpty()) {
                e = k - 1;
                break;
            }
        if (e > s) {
            g.SetRow(s);
            g.SetCol(chiave.colonna);
            g.SetRowSel(e);
            g.SetColSel(chiave.colonna);
            const int codice = chiave.numerica ? (VersoOrdineUtenti ? OrdinamentoGriglia::NumericoCrescente
                                                                    : OrdinamentoGriglia::NumericoDecrescente)
                                               : (VersoOrdineUtenti ? OrdinamentoGriglia::TestoCrescente
                                                                    : OrdinamentoGriglia::TestoDecrescente);
            g.SetSort(codice);
            // One direction serves all columns, and it turns only when a sort has really been
            // done.
            VersoOrdineUtenti = !VersoOrdineUtenti;
        }
    }
    DecoraUtenti();
    // The selected user stays selected where the sort has put it.
    if (!UtenteSelezionato.isEmpty() && RigaUtenti > 1) {
        // Found by name, because the row number remembered before the sort may now belong to
        // someone else.
        SelezionaUtente(UtenteSelezionato, false);
        return;
    }
    // With nobody selected the remembered row is kept if it exists, otherwise the first is used.
    const int32_t r = RigaUtenteSelezionato > 0 && RigaUtenteSelezionato < g.Rows() ? RigaUtenteSelezionato : 1;
    RigaUtenteSelezionato = r;
    g.SetRow(r);
    SelezionaRigaIntera();
}
