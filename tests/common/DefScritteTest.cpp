#include "common/DefScritte.h"

#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "platform/Cp1252.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Percorsi.h"
#include "platform/ProfiloIni.h"
#include "tests/support/CartellaTemporanea.h"

#include <QFile>

#include <cstring>
#include <gtest/gtest.h>
#include <set>

namespace {

// Counts the requests to close instead of ending the test process. Reconnecting does nothing, as
// loading texts has no use for it here.
class ServiziFinti : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override { ++chiusure; }
    void RiconnettiSferanza(uint8_t, const QString&) override {}
    int chiusure = 0;
};

// The texts loaded from a program folder holding the given language file (none when null).
class Testi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is read before Carica changes it, so that TearDown has the real one to
        // restore.
        prima_ = Percorsi::CartellaProgramma();
        ServiziPrincipali::Registra(&servizi);
        MessaggioDiSistema::ImpostaGestore([this](const QString& testo, const QString& titolo) {
            // Text and title are appended together, so the same index in both lists belongs to the
            // same message.
            messaggi << testo;
            titoli << titolo;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture and the services are one of its members: both have to
        // be taken out of use before the fixture is destroyed.
        Percorsi::ImpostaCartellaProgramma(prima_);
        ServiziPrincipali::Registra(nullptr);
        MessaggioDiSistema::ImpostaGestore({});
    }

    void Carica(const QByteArray& file)
    {
        // A null array means no language file at all, while an empty but non-null one would write
        // an empty file. The tests for defaults rely on that difference.
        if (!file.isNull())
            dir.Scrivi(QStringLiteral("testi/ita.ini"), file);
        // The folder comes before the two loads because the language file is looked up under it,
        // in "testi", by the name of the language.
        Percorsi::ImpostaCartellaProgramma(dir.Percorso());
        modGestione::CaricaImpostazioni();
        DefScritte::Lingua = QStringLiteral("ita");
        DefScritte::CaricaScritte();
    }

    CartellaTemporanea dir;
    ServiziFinti servizi;
    QStringList messaggi, titoli;
    QString prima_;
};

// Walks the table once and collects sections, keys and target strings, then compares the totals. A
// key added to the table or taken from it has to be reflected in the counts below.
TEST(TabellaTesti, LeChiaviCheIlClientLegge)
{
    const char* ordine[] = {"pulsanti",       "TextTornei",       "Generico",  "frmBurraco",   "frmConferma",
                            "frmCreaPrivato", "frmListaUtenti",   "dichiaro",  "frmMain",      "frmGestione",
                            "frmMenu",        "frmPoker",         "frmReport", "frmRiepilogo", "frmLegenda",
                            "frmSelBurraco",  "frmUploadImmagine"};
    std::vector<std::string> sezioni;
    std::set<std::string> chiavi;
    // Two entries pointing at the same string would make the later one overwrite the earlier, so
    // the addresses must differ as well as the keys.
    std::set<const QString*> valori;
    int predefiniti = 0;
    for (int i = 0; i < DefScritte::NumeroVoci(); ++i) {
        const DefScritte::VoceTesto& voce = DefScritte::Voci()[i];
        // A section is recorded when it differs from the one before. If the entries of one section
        // were split by another, as in pulsanti, Generico, pulsanti, it would be recorded twice
        // and the size check would fail.
        if (sezioni.empty() || sezioni.back() != voce.sezione)
            sezioni.push_back(voce.sezione);
        EXPECT_TRUE(chiavi.insert(std::string(voce.sezione) + "/" + voce.chiave).second) << voce.chiave;
        EXPECT_TRUE(valori.insert(voce.valore).second) << voce.chiave;
        // The comparison counts as 1 or 0, so this adds up the entries that have a default text.
        predefiniti += std::strlen(voce.predefinito) > 0;
    }
    EXPECT_EQ(DefScritte::NumeroVoci(), 365);
    EXPECT_EQ(predefiniti, 32);
    // This stops the test on a mismatch, because the loop below uses the same index in both lists
    // and would run past the shorter one.
    ASSERT_EQ(sezioni.size(), std::size(ordine)); // each section in one run, in the loader's order
    for (size_t i = 0; i < sezioni.size(); ++i)
        EXPECT_EQ(sezioni[i], ordine[i]);
}

