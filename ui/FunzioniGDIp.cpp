#include "ui/FunzioniGDIp.h"

#include "common/DefScritte.h"
#include "common/modGestione.h"
#include "platform/Anticipo.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/MessaggioDiSistema.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/Superficie.h"
#include "ui/modIcone.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImageWriter>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace FunzioniGDIp {

namespace {

bool& Chiuso()
{
    static bool chiuso = false;
    return chiuso;
}

// Pictures drawn again and again (seat frames, panels, logos of every table window) are read and
// decoded once: a file is read again only when its size or time changes.
struct FileLetto
{
    QImage immagine;
    qint64 byte = -1;
    QDateTime modificato;
};

QCache<QString, FileLetto>& Letti()
{
    static QCache<QString, FileLetto> letti(48 * 1024 * 1024);
    return letti;
}

// Pictures being read ahead on the thread pool, by path, with the size and time the file had.
struct LetturaAnticipata
{
    Anticipo<QImage> lettura;
    qint64 byte = -1;
    QDateTime modificato;
};

std::map<QString, LetturaAnticipata>& Anticipate()
{
    static std::map<QString, LetturaAnticipata> anticipate;
    return anticipate;
}

bool Attuale(const FileLetto& letto, const QFileInfo& info)
{
    return letto.byte == info.size() && letto.modificato == info.lastModified();
}

QImage Carica(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QString percorso = Percorsi::Risolvi(file);
    const QFileInfo info(percorso);
    if (FileLetto* letto = Letti().object(percorso); letto && Attuale(*letto, info))
        return letto->immagine;
    auto* letto = new FileLetto{QImage(), info.size(), info.lastModified()};
    // A picture read ahead is taken as it is, unless the file changed since.
    if (auto anticipata = Anticipate().find(percorso); anticipata != Anticipate().end()) {
        QImage letta = anticipata->second.lettura.Prendi();
        if (anticipata->second.byte == letto->byte && anticipata->second.modificato == letto->modificato)
            letto->immagine = std::move(letta);
        Anticipate().erase(anticipata);
    }
    if (letto->immagine.isNull())
        letto->immagine = QImage(percorso);
    const QImage immagine = letto->immagine;
    const qint64 costo = std::max<qint64>(1, immagine.sizeInBytes());
    Letti().insert(percorso, letto, costo);
    return immagine;
}

QCache<QString, QImage>& Pezzi()
{
    static QCache<QString, QImage> pezzi(32 * 1024 * 1024);
    return pezzi;
}

// A piece of a picture resampled to a size: the same piece at the same size is resampled once. The
// pieces are found by the picture's cache key, so only pictures that stay (those read from the
// program's files, the cloth) are kept; a picture decoded afresh by each window (an avatar) has a
// new key each time and is resampled without being kept, where it would never be found again.
QImage Ricampionato(const QImage& sorgente, const QRect& cosa, const QSize& dimensione, bool conserva)
{
    if (!conserva)
        return sorgente.copy(cosa).scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCache<QString, QImage>& pezzi = Pezzi();
    const QString chiave = QStringLiteral("%1:%2,%3,%4,%5:%6x%7")
                               .arg(sorgente.cacheKey())
                               .arg(cosa.x())
                               .arg(cosa.y())
                               .arg(cosa.width())
                               .arg(cosa.height())
                               .arg(dimensione.width())
                               .arg(dimensione.height());
    if (const QImage* pezzo = pezzi.object(chiave))
        return *pezzo;
    const QImage pezzo = sorgente.copy(cosa).scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pezzi.insert(chiave, new QImage(pezzo), std::max<qint64>(1, pezzo.sizeInBytes()));
    return pezzo;
}

// Stretches the source rectangle onto the destination one. Qt's painter only interpolates
// bilinearly, which turns a strong reduction grainy, so a rectangle that changes size is first
// resampled on its own with the smooth filter and then drawn unscaled.
void Disegna(QImage& destinazione, const QImage& sorgente, const QRect& dove, const QRect& cosa, bool conserva = true)
{
    if (destinazione.isNull() || sorgente.isNull() || dove.width() <= 0 || dove.height() <= 0 || cosa.width() <= 0 ||
        cosa.height() <= 0)
        return;
    QPainter pittore(&destinazione);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    if (dove.size() == cosa.size()) {
        pittore.drawImage(dove.topLeft(), sorgente, cosa);
        return;
    }
    pittore.drawImage(dove.topLeft(), Ricampionato(sorgente, cosa, dove.size(), conserva));
}

void DisegnaConDefault(QImage& destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx, int sy,
                       int sw, int sh, bool conserva = true)
{
    if (figura.isNull())
        return;
    if (sh == 0)
        sh = figura.height();
    if (sw == 0)
        sw = figura.width();
    if (dw == 0)
        dw = sw;
    if (dh == 0)
        dh = sh;
    Disegna(destinazione, figura, QRect(dx, dy, dw, dh), QRect(sx, sy, sw, sh), conserva);
}

// A face is there when it is installed or one of its look-alikes is: a look-alike that is named
// but missing would leave the choice to the system.
// The answer is kept, by the name and its look-alikes of the moment: asking the font database goes
// through fontconfig's substitutions every time, about 0.1 ms a text, and the installed faces do
// not change while the program runs.
bool FamigliaPresente(const QString& famiglia)
{
    static QMutex guardia;
    static QHash<QString, bool> presenti;
    const QStringList sostituti = QFont::substitutes(famiglia);
    const QString chiave = famiglia + QLatin1Char('\n') + sostituti.join(QLatin1Char('\n'));
    const QMutexLocker chiuso(&guardia);
    if (const auto trovata = presenti.constFind(chiave); trovata != presenti.constEnd())
        return *trovata;
    const bool presente = QFontDatabase::hasFamily(famiglia) ||
                          std::any_of(sostituti.begin(), sostituti.end(),
                                      [](const QString& sostituto) { return QFontDatabase::hasFamily(sostituto); });
    presenti.insert(chiave, presente);
    return presente;
}

struct Testo
{
    QString testo;
    QFont font;
    int flag = 0;
};

Testo PreparaTesto(const QString& testo, const QString& famiglia, int allineamento)
{
    Testo t;
    t.testo = testo;
    // The box takes CR LF from the language file and the server as one line break.
    t.testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.testo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.font.setFamilies({FamigliaPresente(famiglia) ? famiglia : QStringLiteral("Georgia")});
    t.font.setBold(true);
    t.font.setStyleStrategy(QFont::PreferAntialias);
    Qt::Alignment orizzontale = Qt::AlignLeft;
    if (allineamento == 2)
        orizzontale = Qt::AlignHCenter;
    else if (allineamento == 4)
        orizzontale = Qt::AlignRight;
    t.flag = static_cast<int>(orizzontale | Qt::AlignVCenter) | Qt::TextWordWrap;
    return t;
}

// Measures the text in the box, lowering the size by one pixel while it does not fit and the
// size is above 6; the size and the last measurement are what the drawing uses.
QRectF Adatta(const QImage& destinazione, Testo& t, const QRectF& box, float& dimensione)
{
    auto misura = [&] {
        t.font.setPointSizeF(dimensione * 72.0 / std::max(1, destinazione.logicalDpiY()));
        return QFontMetricsF(t.font, &destinazione).boundingRect(box, t.flag, t.testo);
    };
    QRectF misurato = misura();
    auto entra = [&] { return misurato.width() < box.width() && misurato.height() < box.height(); };
    while (!entra() && dimensione > 6) {
        dimensione -= 1;
        misurato = misura();
    }
    return misurato;
}

} // namespace

