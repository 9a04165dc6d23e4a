/*
 * Sorts nicks into login kinds and turns each moderation message into a line on standard output.
 * The action number picks the field layout, and every layout ends in the nick. Nothing is stored,
 * so a ban printed here does not change what TipoDiAccesso gives that nick later.
 */
#include "tests/peer/ModerazioneDimostrativa.h"

#include "tests/peer/MessaggiDimostrativi.h"

#include <cstdio>

namespace Dimostrazione {

uint8_t TipoDiAccesso(const QByteArray& nick)
{
    // The whole nick must match, in any case: "OSPITE" gives 0, but "Ospite7" falls through to 2.
    // The prefixes below are case-sensitive, so "staff1" is also 2.
    if (nick.compare("Ospite", Qt::CaseInsensitive) == 0)
        return 0;
    if (nick.startsWith("Staff"))
        return 5;
    if (nick.startsWith("Moderatore"))
        return 4;
    return 2;
}

bool RispondiModerazione(int16_t stanza, int azione, const QByteArray& m)
{
    constexpr qsizetype Testata = 8;
    switch (azione) {
    case 48:
    case 50: {
        // Effect, days, nick.
        qsizetype da = Testata + 3;
        const int effetto = LeggiByte(m, Testata);
        const int giorni = LeggiInt(m, Testata + 1);
        const QByteArray nick = Testo(m, da);
        // The effect byte has opposite senses: 1 bans under action 48, while 0 takes the chat away
        // under action 50.
        const bool toglie = azione == 48 ? effetto == 1 : effetto == 0;
        const char* cosa = azione == 48 ? (toglie ? "ban dell'account" : "account riattivato")
                                        : (toglie ? "chat tolta" : "chat ridata");
        std::printf("Moderazione (sala %d): %s per %s, giorni %d%s\n", stanza, cosa, nick.constData(), giorni,
                    toglie && giorni == 0 ? " (a tempo indeterminato)" : "");
        break;
    }
    case 49: {
        qsizetype da = Testata + 1;
        const int effetto = LeggiByte(m, Testata);
        std::printf("Moderazione (sala %d): ban CPU %d per %s\n", stanza, effetto, Testo(m, da).constData());
        break;
    }
    case 51: {
        qsizetype da = Testata;
        std::printf("Moderazione (sala %d): %s espulso dal server\n", stanza, Testo(m, da).constData());
        break;
    }
    case 52: {
        qsizetype da = Testata + 1;
        const int tipo = LeggiByte(m, Testata);
        std::printf("Moderazione (sala %d): %s diventa di tipo %d\n", stanza, Testo(m, da).constData(), tipo);
        break;
    }
    default:
        return false;
    }
    // Pushes the line out at once even when the output is a buffered pipe or file.
    std::fflush(stdout);
    return true;
}

} // namespace Dimostrazione
