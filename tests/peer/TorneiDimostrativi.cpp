/*
 * Answers a client's tournament requests from a fixed table of eight sample tournaments, filled in
 * by the constructor. Rispondi reads the id from the message, lets Iscrivi or Cancella change the
 * enrolment, and sends the replies through the callback. Those two keep the set of ids the user
 * has joined in step with each tournament's enrolled count, which Lista and Dettaglio then report.
 * Dates are hour offsets from the moment of construction, so they stay the same from one list to
 * the next.
 */
#include "tests/peer/TorneiDimostrativi.h"

#include "tests/peer/MessaggiDimostrativi.h"

using namespace Dimostrazione;

namespace {

enum : int16_t {
    PacListaTornei = 72,
    PacInfoTorneo = 73,
    PacIscrizioneTorneo = 74,
    PacCancellaIscrizione = 75,
};
constexpr int16_t RicListaTornei = 129;
constexpr int16_t RicInfoTorneo = 130;

// State bits of a tournament.
constexpr uint8_t InCorso = 1, SecondoColore = 2, Aperto = 4, InAttesa = 8, Terminato = 16, Riservato = 32,
                  Categoria2 = 64;
// Results of an enrolment and of a withdrawal.
constexpr uint8_t Fatto = 0, Completo = 1, Chiuso = 2, GiaIscritto = 3, PasswordErrata = 4, SoloAssociati = 6;
// These values overlap the enrolment ones: 1 is Completo there and NonIscritto here. The reply
// carries the action beside the result, which tells them apart.
constexpr uint8_t NonIscritto = 1, GiaCominciato = 2;

// The length of this array caps the players a detail lists, and the figures computed there count
// on at most twelve.
const char* const Giocatori[] = {"Margherita", "Filomena",  "Rodolfo",   "Clotilde", "Ermenegilda", "Corrado",
                                 "Tarcisio",   "Gelsomina", "Bonifacio", "Eufemia",  "Anselmo",     "Pasqualina"};

} // namespace

TorneiDimostrativi::TorneiDimostrativi(std::function<void(const QByteArray&)> invia)
    : invia_(std::move(invia)), adesso_(QDateTime::currentDateTime())
{
    // Each row gives id, name, enrolled, maximum, then opening, closing and start in hours from
    // now, stages, current stage and state bits. An offset of 0 means no date, so it cannot stand
    // for the present hour.
    tornei_ = {
        {201, "Torneo di Capodanno", 0, 32, 48, 0, 0, 0, 0, 0},
        {202, "Torneo dell'Epifania", 8, 8, -24, 0, 0, 1, 0, InAttesa},
        {203, "Coppa Sferanza", 12, 16, -48, 20, 22, 3, 0, Aperto},
        {204, "Torneo riservato del Circolo", 5, 16, -24, 30, 32, 2, 0, Aperto | Riservato | SecondoColore},
        {205, "Torneo al completo", 16, 16, -72, 4, 6, 2, 0, Aperto},
        {206, "Trofeo Associati \"Burraco d'oro\"", 3, 24, -12, 50, 52, 2, 0, Aperto | SecondoColore | Categoria2},
        {207, "Trofeo d'Autunno", 16, 16, -96, -3, -2, 4, 2, InCorso},
        {208, "Coppa d'Estate", 32, 32, -2000, -1900, -1800, 5, 5, Terminato},
    };
}

// The pointer leads into tornei_ itself, so changes made through it show in the next list; null
// when the id is unknown.
TorneiDimostrativi::Torneo* TorneiDimostrativi::Cerca(int32_t id)
{
    for (Torneo& t : tornei_)
        if (t.id == id)
            return &t;
    return nullptr;
}

bool TorneiDimostrativi::Rispondi(int16_t, int azione, const QByteArray& m)
{
    switch (azione) {
    case PacListaTornei:
        invia_(Lista());
        return true;
    case PacInfoTorneo:
        invia_(Dettaglio(LeggiLong(m, 8)));
        return true;
    case PacIscrizioneTorneo: {
        qsizetype da = 12;
        // The id takes the four bytes from 8, so the password text begins at 12.
        const QByteArray password = Testo(m, da);
        const uint8_t esito = Iscrivi(LeggiLong(m, 8), password);
        invia_(Esito(PacIscrizioneTorneo, esito));
        // The result goes out first; a new list follows only when the enrolled count has changed.
        if (esito == Fatto)
            invia_(Lista());
        return true;
    }
    case PacCancellaIscrizione: {
        const uint8_t esito = Cancella(LeggiLong(m, 8));
        invia_(Esito(PacCancellaIscrizione, esito));
        if (esito == Fatto)
            invia_(Lista());
        return true;
    }
    default:
        return false;
    }
}

