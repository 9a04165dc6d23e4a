/*
 * Turns the bytes of a folder listing into Voce entries and matches names against search patterns.
 * Bytes enter through Lettore::Aggiungi, which cuts them into lines and hands each whole line to
 * Riga; Riga picks the MLSD or the LIST parser and passes any entry on to the receiver. Fine must
 * follow the last Aggiungi, or a final line without a line feed is lost. Leggi runs that sequence
 * over an answer already in memory. A line the parsers cannot read is skipped, not reported as an
 * error.
 */
#include "ftp/ElencoRemoto.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <utility>

namespace ElencoRemoto {

namespace {

// Milliseconds from 1 January 1601 to 1 January 1970.
constexpr int64_t MillisecondiFino1970 = 11644473600000LL;

// Out-of-range parts, such as month 13 or hour 25, give an invalid QDateTime, which ImpostaTempi
// later stores as time 0.
QDateTime DataUtc(int anno, int mese, int giorno, int ore, int minuti, int secondi)
{
    const QDate data(anno, mese, giorno);
    const QTime ora(ore, minuti, secondi);
    if (!data.isValid() || !ora.isValid())
        return {};
    return QDateTime(data, ora, Qt::UTC);
}

// "YYYYMMDDHHMMSS" with optional fractions, always UTC.
QDateTime LeggiMomentoMlsd(QStringView testo)
{
    if (testo.size() < 14)
        return {};
    bool ok = true;
    // The calls may run in any order as arguments, so each one only lowers the shared `ok`, which
    // is read after all six are done.
    auto numero = [&](qsizetype da, qsizetype quanti) {
        bool letto = false;
        const int n = testo.mid(da, quanti).toInt(&letto);
        ok = ok && letto;
        return n;
    };
    const QDateTime momento =
        DataUtc(numero(0, 4), numero(4, 2), numero(6, 2), numero(8, 2), numero(10, 2), numero(12, 2));
    return ok ? momento : QDateTime();
}

// Gives 1 to 12, or 0 for an unknown name: indexOf returns -1 when nothing matches, and the added
// 1 makes that 0.
int MeseInglese(QStringView nome)
{
    static const QStringList mesi = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                     QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                     QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                     QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    if (nome.size() != 3)
        return 0;
    return static_cast<int>(mesi.indexOf(nome.toString().toLower())) + 1;
}

void ImpostaTempi(Voce& voce, const QDateTime& momento)
{
    const int64_t tempo = momento.isValid() ? TempoFile(momento) : 0;
    voce.Creazione = voce.UltimoAccesso = voce.UltimaScrittura = tempo;
}

// "drwxr-xr-x 2 owner group 4096 Mar  5 14:07 name", owner and group optional.
std::optional<Voce> LeggiRigaUnix(QStringView riga, const QDateTime& adesso)
{
    // The owner and group words are matched lazily, and the size must be followed by a
    // three-letter month, so numeric owners are not taken for the size: in "1000 1000 4096 Mar"
    // the size is 4096. Exactly one blank is consumed before the name, so a name's own leading
    // spaces survive.
    static const QRegularExpression forma(QStringLiteral(
        R"(^([-dlbcps])([-rwxsStTl]{9})[+@.]?\s+\d+\s+(?:\S+\s+){0,2}?(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.*)$)"));
    const QRegularExpressionMatch trovata = forma.match(riga);
    if (!trovata.hasMatch())
        return std::nullopt;
    const int mese = MeseInglese(trovata.capturedView(4));
    if (mese == 0)
        return std::nullopt;
    Voce voce;
    const QChar tipo = trovata.capturedView(1).at(0);
    voce.Attributi = tipo == QLatin1Char('d') ? AttributoCartella : AttributoNormale;
    // Position 1 of the nine permission letters is the owner's write bit: "r--r--r--" becomes
    // read-only, "rw-r--r--" stays normal.
    if (tipo != QLatin1Char('d') && trovata.capturedView(2).at(1) != QLatin1Char('w'))
        voce.Attributi = AttributoSolaLettura;
    voce.Dimensione = trovata.capturedView(3).toULongLong();
    const int giorno = trovata.capturedView(5).toInt();
    const QStringView oraOAnno = trovata.capturedView(6);
    QDateTime momento;
    if (oraOAnno.contains(QLatin1Char(':'))) {
        const int ore = oraOAnno.left(oraOAnno.indexOf(QLatin1Char(':'))).toInt();
        const int minuti = oraOAnno.mid(oraOAnno.indexOf(QLatin1Char(':')) + 1).toInt();
        const QDateTime oggi = adesso.toUTC();
        // Starts from the current UTC year. With `adesso` at 10 January 2017, "Dec 20 14:07" first
        // gives December 2017, more than a day ahead, and so becomes December 2016. The one-day
        // margin keeps a server whose local clock runs ahead of UTC from losing a year.
        momento = DataUtc(oggi.date().year(), mese, giorno, ore, minuti, 0);
        // Servers drop the year for dates of the last six months, so a date ahead of today is last year's.
        if (momento.isValid() && momento > oggi.addDays(1))
            momento = DataUtc(oggi.date().year() - 1, mese, giorno, ore, minuti, 0);
    } else {
        momento = DataUtc(oraOAnno.toInt(), mese, giorno, 0, 0, 0);
    }
    ImpostaTempi(voce, momento);
    QString nome = trovata.captured(7);
    // A symbolic link is listed as "name -> target" and only the name is kept. Other types are not
    // cut, since their names may contain the arrow.
    if (tipo == QLatin1Char('l') && nome.contains(QLatin1String(" -> ")))
        nome = nome.left(nome.indexOf(QLatin1String(" -> ")));
    voce.Nome = nome;
    if (voce.Nome.isEmpty() || voce.Nome == QLatin1String(".") || voce.Nome == QLatin1String(".."))
        return std::nullopt;
    return voce;
}

// "03-05-17  02:07PM       <DIR>          name" or "... 1234 name".
std::optional<Voce> LeggiRigaDos(QStringView riga)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^(\d{2})-(\d{2})-(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const QRegularExpressionMatch trovata = forma.match(riga);
    if (!trovata.hasMatch())
        return std::nullopt;
    int anno = trovata.capturedView(3).toInt();
    // Two-digit years pivot at 70: 17 gives 2017 and 99 gives 1999. Four-digit years are left
    // alone.
    if (trovata.capturedView(3).size() == 2)
        anno += anno < 70 ? 2000 : 1900;
    int ore = trovata.capturedView(4).toInt();
    const QStringView meridiano = trovata.capturedView(6);
    if (!meridiano.isEmpty()) {
        // On the 12-hour clock 12 counts as 0, so 12:30AM gives 0:30, 12:30PM gives 12:30 and
        // 02:07PM gives 14:07.
        ore %= 12;
        if (meridiano.at(0).toLower() == QLatin1Char('p'))
            ore += 12;
    }
    Voce voce;
    const bool cartella = trovata.capturedView(7) == QLatin1String("<DIR>");
    voce.Attributi = cartella ? AttributoCartella : AttributoNormale;
    if (!cartella)
        voce.Dimensione = trovata.capturedView(7).toULongLong();
    // This form puts the month before the day, hence group 1 as month and group 2 as day.
    ImpostaTempi(voce, DataUtc(anno, trovata.capturedView(1).toInt(), trovata.capturedView(2).toInt(), ore,
                               trovata.capturedView(5).toInt(), 0));
    voce.Nome = trovata.captured(8);
    return voce;
}

bool CorrispondeDa(QStringView nome, QStringView schema)
{
    // Greedy match with one back-tracking point, the usual way for "*" and "?".
    qsizetype n = 0, s = 0, stellaSchema = -1, stellaNome = 0;
    while (n < nome.size()) {
        if (s < schema.size() && (schema.at(s) == QLatin1Char('?') || schema.at(s) == nome.at(n))) {
            ++n;
            ++s;
        } else if (s < schema.size() && schema.at(s) == QLatin1Char('*')) {
            stellaSchema = s++;
            stellaNome = n;
        } else if (stellaSchema >= 0) {
            // On a mismatch the latest star takes one more character and matching resumes just
            // after it. For "a.b.txt" against "*.txt" the star first stops at "a", fails on "b",
            // then grows to "a.b".
            s = stellaSchema + 1;
            n = ++stellaNome;
        } else {
            return false;
        }
    }
    while (s < schema.size() && schema.at(s) == QLatin1Char('*'))
        ++s;
    return s == schema.size();
}

} // namespace

// Needs a valid moment; milliseconds times 10000 give 100-nanosecond units, so the start of 1970
// becomes 116444736000000000.
int64_t TempoFile(const QDateTime& momento)
{
    return (momento.toMSecsSinceEpoch() + MillisecondiFino1970) * 10000;
}

std::optional<Voce> LeggiRigaMlsd(QStringView riga)
{
    // Only the first space separates the facts from the name, so later spaces remain part of the
    // name.
    const qsizetype spazio = riga.indexOf(QLatin1Char(' '));
    if (spazio < 0)
        return std::nullopt;
    Voce voce;
    voce.Nome = riga.mid(spazio + 1).toString();
    if (voce.Nome.isEmpty())
        return std::nullopt;
    QString tipo = QStringLiteral("file");
    QString permessi;
    QDateTime modifica, creazione;
    for (QStringView fatto : riga.left(spazio).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype uguale = fatto.indexOf(QLatin1Char('='));
        if (uguale < 0)
            continue;
        const QString chiave = fatto.left(uguale).toString().toLower();
        const QStringView valore = fatto.mid(uguale + 1);
        if (chiave == QLatin1String("type"))
            tipo = valore.toString().toLower();
        else if (chiave == QLatin1String("size") || chiave == QLatin1String("sizd"))
            voce.Dimensione = valore.toULongLong();
        else if (chiave == QLatin1String("modify"))
            modifica = LeggiMomentoMlsd(valore);
        else if (chiave == QLatin1String("create"))
            creazione = LeggiMomentoMlsd(valore);
        else if (chiave == QLatin1String("perm"))
            permessi = valore.toString().toLower();
    }
    if (tipo == QLatin1String("cdir") || tipo == QLatin1String("pdir"))
        return std::nullopt;
    const bool cartella = tipo == QLatin1String("dir");
    voce.Attributi = cartella ? AttributoCartella : AttributoNormale;
    // A file the account may neither write nor append to is read-only for it.
    if (!cartella && !permessi.isEmpty() && !permessi.contains(QLatin1Char('w')) &&
        !permessi.contains(QLatin1Char('a')))
        voce.Attributi = AttributoSolaLettura;
    // Sets all three times, so it must come before the creation time is overwritten with the
    // server's own value.
    ImpostaTempi(voce, modifica);
    if (creazione.isValid())
        voce.Creazione = TempoFile(creazione);
    return voce;
}

std::optional<Voce> LeggiRigaList(QStringView riga, const QDateTime& adesso)
{
    if (auto voce = LeggiRigaUnix(riga, adesso))
        return voce;
    return LeggiRigaDos(riga);
}

Lettore::Lettore(bool mlsd, QDateTime adesso, Destinatario destinatario)
    : mlsd_(mlsd), adesso_(std::move(adesso)), destinatario_(std::move(destinatario))
{
}

bool Lettore::Aggiungi(QByteArrayView dati)
{
    while (!fermato_ && !dati.isEmpty()) {
        const qsizetype fine = dati.indexOf('\n');
        const QByteArrayView pezzo = fine < 0 ? dati : dati.first(fine);
        // Checked before appending, so the held part never exceeds the limit. The flag outlives
        // this call, and the rest of the line is dropped until its line feed arrives.
        if (!troppoLunga_ && parziale_.size() + pezzo.size() > LunghezzaMassimaRiga) {
            troppoLunga_ = true;
            parziale_ = QByteArray();
        }
        if (fine < 0) {
            if (!troppoLunga_)
                parziale_.append(pezzo);
            return true;
        }
        if (troppoLunga_) {
            troppoLunga_ = false;
        } else if (parziale_.isEmpty()) {
            // A line that lies whole inside this piece is parsed in place, without a copy into
            // `parziale_`.
            fermato_ = !Riga(pezzo);
        } else {
            parziale_.append(pezzo);
            fermato_ = !Riga(parziale_);
            parziale_.resize(0);
        }
        dati = dati.sliced(fine + 1);
    }
    return !fermato_;
}

// Clears the pending line but not `fermato_`: once the receiver has stopped the reading, the
// reader stays stopped.
bool Lettore::Fine()
{
    if (!fermato_ && !troppoLunga_ && !parziale_.isEmpty())
        fermato_ = !Riga(parziale_);
    parziale_ = QByteArray();
    troppoLunga_ = false;
    return !fermato_;
}

bool Lettore::Riga(QByteArrayView riga)
{
    if (riga.endsWith('\r'))
        riga.chop(1);
    if (riga.isEmpty())
        return true;
    const QString testo = QString::fromUtf8(riga);
    std::optional<Voce> voce = mlsd_ ? LeggiRigaMlsd(testo) : LeggiRigaList(testo, adesso_);
    // A line without an entry counts as success; only the receiver can stop the reading. The
    // length it gets excludes the line ending.
    return !voce || destinatario_(std::move(*voce), riga.size());
}

QList<Voce> Leggi(const QByteArray& risposta, bool mlsd, const QDateTime& adesso)
{
    QList<Voce> voci;
    Lettore lettore(mlsd, adesso, [&voci](Voce&& voce, qsizetype) {
        voci.append(std::move(voce));
        return true;
    });
    lettore.Aggiungi(risposta);
    lettore.Fine();
    return voci;
}

bool Corrisponde(QStringView nome, QStringView schema)
{
    if (CorrispondeDa(nome, schema))
        return true;
    // For "README" against "*.*" the first match fails for want of a dot; dropping the last two
    // characters leaves "*", which matches.
    return schema.endsWith(QLatin1String(".*")) && !nome.contains(QLatin1Char('.')) &&
           CorrispondeDa(nome, schema.chopped(2));
}

} // namespace ElencoRemoto
