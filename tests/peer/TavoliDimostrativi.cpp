#include "tests/peer/TavoliDimostrativi.h"

#include "tests/peer/AvatarDimostrativi.h"
#include "tests/peer/GenteDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

using namespace Dimostrazione;

namespace {

// The client's actions about tables and about the play.
namespace Azione {
enum : int16_t {
    Siediti = 3,
    PescaMazzo = 25,
    PrendiScarti = 26,
    CalaCarte = 27,
    AttaccaCarte = 28,
    Scarta = 29,
    EsciTavolo = 6,
    RispostaRivincita = 82,
    InfoTavolo = 14,
    CreaTavoloPrivato = 15,
    EntraTavoloPrivato = 16,
    CreaTavoloCoppia = 31,
    Chat = 8,
    StatoTavolo = 41,
    ListaTavoli = 42,
    VaiTavolo = 45,
    CreaTavolo = 69,
};
} // namespace Azione

// The server's messages about tables.
namespace Tipo {
enum : int16_t {
    RicEsitoPosto = 2,
    RicGiocatoreSeduto = 3,
    RicChat = 11,
    RicInfoTavolo = 23,
    RicGiocatoreUscito = 27,
    RicErroreMossa = 43,
    RicPescaScarti = 44,
    RicPescaMazzo = 45,
    RicCalaCarte = 46,
    RicPrendiCarte = 47,
    RicAttaccaCarte = 48,
    RicScarta = 49,
    RicPescaMazzoAltri = 50,
    RicPrendiCarteAltri = 52,
    RicInizioTurno = 53,
    RicPunteggi = 54,
    RicFinePartita = 55,
    RicMano = 56,
    RicStatoTavolo = 57,
    RicApriTavolo = 58,
    RicManoOsservatore = 59,
    RicRecuperoPosto = 61,
    RicTavoloAperto = 67,
    RicUtentiTavolo = 76,
    RicListaTavoli = 77,
    RicTavoloChiuso = 88,
    RicRivincita = 147,
};
} // namespace Tipo

constexpr uint8_t Burraco = 2;
constexpr int16_t Hall = 1;
// The tournament room plays the tournaments' tables only.
constexpr int16_t SalaTornei = 6;
// A listed table's state while a hand is played; 0: it waits.
constexpr uint8_t InCorso = 3;
// Bit 6 of a player's kind: the player's chat is on (without it the table says it is off).
constexpr uint8_t ChatAccesa = 0x40;
// Bit 7: the player has an avatar, named in the user record.
constexpr uint8_t ConAvatar = 0x80;
// A seat's title when nobody sits there.
constexpr uint8_t NessunTitolo = 255;
// Refusals of a seat: taken, the user already plays here, no such seat.
constexpr uint8_t PostoOccupato = 3;
constexpr uint8_t GiaGiocatore = 4;
constexpr uint8_t PostoNonValido = 7;
// Refusals of the generic result: the table is gone; a table this room does not open (the Hall
// opens none); too many tables.
constexpr uint8_t TavoloNonDisponibile = 1;
constexpr uint8_t NonInQuestaSala = 1;
constexpr uint8_t TroppiTavoli = 2;
// The client keeps ten table windows at most.
constexpr int MassimoTavoli = 10;
// A closing condition above this is the points to reach, else the number of hands.
constexpr int UscitaAPunti = 1000;
// The score window stays this many pauses before the next deal.
constexpr int PauseDopoPunteggi = 4;
// A game to points ends after this many hands at the latest, so that a demonstration game ends
// within minutes.
constexpr int MassimoSmazzate = 3;
// The rematch answers: refused, accepted, not given (the user's question closes itself after 10 s).
constexpr int8_t RivincitaRifiutata = 0;
constexpr int8_t RivincitaAccettata = 1;
constexpr int8_t RivincitaSenzaRisposta = 2;
// How long the table waits for the user's rematch answer.
constexpr int AttesaRivincita = 15000;

void Coppie(QByteArray& p, const ManoDimostrativa::Gioco& gioco)
{
    Byte(p, static_cast<int>(gioco.size()));
    for (const auto& [carta, sostituita] : gioco) {
        Byte(p, carta);
        Byte(p, sostituita);
    }
}

// Who comes to sit at a table, in this order, skipping whoever is there already.
constexpr const char* Arrivi[] = {"Filomena",    "Rodolfo",    "Clotilde",    "Gualtiero", "Corrado",
                                  "Ermenegilda", "Margherita", "Baldassarre", "Tancredi"};

// What the demonstration players say at the table, one line at a time.
constexpr const char* Frasi[] = {
    "Ciao a tutti!",
    "Buona partita!",
    "Che mano...",
    "Bella giocata!",
    "Oggi le carte non mi vogliono bene",
    "Forza partner, ce la facciamo",
    "Chi chiude per primo?",
    "Mi serviva proprio quel jolly",
    "Pensavo di aver preso il pozzetto!",
    "Complimenti, bel burraco",
};

// The table chat's sub-kind.
constexpr uint8_t ChatDelTavolo = 2;

// A named person as seated: the kind carries the chat flag and, for the demonstration players, the
// avatar flag; the avatar's name goes with it.
TavoliDimostrativi::Persona PersonaSeduta(const QByteArray& nick)
{
    bool avatar = false;
    const Gente& g = *CercaGente(nick, &avatar);
    const auto tipo = static_cast<uint8_t>(g.tipo | (g.chat ? ChatAccesa : 0) | (avatar ? ConAvatar : 0));
    return {g.nick,
            g.partite,
            g.titolo,
            g.abbandoni,
            tipo,
            g.anzianita,
            avatar ? AvatarDimostrativi::NomeAvatar(g.nick) : QByteArray()};
}

bool StessoNick(const QByteArray& a, const QByteArray& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TavoliDimostrativi::TavoliDimostrativi(std::function<void(const QByteArray&)> invia, int pausa, uint32_t seme,
                                       QObject* genitore)
    : QObject(genitore), invia_(std::move(invia)), pausa_(pausa), seme_(seme), caso_(seme)
{
    // Relax tables in the friendly room 2, rated ones in the ranking room 3, the heart's room 4 and
    // room 5, whose tables put points at stake.
    struct Elencato
    {
        int32_t id;
        int16_t stanza;
        uint8_t posti, relax, tempo;
        int16_t uscita;
        int32_t pinelle;
        std::array<const char*, 4> seduti;
    } const elencati[] = {
        {101, 2, 4, 1, 60, 1005, 0, {"Margherita", nullptr, nullptr, nullptr}},
        {102, 3, 2, 0, 30, 2005, 50, {"Tancredi", nullptr, nullptr, nullptr}},
        {103, 3, 4, 0, 120, 3, 0, {"Baldassarre", "Gualtiero", "Clotilde", nullptr}},
        {104, 2, 2, 1, 60, 1005, 0, {"Ermenegilda", "Corrado", nullptr, nullptr}},
        {105, 2, 4, 1, 60, 1505, 0, {"Annunziata", "Bonifacio", "Cesira", "Dionigi"}},
        {106, 2, 2, 1, 30, 1005, 0, {"Eleonora", nullptr, nullptr, nullptr}},
        {107, 3, 4, 0, 60, 2005, 0, {"Gemma", "Ippolito", nullptr, nullptr}},
        {108, 3, 2, 0, 60, 1505, 0, {"Letizia", "Manfredi", nullptr, nullptr}},
        {109, 4, 4, 0, 90, 2005, 0, {"Nives", "Oreste", "Pasqualina", nullptr}},
        {110, 4, 2, 0, 60, 3, 0, {"Rosalba", nullptr, nullptr, nullptr}},
        {111, 5, 2, 0, 60, 1505, 100, {"Settimio", "Fortunato", nullptr, nullptr}},
        {112, 5, 4, 0, 120, 2005, 200, {"Quirino", nullptr, nullptr, nullptr}},
    };
    for (const Elencato& e : elencati) {
        Tavolo& t = tavoli_[e.id];
        t.id = e.id;
        t.stanza = e.stanza;
        t.posti = e.posti;
        t.relax = e.relax;
        t.tempo = e.tempo;
        t.uscita = e.uscita;
        t.pinelle = e.pinelle;
        for (int i = 0; i < 4; ++i) {
            if (const char* nick = e.seduti[static_cast<size_t>(i)])
                t.seduti[static_cast<size_t>(i)] = PersonaSeduta(nick);
        }
    }
    // A private table of the friendly room, not listed, entered with its creator and password.
    Tavolo& privato = tavoli_[IdPrivato];
    privato.id = IdPrivato;
    privato.stanza = 2;
    privato.posti = 2;
    privato.relax = 1;
    privato.privato = true;
    privato.seduti[0] = PersonaSeduta(CreatorePrivato);
}

TavoliDimostrativi::~TavoliDimostrativi()
{
    RicordaSeduti();
}

void TavoliDimostrativi::Accedi(const QByteArray& nick, uint8_t tipo)
{
    nick_ = nick;
    tipo_ = tipo;
    RidaiSeduti();
}

TavoliDimostrativi::Tavolo* TavoliDimostrativi::Trova(int32_t id)
{
    const auto i = tavoli_.find(id);
    return i == tavoli_.end() ? nullptr : &i->second;
}

int TavoliDimostrativi::PostoUtente(const Tavolo& t) const
{
    for (int i = 0; i < t.posti; ++i)
        if (StessoNick(t.seduti[static_cast<size_t>(i)].nick, nick_))
            return i;
    return -1;
}

int TavoliDimostrativi::Liberi(const Tavolo& t) const
{
    int liberi = 0;
    for (int i = 0; i < t.posti; ++i)
        liberi += t.seduti[static_cast<size_t>(i)].nick.isEmpty() ? 1 : 0;
    return liberi;
}

int TavoliDimostrativi::TavoliUtente() const
{
    return static_cast<int>(
        std::count_if(tavoli_.begin(), tavoli_.end(), [](const auto& t) { return t.second.utentePresente; }));
}

std::vector<TavoliDimostrativi::Seduta> TavoliDimostrativi::TavoliDi(const QByteArray& nick) const
{
    std::vector<Seduta> tavoli;
    for (const auto& [id, t] : tavoli_)
        for (int i = 0; i < t.posti; ++i)
            if (StessoNick(t.seduti[static_cast<size_t>(i)].nick, nick)) {
                tavoli.push_back({id, t.stanza, t.privato});
                break;
            }
    return tavoli;
}

TavoliDimostrativi::Persona TavoliDimostrativi::Utente() const
{
    return {nick_, 0, 0, 0, static_cast<uint8_t>((tipo_ & 7) | ChatAccesa), 0, {}};
}

QByteArray TavoliDimostrativi::Lista(int16_t stanza) const
{
    // Each record: game, table id, seated, seats, state (0: waiting for a hand), information.
    QByteArray record;
    int quanti = 0;
    // No table is played in the Hall: its list shows the tables of every room, for a lobby that
    // lists the Hall's tables.
    for (const auto& [id, t] : tavoli_) {
        if ((stanza != Hall && t.stanza != stanza) || t.privato)
            continue;
        ++quanti;
        Byte(record, Burraco);
        Long(record, id);
        Byte(record, t.posti - Liberi(t));
        Byte(record, t.posti);
        Byte(record, t.mano && !t.finita ? InCorso : 0);
        Int(record, 0);
    }
    QByteArray p;
    Long(p, quanti);
    return Messaggio(Tipo::RicListaTavoli, p + record);
}

bool TavoliDimostrativi::Rispondi(int16_t stanza, int azione, const QByteArray& m)
{
    switch (azione) {
    case Azione::ListaTavoli:
        invia_(Lista(stanza));
        return true;
    case Azione::InfoTavolo:
        InfoTavolo(LeggiLong(m, 8));
        return true;
    case Azione::CreaTavolo:
        // Game, closing condition, seconds per move, players, relax flag, points at stake.
        if (LeggiByte(m, 8) == Burraco)
            CreaTavolo(stanza, static_cast<uint8_t>(LeggiByte(m, 12)), static_cast<uint8_t>(LeggiByte(m, 13)),
                       static_cast<uint8_t>(LeggiByte(m, 11)), static_cast<int16_t>(LeggiInt(m, 9)), LeggiLong(m, 14),
                       false);
        return true;
    case Azione::CreaTavoloPrivato:
        // Game, relax flag, closing condition, seconds per move, players, password; nothing at stake.
        if (LeggiByte(m, 8) == Burraco)
            CreaTavolo(stanza, static_cast<uint8_t>(LeggiByte(m, 13)), static_cast<uint8_t>(LeggiByte(m, 9)),
                       static_cast<uint8_t>(LeggiByte(m, 12)), static_cast<int16_t>(LeggiInt(m, 10)), 0, true);
        return true;
    case Azione::CreaTavoloCoppia: {
        // A pair request that the options' checks (OpzioniDimostrative) left here is turned down,
        // which also ends the client's wait for it.
        Tavolo richiesto;
        richiesto.posti = 4;
        richiesto.tempo = static_cast<uint8_t>(LeggiByte(m, 12));
        richiesto.uscita = static_cast<int16_t>(LeggiInt(m, 10));
        richiesto.relax = static_cast<uint8_t>(LeggiByte(m, 14));
        richiesto.pinelle = LeggiLong(m, 15);
        invia_(TavoloAperto(richiesto, 1, 0));
        return true;
    }
    case Azione::EntraTavoloPrivato:
        EntraPrivato(m);
        return true;
    case Azione::VaiTavolo:
        VaiTavolo(LeggiLong(m, 8));
        return true;
    case Azione::StatoTavolo:
        StatoTavolo(LeggiLong(m, 8));
        return true;
    case Azione::Chat:
        ChatUtente(m);
        return true;
    case Azione::Siediti:
        Siediti(LeggiLong(m, 8), LeggiByte(m, 12));
        return true;
    case Azione::EsciTavolo:
        EsciTavolo(LeggiLong(m, 8));
        return true;
    case Azione::RispostaRivincita:
        RispostaRivincita(LeggiLong(m, 8), LeggiByte(m, 12));
        return true;
    case Azione::PescaMazzo:
    case Azione::PrendiScarti:
    case Azione::CalaCarte:
    case Azione::AttaccaCarte:
    case Azione::Scarta:
        MossaUtente(LeggiLong(m, 8), azione, m);
        return true;
    default:
        return false;
    }
}

void TavoliDimostrativi::CreaTavoloCoppia(int16_t stanza, const QByteArray& m, const Persona& compagno)
{
    // Game, pair byte, closing condition, seconds per move, players, relax flag, points at stake,
    // room, partner.
    // A named person sits with the figures and the avatar of the tables.
    const Persona seduto = CercaGente(compagno.nick) ? PersonaSeduta(compagno.nick) : compagno;
    CreaTavolo(stanza, 4, static_cast<uint8_t>(LeggiByte(m, 14)), static_cast<uint8_t>(LeggiByte(m, 12)),
               static_cast<int16_t>(LeggiInt(m, 10)), LeggiLong(m, 15), false, &seduto);
}

void TavoliDimostrativi::CreaTavolo(int16_t stanza, uint8_t giocatori, uint8_t relax, uint8_t tempo, int16_t uscita,
                                    int32_t pinelle, bool privato, const Persona* compagno)
{
    const int16_t azione = privato ? Azione::CreaTavoloPrivato : Azione::CreaTavolo;
    const bool nonQui = stanza == Hall || stanza == SalaTornei || (giocatori != 2 && giocatori != 4);
    if (nonQui || TavoliUtente() >= MassimoTavoli) {
        if (compagno) {
            // A pair request is turned down in the table opening's own answer.
            Tavolo rifiutato;
            rifiutato.posti = giocatori;
            rifiutato.tempo = tempo;
            rifiutato.uscita = uscita;
            rifiutato.relax = relax;
            rifiutato.pinelle = pinelle;
            invia_(TavoloAperto(rifiutato, 1, 0));
        } else {
            invia_(Esito(azione, nonQui ? NonInQuestaSala : TroppiTavoli));
        }
        return;
    }
    Tavolo& t = tavoli_[prossimoId_];
    t.id = prossimoId_++;
    t.stanza = stanza;
    t.posti = giocatori;
    t.relax = relax != 0 ? 1 : 0;
    t.tempo = tempo;
    t.uscita = uscita;
    t.pinelle = pinelle;
    t.privato = privato;
    // The user opens the table sitting at its first seat.
    t.seduti[0] = Utente();
    // The partner sits opposite, in the same team.
    if (compagno)
        t.seduti[2] = *compagno;
    t.utentePresente = true;
    invia_(TavoloAperto(t, 0, 0));
}

void TavoliDimostrativi::VaiTavolo(int32_t id)
{
    Tavolo* t = Trova(id);
    // A private table is entered with its password, or gone back to by who sits at it.
    if (!t || (t->privato && PostoUtente(*t) < 0)) {
        invia_(Esito(Azione::VaiTavolo, TavoloNonDisponibile));
        return;
    }
    // The user comes to watch; a free seat is taken by clicking it.
    t->utentePresente = true;
    invia_(ApriTavolo(*t));
}

void TavoliDimostrativi::StatoTavolo(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t) {
        invia_(Messaggio(Tipo::RicTavoloChiuso, {}, id));
        return;
    }
    t->utentePresente = true;
    invia_(Stato(*t));
    invia_(Persone(*t));
    AvviaChiacchiere(*t);
    // The table shows every hand covered: a player gets the own cards back, and the seat.
    const int posto = PostoUtente(*t);
    if (t->mano && posto >= 0) {
        QByteArray p;
        const std::vector<uint8_t>& carte = t->mano->Carte(posto);
        Byte(p, static_cast<int>(carte.size()));
        for (uint8_t c : carte)
            Byte(p, c);
        Byte(p, posto);
        invia_(Messaggio(Tipo::RicRecuperoPosto, p, id));
    }
    ControllaPieno(*t);
    if (Liberi(*t) == 0 || t->arrivi)
        return;
    t->arrivi = std::make_unique<QTimer>();
    t->arrivi->setInterval(AttesaArrivo);
    connect(t->arrivi.get(), &QTimer::timeout, this, [this, id] { ArrivaGiocatore(id); });
    t->arrivi->start();
}

void TavoliDimostrativi::ArrivaGiocatore(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t)
        return;
    const auto libero = std::find_if(t->seduti.begin(), t->seduti.begin() + t->posti,
                                     [](const Persona& p) { return p.nick.isEmpty(); });
    if (libero != t->seduti.begin() + t->posti) {
        for (const char* nick : Arrivi) {
            const bool seduto = std::any_of(t->seduti.begin(), t->seduti.end(),
                                            [&](const Persona& p) { return StessoNick(p.nick, nick); });
            if (seduto || StessoNick(nick_, nick))
                continue;
            *libero = PersonaSeduta(nick);
            invia_(Seduto(*t, static_cast<int>(libero - t->seduti.begin())));
            break;
        }
    }
    if (Liberi(*t) == 0) {
        FermaArrivi(*t);
        ControllaPieno(*t);
    }
}

