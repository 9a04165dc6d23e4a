// The two seat messages the portal's other games share with Burraco: a seated player's link lost
// or back, shown as the Burraco server's own disconnection notices show it, and whose turn it is,
// which moves the countdown of the turn clock and the turn's colour to that seat.
#include "cards/Turno.h"
#include "platform/Errore.h"
#include "table/frmBurraco.h"

void frmBurraco::Connesso(int16_t posto, bool connesso)
{
    // The seat comes from the server as the absolute seat; the mark goes where that seat is drawn.
    Disconnessione(static_cast<uint8_t>(posto), !connesso, false);
}

void frmBurraco::SetInTurno(uint8_t posto)
{
    int passo = 0;
    try {
        passo = 1;
        if (carte_.NumeroGiocatori == 0)
            throw ErroreVB::Standard(Errori::DivisionePerZero);
        // The seat counts from the user's own seat whether or not the places are turned yet.
        const uint8_t luogo = LuogoDi((posto + carte_.Posto) % carte_.NumeroGiocatori);
        passo = 2;
        // A new seat in turn: its countdown starts now, as the clock shows it at the next tick.
        if (luogo != carte_.GiocatoreInTurno) {
            carte_.GiocatoreInTurno = luogo;
            carte_.OraInizioTurno = Carte::Adesso();
        }
        Carte::SegnaTurno(carte_);
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("SetInTurno"), e.Numero, e.Descrizione,
                      {QString::number(passo), QString::number(posto), QString::number(carte_.Posto),
                       QString::number(carte_.NumeroGiocatori)});
    }
}
