/*
 * Turns tournament events into Italian sentences and hands them to the urgent-notice window, apart
 * from the start of a phase, which creates a confirmation and plays a sound. The result notices
 * first work out the name of the round after Turno with NomeTurno, then join it to the rest
 * through Qualificato and RigaProssimaPartita, and Mostra displays the text. An empty round name
 * is an accepted value along this path. The object keeps no state of its own beyond a reference to
 * the lobby's name map, which must outlive it.
 */
#include "lobby/tournaments/AvvisiTornei.h"

#include "common/DefScritte.h"
#include "platform/Suoni.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Messaggi.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QVariantList>

namespace {

const QString CrLf = QStringLiteral("\r\n");
namespace TT = DefScritte::TextTornei;

} // namespace

void AvvisiTornei::Mostra(const QString& testo, bool posiziona)
{
    Generale::MostraAvvisoUrgente(TT::GestoreTornei, testo, true, 5, posiziona, false, {});
}

// Starts with its own line break, so callers append it straight after a sentence. A non-zero
// Chiamata promises a call; zero sends the player to the tournament information.
QString AvvisiTornei::RigaProssimaPartita(uint8_t Chiamata)
{
    return CrLf + (Chiamata != 0 ? TT::VerraiChiamato
                                 : QStringLiteral("Consulta le informazioni sul torneo per sapere quando inizierà "
                                                  "la prossima fase."));
}

// With an empty round name the separating space goes too, so the sentence keeps single spaces.
QString AvvisiTornei::Qualificato(const QString& turno)
{
    return QStringLiteral("qualificato ") + (turno.isEmpty() ? QString() : turno + u' ') + TT::DelTorneo;
}

// The request carries the phase counted from 1: Fase 0 is passed on as 1. The state of the menu
// item is read at each notice, so a change in the menu counts from the next one.
void AvvisiTornei::AvvisoInizioFase(int32_t IDTorneo, uint8_t Fase)
{
    Generale::CreaConferma({static_cast<int>(TipoRichiesta::FaseTorneo), IDTorneo, int(Fase) + 1});
    Suoni::Suona(QStringLiteral("inizioturno.wav"), frmMenu::Predefinita().mnuOpzioniNoSuoni->isChecked());
}

void AvvisiTornei::AvvisoEsclusoTorneo()
{
    Generale::MostraAvvisoUrgente(TT::GestoreTornei, TT::EsclusoTorneo, true, 5, false, false, {});
}

void AvvisiTornei::AvvisoQualificazione(int32_t, uint8_t Turno, uint8_t VittoriaGirone, uint8_t Esito, bool coppie,
                                        int16_t Iscritti, const QString& NomeTorneo, uint8_t Chiamata, uint8_t Motivo,
                                        const QString&)
{
    // The name is that of round Turno + 1: with 16 entrants and Turno 1 it is round 2, "ai quarti
    // di finale".
    const QString turno = NomeTurno(int32_t(Turno) + 1, Iscritti, coppie);
    QString testo;
    // The order of the tests matters: a decided group game is recognised before Motivo is looked
    // at, and any Esito other than 1 ends in the loss text.
    if (Esito == 1 && VittoriaGirone == 1)
        testo = TT::AvversarioNonPresente + CrLf + TT::VittoriaTurni + u' ' + NomeTorneo;
    else if (Esito == 1 && Motivo == 1)
        testo = TT::AvversarioNonPresente + CrLf + QStringLiteral("Ti sei ") + Qualificato(turno) + u' ' + NomeTorneo +
                RigaProssimaPartita(Chiamata);
    else if (Esito == 1 && Motivo == 2)
        testo = QStringLiteral("A causa del numero di iscritti, per consentire il regolare svolgimento del torneo ti "
                               "sei automaticamente ") +
                Qualificato(turno) + u' ' + NomeTorneo + RigaProssimaPartita(Chiamata);
    else if (Esito == 1)
        testo = RigaProssimaPartita(Chiamata);
    else
        testo = TT::PersoATavolino + u' ' + NomeTorneo + (coppie ? u' ' + TT::PersoATavolinoC : QString());
    Mostra(testo, false);
}

