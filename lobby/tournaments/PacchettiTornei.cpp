/*
 * Turns the body of a server message into calls on the attached view. GestisciPacchetti wraps
 * Leggi, which picks a case by message type, reads the fields in the order they were sent through
 * one advancing cursor, and passes the values on. The tournament list and the tournament detail
 * have readers of their own, because they carry counted records whose counts are checked before
 * the records are read. The cursor moves only by what is read, so skipping, adding or reordering a
 * read shifts every later field of that message.
 */
#include "lobby/tournaments/PacchettiTornei.h"

#include "common/DefScritte.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziComunita.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Messaggi.h"

namespace {

// The message types Leggi tells apart. A type without a case of its own falls to the default and
// is ignored.
constexpr int16_t RicListaTornei = 129;
constexpr int16_t RicInfoTorneo = 130;
constexpr int16_t RicEsclusoTorneo = 131;
constexpr int16_t RicTorneo132 = 132;
constexpr int16_t RicTurnoTorneo = 133;
constexpr int16_t RicTorneo134 = 134;
constexpr int16_t RicQualificazione = 135;
constexpr int16_t RicRisultatoTorneo = 136;
constexpr int16_t RicTorneoVinto = 137;
constexpr int16_t RicListaAmici = 158;
constexpr int16_t RicModificaLista = 159;
constexpr int16_t RicBacheca = 160;

// The game number for which InfoTorneo finds four extra option fields in the message.
constexpr uint8_t Burraco = 2;
// The shortest record of each list: every text at least its 0 byte.
constexpr int32_t MinimoTorneo = 4 + 2 + 2 + 5 + 3;
// One byte for the position and four for the prize, as InfoTorneo reads them.
constexpr int32_t LunghezzaPremio = 5;
// Four bytes for the table id, then one for the players and one for the state.
constexpr int32_t LunghezzaTavolo = 6;
// Follows InfoTorneo's read order: name, points, phase, final position, pindiVinti, state, key; 13
// bytes with an empty name. A field added to the record must be added here too.
constexpr int32_t MinimoIscritto = 1 + 4 + 1 + 2 + 2 + 1 + 2;

using Generale::LeggiByte;
using Generale::LeggiInt;
using Generale::LeggiLong;
using Generale::LeggiStringa;

// A count whose records, each at least `minimo` bytes, would not fit in what is left of the message
// is refused before anything is made for them: a hostile count must not make the client allocate.
void ControllaConteggio(const QByteArray& lista, int32_t cursore, int64_t n, int32_t minimo)
{
    // The parameter is 64 bits wide so that the product cannot overflow: 2,000,000,000 records of
    // 16 bytes would not fit in 32 bits. A zero or negative count passes, so callers must cope
    // with it; their loops then run no times.
    if (n > 0 && n * minimo > int64_t(lista.size()) - cursore)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
}

void NonCollegato(const char* chi)
{
    Generale::AnnotaSviluppo(QStringLiteral("Tornei: %1 non ancora collegato.").arg(QLatin1String(chi)));
}

} // namespace

// The defaults have bodies instead of being pure virtual, so a view may override only the members
// it needs. The values given to the others are dropped and just the member's name is noted.
void VistaPacchettiLobby::ScriviTornei(const std::vector<TorneoInLista>&, int32_t)
{
    NonCollegato("ScriviTornei");
}

void VistaPacchettiLobby::ScriviInfoTorneo(uint8_t, const std::vector<int32_t>&, uint8_t,
                                           const std::array<QVariant, 6>&, uint8_t, int16_t, uint8_t, bool)
{
    NonCollegato("ScriviInfoTorneo");
}

void VistaPacchettiLobby::ScriviTavoliTorneo(const std::vector<int32_t>&, const std::vector<int32_t>&,
                                             const std::vector<uint8_t>&, int16_t)
{
    NonCollegato("ScriviTavoliTorneo");
}

void VistaPacchettiLobby::ScriviIscrittiTorneo(const std::vector<QString>&, const std::vector<int32_t>&, int16_t,
                                               const std::vector<uint8_t>&, const std::vector<uint8_t>&,
                                               const std::vector<int16_t>&, const std::vector<int16_t>&,
                                               const std::vector<int16_t>&, bool)
{
    NonCollegato("ScriviIscrittiTorneo");
}

void VistaPacchettiLobby::AvvisoInizioFase(int32_t, uint8_t)
{
    NonCollegato("AvvisoInizioFase");
}

void VistaPacchettiLobby::AvvisoQualificazione(int32_t, uint8_t, uint8_t, uint8_t, bool, int16_t, const QString&,
                                               uint8_t, uint8_t, const QString&)
{
    NonCollegato("AvvisoQualificazione");
}

void VistaPacchettiLobby::AvvisoRisultatoPartita(int32_t, uint8_t, uint8_t, uint8_t, bool, uint8_t, int16_t,
                                                 const QString&, uint8_t, uint8_t, const QString&)
{
    NonCollegato("AvvisoRisultatoPartita");
}

