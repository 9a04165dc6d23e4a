// Inside the dispatcher: the message being dispatched as every reader of a type sees it, the
// cursor reader over it, the checks that a value from the wire must pass before it is used as a
// seat, a card or a count, and the readers of each type. Every reader reads and checks all it
// needs before it calls an owner, so a message that is too short, holds too large a count or an
// unusable value reaches no owner at all.
#pragma once

#include "protocol/Generale_Ricezione.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class FinestraTavolo;
class QWidget;

namespace Protocollo::Ricevi {

// A table holds 108 cards (two packs): no count of cards can be larger.
inline constexpr int CarteTavolo = 108;
// The highest card number: 53 and 54 are the jokers.
inline constexpr int CartaMassima = 54;

// Buffers the readers reuse from one message to the next, so that a message costs no allocation
// of its own; one set per nesting level of the dispatch.
struct Appunti
{
    QString testo1;
    QString testo2;
    QString testo3;
    std::array<QString, 10> nomi10;
    std::vector<QString> nomi;
    std::vector<uint8_t> stati;
    std::vector<std::array<int32_t, 4>> righe;
};

// The message being dispatched.
struct Messaggio
{
    const QByteArray& byte;
    int32_t lunghezza;
    int32_t idTavolo;
    int16_t tipo;
    uint8_t slot;
    // The step reached, for the error report.
    int& passo;
    Appunti& appunti;
};

// Reads fields one after the other from a cursor, with the readers' own checks and error tags.
class Lettore
{
public:
    Lettore(const QByteArray& byte, int32_t cursore) : byte_(byte), cursore_(cursore) {}

    uint8_t Byte() { return Generale::LeggiByte(byte_, cursore_); }
    int16_t Int() { return Generale::LeggiInt(byte_, cursore_); }
    int32_t Long() { return Generale::LeggiLong(byte_, cursore_); }
    void Stringa(QString& testo) { LeggiStringaIn(byte_, cursore_, testo); }
    // Passes over `quanti` bytes, or a text, that must be there.
    void Salta(int32_t quanti);
    void SaltaStringa();
    // The bytes up to the next 255 byte as text, the 255 byte passed over; none is the index error.
    void Sequenza255(QString& testo);
    void SaltaSequenza255();

