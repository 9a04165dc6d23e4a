#include "tests/peer/CercaDimostrativi.h"

#include "tests/peer/AvatarDimostrativi.h"
#include "tests/peer/GenteDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/SaleDimostrative.h"
#include "tests/peer/TavoliDimostrativi.h"

#include <algorithm>

namespace {

using namespace Dimostrazione;

constexpr int AzioneTavoliUtente = 46;
constexpr int AzioneCercaUtente = 87;
constexpr int16_t RicTavoliUtente = 80;
constexpr int16_t RicTrovaUtente = 151;
constexpr uint8_t Burraco = 2;
// A list of a user's tables holds ten at most.
constexpr size_t MassimoTavoli = 10;

bool Stesso(const QByteArray& a, const QByteArray& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The room of a connected user, 0 for a nick nobody on the server has.
int16_t StanzaDi(const SalaDimostrativa& sala, const QByteArray& nick)
{
    if (Stesso(nick, sala.NickUtente()))
        return sala.StanzaUtente();
    const auto& gente = Popolazione();
    const auto u = std::find_if(gente.begin(), gente.end(), [&](const Utente& u) { return Stesso(u.nick, nick); });
    return u != gente.end() ? u->stanza : 0;
}

void Cerca(const SalaDimostrativa& sala, const TavoliDimostrativi& tavoli,
           const std::function<void(const QByteArray&)>& invia, const QByteArray& nick)
{
    int16_t stanza = StanzaDi(sala, nick);
    if (stanza == 0) {
        invia(Esito(AzioneCercaUtente, CercaDimostrativi::NonConnesso));
        return;
    }
    // A user at a table is in the table's room; the first table found is the one told.
    int32_t tavolo = 0;
    bool privato = false;
    const auto seduto = tavoli.TavoliDi(nick);
    if (!seduto.empty()) {
        stanza = seduto.front().stanza;
        tavolo = seduto.front().id;
        privato = seduto.front().privato;
    }
    QByteArray p;
    Int(p, stanza);
    Long(p, tavolo);
    Byte(p, privato ? 1 : 0);
    invia(Messaggio(RicTrovaUtente, p));
}

void TavoliUtente(const TavoliDimostrativi& tavoli, const std::function<void(const QByteArray&)>& invia,
                  const QByteArray& nick)
{
    auto seduto = tavoli.TavoliDi(nick);
    if (seduto.size() > MassimoTavoli)
        seduto.resize(MassimoTavoli);
    QByteArray p;
    Byte(p, int(seduto.size()));
    for (const TavoliDimostrativi::Seduta& s : seduto) {
        Byte(p, Burraco);
        Long(p, s.id);
        Byte(p, s.privato ? 1 : 0);
    }
    // The demonstration players have avatars of their own; everybody else the default picture.
    bool avatar = false;
    const Gente* g = CercaGente(nick, &avatar);
    Stringa(p, g && avatar ? AvatarDimostrativi::NomeAvatar(g->nick) : QByteArray());
    invia(Messaggio(RicTavoliUtente, p));
}

} // namespace

namespace CercaDimostrativi {

bool Rispondi(const SalaDimostrativa& sala, const TavoliDimostrativi& tavoli,
              const std::function<void(const QByteArray&)>& invia, int azione, const QByteArray& m)
{
    if (azione != AzioneCercaUtente && azione != AzioneTavoliUtente)
        return false;
    qsizetype da = 8;
    const QByteArray nick = Testo(m, da);
    if (azione == AzioneCercaUtente)
        Cerca(sala, tavoli, invia, nick);
    else
        TavoliUtente(tavoli, invia, nick);
    return true;
}

} // namespace CercaDimostrativi
