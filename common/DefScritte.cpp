/*
 * Holds the program's texts and fills them from the ini file of the language named by Lingua,
 * which must be set before CaricaScritte runs. One list of keys is included twice, first to define
 * a string for each key and then to build the table that ties section, key and default to that
 * string, so the two cannot drift apart. Loading empties the table's texts, writes the fixed names
 * and paths, then walks the table; a failure ends in a message and a call to ChiudiSferanza.
 */
#include "common/DefScritte.h"

#include "common/Generale_Avatar.h"
#include "common/ServiziPrincipali.h"
#include "common/clsIni.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Percorsi.h"

#include <cstring>
#include <iterator>

namespace DefScritte {

QString Lingua;

// Each entry reopens the namespace of its section, so two sections may use the same key:
// UrlLostPassword of frmMain becomes frmMain::UrlLostPassword.
#define TESTO(sezione, chiave, predefinito)                                                                            \
    namespace sezione {                                                                                                \
    QString chiave;                                                                                                    \
    }
#include "common/DefScritte_Chiavi.inc"
#undef TESTO

QString SuffissiSfondo[10];
QString UrlScaricamenti;
QString NomiSemi[4];
QString NomiValori[14];
QString TestoLogin;
QString PercorsoPulsanti;
QString PercorsoImmagini;
QString PercorsoAvatar;
QString TestoChatPubblica;
QString UrlPagine;

namespace {

const VoceTesto TabellaVoci[] = {
#define TESTO(sezione, chiave, predefinito) {#sezione, #chiave, predefinito, &sezione::chiave},
#include "common/DefScritte_Chiavi.inc"
#undef TESTO
};

// Emptying first means that a load that fails midway leaves the texts it did not reach empty, not
// in the previous language.
void Svuota()
{
    for (const VoceTesto& voce : TabellaVoci)
        voce.valore->clear();
    UrlPagine.clear();
}

// The texts that take the site host or the support address once, when they are read.
QString Elabora(const VoceTesto& voce, const QString& letto)
{
    // The text is recognised by the address of its string, so an equal key in another section is
    // not mistaken for it.
    QString* v = voce.valore;
    if (v == &Generico::OspiteRegistrati || v == &frmListaUtenti::PuoiRegistrartiGratis)
        return modGestione::Formatta(letto, {modGestione::Homepage});
    if (v == &dichiaro::ConsultaForum || v == &frmMain::PerChiarimentiAdmin || v == &frmMain::SeProblemaPersiste)
        return modGestione::Formatta(letto, {modGestione::MailSupporto});
    if (v == &frmMain::UrlLostPassword)
        return modGestione::UrlSito + letto;
    return letto;
}

} // namespace

// The table has no end marker: walk it with NumeroVoci as the bound.
const VoceTesto* Voci()
{
    return TabellaVoci;
}

int NumeroVoci()
{
    return static_cast<int>(std::size(TabellaVoci));
}

void CaricaScritte()
{
    Svuota();
    try {
        SuffissiSfondo[0].clear();
        for (int i = 1; i <= 9; ++i)
            SuffissiSfondo[i] = QString::number(i);
        UrlScaricamenti = modGestione::UrlAvatar;

        NomiSemi[0] = QStringLiteral("di cuori");
        NomiSemi[1] = QStringLiteral("di quadri");
        NomiSemi[2] = QStringLiteral("di fiori");
        NomiSemi[3] = QStringLiteral("di picche");
        const char* valori[] = {"l'Asso ", "il 2 ", "il 3 ",  "il 4 ",     "il 5 ",      "il 6 ", "il 7 ",
                                "l'8 ",    "il 9 ", "il 10 ", "il Fante ", "la Regina ", "il Re "};
        // Values count from 1 and entry 0 stays empty. The trailing space lets a suit follow:
        // value 12 takes valori[11], "la Regina ", and with NomiSemi[0] reads "la Regina di
        // cuori".
        for (int v = 1; v <= 13; ++v)
            NomiValori[v] = QString::fromUtf8(valori[v - 1]);
        TestoLogin = QStringLiteral("Login");

        clsIni ini;
        const QString cartella = Percorsi::CartellaProgramma();
        ini.setFilename(cartella + QStringLiteral("\\testi\\") + Lingua + QStringLiteral(".ini"));

        PercorsoPulsanti = cartella + QStringLiteral("\\immagini\\pulsanti\\");
        PercorsoImmagini = cartella + QStringLiteral("\\immagini\\");
        // Avatars are downloaded and cleaned: they live in the user's cache, not the program folder.
        PercorsoAvatar = Generale::CartellaAvatar();
        TestoChatPubblica =
            QStringLiteral("Inserisci 0 (zero) per disattivare la chat pubblica o 1 (uno) per attivarla");

        const char* sezioneAttuale = nullptr;
        for (const VoceTesto& voce : TabellaVoci) {
            // The ini section is switched only when the entry's section differs from the one
            // before. The names are compared as text, since equal literals need not share an
            // address.
            if (!sezioneAttuale || std::strcmp(sezioneAttuale, voce.sezione) != 0) {
                // UrlPagine is set once the frmMenu entries are done, so it stays empty if loading
                // fails before that.
                if (sezioneAttuale && std::strcmp(sezioneAttuale, "frmMenu") == 0)
                    UrlPagine = modGestione::UrlSito;
                sezioneAttuale = voce.sezione;
                ini.setApplicationKey(QString::fromLatin1(voce.sezione));
            }
            *voce.valore =
                Elabora(voce, ini.GetValue(QString::fromLatin1(voce.chiave), QString::fromUtf8(voce.predefinito)));
        }
        // The loop sees a section end only when another begins; this covers frmMenu being the last
        // in the table.
        if (sezioneAttuale && std::strcmp(sezioneAttuale, "frmMenu") == 0)
            UrlPagine = modGestione::UrlSito;
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        // The wording is fixed here because the loaded texts may be the very ones that are
        // lacking.
        MessaggioDiSistema::Mostra(
            QStringLiteral("Si è verificato un errore in fase di caricamento dei file di linguaggio.\n") +
                QStringLiteral("Errore n° ") + QString::number(errore.Numero) + QLatin1Char('\n') + errore.Descrizione +
                QLatin1Char('\n') + QStringLiteral("Provare a riavviare o contattare ") + modGestione::MailSupporto +
                QStringLiteral(" specificando il tipo di errore."),
            QString::fromLatin1(NomeProdotto));
        ServiziPrincipali::Attuali().ChiudiSferanza();
    }
}

} // namespace DefScritte
