#include "protocol/Generale_Messaggi.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziTavoli.h"
#include "platform/Errore.h"
#include "platform/Orologio.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Invio.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace Protocollo {

namespace {

using Generale::AzioneClient;
using enum Generale::AzioneClient;

// B byte, V byte read from the leading number of a text, I 16-bit, L 32-bit, S text, R raw bytes.
enum class Tipo { B, V, I, L, S, R };

struct Campo
{
    Tipo tipo;
    QVariant valore;
    QByteArray bytes; // the raw bytes, or the bytes of a text without its 0 byte
};

struct Messaggio
{
    std::vector<Campo> campi;
    // The length the layout gives itself; -1 for the sum of its fields.
    int32_t lunghezza = -1;

    void Aggiungi(Tipo tipo, const QVariant& valore)
    {
        campi.push_back({tipo, valore, tipo == Tipo::S ? ByteDiTesto(Testo(valore)) : QByteArray()});
    }
};

// An entry of a list; one that is missing is the index error.
const QVariant& Voce(const QVariantList& elenco, qsizetype i)
{
    if (i < 0 || i >= elenco.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return elenco[i];
}

// The caller's parameters.
class Parametri
{
public:
    explicit Parametri(const QVariantList& parametri) : p_(parametri) {}

    const QVariant& operator[](qsizetype i) const { return Voce(p_, i); }

private:
    const QVariantList& p_;
};

// Gioco2: built only for Burraco, game 2 in parameter 0; InvitoGioco2: the same, and only for a
// team invitation (parameter 1 = 0).
using Messaggi::Condizione;

// A layout whose fields are taken from the parameters: each field a type letter and the index of
// its parameter, in wire order.
struct Disposizione
{
    AzioneClient azione;
    const char* campi;
    Condizione condizione = Condizione::Nessuna;
    int32_t zeriFinali = 0; // bytes of 0 after the last field
};

// clang-format off
constexpr Disposizione Disposizioni[] = {
    // Connection, rooms and lobby lists.
    {PacSaluto, ""}, {PacListaStanze, ""}, {PacLogout, ""}, {PacInfoStanza, ""}, {PacVaiStanza, "L0"},
    {PacListaTavoli, ""}, {PacListaUtenti, "B0"}, {PacInfoTavolo, "L0"}, {PacVaiTavolo, "L0"}, {PacTavoliUtente, "S0"},
    {PacRiepilogoUtente, "B0 S1"}, {PacCercaUtente, "S0"},
    // Friend and black lists.
    {PacRichiediLista, "B0"}, {PacModificaLista, "B0 B1 S2"},
    // Moderation and staff; the ban and the chat ban take flag, nick, days and send flag, days, nick.
    {PacEspelliGiocatore, "L0 S1"}, {PacBanUtente, "B0 I2 S1"}, {PacBanCPU, "B0 S1"}, {PacBanChat, "B0 I2 S1"},
    {PacKickServer, "S0"}, {PacModificaTipoUtente, "B0 S1"}, {PacCreaStanza, "B0 S1 S2 B3 B4"}, {PacChatPubblica, "V0"},
    {PacAzzeraClassifica, "B0"}, {PacStealth, "V0"},
    // Opening and entering tables.
    {PacCreaTavolo, "B0 I1 B2 B3 B4 L5", Condizione::Gioco2}, {PacAzione13, "B0 I1 B2 B3 B4 L5", Condizione::Gioco2},
    {PacCreaTavoloPrivato, "B0 B1 I2 B3 B4 S5", Condizione::Gioco2}, {PacEntraTavoloPrivato, "S0 S1"},
    {PacCreaTavoloCoppia, "B0 B1 I2 B3 B4 B5 L6 I7 S8", Condizione::Gioco2}, {PacAnnullaRichiesta, "B0 B1 B2 S3"},
    {PacRispostaInvito, "B0 B1 B2 I3 B4 B5 B6 L7 B8 I9 S10", Condizione::InvitoGioco2},
    // At the table.
    {PacSiediti, "L0 B1 L2"}, {PacEsciTavolo, "L0"}, {PacAggiornaTavolo, "L0"}, {PacConfermaTurno, "L0"},
    {PacPescaMazzo, "L0"}, {PacPrendiScarti, "L0"}, {PacScarta, "L0 B1"}, {PacProponiPatta, "L0"},
    {PacRispostaPatta, "L0 B1"}, {PacStatoTavolo, "L0"}, {PacRispostaRivincita, "L0 B1"}, {PacChiamaBot, "L0"},
    // Layouts that nothing sends.
    {PacAzione4, "L0 B1"}, {PacAzione9, "L0 L1"}, {PacAzione10, "L0 B1"}, {PacAzione11, "L0 B1"},
    {PacAzione12, "L0 L1"}, {PacAzione17, "L0 B1 B2 B3 I4", Condizione::Nessuna, 2}, {PacAzione18, "L0 B1 I2"},
    {PacAzione19, "L0"}, {PacAzione20, "L0 B1 B2"}, {PacAzione21, "L0 B1 B2 B3 B4"}, {PacAzione22, "L0 B1"},
    {PacAzione24, "L0 L1"}, {PacAzione39, "I0 I1"}, {PacAzione44, "S0 S1"}, {PacAzione59, "L0 B1"},
    {PacAzione60, "L0 B1"}, {PacAzione78, ""}, {PacAzione1000, ""},
    // Tournaments.
    {PacListaTornei, "B0"}, {PacInfoTorneo, "L0"}, {PacIscrizioneTorneo, "L0 S1"}, {PacCancellaIscrizione, "L0"},
    {PacConfermaFase, "L0 B1"},
    // Profile, notice board, prize shop and mail.
    {PacRichiediProfilo, "S0"}, {PacAggiornaProfilo, "S0 S1 S2 S3 S4 S5"}, {PacRichiediBacheca, "S0"},
    {PacListaPremi, ""}, {PacAcquistaPremio, "I0"}, {PacListaMail, "V0"}, {PacInviaMail, "S0 S1 S2"},
    {PacLeggiMail, "L0 B1"}, {PacDisattivaMessaggi, "V0"},
    // Avatar and reports.
    {PacCancellaAvatar, ""}, {PacSegnalaUtente, "L0"}, {PacInviaReport, "S0"},
};
// clang-format on

// The typed messages that windows send carry their own copy of these layouts: the two must say the
// same, action by action, or a window's values would land in the wrong fields.
constexpr bool StessoTesto(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

template <class L> constexpr bool ConcordaUno()
{
    int trovate = 0;
    for (const Disposizione& d : Disposizioni)
        if (d.azione == L::Codice) {
            ++trovate;
            if (!StessoTesto(d.campi, L::TestoCampi.data()) || d.condizione != L::Quando ||
                d.zeriFinali != L::ZeriFinali)
                return false;
        }
    return trovate == 1;
}

// Each layout of the table has exactly one typed message, and each typed one its layout.
template <class... L> constexpr bool Concordano(std::tuple<L...>*)
{
    for (const Disposizione& d : Disposizioni)
        if (((L::Codice == d.azione ? 1 : 0) + ... + 0) != 1)
            return false;
    return (ConcordaUno<L>() && ...);
}

static_assert(Concordano(static_cast<Messaggi::LayoutATabella*>(nullptr)),
              "the typed messages and the builder's table lay the same actions out the same way");

// Actions laid out by their own procedure below.
constexpr AzioneClient LayoutPropri[] = {PacLogin,       PacAzione5,        PacChat,     PacCalaCarte, PacAttaccaCarte,
                                         PacInviaAvatar, PacCambiaPassword, PacAzione57, PacAzione58};

const Disposizione* TrovaDisposizione(AzioneClient azione)
{
    for (const Disposizione& d : Disposizioni)
        if (d.azione == azione)
            return &d;
    return nullptr;
}

bool ValeEsattamente(const QVariant& valore, double numero)
{
    return Numero(valore) == numero;
}

bool CondizioneVale(Condizione condizione, const Parametri& p)
{
    switch (condizione) {
    case Condizione::Nessuna:
        return true;
    case Condizione::Gioco2:
        return ValeEsattamente(p[0], 2);
    case Condizione::InvitoGioco2:
        return ValeEsattamente(p[1], 0) && ValeEsattamente(p[0], 2);
    }
    return false;
}

Messaggio DaDisposizione(const Disposizione& d, const Parametri& p)
{
    Messaggio m;
    const QString campi = QString::fromLatin1(d.campi);
    for (const QString& campo : campi.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QVariant& valore = p[campo.mid(1).toInt()];
        switch (campo[0].toLatin1()) {
        case 'B':
            m.Aggiungi(Tipo::B, valore);
            break;
        case 'V':
            m.Aggiungi(Tipo::V, valore);
            break;
        case 'I':
            m.Aggiungi(Tipo::I, valore);
            break;
        case 'L':
            m.Aggiungi(Tipo::L, valore);
            break;
        default:
            m.Aggiungi(Tipo::S, valore);
            break;
        }
    }
    if (d.zeriFinali > 0)
        m.campi.push_back({Tipo::R, {}, QByteArray(d.zeriFinali, '\0')});
    return m;
}

uint8_t ByteLingua()
{
    if (DefScritte::Lingua == QLatin1String("pt"))
        return 1;
    if (DefScritte::Lingua == QLatin1String("en"))
        return 2;
    if (DefScritte::Lingua == QLatin1String("esp"))
        return 3;
    return 0;
}

std::optional<Messaggio> Login(const Parametri& p)
{
    if (Generale::flgLoginInviato || Generale::flgLoggato)
        return std::nullopt;
    const QString nick = Testo(p[0]);
    const QString password = Testo(p[1]);
    StatoSessione::LoginInviato();
    Generale::OraLogin = Orologio::Millisecondi();
    Generale::NickUtente = nick;
    Generale::PasswordUtente = password;
    // A change sent on the link before will never be answered.
    Generale::flgCambioPasswordInCorso = false;
    Generale::AvatarInAttesa.clear();
    Messaggio m;
    m.Aggiungi(Tipo::S, Generale::NickUtente);
    m.Aggiungi(Tipo::S, Generale::PasswordUtente);
    m.Aggiungi(Tipo::S, Generale::IDMacchina);
    m.Aggiungi(Tipo::B, ByteLingua());
    return m;
}

Messaggio CambioPassword(const Parametri& p)
{
    Generale::PasswordCambiata = Testo(p[0]);
    Messaggio m;
    m.Aggiungi(Tipo::S, Generale::PasswordUtente);
    m.Aggiungi(Tipo::S, Generale::PasswordCambiata);
    return m;
}

std::optional<Messaggio> Chat(const Parametri& p)
{
    const double sottotipo = Numero(p[0]);
    Messaggio m;
    if (sottotipo == 0 || sottotipo == 5) {
        m.Aggiungi(Tipo::B, p[0]);
        m.Aggiungi(Tipo::S, p[1]);
    } else if (sottotipo == 1 || sottotipo == 4) {
        m.Aggiungi(Tipo::B, p[0]);
        m.Aggiungi(Tipo::B, p[1]);
        const uint8_t destinatari = Byte(p[1]);
        const QVariantList nick = Elenco(p[2]);
        for (int i = 0; i < destinatari; ++i)
            m.Aggiungi(Tipo::S, Voce(nick, i));
        m.Aggiungi(Tipo::S, p[3]);
    } else if (sottotipo == 2 || sottotipo == 3) {
        m.Aggiungi(Tipo::B, p[0]);
        m.Aggiungi(sottotipo == 2 ? Tipo::L : Tipo::I, p[1]);
        m.Aggiungi(Tipo::S, p[2]);
    } else {
        return std::nullopt;
    }
    return m;
}

// Table id, the leading byte fields, the count and its cards: entries 1 to n of the card list for
// a new meld or an attachment, 0 to n-1 for the layouts that nothing sends.
Messaggio TavoloECarte(const Parametri& p, int byteIniziali, int primaCarta)
{
    Messaggio m;
    m.Aggiungi(Tipo::L, p[0]);
    for (int i = 1; i <= byteIniziali; ++i)
        m.Aggiungi(Tipo::B, p[i]);
    const QVariant& conteggio = p[byteIniziali + 1];
    m.Aggiungi(Tipo::B, conteggio);
    const uint8_t n = Byte(conteggio);
    const QVariantList carte = Elenco(p[byteIniziali + 2]);
    for (int i = 0; i < n; ++i)
        m.Aggiungi(Tipo::B, Voce(carte, primaCarta + i));
    return m;
}

// A card of the unused action 5: one byte v - 1, or a joker mark (52 up to -100, 53 below) and
// the card it stands for.
void CartaConJolly(Messaggio& m, double v)
{
    if (v >= 0) {
        m.Aggiungi(Tipo::B, v - 1);
    } else if (v >= -100) {
        m.Aggiungi(Tipo::B, 52);
        m.Aggiungi(Tipo::B, -v - 1);
    } else {
        m.Aggiungi(Tipo::B, 53);
        m.Aggiungi(Tipo::B, -(v + 100) - 1);
    }
}

Messaggio Azione5(const Parametri& p)
{
    const QVariantList gruppoA = Elenco(p[1]);
    const QVariantList gruppoB = Elenco(p[2]);
    const QVariantList gruppoC = Elenco(p[3]);
    const int32_t jollyC = Vb::CLng(Numero(p[5]));
    const int32_t jollyB = Vb::CLng(Numero(p[6]));
    // A list with no entry past entry 0 counts as empty.
    auto limite = [](const QVariantList& l) { return static_cast<int32_t>(std::max<qsizetype>(l.size() - 1, 0)); };
    auto vuoto = [](const QVariantList& l) { return l.size() <= 1; };

    Messaggio m;
    m.lunghezza = 18 + limite(gruppoA) + limite(gruppoB) + limite(gruppoC) + jollyC + jollyB -
                  (vuoto(gruppoA) ? 1 : 0) - (vuoto(gruppoB) ? 1 : 0);
    m.Aggiungi(Tipo::L, p[0]);
    if (!vuoto(gruppoA))
        for (const QVariant& v : gruppoA)
            m.Aggiungi(Tipo::B, v);
    m.Aggiungi(Tipo::B, 255);
    if (!vuoto(gruppoB))
        for (const QVariant& v : gruppoB)
            CartaConJolly(m, Numero(v));
    m.Aggiungi(Tipo::B, 255);
    if (vuoto(gruppoC)) {
        m.Aggiungi(Tipo::B, 255);
    } else {
        for (const QVariant& v : gruppoC) {
            const double numero = Numero(v);
            if (numero == 255)
                m.Aggiungi(Tipo::B, 255);
            else
                CartaConJolly(m, numero);
        }
    }
    m.Aggiungi(Tipo::B, Numero(p[4]) - 1);
    return m;
}

// The picture is the one the upload encoded when it was asked for, carried in the call and in the
// queue: the cache file is written only once the server has accepted it.
Messaggio Avatar(const Parametri& p)
{
    const QByteArray immagine = p[0].toByteArray();
    if (immagine.isEmpty() || immagine.size() > Generale::ByteMassimiAvatar)
        throw ErroreVB::Standard(Errori::ChiamataNonValida);
    Messaggio m;
    m.campi.push_back({Tipo::R, {}, immagine});
    return m;
}

std::optional<Messaggio> LayoutProprio(AzioneClient azione, const Parametri& p)
{
    switch (azione) {
    case PacLogin:
        return Login(p);
    case PacAzione5:
        return Azione5(p);
    case PacChat:
        return Chat(p);
    case PacCalaCarte:
        return TavoloECarte(p, 0, 1);
    case PacAttaccaCarte:
        return TavoloECarte(p, 1, 1);
    case PacInviaAvatar:
        return Avatar(p);
    case PacCambiaPassword:
        return CambioPassword(p);
    case PacAzione57:
        return TavoloECarte(p, 0, 0);
    case PacAzione58:
        return TavoloECarte(p, 2, 0);
    default:
        return std::nullopt;
    }
}

int32_t Larghezza(const Campo& campo)
{
    switch (campo.tipo) {
    case Tipo::B:
    case Tipo::V:
        return 1;
    case Tipo::I:
        return 2;
    case Tipo::L:
        return 4;
    case Tipo::S:
        return static_cast<int32_t>(campo.bytes.size()) + 1;
    case Tipo::R:
        return static_cast<int32_t>(campo.bytes.size());
    }
    return 0;
}

void ScriviByte(int32_t offset, uint8_t valore)
{
    if (offset < 0 || offset >= Generale::BufferPac.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    Generale::BufferPac[offset] = static_cast<char>(valore);
}

void Scrivi(int16_t stanza, AzioneClient azione, const Messaggio& m)
{
    int64_t lunghezza = m.lunghezza;
    if (lunghezza < 0) {
        lunghezza = 8;
        for (const Campo& campo : m.campi)
            lunghezza += Larghezza(campo);
    }
    if (lunghezza > INT32_MAX)
        throw ErroreVB::Standard(Errori::Overflow);
    Generale::PreparaIntestazione(stanza, azione, static_cast<int32_t>(lunghezza));
    int32_t offset = 8;
    for (const Campo& campo : m.campi) {
        switch (campo.tipo) {
        case Tipo::B:
            ScriviByte(offset, Byte(campo.valore));
            break;
        case Tipo::V:
            ScriviByte(offset, ByteDaTesto(campo.valore));
            break;
        case Tipo::I:
            Generale::ConvertiInByte(campo.valore, offset, 2);
            break;
        case Tipo::L:
            Generale::ConvertiInByte(campo.valore, offset, 4);
            break;
        case Tipo::S:
            Generale::ScriviStringa(Testo(campo.valore), offset);
            break;
        case Tipo::R:
            if (offset + campo.bytes.size() > Generale::BufferPac.size())
                throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
            Generale::BufferPac.replace(offset, campo.bytes.size(), campo.bytes);
            break;
        }
        offset += Larghezza(campo);
    }
}

} // namespace

bool HaLayout(AzioneClient azione)
{
    return TrovaDisposizione(azione) ||
           std::find(std::begin(LayoutPropri), std::end(LayoutPropri), azione) != std::end(LayoutPropri);
}

bool CostruisciMessaggio(int16_t stanza, AzioneClient azione, const QVariantList& parametri)
{
    const Parametri p(parametri);
    std::optional<Messaggio> messaggio;
    if (const Disposizione* d = TrovaDisposizione(azione)) {
        if (CondizioneVale(d->condizione, p))
            messaggio = DaDisposizione(*d, p);
    } else {
        messaggio = LayoutProprio(azione, p);
    }
    if (!messaggio)
        return false;
    Scrivi(stanza, azione, *messaggio);
    return true;
}

} // namespace Protocollo
