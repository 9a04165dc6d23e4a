// The login window's waits, with events running, and its guard across them.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/ServiziComunita.h"
#include "common/modGestione.h"
#include "connection/Generale_Avvio.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

frmMain::Guardia::Guardia(frmMain* finestra) : finestra_(finestra), giaInChiusura_(Generale::flgInChiusura) {}

bool frmMain::Guardia::Interrotta() const
{
    return !finestra_ || (!giaInChiusura_ && Generale::flgInChiusura);
}

bool frmMain::Attesa(const std::function<bool()>& condizione, int millisecondi)
{
    const Guardia guardia(this);
    // The guard first: once the window has gone, the condition (which reads it) is not asked.
    Eventi::AttendiFinche([&] { return guardia.Interrotta() || condizione(); }, millisecondi);
    return !guardia.Interrotta();
}

bool frmMain::Pausa(int millisecondi)
{
    return Attesa([] { return false; }, millisecondi);
}

bool frmMain::CediEventi()
{
    const Guardia guardia(this);
    Eventi::DoEvents();
    return !guardia.Interrotta();
}
