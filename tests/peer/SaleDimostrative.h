// The rooms of the demonstration server and the people in them: the Hall, four ordinary rooms and
// the tournament room 6, numbered 1 to 6 without a gap (the client finds a room's name at its place
// in the room list); a few hundred users of every kind spread over them, the named people of
// GenteDimostrativa among them, made up the same way at every start; each room's public chat, with
// a user of the room saying a line now and then; and the friend and black lists of each user, which
// stay while the server runs. One SalaDimostrativa serves one link; the lists are shared by every
// link, so that a user finds them again at the next login.
#pragma once

#include "tests/peer/TorneiDimostrativi.h"

#include <QByteArray>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Dimostrazione {

struct Stanza
{
    int16_t id;
    const char* nome;
    uint8_t accesso; // 1: its tables count for the ranking
    int32_t tipo;    // 0 open to all, 1 from a level up, 2 the heart's room, 3 points at stake
    int32_t limite;  // the lowest level of a room of kind 1
};

inline constexpr Stanza Stanze[] = {
    {1, "Hall", 0, 0, 0},           {2, "Sala amichevole", 0, 0, 0},    {3, "Sala classifica", 1, 1, 3},
    {4, "Sala del cuore", 1, 2, 0}, {5, "Sala delle pinelle", 1, 3, 0}, {6, "Sala tornei", 1, 0, 0},
};

const Stanza* CercaStanza(int32_t id);

struct Utente
{
    QByteArray nick;
    // Kind 0 guest to 5 staff; state: bit 0 busy, bit 1 connected, bits 2-3 sex (0 male,
    // 1 female, 2 not said); title 0-20; abandonment level 0-4.
    uint8_t tipo = 2, stato = 2, partite = 0, vittorie = 0, abbandoni = 0, titolo = 0, anzianita = 0;
    bool chat = true; // the user's chat is on
    int16_t stanza = 1;
};

// Everybody but the users of the links, room by room; the same at every start.
const std::vector<Utente>& Popolazione();

// A user's two lists, nicks as the server spells them.
struct Liste
{
    QByteArray nick; // the user's own, as spelt at the first login
    std::vector<QByteArray> amici, nemici;
};
// The lists of every user who logged in, by nick in lower case.
using ListeUtenti = std::map<QByteArray, Liste>;

} // namespace Dimostrazione

class SalaDimostrativa : public QObject
{
public:
    // Every message goes out through `invia`; `liste` outlives this link.
    SalaDimostrativa(std::function<void(const QByteArray&)> invia, Dimostrazione::ListeUtenti& liste, uint32_t seme,
                     QObject* genitore = nullptr);

    // The room list, the user counted in the room of this link once logged in.
    QByteArray ListaStanze() const;
    // The user of this link enters the Hall.
    void Accedi(const QByteArray& nick, uint8_t tipo);
    int16_t StanzaUtente() const { return stanza_; }
    // The user of this link, as the login spelt the nick; empty until the login.
    const QByteArray& NickUtente() const { return nick_; }
    // Answers a client message about rooms, users, the room chat and the lists; false when the
    // action is not one. `stanza` is the message's header room.
    bool Rispondi(int16_t stanza, int azione, const QByteArray& m);

    // The longest wait between two lines of the room's users, the shortest a quarter of it; 0: they
    // never chat.
    static constexpr int AttesaChiacchiere = 20000;
    void ImpostaChiacchiere(int attesaMassima);
    // Friends a user may have at most.
    static constexpr int MassimoAmici = 50;

    // The users of a room, the user of this link among them while there.
    QByteArray ListaUtenti(int16_t stanza) const;

private:
    void VaiStanza(int32_t stanza);
    void ChatUtente(const QByteArray& m);
    void Chiacchiera();
    void InviaLista(int lista);
    void ModificaLista(int lista, int operazione, const QByteArray& nick);
    void Bacheca(const QByteArray& nick);
    QByteArray NickNoto(const QByteArray& nick) const;

    std::function<void(const QByteArray&)> invia_;
    Dimostrazione::ListeUtenti& liste_;
    QByteArray nick_;
    uint8_t tipo_ = 0;
    int16_t stanza_ = 0; // 0 until the login
    int attesaChiacchiere_ = AttesaChiacchiere;
    QTimer chiacchiere_;
    QRandomGenerator caso_;

    // The tournament room's tournaments, with this link's enrolments.
    TorneiDimostrativi tornei_{[this](const QByteArray& m) { invia_(m); }};
};
