/*
 * Turns the tab-separated list into one entry per file. Leggi walks the lines, checks the columns
 * into a base entry, then copies that entry once for each path Espandi returns, so the files of
 * one braced line share format, size, content and line number. Espandi handles the first pair of
 * braces, leaves their body to Alternative and calls itself on the text behind them. The paths
 * stay as the list writes them until PercorsoFile gives them slashes.
 */
#include "resources/ElencoProgramma.h"

#include <QFile>
#include <QRegularExpression>

namespace ElencoProgramma {

namespace {

// The alternatives of a brace body, split at its commas; "n..m" stands for each number between.
QStringList Alternative(const QString& corpo)
{
    static const QRegularExpression intervallo(QStringLiteral("^(\\d+)\\.\\.(\\d+)$"));
    QStringList alternative;
    for (const QString& parte : corpo.split(QLatin1Char(','))) {
        const auto m = intervallo.match(parte);
        if (!m.hasMatch()) {
            alternative << parte;
            continue;
        }
        // A range may also run down: "3..1" gives 3, 2, 1 and "2..2" gives just 2. The numbers are
        // written anew, so leading zeros are lost: "01..03" gives 1, 2, 3.
        const int da = m.captured(1).toInt();
        const int a = m.captured(2).toInt();
        const int passo = da <= a ? 1 : -1;
        for (int n = da;; n += passo) {
            alternative << QString::number(n);
            if (n == a)
                break;
        }
    }
    return alternative;
}

} // namespace

QStringList Espandi(const QString& modello)
{
    const qsizetype apre = modello.indexOf(QLatin1Char('{'));
    // The body ends at the first closing brace, so braces do not nest.
    const qsizetype chiude = apre < 0 ? -1 : modello.indexOf(QLatin1Char('}'), apre);
    if (apre < 0 || chiude < 0)
        return {modello};
    const QString prima = modello.left(apre);
    // An empty tail still expands to one empty string; without it the inner loop below would add
    // nothing for a pattern that ends in a brace.
    const QStringList resto = Espandi(modello.mid(chiude + 1));
    QStringList risultato;
    for (const QString& alternativa : Alternative(modello.mid(apre + 1, chiude - apre - 1)))
        for (const QString& coda : resto)
            risultato << prima + alternativa + coda;
    return risultato;
}

// Entries are appended to `voci` as the lines are read, so after a failure it still holds those of
// the lines before the bad one.
bool Leggi(const QString& file, QList<VoceProgramma>& voci, QString* errore)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (errore)
            *errore = file + QStringLiteral(": cannot be read");
        return false;
    }
    static const QStringList formati = {
        QStringLiteral("png"),
        QStringLiteral("png-alfa"),
        QStringLiteral("jpg"),
        QStringLiteral("gif"),
        QStringLiteral("gif-trasparente"),
        QStringLiteral("ico"),
        QStringLiteral("cur"),
        QStringLiteral("wav"),
        QStringLiteral("testo"),
    };
    int numero = 0;
    while (!f.atEnd()) {
        // Counted before blank lines and # lines are skipped, so the number matches what an editor
        // shows.
        ++numero;
        // Trimming also removes tabs at the ends, so a line whose last column is empty has too few
        // columns and is refused.
        const QString riga = QString::fromUtf8(f.readLine()).trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const QStringList campi = riga.split(QLatin1Char('\t'));
        auto sbagliata = [&](const QString& perche) {
            if (errore)
                *errore = QStringLiteral("%1:%2: %3").arg(file).arg(numero).arg(perche);
            return false;
        };
        if (campi.size() != 5)
            return sbagliata(QStringLiteral("expected 5 tab-separated columns"));
        if (!formati.contains(campi[1]))
            return sbagliata(QStringLiteral("unknown format ") + campi[1]);
        VoceProgramma base;
        base.formato = campi[1];
        base.contenuto = campi[4];
        base.riga = numero;
        const bool senzaMisure = campi[2] == QLatin1String("-") && campi[3] == QLatin1String("-");
        if (!senzaMisure) {
            bool ok1 = false, ok2 = false;
            base.larghezza = campi[2].toInt(&ok1);
            base.altezza = campi[3].toInt(&ok2);
            if (!ok1 || !ok2 || base.larghezza <= 0 || base.altezza <= 0)
                return sbagliata(QStringLiteral("width and height must be positive numbers or \"-\""));
        }
        const bool immagine = base.formato != QLatin1String("wav") && base.formato != QLatin1String("testo");
        // Refuses both wrong cases at once: a picture without a size, and a sound or text with
        // one.
        if (immagine == senzaMisure)
            return sbagliata(QStringLiteral("pictures have a size, sounds and texts have none"));
        for (const QString& percorso : Espandi(campi[0])) {
            VoceProgramma voce = base;
            voce.percorso = percorso;
            voci << voce;
        }
    }
    return true;
}

QString PercorsoFile(const VoceProgramma& voce)
{
    return QString(voce.percorso).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace ElencoProgramma