void Anticipa(const QStringList& files)
{
    for (const QString& file : files) {
        const QString percorso = Percorsi::Risolvi(file);
        const QFileInfo info(percorso);
        if (!info.isFile() || Anticipate().count(percorso))
            continue;
        if (const FileLetto* letto = Letti().object(percorso); letto && Attuale(*letto, info))
            continue;
        LetturaAnticipata& anticipata = Anticipate()[percorso];
        anticipata.byte = info.size();
        anticipata.modificato = info.lastModified();
        anticipata.lettura.Avvia([percorso] { return QImage(percorso); });
    }
}

void AvviaGDIp()
{
    Chiuso() = false;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        MessaggioDiSistema::Mostra(QStringLiteral("Error loading GDI+!"), QString::fromLatin1(NomeProdotto));
}

void ChiudiGDIp()
{
    Chiuso() = true;
}

bool Attivo()
{
    return !Chiuso() && qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

qint64 CostoPezziRicampionati()
{
    return Pezzi().totalCost();
}

void DisegnaFigura(Superficie* destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx, int sy,
                   int sw, int sh)
{
    if (!destinazione || !Attivo())
        return;
    DisegnaConDefault(destinazione->Immagine(), figura, dx, dy, dw, dh, sx, sy, sw, sh);
}

void DisegnaFiguraPropria(Superficie* destinazione, const QImage& figura, int dx, int dy, int dw, int dh, int sx,
                          int sy, int sw, int sh)
{
    if (!destinazione || !Attivo())
        return;
    DisegnaConDefault(destinazione->Immagine(), figura, dx, dy, dw, dh, sx, sy, sw, sh, false);
}

void DisegnaFile(Superficie* destinazione, const QString& file, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                 int sh)
{
    if (!destinazione || !Attivo())
        return;
    DisegnaConDefault(destinazione->Immagine(), Carica(file), dx, dy, dw, dh, sx, sy, sw, sh);
}

void CopiaSfondo(Superficie* destinazione, const QImage& sfondo)
{
    if (!destinazione || !Attivo())
        return;
    destinazione->Cls();
    const QRect sotto = destinazione->geometry();
    Disegna(destinazione->Immagine(), sfondo, QRect(QPoint(0, 0), sotto.size()), sotto);
    destinazione->Refresh();
}

void Scurisci(Superficie* destinazione, int larghezza, int altezza)
{
    if (!destinazione || !Attivo())
        return;
    DisegnaFile(destinazione, DefScritte::PercorsoImmagini + QStringLiteral("scuro.png"), 0, 0, larghezza, altezza, 0,
                0, 200, 200);
    destinazione->Refresh();
}

Adattamento AdattaImmagine(Superficie* controllo, const QString& file, float larghezzaBox, float altezzaBox)
{
    Adattamento esito;
    if (!controllo || !Attivo())
        return esito;
    const QImage immagine = Carica(file);
    if (immagine.isNull() || immagine.height() == 0)
        return esito;
    esito.rapporto = static_cast<float>(immagine.width()) / static_cast<float>(immagine.height());
    esito.altezza = altezzaBox;
    esito.larghezza = esito.altezza * esito.rapporto;
    if (esito.larghezza > larghezzaBox) {
        esito.larghezza = larghezzaBox;
        esito.altezza = esito.larghezza / esito.rapporto;
    }
    esito.scalaX = esito.larghezza / static_cast<float>(immagine.width());
    esito.scalaY = esito.altezza / static_cast<float>(immagine.height());
    controllo->setGeometry(10, 50, Vb::CLng(esito.larghezza), Vb::CLng(esito.altezza));
    Disegna(controllo->Immagine(), immagine, QRect(0, 0, Vb::CLng(esito.larghezza), Vb::CLng(esito.altezza)),
            immagine.rect());
    controllo->Refresh();
    return esito;
}

bool SovrapponiImmagine(const Superficie* sfondo, Superficie* destinazione, const QString& file, float scalaX,
                        float scalaY, int x, int y)
{
    if (!destinazione || !Attivo())
        return false;
    const QImage figura = Carica(file);
    if (figura.isNull())
        return false;
    const int w = Vb::CLng(scalaX * figura.width());
    const int h = Vb::CLng(scalaY * figura.height());
    destinazione->resize(w, h);
    if (sfondo)
        Disegna(destinazione->Immagine(), sfondo->Immagine(), QRect(0, 0, w, h), QRect(x, y, w, h));
    Disegna(destinazione->Immagine(), figura, QRect(0, 0, w, h), figura.rect());
    destinazione->Refresh();
    return true;
}

void DisegnaRitaglio(Superficie* destinazione, const QString& file, int sx, int sy, int sw, int sh)
{
    if (!destinazione || !Attivo())
        return;
    Disegna(destinazione->Immagine(), Carica(file), QRect(0, 0, 80, 80), QRect(sx, sy, sw, sh));
}

void DisegnaCarta(Superficie* carta, int numero, float scala, float angolo, bool grandi)
{
    if (!carta || !Attivo())
        return;
    carta->Cls();
    const QImage* faccia = FacceCarte::Attuali().Faccia(numero, grandi);
    if (faccia && !faccia->isNull()) {
        // The card design is 100 x 140; turned, one more unit covers the seam the rotation leaves.
        double larghezza = 100;
        double altezza = 140;
        int ox = 0;
        int oy = 0;
        if (angolo != 0) {
            if (angolo > 0) {
                oy = -Vb::CLng(140 * scala);
                altezza = 141;
            } else {
                ox = -Vb::CLng(100 * scala);
                larghezza = 101;
            }
        }
        const QSize dimensione(Vb::CLng(larghezza * scala), Vb::CLng(altezza * scala));
        if (dimensione.width() > 0 && dimensione.height() > 0) {
            const QImage scalata = faccia->scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QPainter pittore(&carta->Immagine());
            pittore.setRenderHint(QPainter::SmoothPixmapTransform);
            pittore.rotate(angolo);
            pittore.drawImage(ox, oy, scalata);
        }
    }
    carta->Refresh();
    ArrotondaAngoli::ArrotondaCarta(carta, scala);
}

bool SalvaJPEG(const Superficie* immagine, const QString& percorso)
{
    if (!immagine || !Attivo())
        return false;
    QImageWriter scrittore(Percorsi::Risolvi(percorso), "jpeg");
    scrittore.setQuality(90);
    return scrittore.write(immagine->Immagine().convertToFormat(QImage::Format_RGB32));
}

float DimensioneAdattata(const QImage& destinazione, const QString& testo, float larghezza, float altezza,
                         float dimensione, const QString& famiglia)
{
    if (dimensione <= 0 || destinazione.isNull())
        return dimensione;
    Testo t = PreparaTesto(testo, famiglia, 3);
    Adatta(destinazione, t, QRectF(0, 0, larghezza, altezza), dimensione);
    return dimensione;
}

QRectF DisegnaTesto(QImage& destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                    float dimensione, uint32_t coloreARGB, const QString& famiglia, int allineamento, float angolo)
{
    if (destinazione.isNull() || !Attivo() || dimensione <= 0)
        return {};
    if (larghezza == -1)
        larghezza = static_cast<float>(destinazione.width());
    if (altezza == -1)
        altezza = static_cast<float>(destinazione.height());
    Testo t = PreparaTesto(testo, famiglia, allineamento);
    const QRectF box(x, y, larghezza, altezza);
    const QRectF misurato = Adatta(destinazione, t, box, dimensione);

    QPainter pittore(&destinazione);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setFont(t.font);
    pittore.setPen(Colori::DaARGB(coloreARGB));
    if (angolo != 0)
        pittore.rotate(angolo);
    pittore.drawText(box, t.flag, t.testo);
    return misurato;
}

QRectF DisegnaTesto(Superficie* destinazione, const QString& testo, float x, float y, float larghezza, float altezza,
                    float dimensione, uint32_t coloreARGB, const QString& famiglia, int allineamento, float angolo)
{
    if (!destinazione)
        return {};
    return DisegnaTesto(destinazione->Immagine(), testo, x, y, larghezza, altezza, dimensione, coloreARGB, famiglia,
                        allineamento, angolo);
}

void DisegnaIconaColorata(Superficie* destinazione, const QString& file, int indice, int dx, int dy, int dw, int dh,
                          int sx, int sy, int sw, int sh)
{
    if (indice < 0 || indice > 2)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    if (!destinazione || !Attivo())
        return;
    {
        QPainter pittore(&destinazione->Immagine());
        pittore.fillRect(QRect(0, 0, 32, 32), Colori::DaARGB(modIcone::ColoriElencoARGB[indice]));
    }
    DisegnaConDefault(destinazione->Immagine(), Carica(file), dx, dy, dw, dh, sx, sy, sw, sh);
}

void DisegnaCornice(Superficie* destinazione, float x, float y, float larghezza, float altezza)
{
    ArrotondaAngoli::DisegnaRiquadro(destinazione, x, y, larghezza, altezza, modGestione::ColoreRiempimento, 2, 2,
                                     modGestione::ColoreChiaro);
    ArrotondaAngoli::RiquadroAngoliAlti(destinazione, x, y, larghezza, 32, modGestione::ColoreChiaro);
}

} // namespace FunzioniGDIp
