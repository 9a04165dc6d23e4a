#include "lobby/chat/ScritturaChat.h"

#include "common/Generale.h"
#include "common/TestiChat.h"
#include "platform/ControlloSocket.h"
#include "platform/Griglia.h"
#include "protocol/Generale_Invio.h"

#include <algorithm>

namespace ScritturaChat {

namespace {

// The total height of rows `da` to `a`.
int AltezzaRighe(const ModelloGriglia& modello, int32_t da, int32_t a)
{
    int totale = 0;
    for (int32_t r = std::max(da, 0); r <= a && r < modello.Rows(); ++r)
        totale += modello.RowHeight(r);
    return totale;
}

} // namespace

void PreparaPannello(Griglia& griglia)
{
    ModelloGriglia& modello = griglia.Modello();
    modello.SetWordWrap(true);
    modello.SpezzaParole = true;
    modello.EvidenziaSelezione = false;
    // No lines between the rows: a chat, not a table.
    modello.GridColor = modello.BackColor;
}

QString ConOra(const QTime& ora, const QString& testo)
{
    return ora.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + testo;
}

bool Scrivi(Griglia& griglia, Conteggio& conteggio, const QString& riga, const QColor& colore, bool scorsa)
{
    ModelloGriglia& modello = griglia.Modello();
    try {
        RidisegnoSospeso guardia(modello);
        int32_t alta = modello.TopRow();
        int32_t n = conteggio.righe;
        if (n >= RigheMassime) {
            // The oldest line goes; the view stays on the lines it showed.
            modello.RemoveItem(0);
            --n;
            alta = std::max(alta - 1, 0);
        }
        if (n < modello.Rows())
            modello.SetTextMatrix(n, 0, riga);
        else
            modello.AddItem(riga, n);
        modello.SetRowHeight(n, griglia.AltezzaTestoInCella(0, riga) + 2);
        modello.SetRow(n);
        modello.SetCol(0);
        modello.SetCellForeColor(n, 0, colore);
        modello.SetTopRow(alta);
        if (!scorsa)
            TieniInVista(griglia, n);
        conteggio.righe = n + 1;
        ++conteggio.scritte;
        return true;
    } catch (...) {
        // A line that cannot be written is left out.
        return false;
    }
}

void TieniInVista(Griglia& griglia, int32_t riga)
{
    ModelloGriglia& modello = griglia.Modello();
    const int spazio = griglia.height();
    if (AltezzaRighe(modello, 0, riga) <= spazio)
        return;
    // The first row from which the whole of `riga` is in view, or `riga` itself when it alone is
    // taller than the grid.
    int32_t prima = riga;
    int somma = modello.RowHeight(riga);
    while (prima > 0 && somma + modello.RowHeight(prima - 1) <= spazio) {
        --prima;
        somma += modello.RowHeight(prima);
    }
    modello.SetTopRow(prima);
}

bool Scorsa(const Griglia& griglia, int32_t righe)
{
    const ModelloGriglia& modello = griglia.Modello();
    return griglia.height() < AltezzaRighe(modello, modello.TopRow(), righe - 1);
}

void Svuota(Griglia& griglia, Conteggio& conteggio)
{
    ModelloGriglia& modello = griglia.Modello();
    RidisegnoSospeso guardia(modello);
    modello.SetRows(1);
    modello.Clear();
    modello.SetRowHeight(0, modello.AltezzaRigaPredefinita());
    modello.SetTopRow(0);
    conteggio = {};
}

void Riadatta(Griglia& griglia, const Conteggio& conteggio, bool scorsa)
{
    // The lines already there would be cut or float in rows of the old size.
    ModelloGriglia& modello = griglia.Modello();
    RidisegnoSospeso guardia(modello);
    for (int32_t r = 0; r < conteggio.righe && r < modello.Rows(); ++r)
        modello.SetRowHeight(r, griglia.AltezzaTestoInCella(0, modello.TextMatrix(r, 0)) + 2);
    if (conteggio.righe > 0 && !scorsa)
        TieniInVista(griglia, conteggio.righe - 1);
}

QString RigaDaInviare(const QString& scritta)
{
    return TestiChat::Tronca(TestiChat::SenzaControllo(scritta), LunghezzaMassima);
}

bool PuoInviare()
{
    const ControlloSocket* socket = Protocollo::Socket();
    return Generale::flgLoggato && socket && socket->State() == ControlloSocket::sckConnected;
}

} // namespace ScritturaChat
