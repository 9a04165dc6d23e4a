/*
 * Turns a table's state into the answer to a leave request, and decodes the rematch answers into
 * the text shown when nobody gets one. LeggiRisposte yields the list that TestoNessunaRivincita
 * walks, calling TestoRisposta for each entry's code; nothing is kept between calls.
 */
#include "table/UscitaTavolo.h"

#include "protocol/Generale_Ricezione.h"

namespace UscitaTavolo {

Uscita DecisioneUscita(const StatoTavolo& stato)
{
    // Loading is tested first, so it wins even for an observer or a finished game.
    if (stato.aprendo)
        return Uscita::Niente;
    if (stato.osservatore || (!stato.manoInCorso && !stato.torneo) || stato.partitaFinita)
        return Uscita::Subito;
    return Uscita::Chiedi;
}

QString TestoRisposta(uint8_t codice)
{
    switch (codice) {
    case 0:
        return QStringLiteral(" ha rifiutato");
    case 1:
        return QStringLiteral(" ha accettato");
    case 2:
        return QStringLiteral(" non ha risposto");
    case 3:
        return QStringLiteral(" non è più connesso");
    case 4:
        return QStringLiteral(" non è più nella sala");
    default:
        return {};
    }
}

std::vector<RispostaRivincita> LeggiRisposte(const QByteArray& messaggio)
{
    int32_t cursore = Protocollo::LunghezzaTestata;
    const uint8_t quante = Generale::LeggiByte(messaggio, cursore);
    std::vector<RispostaRivincita> risposte;
    // The count is a single byte, so this reserves room for 255 entries at most.
    risposte.reserve(quante);
    for (int i = 0; i < quante; ++i) {
        RispostaRivincita risposta;
        risposta.nick = Generale::LeggiStringa(messaggio, cursore);
        // The unused byte must still be read: that moves the cursor on to the code.
        Generale::LeggiByte(messaggio, cursore);
        risposta.codice = Generale::LeggiByte(messaggio, cursore);
        risposte.push_back(std::move(risposta));
    }
    return risposte;
}

QString TestoNessunaRivincita(const std::vector<RispostaRivincita>& risposte)
{
    if (risposte.empty())
        return {};
    const QString fineRiga = QStringLiteral("\r\n");
    QString testo = QStringLiteral("Nessuna rivincita") + fineRiga + fineRiga;
    for (const RispostaRivincita& risposta : risposte)
        testo += risposta.nick + TestoRisposta(risposta.codice) + fineRiga;
    return testo;
}

} // namespace UscitaTavolo
