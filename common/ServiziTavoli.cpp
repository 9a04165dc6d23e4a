#include "common/ServiziTavoli.h"

#include "common/ServiziPrincipali.h"

#include <QtGlobal>

void ServiziTavoli::CaricaCarte(int16_t quali)
{
    qInfo("Tavoli: carte del mazzo %d chieste prima che i tavoli esistano: nessuna azione.", quali);
}

void ServiziTavoli::MostraDimCarte()
{
    qInfo("Tavoli: dimensione carte chiesta prima che i tavoli esistano: nessuna azione.");
}

void ServiziTavoli::CambiaPassword()
{
    qInfo("Tavoli: cambio password chiesto prima che la sua finestra esista: nessuna azione.");
}

QWidget* ServiziTavoli::frmSelBurraco()
{
    return nullptr;
}

void ServiziTavoli::PrecaricaImmagini()
{
    qInfo("Tavoli: immagini dei tavoli non ancora disponibili.");
}

void ServiziTavoli::DisegnaOpzioniTavolo()
{
    qInfo("Tavoli: simboli delle opzioni dei tavoli non ancora disponibili.");
}

void ServiziTavoli::ConfermaUscita(bool, bool logOut)
{
    // Without table windows nobody is seated as a player: nothing to ask.
    if (logOut)
        ServiziPrincipali::Attuali().GestioneLogOut();
    else
        ServiziPrincipali::Attuali().LasciaSferanza();
}

// Server messages

void ServiziTavoli::ApriTavolo(uint8_t gioco, bool, const std::array<int32_t, 7>& parametri)
{
    qInfo("Apertura del tavolo %d (gioco %u): finestre dei tavoli non ancora disponibili.", parametri[0], gioco);
}

void ServiziTavoli::ScaricaTavolo(int slot)
{
    qInfo("Chiusura della finestra del tavolo nello slot %d: finestre dei tavoli non ancora disponibili.", slot);
}

namespace {

ServiziTavoli*& Registrati()
{
    static ServiziTavoli* registrati = nullptr;
    return registrati;
}

} // namespace

ServiziTavoli& ServiziTavoli::Attuali()
{
    static ServiziTavoli provvisori;
    return Registrati() ? *Registrati() : provvisori;
}

void ServiziTavoli::Registra(ServiziTavoli* servizi)
{
    Registrati() = servizi;
}
