/*
 * Checks text formatting, the loading of settings and theme, fonts and the remembered password.
 * Formatta depends on its arguments and, for real numbers, on the default locale. The settings
 * tests point the program folder at a temporary one before CaricaImpostazioni, which fills the
 * addresses, colours and fonts held in modGestione. For passwords, CodificaPassword puts the
 * secret in an archive and returns a form for the file, which DecodificaPassword resolves through
 * the same archive. Program folder, locale, base font size and warning handler outlive a single
 * test, so the tests that change them restore or reset them.
 */
#include "common/modGestione.h"

#include "common/Generale.h"
#include "common/modBase64.h"
#include "platform/ArchivioSegreti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "tests/support/ArchivioInMemoria.h"
#include "tests/support/AvvisiPortachiaviRaccolti.h"
#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ErroriAttesi.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using modGestione::Formatta;

// Placeholders are lower-case %d, %s and %f; other percent signs stay as written, and surplus
// values are ignored. A pair of percent signs is consumed first, so %%%s with x gives a percent
// sign and then x. %d rounds halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and writes true
// as -1.
TEST(Formatta, SegnapostiEValori)
{
    struct Caso
    {
        QString testo;
        QVariantList valori;
        QString atteso;
    } casi[] = {
        {QStringLiteral("%d su %d"), {12, 40}, QStringLiteral("12 su 40")},
        {QStringLiteral("100%%"), {}, QStringLiteral("100%")},
        {QStringLiteral("%%s"), {QStringLiteral("x")}, QStringLiteral("%s")},
        {QStringLiteral("%%%s"), {QStringLiteral("x")}, QStringLiteral("%x")},
        {QStringLiteral("50% e %x %S"), {}, QStringLiteral("50% e %x %S")},
        {QStringLiteral("fine %"), {}, QStringLiteral("fine %")},
        {QStringLiteral("%s!"), {QStringLiteral("%d")}, QStringLiteral("%d!")}, // inserted text is not read again
        {QStringLiteral("%d"), {2.5}, QStringLiteral("2")},
        {QStringLiteral("%d"), {3.5}, QStringLiteral("4")},
        {QStringLiteral("%d"), {QStringLiteral("7")}, QStringLiteral("7")},
        {QStringLiteral("%d"), {true}, QStringLiteral("-1")},
        {QStringLiteral("%s-%s"), {1, QStringLiteral("a")}, QStringLiteral("1-a")},
        {QStringLiteral("a\\nb\\rc\\td\\N"), {}, QStringLiteral("a\nb\rc\td\\N")},
        {QStringLiteral("%s"), {QStringLiteral("x\\ny")}, QStringLiteral("x\ny")}, // escapes over the whole result
        {QStringLiteral("Punti in palio: %d"), {300}, QStringLiteral("Punti in palio: 300")},
        {QString(), {}, QString()},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Formatta(c.testo, c.valori), c.atteso) << qPrintable(c.testo);
}

TEST(Formatta, NumeriRealiNelFormatoDelSistema)
{
    // A default-constructed QLocale is a copy of the current default, kept so that the last line
    // can put it back for the tests that follow.
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(Formatta(QStringLiteral("%f"), {2.5}), QStringLiteral("2,5"));
    EXPECT_EQ(Formatta(QStringLiteral("%f"), {3}), QStringLiteral("3"));
    EXPECT_EQ(Formatta(QStringLiteral("%s"), {0.75}), QStringLiteral("0,75"));
    QLocale::setDefault(prima);
}

TEST(Formatta, ValoriMancantiOSbagliati)
{
    // Two placeholders and one value: the second %s asks for an index past the end of the list.
    EXPECT_EQ(NumeroErrore([] { Formatta(QStringLiteral("%s e %s"), {1}); }), Errori::IndiceFuoriIntervallo);
    EXPECT_EQ(NumeroErrore([] { Formatta(QStringLiteral("%d"), {QStringLiteral("www.sferanza.it")}); }),
              Errori::TipoNonCorrispondente);
    EXPECT_EQ(NumeroErrore([] { Formatta(QStringLiteral("%f"), {QVariant()}); }), Errori::TipoNonCorrispondente);
    // 1e12 would fit in 64 bits, so %d has a narrower range and raises an overflow instead of
    // wrapping.
    EXPECT_EQ(NumeroErrore([] { Formatta(QStringLiteral("%d"), {1e12}); }), Errori::Overflow);
}

