// Leaving a table and the rematch outcome without a window: when the leave button leaves, asks or
// does nothing, the text of every rematch answer code, and the message a rematch-answer packet
// gives, read from bytes written by hand.
#include "table/UscitaTavolo.h"

#include "platform/Errore.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using UscitaTavolo::DecisioneUscita;
using UscitaTavolo::RispostaRivincita;
using UscitaTavolo::StatoTavolo;
using UscitaTavolo::Uscita;

// Bytes written as hexadecimal digits, blanks allowed.
QByteArray Esa(const char* cifre)
{
    return QByteArray::fromHex(QByteArray(cifre).replace(' ', ""));
}

// A rematch-answer message for table 7: the header, then the payload.
QByteArray Messaggio(const char* payload)
{
    const QByteArray dati = Esa(payload);
    QByteArray m = Esa("00000000 00 0507 07000000 9300");
    m[0] = char(m.size() + dati.size());
    return m + dati;
}

TEST(UscitaDalTavolo, TheLeaveButtonLeavesAsksOrIgnoresTheClick)
{
    struct Caso
    {
        const char* nome;
        StatoTavolo stato; // aprendo, osservatore, manoInCorso, torneo, partitaFinita
        Uscita esito;
    };
    const Caso casi[] = {
        {"an observer before the deal", {false, true, false, false, false}, Uscita::Subito},
        {"an observer during a game", {false, true, true, false, false}, Uscita::Subito},
        {"an observer of a tournament game", {false, true, true, true, false}, Uscita::Subito},
        {"a player before the first deal", {false, false, false, false, false}, Uscita::Subito},
        {"a player before the first deal of a tournament", {false, false, false, true, false}, Uscita::Chiedi},
        {"a player in a running game", {false, false, true, false, false}, Uscita::Chiedi},
        {"a player in a running tournament game", {false, false, true, true, false}, Uscita::Chiedi},
        {"a player after the game", {false, false, true, false, true}, Uscita::Subito},
        {"a player after a tournament game", {false, false, true, true, true}, Uscita::Subito},
        {"a tournament game over before any deal", {false, false, false, true, true}, Uscita::Subito},
        {"an observer while the table loads", {true, true, false, false, false}, Uscita::Niente},
        {"a player in a game while the table loads", {true, false, true, false, false}, Uscita::Niente},
        {"a game over while the table loads", {true, false, true, false, true}, Uscita::Niente},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DecisioneUscita(c.stato), c.esito);
    }
}

TEST(UscitaDalTavolo, EveryRematchAnswerCodeHasItsTextAndAnyOtherNone)
{
    struct Caso
    {
        uint8_t codice;
        const char* testo;
    };
    const Caso casi[] = {
        {0, " ha rifiutato"},
        {1, " ha accettato"},
        {2, " non ha risposto"},
        {3, " non è più connesso"},
        {4, " non è più nella sala"},
        {5, ""},
        {128, ""},
        {255, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(int(c.codice));
        EXPECT_EQ(UscitaTavolo::TestoRisposta(c.codice), QString::fromUtf8(c.testo));
    }
}

TEST(UscitaDalTavolo, ARematchAnswerMessageListsEveryPlayerInOrder)
{
    struct Caso
    {
        const char* nome;
        const char* payload;
        const char* testo;
    };
    const Caso casi[] = {
        {"two players", "02 616E6E6100 07 01 6272756E6F00 00 03",
         "Nessuna rivincita\r\n\r\nanna ha accettato\r\nbruno non è più connesso\r\n"},
        // The byte between nick and code is not the code.
        {"the unused byte set", "01 6369726F00 04 02", "Nessuna rivincita\r\n\r\nciro non ha risposto\r\n"},
        {"a code above 4", "02 6461726900 00 05 656D6D6100 00 00",
         "Nessuna rivincita\r\n\r\ndari\r\nemma ha rifiutato\r\n"},
        // A nick in the server's 8-bit code page, and one that looks like markup, as they came.
        {"nicks as sent", "02 4E69636F6CF200 00 04 3C623E7A3C2F623E00 00 00",
         "Nessuna rivincita\r\n\r\nNicolò non è più nella sala\r\n<b>z</b> ha rifiutato\r\n"},
        {"nobody", "00", ""},
        // Bytes past the records are not another record.
        {"nobody, bytes behind", "00 616E6E6100 00 01", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::vector<RispostaRivincita> risposte = UscitaTavolo::LeggiRisposte(Messaggio(c.payload));
        EXPECT_EQ(UscitaTavolo::TestoNessunaRivincita(risposte), QString::fromUtf8(c.testo));
    }
}

TEST(UscitaDalTavolo, ARematchAnswerMessageCutShortIsAnIndexError)
{
    const char* tagliati[] = {
        "",                    // no count
        "02 616E6E6100 00 01", // one record of two
        "01 616E6E61",         // a nick without its end
        "01 616E6E6100 00",    // no answer code
    };
    for (const char* payload : tagliati) {
        SCOPED_TRACE(payload);
        try {
            UscitaTavolo::LeggiRisposte(Messaggio(payload));
            ADD_FAILURE() << "read a message cut short";
        } catch (const ErroreVB& errore) {
            EXPECT_EQ(errore.Numero, 9);
        }
    }
}

} // namespace
