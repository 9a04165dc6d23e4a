/*
 * Shows one table's players, titles, figures and options, and handles the server's listing of a
 * user's tables. A listing normally names each permitted table in the panel and asks for its
 * detail, which comes back later through ScriviInfo and replaces the whole grid. After a login
 * RecuperaTavoli asks for the own tables, and that one answer goes to the view for rejoining
 * instead. As listings do not name their user, the two kinds are told apart by counting:
 * primaDelRecupero_ holds how many earlier answers must pass first, and utenti_ keeps the count of
 * requests still open.
 */
#include "lobby/lists/DettaglioTavolo.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/modIcone_Elenchi.h"
#include "platform/Errore.h"
#include "platform/Griglia.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"

#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
// The options box is a plain-text box of this system: its lines end as lines end here.
const QString FineRiga = QStringLiteral("\n");

} // namespace

DettaglioTavolo::DettaglioTavolo(const Controlli& controlli, GrigliaTavoli& tavoli, GrigliaUtenti& utenti,
                                 QObject* genitore)
    : QObject(genitore), c_(controlli), tavoli_(tavoli), utenti_(utenti)
{
    connect(&c_.grdInfo, &Griglia::Click, this, &DettaglioTavolo::grdInfo_Click);
    recupero_ = new QTimer(this);
    // Single shot: one recovery has one deadline, started in RecuperaTavoli and stopped when its
    // answer arrives.
    recupero_->setSingleShot(true);
    connect(recupero_, &QTimer::timeout, this, [this] {
        // Dropping the flag makes later listings ordinary ones again, and the zeroed count leaves
        // nothing for a next recovery to inherit.
        Generale::flgRecuperoTavoli = false;
        primaDelRecupero_ = 0;
        // Should the own answer come after all, it is counted among those due to the users grid.
        utenti_.ContaTavoliChiesti(1);
    });
}

Griglia& DettaglioTavolo::GrigliaDettaglio() const
{
    // Read at each call, so a detail goes to the grid of the room current when it arrives, not of
    // the room it was asked from.
    return Generale::StanzaCorrente == StanzaTornei ? c_.grdInfoTavoloTorneo : c_.grdInfo;
}

void DettaglioTavolo::PulisciInfoTavolo()
{
    Griglia& griglia = GrigliaDettaglio();
    // The options box belongs to the ordinary rooms; in the tournament room its text is left
    // alone, just as Scrivi does not write it there.
    if (Generale::StanzaCorrente != StanzaTornei)
        c_.txtParam.clear();
    ModelloGriglia& g = griglia.Modello();
    g.Clear();
    // The headings are cells of row 0, so they are written again after the clear.
    g.SetTextMatrix(0, 0, DefScritte::frmListaUtenti::NomeGiocatore);
    g.SetTextMatrix(0, 1, DefScritte::Generico::Punti);
    g.SetRow(0);
}

void DettaglioTavolo::IntestaInfo()
{
    c_.grdInfo.Modello().SetTextMatrix(0, 1, DefScritte::Generico::Punti);
}

void DettaglioTavolo::ScriviInfo(uint8_t, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                                 const std::array<int32_t, 6>& Param)
{
    try {
        Scrivi(Nome, soldi, Param);
    } catch (...) {
        // Any exception is converted and passed on under this method's name, so the caller still
        // learns that the detail failed.
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("ScriviInfo"));
    }
}

