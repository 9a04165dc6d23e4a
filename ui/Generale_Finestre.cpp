#include "ui/Generale_Finestre.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziPrincipali.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/SegnalazioniUi.h"
#include "ui/frmMsgBox.h"

#include <QVariant>
#include <QWidget>

namespace Generale {

namespace {

// Recovers from the window layer's errors the same way for showing and hiding: `azione` is
// tried again once after each of 401 and 402.
template <typename Azione> void ConRipresa(QWidget* finestra, const QString& procedura, Azione azione)
{
    bool visto401 = false;
    bool visto402 = false;
    int passo = 10;
    for (;;) {
        try {
            passo = 20;
            azione();
            return;
        } catch (const ErroreVB& errore) {
            bool* visto = nullptr;
            if (errore.Numero == Errori::NonModaleConModaleAperta)
                visto = &visto401;
            else if (errore.Numero == Errori::ChiudereFinestraModale)
                visto = &visto402;
            if (visto) {
                frmMsgBox::ChiudiPredefinita();
                if (*visto)
                    return;
                *visto = true;
                continue;
            }
            if (errore.Numero == Errori::ComponenteMancante && procedura == QLatin1String("Mostra")) {
                MostraMessaggio(DefScritte::frmMain::ComponenteMancante + QStringLiteral("\r\n") + errore.Descrizione,
                                nullptr, false, false, -1, 0);
                return;
            }
            SegnalaErroreUi(false, procedura, errore.Numero, errore.Descrizione, {QString::number(passo)});
            // Without the lobby or the login window on screen the program cannot go on; a window
            // that fails to hide can.
            if (procedura == QLatin1String("Mostra") && finestra &&
                (finestra->objectName() == QLatin1String("frmListaUtenti") ||
                 finestra->objectName() == QLatin1String("frmMain")))
                ServiziPrincipali::Attuali().ChiudiSferanza();
            return;
        }
    }
}

// A table window whose slot is being closed: the user has left that table.
bool TavoloInChiusura(const QWidget* finestra)
{
    if (!finestra)
        return false;
    const QVariant id = finestra->property("IDTavolo");
    if (!id.isValid())
        return false;
    const uint8_t slot = IndiceTavolo(id.toInt());
    return slot < NumeroSlotTavoli && flgChiudiTavolo[slot];
}

} // namespace

void Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario)
{
    if (TavoloInChiusura(finestra))
        return;
    ConRipresa(finestra, QStringLiteral("Mostra"),
               [&] { Finestre::Visualizza(finestra, modale != 0, conProprietario ? proprietario : nullptr); });
}

void Nascondi(QWidget* finestra)
{
    ConRipresa(finestra, QStringLiteral("Nascondi"), [&] { Finestre::Nascondi(finestra); });
}

void PortaInPrimoPiano(QWidget* finestra)
{
    if (flgChiusura || flgInChiusura || flgUscita || flgChiusuraFinestre)
        return;
    // A window that comes forward is shown too, and a table being left must stay hidden whoever
    // asks for it (its result window's closing, a turn that begins).
    if (finestra && TavoloInChiusura(finestra->window()))
        return;
    try {
        Finestre::PortaDavanti(finestra ? finestra->window() : nullptr);
        Eventi::DoEvents();
    } catch (const ErroreVB&) {
    }
}

void RiportaProprietario(QWidget* proprietario)
{
    // Bringing forward shows the window too: an options window closed by its own confirm, left
    // under a box, would come back over the table it has just asked for, its confirm live again.
    if (!proprietario || !proprietario->window()->isVisible())
        return;
    PortaInPrimoPiano(proprietario);
}

void Attendi(int32_t millisecondi, bool)
{
    if (millisecondi <= 0)
        return;
    Eventi::Attendi(millisecondi);
}

QString ProteggiRTF(const QString& testo)
{
    QString protetto = testo;
    protetto.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    protetto.replace(QLatin1String("{"), QLatin1String("\\{"));
    protetto.replace(QLatin1String("}"), QLatin1String("\\}"));
    return protetto;
}

bool IsSchermoPanoramico()
{
    ServiziPrincipali& principale = ServiziPrincipali::Attuali();
    const double altezza = principale.RisoluzioneY();
    if (altezza <= 0)
        return false;
    return principale.RisoluzioneX() / altezza > 1.5;
}

} // namespace Generale
