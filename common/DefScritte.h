// Every visible text of the client, read once at start-up from the language file into one named
// value per key (DefScritte::Generico::TavoloN is key TavoloN of section Generico), with the
// fixed tables that are not in the file: card words, background suffixes, picture folders.
#pragma once

#include <QString>

namespace DefScritte {

// Language code of the language file testi\<Lingua>.ini; set by the start-up.
extern QString Lingua;

#define TESTO(sezione, chiave, predefinito)                                                                            \
    namespace sezione {                                                                                                \
    extern QString chiave;                                                                                             \
    }
#include "common/DefScritte_Chiavi.inc"
#undef TESTO

extern QString SuffissiSfondo[10]; // "" then "1".."9": suffix of a table background by its number
extern QString UrlScaricamenti;    // base address of avatar downloads
extern QString NomiSemi[4];        // "di cuori" ... by suit 0-3
extern QString NomiValori[14];     // "l'Asso " ... "il Re " by value 1-13 (0 unused)
extern QString TestoLogin;         // caption of the login button
extern QString PercorsoPulsanti;   // program folder & "\immagini\pulsanti\"
extern QString PercorsoImmagini;   // program folder & "\immagini\"
extern QString PercorsoAvatar;     // the avatar cache, Generale::CartellaAvatar()
extern QString TestoChatPubblica;  // prompt of the staff command that switches the public chat
extern QString UrlPagine;          // base address of the site pages

// One key of the language file as the loader reads it.
struct VoceTesto
{
    const char* sezione;
    const char* chiave;
    const char* predefinito; // UTF-8
    QString* valore;
};

// The keys in the order the loader reads them.
const VoceTesto* Voci();
int NumeroVoci();

// Loads every text. Once at start-up, after the language and the site settings are set and
// before any window exists. A failure shows its message, requests the shutdown and returns;
// the texts from the failing key on stay empty.
void CaricaScritte();

} // namespace DefScritte
