/*
 * Sends the prize table on action 97 and takes purchases on action 98, against balances kept in
 * one hash inside Saldi. Rispondi looks the prize up, gets the buyer's balance by reference from
 * SaldoDi, and lowers it in place once both refusals are ruled out.
 */
#include "tests/peer/PremiDimostrativi.h"

#include "tests/peer/MessaggiDimostrativi.h"

#include <QHash>

#include <cstdio>

using namespace Dimostrazione;

namespace {

constexpr int ListaPremi = 97;
constexpr int AcquistaPremio = 98;
constexpr int16_t RicListaPremi = 164;
constexpr int16_t RicAcquistoPremio = 165;

struct Premio
{
    int16_t id, categoria, monete;
    int32_t prezzo;
};

// Two prizes share a price, so the shop's order by value shows; the one priced 0 is withdrawn and
// the shop does not list it.
constexpr Premio Premi[] = {
    {1, 0, 1000, 100}, {2, 0, 200, 30}, {3, 0, 500, 50}, {4, 0, 100, 50}, {5, 0, 5000, 400}, {6, 0, 300, 0},
};

QHash<QByteArray, int32_t>& Saldi()
{
    static QHash<QByteArray, int32_t> saldi;
    return saldi;
}

// A new nick gets its entry here, in lower case, so even asking for a balance through Saldo
// creates one. The reference holds until another nick is inserted.
int32_t& SaldoDi(const QByteArray& nick)
{
    const QByteArray chiave = nick.toLower();
    auto it = Saldi().find(chiave);
    if (it == Saldi().end())
        it = Saldi().insert(chiave, PremiDimostrativi::SaldoIniziale);
    return *it;
}

QByteArray Lista()
{
    QByteArray p;
    Int(p, static_cast<int>(std::size(Premi)));
    for (const Premio& premio : Premi) {
        Int(p, premio.id);
        Int(p, premio.categoria);
        Int(p, premio.monete);
        Long(p, premio.prezzo);
    }
    return Messaggio(RicListaPremi, p);
}

} // namespace

namespace PremiDimostrativi {

int32_t Saldo(const QByteArray& nick)
{
    return SaldoDi(nick);
}

bool Rispondi(const QByteArray& nick, const std::function<void(const QByteArray&)>& invia, int azione,
              const QByteArray& m)
{
    if (azione == ListaPremi) {
        invia(Lista());
        return true;
    }
    if (azione != AcquistaPremio)
        return false;
    const int id = LeggiInt(m, 8);
    const Premio* scelto = nullptr;
    // A prize priced 0 does not match, so a purchase of number 6 is refused as unknown.
    for (const Premio& premio : Premi)
        if (premio.id == id && premio.prezzo > 0)
            scelto = &premio;
    int32_t& saldo = SaldoDi(nick);
    if (!scelto) {
        invia(Esito(AcquistaPremio, PremioSconosciuto));
        return true;
    }
    // A price equal to the balance passes: prize 2 at 30 can be bought four times from 120, down
    // to 0, and the fifth is refused.
    if (scelto->prezzo > saldo) {
        invia(Esito(AcquistaPremio, SaldoInsufficiente));
        return true;
    }
    saldo -= scelto->prezzo;
    std::printf("Premio %d acquistato da %s: restano %d fiorini\n", id, nick.constData(), saldo);
    std::fflush(stdout);
    QByteArray p;
    // The reply carries the price paid, not the balance left.
    Long(p, scelto->prezzo);
    invia(Messaggio(RicAcquistoPremio, p));
    return true;
}

} // namespace PremiDimostrativi
