/*
 * Matches an action number against three cases and hands one answer to `invia` before returning
 * true. What a case needs is read from the message from byte 8 on. Nothing is kept between calls,
 * and an unknown action returns false with nothing sent.
 */
#include "tests/peer/AccountDimostrativo.h"

#include "tests/peer/MessaggiDimostrativi.h"

#include <cstdio>

namespace AccountDimostrativo {

namespace {

enum Azione : int {
    CambiaPassword = 40,
    CancellaAvatar = 54,
    DisattivaMessaggi = 95,
};

enum Tipo : int16_t {
    RicEsitoPassword = 75,
    RicEsitoCancellaAvatar = 87,
};

QByteArray UnByte(int valore)
{
    QByteArray p;
    Dimostrazione::Byte(p, valore);
    return p;
}

} // namespace

bool Rispondi(int azione, const QByteArray& m, const std::function<void(const QByteArray&)>& invia)
{
    using namespace Dimostrazione;
    switch (azione) {
    case CambiaPassword: {
        qsizetype da = 8;
        // This first text is read only to move `da` past it, so that the next call yields the new
        // password.
        Testo(m, da);
        const QByteArray nuova = Testo(m, da);
        const bool rifiutata = nuova == "rifiutata";
        std::printf("Cambio password %s\n", rifiutata ? "rifiutato" : "accettato");
        std::fflush(stdout);
        invia(Messaggio(RicEsitoPassword, UnByte(rifiutata ? 1 : 0)));
        return true;
    }
    case CancellaAvatar:
        invia(Messaggio(RicEsitoCancellaAvatar, UnByte(0)));
        return true;
    case DisattivaMessaggi:
        std::printf("Messaggi %s\n", LeggiByte(m, 8) == 1 ? "riattivati" : "disattivati");
        std::fflush(stdout);
        invia(Esito(DisattivaMessaggi, 0));
        return true;
    default:
        return false;
    }
}

} // namespace AccountDimostrativo