void TavoliDimostrativi::AvviaChiacchiere(Tavolo& t)
{
    if (attesaChiacchiere_ <= 0 || t.chiacchiere)
        return;
    t.chiacchiere = std::make_unique<QTimer>();
    t.chiacchiere->setSingleShot(true);
    const int32_t id = t.id;
    connect(t.chiacchiere.get(), &QTimer::timeout, this, [this, id] { Chiacchiera(id); });
    t.chiacchiere->start(AttesaRiga());
}

int TavoliDimostrativi::AttesaRiga()
{
    return int(caso_.bounded(attesaChiacchiere_ / 4, attesaChiacchiere_ + 1));
}

void TavoliDimostrativi::Chiacchiera(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t || !t->chiacchiere)
        return;
    // One of the demonstration players at the table, never the user; with none, nobody speaks.
    std::vector<const Persona*> parlanti;
    for (int i = 0; i < t->posti; ++i) {
        const Persona& p = t->seduti[static_cast<size_t>(i)];
        if (!p.nick.isEmpty() && !StessoNick(p.nick, nick_))
            parlanti.push_back(&p);
    }
    if (!parlanti.empty()) {
        QByteArray p;
        Byte(p, ChatDelTavolo);
        Stringa(p, parlanti[caso_.bounded(uint32_t(parlanti.size()))]->nick);
        Stringa(p, Frasi[caso_.bounded(uint32_t(std::size(Frasi)))]);
        invia_(Messaggio(Tipo::RicChat, p, id));
    }
    t->chiacchiere->start(AttesaRiga());
}

