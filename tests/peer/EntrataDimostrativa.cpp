// The demonstration server's private-table entry and the seats it keeps for a member's next login.
#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/TavoliDimostrativi.h"

#include <QHash>

namespace {

using namespace Dimostrazione;

constexpr int16_t AzioneEntraPrivato = 16;
// The generic result of a private entry whose creator or password does not match.
constexpr uint8_t PrivatoInesistente = 1;

// A seat left by a member when the link went: the table as it was and the seat.
struct PostoLasciato
{
    int32_t id;
    int16_t stanza;
    uint8_t posti, relax, tempo;
    int16_t uscita;
    int32_t pinelle;
    bool privato;
    int posto;
};

// Over every link of this server, by the lower-case nick.
QHash<QByteArray, std::vector<PostoLasciato>>& Lasciati()
{
    static QHash<QByteArray, std::vector<PostoLasciato>> lasciati;
    return lasciati;
}

bool Stesso(const QByteArray& a, const QByteArray& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void TavoliDimostrativi::EntraPrivato(const QByteArray& m)
{
    qsizetype da = 8;
    const QByteArray password = Testo(m, da);
    const QByteArray creatore = Testo(m, da);
    for (auto& [id, t] : tavoli_) {
        // The creator sits at the first seat; the password is told exactly.
        if (t.privato && id == IdPrivato && Stesso(t.seduti[0].nick, creatore) && password == PasswordPrivato) {
            t.utentePresente = true;
            invia_(ApriTavolo(t));
            return;
        }
    }
    invia_(Esito(AzioneEntraPrivato, PrivatoInesistente));
}

void TavoliDimostrativi::RicordaSeduti() const
{
    // A guest's nick is everybody's: its seats are not kept.
    if (nick_.isEmpty() || tipo_ == 0)
        return;
    std::vector<PostoLasciato> posti;
    for (const auto& [id, t] : tavoli_) {
        const int posto = PostoUtente(t);
        if (posto >= 0)
            posti.push_back({id, t.stanza, t.posti, t.relax, t.tempo, t.uscita, t.pinelle, t.privato, posto});
    }
    if (!posti.empty())
        Lasciati().insert(nick_.toLower(), posti);
}

void TavoliDimostrativi::RidaiSeduti()
{
    const auto lasciati = Lasciati().take(nick_.toLower());
    for (const PostoLasciato& l : lasciati) {
        Tavolo* t = Trova(l.id);
        if (!t) {
            // A table the member had opened comes back as it was, with its other seats free.
            t = &tavoli_[l.id];
            t->id = l.id;
            t->stanza = l.stanza;
            t->posti = l.posti;
            t->relax = l.relax;
            t->tempo = l.tempo;
            t->uscita = l.uscita;
            t->pinelle = l.pinelle;
            t->privato = l.privato;
            prossimoId_ = std::max(prossimoId_, l.id + 1);
        }
        Persona& seduto = t->seduti[static_cast<size_t>(l.posto)];
        if (seduto.nick.isEmpty())
            seduto = Utente();
    }
}
