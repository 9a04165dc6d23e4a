/*
 * Gives the table requests a behaviour that needs no table window: most write a log line and
 * return, and those with a result report failure or absence. Two requests are passed on instead:
 * the password change goes to the current DialogoCreaPrivato, the log-out or leaving to the
 * current ServiziPrincipali.
 */
#include "common/ServiziTavoli.h"

#include "common/Generale_Errori.h"
#include "common/ServiziPrincipali.h"

#include <QString>

bool ServiziTavoli::CaricaCarte(int16_t quali)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Tavoli: carte del mazzo %1 chieste prima che i tavoli esistano: nessuna azione.").arg(quali));
    return false;
}

void ServiziTavoli::CaricaCarteAlPrimoUso(int16_t quali)
{
    // A virtual call, so an implementation overriding only CaricaCarte loads the deck here at
    // once, not at the first drawing. The result is dropped: a failed load does not reach the
    // caller.
    CaricaCarte(quali);
}

void ServiziTavoli::MostraDimCarte()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Tavoli: dimensione carte chiesta prima che i tavoli esistano: nessuna azione."));
}

void ServiziTavoli::CambiaPassword()
{
    DialogoCreaPrivato::Attuali().CambiaPassword();
}

void DialogoCreaPrivato::CambiaPassword()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Tavoli: cambio password chiesto prima che la sua finestra esista: nessuna azione."));
}

QWidget* ServiziTavoli::frmSelBurraco()
{
    return nullptr;
}

void ServiziTavoli::PrecaricaImmagini()
{
    Generale::AnnotaSviluppo(QStringLiteral("Tavoli: immagini dei tavoli non ancora disponibili."));
}

void ServiziTavoli::DisegnaOpzioniTavolo()
{
    Generale::AnnotaSviluppo(QStringLiteral("Tavoli: simboli delle opzioni dei tavoli non ancora disponibili."));
}

// The first parameter is unnamed because both its values lead to the same path: exactly one of the
// two requests is made before this returns.
void ServiziTavoli::ConfermaUscita(bool, bool logOut)
{
    // Without table windows nobody is seated as a player: nothing to ask.
    if (logOut)
        ServiziPrincipali::Attuali().GestioneLogOut();
    else
        ServiziPrincipali::Attuali().LasciaSferanza();
}

void ServiziTavoli::EntrataCoppia()
{
    Generale::AnnotaSviluppo(QStringLiteral(
        "Tavoli: entrata in coppia chiesta prima che la finestra delle opzioni esista: nessuna azione."));
}

// Server messages

void ServiziTavoli::ApriTavolo(uint8_t gioco, bool, const std::array<int32_t, 7>& parametri)
{
    // Of the seven parameters only the table id, at index 0, is logged: table 15 of game 2 gives
    // "tavolo 15 (gioco 2)".
    Generale::AnnotaSviluppo(
        QStringLiteral("Apertura del tavolo %1 (gioco %2): finestre dei tavoli non ancora disponibili.")
            .arg(parametri[0])
            .arg(gioco));
}

void ServiziTavoli::ScaricaTavolo(int slot)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Chiusura della finestra del tavolo nello slot %1: finestre dei tavoli non ancora disponibili.")
            .arg(slot));
}

bool ServiziTavoli::RimandaChiusuraTavolo(int)
{
    return false;
}

// Nothing to stop, as RimandaChiusuraTavolo above arms no timer.
void ServiziTavoli::FermaChiusuraTavolo(int) {}

void ServiziTavoli::FermaChiusureTavoli() {}

namespace Generale {
// A plain writable global, unlike the read-only session flags: whoever sends or settles a change
// must set it.
bool flgCambioPasswordInCorso = false;
} // namespace Generale