void TavoliDimostrativi::ChatUtente(const QByteArray& m)
{
    // Sub-kind, table id, text: the server writes the line back to everybody at the table.
    if (LeggiByte(m, 8) != ChatDelTavolo)
        return;
    const int32_t id = LeggiLong(m, 9);
    const Tavolo* t = Trova(id);
    if (!t || !t->utentePresente)
        return;
    qsizetype da = 13;
    const QByteArray testo = Testo(m, da);
    QByteArray p;
    Byte(p, ChatDelTavolo);
    Stringa(p, nick_);
    Stringa(p, testo);
    invia_(Messaggio(Tipo::RicChat, p, id));
}

void TavoliDimostrativi::FermaArrivi(Tavolo& t)
{
    // Deleted later: this may run inside the timer's own signal.
    if (t.arrivi)
        t.arrivi.release()->deleteLater();
}

void TavoliDimostrativi::Siediti(int32_t id, int posto)
{
    Tavolo* t = Trova(id);
    if (!t) {
        invia_(Messaggio(Tipo::RicTavoloChiuso, {}, id));
        return;
    }
    uint8_t rifiuto = 0;
    if (posto >= t->posti)
        rifiuto = PostoNonValido;
    else if (PostoUtente(*t) >= 0)
        rifiuto = GiaGiocatore;
    else if (!t->seduti[static_cast<size_t>(posto)].nick.isEmpty())
        rifiuto = PostoOccupato;
    if (rifiuto != 0) {
        QByteArray p;
        Byte(p, rifiuto);
        invia_(Messaggio(Tipo::RicEsitoPosto, p, id));
        return;
    }
    t->seduti[static_cast<size_t>(posto)] = Utente();
    invia_(Seduto(*t, posto));
    if (Liberi(*t) == 0) {
        FermaArrivi(*t);
        ControllaPieno(*t);
    }
}

