// The mail as the server lists and sends it, and the texts the mail windows send back: reading a
// folder's list and one mail from the whole message, the date shown in the list, the subject of a
// reply, and the three texts of a new mail made fit for the wire.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Posta {

// One mail: its number on the server, the two nicks, the date as the server writes it, the read
// mark (0 unread), the subject and, for a single mail only, its text.
struct DatiMail
{
    int32_t ID = 0;
    QString Mittente;
    QString Destinatario;
    QString Data;
    uint8_t Letto = 0;
    QString Oggetto;
    QString Testo;
};

// A folder's list (the whole message, header included). A list whose records run past its end,
// or whose count is larger than its records, is refused whole: nothing is read past the end and
// nullopt comes back, so the grid can stay as it was.
std::optional<std::vector<DatiMail>> LeggiListaMail(const QByteArray& lista);

// One mail (the whole message). Refused the same way when it is cut short.
std::optional<DatiMail> LeggiMail(const QByteArray& lista);

// The date and time of a list row as "dd/MM/yyyy HH:mm"; a date the server wrote in a form not
// recognised is shown as it came.
QString DataMail(const QString& data);

// The subject of a reply: unchanged when it already begins with "Re:" (exactly so written), else
// "Re: " in front.
QString OggettoRisposta(const QString& oggetto);

// The longest recipient, subject and text a mail holds, as the compose boxes let them be typed.
inline constexpr qsizetype MassimoDestinatario = 50;
inline constexpr qsizetype MassimoOggetto = 100;
inline constexpr qsizetype MassimoTesto = 1000;

// A one-line text as it goes out: no control characters (a NUL would end it early on the wire),
// at most `massimo` characters.
QString RigaDaInviare(const QString& testo, qsizetype massimo);

// The mail's text as it goes out: the line breaks kept, each as CR LF, every other control
// character taken out, at most MassimoTesto characters as the box counts them.
QString TestoDaInviare(const QString& testo);

// A received text for the boxes: CR LF and lone CRs become line breaks of the box.
QString TestoRicevuto(const QString& testo);

} // namespace Posta