// Saves the program folder before each test and restores it after, because the tests redirect it
// to temporary folders.
class Impostazioni : public ::testing::Test
{
protected:
    void SetUp() override { prima_ = Percorsi::CartellaProgramma(); }
    void TearDown() override { Percorsi::ImpostaCartellaProgramma(prima_); }
    QString prima_;
};

TEST_F(Impostazioni, IndirizziDelSitoDalFileDeiTesti)
{
    CartellaTemporanea dir;
    dir.Scrivi(QStringLiteral("testi/ita.ini"), "[frmMenu]\r\n"
                                                "UrlHomepage=www.sferanza.it\r\n"
                                                "mailSupporto=supporto@sferanza.it\r\n"
                                                "UrlClassifiche=http://www.sferanza.it/classifiche.php\r\n");
    Percorsi::ImpostaCartellaProgramma(dir.Percorso());
    // Must follow the change of folder, since the text file is looked up under the program folder.
    modGestione::CaricaImpostazioni();
    EXPECT_EQ(modGestione::Homepage, QStringLiteral("www.sferanza.it"));
    EXPECT_EQ(modGestione::Protocollo, QStringLiteral("http"));
    // Built from parts: protocol, separator, homepage and a closing slash. The avatar address adds
    // its own folder to this one, while the rankings address is taken whole from the file.
    EXPECT_EQ(modGestione::UrlSito, QStringLiteral("http://www.sferanza.it/"));
    EXPECT_EQ(modGestione::UrlAvatar, QStringLiteral("http://www.sferanza.it/avatar/"));
    EXPECT_EQ(modGestione::MailSupporto, QStringLiteral("supporto@sferanza.it"));
    EXPECT_EQ(modGestione::IndirizzoClassifiche, QStringLiteral("http://www.sferanza.it/classifiche.php"));
}

TEST_F(Impostazioni, SenzaFileDeiTestiIlSitoHaUnHostVuotoEIlTemaCiSonoComunque)
{
    CartellaTemporanea dir;
    Percorsi::ImpostaCartellaProgramma(dir.Percorso());
    modGestione::CaricaImpostazioni();
    EXPECT_EQ(modGestione::Homepage, QString());
    // With no host the fixed parts are still joined, so the result is never an empty string and
    // cannot be tested for emptiness to detect a missing text file.
    EXPECT_EQ(modGestione::UrlSito, QStringLiteral("http:///"));
    EXPECT_EQ(modGestione::UrlAvatar, QStringLiteral("http:///avatar/"));

    // Written out by hand to pin the byte order without Colori::RGB: 121 in the low byte, 176 in
    // the next, 93 in the third, 6,140,025 in all.
    EXPECT_EQ(modGestione::ColoreSfondo, 121u + 256u * 176 + 65536u * 93);
    EXPECT_EQ(modGestione::ColoreBordo, Colori::RGB(106, 60, 45));
    EXPECT_EQ(modGestione::ColoriTesto[0], Colori::RGB(255, 128, 0));
    EXPECT_EQ(modGestione::ColoriChatPosti[3], Colori::RGB(0, 128, 128));
    EXPECT_EQ(modGestione::ColoreTitoliARGB, 0xFFF36528u);
    // The title colour is held in two layouts, and both must give the same colour: change one
    // constant and the other has to follow.
    EXPECT_EQ(Colori::DaARGB(modGestione::ColoreTitoliARGB), Colori::DaRGB(modGestione::ColoreTitoli));
    EXPECT_FLOAT_EQ(modGestione::RaggioAngoli, 6);
    EXPECT_FLOAT_EQ(modGestione::LarghezzaCarta, 138);
    EXPECT_FLOAT_EQ(modGestione::AltezzaCarta, 167);
    EXPECT_FLOAT_EQ(Generale::ScalaMinimaGruppi, 0.35f);
    EXPECT_TRUE(modGestione::FontBase.bold());
    EXPECT_EQ(modGestione::FontBase.pointSize(), 13);
}