void DettaglioTavolo::Scrivi(const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                             const std::array<int32_t, 6>& Param)
{
    // A detail replaces the previous one whole: nothing of another table (a badge, a figure, an
    // options line) may stay behind when the server sends a detail without a clear before it.
    PulisciInfoTavolo();
    const bool torneo = Generale::StanzaCorrente == StanzaTornei;
    Griglia& griglia = GrigliaDettaglio();
    ModelloGriglia& g = griglia.Modello();
    // The badge set: 3 for the tournament grid, 2 for the ordinary one.
    const int variante = torneo ? 3 : 2;
    g.SetCol(0);
    // With two players the seats use rows 3 and 1 and the second player is Nome[3], the first of
    // the other team, whose title is soldi[4]. Rows 2 and 4 stay blank, and each figure stands
    // beside its own player: soldi[1] in row 3, soldi[2] in row 1.
    if (Param[1] == 2) {
        for (int32_t riga : {2, 4}) {
            g.SetTextMatrix(riga, 0, QString());
            g.SetCellPicture(riga, 0, QPixmap());
        }
        ScriviPosto(griglia, variante, 3, QStringLiteral("S: "), Nome[1], soldi[3]);
        g.SetTextMatrix(3, 1, QString::number(soldi[1]));
        ScriviPosto(griglia, variante, 1, QStringLiteral("N: "), Nome[3], soldi[4]);
        g.SetTextMatrix(1, 1, QString::number(soldi[2]));
    } else {
        // With four players partners sit in adjacent rows: Nome 1 and 2 in rows 2 and 1, Nome 3
        // and 4 in rows 4 and 3. The titles are numbered across the teams, so Nome[2] takes
        // soldi[5] and Nome[3] takes soldi[4]; swapping these would give players each other's
        // badges.
        ScriviPosto(griglia, variante, 2, QStringLiteral("S: "), Nome[1], soldi[3]);
        ScriviPosto(griglia, variante, 1, QStringLiteral("N: "), Nome[2], soldi[5]);
        ScriviPosto(griglia, variante, 4, QStringLiteral("W: "), Nome[3], soldi[4]);
        ScriviPosto(griglia, variante, 3, QStringLiteral("E: "), Nome[4], soldi[6]);
        // One figure per team, on the upper row of its pair: soldi[1] in row 1, soldi[2] in row 3.
        g.SetTextMatrix(1, 1, QString::number(soldi[1]));
        g.SetTextMatrix(3, 1, QString::number(soldi[2]));
    }
    if (!torneo)
        c_.txtParam.setPlainText(Opzioni(Param));
    // ScriviPosto moves the current row while it writes, so the selection is set last: row 1
    // across all columns.
    g.SetRow(1);
    g.SetCol(0);
    g.SetColSel(g.Cols() - 1);
}

void DettaglioTavolo::ScriviPosto(Griglia& griglia, int variante, int32_t riga, const QString& sigla,
                                  const QString& nick, int32_t titolo)
{
    ModelloGriglia& g = griglia.Modello();
    // The seat mark is three characters long, as in "S: ", and grdInfo_Click cuts off exactly
    // three to get the nick back. Change both together.
    g.SetTextMatrix(riga, 0, sigla + nick);
    g.SetRow(riga);
    if (nick.isEmpty()) {
        g.SetCellPicture(riga, 0, QPixmap());
        return;
    }
    // A title the server numbers beyond the known ones, or one whose picture is missing, shows no
    // badge at all rather than stopping the detail or keeping the badge of the seat's last player.
    const QPixmap& badge = titolo >= 0 && titolo <= TitoloMassimo ? modIcone::IconeTitoli(variante, titolo) : QPixmap();
    g.SetCellPicture(riga, 0, badge, AllineamentoGriglia::DestraCentro);
}

