// Compiled alone, once per case, by the tests of tests/common/CMakeLists.txt: each case gives a
// message values its layout does not take and must not compile; case 0 gives every message the
// values it takes and must.
#include "common/MessaggiClient.h"

void Prova()
{
#if CASO == 0
    Messaggi::VaiTavolo(1234);
    Messaggi::TavoliUtente(QStringLiteral("Anna"));
    Messaggi::Scarta(1234, 54);
    Messaggi::PescaMazzo(1234);
    Messaggi::ChiamaBot(int32_t{1234});
    Messaggi::Stealth(QStringLiteral("1"));
    Messaggi::Login(QStringLiteral("Anna"), QStringLiteral("segreto"));
#elif CASO == 1
    Messaggi::VaiTavolo(QStringLiteral("1234")); // a text for a number
#elif CASO == 2
    Messaggi::TavoliUtente(12); // a number for a text
#elif CASO == 3
    Messaggi::Scarta(1234); // a value missing
#elif CASO == 4
    Messaggi::PescaMazzo(1234, 1); // a value too many
#elif CASO == 5
    Messaggi::ChiamaBot(true); // a Boolean for a number
#elif CASO == 6
    Messaggi::Login(QStringLiteral("Anna")); // the password missing
#endif
}
