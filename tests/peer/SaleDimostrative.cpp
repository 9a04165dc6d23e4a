/*
 * Builds a fixed population for the rooms and answers one link's requests about rooms, users, room
 * chat, friend and black lists and trophies. The population is made once from a constant seed and
 * then only read, while each SalaDimostrativa holds its own nick, kind, current room and chat
 * timer. Accedi comes first: it places the user in the Hall, opens the user's entry in the shared
 * lists and starts the chatter. After that Rispondi takes each message, offers it to the
 * tournaments, then dispatches it by action, and the replies leave through invia_. The lists
 * belong to the caller and are changed in place, so every link given the same map sees the
 * changes.
 */
#include "tests/peer/SaleDimostrative.h"

#include "tests/peer/GenteDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"

#include <QSet>

#include <algorithm>
#include <iterator>

using namespace Dimostrazione;

namespace {

// The client's actions served here.
namespace Azione {
// Unscoped on purpose: the values convert to int by themselves, as the switch on an int action in
// Rispondi needs.
enum : int16_t {
    ListaStanze = 85,
    InfoStanza = 86,
    VaiStanza = 84,
    ListaUtenti = 43,
    Chat = 8,
    RichiediLista = 89,
    ModificaLista = 90,
    RichiediBacheca = 91,
};
} // namespace Azione

namespace Tipo {
enum : int16_t {
    RicChat = 11,
    RicListaUtenti = 78,
    RicCambiaStanza = 148,
    RicListaStanze = 149,
    RicInfoStanza = 150,
    RicListaAmici = 158,
    RicModificaLista = 159,
    RicBacheca = 160,
};
} // namespace Tipo

constexpr uint8_t ChatDellaSala = 0;
constexpr uint8_t Ospite = 0;
// State bits of a user.
constexpr uint8_t Occupato = 1;
// Bits 0 and 1 are flags and the sex sits above them, shifted by two: a connected, busy woman is 2
// | 1 | 1 << 2 = 7.
constexpr uint8_t Connesso = 2;
constexpr int Femmina = 1, NonDetto = 2;
// List operations and the refusals of a change: no such user, the list is full, already listed.
constexpr int Aggiungi = 0, Togli = 1, Azzera = 2;
constexpr uint8_t UtenteInesistente = 1;
constexpr uint8_t ListaPiena = 2;
constexpr uint8_t GiaInLista = 3;
// A list travels with a one-byte count.
constexpr int MassimoLista = 255;

// How many people each room holds, the named ones included.
constexpr int Affollamento[] = {96, 62, 48, 27, 20, 17};

// Where the named people are, and who of them sits at a table.
struct Posto
{
    const char* nick;
    int16_t stanza;
    bool occupato;
};
// Every nick here must be one CercaGente finds, because Popola dereferences its result unchecked.
// The staff below are filled in by hand and need no such entry.
constexpr Posto Posti[] = {
    {"Margherita", 2, true}, {"Ermenegilda", 2, true}, {"Corrado", 2, true},     {"Filomena", 2, false},
    {"Rodolfo", 2, false},   {"Tancredi", 3, true},    {"Baldassarre", 3, true}, {"Gualtiero", 3, true},
    {"Clotilde", 3, true},   {"Annunziata", 2, true},  {"Bonifacio", 2, true},   {"Cesira", 2, true},
    {"Dionigi", 2, true},    {"Eleonora", 2, true},    {"Gemma", 3, true},       {"Ippolito", 3, true},
    {"Letizia", 3, true},    {"Manfredi", 3, true},    {"Nives", 4, true},       {"Oreste", 4, true},
    {"Pasqualina", 4, true}, {"Rosalba", 4, true},     {"Settimio", 5, true},    {"Fortunato", 5, true},
    {"Quirino", 5, true},
};

// The staff on duty, in the Hall and in the tournament room.
constexpr Posto Staff[] = {{"Staff_Ilaria", 1, false}, {"Staff_Matteo", 1, false}, {"Staff_Paolo", 6, false}};

constexpr const char* Donne[] = {"Adele",  "Bianca",   "Carla",    "Daniela", "Elisa",   "Franca",
                                 "Giulia", "Ida",      "Lucia",    "Marta",   "Noemi",   "Ornella",
                                 "Paola",  "Rita",     "Sara",     "Teresa",  "Valeria", "Zelinda",
                                 "Agnese", "Beatrice", "Caterina", "Debora",  "Emma",    "Fiorella"};
constexpr const char* Uomini[] = {"Aldo",  "Bruno",    "Carlo",   "Dario",   "Enzo",   "Fabio",  "Giorgio", "Ivo",
                                  "Luigi", "Mario",    "Nicola",  "Ottavio", "Piero",  "Renato", "Sandro",  "Tullio",
                                  "Ugo",   "Vittorio", "Alberto", "Beppe",   "Cosimo", "Duilio", "Ezio",    "Franco"};
constexpr const char* Citta[] = {"roma",   "napoli", "milano", "torino", "bari",     "palermo",
                                 "genova", "verona", "lecce",  "parma",  "cagliari", "trieste"};

// What the room's users say, one line at a time.
constexpr const char* Frasi[] = {
    "Buonasera a tutti!",
    "Qualcuno per una partita a quattro?",
    "Cerco un compagno per il torneo di stasera",
    "Ciao ragazzi, come va?",
    "Tavolo da due libero, chi viene?",
    "Ho appena chiuso con un burraco pulito!",
    "Grazie a tutti per la partita di prima",
    "Qualcuno sa a che ora comincia il torneo?",
    "Buona serata e buon gioco a tutti",
    "Oggi le pinelle non mi lasciano in pace",
    "Chi mi spiega quando conviene prendere gli scarti?",
    "Bentornata! Era un po' che non ti si vedeva",
};

// An empty first nick matches nothing, not even another empty one.
bool Stesso(const QByteArray& a, const QByteArray& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

Utente DaGente(const Gente& g, const Posto& p, QRandomGenerator& caso)
{
    Utente u;
    u.nick = g.nick;
    u.tipo = g.tipo;
    const QByteArray nome(g.nick);
    // The sex is read off the nick: a final "a" means female, and Nives is the exception that
    // needs naming. A new named woman whose nick ends otherwise has to be added here.
    const int sesso = nome.endsWith('a') || nome == "Nives" ? Femmina : 0;
    u.stato = static_cast<uint8_t>(Connesso | (p.occupato ? Occupato : 0) | sesso << 2);
    u.partite = g.partite;
    // The upper bound of bounded is excluded, so 40 to 65 per cent of the games are won; 100 games
    // and a draw of 52 give 52 wins.
    u.vittorie = static_cast<uint8_t>(g.partite * caso.bounded(40, 66) / 100);
    u.abbandoni = std::min<uint8_t>(g.abbandoni, 4);
    u.titolo = g.titolo;
    u.anzianita = g.anzianita;
    u.chat = g.chat;
    u.stanza = p.stanza;
    return u;
}

// A made-up user of a room: its kind drawn first, its figures fitting the kind.
Utente Inventato(int16_t stanza, QRandomGenerator& caso, QSet<QByteArray>& presi)
{
    Utente u;
    u.stanza = stanza;
    // Out of 100: 0-2 give kind 4, 3-5 kind 3, 6-20 kind 1, 21-28 a guest and the remaining 71
    // kind 2. All draws come from one seeded sequence, so adding, removing or reordering one
    // changes everybody made up after it.
    const int k = int(caso.bounded(100));
    u.tipo = k < 3 ? 4 : k < 6 ? 3 : k < 21 ? 1 : k < 29 ? Ospite : 2;
    const bool donna = caso.bounded(2) == 0;
    // Draws again until the nick is free. Name and form are both redrawn, so a bare first name
    // already taken can come back with a number or a city.
    for (;;) {
        const QByteArray nome =
            donna ? Donne[caso.bounded(uint32_t(std::size(Donne)))] : Uomini[caso.bounded(uint32_t(std::size(Uomini)))];
        QByteArray nick;
        // A guest looks like Ospite4821; the others take one of four forms, such as Adele,
        // Adele42, adele_roma or Adele1975.
        if (u.tipo == Ospite)
            nick = "Ospite" + QByteArray::number(caso.bounded(1000, 10000));
        else if (const int forma = int(caso.bounded(4)); forma == 0)
            nick = nome;
        else if (forma == 1)
            nick = nome + QByteArray::number(caso.bounded(10, 100));
        else if (forma == 2)
            nick = nome.toLower() + '_' + Citta[caso.bounded(uint32_t(std::size(Citta)))];
        else
            nick = nome + QByteArray::number(caso.bounded(1950, 2006));
        // Taken nicks are kept in lower case, so two users cannot differ by case alone, and the
        // named people's nicks stay reserved for them.
        if (!presi.contains(nick.toLower()) && !CercaGente(nick)) {
            presi.insert(nick.toLower());
            u.nick = nick;
            break;
        }
    }
    const int sesso = caso.bounded(100) < 8 ? NonDetto : donna ? Femmina : 0;
    const bool connesso = caso.bounded(100) < 96;
    // Only a connected user can be busy; for one who is not, the second draw is skipped
    // altogether.
    const bool occupato = connesso && caso.bounded(100) < 30;
    u.stato = static_cast<uint8_t>((connesso ? Connesso : 0) | (occupato ? Occupato : 0) | sesso << 2);
    if (u.tipo == Ospite) {
        u.partite = static_cast<uint8_t>(caso.bounded(6));
        u.chat = false; // guests do not chat
    } else if (u.tipo == 1) {
        u.partite = static_cast<uint8_t>(caso.bounded(41));
        u.anzianita = static_cast<uint8_t>(caso.bounded(2));
    } else {
        u.partite = static_cast<uint8_t>(caso.bounded(10, 256));
        // The title grows with the games: 120 games give 10 to 12, and 255 give 21 or more, cut to
        // the highest title, 20.
        u.titolo = static_cast<uint8_t>(std::min(20, u.partite / 12 + int(caso.bounded(3))));
        u.anzianita = static_cast<uint8_t>(caso.bounded(7));
    }
    u.vittorie = static_cast<uint8_t>(u.partite * caso.bounded(30, 66) / 100);
    const int a = int(caso.bounded(100));
    // Sixty in a hundred have level 0, twenty level 1, ten level 2, six level 3 and four level 4.
    u.abbandoni = a < 60 ? 0 : a < 80 ? 1 : a < 90 ? 2 : a < 96 ? 3 : 4;
    if (u.tipo != Ospite)
        u.chat = caso.bounded(100) < 93;
    return u;
}

std::vector<Utente> Popola()
{
    // A seed of its own, so that every start lists the same people.
    QRandomGenerator caso(1807);
    std::vector<Utente> gente;
    QSet<QByteArray> presi;
    // The named people and the staff go in before anybody is made up, so that their nicks are
    // taken and their places are counted when the rooms are filled.
    for (const Posto& p : Posti) {
        gente.push_back(DaGente(*CercaGente(p.nick), p, caso));
        presi.insert(QByteArray(p.nick).toLower());
    }
    for (const Posto& p : Staff) {
        Utente u;
        u.nick = p.nick;
        u.tipo = 5;
        u.stato = static_cast<uint8_t>(Connesso | NonDetto << 2);
        u.partite = 255;
        u.vittorie = 140;
        u.titolo = 20;
        u.anzianita = 6;
        u.stanza = p.stanza;
        gente.push_back(u);
        presi.insert(QByteArray(p.nick).toLower());
    }
    for (const Stanza& s : Stanze) {
        // Only the places left over are filled: room 2 holds 62 and has 10 named people, so 52 are
        // made up. The index id - 1 relies on the rooms being numbered from 1 without a gap, with
        // one entry in Affollamento for each.
        const auto gia = std::count_if(gente.begin(), gente.end(), [&](const Utente& u) { return u.stanza == s.id; });
        for (auto i = gia; i < Affollamento[s.id - 1]; ++i)
            gente.push_back(Inventato(s.id, caso, presi));
    }
    return gente;
}

std::vector<QByteArray>::iterator Trova(std::vector<QByteArray>& lista, const QByteArray& nick)
{
    return std::find_if(lista.begin(), lista.end(), [&](const QByteArray& n) { return Stesso(n, nick); });
}

} // namespace

namespace Dimostrazione {

// Null for a number not in the table, so callers must check; a pointer returned stays valid for
// the whole run.
const Stanza* CercaStanza(int32_t id)
{
    for (const Stanza& s : Stanze)
        if (s.id == id)
            return &s;
    return nullptr;
}

const std::vector<Utente>& Popolazione()
{
    // Built at the first call and constant afterwards, so references and pointers to its users
    // stay valid.
    static const std::vector<Utente> gente = Popola();
    return gente;
}

} // namespace Dimostrazione

// The seed drives only this link's chatter; the population has its own and does not depend on it.
SalaDimostrativa::SalaDimostrativa(std::function<void(const QByteArray&)> invia, ListeUtenti& liste, uint32_t seme,
                                   QObject* genitore)
    : QObject(genitore), invia_(std::move(invia)), liste_(liste), caso_(seme)
{
    // Single shot, because a new wait is drawn after every line.
    chiacchiere_.setSingleShot(true);
    connect(&chiacchiere_, &QTimer::timeout, this, [this] { Chiacchiera(); });
}

// Zero or less stops the chatter at once. A positive value does not touch the timer: it counts
// from the next start, made by Accedi or at the end of Chiacchiera, so after a stop the chatter
// resumes only with a login.
void SalaDimostrativa::ImpostaChiacchiere(int attesaMassima)
{
    attesaChiacchiere_ = attesaMassima;
    if (attesaChiacchiere_ <= 0)
        chiacchiere_.stop();
}

QByteArray SalaDimostrativa::ListaStanze() const
{
    QByteArray p;
    Int(p, int(std::size(Stanze)));
    for (const Stanza& s : Stanze) {
        const auto utenti = std::count_if(Popolazione().begin(), Popolazione().end(),
                                          [&](const Utente& u) { return u.stanza == s.id; });
        Stringa(p, s.nome);
        Int(p, s.id);
        // The population does not contain the link's user, who is added here to the room the link
        // is in; before the login stanza_ is 0 and matches no room.
        Int(p, int(utenti) + (stanza_ == s.id ? 1 : 0));
        Int(p, 0);
    }
    return Messaggio(Tipo::RicListaStanze, p);
}

void SalaDimostrativa::Accedi(const QByteArray& nick, uint8_t tipo)
{
    nick_ = nick;
    tipo_ = tipo;
    stanza_ = 1;
    if (tipo_ != Ospite) {
        // Creates the entry at the first login, which also lets NickNoto find this user for
        // others. Later logins keep the first spelling, and a guest gets no entry.
        Liste& mie = liste_[nick.toLower()];
        if (mie.nick.isEmpty())
            mie.nick = nick;
    }
    // With the default of 20000 the wait falls between 5000 and 20000 ms; the + 1 makes the
    // longest wait possible.
    if (attesaChiacchiere_ > 0)
        chiacchiere_.start(int(caso_.bounded(attesaChiacchiere_ / 4, attesaChiacchiere_ + 1)));
}

QByteArray SalaDimostrativa::ListaUtenti(int16_t stanza) const
{
    // Nick, kind, state, games, wins, abandonment level, title, seniority.
    QByteArray record;
    int quanti = 0;
    // Records are gathered apart from the message because their count has to be written ahead of
    // them.
    auto scrivi = [&](const Utente& u) {
        ++quanti;
        Stringa(record, u.nick);
        for (uint8_t b : {u.tipo, u.stato, u.partite, u.vittorie, u.abbandoni, u.titolo, u.anzianita})
            Byte(record, b);
    };
    // The own user comes first, with no games, wins or title, since only nick, kind and state are
    // set here.
    if (stanza_ == stanza && !nick_.isEmpty()) {
        Utente io;
        io.nick = nick_;
        io.tipo = tipo_;
        io.stato = static_cast<uint8_t>(Connesso | NonDetto << 2);
        scrivi(io);
    }
    // Somebody of the population with the same nick as the link's user is left out, so the nick is
    // not listed twice.
    for (const Utente& u : Popolazione())
        if (u.stanza == stanza && !Stesso(u.nick, nick_))
            scrivi(u);
    QByteArray p;
    Long(p, quanti);
    return Messaggio(Tipo::RicListaUtenti, p + record);
}

bool SalaDimostrativa::Rispondi(int16_t stanza, int azione, const QByteArray& m)
{
    // The tournaments see every message first, and one they accept does not reach the switch
    // below. A false from this method tells the caller that nobody here handled the message.
    if (tornei_.Rispondi(stanza, azione, m))
        return true;
    switch (azione) {
    case Azione::ListaStanze:
        invia_(ListaStanze());
        return true;
    case Azione::InfoStanza: {
        // The room asked about is the header's; a room not listed has no rules.
        const Stanza* s = CercaStanza(stanza);
        QByteArray p;
        Byte(p, s ? s->accesso : 0);
        Long(p, s ? s->tipo : 0);
        Long(p, s ? s->limite : 0);
        invia_(Messaggio(Tipo::RicInfoStanza, p));
        return true;
    }
    case Azione::VaiStanza:
        // The destination is the number at byte 8 of the message, not the room of the header.
        VaiStanza(LeggiLong(m, 8));
        return true;
    case Azione::ListaUtenti:
        invia_(ListaUtenti(stanza));
        return true;
    case Azione::Chat:
        // Any other sub-kind of chat is refused, leaving private messages to their own handler.
        if (LeggiByte(m, 8) != ChatDellaSala)
            return false;
        ChatUtente(m);
        return true;
    case Azione::RichiediLista:
        InviaLista(LeggiByte(m, 8));
        return true;
    case Azione::ModificaLista: {
        // Byte 8 carries the list and byte 9 the operation, so the nick starts at 10.
        qsizetype da = 10;
        const QByteArray nick = Testo(m, da);
        ModificaLista(LeggiByte(m, 8), LeggiByte(m, 9), nick);
        return true;
    }
    case Azione::RichiediBacheca: {
        qsizetype da = 8;
        Bacheca(Testo(m, da));
        return true;
    }
    default:
        return false;
    }
}

void SalaDimostrativa::VaiStanza(int32_t stanza)
{
    // The lobby then asks for the room's users and tables; a room not listed is not a place to go.
    const Stanza* s = CercaStanza(stanza);
    // No reply goes out and the user stays in the present room.
    if (!s)
        return;
    // From here on the room counts, the user list and the choice of who chats follow the new room.
    stanza_ = s->id;
    QByteArray p;
    Int(p, s->id);
    Byte(p, s->accesso);
    Long(p, s->tipo);
    invia_(Messaggio(Tipo::RicCambiaStanza, p));
}

void SalaDimostrativa::ChatUtente(const QByteArray& m)
{
    // The server writes the line back to the whole room, the user's own included; guests do not
    // chat and an empty line is no line.
    qsizetype da = 9;
    const QByteArray testo = Testo(m, da);
    // The line is dropped without a reply, yet Rispondi still reports the message as handled.
    if (tipo_ == Ospite || nick_.isEmpty() || testo.isEmpty())
        return;
    QByteArray p;
    Byte(p, ChatDellaSala);
    Byte(p, 1);
    Stringa(p, nick_);
    Stringa(p, testo);
    invia_(Messaggio(Tipo::RicChat, p));
}

void SalaDimostrativa::Chiacchiera()
{
    // Somebody of the user's room with the chat on, connected and not a guest.
    std::vector<const Utente*> parlanti;
    // The nick comparison keeps the link's user from seeing a line under the own nick that was not
    // typed. Pointers are enough, as the population does not change.
    for (const Utente& u : Popolazione())
        if (u.stanza == stanza_ && u.chat && u.tipo != Ospite && (u.stato & Connesso) && !Stesso(u.nick, nick_))
            parlanti.push_back(&u);
    // With nobody to speak there is no index to draw, so the line is skipped; the timer is still
    // started again below, and the chatter picks up once the user is in a room with speakers.
    if (!parlanti.empty()) {
        QByteArray p;
        Byte(p, ChatDellaSala);
        Byte(p, 1);
        Stringa(p, parlanti[caso_.bounded(uint32_t(parlanti.size()))]->nick);
        Stringa(p, Frasi[caso_.bounded(uint32_t(std::size(Frasi)))]);
        invia_(Messaggio(Tipo::RicChat, p));
    }
    if (attesaChiacchiere_ > 0)
        chiacchiere_.start(int(caso_.bounded(attesaChiacchiere_ / 4, attesaChiacchiere_ + 1)));
}

void SalaDimostrativa::InviaLista(int lista)
{
    // List 0 is the friends and 1 the black list; any other number, a guest or a link without a
    // login gets no answer.
    if (tipo_ == Ospite || nick_.isEmpty() || (lista != 0 && lista != 1))
        return;
    const Liste& mie = liste_[nick_.toLower()];
    const std::vector<QByteArray>& nicks = lista == 0 ? mie.amici : mie.nemici;
    QByteArray p;
    Byte(p, lista);
    // The count fits its byte because ModificaLista stops friends at 50 and the black list at 255.
    Byte(p, static_cast<int>(nicks.size()));
    for (const QByteArray& n : nicks)
        Stringa(p, n);
    invia_(Messaggio(Tipo::RicListaAmici, p));
}

QByteArray SalaDimostrativa::NickNoto(const QByteArray& nick) const
{
    // A user of the rooms or one who logged in here, spelt as the server knows the nick.
    for (const Utente& u : Popolazione())
        if (Stesso(u.nick, nick))
            return u.nick;
    // Looked up with find rather than [], which would add an entry for any nick asked about. An
    // empty result means the nick is unknown.
    const auto i = liste_.find(nick.toLower());
    return i != liste_.end() ? i->second.nick : QByteArray();
}

void SalaDimostrativa::ModificaLista(int lista, int operazione, const QByteArray& nick)
{
    if (tipo_ == Ospite || nick_.isEmpty() || (lista != 0 && lista != 1))
        return;
    Liste& mie = liste_[nick_.toLower()];
    std::vector<QByteArray>& questa = lista == 0 ? mie.amici : mie.nemici;
    std::vector<QByteArray>& altra = lista == 0 ? mie.nemici : mie.amici;
    // What the reply names: the nick as asked, unless the operation below finds a better spelling
    // or clears it.
    QByteArray risposta = nick;
    switch (operazione) {
    case Aggiungi: {
        const QByteArray noto = NickNoto(nick);
        uint8_t rifiuto = 0;
        // The own nick is refused as if it did not exist. Being listed is checked before the list
        // being full, so a friend already among 50 is answered with 3, not 2.
        if (noto.isEmpty() || Stesso(noto, nick_))
            rifiuto = UtenteInesistente;
        else if (Trova(questa, noto) != questa.end())
            rifiuto = GiaInLista;
        else if (int(questa.size()) >= (lista == 0 ? MassimoAmici : MassimoLista))
            rifiuto = ListaPiena;
        // A refusal leaves before either list is touched, so a nick refused for the friends stays
        // on the black list.
        if (rifiuto != 0) {
            invia_(Esito(Azione::ModificaLista, rifiuto));
            return;
        }
        // A friend leaves the black list, and the other way round.
        if (const auto i = Trova(altra, noto); i != altra.end())
            altra.erase(i);
        // The known spelling is stored and sent back, whatever case the client typed.
        questa.push_back(noto);
        risposta = noto;
        break;
    }
    case Togli:
        // Whether listed or not, the nick is off the list afterwards.
        if (const auto i = Trova(questa, nick); i != questa.end()) {
            // Copied before the erase, which invalidates the iterator.
            risposta = *i;
            questa.erase(i);
        }
        break;
    case Azzera:
        questa.clear();
        risposta.clear();
        break;
    // An unknown operation changes nothing and gets no reply.
    default:
        return;
    }
    QByteArray p;
    Byte(p, lista);
    Byte(p, operazione);
    Stringa(p, risposta);
    invia_(Messaggio(Tipo::RicModificaLista, p));
}

void SalaDimostrativa::Bacheca(const QByteArray& nick)
{
    // Two groups of trophies, each a count and that many records of year and trophy kind; a named
    // person has one for every five title levels, a made-up user none.
    QByteArray p;
    const Gente* g = CercaGente(nick);
    // Integer division: title 12 gives 2 trophies, 2025 of kind 1 and 2024 of kind 2; the kinds
    // start again from 1 after the third. An unknown nick still gets an answer, with both counts
    // at 0.
    const int trofei = g ? g->titolo / 5 : 0;
    Byte(p, trofei);
    for (int i = 0; i < trofei; ++i) {
        Long(p, 2025 - i);
        Byte(p, 1 + i % 3);
    }
    // The second group's count must agree with the condition below, or the client would read a
    // record that is not there. It holds one trophy from title 10 up.
    Byte(p, g && g->titolo >= 10 ? 1 : 0);
    if (g && g->titolo >= 10) {
        Long(p, 2024);
        Byte(p, 1);
    }
    invia_(Messaggio(Tipo::RicBacheca, p));
}