TEST_F(Testi, SenzaFileOgniTestoPrendeIlSuoPredefinito)
{
    // The null array leaves the program folder without a language file, which is not an error: no
    // message and no request to close.
    Carica(QByteArray());
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(servizi.chiusure, 0);
    for (int i = 0; i < DefScritte::NumeroVoci(); ++i) {
        const DefScritte::VoceTesto& voce = DefScritte::Voci()[i];
        // This string does not hold its default as it stands, since the site address is put in
        // front of it. It is checked on its own further down.
        if (voce.valore == &DefScritte::frmMain::UrlLostPassword)
            continue;
        EXPECT_EQ(*voce.valore, QString::fromUtf8(voce.predefinito)) << voce.sezione << "/" << voce.chiave;
    }
    EXPECT_EQ(DefScritte::pulsanti::EntraCoppia, QStringLiteral("Entra in coppia"));
    EXPECT_EQ(DefScritte::pulsanti::Annulla, QStringLiteral("Annulla"));
    EXPECT_EQ(DefScritte::frmBurraco::VisualizzaScarti, QStringLiteral("Visualizza gli scarti"));
    EXPECT_EQ(DefScritte::TextTornei::PuntiPin, QStringLiteral("PB"));
    EXPECT_EQ(DefScritte::Generico::Smazzate, QStringLiteral("smazzate"));
    EXPECT_EQ(DefScritte::frmMenu::CarteCaricate, QStringLiteral("Le carte selezionate sono state caricate"));
    // An entry without a default ends up empty, and its absence from the file is not reported.
    EXPECT_EQ(DefScritte::Generico::TavoloN, QString());
    EXPECT_EQ(DefScritte::dichiaro::AvvisoDa, QString());
    // The lost-password page is the site address followed by the key's path.
    EXPECT_EQ(DefScritte::frmMain::UrlLostPassword, QStringLiteral("http:///"));
    EXPECT_EQ(DefScritte::UrlPagine, QStringLiteral("http:///"));
}

TEST_F(Testi, LeTabelleFisse)
{
    Carica(QByteArray());
    EXPECT_EQ(DefScritte::SuffissiSfondo[0], QString());
    EXPECT_EQ(DefScritte::SuffissiSfondo[1], QStringLiteral("1"));
    EXPECT_EQ(DefScritte::SuffissiSfondo[9], QStringLiteral("9"));
    // Values are counted from 1, the ace, and suits from 0. The value ends in a space and the suit
    // starts with "di", so the two can be joined as they are.
    EXPECT_EQ(DefScritte::NomiValori[1] + DefScritte::NomiSemi[0], QStringLiteral("l'Asso di cuori"));
    EXPECT_EQ(DefScritte::NomiValori[8] + DefScritte::NomiSemi[3], QStringLiteral("l'8 di picche"));
    EXPECT_EQ(DefScritte::NomiValori[12], QStringLiteral("la Regina "));
    // Exactly one space must close each of the thirteen names, or a joined name would run together
    // or show a gap.
    for (int v = 1; v <= 13; ++v)
        EXPECT_TRUE(DefScritte::NomiValori[v].endsWith(u' ') &&
                    !DefScritte::NomiValori[v].endsWith(QLatin1String("  ")));
    for (const QString& seme : DefScritte::NomiSemi)
        EXPECT_FALSE(seme.contains(u' ') && seme.endsWith(u' '));
    EXPECT_EQ(DefScritte::TestoLogin, QStringLiteral("Login"));
    // These two paths are made with backslashes and end in one, so a file name can be appended
    // directly. The avatar folder below uses forward slashes.
    EXPECT_EQ(DefScritte::PercorsoPulsanti, dir.Percorso() + QStringLiteral("\\immagini\\pulsanti\\"));
    EXPECT_EQ(DefScritte::PercorsoImmagini, dir.Percorso() + QStringLiteral("\\immagini\\"));
    // Avatars are written and cleaned: their folder is the user's cache, not the program folder.
    EXPECT_EQ(DefScritte::PercorsoAvatar, Percorsi::CartellaCache() + QStringLiteral("/immagini/avatar/"));
    EXPECT_EQ(DefScritte::UrlScaricamenti, modGestione::UrlAvatar);
    EXPECT_TRUE(DefScritte::TestoChatPubblica.startsWith(QStringLiteral("Inserisci 0 (zero)")));
}

