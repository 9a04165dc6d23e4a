/*
 * Screens requests to open a table before the caller acts on them. Leggi brings the three message
 * layouts into one Opzioni, Ammessa checks it against the room, and Rispondi decides. A false
 * result leaves the request to the caller, either because it is not handled here or because an
 * ordinary or private table passed the checks. True means it is finished: a refusal was sent, or
 * the pair table was created.
 */
#include "tests/peer/OpzioniDimostrative.h"

#include "tests/peer/MessaggiDimostrativi.h"
#include "tests/peer/ModerazioneDimostrativa.h"
#include "tests/peer/SaleDimostrative.h"
#include "tests/peer/TavoliDimostrativi.h"

#include <algorithm>

using namespace Dimostrazione;

namespace {

constexpr int CreaTavolo = 69;
constexpr int CreaTavoloPrivato = 15;
constexpr int CreaTavoloCoppia = 31;
constexpr int RicTavoloAperto = 67;
constexpr uint8_t Burraco = 2;
constexpr uint8_t Ospite = 0;
constexpr int16_t SalaSoloRelax = 2;
constexpr int16_t SalaSoloPunti = 3;
constexpr int32_t TipoConPinelle = 3;

struct Opzioni
{
    int gioco, uscita, tempo, giocatori, relax;
    int32_t pinelle;
};

// The options of each request, where its layout puts them.
Opzioni Leggi(int azione, const QByteArray& m)
{
    // The layouts differ in order as well as length: the relax flag is at 13, 9 or 14. Bytes past
    // the end read as 0, so a message cut before the exit score gives 0, which Ammessa refuses.
    switch (azione) {
    case CreaTavolo:
        return {LeggiByte(m, 8),  LeggiInt(m, 9),   LeggiByte(m, 11),
                LeggiByte(m, 12), LeggiByte(m, 13), LeggiLong(m, 14)};
    case CreaTavoloPrivato:
        // The stake is filled in as 0, and Ammessa skips its stake check for this action;
        // otherwise rooms of kind 3 would refuse every private table.
        return {LeggiByte(m, 8), LeggiInt(m, 10), LeggiByte(m, 12), LeggiByte(m, 13), LeggiByte(m, 9), 0};
    default:
        return {LeggiByte(m, 8),  LeggiInt(m, 10),  LeggiByte(m, 12),
                LeggiByte(m, 13), LeggiByte(m, 14), LeggiLong(m, 15)};
    }
}

bool Offerta(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

// Whether the room holds a table of these options.
bool Ammessa(int16_t stanza, int azione, const Opzioni& o)
{
    const Stanza* s = CercaStanza(stanza);
    // An unknown room stops here, before s is dereferenced for the stake check.
    if (!s || stanza == 1 || stanza == 6)
        return false;
    if (!Offerta(o.uscita, {1005, 2005, 1, 3, 5}) || !Offerta(o.tempo, {30, 60, 120}) ||
        !Offerta(o.giocatori, {2, 4}) || (o.relax != 0 && o.relax != 1))
        return false;
    if ((stanza == SalaSoloRelax && o.relax == 0) || (stanza == SalaSoloPunti && o.relax == 1))
        return false;
    // A private table carries no stake.
    if (azione != CreaTavoloPrivato &&
        (s->tipo == TipoConPinelle ? !Offerta(o.pinelle, {100, 300, 500}) : o.pinelle != 0))
        return false;
    return true;
}

QByteArray CoppiaRifiutata(const Opzioni& o)
{
    // The answer repeats the requested options, the stake included, and goes out with table id 0.
    QByteArray p;
    Byte(p, Burraco);
    Int(p, 0);
    Int(p, o.uscita);
    Byte(p, o.tempo);
    Byte(p, o.giocatori);
    Byte(p, o.relax);
    Long(p, o.pinelle);
    Byte(p, 1);
    Byte(p, 0);
    return Messaggio(RicTavoloAperto, p);
}

// A connected user other than the own, with the figures a seat shows; nullptr for anybody else.
const Utente* Compagno(const SalaDimostrativa& sala, const QByteArray& nick)
{
    // Testo also gives an empty nick when the closing 0 byte is missing, so a truncated request
    // finds no partner.
    if (nick.isEmpty() || nick.compare(sala.NickUtente(), Qt::CaseInsensitive) == 0)
        return nullptr;
    const auto& gente = Popolazione();
    const auto u = std::find_if(gente.begin(), gente.end(), [&](const Utente& u) {
        return nick.compare(u.nick, Qt::CaseInsensitive) == 0 && (u.stato & 2) != 0 && u.tipo != Ospite;
    });
    return u != gente.end() ? &*u : nullptr;
}

} // namespace

namespace OpzioniDimostrative {

bool Rispondi(const SalaDimostrativa& sala, TavoliDimostrativi& tavoli,
              const std::function<void(const QByteArray&)>& invia, int16_t stanza, int azione, const QByteArray& m)
{
    if (azione != CreaTavolo && azione != CreaTavoloPrivato && azione != CreaTavoloCoppia)
        return false;
    const uint8_t tipoUtente = TipoDiAccesso(sala.NickUtente());
    const Opzioni o = Leggi(azione, m);
    if (o.gioco != Burraco)
        return false;
    // A private table must have relax set. As room 3 refuses relax, no private table passes there.
    const bool ammessa =
        tipoUtente != Ospite && Ammessa(stanza, azione, o) && !(azione == CreaTavoloPrivato && o.relax == 0);
    if (azione == CreaTavoloCoppia) {
        // The pair layout's stake fills bytes 15 to 18; the partner's nick starts at 21.
        qsizetype da = 21;
        const QByteArray nick = Testo(m, da);
        // The partner is looked up only for an allowed table of four, so bad options, two seats
        // and an unsuitable nick all end in the same refusal.
        const Utente* compagno = ammessa && o.giocatori == 4 ? Compagno(sala, nick) : nullptr;
        if (!compagno) {
            invia(CoppiaRifiutata(o));
            return true;
        }
        TavoliDimostrativi::Persona p;
        p.nick = compagno->nick;
        p.partite = compagno->partite;
        p.titolo = compagno->titolo;
        p.abbandoni = compagno->abbandoni;
        p.tipo = compagno->tipo;
        p.anzianita = compagno->anzianita;
        tavoli.CreaTavoloCoppia(stanza, m, p);
        return true;
    }
    if (ammessa)
        return false;
    // A refused private table gets its own code whatever the reason, even for a guest.
    if (azione == CreaTavoloPrivato)
        invia(Esito(int16_t(azione), PrivatoNo));
    else
        invia(Esito(int16_t(azione), tipoUtente == Ospite ? OspiteNo : NonInQuestaSala));
    return true;
}

} // namespace OpzioniDimostrative
