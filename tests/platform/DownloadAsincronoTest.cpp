/*
 * Downloads from local HTTP servers through DownloadAsincrono and checks its outcome, its progress
 * reports and what it keeps. Esito listens to the signals and counts them while the tests run the
 * event loop until the download completes or fails. The first group covers saving, refused
 * addresses, limits, replacement and redirects with small bodies. The second streams bodies of up
 * to a gigabyte, to show that the size cap also bounds the memory used and the bytes taken from
 * the server.
 */
#include "platform/DownloadAsincrono.h"

#include "platform/Eventi.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/MemoriaProcesso.h"
#include "tests/support/ServerHttpFlusso.h"
#include "tests/support/ServerHttpLocale.h"

#include <QFile>
#include <QNetworkReply>
#include <QThread>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// What one download reported.
struct Esito
{
    // The tests create it before calling ScaricaFile, so that no report is missed. The connections
    // hold this, so it must not be moved while the download can still emit.
    explicit Esito(DownloadAsincrono& d)
    {
        QObject::connect(&d, &DownloadAsincrono::AvanzamentoDownload, [this](int64_t r, int64_t t) {
            progressi.push_back({r, t});
        });
        QObject::connect(&d, &DownloadAsincrono::FileScaricato, [this] { ++completati; });
        QObject::connect(&d, &DownloadAsincrono::DownloadFallito, [this](const QString& m) {
            ++falliti;
            motivo = m;
        });
    }
    // Returns at the first outcome of either kind, and at once if one is already recorded, so each
    // download to be waited for needs its own Esito.
    bool Finito(int millisecondi = 5000)
    {
        return Eventi::AttendiFinche([this] { return completati + falliti > 0; }, millisecondi);
    }

    std::vector<std::pair<int64_t, int64_t>> progressi;
    // Outcomes are counted, not flagged, so that a download reporting twice, or both ways, is
    // noticed.
    int completati = 0;
    int falliti = 0;
    QString motivo;
};

class DownloadAsincronoTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(http.Avvia()); }

    ServerHttpLocale http;
    CartellaTemporanea cartella;
    DownloadAsincrono download;
};

TEST_F(DownloadAsincronoTest, ACompleteDownloadReportsItsProgressAndIsSavedWhole)
{
    const QByteArray corpo(300000, 'x');
    http.Imposta(QStringLiteral("/setup.exe"), corpo);
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/setup.exe")), 16);
    ASSERT_TRUE(esito.Finito());
    EXPECT_EQ(esito.completati, 1);
    EXPECT_EQ(esito.falliti, 0);
    ASSERT_FALSE(esito.progressi.empty());
    // The last report must account for the whole body, with the received bytes equal to the total.
    EXPECT_EQ(esito.progressi.back(), (std::pair<int64_t, int64_t>{300000, 300000}));
    const QString file = cartella.File(QStringLiteral("aggiornamento.exe"));
    ASSERT_TRUE(download.SalvaFile(file));
    EXPECT_EQ(cartella.Leggi(QStringLiteral("aggiornamento.exe")), corpo);
}

TEST_F(DownloadAsincronoTest, NothingIsSavedBeforeADownloadHasCompleted)
{
    // Saving too early returns false and must not leave an empty file behind either.
    EXPECT_FALSE(download.SalvaFile(cartella.File(QStringLiteral("x"))));
    EXPECT_FALSE(QFile::exists(cartella.File(QStringLiteral("x"))));
}

TEST_F(DownloadAsincronoTest, AMissingFileFailsWithoutCompletion)
{
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/manca.exe")));
    ASSERT_TRUE(esito.Finito());
    EXPECT_EQ(esito.falliti, 1);
    EXPECT_EQ(esito.completati, 0);
    EXPECT_FALSE(download.SalvaFile(cartella.File(QStringLiteral("x"))));
}