TEST_F(Impostazioni, IlFontCondivisoEsisteSuQuestaMacchina)
{
    CartellaTemporanea dir;
    Percorsi::ImpostaCartellaProgramma(dir.Percorso());
    modGestione::CaricaImpostazioni();
    // Segoe UI where installed; otherwise Open Sans stands in, never DejaVu's wider letters.
    const QString famiglia = QFontInfo(modGestione::FontBase).family();
    EXPECT_TRUE(famiglia == QStringLiteral("Segoe UI") || famiglia == QStringLiteral("Open Sans"))
        << qPrintable(famiglia);
    // Asking for the face by name must end at the same family, so the substitution applies to
    // fonts built elsewhere too, not just to FontBase. QFontInfo reports the font actually
    // matched, where QFont would repeat the requested name.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Segoe UI"))).family(), famiglia);
}

TEST_F(Impostazioni, OgniFacciaDelleFinestreHaIlSuoSosiaInstallato)
{
    CartellaTemporanea dir;
    Percorsi::ImpostaCartellaProgramma(dir.Percorso());
    modGestione::CaricaImpostazioni();
    struct Caso
    {
        const char* famiglia;
        const char* sosia;
    } casi[] = {
        {"Segoe UI", "Open Sans"},   {"Segoe Print", "Comic Neue"},  {"Trebuchet MS", "Open Sans"},
        {"Georgia", "DejaVu Serif"}, {"MS Sans Serif", "Open Sans"},
    };
    for (const Caso& c : casi) {
        const QString famiglia = QString::fromLatin1(c.famiglia);
        // The face itself where installed, else its look-alike, in both weights the windows use.
        const QString attesa = QFontDatabase::hasFamily(famiglia) ? famiglia : QString::fromLatin1(c.sosia);
        // Checked apart from the match below, so a font that is not installed is told from a
        // substitution that failed.
        EXPECT_TRUE(QFontDatabase::hasFamily(attesa)) << c.famiglia << ": " << c.sosia << " is not installed";
        for (const bool grassetto : {false, true}) {
            QFont font(famiglia);
            font.setBold(grassetto);
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), attesa) << c.famiglia << (grassetto ? " bold" : "");
            // The matched font must itself be bold or regular as asked; a family present in one
            // weight alone could pass the name check and fail here.
            EXPECT_EQ(info.bold(), grassetto) << c.famiglia;
        }
    }
}

TEST_F(Impostazioni, ApplicaFontUsaLaDimensioneDataOQuellaDiBase)
{
    CartellaTemporanea dir;
    Percorsi::ImpostaCartellaProgramma(dir.Percorso());
    modGestione::CaricaImpostazioni();
    const int16_t base = Generale::DimFontBase;
    // Differs from the 13 points of FontBase, so a result of 11 can come only from this global.
    // Zero and negative sizes both select it.
    Generale::DimFontBase = 11;
    QLabel etichetta;
    struct Caso
    {
        int32_t dimensione;
        int atteso;
    } casi[] = {{16, 16}, {0, 11}, {-1, 11}};
    for (const Caso& c : casi) {
        modGestione::ApplicaFont(&etichetta, c.dimensione);
        EXPECT_EQ(etichetta.font().pointSize(), c.atteso) << c.dimensione;
        EXPECT_TRUE(etichetta.font().bold());
        EXPECT_EQ(etichetta.font().families(), modGestione::FontBase.families());
    }
    // Before the start-up has measured the screen, the usual base size.
    Generale::DimFontBase = 0;
    modGestione::ApplicaFont(&etichetta, 0);
    EXPECT_EQ(etichetta.font().pointSize(), Generale::DimFontPredefinita);
    Generale::DimFontBase = base;

    // A QTimer is a QObject without a font, which gives a different error from a null pointer.
    QTimer senzaFont;
    EXPECT_EQ(NumeroErrore([&] { modGestione::ApplicaFont(&senzaFont, 10); }), Errori::MembroNonSupportato);
    EXPECT_EQ(NumeroErrore([] { modGestione::ApplicaFont(nullptr, 10); }), Errori::OggettoNonImpostato);
}