// The order of the checks decides which refusal the user sees. An unknown id counts as closed, and
// a repeated enrolment is reported before the password is looked at. Tournament 205, with 16 of 16
// enrolled, passes the earlier checks and gets Completo.
uint8_t TorneiDimostrativi::Iscrivi(int32_t id, const QByteArray& password)
{
    Torneo* t = Cerca(id);
    if (!t || !(t->stato & Aperto) || (t->stato & (InCorso | Terminato)))
        return Chiuso;
    if (iscritto_.contains(id))
        return GiaIscritto;
    if ((t->stato & Riservato) && password != PasswordRiservato)
        return PasswordErrata;
    if (t->stato & Categoria2)
        return SoloAssociati;
    if (t->iscritti >= t->massimo)
        return Completo;
    iscritto_.insert(id);
    ++t->iscritti;
    return Fatto;
}

uint8_t TorneiDimostrativi::Cancella(int32_t id)
{
    Torneo* t = Cerca(id);
    // Only an enrolment made through Iscrivi can be withdrawn, so the count never falls below its
    // initial value.
    if (!t || !iscritto_.contains(id))
        return NonIscritto;
    if (t->stato & (InCorso | Terminato))
        return GiaCominciato;
    iscritto_.remove(id);
    --t->iscritti;
    return Fatto;
}

QByteArray TorneiDimostrativi::Lista() const
{
    // Minutes and seconds are written as zeros: built at 14:35, an offset of 20 gives 10:00:00 the
    // next day.
    auto data = [this](int ore) {
        return ore == 0
                   ? QByteArray("NULL")
                   : adesso_.addSecs(qint64(ore) * 3600).toString(QStringLiteral("yyyy-MM-dd HH:00:00")).toLatin1();
    };
    QByteArray p;
    Long(p, int32_t(tornei_.size()));
    for (const Torneo& t : tornei_) {
        Long(p, t.id);
        Int(p, t.iscritti);
        Int(p, t.massimo);
        Stringa(p, QByteArray(t.nome));
        Stringa(p, data(t.apertura));
        Stringa(p, data(t.chiusura));
        Stringa(p, data(t.inizio));
        Stringa(p, (t.stato & InCorso) ? data(1) : QByteArray("NULL"));
        Byte(p, t.fasi);
        Byte(p, t.fase);
        Byte(p, t.stato);
    }
    return Messaggio(RicListaTornei, p);
}

QByteArray TorneiDimostrativi::Dettaglio(int32_t id) const
{
    // Cerca is not const, so this const method searches for itself. An unknown id leaves t null
    // and still gets a complete reply, with no tables and no players.
    const Torneo* t = nullptr;
    for (const Torneo& k : tornei_)
        if (k.id == id)
            t = &k;
    QByteArray p;
    const bool coppie = id == 204;
    // Burraco: 30 s a move, four seats (two in the pairs one), closing at 2005, open to all.
    Byte(p, 2);
    Byte(p, 30);
    Byte(p, coppie ? 2 : 4);
    Int(p, 2005);
    Byte(p, (t && (t->stato & Categoria2)) ? 0 : 1);
    Int(p, 1800);
    Byte(p, id == 207 ? 3 : 0);
    Byte(p, coppie ? 1 : 0);
    // Three prizes, sent out of order as the server does.
    Byte(p, 3);
    for (const auto& [posizione, premio] : {std::pair{2, 500}, std::pair{1, 1000}, std::pair{3, 250}}) {
        Byte(p, posizione);
        Long(p, premio);
    }
    const bool giocato = t && (t->stato & (InCorso | Terminato));
    const int tavoli = t && (t->stato & InCorso) ? 2 : 0;
    Int(p, tavoli);
    for (int k = 0; k < tavoli; ++k) {
        Long(p, 3001 + k);
        Byte(p, 4);
        Byte(p, 1);
    }
    // The capped number is also the count written, so it matches the entries that follow: 16
    // enrolled gives 12 entries.
    const int iscritti = t ? std::min<int>(t->iscritti, int(std::size(Giocatori))) : 0;
    Int(p, iscritti);
    for (int k = 0; k < iscritti; ++k) {
        Stringa(p, QByteArray(Giocatori[k]));
        Long(p, giocato ? 3000 - 150 * k : 0);
        // Players at odd positions are one stage behind: in 207, at stage 2, they alternate 2, 1,
        // 2, 1.
        Byte(p, giocato ? (t->fase > 0 ? t->fase - (k % 2) : 0) : 0);
        Int(p, (t && (t->stato & Terminato)) ? k + 1 : 0);
        // With k at most 11 this runs from 12 down to 1; a longer name array would take it to zero
        // and below.
        Int(p, giocato ? 12 - k : 0);
        Byte(p, 0);
        Int(p, k);
    }
    return Messaggio(RicInfoTorneo, p);
}
