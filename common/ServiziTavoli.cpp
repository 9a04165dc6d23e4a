#include "common/ServiziTavoli.h"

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
