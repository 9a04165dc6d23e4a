// The send path to the game server: the builder behind Generale::CreaPac, which decides whether a
// message goes now, waits in the send queue or does not go, lays it out and hands it to the socket,
// keeping at most one packet in flight; and the state of the login that the path keeps.
#pragma once

#include "common/Generale_Invio.h"
#include "common/StatoSessione.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <cstdint>

class ControlloSocket;

namespace Generale {

// When the last login was sent, on the monotonic clock (Orologio::Millisecondi).
extern int64_t OraLogin;
// The password of the last login sent, as typed; the new password of the last change sent.
extern QString PasswordUtente;
extern QString PasswordCambiata;
// The machine identifier sent with the login.
extern QString IDMacchina;
// The pair-request byte: 0 until the first pair request, 1 from then on.
extern uint8_t ModoCoppia;

// Sends a copy of the packet on the link, as one send. After the leave action it waits for the
// send to complete (a little over 10 s at most) and then marks the shutdown as requested.
void InviaPac(const QByteArray& pacchetto);

// The own avatar picture that the upload sends: in the avatar cache (Generale::FileAvatar), named
// after the SHA-1 of the lower-cased own nick.
QString FileAvatarProprio();

} // namespace Generale

namespace Protocollo {

// The builder that Generale::CreaPac forwards to.
void CreaPacchetto(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri);

// The send path as the builder of Generale::CreaPac: CreaPacchetto, over a link that takes a message
// when it can send it now or keep it in the send queue.
class Costruttore : public Generale::CostruttorePacchetti
{
public:
    void Costruisci(int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri) override;
    bool Prende(Generale::AzioneClient azione) override;
};

// Makes the send path the builder of Generale::CreaPac.
void Registra();

// The socket of the link; the send path reads its state and sends through it. Not owned.
void ImpostaSocket(ControlloSocket* socket);
ControlloSocket* Socket();

// How long the leave action waits for its send to complete, in milliseconds.
inline constexpr int AttesaUscitaPredefinita = 10500;
void ImpostaAttesaUscita(int millisecondi);

} // namespace Protocollo