// Gives each test its own in-memory archive, which the password functions use in place of the
// desktop keychain.
class PasswordRicordata : public ::testing::Test
{
protected:
    void TearDown() override
    {
        modGestione::AvvisoPortachiavi::Registra(nullptr);
        // Arms the once-only warning again, so a test that used it up does not silence the next
        // one.
        modGestione::RipetiAvvisoPortachiavi();
    }
    ArchivioInMemoria archivio;
};

TEST_F(PasswordRicordata, LaFormaNelFileNonMostraLaPassword)
{
    const QString password = QStringLiteral("Segreta1à");
    const QString forma = modGestione::CodificaPassword(password);
    EXPECT_FALSE(forma.isEmpty());
    EXPECT_FALSE(forma.contains(password));
    // The form must not be plain Base64 of the password, which anyone could turn back.
    EXPECT_NE(forma, modBase64::CodificaStringa(password));
    EXPECT_FALSE(modGestione::FormaAntica(forma));
    EXPECT_EQ(modGestione::DecodificaPassword(forma), password);
    for (const auto& [chiave, segreto] : archivio.segreti)
        EXPECT_EQ(segreto, password);

    modGestione::DimenticaPassword();
    EXPECT_TRUE(archivio.segreti.empty());
    // The form is unchanged but its secret is gone, so it decodes to empty text: the form alone
    // does not carry the password.
    EXPECT_EQ(modGestione::DecodificaPassword(forma), QString());
}

TEST_F(PasswordRicordata, LaFormaAnticaInBase64SiLeggeAncora)
{
    const QString antica = modBase64::CodificaStringa(QStringLiteral("pippo"));
    EXPECT_TRUE(modGestione::FormaAntica(antica));
    EXPECT_EQ(modGestione::DecodificaPassword(antica), QStringLiteral("pippo"));
    // Empty text passes through both directions as empty and does not count as the old form.
    EXPECT_EQ(modGestione::DecodificaPassword(QString()), QString());
    EXPECT_EQ(modGestione::CodificaPassword(QString()), QString());
    EXPECT_FALSE(modGestione::FormaAntica(QString()));
}

TEST_F(PasswordRicordata, SenzaPortachiaviLaPasswordNonSiRicordaELUtenteLoSaUnaVolta)
{
    archivio.risponde = false;
    AvvisiPortachiaviRaccolti avviso;
    // Re-arms the warning before counting: two failed attempts below must then produce exactly
    // one.
    modGestione::RipetiAvvisoPortachiavi();
    EXPECT_EQ(modGestione::CodificaPassword(QStringLiteral("pippo")), QString());
    EXPECT_EQ(modGestione::CodificaPassword(QStringLiteral("pippo")), QString());
    EXPECT_EQ(avviso.avvisi.size(), 1);
    for (const QString& testo : avviso.avvisi)
        EXPECT_TRUE(testo.contains(QStringLiteral("password")));
    // The marker that stands for a stored password decodes to empty text when the archive does not
    // answer, without raising an error.
    EXPECT_EQ(modGestione::DecodificaPassword(QStringLiteral("{portachiavi}")), QString());
}

TEST(PortachiaviDelDesktop, SenzaServizioRispondeDiNoSenzaBloccarsi)
{
    // The tests run with the session bus disabled, as on a machine without a secret service.
    ArchivioSegreti::Imposta(nullptr);
    ArchivioSegreti& desktop = ArchivioSegreti::Attuale();
    EXPECT_FALSE(desktop.Scrivi(QStringLiteral("Prova"), QStringLiteral("x")));
    // An absent optional tells "no answer" from a stored but empty secret.
    EXPECT_FALSE(desktop.Leggi(QStringLiteral("Prova")).has_value());
    EXPECT_EQ(modGestione::CodificaPassword(QStringLiteral("pippo")), QString());
}

} // namespace
