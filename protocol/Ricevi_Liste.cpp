// The lobby's lists: the tables and the users of the room, the tables of one user, the answer to a
// user search, and the tournament and list messages that the lobby reads itself.
#include "common/ServiziLobby.h"
#include "protocol/Ricevi.h"

namespace Protocollo::Ricevi {

namespace {

constexpr int32_t InizioTavoli = 17;
constexpr int32_t LunghezzaTavolo = 10;
constexpr int MassimoTavoliUtente = 10;

// Switches a grid's redrawing back on however its list ends, refused half-way or failing in the
// lobby, so that no grid is left blank and frozen; a list that ends well switches it on itself
// before the repaint.
class RidisegnoSospeso
{
public:
    using Redraw = void (ElenchiLobby::*)(bool);
    RidisegnoSospeso(ElenchiLobby& lobby, Redraw redraw) : lobby_(lobby), redraw_(redraw) { (lobby_.*redraw_)(false); }
    ~RidisegnoSospeso()
    {
        if (!finito_)
            (lobby_.*redraw_)(true);
    }
    void Riattiva()
    {
        finito_ = true;
        (lobby_.*redraw_)(true);
    }
    RidisegnoSospeso(const RidisegnoSospeso&) = delete;
    RidisegnoSospeso& operator=(const RidisegnoSospeso&) = delete;

private:
    ElenchiLobby& lobby_;
    Redraw redraw_;
    bool finito_ = false;
};

} // namespace

void RicListaTavoli(Messaggio& m)
{
    // Records follow until the end of the message. The count at 13 is the number of open tables
    // the server reports, shown as it comes and bounding nothing: a count above the records that
    // follow is a list like any other. Only a last record cut short means the list did not arrive
    // whole, and it is refused before the grid is touched.
    if ((m.lunghezza - InizioTavoli) % LunghezzaTavolo != 0)
        FuoriIntervallo("RecordTavolo");
    int32_t cursore = LunghezzaTestata;
    const int32_t quanti = Generale::LeggiLong(m.byte, cursore);
    ServiziLobby& lobby = ServiziLobby::Attuali();
    RidisegnoSospeso ridisegno(lobby, &ElenchiLobby::RedrawTavoli);
    lobby.CancellaTavoli();
    lobby.SetTavoli(quanti);
    for (Lettore l(m.byte, InizioTavoli); l.Cursore() < m.lunghezza;) {
        const uint8_t gioco = l.Byte();
        const int32_t tavolo = l.Long();
        const uint8_t seduti = l.Byte();
        const uint8_t posti = l.Byte();
        const uint8_t stato = l.Byte();
        const int16_t info = l.Int();
        lobby.ScriviTavolo(gioco, tavolo, seduti, posti, stato, info);
    }
    lobby.SortTavoli();
    ridisegno.Riattiva();
    lobby.RefreshTavoli();
}

void RicListaUtenti(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const int32_t n = l.Long();
    Lettore prova = l;
    for (int32_t i = 0; i < n; ++i) {
        prova.SaltaStringa();
        prova.Salta(7);
    }
    ServiziLobby& lobby = ServiziLobby::Attuali();
    RidisegnoSospeso ridisegno(lobby, &ElenchiLobby::RedrawUtenti);
    lobby.CancellaUtenti();
    lobby.SetConnessi(n);
    QString& nick = m.appunti.testo1;
    for (int32_t i = 0; i < n; ++i) {
        l.Stringa(nick);
        const uint8_t tipo = l.Byte();
        const uint8_t stato = l.Byte();
        const uint8_t partite = l.Byte();
        const uint8_t vittorie = l.Byte();
        const uint8_t abbandoni = l.Byte();
        const uint8_t titolo = l.Byte();
        const uint8_t anzianita = l.Byte();
        lobby.ScriviUtente(nick, tipo, stato, partite, vittorie, abbandoni, titolo, false, anzianita);
    }
    lobby.SortUtenti();
    ridisegno.Riattiva();
    lobby.RefreshUtenti();
    lobby.SelezionaUtente(QString(), false);
}

void RicTavoliUtente(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const uint8_t n = l.Byte();
    if (n > MassimoTavoliUtente)
        FuoriIntervallo("NumeroTavoli");
    std::array<uint8_t, 10> giochi{};
    std::array<int32_t, 10> tavoli{};
    std::array<uint8_t, 10> privati{};
    for (int i = 0; i < n; ++i) {
        giochi[i] = l.Byte();
        tavoli[i] = l.Long();
        privati[i] = l.Byte();
    }
    QString& avatar = m.appunti.testo1;
    l.Stringa(avatar);
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.CancellaTavoliUtente();
    lobby.ElencaTavoli(n, giochi, tavoli, privati, avatar);
}

void RicTrovaUtente(Messaggio& m)
{
    Lettore l(m.byte, LunghezzaTestata);
    const int16_t stanza = l.Int();
    const int32_t tavolo = l.Long();
    const uint8_t privato = l.Byte();
    ServiziLobby::Attuali().TrovaUtente(stanza, tavolo, privato);
}

void RicPacchettoLobby(Messaggio& m)
{
    ServiziLobby::Attuali().GestisciPacchetti(m.lunghezza, m.tipo, m.byte);
}

} // namespace Protocollo::Ricevi
