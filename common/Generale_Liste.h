// The friend list and the black list of the user logged in: the copy of the server's lists that
// the client keeps from the login to the log-out, the two questions the rest of the program asks
// of them (is this nick a friend, is it black-listed), the requests that ask the server to change
// them and the changes the server confirms. Nicks are kept as the server sent them; every
// comparison ignores case.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Generale {

// The nicks of each list in the order they arrived.
extern QStringList NickAmici;
extern QStringList NickNemici;
// A removal started from the list window waits for the server's answer: that answer reloads the
// list window instead of refreshing the users grid. A refusal of the change clears it too.
extern bool flgAttesaListe;

// How many nicks each list holds.
int16_t NumeroAmici();
int32_t NumeroNemici();

// The nick is on the list, without regard to case; false for an empty list.
bool IsAmico(const QString& nick);
bool IsNemico(const QString& nick);

// Ask the server to add the nick to a list: nothing for an empty nick, the own nick (in any case)
// or a guest or tourist. The list changes only when the server confirms.
void AggiungiAmico(const QString& nick);
void AggiungiNemico(const QString& nick);
// Ask the server to remove the nick: nothing for an empty nick or a guest. A tourist's friend
// list lives only here, so a tourist's friend goes at once and nothing is sent; a tourist cannot
// touch the black list.
void TogliAmico(const QString& nick);
void TogliNemico(const QString& nick);
// Remove the first entry equal to the nick without regard to case, here only; nothing when none.
void CancellaAmico(const QString& nick);
void CancellaNemico(const QString& nick);

// The server's whole list: 0 the friend list, 1 the black list, taken as it comes; any other list
// changes nothing.
void SostituisciLista(uint8_t lista, const QStringList& nicks);

// What a change confirmed by the server did.
enum class EsitoModifica { Nessuno, Cambiata, AmiciAzzerati, NemiciAzzerati };
// The server's change of one list (0 friends, 1 black list) by operation 0 add, 1 remove,
// 2 clear. An add first takes the nick off the other list, and adds nothing when the nick is on
// the list already (the server may confirm the same add twice). Any other list or operation
// changes nothing.
EsitoModifica ApplicaModifica(uint8_t lista, uint8_t operazione, const QString& nick);

// Both lists empty and nothing waiting: at start and at the log-out.
void SvuotaListe();

} // namespace Generale