QString DettaglioTavolo::Opzioni(const std::array<int32_t, 6>& Param)
{
    using namespace DefScritte;
    const QString blank = QStringLiteral(" ");
    QString testo;
    // Only 30, 60 and 120 seconds have a text; for another value, such as 45, the line simply
    // starts with the closing rule.
    switch (Param[0]) {
    case 30:
        testo = blank + Generico::DurataTurno + QStringLiteral(" 30 ") + Generico::Secondi + QStringLiteral(".");
        break;
    case 60:
        testo = blank + Generico::DurataTurno + QStringLiteral(" 1 ") + Generico::Minuto + QStringLiteral(".");
        break;
    case 120:
        testo = blank + Generico::DurataTurno + QStringLiteral(" 2 ") + Generico::Minuti + QStringLiteral(".");
        break;
    default:
        break;
    }
    const int32_t chiusura = Param[2];
    // One number carries two meanings. Above 1000 it is a score to reach, so 2005 is written after
    // the closing text; up to 1000 it counts hands, so 3 gives "3" and the plural word, while 1
    // has its own singular.
    if (chiusura > 1000)
        testo += blank + frmBurraco::ChiusuraBurraco + blank + QString::number(chiusura) + FineRiga;
    else if (chiusura == 1)
        testo += QStringLiteral(" 1 smazzata") + FineRiga;
    else
        testo += blank + QString::number(chiusura) + blank + Generico::Smazzate + FineRiga;
    testo += blank + (Param[3] != 0 ? Generico::NonClass : Generico::DaClass);
    if (Param[5] > 0)
        testo += QStringLiteral("  ") + Generico::PuntiPremio + blank + QString::number(Param[5]);
    return testo;
}

void DettaglioTavolo::MostraInfoTavolo(const QString& testo, const QString& chi)
{
    Superficie& pannello = c_.picInfoTavolo;
    FunzioniGDIp::CopiaSfondo(&pannello, c_.sfondo.Immagine());
    const float larghezza = float(pannello.width());
    // The hall shows a general heading and returns before the button is touched, so the button
    // keeps its last caption.
    if (Generale::StanzaCorrente == StanzaHall) {
        const QString titolo = QStringLiteral("Informazioni");
        Pulsanti::ScriviEtichetta(&pannello, titolo, 0, 0, larghezza, 30, 20, modGestione::ColoreTitoliARGB, 2,
                                  SegoeUI);
        pannello.setAccessibleName(titolo);
        return;
    }
    // Without `chi` the title names just the table. With nick "abc" and table 12 it reads "abc è
    // al tavolo N° 12", and the button "Vai al tavolo di abc".
    const QString titolo = chi.isEmpty() ? DefScritte::frmListaUtenti::InfoTavN + QLatin1Char(' ') + testo
                                         : chi + QStringLiteral(" è al tavolo N° ") + testo;
    Pulsanti::ScriviEtichetta(&pannello, titolo, 0, 0, larghezza, 26, 20, modGestione::ColoreTitoliARGB, 2, SegoeUI);
    pannello.setAccessibleName(titolo);
    const QString didascalia =
        chi.isEmpty() ? QStringLiteral("Vai al tavolo N° ") + testo : QStringLiteral("Vai al tavolo di ") + chi;
    Superficie& vai = c_.cmdVaiTavolo;
    Pulsanti::ImpostaPulsante(&vai, DefScritte::PercorsoPulsanti, QStringLiteral("150x30.png"), didascalia, 10,
                              0xFFFFFFFFu, 0, 0, 1.5f, 1, SegoeUI, vai.x(), vai.y());
    // The caption is painted as pixels, so the accessible name is what lets assistive tools read
    // it.
    vai.setAccessibleName(didascalia);
}

