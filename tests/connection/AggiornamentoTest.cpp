// The self-update against a local web server: the installer's names, the fallback to the full
// package, the progress shown, the signature check that alone lets the installer run, the failures
// that end in the portal's page, and opening web pages.
#include "connection/Aggiornamento.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Impostazioni.h"
#include "common/ServiziLobby.h"
#include "common/Versione.h"
#include "common/modGestione.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Shell.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/CoppiaChiavi.h"
#include "tests/support/ServerHttpLocale.h"
#include "ui/frmMsgBox.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace D = DefScritte::dichiaro;

// Each version part is written as a plain number, so 5, 0, 12 becomes 5.0.12, and the step's name
// joins the old version and the new one with underscores. The client asks for the installer by
// this name, so the published file must match it exactly.
TEST(NomiAggiornamentoTest, VersionsAreWrittenWithoutLeadingZeros)
{
    EXPECT_EQ(Aggiornamento::NomePasso(Aggiornamento::TestoVersione(5, 0, 12), Aggiornamento::TestoVersione(5, 1, 0)),
              QStringLiteral("Aggiornamento_5.0.12_5.1.0.exe"));
    EXPECT_EQ(Aggiornamento::NomeCompleto(), QStringLiteral("Tessimora-Setup.exe"));
    EXPECT_EQ(Aggiornamento::IndirizzoFirma(QStringLiteral("http://h/a.exe")), QStringLiteral("http://h/a.exe.sig"));
}

TEST(NomiAggiornamentoTest, ThePercentageIsWholeAndNeverOverflows)
{
    // 25000000 times 100 is 2500000000, more than a signed 32-bit integer holds, so a product
    // computed in 32 bits would fail here.
    EXPECT_EQ(Aggiornamento::Percentuale(25000000, 50000000), 50);
    // 99.999998 percent is cut down to 99, not rounded up: 100 must not show while a byte is still
    // to come.
    EXPECT_EQ(Aggiornamento::Percentuale(49999999, 50000000), 99);
    // 2^60 times 100 does not fit in 64 bits either, so multiplying before dividing is not enough
    // for sizes like these.
    EXPECT_EQ(Aggiornamento::Percentuale(int64_t{1} << 60, int64_t{1} << 61), 50);
    // A total of zero gives an empty result instead of a division by zero.
    EXPECT_FALSE(Aggiornamento::Percentuale(10, 0).has_value());
}

// Starts the program and leaves its hello unanswered, so a test can fill the web server first and
// then choose the moment the update begins.
class AggiornamentoTest : public AmbienteClient
{
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // looked for here before going on.
    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(http.Avvia());
        server.Aspetta(Wire::Saluto);
        ASSERT_EQ(Avvia(), Generale::EsitoAvvio::Continua);
        ASSERT_TRUE(AttendiCopione());
        // This text is among those the base class saves and restores, so the local address does
        // not outlive the test. It has to be set before the new version is announced, because the
        // announcement starts the download.
        DefScritte::UrlScaricamenti = http.Indirizzo(QStringLiteral("/avatar/"));
    }

    // Appends, because the base SetUp has already written the guest's section to the same file.
    // The tests call it when the program is already running and before the announcement.
    void ImpostaChiave(const QString& testo)
    {
        QFile impostazioni(Impostazioni::FileImpostazioni());
        ASSERT_TRUE(impostazioni.open(QIODevice::Append));
        impostazioni.write("[Aggiornamento]\r\nChiavePubblica=" + testo.toLatin1() + "\r\n");
    }

    // The server announces the next minor version.
    void AnnunciaNuovaVersione() { server.Invia(Wire::RispostaSaluto(Versione::Major(), Versione::Minor() + 1, 0)); }

    // The path the client is expected to ask for first. It must name the same version that
    // AnnunciaNuovaVersione sends: from 5.0.12 the step would lead to 5.1.0.
    QString PercorsoPasso() const
    {
        return QStringLiteral("/avatar/") +
               Aggiornamento::NomePasso(Versione::Testo(),
                                        Aggiornamento::TestoVersione(Versione::Major(), Versione::Minor() + 1, 0));
    }

    // The lines are joined with CR LF because Messaggio turns the label's line feeds into CR LF
    // before it searches.
    QString TestoFallimento() const
    {
        return D::ImpossibileAggiornare + QStringLiteral("\r\n") + D::ScaricareVersioneRecente +
               QStringLiteral("\r\n") + modGestione::UrlSito;
    }

    ServerHttpLocale http;
    CoppiaChiavi chiavi;
    // 200004 bytes with a different ending, so a copy cut short or missing its last block does not
    // compare equal.
    const QByteArray installatore = QByteArray(200000, 'i') + "fine";
};

