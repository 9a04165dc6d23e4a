// The lobby tests' program: its folder, settings, texts and drawing kit, as the client sets them
// up before its lobby loads; once for the whole test program.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "ui/FunzioniGDIp.h"

#include <gtest/gtest.h>

namespace {

class Ambiente : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Percorsi::ImpostaCartellaProgramma(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA));
        Generale::PercorsoApp = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);
        modGestione::CaricaImpostazioni();
        DefScritte::Lingua = QStringLiteral("ita");
        DefScritte::CaricaScritte();
        FunzioniGDIp::AvviaGDIp();
    }
};

[[maybe_unused]] ::testing::Environment* const ambiente = ::testing::AddGlobalTestEnvironment(new Ambiente);

} // namespace