void TavoliDimostrativi::EsciTavolo(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t) {
        invia_(Messaggio(Tipo::RicTavoloChiuso, {}, id));
        return;
    }
    t->utentePresente = false;
    FermaArrivi(*t);
    FermaGioco(*t);
    if (t->chiacchiere)
        t->chiacchiere.release()->deleteLater();
    const int posto = PostoUtente(*t);
    if (posto < 0) {
        invia_(Messaggio(Tipo::RicTavoloChiuso, {}, id));
        return;
    }
    // A player's window closes on the server's word that the player's seat is free.
    t->seduti[static_cast<size_t>(posto)] = {};
    QByteArray p;
    Byte(p, posto);
    invia_(Messaggio(Tipo::RicGiocatoreUscito, p, id));
}

void TavoliDimostrativi::InfoTavolo(int32_t id)
{
    const Tavolo* t = Trova(id);
    if (!t)
        return;
    // Per team its first and second player (seats t and t + 2), each with a title, then the team's
    // figure; then the table's options.
    QByteArray p;
    Byte(p, 0);
    for (int squadra = 0; squadra < 2; ++squadra) {
        for (int posto : {squadra, squadra + 2}) {
            const Persona& chi = posto < t->posti ? t->seduti[static_cast<size_t>(posto)] : Persona{};
            Stringa(p, chi.nick);
            Byte(p, chi.nick.isEmpty() ? NessunTitolo : chi.titolo);
        }
        Int(p, 0);
    }
    Byte(p, t->tempo);
    Byte(p, t->posti);
    Int(p, t->uscita);
    Byte(p, t->relax);
    Long(p, t->pinelle);
    // The detail alone: the people of a table go to its window, the lobby's users list is the room's.
    invia_(Messaggio(Tipo::RicInfoTavolo, p, id));
}

