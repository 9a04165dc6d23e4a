// Where a table stands in its game, in one place: whether the user plays or watches, a hand runs,
// the game is over, a rematch is awaited or owed an answer, the places are turned, a turn runs and
// whose, what the user has drawn, and whether the window is being left. Everything reads it; it
// changes only through the named steps below, so no flag is set from afar.
#pragma once

class FaseTavolo
{
public:
    // The user only watches the table: from the set-up until a seat is taken, and again once the
    // seat is given up, taken away or the game ends.
    bool Osservatore() const { return osservatore_; }
    // A hand is being played: from the deal (or the table state's turn) until the table is cleared.
    bool ManoInCorso() const { return manoInCorso_; }
    // The game's end has come; only a rematch seats players again.
    bool PartitaFinita() const { return partitaFinita_; }
    // A rematch is awaited: the table is cleared before the first player sits again.
    bool TavoloDaAzzerare() const { return tavoloDaAzzerare_; }
    // The user played the finished game and still owes the rematch question an answer.
    bool flgEroGiocatore() const { return eroGiocatore_; }
    // The places have been turned so that the own seat is at the bottom (for an observer: the mark
    // that the turning has been done).
    bool PostiRuotati() const { return postiRuotati_; }
    // The user's own turn, from its start until the own discard or a reset.
    bool MioTurno() const { return mioTurno_; }
    // The user has drawn or taken the pile in this own turn.
    bool HaPescato() const { return haPescato_; }
    // A turn runs and its seat's name shows it: from the start of the turn (or the table state's
    // turn) until the seat discards, the hand ends or the table is reset.
    bool TurnoInCorso() const { return turnoInCorso_; }
    // The user is leaving the window: nothing moves or sounds any more.
    bool UscitaInCorso() const { return uscitaInCorso_; }

    // The window is being set up for its table: no hand, no rematch.
    void Allestimento()
    {
        manoInCorso_ = false;
        tavoloDaAzzerare_ = false;
        eroGiocatore_ = false;
    }
    void Siede() { osservatore_ = false; }
    void Osserva() { osservatore_ = true; }

    void ManoIniziata() { manoInCorso_ = true; }
    // The table cleared for the next game: no hand, no game over, no rematch, the places as seated.
    void Azzera()
    {
        partitaFinita_ = false;
        manoInCorso_ = false;
        tavoloDaAzzerare_ = false;
        eroGiocatore_ = false;
        postiRuotati_ = false;
    }

    void RotazioneFatta() { postiRuotati_ = true; }
    // The places are to be turned again from the seats.
    void RotazioneDaRifare() { postiRuotati_ = false; }

    // The own turn starts: a second start that no discard ended keeps what was drawn.
    void TurnoProprioIniziato()
    {
        if (!mioTurno_)
            haPescato_ = false;
        mioTurno_ = true;
    }
    // The own seat given back after a reconnection is in turn: what was drawn stays as the server
    // says.
    void TurnoProprioRipreso() { mioTurno_ = true; }
    void TurnoProprioFinito() { mioTurno_ = false; }
    void Pescato() { haPescato_ = true; }
    // The server's word on whether the user has drawn in the turn that runs.
    void PescaDalServer(bool pescato) { haPescato_ = pescato; }

    void TurnoAperto() { turnoInCorso_ = true; }
    void TurnoChiuso() { turnoInCorso_ = false; }

    void PartitaConclusa() { partitaFinita_ = true; }
    // The end of the game asks the user about a rematch (flgEroGiocatore), or waits for one.
    void RivincitaChiesta() { eroGiocatore_ = true; }
    void RivincitaAttesa() { tavoloDaAzzerare_ = true; }
    // The user answered the rematch question no: leaving sends no second no.
    void RivincitaRifiutata() { eroGiocatore_ = false; }
    // The server says no rematch follows: nobody sitting down now starts one, nobody owes an answer.
    void NessunaRivincita()
    {
        tavoloDaAzzerare_ = false;
        eroGiocatore_ = false;
    }

    void Uscita() { uscitaInCorso_ = true; }

private:
    bool osservatore_ = true;
    bool manoInCorso_ = false;
    bool partitaFinita_ = false;
    bool tavoloDaAzzerare_ = false;
    bool eroGiocatore_ = false;
    bool postiRuotati_ = false;
    bool mioTurno_ = false;
    bool haPescato_ = false;
    bool turnoInCorso_ = false;
    bool uscitaInCorso_ = false;
};