void AvvisiTornei::AvvisoRisultatoPartita(int32_t, uint8_t Risultato, uint8_t TipoPartita, uint8_t Ultima, bool coppie,
                                          uint8_t Turno, int16_t Iscritti, const QString& NomeTorneo, uint8_t,
                                          uint8_t Chiamata, const QString&)
{
    const QString turno = NomeTurno(int32_t(Turno) + 1, Iscritti, coppie);
    const bool eliminazione = TipoPartita == 0;
    QString testo;
    if (Risultato == 0) {
        // A knockout defeat promises no further game; a group defeat does so while Ultima is 0.
        if (eliminazione)
            testo = TT::SconfittaEliminazione;
        else
            testo = Ultima == 0 ? TT::SconfittaTurni + CrLf + TT::VerraiChiamato : TT::SconfittaTurni;
    } else if (Risultato == 1) {
        if (eliminazione) {
            // The last knockout game won is the tournament won, which has its own notice.
            if (Ultima != 0)
                return;
            testo = TT::Complimenti + CrLf + QStringLiteral("Hai vinto la partita e ti sei ") + Qualificato(turno) +
                    u' ' + NomeTorneo + RigaProssimaPartita(Chiamata);
        } else {
            testo =
                TT::Complimenti + CrLf + TT::VittoriaTurni + (Ultima == 0 ? RigaProssimaPartita(Chiamata) : QString());
        }
    }
    Mostra(testo, true);
}

void AvvisiTornei::AvvisoTorneoVinto(int32_t, uint8_t ConPremi, const QString& NomeTorneo)
{
    QString testo = TT::VittoriaTorneo + u' ' + NomeTorneo;
    // The pointer to the prize list is added for ConPremi equal to 1, not for other non-zero
    // values.
    if (ConPremi == 1)
        testo += CrLf + TT::ConsultaListaPremi;
    Mostra(testo, true);
}

QString AvvisiTornei::NomeTurno(int32_t turno, int32_t iscritti, bool coppie)
{
    // No players name no round: the notice then goes without the round's name rather than not at all.
    if (iscritti < 1)
        return {};
    // The knockout rounds that so many players need: the smallest k with 2^k at least the count,
    // counted exactly (a ratio of logarithms can land a hair above a whole number).
    int32_t k = 0;
    // The shift is done in 64 bits because the largest counts need k = 31, which would overflow a
    // 32-bit one. Twelve players give k = 4, since 8 < 12 <= 16.
    while ((int64_t(1) << k) < iscritti)
        ++k;
    // Entrants are counted singly, so pairs halve the field and take one round off: 16 players in
    // pairs give k = 3.
    if (coppie)
        --k;
    // The distance from the last round picks the name: k = 4 and round 3 give 1, the semifinals.
    // Rounds past the final or more than four before it fall to the numbered form.
    switch (int64_t(k) - turno) {
    case 0:
        return QStringLiteral("alla finale");
    case 1:
        return QStringLiteral("alle semifinali");
    case 2:
        return QStringLiteral("ai quarti di finale");
    case 3:
        return QStringLiteral("agli ottavi di finale");
    case 4:
        return QStringLiteral("ai sedicesimi di finale");
    default:
        return QStringLiteral("al ") + QString::number(turno) + QStringLiteral(" turno");
    }
}

// The map is read at each call, so names that arrive later are found. The prefix is matched
// without regard to case and cut from a copy; a name that is nothing but the prefix stays whole,
// so the result is not emptied.
QString AvvisiTornei::Nome_Torneo(int32_t id) const
{
    const auto trovato = nomi_.constFind(id);
    if (trovato == nomi_.constEnd())
        return QStringLiteral("ID ") + QString::number(id);
    QString nome = *trovato;
    if (nome.size() > 7 && nome.left(7).toLower() == QLatin1String("torneo "))
        nome.remove(0, 7);
    return nome;
}