QByteArray TavoliDimostrativi::TavoloAperto(const Tavolo& t, uint8_t rifiutato, uint8_t posto) const
{
    QByteArray p;
    Byte(p, Burraco);
    Int(p, 0);
    Int(p, t.uscita);
    Byte(p, t.tempo);
    Byte(p, t.posti);
    Byte(p, t.relax);
    Long(p, t.pinelle);
    Byte(p, rifiutato);
    Byte(p, posto);
    return Messaggio(Tipo::RicTavoloAperto, p, t.id);
}

QByteArray TavoliDimostrativi::ApriTavolo(const Tavolo& t) const
{
    QByteArray p;
    Byte(p, Burraco);
    Byte(p, t.tempo);
    Byte(p, t.posti);
    Int(p, t.uscita);
    Byte(p, t.relax);
    Long(p, t.pinelle);
    return Messaggio(Tipo::RicApriTavolo, p, t.id);
}

QByteArray TavoliDimostrativi::Stato(const Tavolo& t) const
{
    QByteArray giocatori;
    int quanti = 0;
    for (int i = 0; i < t.posti; ++i) {
        const Persona& chi = t.seduti[static_cast<size_t>(i)];
        if (chi.nick.isEmpty())
            continue;
        ++quanti;
        for (uint8_t b : {chi.partite, chi.titolo, chi.abbandoni, chi.tipo, uint8_t{0}, chi.anzianita})
            Byte(giocatori, b);
        Stringa(giocatori, chi.nick);
        Byte(giocatori, t.mano ? static_cast<int>(t.mano->Carte(i).size()) : 0);
        Byte(giocatori, i);
        Byte(giocatori, t.mano && t.mano->HaPresoPozzetto(i) ? 1 : 0);
        Stringa(giocatori, chi.avatar);
    }
    QByteArray p;
    Byte(p, quanti);
    p += giocatori;
    // Both teams: their totals, whether they have their pozzetto, their melds; the discard pile; the
    // turn of the hand (0: no hand running), the hand, the game, who is in turn; no seconds spent
    // (nobody's time is counted); whether the player in turn has drawn.
    const ManoDimostrativa* mano = t.mano.get();
    for (int squadra = 0; squadra < 2; ++squadra) {
        Int(p, t.totali[static_cast<size_t>(squadra)]);
        Byte(p, mano && mano->PozzettoPreso(squadra) ? 1 : 0);
        const std::vector<ManoDimostrativa::Gioco> nessuno;
        const auto& giochi = mano ? mano->Giochi(squadra) : nessuno;
        Byte(p, static_cast<int>(giochi.size()));
        for (const auto& g : giochi)
            Coppie(p, g);
    }
    const std::vector<uint8_t> vuoti;
    const auto& scarti = mano ? mano->Scarti() : vuoti;
    Byte(p, static_cast<int>(scarti.size()));
    for (uint8_t c : scarti)
        Byte(p, c);
    Byte(p, mano ? std::min(mano->Turni(), 255) : 0);
    Int(p, t.smazzata);
    Long(p, t.smazzata > 0 ? 1 : 0);
    Byte(p, mano ? mano->DiTurno() : 0);
    Int(p, 0);
    Byte(p, mano && mano->HaPescato() ? 1 : 0);
    return Messaggio(Tipo::RicStatoTavolo, p, t.id);
}

QByteArray TavoliDimostrativi::Persone(const Tavolo& t) const
{
    // The players, then whoever watches: here only the user, with the table's window open and not
    // seated. State 1: connected.
    QByteArray giocatori;
    int quanti = 0;
    for (int i = 0; i < t.posti; ++i) {
        const QByteArray& nick = t.seduti[static_cast<size_t>(i)].nick;
        if (nick.isEmpty())
            continue;
        ++quanti;
        Stringa(giocatori, nick);
        Byte(giocatori, 1);
    }
    QByteArray p;
    Byte(p, quanti);
    p += giocatori;
    if (t.utentePresente && PostoUtente(t) < 0) {
        Byte(p, 1);
        Stringa(p, nick_);
        Byte(p, 1);
    } else {
        Byte(p, 0);
    }
    return Messaggio(Tipo::RicUtentiTavolo, p, t.id);
}

