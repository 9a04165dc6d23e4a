/*
 * Keeps the client's copy of the friend list and the black list, and asks the server to change
 * them. A request normally goes out as a ModificaLista message and leaves the copy alone;
 * ApplicaModifica changes it once the answer is in. The exception is a tourist's friend, removed
 * from the copy directly. Lookups share one case-insensitive search, so adding, removing and
 * asking agree on what counts as the same nick.
 */
#include "common/Generale_Liste.h"

#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"

#include <limits>

namespace Generale {

QStringList NickAmici;
QStringList NickNemici;
bool flgAttesaListe = false;

namespace {

constexpr uint8_t ListaAmici = 0;
constexpr uint8_t ListaNera = 1;
constexpr uint8_t OpAggiungi = 0;
constexpr uint8_t OpTogli = 1;
constexpr uint8_t OpAzzera = 2;

// Guests have no lists; tourists keep a friend list of their own that the server does not know.
constexpr uint8_t TipoOspite = 0;
constexpr uint8_t TipoTurista = 1;

// Gives the position of the first match, or -1 when there is none.
qsizetype Indice(const QStringList& lista, const QString& nick)
{
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista[i].compare(nick, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Cancella(QStringList& lista, const QString& nick)
{
    if (nick.isEmpty())
        return;
    const qsizetype i = Indice(lista, nick);
    if (i >= 0)
        lista.removeAt(i);
}

void Chiedi(uint8_t lista, uint8_t operazione, const QString& nick)
{
    Invia(Messaggi::ModificaLista(int{lista}, int{operazione}, nick));
}

void Aggiungi(uint8_t lista, const QString& nick)
{
    if (nick.isEmpty() || nick.compare(NickUtente, Qt::CaseInsensitive) == 0)
        return;
    if (TipoUtente == TipoOspite || TipoUtente == TipoTurista)
        return;
    Chiedi(lista, OpAggiungi, nick);
}

} // namespace

// Stops at 32767 instead of wrapping: 40000 nicks would otherwise read as -25536.
int16_t NumeroAmici()
{
    // A list the server grows one add at a time could pass what the count holds.
    return static_cast<int16_t>(std::min<qsizetype>(NickAmici.size(), std::numeric_limits<int16_t>::max()));
}

int32_t NumeroNemici()
{
    return static_cast<int32_t>(NickNemici.size());
}

bool IsAmico(const QString& nick)
{
    return Indice(NickAmici, nick) >= 0;
}

bool IsNemico(const QString& nick)
{
    return Indice(NickNemici, nick) >= 0;
}

void AggiungiAmico(const QString& nick)
{
    Aggiungi(ListaAmici, nick);
}

void AggiungiNemico(const QString& nick)
{
    Aggiungi(ListaNera, nick);
}

void TogliAmico(const QString& nick)
{
    if (nick.isEmpty() || TipoUtente == TipoOspite)
        return;
    // The server does not know this list, so no confirmation would ever come back to remove the
    // nick.
    if (TipoUtente == TipoTurista)
        CancellaAmico(nick);
    else
        Chiedi(ListaAmici, OpTogli, nick);
}

void TogliNemico(const QString& nick)
{
    if (nick.isEmpty() || TipoUtente == TipoOspite || TipoUtente == TipoTurista)
        return;
    Chiedi(ListaNera, OpTogli, nick);
}

void CancellaAmico(const QString& nick)
{
    Cancella(NickAmici, nick);
}

void CancellaNemico(const QString& nick)
{
    Cancella(NickNemici, nick);
}

// Skips the checks ApplicaModifica makes: duplicates, or a nick that is also on the other list,
// stay as they come.
void SostituisciLista(uint8_t lista, const QStringList& nicks)
{
    if (lista == ListaAmici)
        NickAmici = nicks;
    else if (lista == ListaNera)
        NickNemici = nicks;
}

EsitoModifica ApplicaModifica(uint8_t lista, uint8_t operazione, const QString& nick)
{
    if (lista != ListaAmici && lista != ListaNera)
        return EsitoModifica::Nessuno;
    // One switch serves both lists: `questa` is the list being changed, `altra` the one an add
    // must take the nick off.
    QStringList& questa = lista == ListaAmici ? NickAmici : NickNemici;
    QStringList& altra = lista == ListaAmici ? NickNemici : NickAmici;
    switch (operazione) {
    case OpAggiungi:
        // A nick is a friend or black-listed, never both.
        Cancella(altra, nick);
        if (!nick.isEmpty() && Indice(questa, nick) < 0)
            questa.append(nick);
        // Also the result when the nick was already there or is empty: it means the change was
        // handled, not that the list differs.
        return EsitoModifica::Cambiata;
    case OpTogli:
        Cancella(questa, nick);
        return EsitoModifica::Cambiata;
    case OpAzzera:
        questa.clear();
        // Clearing has a result of its own for each list, so the caller can tell which one was
        // emptied.
        return lista == ListaAmici ? EsitoModifica::AmiciAzzerati : EsitoModifica::NemiciAzzerati;
    default:
        return EsitoModifica::Nessuno;
    }
}

void SvuotaListe()
{
    NickAmici.clear();
    NickNemici.clear();
    flgAttesaListe = false;
}

} // namespace Generale
