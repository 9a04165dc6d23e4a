/*
 * Moves the options and the remembered login between the settings file and memory. On reading,
 * each text goes through a rule that may refuse it, and a refused option keeps its default while
 * its key is listed for the caller. On saving, the new values are collected first and replace the
 * file's content together. Scrivi can only keep or wipe the remembered password; ScriviLogin is
 * what stores a new one after an accepted login. The switch for internal messages is held in
 * memory alone.
 */
#include "common/Impostazioni.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/clsIni.h"
#include "common/modBase64.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/ProfiloIni.h"
#include "platform/VbNumeri.h"

#include <QtGlobal>

#include <cmath>
#include <utility>

namespace Impostazioni {

namespace {

// The section and login names are shared by the reading and the writing side. The option keys are
// spelled out in both Leggi and Scrivi, and a key changed in one has to change in the other or its
// value is lost at the next start.
const QString SezioneOpzioni = QStringLiteral("Opzioni");
const QString SezioneLogin = QStringLiteral("Login");
const QString ChiaveUsername = QStringLiteral("Username");
const QString ChiavePassword = QStringLiteral("Password");

// The card size dialog's range, in percent.
constexpr double ScalaMinima = 20;
constexpr double ScalaMassima = 130;

clsIni Sezione(const QString& sezione)
{
    clsIni ini;
    ini.setFilename(FileImpostazioni());
    ini.setApplicationKey(sezione);
    return ini;
}

// These two words are what LeggiVeroFalso recognises before it tries the text as a number.
QString VeroFalso(bool valore)
{
    return valore ? QStringLiteral("True") : QStringLiteral("False");
}

// Reads one key with its rule; a text the rule refuses leaves `valore` at its default and is
// noted, so the rest of the file is still read.
template <typename T, typename Regola>
void LeggiChiave(const clsIni& ini, const char* chiave, const char* predefinito, Regola regola, T& valore,
                 QStringList& errate)
{
    const QString nome = QString::fromLatin1(chiave);
    const QString testo = ini.GetValue(nome, QString::fromLatin1(predefinito));
    // Tests whether the rule gave a value, not the value itself, so an accepted False or 0 is
    // stored like any other.
    if (const auto letto = regola(testo)) {
        valore = static_cast<T>(*letto);
        return;
    }
    errate << nome;
    Generale::AnnotaSviluppo(
        QStringLiteral("Impostazioni: il valore \"%1\" di %2 non è valido, vale quello predefinito.")
            .arg(testo, QLatin1String(chiave)));
}

// The remembered password from its stored form. An earlier version's Base64 value is moved into
// the secret store at once, so the file never keeps it; one that cannot be read is wiped.
QString LeggiPassword(const clsIni& login, QStringList& errate)
{
    const QString valore = login.GetValue(ChiavePassword, {});
    if (!modGestione::FormaAntica(valore))
        return modGestione::DecodificaPassword(valore);
    QString password;
    try {
        password = modGestione::DecodificaPassword(valore);
    } catch (const ErroreVB&) {
        errate << ChiavePassword;
        Generale::AnnotaSviluppo(
            QStringLiteral("Impostazioni: la password ricordata non si legge e viene cancellata."));
        login.SetValue(ChiavePassword, {});
        return {};
    }
    login.SetValue(ChiavePassword, modGestione::CodificaPassword(password));
    return password;
}

} // namespace

QString FileImpostazioni()
{
    return Percorsi::CartellaConfigurazione() + QLatin1Char('/') + QLatin1String(NomeProdotto) + QStringLiteral(".ini");
}

std::optional<bool> LeggiVeroFalso(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Not one of the two words, so it has to be a number: "0" gives false, "-1" true, and a text
    // that does not convert gives nothing.
    try {
        return Vb::CDbl(t) != 0;
    } catch (const ErroreVB&) {
        return std::nullopt;
    }
}

std::optional<int16_t> LeggiStatoRicordami(const QString& testo)
{
    try {
        // Rounded before the comparison: "1.4" becomes 1 and is accepted, "2.6" becomes 3 and is
        // refused.
        const double stato = Vb::ArrotondaPari(Vb::CDbl(testo));
        if (stato == 0 || stato == 1 || stato == 2)
            return static_cast<int16_t>(stato);
    } catch (const ErroreVB&) {
    }
    return std::nullopt;
}

std::optional<int16_t> LeggiIndice(const QString& testo)
{
    try {
        // A text with no number in it reads as 0 and so is not reported as wrong, while "40000"
        // overflows 16 bits in CInt and gives nothing.
        return Vb::CInt(Vb::Val(testo));
    } catch (const ErroreVB&) {
        return std::nullopt;
    }
}

std::optional<float> LeggiScalaCarte(const QString& testo)
{
    const double percento = Vb::Val(testo);
    // Both limits are accepted, so "130" gives 1.3. A text without a number reads as 0 and falls
    // below the minimum. Written as a negation, the test would refuse a NaN too.
    if (!(percento >= ScalaMinima && percento <= ScalaMassima))
        return std::nullopt;
    return static_cast<float>(percento / 100);
}

uint8_t LeggiPercentualeFont(const QString& testo)
{
    // The text is compared as it stands, without trimming, so " 120" gives 100.
    if (testo == QLatin1String("80"))
        return 80;
    if (testo == QLatin1String("120"))
        return 120;
    if (testo == QLatin1String("140"))
        return 140;
    return 100;
}

int16_t DimFontChat(int16_t dimFontBase, uint8_t percentuale)
{
    // A base of 9 at 120 percent is 10.8 and gives 11. A result beyond 16 bits makes CInt raise an
    // error.
    return Vb::CInt(static_cast<double>(dimFontBase) * percentuale / 100);
}

// Reading can also change the file: LeggiPassword rewrites or wipes a password kept in the old
// form.
Lettura Leggi()
{
    Lettura l;
    Opzioni& o = l.opzioni;
    QStringList& e = l.ChiaviErrate;
    const clsIni opzioni = Sezione(SezioneOpzioni);
    // The key names the feature but its value is the "off" switch: Animazioni=True means no
    // animations. A missing key reads as "0", which the rule accepts as false, so it is not listed
    // among the wrong ones.
    LeggiChiave(opzioni, "Animazioni", "0", LeggiVeroFalso, o.NoAnimazioni, e);
    LeggiChiave(opzioni, "Suoni", "0", LeggiVeroFalso, o.NoSuoni, e);
    LeggiChiave(opzioni, "Avatar", "0", LeggiVeroFalso, o.NoAvatar, e);
    LeggiChiave(opzioni, "Ricordami", "0", LeggiStatoRicordami, o.Ricordami, e);
    LeggiChiave(opzioni, "Tutorial", "0", LeggiVeroFalso, o.NoTutorial, e);
    LeggiChiave(opzioni, "RiordinaCarte", "0", LeggiVeroFalso, o.RiordinaCarte, e);
    LeggiChiave(opzioni, "OrdineCarte", "0", LeggiVeroFalso, o.OrdineCarte, e);
    LeggiChiave(opzioni, "Trilli", "0", LeggiVeroFalso, o.NoTrilli, e);
    LeggiChiave(opzioni, "AvvisiTavolo", "0", LeggiVeroFalso, o.NoAvvisiTavolo, e);
    // This rule turns any unknown text into 100 instead of refusing it, so the key can never be
    // listed as wrong.
    o.PercentualeFont = LeggiPercentualeFont(opzioni.GetValue(QStringLiteral("DimFont"), QStringLiteral("100")));
    LeggiChiave(opzioni, "Carte", "0", LeggiIndice, o.Carte, e);
    LeggiChiave(opzioni, "Sfondo", "0", LeggiIndice, o.Sfondo, e);
    LeggiChiave(opzioni, "DimCarteIni", "70", LeggiScalaCarte, o.ScalaCarte, e);

    const clsIni login = Sezione(SezioneLogin);
    l.Username = login.GetValue(ChiaveUsername, {});
    l.Password = LeggiPassword(login, e);
    return l;
}

int16_t RicordamiNelFile()
{
    return LeggiStatoRicordami(Sezione(SezioneOpzioni).GetValue(QStringLiteral("Ricordami"), QStringLiteral("0")))
        .value_or(0);
}

bool Scrivi(const Opzioni& o, const QString& ultimoUtente)
{
    // One replacement of the file for the whole save: a save stopped halfway must not leave the
    // file with some options new and some old.
    clsIni::Modifiche modifiche(FileImpostazioni());
    const auto scrivi = [&](const char* chiave, const QString& valore) {
        modifiche.SetValue(SezioneOpzioni, QString::fromLatin1(chiave), valore);
    };
    try {
        scrivi("Animazioni", VeroFalso(o.NoAnimazioni));
        scrivi("Suoni", VeroFalso(o.NoSuoni));
        scrivi("Trilli", VeroFalso(o.NoTrilli));
        scrivi("Avatar", VeroFalso(o.NoAvatar));
        scrivi("Tutorial", VeroFalso(o.NoTutorial));
        scrivi("AvvisiTavolo", VeroFalso(o.NoAvvisiTavolo));
        scrivi("Carte", QString::number(o.Carte));
        scrivi("Ricordami", QString::number(o.Ricordami));
        // The scale goes back to a whole percent. 0.70 as a float is slightly less than 0.7, so
        // the product is just under 70 and needs the rounding to be saved as 70.
        scrivi("DimCarteIni", QString::number(Vb::CLng(static_cast<double>(o.ScalaCarte) * 100)));
        scrivi("RiordinaCarte", VeroFalso(o.RiordinaCarte));
        scrivi("OrdineCarte", VeroFalso(o.OrdineCarte));
        scrivi("Sfondo", QString::number(o.Sfondo));
        // Any other percent is not written, and the file keeps the DimFont it had.
        const uint8_t p = o.PercentualeFont;
        if (p == 80 || p == 100 || p == 120 || p == 140)
            scrivi("DimFont", QString::number(p));
    } catch (...) {
        // A run-time error stops the save where it happened, and what came before it still counts.
        modifiche.Scrivi();
        // The error leaves before section "Login" is touched, so the user name and the password
        // stay as they were.
        throw;
    }

    modifiche.SetValue(SezioneLogin, ChiaveUsername, ultimoUtente);
    // Only an accepted login stores a password (ScriviLogin): a save after a refused or a guest
    // login, or before any, must not put another password in the place of the remembered one.
    const bool dimentica = o.Ricordami != 1 && !Sezione(SezioneLogin).GetValue(ChiavePassword, {}).isEmpty();
    // The greyed state 2 counts as not ticked here, like 0. When the file holds no password text
    // there is nothing to wipe, and the secret store is not called.
    if (dimentica)
        modifiche.SetValue(SezioneLogin, ChiavePassword, {});
    const bool scritte = modifiche.Scrivi();
    // The secret goes after the file's marker, so a stop between the two does not leave a marker
    // that points to a missing secret.
    if (dimentica)
        modGestione::DimenticaPassword();
    return scritte;
}

void ScriviLogin(const LoginAccettato& a)
{
    // The old values are read before anything changes: a guest login writes them back, and the old
    // password text decides at the end whether the secret store has to be cleared.
    const clsIni login = Sezione(SezioneLogin);
    const QString username = login.GetValue(ChiaveUsername, {});
    const QString password = login.GetValue(ChiavePassword, {});
    const bool ospite = a.TipoUtente == 0 || a.Nick.compare(a.UtenteVisitatore, Qt::CaseInsensitive) == 0;
    // The name and the password it goes with are replaced together.
    clsIni::Modifiche modifiche(FileImpostazioni());
    if (ospite) {
        modifiche.SetValue(SezioneLogin, ChiaveUsername, username);
    } else {
        modifiche.SetValue(SezioneLogin, ChiaveUsername, a.Nick);
        Generale::UltimoUtente = a.Nick;
    }
    // The clear box is tested first, so it wipes the remembered password even after a guest login.
    // With the box ticked, a guest's own password is not stored and the earlier text is written
    // back.
    if (!a.Ricordami)
        modifiche.SetValue(SezioneLogin, ChiavePassword, {});
    else if (ospite)
        modifiche.SetValue(SezioneLogin, ChiavePassword, password);
    else
        modifiche.SetValue(SezioneLogin, ChiavePassword, modGestione::CodificaPassword(a.Password));
    modifiche.Scrivi();
    if (!a.Ricordami && !password.isEmpty())
        modGestione::DimenticaPassword();
}

void TogliResiduiDiSalvataggio()
{
    ProfiloIni::TogliTemporanei(FileImpostazioni());
}

namespace {

// False until ImpostaMailDisattiva is first called.
bool mailDisattiva = false;

} // namespace

bool MailDisattiva()
{
    return mailDisattiva;
}

void ImpostaMailDisattiva(bool disattiva)
{
    // Set before the display is told, so a display that asks MailDisattiva while updating gets the
    // new value.
    mailDisattiva = disattiva;
    VoceMailDisattiva::Attuali().MostraMailDisattiva(disattiva);
}

} // namespace Impostazioni
