/*
 * Turns the score figures of a hand or of a finished match into display text, and works out where
 * that text goes in the result window. CelleMano builds a column-major grid of labels and two team
 * columns. CelleFine extends it with per-seat columns, so a cell is found at column x 10 + row
 * throughout. Raw hand values go through DaMessaggio and the end packet through LeggiFine before
 * the text functions use them. ImpaginaRisultato takes measured sizes in the same cell order, and
 * nothing here keeps state between calls.
 */
#include "table/PunteggiTavolo.h"

#include "common/DefScritte.h"

#include <algorithm>

namespace Punteggi {

namespace {

const QString AcapoVB = QStringLiteral("\r\n");
// The header row plus nine figures. It is also the stride from one column to the next, so the
// label list, the team columns and the seat rows must all agree with it.
constexpr int Righe = 10;
// Stands for "nobody left" in the abandon byte, where other values are seat numbers.
constexpr uint8_t Nessuno = 255;

QString Numero(int64_t n)
{
    return QString::number(n);
}

// A per-player column: its header in row 0 and each seat's entry in the seat's row.
void ColonnaGiocatori(QStringList& celle, int colonna, const QString& intestazione, const std::array<int32_t, 4>& cifre,
                      const Nomi& nomi, int giocatori)
{
    // Writes by index into cells that must already exist, so the caller pads the list first. With
    // four players, seat 1 in column 4 goes to cell 4 x 10 + 5 = 45.
    celle[colonna * Righe] = intestazione;
    for (int s = 0; s < giocatori; ++s)
        celle[colonna * Righe + RigaGiocatore(s, giocatori)] =
            nomi[size_t(s)] + QStringLiteral(": ") + Numero(cifre[size_t(s)]);
}

// A separator column; with four players the name cells of row 0 hold two lines, and so does its.
void Separatore(QStringList& celle, int colonna, int giocatori)
{
    for (int r = 0; r < Righe; ++r)
        celle[colonna * Righe + r] = QStringLiteral("|");
    if (giocatori == 4)
        celle[colonna * Righe] = QStringLiteral("|") + AcapoVB + QStringLiteral("|");
}

} // namespace

// A short list leaves the remaining values at zero, and entries beyond the array are ignored.
ValoriMano DaMessaggio(std::span<const int16_t> lista)
{
    ValoriMano v{};
    for (size_t i = 0; i < v.size() && i < lista.size(); ++i)
        v[i] = lista[i];
    // Entries 4 and 12 are the two teams' points for cards in hand, shown as a deduction: 35 in
    // the list becomes -35 in the grid.
    v[4] = -v[4];
    v[12] = -v[12];
    return v;
}

QString NomeSquadra(const Nomi& nomi, int giocatori, int squadra)
{
    // Partners sit two seats apart, so team 1 of four players is seats 1 and 3. With two players
    // the team is the seat itself.
    const size_t t = size_t(squadra & 1);
    if (giocatori == 4)
        return nomi[t] + AcapoVB + nomi[t + 2];
    return nomi[t];
}

QStringList CelleMano(const ValoriMano& v, const Nomi& nomi, int giocatori, int32_t totale0, int32_t totale1)
{
    using namespace DefScritte;
    // The order here fixes the rows; the figures streamed for each team below must follow it
    // exactly.
    const QString nomiRighe[Righe] = {
        QString(),
        frmBurraco::BurracoPuliti + QLatin1Char(':'),
        frmBurraco::BurracoSemi + QLatin1Char(':'),
        frmBurraco::BurracoSporchi + QLatin1Char(':'),
        frmBurraco::Pozzo + QLatin1Char(':'),
        frmBurraco::PuntiTerra + QLatin1Char(':'),
        frmBurraco::PuntiMano + QLatin1Char(':'),
        frmBurraco::ChiusuraBurraco + QLatin1Char(':'),
        frmBurraco::ParzialeMano + QLatin1Char(':'),
        frmBurraco::PuntiTot + QLatin1Char(':'),
    };
    QStringList celle;
    celle.reserve(3 * Righe);
    for (const QString& nome : nomiRighe)
        celle << nome;
    const int32_t totali[2] = {totale0, totale1};
    for (int t = 0; t < 2; ++t) {
        // Each team owns eight consecutive values, so team 1 starts at 8.
        const size_t b = size_t(8 * t);
        // One value holds two flags: a non-zero high half cancels the -100 of the pozzo row, a
        // non-zero low half gives the 100 for closing. So 0x01 shows -100 and 100, while 0x10
        // shows 0 and 0.
        const int32_t segni = v[b + 3];
        // The counts are bytes and the products 32-bit: no count the message can carry overflows.
        celle << NomeSquadra(nomi, giocatori, t) << Numero(int64_t(v[b]) * 200) << Numero(int64_t(v[b + 2]) * 150)
              << Numero(int64_t(v[b + 1]) * 100) << ((segni & 0xF0) != 0 ? QStringLiteral("0") : QStringLiteral("-100"))
              << Numero(v[b + 5]) << Numero(v[b + 4])
              << ((segni & 0x0F) != 0 ? QStringLiteral("100") : QStringLiteral("0")) << Numero(v[b + 6])
              << Numero(totali[t]);
    }
    return celle;
}

std::optional<FineDiPartita> LeggiFine(const QByteArray& pac, int giocatori)
{
    if (giocatori != 2 && giocatori != 4)
        return std::nullopt;
    // Nineteen bytes come before two 4-byte figures per seat: 35 bytes for two players, 51 for
    // four. Checking this first keeps the reads below inside the packet.
    const qsizetype minimo = 19 + 8 * qsizetype(giocatori);
    if (pac.size() < minimo)
        return std::nullopt;
    const auto byte = [&pac](qsizetype i) { return static_cast<uint8_t>(pac[i]); };
    // Low byte first; the cast restores the sign, so bytes 9C FF give -100.
    const auto intero = [&](qsizetype i) { return static_cast<int16_t>(byte(i) | (byte(i + 1) << 8)); };
    const auto lungo = [&](qsizetype i) {
        // Each byte is widened to unsigned before shifting, so a high top byte does not shift into
        // the sign bit of an int.
        return static_cast<int32_t>(uint32_t(byte(i)) | (uint32_t(byte(i + 1)) << 8) | (uint32_t(byte(i + 2)) << 16) |
                                    (uint32_t(byte(i + 3)) << 24));
    };
    FineDiPartita f;
    f.vincitore = byte(13);
    f.totali = {intero(14), intero(16)};
    f.abbandono = byte(18);
    // The seat later indexes the names, so a packet naming a seat outside this table is rejected
    // whole.
    if (f.abbandono != Nessuno && f.abbandono >= giocatori)
        return std::nullopt;
    // The VP of all seats come first, then all prizes: with four players they start at bytes 19
    // and 35.
    for (int s = 0; s < giocatori; ++s) {
        f.vp[size_t(s)] = lungo(19 + 4 * s);
        f.premio[size_t(s)] = lungo(19 + 4 * giocatori + 4 * s);
    }
    return f;
}

QString Sottotitolo(const FineDiPartita& fine, int posto, bool osservatore, const Nomi& nomi)
{
    using namespace DefScritte::Generico;
    QString testo;
    // A winner of 2 is a draw, and 0 or 1 is a team, matched by seat parity: seat 3 wins with team
    // 1. A losing side reads Terminata instead of Perso when somebody left. Higher values leave
    // the text empty.
    if (fine.vincitore == 2)
        testo = Pari + QLatin1Char('.');
    else if (fine.vincitore < 2)
        testo = fine.vincitore == posto % 2 ? Vinto : (fine.abbandono == Nessuno ? Perso : Terminata);
    // Comes after the result so that an observer, who has no side, gets the neutral wording; the
    // name of whoever left is still added.
    if (osservatore)
        testo = Terminata;
    if (fine.abbandono != Nessuno && fine.abbandono < nomi.size())
        testo += QLatin1Char(' ') + AbbandonoDi + QLatin1Char(' ') + nomi[fine.abbandono];
    return testo;
}

Forma FormaFinale(bool relax, bool torneo)
{
    // Relax takes precedence when both flags are set.
    if (relax)
        return Forma::Relax;
    return torneo ? Forma::Torneo : Forma::Ordinaria;
}

int RigaGiocatore(int posto, int giocatori)
{
    // Rows keep partners together: seats 0 and 2 take rows 1 and 3, seats 1 and 3 take rows 5 and
    // 7. The masks keep the index within the table.
    static constexpr int DuePosti[2] = {2, 4};
    static constexpr int QuattroPosti[4] = {1, 5, 3, 7};
    if (giocatori == 4)
        return QuattroPosti[posto & 3];
    return DuePosti[posto & 1];
}

QStringList CelleFine(Forma forma, const ValoriMano& ultimaMano, const FineDiPartita& fine, const Nomi& nomi,
                      int giocatori)
{
    QStringList celle = CelleMano(ultimaMano, nomi, giocatori, fine.totali[0], fine.totali[1]);
    const int colonne = Colonne(forma);
    // The extra columns are filled by index, so the list must first reach its full length.
    while (celle.size() < colonne * Righe)
        celle << QString();
    const QString vp = QStringLiteral("VP");
    if (forma == Forma::Torneo) {
        Separatore(celle, 3, giocatori);
        ColonnaGiocatori(celle, 4, vp, fine.vp, nomi, giocatori);
    } else if (forma == Forma::Ordinaria) {
        Separatore(celle, 3, giocatori);
        ColonnaGiocatori(celle, 4, DefScritte::Generico::PuntiPremio, fine.premio, nomi, giocatori);
        Separatore(celle, 5, giocatori);
        ColonnaGiocatori(celle, 6, vp, fine.vp, nomi, giocatori);
    }
    return celle;
}

Rivincita DecidiRivincita(uint8_t abbandono, int32_t pinelleInPalio, bool torneo, bool eraGiocatore)
{
    // A rematch is offered only if nobody left, nothing was at stake and it was no tournament.
    if (abbandono != Nessuno || pinelleInPalio != 0 || torneo)
        return {};
    return {true, eraGiocatore};
}

std::array<EtichettaPunti, 2> EtichettePuntiTerra(int32_t quanti0, int32_t quanti1, int posto)
{
    std::array<EtichettaPunti, 2> etichette;
    const int32_t quanti[2] = {quanti0, quanti1};
    // Slot 0 is the user's own side: for seat 3, team 1 gives (3 + 1) % 2 = 0 and team 0 gives 1.
    for (int t = 0; t < 2; ++t) {
        // The own team's points stand above the own melds, whichever team the user plays in.
        EtichettaPunti& e = etichette[size_t((posto + t) % 2)];
        e.testo = DefScritte::frmBurraco::PuntiTerra + QStringLiteral(": ") + Numero(quanti[t]);
        e.visibile = quanti[t] > 0;
    }
    return etichette;
}

QString RigheInfo(const Nomi& nomi, int giocatori, int32_t punti0, int32_t punti1)
{
    using namespace DefScritte;
    const int32_t punti[2] = {punti0, punti1};
    QString testo;
    for (int t = 0; t < 2; ++t) {
        if (giocatori == 4) {
            testo += Generico::Squadra + QLatin1Char(' ') + Numero(t + 1) + AcapoVB;
            testo +=
                nomi[size_t(t)] + QLatin1Char(' ') + frmPoker::And + QLatin1Char(' ') + nomi[size_t(t + 2)] + AcapoVB;
            testo += Generico::Punti + QStringLiteral(": ") + Numero(punti[t]) + AcapoVB;
        } else {
            testo += nomi[size_t(t)] + QStringLiteral("   ") + Generico::Punti + QStringLiteral(": ") +
                     Numero(punti[t]) + AcapoVB;
        }
    }
    return testo + AcapoVB;
}

Impaginazione ImpaginaRisultato(Misura titolo, Misura sottotitolo, std::span<const Misura> celle, int colonne,
                                int righe)
{
    constexpr int AltoSottotitolo = 40;
    Impaginazione p;
    // Negative counts would become huge vector sizes once converted to size_t.
    colonne = std::max(colonne, 0);
    righe = std::max(righe, 0);
    const auto cella = [&](int c, int r) {
        const size_t i = size_t(c) * size_t(righe) + size_t(r);
        return i < celle.size() ? celle[i] : Misura{};
    };
    std::vector<int> larghezze(size_t(colonne), 0);
    std::vector<int> altezze(size_t(righe), 0);
    for (int c = 0; c < colonne; ++c) {
        for (int r = 0; r < righe; ++r) {
            larghezze[size_t(c)] = std::max(larghezze[size_t(c)], cella(c, r).larghezza);
            altezze[size_t(r)] = std::max(altezze[size_t(r)], cella(c, r).altezza);
        }
        larghezze[size_t(c)] += 20;
    }
    // Columns of 120 and 70 give 10 + 130 + 80 = 220, while their left edges are 10 and 130: the
    // extra 10 per column stays as room on the right.
    int griglia = 10;
    for (const int l : larghezze)
        griglia += l + 10;

    // The widest of grid, title and subtitle sets the width; a text that wins gets 20 pixels of
    // margin, whereas the grid already includes its own.
    if (griglia > titolo.larghezza)
        p.larghezza = griglia > sottotitolo.larghezza ? griglia : sottotitolo.larghezza + 20;
    else
        p.larghezza = titolo.larghezza > sottotitolo.larghezza ? titolo.larghezza + 20 : sottotitolo.larghezza + 20;

    p.altoGriglia = AltoSottotitolo + sottotitolo.altezza + 10;
    int sinistra = 10;
    for (int c = 0; c < colonne; ++c) {
        int alto = p.altoGriglia;
        for (int r = 0; r < righe; ++r) {
            // Positions are added column by column, so entry i places input cell i.
            p.celle.push_back({sinistra, alto});
            alto += altezze[size_t(r)];
        }
        sinistra += larghezze[size_t(c)];
    }
    int fondoGriglia = p.altoGriglia;
    for (const int a : altezze)
        fondoGriglia += a;
    // The designed height counts every row at the first cell's height; rows of two-line cells are
    // taller, so the height grows with the rows as laid out and the button stays clear of the grid.
    const int progettata = titolo.altezza + sottotitolo.altezza + righe * (cella(0, 0).altezza + 3) + 60;
    p.altezza = std::max(progettata, fondoGriglia + 10 + AltezzaPulsante + 20);
    // The button hangs from the right and bottom edges, so both window sizes must be final by now.
    p.pulsanteX = p.larghezza - 115;
    p.pulsanteY = p.altezza - 40;
    return p;
}

} // namespace Punteggi