QByteArray TavoliDimostrativi::Seduto(const Tavolo& t, int posto) const
{
    const Persona& chi = t.seduti[static_cast<size_t>(posto)];
    QByteArray p;
    Stringa(p, chi.nick);
    Byte(p, posto);
    Long(p, 0);
    for (uint8_t b : {chi.partite, chi.titolo, chi.abbandoni, chi.tipo, uint8_t{0}, chi.anzianita})
        Byte(p, b);
    Stringa(p, chi.avatar);
    return Messaggio(Tipo::RicGiocatoreSeduto, p, t.id);
}

void TavoliDimostrativi::Programma(Tavolo& t, int attesa, std::function<void()> cosa)
{
    if (!t.passo) {
        t.passo = std::make_unique<QTimer>();
        t.passo->setSingleShot(true);
        Tavolo* tavolo = &t;
        // The step is taken out first: it may set the next one.
        connect(t.passo.get(), &QTimer::timeout, this, [tavolo] {
            const std::function<void()> passo = std::move(tavolo->prossimo);
            tavolo->prossimo = nullptr;
            if (passo)
                passo();
        });
    }
    t.prossimo = std::move(cosa);
    t.passo->start(attesa);
}

void TavoliDimostrativi::ControllaPieno(Tavolo& t)
{
    if (Liberi(t) != 0 || !t.utentePresente || t.mano || t.finita || t.prossimo)
        return;
    const int32_t id = t.id;
    Programma(t, pausa_, [this, id] { Distribuisci(id); });
}

void TavoliDimostrativi::FermaGioco(Tavolo& t)
{
    // Nobody is left to see the game: it is put away, and a new one starts when the table is
    // full again in front of the user.
    if (t.passo)
        t.passo->stop();
    if (t.scadenza)
        t.scadenza->stop();
    t.prossimo = nullptr;
    t.mano.reset();
    t.smazzata = 0;
    t.totali = {};
    t.finita = false;
    t.attesaRivincita = false;
}

void TavoliDimostrativi::Distribuisci(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t)
        return;
    ++t->smazzata;
    // The first turn goes round the table from hand to hand.
    const int primo = (t->smazzata - 1) % t->posti;
    t->mano = std::make_unique<ManoDimostrativa>(
        seme_ + static_cast<uint32_t>(id) * 1000U + static_cast<uint32_t>(t->smazzata), t->posti, primo, carte_);
    const int utente = PostoUtente(*t);
    QByteArray p;
    Byte(p, t->mano->Scarti().front());
    if (utente >= 0) {
        for (uint8_t c : t->mano->Carte(utente))
            Byte(p, c);
        Byte(p, primo);
        invia_(Messaggio(Tipo::RicMano, p, id));
    } else {
        Byte(p, primo);
        invia_(Messaggio(Tipo::RicManoOsservatore, p, id));
    }
    Avanza(*t);
}

void TavoliDimostrativi::Avanza(Tavolo& t)
{
    // The user's turn waits for the user's moves, as long as the table's time per move.
    if (t.scadenza)
        t.scadenza->stop();
    if (t.mano->DiTurno() == PostoUtente(t)) {
        AvviaScadenza(t);
        return;
    }
    const int32_t id = t.id;
    Programma(t, pausa_, [this, id] { MossaGiocatore(id); });
}

namespace {

// What the server discards for a user whose time ran out, after the user's own draw: the natural
// card worth most, the latest come of those worth as much (a wild card only from a hand of wild
// cards); 0 for an empty hand.
uint8_t ScartoPerUtente(const std::vector<uint8_t>& carte)
{
    const auto valore = [](uint8_t c) {
        const bool matta = c >= 53 || (c - 1) % 13 == 1;
        return std::pair{!matta, ManoDimostrativa::Punti(c)};
    };
    uint8_t scelta = 0;
    for (uint8_t c : carte)
        if (scelta == 0 || valore(c) >= valore(scelta))
            scelta = c;
    return scelta;
}

} // namespace

void TavoliDimostrativi::AvviaScadenza(Tavolo& t)
{
    // A table without a time per move waits for ever.
    if (t.tempo == 0)
        return;
    if (!t.scadenza) {
        t.scadenza = std::make_unique<QTimer>();
        t.scadenza->setSingleShot(true);
        // Never early: the user has the whole time the client's clock shows.
        t.scadenza->setTimerType(Qt::PreciseTimer);
        const int32_t id = t.id;
        connect(t.scadenza.get(), &QTimer::timeout, this, [this, id] { TempoScaduto(id); });
    }
    t.scadenza->start(static_cast<int>(std::min<int64_t>(int64_t{t.tempo} * secondoTurno_, INT32_MAX)));
}

void TavoliDimostrativi::TempoScaduto(int32_t id)
{
    Tavolo* t = Trova(id);
    const int posto = t ? PostoUtente(*t) : -1;
    if (posto < 0 || !t->mano || t->mano->DiTurno() != posto)
        return;
    ManoDimostrativa& mano = *t->mano;
    // The dealer's word in the table chat, then the turn played as the user's own moves come back:
    // a draw from the stock when the user made none, whose card goes to the discard pile again;
    // after the user's own draw the hand's natural card worth most.
    QByteArray riga;
    Byte(riga, ChatDelTavolo);
    Stringa(riga, {});
    Stringa(riga, "Mazziere: tempo scaduto per " + nick_ + ", gioca il server.");
    invia_(Messaggio(Tipo::RicChat, riga, id));
    uint8_t carta = 0;
    if (!mano.HaPescato()) {
        const ManoDimostrativa::Esito pescata = mano.PescaMazzo(posto);
        if (!pescata.rifiuto) {
            carta = pescata.carte.front();
            QByteArray p;
            Byte(p, posto);
            Byte(p, carta);
            invia_(Messaggio(Tipo::RicPescaMazzo, p, id));
        }
    } else {
        carta = ScartoPerUtente(mano.Carte(posto));
    }
    const ManoDimostrativa::Esito scarto = carta != 0 ? mano.Scarta(posto, carta) : ManoDimostrativa::Esito{};
    if (carta == 0 || scarto.rifiuto) {
        FineTurno(*t);
        return;
    }
    QByteArray p;
    Byte(p, posto);
    Byte(p, carta);
    invia_(Messaggio(Tipo::RicScarta, p, id));
    // The discard brings the pozzetto or closes the hand as the user's own would.
    DopoScarto(*t, posto, scarto);
}