void VistaPacchettiLobby::AvvisoTorneoVinto(int32_t, uint8_t, const QString&)
{
    NonCollegato("AvvisoTorneoVinto");
}

void VistaPacchettiLobby::GestisciListe(int16_t, const QByteArray&)
{
    NonCollegato("GestisciListe");
}

void VistaPacchettiLobby::ApriBacheca(const QByteArray& lista)
{
    ServiziComunita::Attuali().ApriBacheca(lista);
}

// Built on first use and shared by every PacchettiTornei that has no view attached yet, so vista_
// is never null and Leggi calls it without a test.
VistaPacchettiLobby& PacchettiTornei::Nessuna()
{
    static VistaPacchettiLobby nessuna;
    return nessuna;
}

void PacchettiTornei::GestisciPacchetti(int32_t, int16_t IdAzione, const QByteArray& lista)
{
    try {
        Leggi(IdAzione, lista);
    } catch (...) {
        // Catches everything, including what a view throws while it shows the values, and brings
        // it to the one error type before adding this method's name to its source.
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("GestPacLU"));
    }
}

void PacchettiTornei::Leggi(int16_t IdAzione, const QByteArray& lista)
{
    // Only the game results use the table of the header.
    int32_t testata = 7;
    // Read before the switch with a cursor of its own, so the body cursor below is not disturbed.
    // It happens for every type, even those that ignore the value.
    const int32_t idTavolo = LeggiLong(lista, testata);
    int32_t c = Protocollo::LunghezzaTestata;
    switch (IdAzione) {
    case RicListaTornei:
        ListaTornei(lista);
        return;
    case RicInfoTorneo:
        InfoTorneo(lista);
        return;
    case RicEsclusoTorneo:
        Generale::MostraAvvisoUrgente(DefScritte::TextTornei::GestoreTornei, DefScritte::TextTornei::EsclusoTorneo,
                                      true, 5, false, false);
        return;
    case RicTorneo132:
        return;
    case RicTurnoTorneo: {
        const int32_t id = LeggiLong(lista, c);
        const uint8_t fase = LeggiByte(lista, c);
        vista_->AvvisoInizioFase(id, fase);
        return;
    }
    case RicTorneo134:
        // Both values are discarded, but reading them still raises the error on a message cut
        // short.
        LeggiLong(lista, c);
        LeggiByte(lista, c);
        return;
    case RicQualificazione: {
        // Each field gets its own statement because C++ does not fix the order in which call
        // arguments are evaluated; reads placed directly in the call could take the fields in the
        // wrong order.
        const int32_t id = LeggiLong(lista, c);
        const uint8_t turno = LeggiByte(lista, c);
        const uint8_t vittoriaGirone = LeggiByte(lista, c);
        const uint8_t esito = LeggiByte(lista, c);
        // Any non-zero byte counts as pairs here: a 2 gives true, while in the game result below
        // it gives false.
        const bool coppie = LeggiByte(lista, c) != 0;
        const int16_t iscritti = LeggiInt(lista, c);
        const QString nome = LeggiStringa(lista, c);
        const uint8_t chiamata = LeggiByte(lista, c);
        const uint8_t motivo = LeggiByte(lista, c);
        const QString ultimo = LeggiStringa(lista, c);
        vista_->AvvisoQualificazione(id, turno, vittoriaGirone, esito, coppie, iscritti, nome, chiamata, motivo,
                                     ultimo);
        return;
    }
    case RicRisultatoTorneo: {
        const int32_t id = LeggiLong(lista, c);
        const uint8_t risultato = LeggiByte(lista, c);
        const uint8_t tipoPartita = LeggiByte(lista, c);
        const uint8_t ultima = LeggiByte(lista, c);
        // Here only 1 means pairs.
        const bool coppie = LeggiByte(lista, c) == 1;
        const uint8_t turno = LeggiByte(lista, c);
        const int16_t iscritti = LeggiInt(lista, c);
        const QString nome = LeggiStringa(lista, c);
        const uint8_t chiamata = LeggiByte(lista, c);
        const QString ultimo = LeggiStringa(lista, c);
        vista_->AvvisoRisultatoPartita(id, risultato, tipoPartita, ultima, coppie, turno, iscritti, nome,
                                       Generale::IndiceTavolo(idTavolo), chiamata, ultimo);
        return;
    }
    case RicTorneoVinto: {
        const int32_t id = LeggiLong(lista, c);
        const uint8_t conPremi = LeggiByte(lista, c);
        const QString nome = LeggiStringa(lista, c);
        vista_->AvvisoTorneoVinto(id, conPremi, nome);
        return;
    }
    case RicListaAmici:
    case RicModificaLista:
        // Both types share this call, so the type goes along to let the view tell them apart.
        vista_->GestisciListe(IdAzione, lista);
        return;
    case RicBacheca:
        vista_->ApriBacheca(lista);
        return;
    default:
        return;
    }
}

