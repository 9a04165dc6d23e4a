// The send path's face below the protocol folder: a room, an action code and the ordered values of
// its fields go to the builder the protocol folder registers, which lays the message out and sends
// it. Windows send typed messages (common/MessaggiClient.h), which come here; the values stay
// untyped only from there on, as the send queue keeps them for a message that has to wait.
#pragma once

#include "common/Registro.h"

#include <QString>
#include <QVariantList>

#include <cstdint>

namespace Generale {

// The action codes of the client messages, by name; the number is what the packet header carries.
// The codes with no name (32, 55, 56, 61 to 66, 71, 79 to 81, 83, 96 and those outside 1 to 101
// but 1000 and 9999) have no layout: a message given one of them sends nothing.
enum class AzioneClient : int16_t {
    // Connection and login.
    PacLogin = 1,
    PacLogout = 7,
    PacListaStanze = 85,
    PacSaluto = 9999,
    // Rooms, lobby lists and details.
    PacInfoTavolo = 14,
    PacRiepilogoUtente = 35,
    PacListaTavoli = 42,
    PacListaUtenti = 43,
    PacVaiTavolo = 45,
    PacTavoliUtente = 46,
    PacVaiStanza = 84,
    PacInfoStanza = 86,
    PacCercaUtente = 87,
    // Friend and black lists, chat.
    PacChat = 8,
    PacRichiediLista = 89,
    PacModificaLista = 90,
    // Moderation and staff.
    PacEspelliGiocatore = 47,
    PacBanUtente = 48,
    PacBanCPU = 49,
    PacBanChat = 50,
    PacKickServer = 51,
    PacModificaTipoUtente = 52,
    PacCreaStanza = 53,
    PacChatPubblica = 70,
    PacAzzeraClassifica = 77,
    PacStealth = 88,
    // Opening and entering tables.
    PacAzione13 = 13,
    PacCreaTavoloPrivato = 15,
    PacEntraTavoloPrivato = 16,
    PacCreaTavoloCoppia = 31,
    PacAnnullaRichiesta = 33,
    PacRispostaInvito = 34,
    PacRispostaSfida = 36,
    PacCreaTavolo = 69,
    // At the table.
    PacAggiornaTavolo = 2,
    PacSiediti = 3,
    PacEsciTavolo = 6,
    PacConfermaTurno = 23,
    PacPescaMazzo = 25,
    PacPrendiScarti = 26,
    PacCalaCarte = 27,
    PacAttaccaCarte = 28,
    PacScarta = 29,
    PacProponiPatta = 37,
    PacRispostaPatta = 38,
    PacStatoTavolo = 41,
    PacRispostaRivincita = 82,
    PacChiamaBot = 101,
    // Layouts that nothing in the client sends.
    PacAzione4 = 4,
    PacAzione5 = 5,
    PacAzione9 = 9,
    PacAzione10 = 10,
    PacAzione11 = 11,
    PacAzione12 = 12,
    PacAzione17 = 17,
    PacAzione18 = 18,
    PacAzione19 = 19,
    PacAzione20 = 20,
    PacAzione21 = 21,
    PacAzione22 = 22,
    PacAzione24 = 24,
    PacAzione39 = 39,
    PacAzione44 = 44,
    PacAzione57 = 57,
    PacAzione58 = 58,
    PacAzione59 = 59,
    PacAzione60 = 60,
    PacAzione78 = 78,
    PacAzione1000 = 1000,
    // Tournaments.
    PacListaTornei = 72,
    PacInfoTorneo = 73,
    PacIscrizioneTorneo = 74,
    PacCancellaIscrizione = 75,
    PacConfermaFase = 76,
    // Profile, notice board and prize shop.
    PacRichiediProfilo = 67,
    PacAggiornaProfilo = 68,
    PacRichiediBacheca = 91,
    PacListaPremi = 97,
    PacAcquistaPremio = 98,
    // Internal mail.
    PacListaMail = 92,
    PacInviaMail = 93,
    PacLeggiMail = 94,
    PacDisattivaMessaggi = 95,
    // Avatar, password and reports.
    PacInviaAvatar = 30,
    PacCambiaPassword = 40,
    PacCancellaAvatar = 54,
    PacSegnalaUtente = 99,
    PacInviaReport = 100,
};

// The number of an action, as the header, the traces and the reports write it.
constexpr int16_t CodiceAzione(AzioneClient azione)
{
    return static_cast<int16_t>(azione);
}

// The builder CreaPac hands messages to, which the protocol folder registers. The stand-in builds
// nothing: it logs the message, sends nothing and takes no message.
class CostruttorePacchetti : public Registro<CostruttorePacchetti>
{
public:
    virtual ~CostruttorePacchetti() = default;

    // Lays the message out and sends it, queues it or drops it.
    virtual void Costruisci(int16_t stanza, AzioneClient azione, const QVariantList& parametri);
    // Whether a message of `azione` given now would go out rather than be dropped: a builder that
    // does not know the link's state takes all, the stand-in none.
    virtual bool Prende(AzioneClient azione);
};

// Hands the message to the registered builder; with none registered yet, logs it and sends nothing.
void CreaPac(int16_t stanza, AzioneClient azione, const QVariantList& parametri = {});

// Whether a message of `azione` given to CreaPac now would go out rather than be dropped: a builder
// is registered and the link, as far as it says, takes the message (a login active, or an action
// that needs none, over a connected link). Windows that tell the user "sent" ask it first.
bool InvioPossibile(AzioneClient azione);
// What a window tells the user when InvioPossibile says no: not logged in, or no link now.
QString TestoNonInviabile();

} // namespace Generale
