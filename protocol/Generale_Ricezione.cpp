#include "protocol/Generale_Ricezione.h"

#include "common/DefScritte.h"
#include "common/FinestraTavolo.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/GiroPosti.h"
#include "common/ServiziLobby.h"
#include "common/Versione.h"
#include "platform/Cp1252.h"
#include "platform/Errore.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Ricevi.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <QWidget>

#include <cstring>
#include <memory>

namespace Generale {

int16_t ContaSilenzio = 0;
QTime OraServer;
int32_t IDTavoloPacchetto = 0;
int16_t VersioneServer[3] = {0, 0, 0};
int32_t ContaByteRicevuti = 0;

} // namespace Generale

namespace Protocollo {

namespace {

using namespace Ricevi;

// The readers fail with the index error, tagged with their own name and their one step.
[[noreturn]] void ErroreLettore(const char* lettore)
{
    throw PassaErrore(ErroreVB::Standard(Errori::IndiceFuoriIntervallo), QString::fromLatin1(lettore), 10);
}

inline void VerificaCampo(const QByteArray& messaggio, int32_t cursore, int32_t dimensione, const char* lettore)
{
    if (cursore < 0 || static_cast<int64_t>(cursore) + dimensione > messaggio.size())
        ErroreLettore(lettore);
}

// The offset of the 0 byte that ends the text at the cursor.
int32_t FineTesto(const QByteArray& messaggio, int32_t cursore)
{
    if (cursore < 0 || cursore >= messaggio.size())
        ErroreLettore("LeggiStringa");
    const char* inizio = messaggio.constData() + cursore;
    const void* zero = std::memchr(inizio, '\0', static_cast<size_t>(messaggio.size() - cursore));
    if (!zero)
        ErroreLettore("LeggiStringa");
    return cursore + static_cast<int32_t>(static_cast<const char*>(zero) - inizio);
}

// Who a message type belongs to. A type of the table window is dropped, like one for a table
// without a window, when it carries the lobby's table id 0: there is no window to call then.
enum class Proprietario {
    Accesso,  // login window, start-up windows, the connection
    Lobby,    // frmListaUtenti
    Finestra, // the table window of the message's slot
    Tavoli,   // the table subsystem, which opens table windows
    Persone,  // the table window of the slot, or the lobby for a table without a window
    Comunita, // mail, profile, prize shop, avatar upload
    Utente,   // message boxes, notices, confirmations
    Nessuno,  // accepted and ignored
};

using Lettura = void (*)(Ricevi::Messaggio&);
using Avvio = bool (*)(Ricevi::Messaggio&);

// What the received trace keeps of a message: its marker when it is dispatched and its dump when
// the dispatch ends.
enum class Traccia {
    Tutto,
    // The hello answer comes every 10 s for the keep-alive: it would fill the trace with nothing.
    Nulla,
    // The generic result that acknowledges a turn (action 23) comes with every turn: marker only.
    NoTurno,
};

struct VoceProtocollo
{
    int16_t tipo;
    const char* nome;
    Proprietario proprietario;
    // The fewest payload bytes (behind the header) the reader accepts; it checks the rest field by
    // field.
    int32_t dati;
    // Still read while the table's window is being closed: what the closing needs to finish.
    bool finestraChiusa;
    // Read for a table that has no window: what opens one, and what the lobby shows of any table.
    bool senzaFinestra;
    Traccia traccia;
    // Runs before the length check: the test by which the type ignores a message, and what it does
    // with one whose fields it does not need. True when the message is done with, so that a short
    // form of a message the type ignores is ignored rather than refused.
    Avvio avvio;
    Lettura lettura;
};

using P = Proprietario;
using T = Traccia;
constexpr bool si = true;
constexpr bool no = false;

// Every server message the client reads: who it belongs to, how few payload bytes it may have,
// whether it still reaches a closing window or a table without a window, what the trace keeps, what
// the type does before it needs its fields, and its reader.
// clang-format off
constexpr VoceProtocollo Catalogo[] = {
    // type  name                       owner     payload, closing, no window, trace, before the length, reader
    // Login and generic results.
    {0,     "RicEsitoLogin",           P::Accesso,   1, no, no, T::Tutto,   nullptr,           RicEsitoLogin},
    {-4096, "RicEsito",                P::Utente,    2, no, no, T::NoTurno, nullptr,           RicEsito},
    // Seats, players, chat and table detail.
    {2,     "RicEsitoPosto",           P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicEsitoPosto},
    {3,     "RicGiocatoreSeduto",      P::Finestra, 13, no, no, T::Tutto,   nullptr,           RicGiocatoreSeduto},
    {10,    "RicConnesso",             P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicConnesso},
    {11,    "RicChat",                 P::Lobby,     1, no, no, T::Tutto,   nullptr,           RicChat},
    {22,    "(ignorato)",              P::Nessuno,   0, no, no, T::Tutto,   nullptr,           Ignorato},
    {23,    "RicInfoTavolo",           P::Lobby,    22, si, si, T::Tutto,   nullptr,           RicInfoTavolo},
    {27,    "RicGiocatoreUscito",      P::Finestra,  1, si, no, T::Tutto,   nullptr,           RicGiocatoreUscito},
    // Play.
    {43,    "RicErroreMossa",          P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicErroreMossa},
    {44,    "RicPescaScarti",          P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicPescaScarti},
    {45,    "RicPescaMazzo",           P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicPescaMazzo},
    {46,    "RicCalaCarte",            P::Finestra,  6, no, no, T::Tutto,   nullptr,           RicCalaCarte},
    {47,    "RicPrendiCarte",          P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicPrendiCarte},
    {48,    "RicAttaccaCarte",         P::Finestra,  7, no, no, T::Tutto,   nullptr,           RicAttaccaCarte},
    {49,    "RicScarta",               P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicScarta},
    {50,    "RicPescaMazzoAltri",      P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicPescaMazzoAltri},
    {51,    "RicPescaScartiAltri",     P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicPescaScartiAltri},
    {52,    "RicPrendiCarteAltri",     P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicPrendiCarteAltri},
    {53,    "RicInizioTurno",          P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicInizioTurno},
    {54,    "RicPunteggi",             P::Finestra, 24, no, no, T::Tutto,   nullptr,           RicPunteggi},
    {55,    "RicFinePartita",          P::Finestra,  6, no, no, T::Tutto,   nullptr,           RicFinePartita},
    // New hands, table state, table opening, seat recovery, avatar result, invitations.
    {56,    "RicMano",                 P::Finestra, 13, no, no, T::Tutto,   nullptr,           RicMano},
    {57,    "RicStatoTavolo",          P::Finestra, 21, no, no, T::Tutto,   nullptr,           RicStatoTavolo},
    {58,    "RicApriTavolo",           P::Tavoli,   10, no, si, T::Tutto,   AvvioApriTavolo,   RicApriTavolo},
    {59,    "RicManoOsservatore",      P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicManoOsservatore},
    {61,    "RicRecuperoPosto",        P::Finestra,  2, no, no, T::Tutto,   nullptr,           RicRecuperoPosto},
    {62,    "RicEsitoAvatar",          P::Comunita,  1, no, no, T::Tutto,   nullptr,           RicEsitoAvatar},
    {65,    "RicInvitoCoppia",         P::Utente,   14, no, no, T::Tutto,   AvvioInvitoCoppia, RicInvitoCoppia},
    {66,    "RicRichiestaCoppia",      P::Utente,    4, no, no, T::Tutto,   AvvioRichiesta,    RicRichiestaCoppia},
    // Table requests and table windows.
    {67,    "RicTavoloAperto",         P::Tavoli,   14, no, si, T::Tutto,   AvvioTavoloAperto, RicTavoloAperto},
    {68,    "RicEsitoRichiesta",       P::Utente,    1, no, no, T::Tutto,   nullptr,           RicEsitoRichiesta},
    {75,    "RicEsitoPassword",        P::Utente,    1, no, no, T::Tutto,   nullptr,           RicEsitoPassword},
    {76,    "RicUtentiTavolo",         P::Persone,   2, no, si, T::Tutto,   nullptr,           RicUtentiTavolo},
    {77,    "RicListaTavoli",          P::Lobby,     4, no, no, T::Tutto,   nullptr,           RicListaTavoli},
    {78,    "RicListaUtenti",          P::Lobby,     4, no, no, T::Tutto,   nullptr,           RicListaUtenti},
    {80,    "RicTavoliUtente",         P::Lobby,     2, no, no, T::Tutto,   nullptr,           RicTavoliUtente},
    {81,    "RicGiocatoreDisconnesso", P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicGiocatoreDisconnesso},
    {82,    "RicGiocatoreRientrato",   P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicGiocatoreRientrato},
    {83,    "RicEspulso",              P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicEspulso},
    {84,    "RicFineSessione",         P::Accesso,   1, no, no, T::Tutto,   nullptr,           RicFineSessione},
    {85,    "RicOsservatori",          P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicOsservatori},
    {86,    "(ignorato)",              P::Nessuno,   0, no, no, T::Tutto,   nullptr,           Ignorato},
    {87,    "RicEsitoCancellaAvatar",  P::Utente,    1, no, no, T::Tutto,   nullptr,           RicEsitoCancellaAvatar},
    {88,    "RicTavoloChiuso",         P::Finestra,  0, si, no, T::Tutto,   nullptr,           RicTavoloChiuso},
    {89,    "RicInTurno",              P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicInTurno},
    // Tournaments, friend and black lists, notice board: the lobby reads them whole.
    {129,   "RicListaTornei",          P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {130,   "RicInfoTorneo",           P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {131,   "RicEsclusoTorneo",        P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {132,   "(132)",                   P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {133,   "RicTurnoTorneo",          P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {134,   "RicTorneo134",            P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {135,   "RicQualificazione",       P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {136,   "RicRisultatoTorneo",      P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {137,   "RicTorneoVinto",          P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {158,   "RicListaAmici",           P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {159,   "RicModificaLista",        P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    {160,   "RicBacheca",              P::Lobby,     0, no, no, T::Tutto,   nullptr,           RicPacchettoLobby},
    // Rematch, rooms, user search.
    {147,   "RicRivincita",            P::Finestra,  1, no, no, T::Tutto,   nullptr,           RicRivincita},
    {148,   "RicCambiaStanza",         P::Lobby,     7, no, no, T::Tutto,   nullptr,           RicCambiaStanza},
    {149,   "RicListaStanze",          P::Lobby,     2, no, no, T::Tutto,   nullptr,           RicListaStanze},
    {150,   "RicInfoStanza",           P::Lobby,     9, no, no, T::Tutto,   nullptr,           RicInfoStanza},
    {151,   "RicTrovaUtente",          P::Lobby,     7, no, no, T::Tutto,   nullptr,           RicTrovaUtente},
    // Mail, prizes, profile.
    {161,   "RicListaMail",            P::Comunita,  0, no, no, T::Tutto,   nullptr,           RicPacchettoMail},
    {162,   "RicMail",                 P::Comunita,  0, no, no, T::Tutto,   nullptr,           RicPacchettoMail},
    {164,   "RicListaPremi",           P::Comunita,  2, no, no, T::Tutto,   nullptr,           RicListaPremi},
    {165,   "RicAcquistoPremio",       P::Comunita,  4, no, no, T::Tutto,   nullptr,           RicAcquistoPremio},
    {201,   "RicProfilo",              P::Comunita, 56, no, no, T::Tutto,   nullptr,           RicProfilo},
    // Connection.
    {200,   "RicAvvisoServer",         P::Utente,    2, no, no, T::Tutto,   nullptr,           RicAvvisoServer},
    {1000,  "RicBenvenuto",            P::Accesso,   0, no, no, T::Tutto,   nullptr,           RicBenvenuto},
    {9999,  "RicSaluto",               P::Accesso,   0, no, no, T::Nulla,   nullptr,           RicSaluto},
};

// Types the framing accepts that have no reader: the outdated-version message.
constexpr struct { int16_t da, a; } SenzaLettura[] = {
    {1, 1}, {4, 9}, {12, 21}, {24, 26}, {28, 42}, {60, 60}, {63, 64}, {69, 74}, {79, 79}, {90, 92}, {102, 128},
};
// clang-format on

const VoceProtocollo* Voce(int16_t tipo)
{
    struct Indice
    {
        const VoceProtocollo* piccoli[256] = {};
        Indice()
        {
            for (const VoceProtocollo& v : Catalogo)
                if (v.tipo >= 0 && v.tipo < 256)
                    piccoli[v.tipo] = &v;
        }
    };
    static const Indice indice;
    if (tipo >= 0 && tipo < 256)
        return indice.piccoli[tipo];
    for (const VoceProtocollo& v : Catalogo)
        if (v.tipo == tipo)
            return &v;
    return nullptr;
}

bool SenzaLettore(int16_t tipo)
{
    for (const auto& intervallo : SenzaLettura)
        if (tipo >= intervallo.da && tipo <= intervallo.a)
            return true;
    return false;
}

// The buffers of the current nesting level: a handler that waits lets events run, and a message
// dispatched meanwhile must not write into the buffers still in use below it.
class Livello
{
public:
    Livello()
    {
        auto& livelli = Livelli();
        if (profondita_ >= livelli.size())
            livelli.push_back(std::make_unique<Ricevi::Appunti>());
        appunti_ = livelli[profondita_].get();
        ++profondita_;
    }
    ~Livello() { --profondita_; }
    Livello(const Livello&) = delete;
    Livello& operator=(const Livello&) = delete;

    Ricevi::Appunti& Appunti() { return *appunti_; }

private:
    static std::vector<std::unique_ptr<Ricevi::Appunti>>& Livelli()
    {
        static std::vector<std::unique_ptr<Ricevi::Appunti>> livelli;
        return livelli;
    }
    static inline size_t profondita_ = 0;
    Ricevi::Appunti* appunti_;
};

QString TestoVersione(int16_t major, int16_t minor, int16_t revisione)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revisione);
}

// A type this client has no reader for: the server speaks a newer protocol. The box closes itself
// after 30 s, and the program ends when it closes.
void MostraVersioneObsoleta()
{
    using namespace DefScritte::dichiaro;
    const QString crlf = QStringLiteral("\r\n");
    const QString testo =
        Attenzione + crlf + NonRiconoscoPacIn + crlf + VersioneNonAggiornata + crlf + VersioneInUso + QLatin1Char(' ') +
        Versione::Testo() + crlf + UltimaVersione + QLatin1Char(' ') +
        TestoVersione(Generale::VersioneServer[0], Generale::VersioneServer[1], Generale::VersioneServer[2]) + crlf +
        SeVecchiaVersioneAggiorna;
    VersoUtente::Attuali().MostraMessaggio(testo, ServiziLobby::Attuali().Finestra(), false, true, 30000, 0);
}

// Whether the end of the dispatch writes the message's dump into the received trace.
bool DumpAllaFine(const VoceProtocollo* voce, const QByteArray& messaggio)
{
    if (!voce || voce->traccia == Traccia::Tutto)
        return true;
    if (voce->traccia == Traccia::Nulla)
        return false;
    const bool esitoDelTurno =
        messaggio.size() >= LunghezzaTestata + 2 && Int16LE(messaggio.constData() + LunghezzaTestata) == 23;
    return !esitoDelTurno;
}

bool ErroreIgnorato(const ErroreVB& errore, int16_t tipo, int32_t idTavolo, uint8_t slot)
{
    // A lobby chat line the client cannot read costs the user nothing.
    if (tipo == 11 && idTavolo == 0)
        return true;
    if ((errore.Numero == Errori::IndiceFuoriIntervallo || errore.Numero == Errori::ElementoMatriceMancante) &&
        slot == Generale::SlotNessuno)
        return true;
    return errore.Numero == Errori::OggettoNonImpostato && (Generale::flgRiconnessione || !Generale::flgLoggato);
}

// The error as it leaves the dispatch: the type in its source, the step, the type and the
// message's first 1001 bytes in its description.
ErroreVB ErroreDelMessaggio(const ErroreVB& errore, const QByteArray& messaggio, int16_t tipo, int passo)
{
    ErroreVB passato = PassaErrore(errore, QStringLiteral("LeggiPac") + QString::number(tipo), passo);
    QString byte;
    const qsizetype quanti = std::min<qsizetype>(messaggio.size(), 1001);
    byte.reserve(4 * quanti);
    for (qsizetype i = 0; i < quanti; ++i)
        byte += QLatin1Char(' ') + QString::number(static_cast<uint8_t>(messaggio[i]));
    passato.Descrizione += QLatin1Char(' ') + QString::number(tipo) + QLatin1Char(' ') + byte;
    return passato;
}

} // namespace

bool TipoConosciuto(int16_t tipo)
{
    return Voce(tipo) != nullptr || SenzaLettore(tipo);
}

void LeggiStringaIn(const QByteArray& messaggio, int32_t& cursore, QString& testo)
{
    const int32_t fine = FineTesto(messaggio, cursore);
    Cp1252::DecodificaIn(QByteArrayView(messaggio.constData() + cursore, fine - cursore), testo);
    cursore = fine + 1;
}

namespace Ricevi {

void Lettore::Salta(int32_t quanti)
{
    if (quanti < 0 || cursore_ < 0 || static_cast<int64_t>(cursore_) + quanti > byte_.size())
        ErroreLettore("LeggiByte");
    cursore_ += quanti;
}

void Lettore::SaltaStringa()
{
    cursore_ = FineTesto(byte_, cursore_) + 1;
}

void Lettore::Sequenza255(QString& testo)
{
    const int32_t inizio = cursore_;
    SaltaSequenza255();
    Cp1252::DecodificaIn(QByteArrayView(byte_.constData() + inizio, cursore_ - 1 - inizio), testo);
}

void Lettore::SaltaSequenza255()
{
    if (cursore_ < 0 || cursore_ >= byte_.size())
        ErroreLettore("LeggiByte");
    const char* inizio = byte_.constData() + cursore_;
    const void* fine = std::memchr(inizio, '\xFF', static_cast<size_t>(byte_.size() - cursore_));
    if (!fine)
        ErroreLettore("LeggiByte");
    cursore_ += static_cast<int32_t>(static_cast<const char*>(fine) - inizio) + 1;
}

uint8_t ByteA(const Messaggio& m, int32_t offset)
{
    return Generale::LeggiByte(m.byte, offset);
}

int16_t IntA(const Messaggio& m, int32_t offset)
{
    return Generale::LeggiInt(m.byte, offset);
}

void FuoriIntervallo(const char* controllo)
{
    throw PassaErrore(ErroreVB::Standard(Errori::IndiceFuoriIntervallo), QString::fromLatin1(controllo));
}

void RichiediLunghezza(const Messaggio& m, int64_t minima)
{
    if (m.lunghezza < minima)
        FuoriIntervallo("LunghezzaMessaggio");
}

FinestraTavolo& Finestra(const Messaggio& m)
{
    return Generale::Tavolo(m.slot);
}

QWidget* WidgetFinestra(const Messaggio& m)
{
    Generale::Tavolo(m.slot);
    return Generale::FinestreTavolo[m.slot].data();
}

int Giocatori(const FinestraTavolo& finestra)
{
    if (finestra.NumeroGiocatori != 2 && finestra.NumeroGiocatori != 4)
        FuoriIntervallo("NumeroGiocatori");
    return finestra.NumeroGiocatori;
}

uint8_t PostoAssoluto(const FinestraTavolo& finestra, int posto)
{
    if (posto < 0 || posto >= Giocatori(finestra))
        FuoriIntervallo("PostoAssoluto");
    return static_cast<uint8_t>(posto);
}

uint8_t PostoRelativo(const FinestraTavolo& finestra, int posto)
{
    const int n = Giocatori(finestra);
    if (posto < 0 || posto >= n || finestra.Posto >= n)
        FuoriIntervallo("PostoRelativo");
    return GiroPosti::Luogo(posto, finestra.Posto, n);
}

int16_t Carta(int carta)
{
    if (carta < 0 || carta > CartaMassima)
        FuoriIntervallo("Carta");
    return static_cast<int16_t>(carta);
}

uint8_t NumeroCarte(int quante)
{
    if (quante < 0 || quante > CarteTavolo)
        FuoriIntervallo("NumeroCarte");
    return static_cast<uint8_t>(quante);
}

void CoppiaCarte(int carta, int sostituita)
{
    Carta(carta);
    const bool jolly = carta == 53 || carta == 54 || (carta >= 1 && carta <= 52 && (carta - 1) % 13 == 1);
    if (jolly)
        Carta(sostituita);
}

void MostraTesto(const QString& testo, QWidget* proprietario)
{
    VersoUtente::Attuali().MostraMessaggio(testo, proprietario, false, false, -1, 0);
}

void MostraTestoModale(const QString& testo, QWidget* proprietario)
{
    VersoUtente::Attuali().MostraMessaggio(testo, proprietario, true, false, -1, 0);
}

QString DueRighe(const QString& prima, const QString& seconda)
{
    return prima + QStringLiteral("\r\n") + seconda;
}

void Ignorato(Messaggio&) {}

} // namespace Ricevi

} // namespace Protocollo

namespace Generale {

uint8_t LeggiByte(const QByteArray& messaggio, int32_t& cursore)
{
    Protocollo::VerificaCampo(messaggio, cursore, 1, "LeggiByte");
    return static_cast<uint8_t>(messaggio.constData()[cursore++]);
}

int16_t LeggiInt(const QByteArray& messaggio, int32_t& cursore)
{
    Protocollo::VerificaCampo(messaggio, cursore, 2, "LeggiInt");
    const int16_t valore = Protocollo::Int16LE(messaggio.constData() + cursore);
    cursore += 2;
    return valore;
}

int32_t LeggiLong(const QByteArray& messaggio, int32_t& cursore)
{
    Protocollo::VerificaCampo(messaggio, cursore, 4, "LeggiLong");
    const int32_t valore = Protocollo::Int32LE(messaggio.constData() + cursore);
    cursore += 4;
    return valore;
}

QString LeggiStringa(const QByteArray& messaggio, int32_t& cursore)
{
    QString testo;
    Protocollo::LeggiStringaIn(messaggio, cursore, testo);
    return testo;
}

void LeggiPac(const QByteArray& messaggio)
{
    using namespace Protocollo;
    StatoSessione::InizioLettura();
    ContaSilenzio = 0;
    // The handlers read this copy, so that the caller's buffer may change while they wait.
    const QByteArray copia = messaggio;
    Livello livello;
    int passo = 10;
    int16_t tipo = 0;
    int32_t idTavolo = 0;
    int32_t lunghezza = 0;
    // Not a slot until the table id is read: a header cut short is no table without a window.
    constexpr uint8_t SlotDaLeggere = 254;
    uint8_t slot = SlotDaLeggere;
    const VoceProtocollo* voce = nullptr;
    try {
        passo = 20;
        int32_t cursore = 0;
        lunghezza = LeggiLong(copia, cursore);
        passo = 30;
        cursore = 5;
        const uint8_t minuti = LeggiByte(copia, cursore);
        const uint8_t ore = LeggiByte(copia, cursore);
        // Out-of-range hours and minutes carry over, as a time built from them would.
        OraServer = QTime(0, 0).addSecs((ore * 3600 + minuti * 60) % 86400);
        passo = 40;
        idTavolo = LeggiLong(copia, cursore);
        IDTavoloPacchetto = idTavolo;
        slot = IndiceTavolo(idTavolo);
        passo = 50;
        tipo = LeggiInt(copia, cursore);
        voce = Voce(tipo);
        passo = 60;
        // A length that is not the message's own would make every field read from the end wrong.
        if (lunghezza != copia.size())
            Ricevi::FuoriIntervallo("LunghezzaMessaggio");
        ContaByteRicevuti = (ContaByteRicevuti + lunghezza) & 0xFFFFF;
        passo = 70;
        const bool finestraChiusa = slot < NumeroSlotTavoli && flgChiudiTavolo[slot];
        if (!finestraChiusa || (voce && voce->finestraChiusa)) {
            passo = 80;
            if (!voce || voce->traccia != Traccia::Nulla)
                TracciaRicevutoProtocollo(copia, tipo, true);
            passo = 90;
            const bool senzaFinestra = (slot == SlotNessuno && !(voce && voce->senzaFinestra)) ||
                                       (slot == SlotLobby && voce && voce->proprietario == Proprietario::Finestra);
            if (!senzaFinestra) {
                passo = 100;
                if (!voce) {
                    if (!SenzaLettore(tipo))
                        Ricevi::FuoriIntervallo("TipoMessaggio");
                    IDTavoloPacchetto = 0;
                    MostraVersioneObsoleta();
                    return;
                }
                Ricevi::Messaggio m{copia, lunghezza, idTavolo, tipo, slot, passo, livello.Appunti()};
                if (!voce->avvio || !voce->avvio(m)) {
                    Ricevi::RichiediLunghezza(m, LunghezzaTestata + voce->dati);
                    passo = 110;
                    voce->lettura(m);
                }
            }
        }
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        if (!ErroreIgnorato(errore, tipo, idTavolo, slot)) {
            IDTavoloPacchetto = 0;
            throw ErroreDelMessaggio(errore, copia, tipo, passo);
        }
    }
    IDTavoloPacchetto = 0;
    if (DumpAllaFine(voce, copia))
        TracciaRicevutoProtocollo(copia, tipo, false);
}

} // namespace Generale
