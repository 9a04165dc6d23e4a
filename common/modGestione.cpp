#include "common/modGestione.h"

#include "common/Generale.h"
#include "common/clsIni.h"
#include "common/modBase64.h"
#include "platform/ArchivioSegreti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace modGestione {

using Colori::RGB;

QString Homepage;
QString Protocollo;
QString UrlSito;
QString MailSupporto;
QString UrlAvatar;
QString IndirizzoClassifiche;
QString IPServer;

uint32_t ColoreSfondo = 0;
uint32_t ColoreBordo = 0;
uint32_t ColoreSfondoFinestre = 0;
uint32_t ColoreChiaro = 0;
uint32_t ColoreRiempimento = 0;
uint32_t ColoreTesto = 0;
uint32_t ColoriTesto[2] = {};
uint32_t ColoreTitoliARGB = 0;
uint32_t ColoreTitoli = 0;
float RaggioAngoli = 0;
float LarghezzaCarta = 0;
float AltezzaCarta = 0;
uint32_t ColoreVerde = 0;
uint32_t ColoreBlu = 0;
uint32_t ColoreGiallo = 0;
uint32_t ColoriChatPosti[4] = {};
uint32_t ColoreChat = 0;
uint32_t ColoreChatOsservatori = 0;
uint32_t ColoreChatStaff = 0;
QFont FontBase;
float ScalaCarte = 0;

namespace {

// The settings file holds this in place of a password kept in the secret store. Base64 never
// contains braces, so it cannot be taken for an earlier version's value.
const QString MarcaPortachiavi = QStringLiteral("{portachiavi}");
const QString ChiavePortachiavi = QStringLiteral("Login/Password");

// The user is told once; a new place to tell has not been told yet.
bool& Avvisato()
{
    static bool avvisato = false;
    return avvisato;
}

} // namespace

void CaricaImpostazioni()
{
    clsIni ini;
    ini.setFilename(Percorsi::CartellaProgramma() + QStringLiteral("\\testi\\ita.ini"));
    ini.setApplicationKey(QStringLiteral("frmMenu"));
    Homepage = ini.GetValue(QStringLiteral("UrlHomepage"), {});
    MailSupporto = ini.GetValue(QStringLiteral("mailSupporto"), {});
    Protocollo = QStringLiteral("http");
    UrlSito = Protocollo + QStringLiteral("://") + Homepage + QStringLiteral("/");
    UrlAvatar = UrlSito + QStringLiteral("avatar/");
    IndirizzoClassifiche = ini.GetValue(QStringLiteral("UrlClassifiche"), {});

    ColoreSfondo = RGB(121, 176, 93);
    ColoreBordo = RGB(106, 60, 45);
    ColoreSfondoFinestre = RGB(238, 205, 124);
    ColoreChiaro = RGB(175, 239, 185);
    ColoreRiempimento = RGB(121, 176, 93);
    ColoreTesto = RGB(72, 105, 71);
    ColoriTesto[0] = RGB(255, 128, 0);
    ColoriTesto[1] = RGB(104, 137, 103);
    ColoreTitoliARGB = 0xFFF36528u;
    ColoreTitoli = RGB(243, 101, 40);
    RaggioAngoli = 6;
    LarghezzaCarta = 138;
    AltezzaCarta = 167;
    ColoreVerde = RGB(0, 255, 0);
    ColoreBlu = RGB(0, 0, 255);
    ColoreGiallo = RGB(255, 255, 0);
    ColoriChatPosti[0] = RGB(0, 128, 0);
    ColoriChatPosti[1] = RGB(128, 0, 0);
    ColoriChatPosti[2] = RGB(0, 0, 128);
    ColoriChatPosti[3] = RGB(0, 128, 128);
    ColoreChat = RGB(0, 0, 0);
    ColoreChatOsservatori = RGB(128, 128, 128);
    ColoreChatStaff = RGB(255, 0, 0);
    Generale::ScalaMinimaGruppi = 0.35f;

    // Without these faces every font asked for by their names comes out in the look-alike, never
    // in whatever the system picks for an unknown name (for a handwriting face, a heavy slab serif).
    for (const SostitutoCarattere& s : SostitutiCaratteri())
        QFont::insertSubstitution(QLatin1String(s.famiglia), QLatin1String(s.sostituto));
    FontBase = QFont();
    FontBase.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Open Sans")});
    FontBase.setBold(true);
    FontBase.setPointSize(13);
}

