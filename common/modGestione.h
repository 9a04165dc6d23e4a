// What gives every window the same look and the same web addresses: site and avatar addresses,
// theme colours, picture measures, the shared font; and the text formatter, the font applier and
// the stored form of the remembered password.
#pragma once

#include "common/Registro.h"

#include <QFont>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <vector>

class QObject;

namespace modGestione {

extern QString Homepage;             // host name of the web site
extern QString Protocollo;           // scheme of the site address
extern QString UrlSito;              // base of the site pages: scheme://host/
extern QString MailSupporto;         // support mail address shown in texts
extern QString UrlAvatar;            // base of avatar downloads
extern QString IndirizzoClassifiche; // ranking page
extern QString IPServer;             // game server address, set by the start-up

// Colours are 24-bit RGB (red in the low byte) unless marked ARGB.
extern uint32_t ColoreSfondo;
extern uint32_t ColoreBordo;
extern uint32_t ColoreSfondoFinestre;
extern uint32_t ColoreChiaro;
extern uint32_t ColoreRiempimento;
extern uint32_t ColoreTesto;
extern uint32_t ColoriTesto[2];
extern uint32_t ColoreTitoliARGB;
extern uint32_t ColoreTitoli;
extern float RaggioAngoli;
extern float LarghezzaCarta;
extern float AltezzaCarta;
extern uint32_t ColoreVerde;
extern uint32_t ColoreBlu;
extern uint32_t ColoreGiallo;
extern uint32_t ColoriChatPosti[4];
extern uint32_t ColoreChat;
extern uint32_t ColoreChatOsservatori;
extern uint32_t ColoreChatStaff;
// The shared font: "Segoe UI" where installed, "Open Sans" in its place otherwise.
extern QFont FontBase;
extern float ScalaCarte;

// A face that the windows name, and the designed look-alike of Debian's packages that stands in
// for it where it is not installed: close metrics, so text fits the same boxes on every machine.
struct SostitutoCarattere
{
    const char* famiglia;
    const char* sostituto;
};
// Every face the windows name: "Segoe UI" (the shared font), "Segoe Print" (the product name),
// "Trebuchet MS" and "Georgia" (design fonts, and the drawing kit's face for a missing family),
// "MS Sans Serif" (the FTP control's face).
const std::vector<SostitutoCarattere>& SostitutiCaratteri();

// Reads the site settings from the language file and sets the theme. Once, early at start-up,
// before the texts are loaded.
void CaricaImpostazioni();

// Replaces the placeholders of `testo` by `valori` in order: "%d" a whole number (halves to the
// even neighbour), "%s" a text, "%f" a real number, "%%" one "%"; then "\n", "\r" and "\t"
// become line feed, carriage return and tab. Fewer values than placeholders is error 9, a value
// that is no number for "%d" or "%f" error 13.
QString Formatta(const QString& testo, const QVariantList& valori);

// Gives the control the shared font at `dimensione` points, or at the base font size when
// `dimensione` is not above 0. An object without a font is error 438.
void ApplicaFont(QObject* controllo, int32_t dimensione);

// The settings-file form of a remembered password. The password itself goes into the desktop's
// secret store and the file holds only a marker; when no store answers the password is not
// remembered (the result is empty) and the user is told once.
QString CodificaPassword(const QString& password);
// The password from its settings-file form: the marker reads the secret store (empty when it
// cannot), any other value is an earlier version's Base64 form and is decoded.
QString DecodificaPassword(const QString& valore);
// True for a value in the earlier Base64 form, which the settings should store again.
bool FormaAntica(const QString& valore);
// Removes the remembered password from the secret store.
void DimenticaPassword();
// Where the user is told, once from then on, that the password cannot be remembered: a message box
// of the login window, which registers itself once it has loaded; the stand-in writes it to the log.
class AvvisoPortachiavi : public Registro<AvvisoPortachiavi>
{
public:
    virtual ~AvvisoPortachiavi() = default;
    virtual void AvvisaPortachiavi(const QString& testo);
};
// The next password that cannot be stored tells the user again: the notice went unread (its box
// was closed for the user, not by the user), or there is a new place to tell.
void RipetiAvvisoPortachiavi();

} // namespace modGestione