    int32_t Cursore() const { return cursore_; }

private:
    const QByteArray& byte_;
    int32_t cursore_;
};

// The byte at a fixed offset, the 16-bit integer that ends there, checked like the readers.
uint8_t ByteA(const Messaggio& m, int32_t offset);
int16_t IntA(const Messaggio& m, int32_t offset);

// The index error 9 for a value from the wire that cannot be used as it is, with the check's
// name in its source.
[[noreturn]] void FuoriIntervallo(const char* controllo);

// A message that the type does not expect to be this short: the index error.
void RichiediLunghezza(const Messaggio& m, int64_t minima);

// The table window of the message's slot; the run time's errors for a slot without one.
FinestraTavolo& Finestra(const Messaggio& m);
// The same window as a window (owner of boxes, shown, brought forward), with the same errors.
QWidget* WidgetFinestra(const Messaggio& m);

// The players of a window, which must be 2 or 4: a relative seat is a remainder by it.
int Giocatori(const FinestraTavolo& finestra);
// An absolute seat of the window's table, 0 to players - 1.
uint8_t PostoAssoluto(const FinestraTavolo& finestra, int posto);
// The seat as the user sees it, from the absolute seat: the user's own seat is 0.
uint8_t PostoRelativo(const FinestraTavolo& finestra, int posto);
// A card number, 0 to 54; a count of cards, 0 to 108.
int16_t Carta(int carta);
uint8_t NumeroCarte(int quante);
// A card pair: the card and the card it stands for, the latter checked where it counts (a two or
// a joker).
void CoppiaCarte(int carta, int sostituita);

// An ordinary message: not modal, no front timer, no automatic closing, the OK button.
void MostraTesto(const QString& testo, QWidget* proprietario);
// The same, modal.
void MostraTestoModale(const QString& testo, QWidget* proprietario);
// Two texts on two lines.
QString DueRighe(const QString& prima, const QString& seconda);

// What a type does before the length check (the catalogue's column): true when the message is
// done with, its fields not needed. The type's own test of what it ignores runs here, so a short
// form of a message it ignores is ignored rather than refused.
// Table opening (58): a table that already has a window is only brought forward; the lobby's id
// names no table; a game kind other than Burraco opens nothing.
bool AvvioApriTavolo(Messaggio& m);
// Pair invitation (65): only for a Burraco game.
bool AvvioInvitoCoppia(Messaggio& m);
// Pair request pending (66): only the state that shows the request.
bool AvvioRichiesta(Messaggio& m);
// Table opened for the user (67): only for a Burraco game; any answer of that kind ends the
// pending request, even one that cannot be read, so the user's next request is not blocked.
bool AvvioTavoloAperto(Messaggio& m);

// The readers by type, grouped by what the messages are about.
// Connection, rooms and notices.
void RicSaluto(Messaggio& m);
void RicListaStanze(Messaggio& m);
void RicBenvenuto(Messaggio& m);
void RicCambiaStanza(Messaggio& m);
void RicInfoStanza(Messaggio& m);
void RicFineSessione(Messaggio& m);
void RicAvvisoServer(Messaggio& m);
void Ignorato(Messaggio& m);
// Lobby lists.
void RicListaTavoli(Messaggio& m);
void RicListaUtenti(Messaggio& m);
void RicTavoliUtente(Messaggio& m);
void RicTrovaUtente(Messaggio& m);
void RicPacchettoLobby(Messaggio& m);
// Tables, seats, people and chat.
void RicEsitoPosto(Messaggio& m);
void RicGiocatoreSeduto(Messaggio& m);
void RicConnesso(Messaggio& m);
void RicChat(Messaggio& m);
void RicInfoTavolo(Messaggio& m);
void RicGiocatoreUscito(Messaggio& m);
void RicTavoloAperto(Messaggio& m);
void RicEsitoRichiesta(Messaggio& m);
void RicUtentiTavolo(Messaggio& m);
void RicGiocatoreDisconnesso(Messaggio& m);
void RicGiocatoreRientrato(Messaggio& m);
void RicEspulso(Messaggio& m);
void RicOsservatori(Messaggio& m);
void RicTavoloChiuso(Messaggio& m);
void RicInTurno(Messaggio& m);
void RicRivincita(Messaggio& m);
void RicInvitoCoppia(Messaggio& m);
void RicRichiestaCoppia(Messaggio& m);
// Play, new hands and table state.
void RicErroreMossa(Messaggio& m);
void RicPescaScarti(Messaggio& m);
void RicPescaMazzo(Messaggio& m);
void RicCalaCarte(Messaggio& m);
void RicPrendiCarte(Messaggio& m);
void RicAttaccaCarte(Messaggio& m);
void RicScarta(Messaggio& m);
void RicPescaMazzoAltri(Messaggio& m);
void RicPescaScartiAltri(Messaggio& m);
void RicPrendiCarteAltri(Messaggio& m);
void RicInizioTurno(Messaggio& m);
void RicPunteggi(Messaggio& m);
void RicFinePartita(Messaggio& m);
void RicMano(Messaggio& m);
void RicStatoTavolo(Messaggio& m);
void RicApriTavolo(Messaggio& m);
void RicManoOsservatore(Messaggio& m);
void RicRecuperoPosto(Messaggio& m);
// Account, profile, mail and prizes.
void RicEsitoPassword(Messaggio& m);
void RicEsitoCancellaAvatar(Messaggio& m);
void RicPacchettoMail(Messaggio& m);
void RicListaPremi(Messaggio& m);
void RicAcquistoPremio(Messaggio& m);
void RicProfilo(Messaggio& m);
void RicEsitoAvatar(Messaggio& m);
// Results.
void RicEsitoLogin(Messaggio& m);
void RicEsito(Messaggio& m);

} // namespace Protocollo::Ricevi