const std::vector<SostitutoCarattere>& SostitutiCaratteri()
{
    static const std::vector<SostitutoCarattere> sostituti = {
        // A humanist sans of nearly the same width and height (fonts-open-sans).
        {"Segoe UI", "Open Sans"},
        // A rounded, informal handwriting face with a true bold (fonts-comic-neue).
        {"Segoe Print", "Comic Neue"},
        // Another humanist sans; Open Sans is as wide at the small sizes the labels use.
        {"Trebuchet MS", "Open Sans"},
        // A screen serif with the same large x-height and wide letters (fonts-dejavu-core).
        {"Georgia", "DejaVu Serif"},
        // The old system sans of dialogs.
        {"MS Sans Serif", "Open Sans"},
    };
    return sostituti;
}

QString Formatta(const QString& testo, const QVariantList& valori)
{
    QString risultato;
    risultato.reserve(testo.size() + 32);
    qsizetype k = 0;
    auto valore = [&]() -> const QVariant& {
        if (k >= valori.size())
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        return valori[k++];
    };
    // Only the text that came from `testo` is searched: an inserted value is never read again.
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] != u'%' || i + 1 >= testo.size()) {
            risultato += testo[i];
            continue;
        }
        switch (testo[i + 1].unicode()) {
        case u'%':
            risultato += u'%';
            ++i;
            break;
        case u'd':
            risultato += QString::number(Vb::CLng(Vb::CDblValore(valore())));
            ++i;
            break;
        case u's':
            risultato += Vb::CStrValore(valore());
            ++i;
            break;
        case u'f':
            risultato += Vb::CStr(Vb::CDblValore(valore()));
            ++i;
            break;
        default:
            risultato += u'%';
            break;
        }
    }
    risultato.replace(QLatin1String("\\n"), QLatin1String("\n"));
    risultato.replace(QLatin1String("\\r"), QLatin1String("\r"));
    risultato.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return risultato;
}

void ApplicaFont(QObject* controllo, int32_t dimensione)
{
    if (!controllo)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    const int punti = dimensione > 0 ? dimensione : Generale::DimFontBaseEffettiva();
    if (auto* widget = qobject_cast<QWidget*>(controllo)) {
        QFont font = widget->font();
        font.setFamilies(FontBase.families());
        font.setBold(FontBase.bold());
        font.setPointSize(punti);
        widget->setFont(font);
        return;
    }
    const QVariant attuale = controllo->property("font");
    if (!attuale.isValid() || attuale.typeId() != QMetaType::QFont)
        throw ErroreVB::Standard(Errori::MembroNonSupportato);
    QFont font = attuale.value<QFont>();
    font.setFamilies(FontBase.families());
    font.setBold(FontBase.bold());
    font.setPointSize(punti);
    controllo->setProperty("font", font);
}

QString CodificaPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    if (ArchivioSegreti::Attuale().Scrivi(ChiavePortachiavi, password))
        return MarcaPortachiavi;
    if (!Avvisato()) {
        Avvisato() = true;
        const QString testo = QStringLiteral("Il portachiavi del sistema non risponde: la password non può essere "
                                             "memorizzata e andrà digitata a ogni accesso.");
        AvvisoPortachiavi::Attuali().AvvisaPortachiavi(testo);
    }
    return {};
}

QString DecodificaPassword(const QString& valore)
{
    if (valore.isEmpty())
        return {};
    if (valore == MarcaPortachiavi)
        return ArchivioSegreti::Attuale().Leggi(ChiavePortachiavi).value_or(QString());
    return modBase64::DecodificaStringa(valore);
}

bool FormaAntica(const QString& valore)
{
    return !valore.isEmpty() && valore != MarcaPortachiavi;
}

void DimenticaPassword()
{
    ArchivioSegreti::Attuale().Cancella(ChiavePortachiavi);
}

void AvvisoPortachiavi::AvvisaPortachiavi(const QString& testo)
{
    qWarning("%s", qUtf8Printable(testo));
}

void RipetiAvvisoPortachiavi()
{
    Avvisato() = false;
}

} // namespace modGestione