void PacchettiTornei::ListaTornei(const QByteArray& lista)
{
    int32_t c = Protocollo::LunghezzaTestata;
    const int32_t n = LeggiLong(lista, c);
    // Must come before the reserve below, which trusts the count.
    ControllaConteggio(lista, c, n, MinimoTorneo);
    std::vector<TorneoInLista> tornei;
    // A negative count cast to size_t would become a huge number and make the reserve throw.
    if (n > 0)
        tornei.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        TorneoInLista t;
        t.IDTorneo = LeggiLong(lista, c);
        t.Iscritti = LeggiInt(lista, c);
        t.MaxIscritti = LeggiInt(lista, c);
        t.NomeTorneo = LeggiStringa(lista, c);
        t.AperturaIscrizioni = LeggiStringa(lista, c);
        t.ChiusuraIscrizioni = LeggiStringa(lista, c);
        t.InizioTorneo = LeggiStringa(lista, c);
        t.ProssimaFase = LeggiStringa(lista, c);
        t.FasiConsecutive = LeggiByte(lista, c);
        t.FaseCorrente = LeggiByte(lista, c);
        t.StatoTorneo = LeggiByte(lista, c);
        tornei.push_back(std::move(t));
    }
    // Called even when there are no records, with the count as received: for -1 the view gets an
    // empty vector and -1.
    vista_->ScriviTornei(tornei, n);
}

void PacchettiTornei::InfoTorneo(const QByteArray& lista)
{
    int32_t c = Protocollo::LunghezzaTestata;
    const uint8_t gioco = LeggiByte(lista, c);
    std::array<QVariant, 6> opzioni;
    // For any other game these five bytes are not in the message and the phase length follows the
    // game byte directly, so reading them regardless would shift everything after.
    if (gioco == Burraco) {
        opzioni[0] = LeggiByte(lista, c);
        opzioni[1] = LeggiByte(lista, c);
        opzioni[2] = LeggiInt(lista, c);
        opzioni[3] = LeggiByte(lista, c);
    }
    const int16_t durataFase = LeggiInt(lista, c);
    const uint8_t turniGirone = LeggiByte(lista, c);
    const uint8_t coppie = LeggiByte(lista, c);

    const uint8_t p = LeggiByte(lista, c);
    ControllaConteggio(lista, c, p, LunghezzaPremio);
    // One place more than the prizes, so a position is its own index and place 0 stays unused: 3
    // prizes make 4 places. A position the server leaves out keeps 0, and one sent twice keeps its
    // last prize.
    std::vector<int32_t> premi(size_t(p) + 1, 0);
    for (int i = 0; i < p; ++i) {
        const uint8_t posizione = LeggiByte(lista, c);
        const int32_t premio = LeggiLong(lista, c);
        // The position comes from the message and is used as an index, so it is checked before the
        // write. With 3 prizes, 0 and 4 are both refused.
        if (posizione < 1 || posizione > p)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        premi[posizione] = premio;
    }

    const int16_t t = LeggiInt(lista, c);
    ControllaConteggio(lista, c, t, LunghezzaTavolo);
    // Parallel vectors: index i in each describes the same table, so every pass must push to all
    // three.
    std::vector<int32_t> idTavolo, giocatori;
    std::vector<uint8_t> statoTavolo;
    for (int i = 0; i < t; ++i) {
        idTavolo.push_back(LeggiLong(lista, c));
        giocatori.push_back(LeggiByte(lista, c));
        statoTavolo.push_back(LeggiByte(lista, c));
    }

    const int16_t e = LeggiInt(lista, c);
    ControllaConteggio(lista, c, e, MinimoIscritto);
    std::vector<QString> nome;
    std::vector<int32_t> punti;
    std::vector<uint8_t> fase, stato;
    std::vector<int16_t> posFinale, pindiVinti, chiave;
    // True once the tournament has tables or at least one entrant has a phase other than 0. It is
    // used only for the entrants' pairs flag below.
    bool inGioco = t > 0;
    for (int i = 0; i < e; ++i) {
        nome.push_back(LeggiStringa(lista, c));
        punti.push_back(LeggiLong(lista, c));
        fase.push_back(LeggiByte(lista, c));
        posFinale.push_back(LeggiInt(lista, c));
        pindiVinti.push_back(LeggiInt(lista, c));
        stato.push_back(LeggiByte(lista, c));
        chiave.push_back(LeggiInt(lista, c));
        if (fase.back() != 0)
            inGioco = true;
    }

    // Everything is read before any of it is shown, so a cut message leaves the panel as it was.
    vista_->ScriviInfoTorneo(p, premi, turniGirone, opzioni, gioco, durataFase, coppie, t > 0);
    // The count goes on as received, so a negative one reaches the view with empty vectors.
    vista_->ScriviTavoliTorneo(idTavolo, giocatori, statoTavolo, t);
    // The state goes before the phase here, although it is read after it. Both are byte vectors,
    // so the compiler would not notice them swapped. The last flag needs exactly 1 for pairs and a
    // tournament under way: pairs with no tables and all phases 0 give false, and a single phase
    // of 1 makes it true.
    vista_->ScriviIscrittiTorneo(nome, punti, e, stato, fase, posFinale, pindiVinti, chiave, coppie == 1 && inGioco);
}