TEST_F(AggiornamentoTest, ASignedInstallerIsSavedCheckedStartedAndTheProgramEnds)
{
    // Here the key is in hex and the signature in base64; the full package test uses a base64 key
    // and a raw signature, so the two tests cover both ways of writing each.
    ImpostaChiave(QString::fromLatin1(chiavi.Pubblica().toHex()));
    http.Imposta(PercorsoPasso(), installatore);
    http.Imposta(PercorsoPasso() + QStringLiteral(".sig"), chiavi.Firma(installatore).toBase64());
    AnnunciaNuovaVersione();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }, 10000));
    ASSERT_EQ(programmiAvviati, QStringList{Aggiornamento::FileLocale()});
    QFile salvato(Aggiornamento::FileLocale());
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    EXPECT_EQ(salvato.readAll(), installatore);
    EXPECT_EQ(http.Richieste().first(), PercorsoPasso());
    EXPECT_FALSE(http.Richieste().contains(QStringLiteral("/avatar/Tessimora-Setup.exe")));
}

TEST_F(AggiornamentoTest, TheDownloadWindowCountsTheBytesAndFillsItsBar)
{
    http.Imposta(PercorsoPasso(), installatore);
    // Held at the signature, so the window can be looked at once the installer is in.
    AnnunciaNuovaVersione();
    ASSERT_TRUE(AttendiFinche([] {
        frmConnessione* finestra = frmConnessione::Caricata();
        return finestra && finestra->lblByteRicevuti->text() == DefScritte::frmMain::DownloadCompletato;
    }));
    // Looked up again because the pointer found by the wait is local to its lambda.
    frmConnessione* finestra = frmConnessione::Caricata();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Aggiornamento"));
    EXPECT_EQ(finestra->GetValore(), 100);
    EXPECT_EQ(Generale::FaseAggiornamento, installatore.size());
    EXPECT_FALSE(Principale().tmrAggiornaLista()->isActive()) << "the keep-alive rests while the update downloads";
}

TEST_F(AggiornamentoTest, AMissingVersionedInstallerFallsBackToTheFullPackage)
{
    ImpostaChiave(QString::fromLatin1(chiavi.Pubblica().toBase64()));
    http.Imposta(QStringLiteral("/avatar/Tessimora-Setup.exe"), installatore);
    http.Imposta(QStringLiteral("/avatar/Tessimora-Setup.exe.sig"), chiavi.Firma(installatore));
    AnnunciaNuovaVersione();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }, 10000));
    EXPECT_EQ(programmiAvviati.size(), 1);
    // The first two requests are compared, which fixes the order: the versioned installer is
    // tried, and the full package follows when it is missing. The signature is asked for later.
    EXPECT_EQ(http.Richieste().mid(0, 2),
              (QStringList{PercorsoPasso(), QStringLiteral("/avatar/Tessimora-Setup.exe")}));
}

// The flags work together. With firma set, the test's own key signs, and alterato makes it sign
// different bytes. Without firma, alterato serves a signature from another key pair, and with both
// false no signature is served.
struct CasoFirma
{
    // Becomes the end of the test's name, so it must be unique and made of characters valid in an
    // identifier.
    const char* nome;
    bool chiave;
    bool firma;
    bool alterato;
};

class Firme : public AggiornamentoTest, public ::testing::WithParamInterface<CasoFirma>
{
};

TEST_P(Firme, AnInstallerThatDoesNotVerifyIsDeletedAndNeverRuns)
{
    // A second key pair whose public half is not written to the settings, so its signature is well
    // formed but does not match the configured key.
    CoppiaChiavi altre;
    if (GetParam().chiave)
        ImpostaChiave(QString::fromLatin1(chiavi.Pubblica().toHex()));
    http.Imposta(PercorsoPasso(), installatore);
    if (GetParam().firma) {
        QByteArray firmati = installatore;
        // The served installer stays whole and the signature covers a copy whose byte 10 is x
        // instead of i. To the check this is the same as a file altered after signing.
        if (GetParam().alterato)
            firmati[10] = 'x';
        http.Imposta(PercorsoPasso() + QStringLiteral(".sig"), chiavi.Firma(firmati));
    } else if (GetParam().alterato) {
        http.Imposta(PercorsoPasso() + QStringLiteral(".sig"), altre.Firma(installatore));
    }
    AnnunciaNuovaVersione();
    // The message marks the end of the attempt, so the checks below look at a settled state and
    // not at a download still running.
    ASSERT_TRUE(AttendiFinche([this] { return Messaggio(TestoFallimento()) != nullptr; }, 10000))
        << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Messaggio(TestoFallimento())->Chiusura(), 0) << "it stays until the user closes it";
    EXPECT_TRUE(programmiAvviati.isEmpty());
    EXPECT_FALSE(QFile::exists(Aggiornamento::FileLocale()));
    EXPECT_EQ(finiProcesso, 0);
}