TEST_F(DownloadAsincronoTest, AddressesThatAreNotWebAddressesFailFromTheEventLoop)
{
    // Two schemes that are not HTTP, an address without a host, and a text that is no address at
    // all.
    for (const char* indirizzo : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://", "non un indirizzo"}) {
        SCOPED_TRACE(indirizzo);
        DownloadAsincrono d;
        Esito esito(d);
        d.ScaricaFile(QString::fromLatin1(indirizzo));
        // The failure must wait for the event loop, so that a caller can finish its own work after
        // ScaricaFile before it is told.
        EXPECT_EQ(esito.falliti, 0) << "reported inside the call";
        ASSERT_TRUE(esito.Finito());
        EXPECT_EQ(esito.falliti, 1);
    }
}

TEST_F(DownloadAsincronoTest, AFileLargerThanTheCapFails)
{
    http.Imposta(QStringLiteral("/grande.exe"), QByteArray(5000, 'y'));
    // The arguments are the largest size in bytes, the longest total time and the longest idle
    // time, both in milliseconds. Here 5000 bytes meet a cap of 4000.
    download.ImpostaLimiti(4000, 10000, 10000);
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/grande.exe")));
    ASSERT_TRUE(esito.Finito());
    EXPECT_EQ(esito.falliti, 1);
    EXPECT_EQ(esito.completati, 0);
}

TEST_F(DownloadAsincronoTest, AStalledTransferFailsAfterItsIdleCap)
{
    http.Imposta(QStringLiteral("/lento.exe"), QByteArray(1000, 'z'), 200, 10);
    // Only the idle limit of 300 ms can end this within the 5000 ms waited: the total limit is
    // twice that wait.
    download.ImpostaLimiti(DownloadAsincrono::ByteMassimiPredefiniti, 10000, 300);
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/lento.exe")));
    ASSERT_TRUE(esito.Finito(5000));
    EXPECT_EQ(esito.falliti, 1);
}

TEST_F(DownloadAsincronoTest, ADownloadOverItsTotalTimeFails)
{
    http.Imposta(QStringLiteral("/lento.exe"), QByteArray(1000, 'z'), 200, 10);
    // The same slow file with the two times exchanged, so now it is the total limit that must act.
    download.ImpostaLimiti(DownloadAsincrono::ByteMassimiPredefiniti, 300, 10000);
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/lento.exe")));
    ASSERT_TRUE(esito.Finito(5000));
    EXPECT_EQ(esito.falliti, 1);
}

