/*
 * Reads the server's mail messages into DatiMail and prepares mail texts for showing and sending.
 * Both readers move one cursor through the fields, so the order of the reads is the message
 * layout. Outgoing text passes through TestoRicevuto first, which leaves line feed as the only
 * line break for the later steps.
 */
#include "community/LetturaPosta.h"

#include "common/TestiChat.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"

#include <QDateTime>
#include <QStringList>

namespace Posta {

namespace {

// The fields of the mail messages begin behind the server's header.
constexpr int32_t InizioCampi = 13;

} // namespace

// The count is one byte, so a list holds at most 255 mails. An ErroreVB from any read discards the
// whole list, including the mails already read; an empty list is still a valid result. Testo is
// not filled here.
std::optional<std::vector<DatiMail>> LeggiListaMail(const QByteArray& lista)
{
    std::vector<DatiMail> mail;
    try {
        int32_t cursore = InizioCampi;
        const uint8_t n = Generale::LeggiByte(lista, cursore);
        mail.reserve(n);
        for (int i = 0; i < n; ++i) {
            DatiMail d;
            d.ID = Generale::LeggiLong(lista, cursore);
            d.Mittente = Generale::LeggiStringa(lista, cursore);
            d.Destinatario = Generale::LeggiStringa(lista, cursore);
            d.Data = Generale::LeggiStringa(lista, cursore);
            d.Letto = Generale::LeggiByte(lista, cursore);
            d.Oggetto = Generale::LeggiStringa(lista, cursore);
            mail.push_back(std::move(d));
        }
    } catch (const ErroreVB&) {
        return std::nullopt;
    }
    return mail;
}

// Unlike a list entry, a single mail comes without ID and with Testo, so the caller must know the
// ID already.
std::optional<DatiMail> LeggiMail(const QByteArray& lista)
{
    DatiMail d;
    try {
        int32_t cursore = InizioCampi;
        d.Mittente = Generale::LeggiStringa(lista, cursore);
        d.Destinatario = Generale::LeggiStringa(lista, cursore);
        d.Data = Generale::LeggiStringa(lista, cursore);
        d.Letto = Generale::LeggiByte(lista, cursore);
        d.Oggetto = Generale::LeggiStringa(lista, cursore);
        d.Testo = Generale::LeggiStringa(lista, cursore);
    } catch (const ErroreVB&) {
        return std::nullopt;
    }
    return d;
}

QString DataMail(const QString& data)
{
    // The forms a server writes a date and time in; the Italian day-first ones before the ISO one.
    static const char* const forme[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm",    "d/M/yyyy H:mm:ss",
                                        "d/M/yyyy H:mm",       "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                        "yyyy-MM-dd HH:mm",    "dd/MM/yyyy"};
    const QString pulita = data.trimmed();
    for (const char* forma : forme) {
        // The whole text must match the form, so seconds or a missing time lead to a different
        // entry. A date alone comes out with 00:00.
        const QDateTime letta = QDateTime::fromString(pulita, QLatin1String(forma));
        if (letta.isValid())
            return letta.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }
    // An unknown form is shown just as it came, spaces included.
    return data;
}

QString OggettoRisposta(const QString& oggetto)
{
    // Only this exact case counts as a reply mark: "re: x" becomes "Re: re: x".
    if (oggetto.size() >= 3 && oggetto.startsWith(QLatin1String("Re:"), Qt::CaseSensitive))
        return oggetto;
    return QStringLiteral("Re: ") + oggetto;
}

QString RigaDaInviare(const QString& testo, qsizetype massimo)
{
    // The limit applies to the text as SenzaControllo leaves it.
    return TestiChat::Tronca(TestiChat::SenzaControllo(testo), massimo);
}

QString TestoDaInviare(const QString& testo)
{
    // Capped first, as the box counts: one character for each line break.
    const QString corto = TestiChat::Tronca(TestoRicevuto(testo), MassimoTesto);
    // Split first, so that the line breaks themselves never pass through SenzaControllo.
    QStringList righe = corto.split(QLatin1Char('\n'));
    for (QString& riga : righe)
        riga = TestiChat::SenzaControllo(riga);
    // Each break now takes two characters, so the result can exceed MassimoTesto by one for each
    // break.
    return righe.join(QStringLiteral("\r\n"));
}

QString TestoRicevuto(const QString& testo)
{
    QString t = testo;
    // Pairs go first; otherwise the next replacement would turn "\r\n" into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A paragraph or line separator of a pasted text is a line break too.
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    return t;
}

} // namespace Posta
