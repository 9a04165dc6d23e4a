/*
 * Answers a client's profile request and stores its profile save, keeping the saved data in one
 * table keyed by the lower-case nick. A request is looked up against the link's own nick, the
 * named people and the rooms' population; much of what these do not hold is derived from a hash of
 * the nick, so repeated requests agree. A save replaces the whole stored record, and later
 * requests for that nick read it back.
 */
#include "tests/peer/ProfiliDimostrativi.h"

#include "tests/peer/AvatarDimostrativi.h"
#include "tests/peer/GenteDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/PremiDimostrativi.h"
#include "tests/peer/SaleDimostrative.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

using namespace Dimostrazione;

constexpr int AzioneRichiediProfilo = 67;
constexpr int AzioneAggiornaProfilo = 68;
constexpr int16_t RicProfilo = 201;

// What a user saved: birth date, city, province, sex, description.
struct Salvato
{
    QByteArray nato, citta, provincia, sesso, descrizione;
};

// One table for every link, created at the first call, so saved data outlives the link that sent
// it.
QHash<QByteArray, Salvato>& Salvati()
{
    static QHash<QByteArray, Salvato> salvati;
    return salvati;
}

const char* const Citta[] = {"Bologna", "Lecce", "Trento", "Perugia", "Cagliari", "Torino", "Ancona"};
const char* const Province[] = {"BO", "LE", "TN", "PG", "CA", "TO", "AN"};

void Fino(QByteArray& p, const QByteArray& quando)
{
    p.append(quando);
    p.append('\xFF');
}

QByteArray Profilo(const SalaDimostrativa& sala, const QByteArray& chiesto)
{
    const bool proprio = chiesto.compare(sala.NickUtente(), Qt::CaseInsensitive) == 0;
    const auto& gente = Popolazione();
    const auto u = std::find_if(gente.begin(), gente.end(),
                                [&](const Utente& u) { return u.nick.compare(chiesto, Qt::CaseInsensitive) == 0; });
    bool avatar = false;
    const Gente* g = CercaGente(chiesto, &avatar);
    // Any one of the three sources is enough; past this check u is valid wherever nick falls
    // through to u->nick.
    if (!proprio && u == gente.end() && !g)
        return {};
    const QByteArray nick = proprio ? sala.NickUtente() : g ? QByteArray(g->nick) : u->nick;
    const size_t h = qHash(nick.toLower());
    // A named person's figures win over the population's, and an own nick found in neither place
    // gets zero.
    const uint8_t titolo = g ? g->titolo : u != gente.end() ? u->titolo : 0;
    const uint8_t anzianita = g ? g->anzianita : u != gente.end() ? u->anzianita : 0;
    const int32_t giocate = g ? g->partite * 10 : u != gente.end() ? u->partite * 7 : 0;
    // Bits 2-3 of the state hold the sex: state 6 gives 6 >> 2 = 1, so F below.
    const uint8_t statoSesso = u != gente.end() ? (u->stato >> 2) & 3 : uint8_t(h % 3);
    // The same index picks city and province, so the pairs stay matched: 1 gives Lecce and LE.
    const Salvato salvato = Salvati().value(nick.toLower(), Salvato{"NULL", Citta[h % 7], Province[h % 7],
                                                                    statoSesso == 0   ? "M"
                                                                    : statoSesso == 1 ? "F"
                                                                                      : "N",
                                                                    "Gioco a Burraco la sera, dopo cena."});
    // From 25 to 64. The birth date of anybody but the own user takes its year from it, 30 giving
    // 1996, and its day stops at 28 to be valid in every month.
    const int eta = 25 + int(h % 40);

    QByteArray p;
    Stringa(p, nick);
    Stringa(p, proprio ? salvato.nato
                       : QDate(2026 - eta, 1 + int(h % 12), 1 + int(h % 28)).toString("dd/MM/yyyy").toLatin1());
    Stringa(p, salvato.sesso);
    Stringa(p, g && avatar ? AvatarDimostrativi::NomeAvatar(g->nick) : QByteArray("NULL"));
    Stringa(p, "NULL");
    Stringa(p, salvato.provincia);
    Stringa(p, salvato.citta);
    Stringa(p, salvato.descrizione.isEmpty() ? QByteArray("NULL") : salvato.descrizione);
    const bool chat = g ? g->chat : u != gente.end() ? u->chat : true;
    Byte(p, chat ? 1 : 0);
    Byte(p, 2);
    Long(p, eta);
    Byte(p, g && avatar ? 2 : 0);
    Fino(p, chat ? QByteArray("NULL") : QByteArray("31/12/2026 23:59:00"));
    const uint8_t tipo = g ? g->tipo : u != gente.end() ? u->tipo : 2;
    Fino(p, tipo >= 2 ? QByteArray("30/06/2027 00:00:00") : QByteArray("NULL"));
    Byte(p, 0);
    Byte(p, 0);
    Byte(p, anzianita);
    Byte(p, titolo);
    // The own balance is the one the prize shop spends from.
    Long(p, proprio ? PremiDimostrativi::Saldo(nick) : 0);
    Byte(p, 0);
    // Integer shares of the games: 300 gives 150, 100 and 15, and the remainder sent below, 35,
    // makes the four add up to 300 again.
    const int32_t vinte = giocate / 2, perse = giocate / 3, pari = giocate / 20;
    Long(p, giocate);
    Long(p, vinte);
    Long(p, perse);
    Long(p, pari);
    Long(p, giocate - vinte - perse - pari);
    Long(p, vinte * 15);
    Byte(p, 0);
    Long(p, 0);
    Byte(p, 0);
    return Messaggio(RicProfilo, p);
}

} // namespace

namespace ProfiliDimostrativi {

bool Rispondi(const SalaDimostrativa& sala, const std::function<void(const QByteArray&)>& invia, int azione,
              const QByteArray& m)
{
    qsizetype da = 8;
    if (azione == AzioneRichiediProfilo) {
        const QByteArray risposta = Profilo(sala, Testo(m, da));
        // A nick nobody has gets no profile, as the server sends none.
        if (!risposta.isEmpty())
            invia(risposta);
        return true;
    }
    if (azione != AzioneAggiornaProfilo)
        return false;
    Salvato s;
    // Testo moves da past the text it read, so these calls must keep the message's order, which
    // differs from that of the struct.
    s.descrizione = Testo(m, da);
    s.nato = Testo(m, da);
    s.citta = Testo(m, da);
    s.provincia = Testo(m, da);
    // This text is not stored, but it has to be read to reach the sex behind it.
    Testo(m, da);
    s.sesso = Testo(m, da);
    // What was left empty is missing, as the server keeps it.
    for (QByteArray* campo : {&s.nato, &s.citta, &s.provincia, &s.descrizione})
        if (campo->isEmpty())
            *campo = "NULL";
    Salvati().insert(sala.NickUtente().toLower(), s);
    invia(Esito(AzioneAggiornaProfilo, 0));
    return true;
}

} // namespace ProfiliDimostrativi