TEST_F(DownloadAsincronoTest, AReplacedDownloadReportsNothingMore)
{
    http.Imposta(QStringLiteral("/primo.exe"), QByteArray(1000, 'a'), 200, 10);
    http.Imposta(QStringLiteral("/secondo.exe"), QByteArray("secondo"));
    Esito esito(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/primo.exe")));
    // Lets the first download get under way, so that it is replaced in flight and not before it
    // has begun.
    Eventi::Attendi(100);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/secondo.exe")));
    ASSERT_TRUE(esito.Finito());
    // A late report from the replaced download would come in this pause and raise one of the
    // counts checked below.
    Eventi::Attendi(100);
    EXPECT_EQ(esito.completati, 1);
    EXPECT_EQ(esito.falliti, 0);
    ASSERT_TRUE(download.SalvaFile(cartella.File(QStringLiteral("s"))));
    EXPECT_EQ(cartella.Leggi(QStringLiteral("s")), QByteArray("secondo"));
}

TEST_F(DownloadAsincronoTest, ADownloadKeptToItsSiteFollowsARedirectThereAndNowhereElse)
{
    ServerHttpLocale altro;
    ASSERT_TRUE(altro.Avvia());
    altro.Imposta(QStringLiteral("/foto.jpg"), QByteArray("di un altro sito"));
    http.Imposta(QStringLiteral("/qui.jpg"), QByteArray("dello stesso sito"));
    // This redirect stays on the same host and must be followed to the end.
    http.Rimanda(QStringLiteral("/stesso.jpg"), http.Indirizzo(QStringLiteral("/qui.jpg")));
    // Another host: the name of this computer instead of its address.
    http.Rimanda(
        QStringLiteral("/altrove.jpg"),
        altro.Indirizzo(QStringLiteral("/foto.jpg")).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")));
    download.SoloStessoSito(true);

    Esito stesso(download);
    download.ScaricaFile(http.Indirizzo(QStringLiteral("/stesso.jpg")));
    ASSERT_TRUE(stesso.Finito());
    EXPECT_EQ(stesso.completati, 1);
    EXPECT_EQ(download.Contenuto(), QByteArray("dello stesso sito"));

    DownloadAsincrono verso;
    verso.SoloStessoSito(true);
    Esito altrove(verso);
    verso.ScaricaFile(http.Indirizzo(QStringLiteral("/altrove.jpg")));
    ASSERT_TRUE(altrove.Finito());
    EXPECT_EQ(altrove.completati, 0);
    EXPECT_EQ(altrove.falliti, 1);
    EXPECT_TRUE(verso.Contenuto().isEmpty());
    // The other server saw no request at all: the redirect is refused before it is followed, not
    // merely its answer thrown away.
    EXPECT_TRUE(altro.Richieste().isEmpty());
}

using MemoriaProcesso::AzzeraPicco;
using MemoriaProcesso::Picco;
using MemoriaProcesso::Residente;

// How much more memory a download may cost at its peak: a small part of the gigabyte it is sent,
// and what the sanitizers keep in their quarantine.
constexpr qint64 CrescitaMassimaKB = (32 + (MemoriaProcesso::ConAddressSanitizer ? 256 : 0)) * 1024;

// The cap of a picture, as the avatars and the profile pictures have it.
constexpr int64_t TettoFigura = 256 * 1024;
// 1,073,741,824 bytes, 4096 times TettoFigura. Without the sanitizer the allowed growth is 32 MiB,
// so a download that kept the body would far exceed it.
constexpr qint64 UnGigabyte = 1LL << 30;
// What the system may have taken from the server before the client hung up: its socket buffers
// and the client's, far less than the gigabyte.
constexpr qint64 InviatiMassimi = 64LL * 1024 * 1024;
// Compared for equality with the reason the download gives, so the two texts must stay identical.
const QString TroppoGrande = QStringLiteral("Il file è più grande del massimo consentito");

using Forma = ServerHttpFlusso::Forma;

const char* NomeForma(Forma forma)
{
    return forma == Forma::Lunghezza ? "with its length" : forma == Forma::Chunked ? "chunked" : "closed by the server";
}

class DownloadInFlusso : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString(); }

    ServerHttpFlusso server;
};

