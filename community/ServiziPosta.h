// What the rest of the program asks of the mail windows, as free functions that the program's
// community services forward to: the menu's two mail items, the server's mail list and mail, the
// reload after a delete, the result of a mail sent, the link's close and the login after it.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace ServiziPosta {

// "Invia messaggio": the menu's draft window in compose mode, owned by the lobby; what it holds stays.
void MostraInviaMail();
// "Vedi messaggi": the mailbox on the received folder, its list asked for again.
void MostraVediMail();
// A list (161) or a mail (162). A list for a mailbox that is not open is dropped: the next
// opening asks for it anew. A mail always opens, the user asked to read it.
void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista);
// The mailbox's folder asked for again, when the mailbox is open.
void Ricarica();
// The result of a mail sent, for the oldest send still waiting: 0 closes the window that sent it,
// any other result lets that window send again.
void EsitoInviaMail(uint8_t esito);
// The link has closed: no mail sent waits for its result any more.
void CollegamentoChiuso();
// The folder's list was refused: the open mailbox stops waiting for it.
void ListaMailRifiutata();
// A login has been accepted: the mails a reconnection closed while they were being written come
// back in their windows, the menu's draft owned by the lobby.
void RiapriBozze();

} // namespace ServiziPosta
