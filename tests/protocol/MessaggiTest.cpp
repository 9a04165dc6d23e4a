// Every client message with a layout, sent over a real link: the bytes the server receives are
// written here by hand from the message tables.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Messaggi.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/protocol/AmbienteProtocollo.h"

#include <set>

namespace {

using Generale::AzioneClient;
using enum Generale::AzioneClient;

// One call of CreaPac and the bytes it must put on the wire. A packet opens with 8 bytes: the
// total length in four, header included, the room in two and the action in two. Integers are
// little-endian and texts end with a zero byte. InfoTavolo with 1234 is 12 bytes long: 0C000000,
// room 0100, action 0E00, then 1234 as D2040000. The spaces in the hex strings merely group the
// fields.
struct CasoMessaggio
{
    // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* nome;
    AzioneClient azione;
    // Parameters in the order callers pass them, which is not always the order on the wire:
    // BanUtente takes (1, "Bob", 7) but writes the 7 before the name. Lists differ too. CalaCarte
    // and AttaccaCarte skip element 0, so a count of 3 with (0, 5, 18, 54) writes 03 05 12 36,
    // while chat recipients and the lists of actions 57 and 58 are written from element 0.
    QVariantList parametri;
    // The packet, or nullptr when nothing is sent.
    const char* pacchetto;
    // Goes into bytes 4 and 5 of the header. A few rows use 3 or 6, to show that the room comes
    // from the call and is not fixed at 1.
    int16_t stanza = 1;
    // False for the login rows, since a logged-in client refuses a login (LoginGiaAttivo expects
    // nothing), and for rows that show an action passing before the login.
    bool loggato = true;
    // Read only by the login, whose last byte depends on it: 00 for "ita", 01 for "pt", 02 for
    // "en", 03 for "esp". A language outside these, such as "fr", falls back to 00.
    const char* lingua = "ita";
};

// Builds a parameter list in which an inner list counts as one element: L({1, 2, L({"Al", "Bo"}),
// "x"}) has four entries, the third being a list. Plain text literals become QString values inside
// the QVariant.
QVariantList L(std::initializer_list<QVariant> voci)
{
    return QVariantList(voci);
}

// Decodes a literal holding characters outside ASCII explicitly as UTF-8. The packet then carries
// one Windows-1252 byte per character: "ò" becomes F2 and the euro 80, while a character with no
// code there, such as "✓", becomes 3F, the question mark. An emoji, two units in a QString, still
// gives a single 3F.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Lets GoogleTest show the row by name when a case fails.
void PrintTo(const CasoMessaggio& caso, std::ostream* os)
{
    *os << caso.nome;
}

// clang-format off
const CasoMessaggio CasiMessaggio[] = {
    // Connection and login.
    {"Saluto", PacSaluto, {}, "08000000 0100 0F27"},
    {"SalutoSala3", PacSaluto, {}, "08000000 0300 0F27", 3},
    {"SalutoPrimaDelLogin", PacSaluto, {}, "08000000 0100 0F27", 1, false},
    {"ListaStanze", PacListaStanze, {}, "08000000 0100 5500", 1, false},
    {"Login", PacLogin, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 00", 1, false},
    {"LoginPt", PacLogin, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 01", 1, false, "pt"},
    {"LoginEn", PacLogin, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 02", 1, false, "en"},
    {"LoginEsp", PacLogin, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 03", 1, false, "esp"},
    {"LoginAltraLingua", PacLogin, L({"Anna", "segreto"}), "1A000000 0100 0100 416E6E6100 7365677265746F00 49443100 00", 1, false, "fr"},
    {"LoginGiaAttivo", PacLogin, L({"Anna", "segreto"}), nullptr},
    {"Logout", PacLogout, {}, "08000000 0100 0700"},
    // Rooms.
    {"InfoStanzaDellaSalaScelta", PacInfoStanza, {}, "08000000 0600 5600", 6},
    {"VaiStanza", PacVaiStanza, L({3}), "0C000000 0100 5400 03000000"},
    // Lobby lists and details.
    {"ListaTavoli", PacListaTavoli, {}, "08000000 0100 2A00"},
    {"ListaUtenti", PacListaUtenti, L({2}), "09000000 0100 2B00 02"},
    {"InfoTavolo", PacInfoTavolo, L({1234}), "0C000000 0100 0E00 D2040000"},
    {"VaiTavoloDaTesto", PacVaiTavolo, L({"1234"}), "0C000000 0100 2D00 D2040000"},
    {"VaiTavoloAltraSala", PacVaiTavolo, L({70000}), "0C000000 0300 2D00 70110100", 3},
    {"TavoliUtente", PacTavoliUtente, L({"Anna"}), "0D000000 0100 2E00 416E6E6100"},
    {"RiepilogoUtente", PacRiepilogoUtente, L({2, "Bob"}), "0D000000 0100 2300 02 426F6200"},
    {"CercaUtenteVuoto", PacCercaUtente, L({""}), "09000000 0100 5700 00"},
    // Friend and black lists.
    {"RichiediListaNera", PacRichiediLista, L({1}), "09000000 0100 5900 01"},
    {"AggiungiAmico", PacModificaLista, L({0, 0, "Zio"}), "0E000000 0100 5A00 00 00 5A696F00"},
    {"AzzeraListaNera", PacModificaLista, L({1, 2, ""}), "0B000000 0100 5A00 01 02 00"},
    // Chat.
    {"ChatSala", PacChat, L({0, "ciao"}), "0E000000 0100 0800 00 6369616F00"},
    {"ChatPrivata", PacChat, L({1, 1, L({"Anna"}), "ciao"}), "14000000 0100 0800 01 01 416E6E6100 6369616F00"},
    {"ChatPrivataADue", PacChat, L({1, 2, QStringList{"Al", "Bo"}, "x"}), "12000000 0100 0800 01 02 416C00 426F00 7800"},
    {"Trillo", PacChat, L({1, 1, L({"Bo"}), "Hai ricevuto un trillo da "}),
     "28000000 0100 0800 01 01 426F00 48616920726963657675746F20756E207472696C6C6F20646120 00"},
    {"ChatTavolo", PacChat, L({2, 1234, "ok"}), "10000000 0100 0800 02 D2040000 6F6B00"},
    {"ChatSottotipo3", PacChat, L({3, -2, "a"}), "0D000000 0100 0800 03 FEFF 6100"},
    {"ChatSottotipo4", PacChat, L({4, 1, L({"Al"}), "b"}), "0F000000 0100 0800 04 01 416C00 6200"},
    {"ChatSottotipo5", PacChat, L({5, "z"}), "0B000000 0100 0800 05 7A00"},
    {"ChatSottotipo6", PacChat, L({6, "z"}), nullptr},
    // Moderation and staff.
    {"EspelliGiocatore", PacEspelliGiocatore, L({1234, "Bob"}), "10000000 0100 2F00 D2040000 426F6200"},
    {"BanUtente", PacBanUtente, L({1, "Bob", 7}), "0F000000 0100 3000 01 0700 426F6200"},
    {"BanCPU", PacBanCPU, L({1, "Bob"}), "0D000000 0100 3100 01 426F6200"},
    {"BanChat", PacBanChat, L({0, "Bob", 3}), "0F000000 0100 3200 00 0300 426F6200"},
    {"KickServer", PacKickServer, L({"Bob"}), "0C000000 0100 3300 426F6200"},
    {"ModificaTipoUtente", PacModificaTipoUtente, L({4, "Bob"}), "0D000000 0100 3400 04 426F6200"},
    {"CreaStanza", PacCreaStanza, L({10, "pw", "Sala", 1, 0}), "13000000 0100 3500 0A 707700 53616C6100 01 00"},
    {"ChatPubblicaOn", PacChatPubblica, L({"1"}), "09000000 0100 4600 01"},
    {"ChatPubblicaOff", PacChatPubblica, L({"0"}), "09000000 0100 4600 00"},
    {"AzzeraClassifica", PacAzzeraClassifica, L({2}), "09000000 0100 4D00 02"},
    {"Stealth", PacStealth, L({"1"}), "09000000 0100 5800 01"},
    // Opening and entering tables.
    {"CreaTavolo", PacCreaTavolo, L({2, 1005, 60, 4, 0, 100}), "12000000 0100 4500 02 ED03 3C 04 00 64000000"},
    {"CreaTavoloAltroGioco", PacCreaTavolo, L({1, 1005, 60, 4, 0, 100}), nullptr},
    {"Azione13", PacAzione13, L({2, 2005, 30, 2, 1, 0}), "12000000 0100 0D00 02 D507 1E 02 01 00000000"},
    {"Azione13SenzaGioco", PacAzione13, L({255, 0, 0, 0, 0, 0}), nullptr},
    {"CreaTavoloPrivato", PacCreaTavoloPrivato, L({2, 1, 1005, 120, 2, "abcde"}), "14000000 0100 0F00 02 01 ED03 78 02 6162636465 00"},
    {"CreaTavoloPrivatoAltroGioco", PacCreaTavoloPrivato, L({3, 1, 1005, 120, 2, "abcde"}), nullptr},
    {"EntraTavoloPrivato", PacEntraTavoloPrivato, L({"pw", "Bob"}), "0F000000 0100 1000 707700 426F6200"},
    {"CreaTavoloCoppia", PacCreaTavoloCoppia, L({2, 1, 1005, 60, 4, 1, 300, 3, "Al"}),
     "18000000 0100 1F00 02 01 ED03 3C 04 01 2C010000 0300 416C00"},
    {"CreaTavoloCoppiaAltroGioco", PacCreaTavoloCoppia, L({4, 1, 1005, 60, 4, 1, 300, 3, "Al"}), nullptr},
    {"AnnullaRichiesta", PacAnnullaRichiesta, L({2, 0, 1, "Al"}), "0E000000 0100 2100 02 00 01 416C00"},
    {"RispostaInvitoSi", PacRispostaInvito, L({2, 0, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}),
     "1A000000 0100 2200 02 00 01 D507 3C 04 00 F4010000 00 0300 416C00"},
    {"RispostaInvitoNoSenzaCoppia", PacRispostaInvito, L({2, 0, 0, 2005, 60, 4, 1, 500, 1, 3, "Al"}),
     "1A000000 0100 2200 02 00 00 D507 3C 04 01 F4010000 01 0300 416C00"},
    {"RispostaInvitoAltroGioco", PacRispostaInvito, L({4, 0, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}), nullptr},
    {"RispostaInvitoNonDiSquadra", PacRispostaInvito, L({2, 1, 1, 2005, 60, 4, 0, 500, 0, 3, "Al"}), nullptr},
    {"RispostaSfida", PacRispostaSfida, L({4, 1, 0, 1, 2, 3, 0, "Al"}), nullptr},
    // At the table.
    {"Siediti", PacSiediti, L({1234, 2, 0}), "11000000 0100 0300 D2040000 02 00000000"},
    {"EsciTavolo", PacEsciTavolo, L({1234}), "0C000000 0100 0600 D2040000"},
    {"AggiornaTavolo", PacAggiornaTavolo, L({1234}), "0C000000 0100 0200 D2040000"},
    {"ConfermaTurno", PacConfermaTurno, L({1234}), "0C000000 0100 1700 D2040000"},
    {"PescaMazzo", PacPescaMazzo, L({1234}), "0C000000 0100 1900 D2040000"},
    {"PrendiScarti", PacPrendiScarti, L({1234}), "0C000000 0100 1A00 D2040000"},
    {"CalaCarte", PacCalaCarte, L({1234, 3, L({0, 5, 18, 54})}), "10000000 0100 1B00 D2040000 03 05 12 36"},
    {"AttaccaCarte", PacAttaccaCarte, L({1234, 7, 2, L({0, 53, 1})}), "10000000 0100 1C00 D2040000 07 02 35 01"},
    {"Scarta", PacScarta, L({1234, 54}), "0D000000 0100 1D00 D2040000 36"},
    {"ProponiPatta", PacProponiPatta, L({1234}), "0C000000 0100 2500 D2040000"},
    {"RispostaPatta", PacRispostaPatta, L({1234, 1}), "0D000000 0100 2600 D2040000 01"},
    {"StatoTavolo", PacStatoTavolo, L({1234}), "0C000000 0100 2900 D2040000"},
    {"RispostaRivincita", PacRispostaRivincita, L({1234, 0}), "0D000000 0100 5200 D2040000 00"},
    {"ChiamaBot", PacChiamaBot, L({1234}), "0C000000 0100 6500 D2040000"},
    // Layouts that nothing sends.
    {"Azione4", PacAzione4, L({1, 2}), "0D000000 0100 0400 01000000 02"},
    {"Azione5", PacAzione5, L({1234, L({1, 2, 3}), L({5, -3, -107}), QVariantList{}, 1, 0, 2}),
     "18000000 0100 0500 D2040000 010203 FF 04 3402 3506 FF FF 00"},
    {"Azione5GruppiVuoti", PacAzione5, L({7, L({0}), L({0}), L({255, 3, -2}), 2, 1, 0}),
     "13000000 0100 0500 07000000 FF FF FF 02 3401 01"},
    {"Azione9", PacAzione9, L({1, 70000}), "10000000 0100 0900 01000000 70110100"},
    {"Azione10", PacAzione10, L({1, 2}), "0D000000 0100 0A00 01000000 02"},
    {"Azione11", PacAzione11, L({1, 2}), "0D000000 0100 0B00 01000000 02"},
    {"Azione12", PacAzione12, L({1, -1}), "10000000 0100 0C00 01000000 FFFFFFFF"},
    {"Azione17", PacAzione17, L({1, 2, 3, 4, 500}), "13000000 0100 1100 01000000 02 03 04 F401 0000"},
    {"Azione18", PacAzione18, L({1, 2, -300}), "0F000000 0100 1200 01000000 02 D4FE"},
    {"Azione19", PacAzione19, L({1}), "0C000000 0100 1300 01000000"},
    {"Azione20", PacAzione20, L({1, 2, 3}), "0E000000 0100 1400 01000000 02 03"},
    {"Azione21", PacAzione21, L({1, 2, 3, 4, 5}), "10000000 0100 1500 01000000 02 03 04 05"},
    {"Azione22", PacAzione22, L({1, 2}), "0D000000 0100 1600 01000000 02"},
    {"Azione24", PacAzione24, L({1, 2}), "10000000 0100 1800 01000000 02000000"},
    {"Azione39", PacAzione39, L({32767, -32768}), "0C000000 0100 2700 FF7F 0080"},
    {"Azione44", PacAzione44, L({"a", "bc"}), "0D000000 0100 2C00 6100 626300"},
    {"Azione57", PacAzione57, L({1, 2, L({9, 10})}), "0F000000 0100 3900 01000000 02 09 0A"},
    {"Azione58", PacAzione58, L({1, 5, 6, 3, L({7, 8, 9})}), "12000000 0100 3A00 01000000 05 06 03 07 08 09"},
    {"Azione59", PacAzione59, L({1, 2}), "0D000000 0100 3B00 01000000 02"},
    {"Azione60", PacAzione60, L({1, 2}), "0D000000 0100 3C00 01000000 02"},
    {"Azione78", PacAzione78, {}, "08000000 0100 4E00"},
    {"Azione1000", PacAzione1000, {}, "08000000 0100 E803"},
    // Tournaments.
    {"ListaTornei", PacListaTornei, L({2}), "09000000 0100 4800 02"},
    {"InfoTorneo", PacInfoTorneo, L({77}), "0C000000 0100 4900 4D000000"},
    {"IscrizioneTorneoAperto", PacIscrizioneTorneo, L({77, ""}), "0D000000 0100 4A00 4D000000 00"},
    {"IscrizioneTorneoRiservato", PacIscrizioneTorneo, L({"77", "pw"}), "0F000000 0100 4A00 4D000000 707700"},
    {"CancellaIscrizione", PacCancellaIscrizione, L({77}), "0C000000 0100 4B00 4D000000"},
    {"ConfermaFase", PacConfermaFase, L({77, 1}), "0D000000 0100 4C00 4D000000 01"},
    // Profile, notice board and prize shop.
    {"RichiediProfilo", PacRichiediProfilo, L({"Bob"}), "0C000000 0100 4300 426F6200"},
    {"AggiornaProfiloVuoto", PacAggiornaProfilo, L({"", "", "", "", "", ""}), "0E000000 0100 4400 00 00 00 00 00 00"},
    {"AggiornaProfilo", PacAggiornaProfilo, L({"ciao", "05/03/1980", "Roma", "RM", "", "M"}),
     "23000000 0100 4400 6369616F00 30352F30332F3139383000 526F6D6100 524D00 00 4D00"},
    {"RichiediBacheca", PacRichiediBacheca, L({"Bob"}), "0C000000 0100 5B00 426F6200"},
    {"ListaPremi", PacListaPremi, {}, "08000000 0100 6100"},
    {"AcquistaPremio", PacAcquistaPremio, L({"12"}), "0A000000 0100 6200 0C00"},
    // Mail.
    {"ListaMailRicevute", PacListaMail, L({"1"}), "09000000 0100 5C00 01"},
    {"ListaMailInviate", PacListaMail, L({"0"}), "09000000 0100 5C00 00"},
    {"InviaMail", PacInviaMail, L({"Bob", "Ogg", "Testo\r\nriga"}), "1C000000 0100 5D00 426F6200 4F676700 546573746F0D0A7269676100"},
    {"LeggiMail", PacLeggiMail, L({55, 1}), "0D000000 0100 5E00 37000000 01"},
    {"CancellaMail", PacLeggiMail, L({55, 0}), "0D000000 0100 5E00 37000000 00"},
    {"DisattivaMessaggi", PacDisattivaMessaggi, L({"1"}), "09000000 0100 5F00 01"},
    // Avatar, password and reports.
    {"CancellaAvatar", PacCancellaAvatar, {}, "08000000 0100 3600"},
    {"CambiaPassword", PacCambiaPassword, L({"nuova"}), "0F000000 0100 2800 00 6E756F766100"},
    {"SegnalaUtente", PacSegnalaUtente, L({1234}), "0C000000 0100 6300 D2040000"},
    {"InviaReport", PacInviaReport, L({"Ehi"}), "0C000000 0100 6400 45686900"},
    // Text fields: accented letters, the euro, characters Windows-1252 lacks, control characters, the
    // bytes Windows-1252 leaves unassigned.
    {"TestoAccentato", PacTavoliUtente, L({U("Niccolò")}), "10000000 0100 2E00 4E6963636F6CF200"},
    {"TestoEuro", PacCercaUtente, L({U("5€")}), "0B000000 0100 5700 358000"},
    {"TestoSenzaCodice", PacCercaUtente, L({U("a✓b")}), "0C000000 0100 5700 613F6200"},
    {"TestoLetteraSenzaCodice", PacCercaUtente, L({U("ā")}), "0A000000 0100 5700 3F00"},
    {"TestoFuoriDalPianoBase", PacCercaUtente, L({U("a😀")}), "0B000000 0100 5700 613F00"},
    {"TestoConNul", PacCercaUtente, L({QString::fromUtf16(u"a\0b", 3)}), "0B000000 0100 5700 616200"},
    {"TestoConControlloC0", PacCercaUtente, L({QString::fromUtf16(u"a\x01\x1Bz", 4)}), "0B000000 0100 5700 617A00"},
    {"TestoConCancella", PacCercaUtente, L({QString::fromUtf16(u"a\x7Fz", 3)}), "0C000000 0100 5700 617F7A00"},
    {"TestoConByteNonAssegnati", PacCercaUtente, L({QString::fromUtf16(u"\x81\x8D\x8F\x90\x9D", 5)}), "0E000000 0100 5700 818D8F909D00"},
    // U+0085 is no character of Windows-1252: its byte 85 is the ellipsis.
    {"TestoConControlloC1SenzaCodice", PacCercaUtente, L({QString::fromUtf16(u"a\x85z", 3)}), "0C000000 0100 5700 613F7A00"},
    {"TestoConTabulazione", PacCercaUtente, L({U("a\tb")}), "0C000000 0100 5700 610962 00"},
    {"TestoDaNumero", PacTavoliUtente, L({12}), "0B000000 0100 2E00 313200"},
    // Numeric limits and conversions.
    {"Byte255", PacListaUtenti, L({255}), "09000000 0100 2B00 FF"},
    {"ByteMetaVersoIlPari", PacListaUtenti, L({2.5}), "09000000 0100 2B00 02"},
    {"ByteMetaVersoIlPariInSu", PacListaUtenti, L({3.5}), "09000000 0100 2B00 04"},
    {"ByteDaTesto", PacListaUtenti, L({"7"}), "09000000 0100 2B00 07"},
    {"ByteDaTestoConNumeroIniziale", PacDisattivaMessaggi, L({"1 sì"}), "09000000 0100 5F00 01"},
    {"ByteDaTestoSenzaNumero", PacListaMail, L({"niente"}), "09000000 0100 5C00 00"},
    {"InteroMinimo", PacAcquistaPremio, L({-32768}), "0A000000 0100 6200 0080"},
    {"LungoMassimo", PacInfoTavolo, L({2147483647}), "0C000000 0100 0E00 FFFFFF7F"},
    {"LungoMenoUno", PacInfoTavolo, L({-1}), "0C000000 0100 0E00 FFFFFFFF"},
    {"LungoDaDecimale", PacInfoTavolo, L({1.5}), "0C000000 0100 0E00 02000000"},
    // Actions without a layout.
    {"SenzaLayout32", static_cast<AzioneClient>(32), L({1, 2, 3, 4, 5, 6}), nullptr},
    {"SenzaLayout55", static_cast<AzioneClient>(55), L({1}), nullptr},
    {"SenzaLayout96", static_cast<AzioneClient>(96), L({1}), nullptr},
    {"SenzaLayout102", static_cast<AzioneClient>(102), {}, nullptr},
    {"SenzaLayout0", static_cast<AzioneClient>(0), {}, nullptr},
};
// clang-format on

class MessaggiTest : public AmbienteProtocollo, public ::testing::WithParamInterface<CasoMessaggio>
{
protected:
    // Must run before CreaPac: the login state decides whether the message passes at all, and the
    // language is read while the login packet is built.
    void Prepara(const CasoMessaggio& caso)
    {
        caso.loggato ? StatoSessione::LoginAccettato() : StatoSessione::LogOut();
        // Set for each row, the default included, because the language is global and a row must
        // not depend on what an earlier one chose.
        DefScritte::Lingua = QString::fromLatin1(caso.lingua);
    }

    // Checks what both ways of sending must have in common. For a row with a packet, the bytes
    // that arrived and the builder's own buffer must both equal the expected ones; for a row with
    // nullptr nothing may arrive. Either way the client must end up idle and without reports, so
    // an action refused for lack of a layout or by its condition counts as a silent outcome, not
    // as an error.
    void VerificaInvio(const CasoMessaggio& caso)
    {
        if (caso.pacchetto) {
            const QByteArray atteso = Esa(caso.pacchetto);
            // Ends just this helper when the packet does not arrive in full, which is why the
            // checks after it are skipped but the calling test body goes on.
            ASSERT_TRUE(server.AttendiByte(atteso.size()));
            EXPECT_EQ(server.PrendiRicevuti(), atteso);
            // The buffer still holds the last packet after the send has completed; nothing resets
            // it on completion.
            EXPECT_EQ(Generale::BufferPac, atteso);
        } else {
            EXPECT_FALSE(ArrivaQualcosa());
        }
        // Also checked for rows that send nothing: a busy flag left behind by them would hold back
        // every later message in the queue.
        EXPECT_TRUE(AttendiQuiete());
        // GoogleTest evaluates the streamed part only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(Segnalazioni().empty()) << qPrintable(Segnalazioni().front().Procedura);
    }
};

// The direct route, with an idle client. The numeric rows also fix the conversions: halves go to
// the even neighbour, so 2.5 gives 2 while 3.5 gives 4 and 1.5 gives 2. Some byte fields take the
// number at the start of a text, so "1 sì" gives 1 and "niente" gives 0.
TEST_P(MessaggiTest, SendsExactlyTheBytesOfItsLayout)
{
    const CasoMessaggio& caso = GetParam();
    Prepara(caso);
    Generale::CreaPac(caso.stanza, caso.azione, caso.parametri);
    VerificaInvio(caso);
}

// The same table through the queue, which has to keep room, action and parameters, nested lists
// included, and give them back unchanged. A parameter lost or reordered on the way would alter the
// bytes or raise a report. The rows range from no parameters to the eleven of RispostaInvitoSi.
// Rows with nullptr must stay silent here as well, whether they were queued or not.
TEST_P(MessaggiTest, AQueuedMessageComesBackWithEveryParameterItNeeds)
{
    const CasoMessaggio& caso = GetParam();
    Prepara(caso);
    // As if a packet were in flight: the message waits, and goes out when that send completes.
    StatoSessione::InizioInvio();
    Generale::CreaPac(caso.stanza, caso.azione, caso.parametri);
    // Proves that the message really waited; otherwise this test would just repeat the direct
    // route.
    EXPECT_FALSE(ArrivaQualcosa());
    // Plays the part of the earlier packet's completion, which frees the client and sends the
    // waiting message.
    collegamento.wskClient_SendComplete();
    VerificaInvio(caso);
}

// Each row runs twice, once per TEST_P above, under a name ending in the row's own.
INSTANTIATE_TEST_SUITE_P(OgniAzione, MessaggiTest, ::testing::ValuesIn(CasiMessaggio),
                         [](const ::testing::TestParamInfo<CasoMessaggio>& info) { return info.param.nome; });

// Keeps table and layouts in step in both directions: a layout added without a row fails here, and
// so does a row with a packet whose action has no layout.
TEST(CatalogoMessaggi, EveryActionWithALayoutHasACaseAbove)
{
    // A set, because several rows share an action: all the chat rows, for example, count once as
    // 8.
    std::set<int> provate;
    // Rows that expect nothing don't count as proof of a layout. CreaTavoloAltroGioco sends
    // nothing although its action has one; the CreaTavolo row is what covers it.
    for (const CasoMessaggio& caso : CasiMessaggio)
        if (caso.pacchetto)
            provate.insert(Generale::CodiceAzione(caso.azione));
    // Action 30 carries a file and is checked on its own.
    provate.insert(30);
    // The two codes far above the rest are checked by themselves, so they stay covered even if the
    // range of the next loop is narrowed.
    for (int azione : {1000, 9999})
        EXPECT_TRUE(Protocollo::HaLayout(static_cast<AzioneClient>(azione)));
    // Starts below zero and ends past 9999, so negative codes and the wide gaps between the known
    // ones are shown to have no layout.
    for (int azione = -10; azione <= 10010; ++azione) {
        const bool haLayout = Protocollo::HaLayout(static_cast<AzioneClient>(azione));
        EXPECT_EQ(haLayout, provate.count(azione) == 1) << "action " << azione;
    }
}

// Text fields in both directions: what the reader makes of a server text must survive being
// written back. The first test works on the packet buffer alone, the others send over the link.
class TestiTest : public AmbienteProtocollo
{
};

// Every byte from 20 to FF as the dispatcher reads a text of a server message ("x" and the byte,
// as a nick of a list), sent back as a text field: the same byte, so a nick read from a list goes
// back to the server unchanged.
TEST_F(TestiTest, EachByteReadFromAServerTextGoesBackAsItself)
{
    // The counter is an int because an 8-bit one could never exceed FF and the loop would not end.
    // It starts at 20 hex since most control characters below that are removed on sending, as the
    // last test of this group shows.
    for (int b = 0x20; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const QByteArray campo = QByteArray("x") + static_cast<char>(b) + '\0';
        int32_t cursore = 0;
        const QString letto = Generale::LeggiStringa(campo, cursore);
        // One character per byte, with the closing zero left out. The bytes Windows-1252 leaves
        // unassigned, such as 81, must give a character too, or they could not be sent back.
        ASSERT_EQ(letto.size(), 2);
        // The total is 11: 8 for the header and 3 for the field, made of "x", the byte and the
        // zero. The header has to be prepared first because the text is written into that same
        // buffer.
        Generale::PreparaIntestazione(1, PacTavoliUtente, 11);
        // Writes from offset 8 and returns the offset after the closing zero, where a following
        // field would start: 8 + 2 + 1 = 11.
        EXPECT_EQ(Generale::ScriviStringa(letto, 8), 11);
        EXPECT_EQ(Generale::BufferPac.mid(8), campo);
    }
}

// The same round trip through the whole of CreaPac with all 224 values in a single nick, so the
// length computed for the packet is checked along with the characters. The total of 233 is E9 in
// hex.
TEST_F(TestiTest, ANickOfEveryByteReadFromTheServerIsSentBackUnchanged)
{
    QByteArray bytes;
    for (int b = 0x20; b <= 0xFF; ++b)
        bytes.append(static_cast<char>(b));
    const QByteArray campo = bytes + '\0';
    int32_t cursore = 0;
    const QString nick = Generale::LeggiStringa(campo, cursore);
    Generale::CreaPac(1, PacTavoliUtente, {nick});
    // 8 + 224 + 1 bytes.
    const QByteArray atteso = Esa("E9000000 0100 2E00") + campo;
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
}

// The text holds the 32 characters from 0 to 1F, and three of them remain: 09, 0A and 0D, in their
// order. The length is 8 + 3 + 1 = 12, so the removed ones are not counted. The NUL comes first in
// the text and is dropped like the others; if it ended the text, the field would be empty.
TEST_F(TestiTest, OfTheC0ControlCharactersOnlyTabLineFeedAndCarriageReturnGo)
{
    QString testo;
    for (char16_t c = 0; c < 0x20; ++c)
        testo += QChar(c);
    Generale::CreaPac(1, PacTavoliUtente, {testo});
    const QByteArray atteso = Esa("0C000000 0100 2E00 090A0D00");
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
}

// Action 30 is tested apart from the table: its body is the raw picture, with no count before it
// and no zero after it.
class AvatarTest : public AmbienteProtocollo
{
};

TEST_F(AvatarTest, SendsThePictureItIsGivenAndWritesNoFile)
{
    // Only the end of the path is compared, because the folder in front of it depends on where the
    // test runs.
    EXPECT_TRUE(Generale::FileAvatarProprio().endsWith(
        QStringLiteral("/immagini/avatar/2BC1ECB410E142BCE83BCE6F212B41E1781536DC.jpg")));
    // A file left by an earlier run would make the last check fail even though this send wrote
    // nothing.
    QFile::remove(Generale::FileAvatarProprio());
    // The size is arbitrary. Multiplying by 7 and keeping the low byte runs through all 256
    // values, zeros and control characters included, so a picture treated as text anywhere on the
    // way would come out cut or altered.
    QByteArray immagine(3000, '\0');
    for (int i = 0; i < immagine.size(); ++i)
        immagine[i] = static_cast<char>(i * 7);
    Generale::CreaPac(1, PacInviaAvatar, {immagine});
    // The length is 3000 + 8 = 3008, which is 0BC0 in hex and so C00B0000 on the wire; 1E is
    // action 30.
    const QByteArray atteso = Esa("C00B0000 0100 1E00") + immagine;
    ASSERT_TRUE(server.AttendiByte(atteso.size()));
    EXPECT_EQ(server.Ricevuti(), atteso);
    EXPECT_TRUE(Tracce().empty()) << "the upload leaves no trace";
    EXPECT_FALSE(QFile::exists(Generale::FileAvatarProprio())) << "the cache waits for the server's answer";
}

// Tries the two sizes just outside the accepted range, zero and one byte over ByteMassimiAvatar.
// Both are refused before anything is sent, with error number 5.
TEST_F(AvatarTest, AnEmptyOrOversizedPictureIsReportedAndNothingIsSent)
{
    const QByteArray casi[] = {QByteArray(), QByteArray(Generale::ByteMassimiAvatar + 1, 'x')};
    for (const QByteArray& immagine : casi) {
        SCOPED_TRACE(immagine.size());
        // Reports pile up during the test, so each pass expects one more than it found: 1 after
        // the empty picture, 2 after the oversized one.
        const size_t prima = Segnalazioni().size();
        Generale::CreaPac(1, PacInviaAvatar, {immagine});
        EXPECT_FALSE(ArrivaQualcosa());
        ASSERT_EQ(Segnalazioni().size(), prima + 1);
        EXPECT_EQ(Segnalazioni().back().Procedura, QStringLiteral("CreaPac"));
        EXPECT_EQ(Segnalazioni().back().Numero, 5);
        // The first line is the statement number, then come the action and the parameters. They
        // are read with value(), which gives an empty text for an absent line, so a short report
        // fails the check instead of stopping the program.
        const QStringList righe = Segnalazioni().back().Righe;
        EXPECT_EQ(righe.value(1), QStringLiteral("30"));
        // The report gives the picture's size, never its bytes.
        EXPECT_TRUE(righe.value(2).startsWith(QStringLiteral("<%1 byte>").arg(immagine.size())))
            << righe.value(2).toStdString();
        // Matters for the next pass as well: with the flag still set, the second picture would be
        // queued and no report would come.
        EXPECT_FALSE(Generale::flgInvioInCorso);
    }
}

} // namespace