TEST_F(Testi, UnFileParzialeConValoriVuotiESpaziati)
{
    // The literals join into one file. The homepage and the support address given under frmMenu
    // are the values that replace %s in the other sections.
    Carica("[frmMenu]\r\n"
           "UrlHomepage=www.sferanza.it\r\n"
           "mailSupporto=aiuto@sferanza.it\r\n"
           "[pulsanti]\r\n"
           "Annulla=\r\n"
           "Invia=   Manda\r\n"
           "[Generico]\r\n"
           "TavoloN=Tavolo\tn.\r\n"
           "OspiteRegistrati=Registrati su %s!\r\n"
           "[frmMain]\r\n"
           "SeProblemaPersiste=Se il problema persiste\\nscrivi a %s\r\n"
           "UrlLostPassword=password.php\r\n"
           "[frmListaUtenti]\r\n"
           "PuoiRegistrartiGratis=Vai su %s, 100%% gratis\r\n"
           "[dichiaro]\r\n"
           "ConsultaForum=Scrivi a %s\r\n"
           "AvvisoDa=Avviso da\r\n"
           "[frmCreaPrivato]\r\n"
           "NomeStanza=ignorato\r\n");
    EXPECT_TRUE(messaggi.isEmpty());
    EXPECT_EQ(DefScritte::pulsanti::Annulla, QString()); // present but empty: not the default
    // Spaces after the equals sign are dropped: "   Manda" is read as "Manda".
    EXPECT_EQ(DefScritte::pulsanti::Invia, QStringLiteral("Manda"));
    EXPECT_EQ(DefScritte::pulsanti::EntraCoppia, QStringLiteral("Entra in coppia"));
    // A real tab inside a value disappears without leaving a space, unlike the written-out \t,
    // which becomes a tab.
    EXPECT_EQ(DefScritte::Generico::TavoloN, QStringLiteral("Tavolon."));
    EXPECT_EQ(DefScritte::Generico::OspiteRegistrati, QStringLiteral("Registrati su www.sferanza.it!"));
    // As in printf, %% stands for one percent sign, so "100%% gratis" becomes "100% gratis" and
    // uses up no value.
    EXPECT_EQ(DefScritte::frmListaUtenti::PuoiRegistrartiGratis, QStringLiteral("Vai su www.sferanza.it, 100% gratis"));
    // The file holds a backslash followed by the letter n, and the loader turns the pair into a
    // line feed. For this key %s takes the support address, not the homepage.
    EXPECT_EQ(DefScritte::frmMain::SeProblemaPersiste,
              QStringLiteral("Se il problema persiste\nscrivi a aiuto@sferanza.it"));
    EXPECT_EQ(DefScritte::dichiaro::ConsultaForum, QStringLiteral("Scrivi a aiuto@sferanza.it"));
    EXPECT_EQ(DefScritte::frmMain::UrlLostPassword, QStringLiteral("http://www.sferanza.it/password.php"));
    // The text has no closing space, so that "llo Staff" can be attached to form "dallo Staff".
    EXPECT_EQ(DefScritte::dichiaro::AvvisoDa + QStringLiteral("llo Staff"), QStringLiteral("Avviso dallo Staff"));
    EXPECT_EQ(DefScritte::UrlPagine, QStringLiteral("http://www.sferanza.it/"));
    // The file gives NomeStanza under frmCreaPrivato, and that must not reach the string of the
    // same name that belongs to frmListaUtenti.
    EXPECT_EQ(DefScritte::frmListaUtenti::NomeStanza, QString());
}

TEST_F(Testi, UnTestoSenzaSegnapostoNonPrendeLIndirizzo)
{
    // F9 is ù in Windows-1252, the encoding of the language file. The value has no %s, so the
    // support address is not added anywhere, yet the written-out \t is still turned into a tab.
    Carica("[frmMenu]\r\nmailSupporto=aiuto@sferanza.it\r\n[frmMain]\r\nSeProblemaPersiste=Riprova\\tpi\xF9 tardi\r\n");
    EXPECT_EQ(DefScritte::frmMain::SeProblemaPersiste, QStringLiteral("Riprova\tpiù tardi"));
}

TEST_F(Testi, UnErroreFermaIlCaricamentoAQuellaChiaveEChiudeIlProgramma)
{
    struct Caso
    {
        QByteArray file;
        // The error number expected in the message. %d asks for a number where the value is text,
        // which gives 13; the second %s finds no value left, since there is one address for two
        // places, which gives 9.
        int numero;
    } casi[] = {
        {"[frmMenu]\r\nUrlHomepage=www.sferanza.it\r\n[Generico]\r\nOspiteRegistrati=Vai su %d\r\n", 13},
        {"[frmMenu]\r\nmailSupporto=a@b.it\r\n[Generico]\r\nOspiteRegistrati=Vai su %s e %s\r\n", 9},
    };
    for (const Caso& c : casi) {
        // Both cases share one fixture, so the messages and the count are reset before each load.
        messaggi.clear();
        servizi.chiusure = 0;
        Carica(c.file);
        // The size is asserted because the first element is read straight after; the same goes for
        // the four lines of the message.
        ASSERT_EQ(messaggi.size(), 1);
        EXPECT_EQ(titoli[0], QStringLiteral("Tessimora"));
        const QStringList righe = messaggi[0].split(u'\n');
        ASSERT_EQ(righe.size(), 4);
        EXPECT_EQ(righe[0], QStringLiteral("Si è verificato un errore in fase di caricamento dei file di linguaggio."));
        EXPECT_EQ(righe[1], QStringLiteral("Errore n° ") + QString::number(c.numero));
        EXPECT_FALSE(righe[2].isEmpty());
        EXPECT_EQ(righe[3], QStringLiteral("Provare a riavviare o contattare ") + modGestione::MailSupporto +
                                QStringLiteral(" specificando il tipo di errore."));
        EXPECT_EQ(servizi.chiusure, 1);
        // What came before the key is loaded, the key and what follows stay empty.
        EXPECT_EQ(DefScritte::pulsanti::Annulla, QStringLiteral("Annulla"));
        EXPECT_EQ(DefScritte::TextTornei::Annunciato, QStringLiteral("Annunciato"));
        // The strings are static and outlive a load, so text from an earlier one must not show
        // through here either. UrlPagine is empty too, although the homepage was given: the load
        // stopped before setting it.
        EXPECT_EQ(DefScritte::Generico::OspiteRegistrati, QString());
        EXPECT_EQ(DefScritte::Generico::InfoUtente, QString());
        EXPECT_EQ(DefScritte::frmBurraco::VisualizzaScarti, QString());
        EXPECT_EQ(DefScritte::UrlPagine, QString());
    }
}

