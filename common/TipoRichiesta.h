// The kinds of question a confirmation window asks: the dispatcher names them in what it asks the
// user, the windows compose the question from them.
#pragma once

// The question kinds.
enum class TipoRichiesta {
    Abbandono = 0,
    InvitoSquadra = 1,
    Sfida = 2,
    RichiestaInviata = 3,
    PattaProposta = 4,
    AttesaCoppia = 5,
    ProponiPatta = 6,
    ConfermaAbbandono = 7,
    MessaggioRicevuto = 8,
    UscitaProgramma = 9,
    FaseTorneo = 10,
    Segnalazione = 11,
    Rivincita = 12,
    Richiesta13 = 13,
    UtenteTrovato = 14,
    CambioSala = 15,
};
