/*
 * Turns a question, given as a list of values, into a confirmation window on screen. CreaConferma
 * reads the kind from element 0, asks the registered factory for a window and lets Prepara choose
 * the values and owner for that kind. It then passes on the parameters, the owner where one is
 * due, and finally the widget to Mostra. The small readers of the list throw ErroreVB on a missing
 * element or table, and CreaConferma catches it, so a malformed question ends in one place.
 */
#include "ui/Generale_Conferme.h"

#include "common/Generale_Errori.h"
#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Finestre.h"
#include "ui/SegnalazioniUi.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace Generale {

namespace {

// A folder has registered its windows: the stand-in makes none.
bool Registrata()
{
    return &FabbricaConferme::Attuali() != &FabbricaConferme::Provvisori();
}

// The result refers into `richiesta`, which must outlive its use. An index outside the list raises
// a VB error that CreaConferma can catch, where plain indexing would not.
const QVariant& Valore(const QVariantList& richiesta, int indice)
{
    if (indice < 0 || indice >= richiesta.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return richiesta[indice];
}

int32_t Intero(const QVariant& valore)
{
    return Vb::CLng(Vb::CDblValore(valore));
}

// The values r(da) to r(a) in order.
QVariantList Valori(const QVariantList& richiesta, int da, int a)
{
    QVariantList valori;
    // Both ends are included: 1 to 7 gives seven values and needs a list of at least eight
    // elements, since a short list throws instead of giving fewer values.
    for (int i = da; i <= a; ++i)
        valori << Valore(richiesta, i);
    return valori;
}

// The window of the table whose id is r(1).
QWidget* FinestraDelTavolo(const QVariantList& richiesta)
{
    const uint8_t slot = IndiceTavolo(Intero(Valore(richiesta, 1)));
    // Checked before the slot indexes FinestreTavolo, which a larger number would overrun.
    if (slot >= NumeroSlotTavoli)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    QWidget* finestra = FinestreTavolo[slot];
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    return finestra;
}

// What Prepara decides for one question; with `apri` false the other fields are not used.
// `conProprietario` goes to Mostra, while `proprietarioDato` governs the separate SetProprietario
// call, so a window can be shown over an owner without being told of it.
struct Apertura
{
    bool apri = false;
    QVariantList valori;
    bool proprietarioDato = false; // SetProprietario is called
    bool conProprietario = false;
    QWidget* proprietario = nullptr;
};

// Chooses by kind which elements are handed on, and over which window. Element 0 is left out, so
// the window's first value is r(1). Throws when the list is too short or the table has no window,
// and then nothing is shown.
Apertura Prepara(int tipo, const QVariantList& r)
{
    Apertura a;
    a.apri = true;
    switch (static_cast<TipoRichiesta>(tipo)) {
    case TipoRichiesta::InvitoSquadra: {
        const int32_t gioco = Intero(Valore(r, 1));
        // Game 2 takes seven values and game 3 six; for another game the question is not opened,
        // which is not an error.
        if (gioco == 2)
            a.valori = Valori(r, 1, 7);
        else if (gioco == 3)
            a.valori = Valori(r, 1, 6);
        else
            a.apri = false;
        break;
    }
    case TipoRichiesta::Sfida:
        if (Intero(Valore(r, 1)) == 4) {
            a.valori = Valori(r, 1, 6);
            a.conProprietario = true;
        } else {
            a.apri = false;
        }
        break;
    case TipoRichiesta::RichiestaInviata:
        a.valori = Valori(r, 1, 3);
        a.conProprietario = true;
        break;
    case TipoRichiesta::PattaProposta:
    case TipoRichiesta::ProponiPatta:
    case TipoRichiesta::ConfermaAbbandono:
        a.valori = Valori(r, 1, 1);
        a.conProprietario = true;
        a.proprietario = FinestraDelTavolo(r);
        break;
    case TipoRichiesta::AttesaCoppia:
        // `proprietario` stays null here, so Mostra passes no owner to the window layer even with
        // this flag set.
        a.conProprietario = true;
        break;
    case TipoRichiesta::MessaggioRicevuto:
    case TipoRichiesta::UscitaProgramma:
        a.valori = Valori(r, 1, 1);
        break;
    case TipoRichiesta::FaseTorneo:
        a.valori = Valori(r, 1, 2);
        break;
    case TipoRichiesta::Segnalazione:
    case TipoRichiesta::Rivincita:
        a.valori = Valori(r, 1, 1);
        // Shown over the owner and also told of it through SetProprietario, unlike the draw and
        // leave questions above, which only use it for showing.
        a.proprietarioDato = a.conProprietario = true;
        a.proprietario = FinestraDelTavolo(r);
        break;
    case TipoRichiesta::Richiesta13:
        a.valori = Valori(r, 1, 1);
        a.proprietarioDato = a.conProprietario = true;
        a.proprietario = FinestrePrincipali::frmListaUtenti();
        break;
    case TipoRichiesta::UtenteTrovato:
        a.valori = Valori(r, 1, 3);
        a.proprietarioDato = a.conProprietario = true;
        a.proprietario = FinestrePrincipali::frmListaUtenti();
        break;
    case TipoRichiesta::CambioSala:
        a.valori = Valori(r, 1, 2);
        a.proprietarioDato = a.conProprietario = true;
        a.proprietario = FinestrePrincipali::frmListaUtenti();
        break;
    default:
        // The leave question and unknown kinds are never opened here.
        a.apri = false;
        break;
    }
    return a;
}

} // namespace

std::unique_ptr<FinestraConferma> NuovaConferma()
{
    return FabbricaConferme::Attuali().Nuova();
}

bool ConfermeDisponibili()
{
    return Registrata();
}

void CreaConferma(const QVariantList& richiesta)
{
    // Progress mark for the error report: 20 while making the window and choosing its values, 30
    // for the parameters, 40 for the owner, 50 for showing.
    int passo = 10;
    int tipo = -1;
    try {
        if (!Registrata()) {
            Generale::AnnotaSviluppo(
                QStringLiteral("Domanda di conferma %1 senza finestra delle conferme: non mostrata.")
                    .arg(richiesta.isEmpty() ? QString() : Vb::CStrValore(richiesta.first())));
            return;
        }
        // The kind first, so that a quit question whose window cannot even be made stays silent.
        tipo = Intero(Valore(richiesta, 0));
        passo = 20;
        // Until the release below this pointer owns the window, so a kind that is not opened, or
        // an error thrown on the way, destroys it unseen.
        std::unique_ptr<FinestraConferma> conferma = FabbricaConferme::Attuali().Nuova();
        if (!conferma || !conferma->Finestra())
            throw ErroreVB::Standard(Errori::OggettoNonImpostato);
        const Apertura apertura = Prepara(tipo, richiesta);
        if (!apertura.apri)
            return;
        passo = 30;
        conferma->SettaParametri(tipo, apertura.valori);
        passo = 40;
        if (apertura.proprietarioDato)
            conferma->SetProprietario(apertura.proprietario);
        passo = 50;
        // Taken before the release, after which `conferma` is null and could no longer supply the
        // widget.
        QWidget* finestra = conferma->Finestra();
        // From here the window lives on its own: it answers and closes itself.
        conferma.release();
        Mostra(finestra, apertura.conProprietario, 0, apertura.proprietario);
    } catch (const ErroreVB& errore) {
        if (tipo == static_cast<int>(TipoRichiesta::UscitaProgramma))
            return;
        QString valori;
        for (const QVariant& valore : richiesta)
            valori += QLatin1Char(' ') + Vb::CStrValore(valore);
        SegnalaErroreUi(true, QStringLiteral("CreaConferma"), errore.Numero, errore.Descrizione,
                        {QString::number(passo), valori, QString()});
    }
}

} // namespace Generale