// Each case breaks one condition: a good signature with no key configured, a key with no
// signature, a signature over other bytes, and a signature by a key other than the configured one.
INSTANTIATE_TEST_SUITE_P(Casi, Firme,
                         ::testing::Values(CasoFirma{"SenzaChiave", false, true, false},
                                           CasoFirma{"SenzaFirma", true, false, false},
                                           CasoFirma{"FileAlterato", true, true, true},
                                           CasoFirma{"AltraChiave", true, false, true}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(AggiornamentoTest, WhenBothInstallersAreMissingTheUserIsSentToThePortal)
{
    AnnunciaNuovaVersione();
    ASSERT_TRUE(AttendiFinche([this] { return Messaggio(TestoFallimento()) != nullptr; }, 10000));
    // One request for the versioned installer and one for the full package; no signature is asked
    // for when there is nothing to check.
    EXPECT_EQ(http.Richieste().size(), 2);
    // The program ends after the message is closed, so the test closes it in the user's place.
    Messaggio(TestoFallimento())->close();
    ASSERT_TRUE(AttendiFinche([this] { return finiProcesso == 1; }));
}

TEST_F(AggiornamentoTest, ADownloadThatFailsAfterItsFirstBytesHasNoFallback)
{
    // The versioned installer stops after some bytes and the link stays silent.
    http.Imposta(PercorsoPasso(), installatore, 200, 1000);
    AnnunciaNuovaVersione();
    ASSERT_TRUE(AttendiFinche([this] { return Messaggio(TestoFallimento()) != nullptr; }, 10000));
    // The single request shows that a partial download is neither retried nor replaced by the full
    // package, unlike an installer that is missing from the start.
    EXPECT_EQ(http.Richieste(), QStringList{PercorsoPasso()});
}

class Browser : public AmbienteClient
{
};

TEST_F(Browser, OnlyAddressesWithoutASchemeGetOne)
{
    AvviaFinoAlLogin();
    // The scheme is recognised in any mix of capitals and only at the start of the address, so the
    // http inside abc.http.example.org does not count. An address that has a scheme is passed on
    // exactly as written.
    const struct
    {
        const char* dato;
        const char* aperto;
    } casi[] = {
        {"www.example.org/classifica", "http://www.example.org/classifica"},
        {"HTTPS://www.example.org/", "HTTPS://www.example.org/"},
        {"Http://www.example.org/", "Http://www.example.org/"},
        {"abc.http.example.org", "http://abc.http.example.org"},
    };
    for (const auto& caso : casi) {
        // Emptied for each case, so the comparison also catches a page opened twice.
        pagineAperte.clear();
        Principale().OpenBrowser(QString::fromLatin1(caso.dato));
        EXPECT_EQ(pagineAperte, QStringList{QString::fromLatin1(caso.aperto)}) << caso.dato;
    }
}

TEST_F(Browser, APageTheBrowserCannotOpenIsShownWithItsAddressOverTheLobby)
{
    AccediComeMembro();
    // Replaces the fixture's recorder, which reports success, with an opener that reports failure.
    Shell::ImpostaApertura([](const QString&) { return false; });
    Principale().OpenBrowser(QStringLiteral("www.example.org/x"));
    frmMsgBox* box =
        Messaggio(QStringLiteral("Non riesco ad aprire automaticamente la pagina http://www.example.org/x\r\n"
                                 "Devi inserire manualmente l'indirizzo nel tuo browser."));
    ASSERT_NE(box, nullptr) << TestiMessaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box->Proprietario(), lobby.Finestra());
    EXPECT_EQ(box->Chiusura(), -1);
}

TEST_F(Browser, AnAddressThatIsNoWebPageNeverReachesTheBrowser)
{
    AvviaFinoAlLogin();
    // Takes the fixture's recorder away, as TearDown does, so the failure below is not an answer
    // supplied by a test function.
    Shell::ImpostaApertura({});
    // It already has a scheme, so nothing is put in front of it, but no host follows.
    Principale().OpenBrowser(QStringLiteral("http://"));
    EXPECT_NE(Messaggio(QStringLiteral("Non riesco ad aprire automaticamente la pagina http://")), nullptr);
}

} // namespace
