// A folder includes only itself and the folders below it, in the order platform, common, ui,
// protocol, connection, cards, cards/superficie, table, lobby, tables_setup, community, app; a
// folder of its own inside another (cards/superficie) is a floor of its own. A call upward goes
// through an interface that the higher folder registers. Portolano (ftp/) needs nothing of the
// program, and the program sees of it only the control's face, ftp/IMyFTP.h; the generator of the
// program folder (resources/) builds on platform/ alone; the table windows include nothing of
// connection/, whose main window they reach through its interface; the dispatcher (protocol/)
// includes nothing of ui/, so that it and its fuzzer build without widgets. Tests and benchmarks
// may include anything.
// This reads every source's #include "..." lines and names each one that breaks the order.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>
#include <optional>

namespace {

const QString Sorgenti = QStringLiteral(TESSIMORA_SORGENTI);

// The program's folders from the lowest up.
const QStringList Ordine = {
    QStringLiteral("platform"),         QStringLiteral("common"),     QStringLiteral("ui"),
    QStringLiteral("protocol"),         QStringLiteral("connection"), QStringLiteral("cards"),
    QStringLiteral("cards/superficie"), QStringLiteral("table"),      QStringLiteral("lobby"),
    QStringLiteral("tables_setup"),     QStringLiteral("community"),  QStringLiteral("app"),
};
const QString Portolano = QStringLiteral("ftp");
const QString FacciaPortolano = QStringLiteral("ftp/IMyFTP.h");
const QString Generatore = QStringLiteral("resources");
// Folders whose sources may include any other.
const QStringList Liberi = {QStringLiteral("tests"), QStringLiteral("bench")};

// The floor a file belongs to: the deepest folder of the order that holds it, else its top folder.
QString Cartella(const QString& percorso)
{
    QString piano = percorso.section(QLatin1Char('/'), 0, 0);
    for (const QString& cartella : Ordine)
        if (cartella.size() > piano.size() && percorso.startsWith(cartella + QLatin1Char('/')))
            piano = cartella;
    return piano;
}

// Whether a folder of the sources holds code that the order must place.
bool Conosciuta(const QString& cartella)
{
    return Ordine.contains(cartella) || cartella == Portolano || cartella == Generatore || Liberi.contains(cartella);
}

// Why a source of folder `da` may not include `incluso` (as written between the quotes); nothing
// when it may.
std::optional<QString> Violazione(const QString& da, const QString& incluso)
{
    if (Liberi.contains(da))
        return std::nullopt;
    if (incluso.startsWith(QLatin1String("../")) || incluso.contains(QLatin1String("/../")))
        return QStringLiteral("written with \"..\" instead of from the repository root");
    // A bare name is a file beside the source (a generated .moc, say): the folder itself.
    if (!incluso.contains(QLatin1Char('/')))
        return std::nullopt;
    const QString verso = Cartella(incluso);
    if (verso == da)
        return std::nullopt;
    if (da == Portolano)
        return QStringLiteral("Portolano includes nothing of the program");
    if (da == Generatore)
        return verso == Ordine.first()
                   ? std::nullopt
                   : std::optional<QString>(QStringLiteral("the generator builds on platform/ only"));
    if (verso == Portolano)
        return incluso == FacciaPortolano ? std::nullopt
                                          : std::optional<QString>(QStringLiteral("only the control's face %1 of "
                                                                                  "Portolano may be included")
                                                                       .arg(FacciaPortolano));
    if (Liberi.contains(verso) || verso == Generatore)
        return QStringLiteral("the program includes nothing of %1/").arg(verso);
    const qsizetype sotto = Ordine.indexOf(da);
    const qsizetype sopra = Ordine.indexOf(verso);
    if (sotto < 0)
        return QStringLiteral("%1/ has no place in the order of the folders").arg(da);
    if (sopra < 0)
        return QStringLiteral("%1/ is no folder of the program").arg(verso);
    if (sopra > sotto)
        return QStringLiteral("%1/ is above %2/: call it through an interface that %1/ registers").arg(verso, da);
    // The table windows know of the main window only what ServiziPrincipali offers: the link and the
    // login window can change without the tables.
    if (da == QLatin1String("table") && verso == QLatin1String("connection"))
        return QStringLiteral("the table windows reach the main window through ServiziPrincipali");
    // What the dispatcher shows goes through the road the program registers (VersoUtente).
    if (da == QLatin1String("protocol") && verso == QLatin1String("ui"))
        return QStringLiteral("the dispatcher builds without widgets: it shows through VersoUtente");
    return std::nullopt;
}

struct Inclusione
{
    int riga;
    QString incluso;
};

// The quoted includes of a source, with their line numbers.
QList<Inclusione> Inclusioni(const QString& codice)
{
    static const QRegularExpression inclusione(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QList<Inclusione> trovate;
    const QStringList righe = codice.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QRegularExpressionMatch m = inclusione.match(righe.at(i));
        if (m.hasMatch())
            trovate.append({static_cast<int>(i + 1), m.captured(1)});
    }
    return trovate;
}

TEST(Inclusioni, LeRigheIncludeConIlLoroNumero)
{
    const QList<Inclusione> trovate = Inclusioni(QStringLiteral("// one\n#include \"common/Generale.h\"\n"
                                                                "  #  include \"ui/frmMenu.h\" // why\n"
                                                                "#include <QWidget>\n#include \"frmMain.moc\"\n"));
    ASSERT_EQ(trovate.size(), 3);
    EXPECT_EQ(trovate[0].riga, 2);
    EXPECT_EQ(trovate[0].incluso, QStringLiteral("common/Generale.h"));
    EXPECT_EQ(trovate[1].riga, 3);
    EXPECT_EQ(trovate[1].incluso, QStringLiteral("ui/frmMenu.h"));
    EXPECT_EQ(trovate[2].riga, 5);
}

TEST(Inclusioni, IlPianoDiUnFileELaCartellaPiuProfondaDellOrdine)
{
    const struct
    {
        const char* percorso;
        const char* piano;
    } casi[] = {
        {"cards/Turno.cpp", "cards"},           {"cards/superficie/SuperficieCarte.cpp", "cards/superficie"},
        {"cards/superficiealtro/X.h", "cards"}, {"lobby/window/frmListaUtenti.h", "lobby"},
        {"tests/cards/TavoloFinto.h", "tests"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Cartella(QString::fromLatin1(c.percorso)), QString::fromLatin1(c.piano)) << c.percorso;
}

TEST(Inclusioni, CheCosaUnaCartellaPuoIncludere)
{
    const struct
    {
        const char* da;
        const char* incluso;
        bool ammessa;
    } casi[] = {
        {"common", "common/Generale.h", true},
        {"common", "platform/Errore.h", true},
        {"common", "ui/frmMsgBox.h", false},
        {"platform", "common/Generale.h", false},
        {"protocol", "ui/Generale_Messaggi.h", false},
        {"protocol", "common/Generale.h", true},
        {"connection", "ui/Generale_Messaggi.h", true},
        {"protocol", "connection/frmMain.h", false},
        {"connection", "protocol/Generale_Invio.h", true},
        {"connection", "app/ServiziProgramma.h", false},
        {"cards", "connection/frmMain.h", true},
        {"cards", "table/frmBurraco.h", false},
        {"table", "connection/frmMain.h", false},
        {"table", "protocol/Generale_Invio.h", true},
        {"cards", "cards/superficie/SuperficieCarte.h", false},
        {"cards/superficie", "cards/TavoloCarte.h", true},
        {"cards/superficie", "cards/superficie/ElementoCarta.h", true},
        {"cards/superficie", "table/frmBurraco.h", false},
        {"table", "cards/superficie/SuperficieCarte.h", true},
        {"lobby", "table/frmBurraco.h", true},
        {"lobby", "tables_setup/frmSelBurraco.h", false},
        {"lobby", "community/frmProfilo.h", false},
        {"community", "tables_setup/frmConferma.h", true},
        {"app", "community/frmProfilo.h", true},
        {"app", "lobby/window/frmListaUtenti.h", true},
        {"common", "ftp/IMyFTP.h", true},
        {"connection", "ftp/IMyFTP.h", true},
        {"common", "ftp/cFTP.h", false},
        {"ftp", "ftp/cFTP.h", true},
        {"ftp", "platform/Cp1252.h", false},
        {"ftp", "common/Generale.h", false},
        {"resources", "platform/Cp1252.h", true},
        {"resources", "common/Generale.h", false},
        {"common", "resources/ElencoProgramma.h", false},
        {"ui", "tests/support/CartellaTemporanea.h", false},
        {"ui", "../common/Generale.h", false},
        {"ui", "frmMenu.moc", true},
        {"ui", "nowhere/Qualcosa.h", false},
        {"extra", "common/Generale.h", false},
        {"tests", "app/ServiziProgramma.h", true},
        {"bench", "connection/frmMain.h", true},
    };
    for (const auto& c : casi) {
        const std::optional<QString> v = Violazione(QString::fromLatin1(c.da), QString::fromLatin1(c.incluso));
        EXPECT_EQ(!v.has_value(), c.ammessa)
            << c.da << " -> " << c.incluso << ": " << v.value_or(QString()).toStdString();
    }
}

TEST(Struttura, OgniCartellaIncludeSoloSeStessaEQuelleSotto)
{
    int file = 0, inclusioni = 0;
    for (const QString& cartella : QDir(Sorgenti).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Build folders hold generated code.
        if (cartella.startsWith(QLatin1String("build")) || cartella.startsWith(QLatin1Char('.')))
            continue;
        QDirIterator it(Sorgenti + QLatin1Char('/') + cartella,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                        QDirIterator::Subdirectories);
        bool conCodice = false;
        while (it.hasNext()) {
            const QString nome = it.next();
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            ++file;
            conCodice = true;
            const QString relativo = QDir(Sorgenti).relativeFilePath(nome);
            const QString piano = Cartella(relativo);
            for (const Inclusione& i : Inclusioni(QString::fromUtf8(f.readAll()))) {
                ++inclusioni;
                const std::optional<QString> v = Violazione(piano, i.incluso);
                EXPECT_FALSE(v.has_value()) << relativo.toStdString() << ":" << i.riga << ": #include \""
                                            << i.incluso.toStdString() << "\": " << v.value_or(QString()).toStdString();
            }
        }
        if (conCodice) {
            EXPECT_TRUE(Conosciuta(cartella)) << cartella.toStdString() << "/ has no place in the order of the folders";
        }
    }
    EXPECT_GT(file, 100);
    EXPECT_GT(inclusioni, 500);
}

} // namespace
