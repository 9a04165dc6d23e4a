/*
 * Decides what becomes of a table chat line without touching the window. Decidi tests the sender
 * against the black list and the mute switches, and a line that passes gets its colour and its
 * final words. RigaDaInviare serves the other direction and prepares typed text for sending.
 * Neither keeps state between calls.
 */
#include "table/ChatTavolo.h"

#include "common/TestiChat.h"
#include "common/modGestione.h"

namespace ChatTavolo {

namespace {

const QString Entra = QStringLiteral("entra al tavolo");
const QString Esce = QStringLiteral("lascia il tavolo");

} // namespace

uint32_t ColorePosto(int posto, int giocatori)
{
    // A seat of -1 stays negative when doubled, so it too ends in the observers' colour.
    const int indice = giocatori == 2 ? 2 * posto : posto;
    if (indice < 0 || indice > 3)
        return modGestione::ColoreChatOsservatori;
    return modGestione::ColoriChatPosti[indice];
}

Esito Decidi(const QString& chi, const QString& testo, const Tavolo& tavolo, const Interruttori& interruttori)
{
    Esito esito;
    const bool staff = chi == Staff;
    const int giocatori = std::min<int>(tavolo.giocatori, 4);
    // A line without a sender skips the black list and every switch, and is written with its text
    // unchanged.
    if (!chi.isEmpty()) {
        if (staff) {
            // The server's notices of people coming and going keep the people list right even when
            // the user does not want to read them.
            if (testo.contains(Entra)) {
                esito.avviso = Avviso::Entra;
                esito.nick = QString(testo).remove(QStringLiteral(" entra al tavolo."));
            } else if (testo.contains(Esce)) {
                esito.avviso = Avviso::Esce;
                esito.nick = QString(testo).remove(QStringLiteral(" lascia il tavolo."));
            }
            // Returning here leaves scrivi false, while avviso and nick are already filled for the
            // caller.
            if (esito.avviso != Avviso::Nessuno && interruttori.senzaAvvisi)
                return esito;
        } else if (tavolo.nemico && tavolo.nemico(chi)) {
            return esito;
        }
        if (interruttori.tutti)
            return esito;
        for (int s = 0; s < giocatori; ++s) {
            if (tavolo.nomiPosti[size_t(s)] == chi) {
                if (interruttori.posti[size_t(s)])
                    return esito;
                esito.posto = s;
                break;
            }
        }
        // Staff lines pass this switch, though tutti above stops them.
        if (esito.posto < 0 && !staff && interruttori.osservatori)
            return esito;
    }

    esito.scrivi = true;
    esito.colore = modGestione::ColoreChat;
    if (!chi.isEmpty()) {
        esito.colore = esito.posto >= 0 ? ColorePosto(esito.posto, giocatori) : modGestione::ColoreChatOsservatori;
        if (staff)
            esito.colore = modGestione::ColoreChatStaff;
    }
    esito.riga = chi.isEmpty() ? testo : chi + QStringLiteral(": ") + testo;
    return esito;
}

QString RigaDaInviare(const QString& scritta)
{
    // Control characters go first, since removing one can leave a blank at either end for trimmed
    // to take.
    const QString riga = TestiChat::SenzaControllo(scritta).trimmed();
    // Cut, the line may end in blanks that were inside it.
    return riga.size() > LunghezzaMassima ? TestiChat::Tronca(riga, LunghezzaMassima).trimmed() : riga;
}

} // namespace ChatTavolo
