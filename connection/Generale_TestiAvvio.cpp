/*
 * Loads the text tables kept in memory for the whole run and applies the word filter to chat text.
 * Each loader reads an entire file below the program folder, decodes it through Cp1252 and splits
 * it with LeggiCampi; a file that cannot be opened or read through counts as absent. Error texts
 * go to TestiErrore, three fields to a record, and hidden words to Parolacce. DefScritte::Lingua
 * must be set before CaricaTestiErrori, since it picks the file, and FiltraParolacce changes
 * nothing until CaricaParolacce has filled the list.
 */
#include "connection/Generale_TestiAvvio.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "platform/Cp1252.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_DatiServer.h"

#include <QFile>

#include <optional>

namespace Generale {

std::vector<QString> Parolacce;
int32_t NumeroParolacce = 0;

namespace {

std::optional<QString> LeggiTesto(const QString& percorsoProgramma)
{
    QFile file(Percorsi::Risolvi(Percorsi::CartellaProgramma() + percorsoProgramma));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contenuto = file.readAll();
    // readAll returns whatever it got even if reading fails midway, so only the error state tells
    // a cut-off file from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return Cp1252::Decodifica(contenuto);
}

bool FineRiga(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool Spazio(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A code of the error-text file: a whole number in 0-255, halves rounded to the even neighbour as
// the integer reading does; nothing for any other text.
std::optional<int> Codice(const QString& campo)
{
    try {
        const double valore = Vb::ArrotondaPari(Vb::CDbl(campo));
        // The range is tested after rounding: 255.4 becomes 255 and passes, 255.5 becomes 256 and
        // is refused.
        if (valore < 0 || valore > 255)
            return std::nullopt;
        return static_cast<int>(valore);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QStringList LeggiCampi(const QString& testo, bool* completo)
{
    QStringList campi;
    bool chiuso = true;
    qsizetype i = 0;
    const qsizetype n = testo.size();
    // After a comma a field always follows, even an empty one at the line end.
    bool dopoVirgola = false;
    while (i < n) {
        while (i < n && Spazio(testo[i]))
            ++i;
        if (i >= n) {
            if (dopoVirgola)
                campi << QString();
            break;
        }
        if (FineRiga(testo[i])) {
            if (dopoVirgola)
                campi << QString();
            dopoVirgola = false;
            ++i;
            continue;
        }
        QString campo;
        if (testo[i] == u'"') {
            // A quote cannot be escaped inside a quoted field: the next one closes it.
            const qsizetype chiusura = testo.indexOf(u'"', i + 1);
            if (chiusura < 0) {
                // Without a closing quote, the rest of the text, line ends included, becomes the
                // last field.
                campi << testo.mid(i + 1);
                chiuso = false;
                break;
            }
            campo = testo.mid(i + 1, chiusura - i - 1);
            i = chiusura + 1;
            // Whatever stands between the closing quote and the separator is not part of the field.
            while (i < n && testo[i] != u',' && !FineRiga(testo[i]))
                ++i;
        } else {
            const qsizetype inizio = i;
            while (i < n && testo[i] != u',' && !FineRiga(testo[i]))
                ++i;
            campo = testo.mid(inizio, i - inizio);
            while (!campo.isEmpty() && Spazio(campo.back()))
                campo.chop(1);
        }
        campi << campo;
        dopoVirgola = i < n && testo[i] == u',';
        // Steps over one separator only. Of a CR LF pair the LF is left, and the next turn takes
        // it as a blank line without a field.
        if (i < n)
            ++i;
    }
    if (completo)
        *completo = chiuso;
    return campi;
}

void CaricaTestiScadenza()
{
    AvvisiScadenza[0] =
        QStringLiteral("Ti ricordiamo che mancano meno di dieci giorni alla scadenza della tua associazione.\r\n"
                       "Puoi controllare la data esatta di scadenza direttamente dal tuo Profilo.\r\n"
                       "Ti ricordiamo che è possibile rinnovare l'associazione anche dopo la scadenza, senza perdere "
                       "i punteggi acquisiti.");
}

void CaricaTestiErrori()
{
    const QString nome = DefScritte::Lingua == QLatin1String("ita")
                             ? QStringLiteral("\\testi\\testierrori.txt")
                             : QStringLiteral("\\testi\\testierrori_") + DefScritte::Lingua + QStringLiteral(".txt");
    const std::optional<QString> testo = LeggiTesto(nome);
    if (!testo)
        return;
    bool completo = true;
    const QStringList campi = LeggiCampi(*testo, &completo);
    // A record that the end of the file cuts short is not a record.
    const qsizetype interi = completo ? campi.size() : campi.size() - 1;
    // With six fields whose last is left open, interi is 5: the record at 0 is stored, the one at
    // 3 would need 6 and is dropped.
    for (qsizetype i = 0; i + 3 <= interi; i += 3) {
        const std::optional<int> azione = Codice(campi[i]);
        const std::optional<int> errore = Codice(campi[i + 1]);
        // The codes index the table directly, so this check must come before the store.
        if (!azione || !errore)
            return;
        TestiErrore[*azione][*errore] = campi[i + 2];
    }
}

void CaricaParolacce()
{
    // Emptied before reading, so a failed load switches the filter off and a repeated load does
    // not add to the old words.
    Parolacce.clear();
    NumeroParolacce = 0;
    const std::optional<QString> testo = LeggiTesto(QStringLiteral("\\testi\\parolacce.txt"));
    if (!testo)
        return;
    const QStringList campi = LeggiCampi(*testo);
    Parolacce.assign(campi.begin(), campi.end());
    NumeroParolacce = static_cast<int32_t>(Parolacce.size());
}

QString FiltraParolacce(const QString& testo)
{
    if (NumeroParolacce <= 0)
        return testo;
    QString risultato = testo;
    // Each word searches the text already starred by the earlier ones. With "ab" before "abc", the
    // text "abc" becomes "**c" and the second word no longer matches.
    for (const QString& parola : Parolacce) {
        // An empty field would be found at every position without moving the search on, and the
        // loop below would not end.
        if (parola.isEmpty())
            continue;
        qsizetype da = 0;
        for (;;) {
            const qsizetype trovata = risultato.indexOf(parola, da, Qt::CaseInsensitive);
            if (trovata < 0)
                break;
            risultato.replace(trovata, parola.size(), QString(parola.size(), u'*'));
            // Resuming behind the stars guarantees progress, even for a word made of "*". With the
            // word "abc", "xABCabc" becomes "x***abc", and the search goes on from 4.
            da = trovata + parola.size();
        }
    }
    return risultato;
}

} // namespace Generale
