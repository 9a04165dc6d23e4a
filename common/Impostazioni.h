// The user's settings file, Tessimora.ini in the user's config folder: section "Opzioni" holds the
// options menu's choices and the card size, section "Login" the remembered user name and the
// marker of the remembered password, whose secret lives in the desktop's secret store. The
// reading rules are plain functions, so each can be checked without a window; the options menu
// and the login window apply what they give.
#pragma once

#include "common/Registro.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Impostazioni {

// The settings file. The log server's account is read from it too.
QString FileImpostazioni();

// The keys of section "Opzioni", as the options menu and the login window hold them.
struct Opzioni
{
    bool NoAnimazioni = false;     // Animazioni
    bool NoSuoni = false;          // Suoni
    bool NoTrilli = false;         // Trilli
    bool NoAvatar = false;         // Avatar
    bool NoTutorial = false;       // Tutorial
    bool NoAvvisiTavolo = false;   // AvvisiTavolo
    int16_t Carte = 0;             // the deck; a number outside 0-2 ticks no deck and loads the standard one
    int16_t Ricordami = 0;         // the remember-me box: 0 clear, 1 ticked, 2 greyed (not ticked)
    float ScalaCarte = 0.70f;      // DimCarteIni / 100
    bool RiordinaCarte = false;    // RiordinaCarte
    bool OrdineCarte = false;      // OrdineCarte
    int16_t Sfondo = 0;            // the table background; a number outside 0-3 ticks none
    uint8_t PercentualeFont = 100; // DimFont: 80, 100, 120 or 140
};

// What the start-up takes from the file.
struct Lettura
{
    Opzioni opzioni;
    QString Username;
    // The remembered password in clear, for the login window's password box only.
    QString Password;
    // The keys whose text no reading rule accepts: each took its default, and the next save
    // writes it again. The program goes on; nobody is asked anything.
    QStringList ChiaviErrate;
};

// The reading rules. Each gives nothing for a text it does not accept.
// "True" or "False" (any letter case), or a number: 0 false, any other true.
std::optional<bool> LeggiVeroFalso(const QString& testo);
// A number that rounds to a state of the remember-me box: 0, 1 or 2.
std::optional<int16_t> LeggiStatoRicordami(const QString& testo);
// The leading number of the text (0 when there is none), rounded, halves to the even neighbour;
// nothing when it does not fit 16 bits.
std::optional<int16_t> LeggiIndice(const QString& testo);
// The leading number of the text as a card scale in percent: nothing outside the card size
// dialog's range, 20 to 130, where cards would vanish or cover the table.
std::optional<float> LeggiScalaCarte(const QString& testo);
// Exactly "80", "120" or "140" give that percent; any other text 100.
uint8_t LeggiPercentualeFont(const QString& testo);
// The chat font size in points for the base size and a percent, rounded, halves to even.
int16_t DimFontChat(int16_t dimFontBase, uint8_t percentuale);

// Reads the whole file; a missing file or key gives the defaults. An earlier version's Base64
// password is moved into the secret store and the file keeps only the marker (nothing when no
// store answers); a password value that cannot be read at all is wiped.
Lettura Leggi();

// The remember-me state the file holds now (0 when the key is missing or unreadable).
int16_t RicordamiNelFile();

// Writes the whole file as the options menu's save does: section "Opzioni" in its order, then
// "Username" = `ultimoUtente`. The remembered password is never replaced here: with
// remember-me ticked it stays as the last accepted login left it, otherwise it is wiped from
// the file and from the secret store. All the keys go into the file in one replacement of it, so
// a save stopped at any moment leaves either every old value or every new one. A run-time error
// while the values are made stops the save there: the keys before it are written, in one
// replacement too, and the error reaches the caller. False when the file or its folder cannot be
// written.
bool Scrivi(const Opzioni& opzioni, const QString& ultimoUtente);

// An accepted login, as the login window rewrites section "Login" after it.
struct LoginAccettato
{
    QString Nick;
    uint8_t TipoUtente = 0;
    QString Password;
    bool Ricordami = false;
    // The guest account's user name.
    QString UtenteVisitatore;
};

// Rewrites section "Login" after an accepted login. A guest login (user kind 0, or the guest
// account's name in any letter case) leaves the remembered name and password as they are; any
// other login remembers its nick (and makes it Generale::UltimoUtente) and, with remember-me
// ticked, its password. Remember-me clear wipes the remembered password. The name and the password
// are written in one replacement of the file.
void ScriviLogin(const LoginAccettato& login);

// Removes the temporary files that saves of earlier runs, stopped before they replaced the file,
// left beside it. The start-up calls it before it reads the file.
void TogliResiduiDiSalvataggio();

// The user's internal messages are switched off. The server keeps this for the account: the
// login answer gives it and every answer to the switch request flips it; the file does not hold
// it. The protocol sets it here; the menu item "Disattiva messaggi" shows it.
bool MailDisattiva();
void ImpostaMailDisattiva(bool disattiva);
// What shows the value after every change: the shared menu registers its item when it is made, and
// shows the value then; the stand-in shows it nowhere.
class VoceMailDisattiva : public Registro<VoceMailDisattiva>
{
public:
    virtual ~VoceMailDisattiva() = default;
    virtual void MostraMailDisattiva(bool /*disattiva*/) {}
};

} // namespace Impostazioni
