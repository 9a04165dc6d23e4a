// The messages about the people at a table and the user's table requests: seat results, players
// sitting down, leaving, dropping and coming back, the table and lobby chat and server notices,
// the table detail for the lobby, tables opened or refused for the user, the people and observers
// lists, removal, closing, whose turn it is, rematch answers and pair invitations.
#include "common/DefScritte.h"
#include "common/FinestraTavolo.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "common/TipoRichiesta.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Ricevi.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <QVariant>

#include <span>

namespace Protocollo::Ricevi {

namespace {

// Code 0 never gets here, as RicEsitoPosto returns on it first. Codes without a case of their own,
// such as 8, 15 or 18, fall to the general refusal, so a code added by the server still gives the
// user a message.
QString TestoEsitoPosto(uint8_t esito)
{
    using namespace DefScritte::dichiaro;
    switch (esito) {
    case 1:
        return TavoloInUso;
    case 2:
        return PartitaInCorso;
    case 3:
        return PostoOccupato;
    case 4:
        return GiaGiocatore;
    case 5:
        return DefScritte::Generico::NoPuntixTavolo;
    case 6:
        return TroppeFiches;
    case 7:
        return PostoNonValido;
    case 9:
        return NonAQuestoTav;
    case 10:
        return NonA2Tav;
    case 11:
        return DueRighe(PocheFiches, NoLimiteIngresso);
    case 12:
        return DueRighe(NoSedertiClass, AbbonatiNoLimitazioni);
    case 13:
        return DueRighe(RaggiuntoLimitePartite, AbbonatiNoLimitazioni);
    case 14:
        return DueRighe(RaggiuntoLimiteFiches, AbbonatiNoLimitazioni);
    case 16:
        return NoTuristiCittadini;
    case 17:
        return QStringLiteral("Non puoi sederti perchè sei nella lista nera del giocatore che ha aperto il tavolo");
    default:
        return NonPuoi;
    }
}

// How a request result changes the pending-request flag.
enum class Richiesta { Invariata, Azzerata, Impostata };

// TestoEsitoRichiesta only describes the outcome in this pair. RicEsitoRichiesta then applies it,
// so the table of codes itself changes no state.
struct EsitoRichiesta
{
    Richiesta richiesta;
    QString testo; // empty: no message
};

// The listed codes below 128 leave the pending-request flag as it is; those above clear it, except
// 131, which sets it. A code with no case clears the flag even when it is below 128: 50 gives
// "Errore 50" and Azzerata. A new code that must keep the request pending therefore needs its own
// case.
EsitoRichiesta TestoEsitoRichiesta(uint8_t codice)
{
    using namespace DefScritte::dichiaro;
    const QString nonAPunti = QStringLiteral("Impossibile giocare con il compagno selezionato su tavoli a punti");
    switch (codice) {
    case 33:
        return {Richiesta::Invariata, UtenteRichiestaNoConnesso};
    case 34:
        return {Richiesta::Invariata, RichiestaNoAttiva};
    case 37:
        return {Richiesta::Invariata, RichiestaNoTroppiTavoli};
    case 43:
        return {Richiesta::Invariata, DefScritte::Generico::NoPuntixTavoloCoppia};
    case 44:
        return {Richiesta::Invariata, nonAPunti};
    case 65:
        // The one listed code without a message: the empty text makes the caller show nothing, and
        // the flag stays as it was.
        return {Richiesta::Invariata, QString()};
    case 66:
        return {Richiesta::Invariata, NessunaRichiestaPendente};
    case 129:
        return {Richiesta::Azzerata, DueRighe(UtenteNoConnesso, VerificareNome)};
    case 131:
        // The only outcome that turns the flag on, whatever its value was here before.
        return {Richiesta::Impostata, DueRighe(RichiestaAttiva, PrimaAnnullarePendente)};
    case 132:
        return {Richiesta::Azzerata, DueRighe(ImpossibileInoltrareRichiesta, VerificaParametri)};
    case 133:
        return {Richiesta::Azzerata, RichiestaNoTroppiTavoli1};
    case 134:
        return {Richiesta::Azzerata, RichiestaNoSeduto};
    case 135:
        return {Richiesta::Azzerata, RichiestaNoPermessi};
    case 136:
    case 137:
        return {Richiesta::Azzerata, RichiestaNoTavoliSala};
    case 139:
        return {Richiesta::Azzerata, DefScritte::Generico::NoPuntixTavoloCoppia};
    case 140:
        return {Richiesta::Azzerata, nonAPunti};
    case 142:
        return {Richiesta::Azzerata,
                QStringLiteral("Impossibile invitare il giocatore selezionato. Sei nella sua lista nera.")};
    case 143:
        return {Richiesta::Azzerata,
                QStringLiteral("Il giocatore selezionato è nella tua lista nera, non puoi invitarlo.")};
    default:
        return {Richiesta::Azzerata, QStringLiteral("Errore ") + QString::number(codice)};
    }
}

// `quanti` records of a name and a state byte from the cursor into the buffers from `da` on.
void LeggiPersone(Lettore& l, int quanti, Appunti& a, int da)
{
    // The entries are indexed without growing the buffers, so PreparaPersone must have been called
    // for at least `da + quanti` entries.
    for (int i = 0; i < quanti; ++i) {
        l.Stringa(a.nomi[da + i]);
        a.stati[da + i] = l.Byte();
    }
}

// Moves the cursor over the records that LeggiPersone reads, storing nothing. The two must agree
// on the record, a string and one byte, or whatever is read behind the list comes from the wrong
// place.
void SaltaPersone(Lettore& l, int quanti)
{
    for (int i = 0; i < quanti; ++i) {
        l.SaltaStringa();
        l.Salta(1);
    }
}

// Afterwards the buffers may be longer than the current list: when 4 people follow a list of 9,
// entries 4 to 8 still hold the earlier names. Callers must hand on spans cut to their own count,
// never the whole buffers.
void PreparaPersone(Appunti& a, size_t quante)
{
    // The buffers only grow, so that names keep their buffers from one list to the next.
    if (a.nomi.size() < quante)
        a.nomi.resize(quante);
    if (a.stati.size() < quante)
        a.stati.resize(quante);
}

// Used for what users write in the lobby and table chat; the notices of RicChat cases 4 and 5 are
// shown without it.
QString Filtrato(const QString& testo)
{
    return ServiziPrincipali::Attuali().FiltraParolacce(testo);
}

} // namespace

void RicEsitoPosto(Messaggio& m)
{
    const uint8_t esito = ByteA(m, LunghezzaTestata);
    if (esito == 0)
        return;
    // The seat request is undone in the window first, then the reason is shown. A result of 0 does
    // neither.
    Finestra(m).ResetPosto();
    MostraTesto(TestoEsitoPosto(esito), WidgetFinestra(m));
}

// Every field is read and the seat checked before the window is called, so a message refused
// half-way adds no player. The seat is passed on as the server numbers it, not turned relative to
// the user's own as RicInTurno does.
void RicGiocatoreSeduto(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    QString& nick = m.appunti.testo1;
    QString& avatar = m.appunti.testo2;
    Lettore l(m.byte, LunghezzaTestata);
    l.Stringa(nick);
    const uint8_t dove = PostoAssoluto(finestra, l.Byte());
    // Four bytes between the seat and the player's figures are not used here, but must be passed
    // over to reach `partite`.
    l.Salta(4);
    const uint8_t partite = l.Byte();
    const uint8_t vittorie = l.Byte();
    const uint8_t abbandoni = l.Byte();
    const uint8_t tipo = l.Byte();
    const uint8_t lvTornei = l.Byte();
    const uint8_t anzianita = l.Byte();
    l.Stringa(avatar);
    finestra.AggiungiGiocatore(dove, nick, partite, vittorie, abbandoni, tipo, lvTornei, anzianita, avatar);
}

void RicConnesso(Messaggio& m)
{
    // Bits 0-6 the seat plus 1, bit 7 set when the link is lost.
    const uint8_t b = ByteA(m, LunghezzaTestata);
    FinestraTavolo& finestra = Finestra(m);
    // For seat 1 the byte is 2 with the link up and 130 with it lost: 2 - 1 and 130 - 129 both
    // give 1. The 129 takes off bit 7 and the added 1 in one step.
    if (b > 127)
        finestra.Connesso(PostoAssoluto(finestra, b - 129), false);
    else
        finestra.Connesso(PostoAssoluto(finestra, b - 1), true);
}

// The byte behind the header picks the kind of text and the cursor starts right after it. Kinds
// without a case, 3 among them, are ignored.
void RicChat(Messaggio& m)
{
    QString& chi = m.appunti.testo1;
    QString& testo = m.appunti.testo2;
    Lettore l(m.byte, 14);
    switch (ByteA(m, LunghezzaTestata)) {
    case 0: {
        const uint8_t n = l.Byte();
        // A copy of the cursor walks all the strings first, two per line (3 lines are 6 strings),
        // so the list is gone through to its end before the lobby gets its first line. `l` itself
        // stays at the first name.
        Lettore prova = l;
        for (int i = 0; i < 2 * n; ++i)
            prova.SaltaStringa();
        ServiziLobby& lobby = ServiziLobby::Attuali();
        for (int i = 0; i < n; ++i) {
            l.Stringa(chi);
            l.Stringa(testo);
            // Both strings are read before this test on purpose: skipping the text of an ignored
            // sender would leave the cursor on it, and the next round would take it for a name.
            if (!lobby.IsNemico(chi))
                lobby.ScriviChat(chi, Filtrato(testo), false);
        }
        break;
    }
    case 1: {
        l.Stringa(chi);
        ServiziLobby& lobby = ServiziLobby::Attuali();
        // With a single message nothing follows the text, so here it can be left unread.
        if (lobby.IsNemico(chi))
            break;
        l.Stringa(testo);
        lobby.ScriviMessaggio(chi, Filtrato(testo), false);
        break;
    }
    case 2:
        // The table chat of the lobby's id has no window to go to.
        if (m.slot >= Generale::NumeroSlotTavoli)
            break;
        l.Stringa(chi);
        l.Stringa(testo);
        Finestra(m).ScriviChat(chi, Filtrato(testo));
        break;
    // The kind of notice comes from the message here, while case 5 has no such byte and passes a
    // fixed 5.
    case 4: {
        const uint8_t tipo = l.Byte();
        l.Stringa(chi);
        l.Stringa(testo);
        VersoUtente::Attuali().MostraAvvisoUrgente(chi, testo, false, tipo, false, false);
        break;
    }
    case 5:
        l.Stringa(chi);
        l.Stringa(testo);
        VersoUtente::Attuali().MostraAvvisoUrgente(chi, testo, true, 5, false, false);
        break;
    default:
        break;
    }
}

// The arrays are filled by the positions ScriviInfo is given, not in reading order. The first
// round fills names 1 and 2 and `soldi` 3, 5 and 1; the second fills names 3 and 4 and `soldi` 4,
// 6 and 2. The other `soldi` entries stay 0.
void RicInfoTavolo(Messaggio& m)
{
    std::array<QString, 10>& nome = m.appunti.nomi10;
    std::array<int32_t, 10> soldi{};
    std::array<int32_t, 6> param{};
    Lettore l(m.byte, 14);
    for (int t = 0; t < 2; ++t) {
        l.Stringa(nome[2 * t + 1]);
        soldi[t + 3] = l.Byte();
        l.Stringa(nome[2 * t + 2]);
        soldi[t + 5] = l.Byte();
        soldi[t + 1] = l.Int();
    }
    param[0] = l.Byte();
    param[1] = l.Byte();
    param[2] = l.Int();
    param[3] = l.Byte();
    // Taken from the message's own table id, not from the cursor, so the Long read next goes to
    // entry 5.
    param[4] = m.idTavolo;
    param[5] = l.Long();
    // Entries 0 and 7 to 9 stay empty.
    for (int i : {0, 7, 8, 9})
        nome[i].clear();
    ServiziLobby::Attuali().ScriviInfo(2, nome, soldi, param);
}

void RicGiocatoreUscito(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    finestra.RimuoviGiocatore(PostoAssoluto(finestra, ByteA(m, LunghezzaTestata)), false);
}

// Value 2 ends the pending request: the flag is cleared and false returned. Any other value leaves
// the flag alone and returns true. RicTavoloAperto does not touch the flag itself.
bool AvvioTavoloAperto(Messaggio& m)
{
    if (ByteA(m, LunghezzaTestata) != 2)
        return true;
    Generale::flgRichiestaInCorso = false;
    return false;
}

// The refusal byte lies behind the table's settings, so these are read even when the answer is a
// refusal and they go unused.
void RicTavoloAperto(Messaggio& m)
{
    Lettore l(m.byte, 16);
    const int16_t punteggioUscita = l.Int();
    const uint8_t tempoMax = l.Byte();
    const uint8_t giocatori = l.Byte();
    const uint8_t relax = l.Byte();
    const int32_t pinelle = l.Long();
    const uint8_t rifiutato = l.Byte();
    const uint8_t posto = l.Byte();
    if (rifiutato == 0) {
        // A window for a table of another size, for no table or with the user on no seat of it
        // could never be played.
        if (giocatori != 2 && giocatori != 4)
            FuoriIntervallo("NumeroGiocatori");
        // Seats count from 0, so a table for 2 accepts 0 and 1 only. The size was checked just
        // before, which makes it a sound limit here.
        if (posto >= giocatori)
            FuoriIntervallo("PostoRichiesto");
        if (m.idTavolo < 1)
            FuoriIntervallo("IDTavolo");
        ServiziTavoli::Attuali().ApriTavolo(2, true,
                                            {m.idTavolo, punteggioUscita, tempoMax, giocatori, posto, relax, pinelle});
    } else {
        MostraTesto(DefScritte::dichiaro::CoppiaRifiutata, nullptr);
    }
}

void RicEsitoRichiesta(Messaggio& m)
{
    const EsitoRichiesta esito = TestoEsitoRichiesta(ByteA(m, LunghezzaTestata));
    // Invariata matches neither branch, so a request still waiting for its answer stays pending.
    if (esito.richiesta == Richiesta::Azzerata)
        Generale::flgRichiestaInCorso = false;
    else if (esito.richiesta == Richiesta::Impostata)
        Generale::flgRichiestaInCorso = true;
    if (!esito.testo.isEmpty())
        MostraTesto(esito.testo, nullptr);
}

void RicUtentiTavolo(Messaggio& m)
{
    // The lobby's own id names no table: there is nobody to list.
    if (m.slot == Generale::SlotLobby)
        return;
    const uint8_t giocatori = ByteA(m, LunghezzaTestata);
    // The observers' count lies behind names of varying length, so a first pass over the players
    // is needed to find it. The same pass gives the total for which the buffers are sized before
    // anything is stored.
    Lettore prova(m.byte, 14);
    SaltaPersone(prova, giocatori);
    const uint8_t osservatori = prova.Byte();
    SaltaPersone(prova, osservatori);

    Appunti& a = m.appunti;
    // Added as int: two counts of 255 give 510, which a byte could not hold.
    const int tutti = giocatori + osservatori;
    PreparaPersone(a, tutti);
    Lettore l(m.byte, 14);
    LeggiPersone(l, giocatori, a, 0);
    // Passes over the observers' count, already read by the first pass.
    l.Salta(1);
    LeggiPersone(l, osservatori, a, giocatori);
    // The spans are taken only after PreparaPersone, since growing the buffers can move them, and
    // are cut to this list's people. Players come first, observers from index `giocatori` on.
    const std::span<const QString> nomi(a.nomi.data(), tutti);
    const std::span<const uint8_t> stati(a.stati.data(), tutti);
    // Without a table window the list goes to the lobby, which gets only the players' count; the
    // rest of the spans are the observers.
    if (m.slot == Generale::SlotNessuno)
        ServiziLobby::Attuali().ElencaUtentiChat(giocatori, nomi, stati);
    else
        Finestra(m).ElencaOsservatori(giocatori, osservatori, nomi, stati);
}

void RicGiocatoreDisconnesso(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    finestra.Disconnessione(PostoAssoluto(finestra, ByteA(m, LunghezzaTestata)), true, false);
}

// Counterpart of RicGiocatoreDisconnesso: the same call for the seat, with the second argument
// false.
void RicGiocatoreRientrato(Messaggio& m)
{
    FinestraTavolo& finestra = Finestra(m);
    finestra.Disconnessione(PostoAssoluto(finestra, ByteA(m, LunghezzaTestata)), false, false);
}

void RicEspulso(Messaggio& m)
{
    QString& daChi = m.appunti.testo1;
    Lettore l(m.byte, LunghezzaTestata);
    l.Stringa(daChi);
    Finestra(m).NotificaKick(daChi);
}

void RicOsservatori(Messaggio& m)
{
    const uint8_t n = ByteA(m, LunghezzaTestata);
    Lettore prova(m.byte, 14);
    // The records are walked once before the shared buffers are resized or overwritten.
    SaltaPersone(prova, n);
    Appunti& a = m.appunti;
    PreparaPersone(a, n);
    Lettore l(m.byte, 14);
    LeggiPersone(l, n, a, 0);
    // The window's people list takes the players first: these are observers only.
    Finestra(m).ElencaOsservatori(0, n, std::span<const QString>(a.nomi.data(), n),
                                  std::span<const uint8_t>(a.stati.data(), n));
}

void RicTavoloChiuso(Messaggio& m)
{
    // The slot is released at once, not deferred as it is for a window closed by a handler.
    Generale::IDTavoloPacchetto = 0;
    // Must stay the last step: once the slot is released, the window of this message must not be
    // looked up again.
    ServiziTavoli::Attuali().ScaricaTavolo(m.slot);
}

void RicInTurno(Messaggio& m)
{
    const uint8_t posto = ByteA(m, LunghezzaTestata); // counted from 1
    FinestraTavolo& finestra = Finestra(m);
    const int n = Giocatori(finestra);
    const int proprio = finestra.Postazione();
    // These limits also protect the formula below: a seat from 1 to n rules out n being 0, and an
    // own seat of n or more could make the sum negative, which the cast would turn into a large
    // seat number.
    if (posto < 1 || posto > n || proprio >= n)
        FuoriIntervallo("PostoRelativo");
    // Counts places from the user's own seat, which is 0. With 4 players and own seat 3, the
    // server's 1 gives (0 - 3 + 4) % 4 = 1. Without the added n the result would be -3, as % keeps
    // the sign in C++.
    finestra.SetInTurno(static_cast<uint8_t>(((posto - 1) - proprio + n) % n));
}

void RicRivincita(Messaggio& m)
{
    // The window reads it itself: a player's name and two bytes per record.
    Lettore l(m.byte, LunghezzaTestata);
    const uint8_t n = l.Byte();
    // The walk keeps nothing: it only goes over each record before the window reads the same
    // bytes. With no records the window is still called.
    for (int i = 0; i < n; ++i) {
        l.SaltaStringa();
        l.Salta(2);
    }
    Finestra(m).Rivincita(m.byte);
}

// RicInvitoCoppia does not read this byte: it starts at 15 and passes a fixed 2 for the game.
bool AvvioInvitoCoppia(Messaggio& m)
{
    return ByteA(m, LunghezzaTestata) != 2;
}

// The fields are read in message order but passed in another: `stanza` is read after `pinelle` and
// handed over before it. Both steps must keep their own order.
void RicInvitoCoppia(Messaggio& m)
{
    Lettore l(m.byte, 15);
    const int16_t uscita = l.Int();
    const uint8_t tempo = l.Byte();
    // In this place, between the time and `relax`, RicTavoloAperto reads the number of players;
    // the confirmation does not take it.
    l.Salta(1);
    const uint8_t relax = l.Byte();
    const int32_t pinelle = l.Long();
    const int16_t stanza = l.Int();
    QString& chi = m.appunti.testo1;
    l.Stringa(chi);
    VersoUtente::Attuali().CreaConferma(
        {static_cast<int>(TipoRichiesta::InvitoSquadra), 2, chi, uscita, tempo, relax, stanza, pinelle});
}

// Tests the byte that RicRichiestaCoppia passes on as `stato`; 0 returns false.
bool AvvioRichiesta(Messaggio& m)
{
    return ByteA(m, 14) != 0;
}

void RicRichiestaCoppia(Messaggio& m)
{
    const uint8_t gioco = ByteA(m, LunghezzaTestata);
    const uint8_t stato = ByteA(m, 14);
    const uint8_t passato = ByteA(m, 15);
    QString& chi = m.appunti.testo1;
    Lettore l(m.byte, 16);
    l.Stringa(chi);
    // `stato` and `passato` stand where RicInvitoCoppia puts `uscita` and `tempo`, so the request
    // type in first place tells how to read them.
    VersoUtente::Attuali().CreaConferma(
        {static_cast<int>(TipoRichiesta::RichiestaInviata), gioco, chi, stato, passato});
}

} // namespace Protocollo::Ricevi