void TavoliDimostrativi::MossaGiocatore(int32_t id)
{
    Tavolo* t = Trova(id);
    if (!t || !t->mano)
        return;
    ManoDimostrativa& mano = *t->mano;
    const int posto = mano.DiTurno();
    const ManoDimostrativa::Mossa mossa = mano.Consiglio();
    QByteArray p;
    Byte(p, posto);
    switch (mossa.tipo) {
    case ManoDimostrativa::Mossa::Pesca:
        mano.PescaMazzo(posto);
        invia_(Messaggio(Tipo::RicPescaMazzoAltri, p, id));
        break;
    case ManoDimostrativa::Mossa::Cala:
        Giocato(*t, posto, Tipo::RicCalaCarte, mano.Cala(posto, mossa.carte));
        break;
    case ManoDimostrativa::Mossa::Attacca:
        Giocato(*t, posto, Tipo::RicAttaccaCarte, mano.Attacca(posto, mossa.indice, mossa.carte));
        break;
    case ManoDimostrativa::Mossa::Scarta: {
        const ManoDimostrativa::Esito e = mano.Scarta(posto, mossa.carte.front());
        Byte(p, mossa.carte.front());
        invia_(Messaggio(Tipo::RicScarta, p, id));
        DopoScarto(*t, posto, e);
        return;
    }
    }
    Programma(*t, pausa_, [this, id] { MossaGiocatore(id); });
}

void TavoliDimostrativi::Giocato(Tavolo& t, int posto, int16_t tipo, const ManoDimostrativa::Esito& e)
{
    // The seat, for an attach the meld's number, the whole meld, then both teams' table points.
    QByteArray p;
    Byte(p, posto);
    if (tipo == Tipo::RicAttaccaCarte)
        Byte(p, e.indice);
    Coppie(p, e.gioco);
    Int(p, t.mano->PuntiTerra(0));
    Int(p, t.mano->PuntiTerra(1));
    invia_(Messaggio(tipo, p, t.id));
    // The hand emptied by laying or attaching: the pozzetto comes at once, and the turn goes on,
    // the user's from its full time again as the client's clock counts it.
    if (e.pozzetto.empty())
        return;
    Pozzetto(t, posto, e.pozzetto);
    if (posto == PostoUtente(t))
        AvviaScadenza(t);
}

void TavoliDimostrativi::Pozzetto(Tavolo& t, int posto, const std::vector<uint8_t>& carte)
{
    // The user sees the own pozzetto's cards; everybody else, the watcher too, only how many.
    QByteArray p;
    Byte(p, posto);
    Byte(p, static_cast<int>(carte.size()));
    if (posto != PostoUtente(t)) {
        invia_(Messaggio(Tipo::RicPrendiCarteAltri, p, t.id));
        return;
    }
    for (uint8_t c : carte)
        Byte(p, c);
    invia_(Messaggio(Tipo::RicPrendiCarte, p, t.id));
}

void TavoliDimostrativi::DopoScarto(Tavolo& t, int posto, const ManoDimostrativa::Esito& e)
{
    if (e.chiude) {
        FineMano(t, posto % 2);
        return;
    }
    // The last card discarded: the pozzetto is the player's for the next turn.
    if (!e.pozzetto.empty())
        Pozzetto(t, posto, e.pozzetto);
    FineTurno(t);
}

void TavoliDimostrativi::FineTurno(Tavolo& t)
{
    ManoDimostrativa& mano = *t.mano;
    if (mano.MazzoFinito()) {
        FineMano(t, -1);
        return;
    }
    mano.PassaTurno();
    QByteArray p;
    Byte(p, mano.DiTurno());
    invia_(Messaggio(Tipo::RicInizioTurno, p, t.id));
    Avanza(t);
}

void TavoliDimostrativi::FineMano(Tavolo& t, int chiude)
{
    // Per team: its clean, dirty and semi-clean burracos, whether it closed (low four bits) and
    // took its pozzetto (high four), the cards left in its hands, its melds, the hand's score and
    // the game's total.
    const ManoDimostrativa& mano = *t.mano;
    QByteArray p;
    for (int squadra = 0; squadra < 2; ++squadra) {
        const ManoDimostrativa::Conto c = mano.Punteggio(squadra, chiude);
        int& totale = t.totali[static_cast<size_t>(squadra)];
        totale += c.totale;
        Byte(p, c.puliti);
        Byte(p, c.sporchi);
        Byte(p, c.semipuliti);
        Byte(p, (c.chiusura ? 0x01 : 0) | (c.pozzetto ? 0x10 : 0));
        Int(p, c.mano);
        Int(p, c.terra);
        Int(p, c.totale);
        Int(p, totale);
    }
    invia_(Messaggio(Tipo::RicPunteggi, p, t.id));
    t.mano.reset();

    const bool finita = t.uscita > UscitaAPunti
                            ? std::max(t.totali[0], t.totali[1]) >= t.uscita || t.smazzata >= MassimoSmazzate
                            : t.smazzata >= t.uscita;
    if (!finita) {
        const int32_t id = t.id;
        Programma(t, PauseDopoPunteggi * pausa_, [this, id] { Distribuisci(id); });
        return;
    }
    // The winning team, or 2 for a draw; the totals; nobody abandoned; then per seat the victory
    // points and the prize points, none at this server.
    t.finita = true;
    QByteArray f;
    Byte(f, t.totali[0] == t.totali[1] ? 2 : (t.totali[0] > t.totali[1] ? 0 : 1));
    Int(f, t.totali[0]);
    Int(f, t.totali[1]);
    Byte(f, 255);
    for (int i = 0; i < 2 * t.posti; ++i)
        Long(f, 0);
    invia_(Messaggio(Tipo::RicFinePartita, f, t.id));
    // A game with nothing at stake that nobody abandoned may be played again: every player answers.
    if (t.pinelle == 0)
        AttendiRivincita(t);
}

