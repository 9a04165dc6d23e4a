// No window may ask for a file of the program folder that the build does not make: every path
// that the sources write in a string literal must be on the list of the program folder's files.
#include "resources/ElencoProgramma.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString Sorgenti = QStringLiteral(TESSIMORA_SORGENTI);

// The string literals of C++ source, as the compiler reads them: comments and character
// literals skipped, escapes undone, raw strings taken as written.
QStringList Letterali(const QString& codice)
{
    QStringList letterali;
    const qsizetype n = codice.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = codice[i];
        qsizetype primo = i;
        if (i == 0 || codice[i - 1] == QLatin1Char('\n'))
            while (primo < n && (codice[primo] == QLatin1Char(' ') || codice[primo] == QLatin1Char('\t')))
                ++primo;
        if ((i == 0 || codice[i - 1] == QLatin1Char('\n')) &&
            QStringView(codice).mid(primo, 8) == QLatin1String("#include")) {
            while (i < n && codice[i] != QLatin1Char('\n'))
                ++i; // an included header is no file of the program folder
        } else if (c == QLatin1Char('/') && i + 1 < n && codice[i + 1] == QLatin1Char('/')) {
            while (i < n && codice[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && codice[i + 1] == QLatin1Char('*')) {
            const qsizetype fine = codice.indexOf(QStringLiteral("*/"), i + 2);
            i = fine < 0 ? n : fine + 2;
        } else if (c == QLatin1Char('R') && i + 1 < n && codice[i + 1] == QLatin1Char('"') &&
                   (i == 0 || !codice[i - 1].isLetterOrNumber())) {
            const qsizetype apre = codice.indexOf(QLatin1Char('('), i + 2);
            if (apre < 0)
                break;
            const QString chiusura = QLatin1Char(')') + codice.mid(i + 2, apre - i - 2) + QLatin1Char('"');
            const qsizetype fine = codice.indexOf(chiusura, apre + 1);
            if (fine < 0)
                break;
            letterali << codice.mid(apre + 1, fine - apre - 1);
            i = fine + chiusura.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString valore;
            ++i;
            while (i < n && codice[i] != c) {
                if (codice[i] == QLatin1Char('\\') && i + 1 < n) {
                    const QChar e = codice[i + 1];
                    valore += e == QLatin1Char('n') ? QChar('\n') : e == QLatin1Char('t') ? QChar('\t') : e;
                    i += 2;
                } else {
                    valore += codice[i++];
                }
            }
            ++i;
            if (c == QLatin1Char('"'))
                letterali << valore;
        } else {
            ++i;
        }
    }
    return letterali;
}

// A literal that names a file or a folder of the program folder's pictures, sounds or texts:
// it starts with one of those folders, or it is made of path characters only and either holds
// a folder (a backslash after a name, as the client writes its paths) or ends in a picture or
// sound extension.
bool NominaPercorso(const QString& letterale)
{
    static const QRegularExpression caratteri(QStringLiteral("^[A-Za-z0-9_.\\- \\\\/]+$"));
    static const QRegularExpression radice(QStringLiteral("^[\\\\/]?(immagini|suoni|testi)([\\\\/]|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression estensione(QStringLiteral("[A-Za-z0-9_]\\.(png|gif|jpg|jpeg|wav|cur|ico|bmp)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cartella(QStringLiteral("[A-Za-z0-9_][\\\\]"));
    if (!caratteri.match(letterale).hasMatch())
        return false;
    return radice.match(letterale).hasMatch() || estensione.match(letterale).hasMatch() ||
           cartella.match(letterale).hasMatch();
}

// Whether the list holds what the literal names; `motivo` says why not.
bool SullElenco(const QString& letterale, const QList<VoceProgramma>& voci, QString* motivo)
{
    QString p = QString(letterale).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
    if (p.startsWith(QLatin1Char('\\')))
        p.remove(0, 1);
    static const QRegularExpression nomeCompleto(QStringLiteral("\\.[a-z0-9]{2,4}$"));
    static const QRegularExpression radice(QStringLiteral("^(immagini|suoni|testi)(\\\\|$)"));
    const bool completo = nomeCompleto.match(p).hasMatch();
    // From the program folder ("\\immagini\\...") or below some folder ("\\opposto\\cuori", "up\\chiudi.gif").
    const bool dallaRadice = radice.match(p).hasMatch();
    const QString cartella = p.left(p.lastIndexOf(QLatin1Char('\\')) + 1);
    for (const VoceProgramma& v : voci) {
        const QString voce = v.percorso.toLower();
        if (completo) {
            // A whole file name: the file itself, or its tail below a folder of the list.
            if (dallaRadice ? voce == p : (voce == p || voce.endsWith(QLatin1Char('\\') + p)))
                return true;
        } else if (cartella.isEmpty()) {
            return true; // a bare name fragment ("cuori"): its files are the list's expansions
        } else if (dallaRadice ? voce.startsWith(cartella)
                               : (voce.startsWith(cartella) || voce.contains(QLatin1Char('\\') + cartella))) {
            return true; // the start of a name in a folder of the list
        }
    }
    if (motivo)
        *motivo = completo ? QStringLiteral("no such file on the list") : QStringLiteral("no such folder on the list");
    return false;
}

QList<VoceProgramma> Voci()
{
    QList<VoceProgramma> voci;
    QString errore;
    EXPECT_TRUE(ElencoProgramma::Leggi(Sorgenti + QStringLiteral("/resources/programma.tsv"), voci, &errore))
        << errore.toStdString();
    return voci;
}

TEST(Letterali, TrovaStringheSaltaCommentiEDisfaGliEscape)
{
    const QString codice = QStringLiteral(R"SRC(
        // "\\immagini\\commento.png" is only a comment
        /* "\\suoni\\anche.wav" */
        auto a = QStringLiteral("\\immagini\\pulsanti\\down\\chiudi.gif");
        char q = '"'; auto b = "up\\riduci.gif";
#include "common/Generale.h"
        auto c = R"(\testi\ita.ini)";
        auto d = "escaped \" quote";
    )SRC");
    EXPECT_EQ(Letterali(codice),
              (QStringList{QStringLiteral("\\immagini\\pulsanti\\down\\chiudi.gif"), QStringLiteral("up\\riduci.gif"),
                           QStringLiteral("\\testi\\ita.ini"), QStringLiteral("escaped \" quote")}));
}

TEST(Letterali, ChePercorsiDevonoStareSullElenco)
{
    const QList<VoceProgramma> voci = Voci();
    const struct
    {
        const char* letterale;
        bool percorso, sullElenco;
    } casi[] = {
        {"\\immagini\\pulsanti\\down\\chiudi.gif", true, true},
        {"\\Immagini\\Pulsanti\\Down\\Chiudi.GIF", true, true},
        {"\\immagini\\carte\\", true, true},
        {"\\opposto\\cuori", true, true},
        {"titoli\\t", true, true},
        {"titoli\\icona_", true, true},
        {"\\Testi\\istruzioni_", true, true},
        {"\\testi\\ita.ini", true, true},
        {"up\\chiudi.gif", true, true},
        {"posto.png", true, true},
        {"100x30r.png", true, true},
        {"avatar\\default.jpg", true, true},
        {"\\suoni\\tic.wav", true, true},
        {"\\suoni\\ciao.wav", true, false},
        {"mancante.png", true, false},
        {"\\immagini\\nessuna\\", true, false},
        {"pulsanti\\su\\chiudi.gif", true, false},
        {"\\debug.ini", false, false},
        {"common/Generale.h", false, false},
        {"immagini/bl.ico", true, true},
        {"C:\\", false, false},
        {".jpg", false, false},
        {"ID azione ", false, false},
        {"^(cuori|quadri)\\.jpg$", false, false},
    };
    for (const auto& c : casi) {
        const QString l = QString::fromUtf8(c.letterale);
        EXPECT_EQ(NominaPercorso(l), c.percorso) << c.letterale;
        if (c.percorso) {
            EXPECT_EQ(SullElenco(l, voci, nullptr), c.sullElenco) << c.letterale;
        }
    }
}

TEST(Sorgenti, OgniPercorsoDelProgrammaNominatoNeiSorgentiStaSullElenco)
{
    const QList<VoceProgramma> voci = Voci();
    ASSERT_FALSE(voci.isEmpty());
    int file = 0, percorsi = 0;
    for (const QString& cartella : QDir(Sorgenti).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Tests may name files that must not exist; build folders hold generated code.
        if (cartella == QLatin1String("tests") || cartella.startsWith(QLatin1String("build")) ||
            cartella.startsWith(QLatin1Char('.')))
            continue;
        QDirIterator it(Sorgenti + QLatin1Char('/') + cartella, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString nome = it.next();
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            ++file;
            for (const QString& l : Letterali(QString::fromUtf8(f.readAll()))) {
                if (!NominaPercorso(l))
                    continue;
                ++percorsi;
                QString motivo;
                EXPECT_TRUE(SullElenco(l, voci, &motivo))
                    << QDir(Sorgenti).relativeFilePath(nome).toStdString() << ": \"" << l.toStdString()
                    << "\": " << motivo.toStdString();
            }
        }
    }
    EXPECT_GT(file, 20);
    EXPECT_GT(percorsi, 0) << "the start-up's own paths are found";
}

} // namespace