void DettaglioTavolo::ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>&,
                                   const std::array<int32_t, 10>& qualeTavolo,
                                   const std::array<uint8_t, 10>& qualiprivati, const QString& nomeAvatar)
{
    // The count comes from the server and the arrays hold ten entries: a count of 12 is cut to 10,
    // so the loop stays within them.
    const int quanti = std::min<int>(numTav, int(qualeTavolo.size()));
    // An answer the users grid asked for before the recovery is that user's, not the own.
    const bool recupero = Generale::flgRecuperoTavoli && primaDelRecupero_ == 0;
    // Counted down after `recupero` is decided. With 2 requests due, the first two listings see 2
    // and 1 and go to the panel, and the third sees 0 and is the own one. Counting down first
    // would take the second for the own.
    if (Generale::flgRecuperoTavoli && primaDelRecupero_ > 0)
        --primaDelRecupero_;
    // The own request is not in the users grid's count, so its answer must not lower it.
    if (!recupero)
        utenti_.ContaTavoliChiesti(-1);
    bool mostrati = false;
    std::vector<int32_t> propri;
    for (int i = 0; i < quanti; ++i) {
        const int32_t tavolo = qualeTavolo[size_t(i)];
        if (recupero) {
            // Own tables are gathered whether private or not, and neither the panel nor the
            // selection changes for them.
            propri.push_back(tavolo);
            mostrati = true;
        } else if (Generale::TipoUtente == Staff || qualiprivati[size_t(i)] != 1) {
            // Each table overwrites the panel, so the last one listed stays shown.
            mostrati = true;
            // The old detail goes at once, because the new one arrives only with the server's
            // answer to the request below.
            PulisciInfoTavolo();
            MostraInfoTavolo(QString::number(tavolo), vista_->UtenteSelezionato());
            tavoli_.TavoloSelezionato = tavolo;
            Generale::Invia(Messaggi::InfoTavolo(tavolo));
        }
    }
    // Reached for an empty listing and for one whose tables are all private to this viewer. The
    // panel falls back to the tables grid's current table, or is emptied when there is none.
    if (!mostrati) {
        const int32_t corrente = tavoli_.TavoloCorrente();
        if (corrente != 0) {
            // A table already selected is left as it is, so its detail is not asked for again.
            if (corrente != tavoli_.TavoloSelezionato)
                tavoli_.grdLista_Click();
        } else {
            MostraInfoTavolo(QString(), QString());
            tavoli_.TavoloSelezionato = 0;
            PulisciInfoTavolo();
        }
        c_.grdTavoliUtente.Modello().SetTextMatrix(0, 0, QStringLiteral("Libero"));
    }
    if (!recupero)
        vista_->ScaricaAvatar(nomeAvatar);
    if (!recupero)
        return;
    // The recovery ends with its first own answer, even an empty one; otherwise the time-out would
    // later add a request that is no longer due.
    Generale::flgRecuperoTavoli = false;
    recupero_->stop();
    if (!propri.empty())
        vista_->RientraTavoli(propri);
}

void DettaglioTavolo::RecuperaTavoli()
{
    // A guest has no recovery: neither the flag nor the timer is set.
    if (Generale::TipoUtente == 0)
        return;
    // The users grid's requests not yet answered on this link are answered first.
    primaDelRecupero_ = utenti_.TavoliChiesti();
    Generale::flgRecuperoTavoli = true;
    // The count above is read before this is sent, so it covers just the requests that precede the
    // own one.
    Generale::Invia(Messaggi::TavoliUtente(Generale::NickUtente));
    recupero_->start(AttesaRecupero);
}

void DettaglioTavolo::grdInfo_Click()
{
    const ModelloGriglia& g = c_.grdInfo.Modello();
    // Row 0 is the heading and holds no player.
    if (g.Row() <= 0 || g.Row() >= g.Rows())
        return;
    // Drops the seat mark: "N: abc" gives "abc", and an empty seat gives an empty text, which
    // selects nobody.
    const QString nick = g.TextMatrix(g.Row(), 0).mid(3);
    if (!nick.isEmpty())
        utenti_.SelezionaUtente(nick, false);
}

void ElenchiConDettaglio::ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome,
                                     const std::array<int32_t, 10>& soldi, const std::array<int32_t, 6>& Param)
{
    // Passed on unchanged, so an error thrown by the detail reaches the caller of the list
    // interface.
    dettaglio_.ScriviInfo(CheGioco, Nome, soldi, Param);
}

void ElenchiConDettaglio::ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                                       const std::array<int32_t, 10>& qualeTavolo,
                                       const std::array<uint8_t, 10>& qualiprivati, const QString& nomeAvatar)
{
    dettaglio_.ElencaTavoli(numTav, qualegioco, qualeTavolo, qualiprivati, nomeAvatar);
}

void ElenchiConDettaglio::RecuperaTavoli()
{
    dettaglio_.RecuperaTavoli();
}