void TavoliDimostrativi::AttendiRivincita(Tavolo& t)
{
    t.attesaRivincita = true;
    const int utente = PostoUtente(t);
    // The demonstration players always want another game.
    for (int i = 0; i < t.posti; ++i)
        t.rivincita[static_cast<size_t>(i)] = i == utente ? RivincitaSenzaRisposta : RivincitaAccettata;
    const int32_t id = t.id;
    if (utente < 0) {
        // A watched table plays again once the final scores have been seen.
        Programma(t, PauseDopoPunteggi * pausa_, [this, id] {
            if (Tavolo* tavolo = Trova(id))
                NuovaPartita(*tavolo);
        });
        return;
    }
    Programma(t, AttesaRivincita, [this, id] {
        if (Tavolo* tavolo = Trova(id))
            NessunaRivincita(*tavolo);
    });
}

void TavoliDimostrativi::RispostaRivincita(int32_t id, int risposta)
{
    Tavolo* t = Trova(id);
    const int posto = t ? PostoUtente(*t) : -1;
    if (!t || !t->attesaRivincita || posto < 0)
        return;
    t->rivincita[static_cast<size_t>(posto)] = risposta == 1 ? RivincitaAccettata : RivincitaRifiutata;
    const bool tutti = std::all_of(t->rivincita.begin(), t->rivincita.begin() + t->posti,
                                   [](int8_t r) { return r == RivincitaAccettata; });
    if (tutti)
        NuovaPartita(*t);
    else
        NessunaRivincita(*t);
}

void TavoliDimostrativi::NuovaPartita(Tavolo& t)
{
    // Everybody said yes: the same players sit down again, which clears the finished table on the
    // clients, and a new game is dealt.
    if (t.passo)
        t.passo->stop();
    t.prossimo = nullptr;
    t.attesaRivincita = false;
    t.finita = false;
    t.smazzata = 0;
    t.totali = {};
    for (int i = 0; i < t.posti; ++i)
        invia_(Seduto(t, i));
    ControllaPieno(t);
}

void TavoliDimostrativi::NessunaRivincita(Tavolo& t)
{
    // Each player's answer; the table stays over until the user leaves it.
    if (t.passo)
        t.passo->stop();
    t.prossimo = nullptr;
    t.attesaRivincita = false;
    QByteArray p;
    Byte(p, t.posti);
    for (int i = 0; i < t.posti; ++i) {
        Stringa(p, t.seduti[static_cast<size_t>(i)].nick);
        Byte(p, i);
        Byte(p, t.rivincita[static_cast<size_t>(i)]);
    }
    invia_(Messaggio(Tipo::RicRivincita, p, t.id));
}

void TavoliDimostrativi::Errore(const Tavolo& t, ManoDimostrativa::Rifiuto rifiuto)
{
    QByteArray p;
    Byte(p, 0);
    Byte(p, static_cast<int>(rifiuto));
    invia_(Messaggio(Tipo::RicErroreMossa, p, t.id));
}

void TavoliDimostrativi::MossaUtente(int32_t id, int azione, const QByteArray& m)
{
    Tavolo* t = Trova(id);
    if (!t) {
        invia_(Messaggio(Tipo::RicTavoloChiuso, {}, id));
        return;
    }
    const int posto = PostoUtente(*t);
    // A watcher, or a table between hands: it is nobody's turn.
    if (posto < 0 || !t->mano) {
        Errore(*t, ManoDimostrativa::Rifiuto::NonTocca);
        return;
    }
    ManoDimostrativa& mano = *t->mano;
    auto carte = [&m](qsizetype da, int quante) {
        std::vector<uint8_t> c;
        for (int i = 0; i < quante; ++i)
            c.push_back(static_cast<uint8_t>(LeggiByte(m, da + i)));
        return c;
    };
    ManoDimostrativa::Esito e;
    QByteArray p;
    Byte(p, posto);
    switch (azione) {
    case Azione::PescaMazzo:
        e = mano.PescaMazzo(posto);
        if (e.rifiuto)
            break;
        Byte(p, e.carte.front());
        invia_(Messaggio(Tipo::RicPescaMazzo, p, id));
        return;
    case Azione::PrendiScarti:
        e = mano.PrendiScarti(posto);
        if (e.rifiuto)
            break;
        Byte(p, static_cast<int>(e.carte.size()));
        for (uint8_t c : e.carte)
            Byte(p, c);
        invia_(Messaggio(Tipo::RicPescaScarti, p, id));
        return;
    case Azione::CalaCarte:
        e = mano.Cala(posto, carte(13, LeggiByte(m, 12)));
        if (!e.rifiuto)
            Giocato(*t, posto, Tipo::RicCalaCarte, e);
        break;
    case Azione::AttaccaCarte:
        e = mano.Attacca(posto, LeggiByte(m, 12), carte(14, LeggiByte(m, 13)));
        if (!e.rifiuto)
            Giocato(*t, posto, Tipo::RicAttaccaCarte, e);
        break;
    case Azione::Scarta:
        e = mano.Scarta(posto, static_cast<uint8_t>(LeggiByte(m, 12)));
        if (e.rifiuto)
            break;
        Byte(p, e.carte.front());
        invia_(Messaggio(Tipo::RicScarta, p, id));
        DopoScarto(*t, posto, e);
        return;
    default:
        return;
    }
    if (e.rifiuto)
        Errore(*t, *e.rifiuto);
}
