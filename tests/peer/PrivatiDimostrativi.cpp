/*
 * Plays the rooms' users in private chat: it answers what the user writes and, on a timer, writes
 * unasked. Rispondi picks a reply for each recipient able to write and sends it through Scrivi
 * after a random delay, while Spontaneo picks a sender and then sets the timer again through
 * Riprogramma. Unasked messages start once Accedi gives a nick; ImpostaAttesa belongs before it,
 * since it can stop the timer but does not start it.
 */
#include "tests/peer/PrivatiDimostrativi.h"

#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/SaleDimostrative.h"

#include <iterator>
#include <vector>

using namespace Dimostrazione;

namespace {

constexpr int AzioneChat = 8;
constexpr int16_t RicChat = 11;
constexpr uint8_t Privato = 1;
constexpr uint8_t Ospite = 0;
// Types are compared by order, so this value and those above it count as staff.
constexpr uint8_t Moderatore = 4;
constexpr uint8_t Connesso = 2;

// The text of a buzz.
const QByteArray Trillo = "Hai ricevuto un trillo da ";

constexpr const char* Risposte[] = {
    "Ciao! Tutto bene, grazie",
    "Adesso sono al tavolo, ti scrivo dopo",
    "Volentieri, facciamo una partita?",
    "Ahah, hai proprio ragione",
    "Scusa, ci conosciamo?",
    "Ci vediamo in sala classifica",
    "Grazie, buon gioco anche a te",
};

constexpr const char* RisposteTrillo[] = {
    "Eccomi, eccomi! Dimmi pure",
    "Che c'e'? Stavo giocando",
};

constexpr const char* Spontanei[] = {
    "Ciao, ti va una partita a due?",
    "Hai visto il torneo di stasera?",
    "Complimenti per l'ultima mano!",
    "Mi manca un compagno per il tavolo, vieni?",
};

// A user of the rooms who can write: connected, chat on, no guest.
bool PuoScrivere(const Utente& u)
{
    return u.tipo != Ospite && u.chat && (u.stato & Connesso);
}

// Null both for an unknown nick and for a user who cannot write now, so Rispondi skips the two
// alike.
const Utente* Scrivente(const QByteArray& nick)
{
    for (const Utente& u : Popolazione())
        if (u.nick.compare(nick, Qt::CaseInsensitive) == 0)
            return PuoScrivere(u) ? &u : nullptr;
    return nullptr;
}

// N comes from the array itself, so phrases can be added without touching a count.
template <size_t N> QByteArray Una(QRandomGenerator& caso, const char* const (&frasi)[N])
{
    return frasi[caso.bounded(uint32_t(N))];
}

} // namespace

PrivatiDimostrativi::PrivatiDimostrativi(std::function<void(const QByteArray&)> invia, uint32_t seme, QObject* genitore)
    : QObject(genitore), invia_(std::move(invia)), caso_(seme)
{
    spontanei_.setSingleShot(true);
    connect(&spontanei_, &QTimer::timeout, this, [this] { Spontaneo(); });
}

void PrivatiDimostrativi::ImpostaAttesa(int attesaMassima)
{
    attesa_ = attesaMassima;
    if (attesa_ <= 0)
        spontanei_.stop();
}

void PrivatiDimostrativi::Accedi(const QByteArray& nick, uint8_t tipo)
{
    nick_ = nick;
    tipo_ = tipo;
    Riprogramma();
}

void PrivatiDimostrativi::Riprogramma()
{
    // With a longest wait of 90000 the delay falls between 22500 and 90000 ms; the + 1 is there
    // because bounded leaves out its upper end. Starting a running timer restarts it, so a second
    // login leaves one timer, not two.
    if (attesa_ > 0 && !nick_.isEmpty())
        spontanei_.start(int(caso_.bounded(attesa_ / 4, attesa_ + 1)));
}

bool PrivatiDimostrativi::Rispondi(int16_t, int azione, const QByteArray& m)
{
    // Chat of other kinds is turned down, so that the caller can offer it to the next handler.
    if (azione != AzioneChat || LeggiByte(m, 8) != Privato)
        return false;
    const int quanti = LeggiByte(m, 9);
    qsizetype da = 10;
    std::vector<QByteArray> destinatari;
    for (int i = 0; i < quanti; ++i)
        destinatari.push_back(Testo(m, da));
    const QByteArray testo = Testo(m, da);
    if (nick_.isEmpty() || testo.isEmpty())
        return true;
    for (const QByteArray& nick : destinatari) {
        const Utente* u = Scrivente(nick);
        // A guest reaches only moderators and staff.
        if (!u || (tipo_ == Ospite && u->tipo < Moderatore))
            continue;
        const QByteArray risposta = testo == Trillo ? Una(caso_, RisposteTrillo) : Una(caso_, Risposte);
        const QByteArray chi = u->nick;
        // Tied to this object, so a reply still waiting is dropped when the object goes.
        QTimer::singleShot(int(caso_.bounded(RispostaMinima, RispostaMassima + 1)), this,
                           [this, chi, risposta] { Scrivi(chi, risposta); });
    }
    return true;
}

void PrivatiDimostrativi::Scrivi(const QByteArray& chi, const QByteArray& testo)
{
    QByteArray p;
    Byte(p, Privato);
    Stringa(p, chi);
    Stringa(p, testo);
    invia_(Messaggio(RicChat, p));
}

void PrivatiDimostrativi::Spontaneo()
{
    std::vector<const Utente*> scriventi;
    for (const Utente& u : Popolazione())
        if ((tipo_ != Ospite || u.tipo >= Moderatore) && PuoScrivere(u) &&
            u.nick.compare(nick_, Qt::CaseInsensitive) != 0)
            scriventi.push_back(&u);
    if (!scriventi.empty()) {
        const Utente* u = scriventi[caso_.bounded(uint32_t(scriventi.size()))];
        // One in four is a buzz.
        Scrivi(u->nick, caso_.bounded(4) == 0 ? Trillo : Una(caso_, Spontanei));
    }
    // Reached also when nobody could write, so the series goes on.
    Riprogramma();
}
