/*
 * Feeds the two message queues, one for ordinary boxes and one for urgent notices, each a single
 * object shared by the whole program. MostraMessaggio and MostraMessaggioDalServer differ only in
 * the last flag they pass to AggiungiBox. Errors raised while showing stop here, so callers need
 * no handler of their own.
 */
#include "ui/Generale_Messaggi.h"

#include "common/DefScritte.h"
#include "platform/Errore.h"
#include "ui/colMsgBox.h"
#include "ui/colUrgenti.h"
#include "ui/frmMsgBox.h"

namespace Generale {

colMsgBox& CodaMsgBox()
{
    // Never destroyed: boxes may still close while the program ends.
    static colMsgBox* coda = new colMsgBox;
    return *coda;
}

colUrgenti& CodaUrgenti()
{
    static colUrgenti* coda = new colUrgenti;
    return *coda;
}

namespace {

QString AggiungiBox(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                    int32_t Buttons, bool dalServer)
{
    try {
        return CodaMsgBox().Add(testo, proprietario, modo, conTimer, chiudendo, Buttons, dalServer);
    } catch (const ErroreVB& errore) {
        // The default box is closed, but Add is not called again: the caller gets the empty key.
        if (errore.Numero == Errori::NonModaleConModaleAperta)
            frmMsgBox::ChiudiPredefinita();
    } catch (...) {
    }
    return {};
}

} // namespace

QString MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                        int32_t Buttons)
{
    return AggiungiBox(testo, proprietario, modo, conTimer, chiudendo, Buttons, false);
}

QString MostraMessaggioDalServer(const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                                 int32_t chiudendo, int32_t Buttons)
{
    return AggiungiBox(testo, proprietario, modo, conTimer, chiudendo, Buttons, true);
}

void RimuoviMessaggio(int64_t numero)
{
    // The queue is keyed by text, so box 12 is looked up as "12".
    CodaMsgBox().Remove(QString::number(numero));
}

void MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t, bool, bool condividi,
                         const QStringList& datiFacebook)
{
    try {
        QString completo;
        // The lower-case copy serves only the comparisons: "SERVER" also goes without a heading,
        // while another sender's name is shown with its own capitals.
        const QString chi = mittente.toLower();
        if (chi == QLatin1String("server"))
            completo = testo;
        else if (chi == QLatin1String("server_1"))
            completo = DefScritte::dichiaro::AvvisoDa + QStringLiteral("llo Staff\r\n") + testo;
        else
            completo = DefScritte::dichiaro::AvvisoDa + QLatin1Char(' ') + mittente + QStringLiteral("\r\n") + testo;
        // The queue places the notice, also one that waits and opens later.
        CodaUrgenti().Add(completo, modo, condividi, datiFacebook);
    } catch (...) {
    }
}

void RimuoviUrgente(int64_t numero)
{
    CodaUrgenti().Remove(QString::number(numero));
}

} // namespace Generale
