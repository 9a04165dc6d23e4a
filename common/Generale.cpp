/*
 * Holds the one definition of the user, session and option values shared by the program, with what
 * each contains until start-up, a login or the settings replace it.
 */
#include "common/Generale.h"

namespace Generale {

QString PercorsoApp;
int16_t DimFontBase = 0;
float ScalaMinimaGruppi = 0;

QString NickUtente;
uint8_t TipoUtente = 0;
int16_t StanzaCorrente = 1;
uint8_t AccessoStanza = 0;
int32_t TipoStanza = 0;
int32_t IDUtente = 0;
uint8_t StatisticheUtente[5] = {0, 0, 0, 0, 0};

uint32_t NumeroLogin = 0;
bool flgPrimoAvvio = false;
bool flgAttesaStanza = false;
bool flgRecuperoTavoli = false;
bool flgAperturaTavolo = false;
bool flgBachecaAperta = false;

int16_t TipoCarte = 0;
uint8_t PercentualeFont = 100;
int16_t DimFontChat = 0;
QString UltimoUtente;

} // namespace Generale
