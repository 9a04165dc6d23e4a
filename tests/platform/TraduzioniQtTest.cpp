// Qt's own words in Italian, with the program's translator of them installed in the application:
// the file dialog's labels, buttons and tooltips read Italian, and the socket control still tells
// failures apart, since Qt's network texts stay untranslated (Qt's words for each failure, and a
// real connection no route can carry).
#include "platform/TraduzioniQt.h"

#include "platform/ControlloSocket.h"
#include "platform/DialogoFile.h"
#include "platform/Eventi.h"
#include "tests/support/CartellaTemporanea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class ConTraduzione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(traduttore.Carica()) << "Qt's Italian translation is not installed (qt6-translations-l10n)";
        QCoreApplication::installTranslator(&traduttore);
    }

    // It leaves the application when it goes.
    TraduttoreQt traduttore;
};

TEST_F(ConTraduzione, TheFileDialogReadsItalian)
{
    CartellaTemporanea cartella;
    const QString foto = cartella.Scrivi(QStringLiteral("foto.png"), "png");
    cartella.Scrivi(QStringLiteral("Ritratti/vuota.txt"), "");
    QStringList etichette, pulsanti, suggerimenti, intestazioni;
    // The detail view's row of each name: size, kind, date.
    QMap<QString, QStringList> righe;
    QLocale locale;
    bool proprio = false, caricata = false;
    QTimer::singleShot(100, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        dialogo->setViewMode(QFileDialog::Detail);
        if (auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
            const QAbstractItemModel* m = vista->model();
            caricata = QTest::qWaitFor([&] { return m->rowCount(vista->rootIndex()) == 2; }, 3000);
            for (int c = 0; c < 4; ++c)
                intestazioni << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
                QStringList riga;
                for (int c = 1; c < 4; ++c)
                    riga << m->index(r, c, vista->rootIndex()).data().toString();
                righe[m->index(r, 0, vista->rootIndex()).data().toString()] = riga;
            }
        }
        proprio = dialogo->testOption(QFileDialog::DontUseNativeDialog);
        locale = dialogo->locale();
        for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto* l = dialogo->findChild<QLabel*>(QLatin1String(nome)))
                etichette << l->text();
        if (auto* scatola = dialogo->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : scatola->buttons())
                pulsanti << b->text();
        for (const char* nome : {"backButton", "toParentButton", "newFolderButton", "listModeButton"})
            if (auto* b = dialogo->findChild<QToolButton*>(QLatin1String(nome)))
                suggerimenti << b->toolTip();
        dialogo->reject();
    });
    // Whatever happens above, the dialog does not stay open.
    QTimer::singleShot(3000, [] {
        if (QWidget* dialogo = QApplication::activeModalWidget())
            dialogo->close();
    });
    EXPECT_EQ(DialogoFile::Apri(nullptr, QStringLiteral("Apri file"), cartella.Percorso(),
                                {{QStringLiteral("Immagini"), QStringLiteral("*.png")}}),
              QString());
    EXPECT_TRUE(proprio) << "Qt's own dialog, not the desktop's";
    EXPECT_EQ(locale, QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(etichette, (QStringList{QStringLiteral("Cerca in:"), QStringLiteral("&Nome del file:"),
                                      QStringLiteral("File di tipo:")}));
    pulsanti.sort();
    EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("&Apri"), QStringLiteral("Annulla")}));
    EXPECT_EQ(suggerimenti, (QStringList{QStringLiteral("Indietro"), QStringLiteral("Cartella superiore"),
                                         QStringLiteral("Crea nuova cartella"), QStringLiteral("Vista a elenco")}));
    EXPECT_EQ(intestazioni, (QStringList{QStringLiteral("Nome"), QStringLiteral("Dimensione"), QStringLiteral("Tipo"),
                                         QStringLiteral("Data di modifica")}));
    EXPECT_TRUE(caricata) << "the folder's two entries";
    const QString modificato = QFileInfo(foto).lastModified().toString(QStringLiteral("dd/MM/yy HH:mm"));
    EXPECT_EQ(righe.value(QStringLiteral("foto.png")),
              (QStringList{QStringLiteral("3 byte"), QStringLiteral("Immagine PNG"), modificato}));
    EXPECT_EQ(righe.value(QStringLiteral("Ritratti")).mid(0, 2), (QStringList{QString(), QStringLiteral("Cartella")}));
}

struct TestoDiRete
{
    const char* testo;
    bool collegato;
    int32_t numero;
};

TEST_F(ConTraduzione, QtsWordsForASocketFailureStayEnglishAndKeepTheirNumbers)
{
    // The words Qt's socket engine reports a failure of the system with, and what they mean.
    const TestoDiRete casi[] = {
        {"Network unreachable", false, ErroriSocket::ReteIrraggiungibile},
        {"Host unreachable", false, ErroriSocket::HostIrraggiungibile},
        {"Host unreachable", true, ErroriSocket::HostIrraggiungibile},
        {"Connection timed out", false, ErroriSocket::TempoScaduto},
        {"Connection timed out", true, ErroriSocket::ConnessioneInterrotta},
    };
    QTranslator tutto;
    ASSERT_TRUE(tutto.load(QStringLiteral("qtbase_it.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    for (const TestoDiRete& c : casi) {
        SCOPED_TRACE(c.testo);
        // The translation has Italian words for it, which the socket control could not read.
        EXPECT_FALSE(tutto.translate("QNativeSocketEngine", c.testo).isEmpty());
        const QString scritto = QCoreApplication::translate("QNativeSocketEngine", c.testo);
        EXPECT_EQ(scritto, QLatin1String(c.testo));
        EXPECT_EQ(ErroriSocket::NumeroWinsock(QAbstractSocket::NetworkError, scritto, c.collegato, false), c.numero);
    }
    // Qt's other words are translated.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Cerca in:"));
}

// What this machine answers at once to a connection to a multicast address, which no TCP
// connection can reach (Linux says the network is unreachable): its Winsock number, or 0 when the
// system answers otherwise.
int32_t NumeroSenzaVia(const char* indirizzo)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(9);
    ::inet_pton(AF_INET, indirizzo, &a.sin_addr);
    const int errore = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? 0 : errno;
    ::close(s);
    if (errore == ENETUNREACH)
        return ErroriSocket::ReteIrraggiungibile;
    if (errore == EHOSTUNREACH)
        return ErroriSocket::HostIrraggiungibile;
    return 0;
}

TEST_F(ConTraduzione, AConnectionNoRouteCanCarryIsReportedByItsNumber)
{
    const char* indirizzo = "224.0.0.1";
    const int32_t atteso = NumeroSenzaVia(indirizzo);
    if (atteso == 0)
        GTEST_SKIP() << "this system does not refuse a connection to " << indirizzo << " at once";
    ControlloSocket socket;
    int32_t numero = 0;
    QString descrizione;
    QObject::connect(&socket, &ControlloSocket::Error, [&](int32_t n, const QString& d) {
        numero = n;
        descrizione = d;
    });
    socket.Connect(QString::fromLatin1(indirizzo), 9);
    ASSERT_TRUE(Eventi::AttendiFinche([&] { return numero != 0; }, 5000));
    EXPECT_EQ(numero, atteso);
    EXPECT_EQ(descrizione, ErroriSocket::Descrizione(atteso));
}

} // namespace