// The language file that the build puts in the program folder.
TEST(FileDeiTesti, IlFileConsegnatoHaOgniChiaveESiCaricaSenzaErrori)
{
    // The folder comes from a macro defined by the build, so the file examined is the delivered
    // one and not a copy made by the test.
    const QString programma = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
    const QString file = programma + QStringLiteral("/testi/ita.ini");
    QFile grezzo(file);
    ASSERT_TRUE(grezzo.open(QIODevice::ReadOnly));
    const QByteArray bytes = grezzo.readAll();
    EXPECT_TRUE(bytes.contains("\r\n"));
    // C3 A8 is è in UTF-8, a frequent letter in Italian. In Windows-1252 it is the single byte E8,
    // so finding the pair means the file was saved in the wrong encoding.
    EXPECT_FALSE(bytes.contains("\xC3\xA8")) << "UTF-8 in un file Windows-1252";

    for (int i = 0; i < DefScritte::NumeroVoci(); ++i) {
        const DefScritte::VoceTesto& voce = DefScritte::Voci()[i];
        // The default passed here is a character that no text uses, so a key that is absent can be
        // told from one that is present but empty.
        const QString valore = ProfiloIni::LeggiStringa(
            QString::fromLatin1(voce.sezione), QString::fromLatin1(voce.chiave), QStringLiteral("\x01"), 1000, file);
        EXPECT_NE(valore, QStringLiteral("\x01")) << "manca " << voce.sezione << "/" << voce.chiave;
        EXPECT_FALSE(valore.isEmpty()) << "vuota " << voce.sezione << "/" << voce.chiave;
        // Where the table has a default, the delivered text must equal it, so the program reads
        // the same with or without the file. Changing one means changing the other.
        if (std::strlen(voce.predefinito) > 0) {
            EXPECT_EQ(valore, QString::fromUtf8(voce.predefinito)) << voce.sezione << "/" << voce.chiave;
        }
    }

    // This test has no fixture, so it keeps the folder itself and undoes the registrations at the
    // end. The services and the message list are locals and must not stay registered after it
    // returns.
    const QString prima = Percorsi::CartellaProgramma();
    ServiziFinti servizi;
    ServiziPrincipali::Registra(&servizi);
    QStringList messaggi;
    MessaggioDiSistema::ImpostaGestore([&](const QString& testo, const QString&) { messaggi << testo; });
    Percorsi::ImpostaCartellaProgramma(programma);
    modGestione::CaricaImpostazioni();
    DefScritte::Lingua = QStringLiteral("ita");
    DefScritte::CaricaScritte();
    // value(0) gives an empty string when the list is empty, so building the failure text is valid
    // even when there is no message.
    EXPECT_TRUE(messaggi.isEmpty()) << qPrintable(messaggi.value(0));
    EXPECT_EQ(servizi.chiusure, 0);
    EXPECT_FALSE(modGestione::Homepage.isEmpty());
    EXPECT_FALSE(modGestione::MailSupporto.isEmpty());
    // Finding the address inside the text shows that the delivered file still has its placeholder
    // and that the loader filled it.
    EXPECT_TRUE(DefScritte::frmMain::SeProblemaPersiste.contains(modGestione::MailSupporto));
    EXPECT_TRUE(DefScritte::Generico::OspiteRegistrati.contains(modGestione::Homepage));
    EXPECT_TRUE(DefScritte::frmMain::UrlLostPassword.startsWith(modGestione::UrlSito));
    EXPECT_TRUE(DefScritte::dichiaro::AvvisoDa.endsWith(QStringLiteral("da")));
    ServiziPrincipali::Registra(nullptr);
    MessaggioDiSistema::ImpostaGestore({});
    Percorsi::ImpostaCartellaProgramma(prima);
}

} // namespace