TEST_F(DownloadInFlusso, AGigabyteBodyIsRefusedAsSoonAsItPassesTheCapAndItsBytesAreNotKept)
{
    // The 404 body passes the cap as well, but the reason expected for it is the status, not the
    // size.
    const struct
    {
        Forma forma;
        int stato;
        QString motivo;
    } casi[] = {
        {Forma::Chunked, 200, TroppoGrande},
        {Forma::Chiusura, 200, TroppoGrande},
        {Forma::Lunghezza, 200, TroppoGrande},
        // An error page is never kept either, and ends as an error page does.
        {Forma::Chiusura, 404, QStringLiteral("Risposta HTTP 404")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << NomeForma(caso.forma) << ", status " << caso.stato);
        DownloadAsincrono download;
        // Two minutes in total and ten seconds idle leave room for the size cap to be what ends
        // the download.
        download.ImpostaLimiti(TettoFigura, 120000, 10000);
        Esito esito(download);
        // The peak is reset before the baseline is read; otherwise the peak of an earlier case
        // would be charged to this one.
        AzzeraPicco();
        const qint64 prima = Residente();
        ASSERT_GT(prima, 0) << "no /proc/self/status";
        download.ScaricaFile(server.Indirizzo(UnGigabyte, caso.forma, caso.stato));
        // The user-interface thread is busy for a moment just as the answer comes in, as it is
        // while a window is drawn: the network layer goes on receiving meanwhile, in a thread of
        // its own, and must take no more of the body than it may hold.
        auto* risposta = download.findChild<QNetworkReply*>();
        ASSERT_NE(risposta, nullptr);
        bool occupato = false;
        QObject::connect(risposta, &QNetworkReply::metaDataChanged, [&occupato] {
            // The signal may come more than once; exchange returns the old value while setting the
            // flag, so only the first one sleeps.
            if (!std::exchange(occupato, true))
                QThread::msleep(300);
        });
        ASSERT_TRUE(esito.Finito(120000));
        // Read as soon as the download has ended, before the checks below can add memory of their
        // own.
        const qint64 picco = Picco();
        EXPECT_EQ(esito.completati, 0);
        EXPECT_EQ(esito.falliti, 1);
        EXPECT_EQ(esito.motivo, caso.motivo);
        EXPECT_FALSE(download.InCorso());
        EXPECT_TRUE(download.Contenuto().isEmpty());
        EXPECT_LT(picco - prima, CrescitaMassimaKB) << "before " << prima << " kB, peak " << picco << " kB";

        // The client hangs up at once: the server never gets to send the gigabyte.
        const std::optional<ServerHttpFlusso::Invio> invio = server.ProssimoInvio(120000);
        ASSERT_TRUE(invio.has_value()) << "the server's answer never ended";
        EXPECT_FALSE(invio->completo);
        EXPECT_LT(invio->inviati, InviatiMassimi);
        // No progress report counts more than the cap and what the network layer may hold.
        for (const auto& [ricevuti, totale] : esito.progressi)
            EXPECT_LE(ricevuti, TettoFigura + 1024 * 1024) << "of " << totale;
    }
}

TEST_F(DownloadInFlusso, ABodyUpToTheCapIsKeptWholeAndOneByteMoreIsRefused)
{
    for (const Forma forma : {Forma::Lunghezza, Forma::Chunked, Forma::Chiusura}) {
        // 262,143 and 262,144 bytes must be kept and 262,145 refused: the cap itself is still
        // allowed. With the three ways of ending a body this makes nine downloads.
        for (const qint64 byte : {TettoFigura - 1, TettoFigura, TettoFigura + 1}) {
            SCOPED_TRACE(testing::Message() << NomeForma(forma) << ", " << byte << " bytes");
            DownloadAsincrono download;
            download.ImpostaLimiti(TettoFigura, 20000, 10000);
            Esito esito(download);
            download.ScaricaFile(server.Indirizzo(byte, forma));
            ASSERT_TRUE(esito.Finito(20000));
            // Collected for the refused bodies too, before the continue, so that each turn
            // consumes its own record.
            ASSERT_TRUE(server.ProssimoInvio().has_value());
            if (byte > TettoFigura) {
                EXPECT_EQ(esito.completati, 0);
                EXPECT_EQ(esito.falliti, 1);
                EXPECT_EQ(esito.motivo, TroppoGrande);
                EXPECT_TRUE(download.Contenuto().isEmpty());
                continue;
            }
            EXPECT_EQ(esito.completati, 1);
            EXPECT_EQ(esito.falliti, 0) << esito.motivo.toStdString();
            // The server fills its bodies with the letter x, so this compares the content as well
            // as the length.
            EXPECT_EQ(download.Contenuto(), QByteArray(byte, 'x'));
            ASSERT_FALSE(esito.progressi.empty());
            // Only the received count is compared: a chunked body, or one ended by closing, does
            // not announce its total.
            EXPECT_EQ(esito.progressi.back().first, byte);
        }
    }
}

} // namespace
