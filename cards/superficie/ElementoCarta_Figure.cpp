#include "cards/superficie/ElementoCarta_Figure.h"

#include "common/DefScritte.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "platform/Regioni.h"
#include "platform/VbNumeri.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QTimer>

#include <deque>

namespace FigureCarte {

namespace {

// The darkening picture, read once per pictures folder.
const QImage& ImmagineScuro()
{
    static QString letta;
    static QImage scuro;
    const QString file = DefScritte::PercorsoImmagini + QStringLiteral("scuro.png");
    if (file != letta) {
        letta = file;
        scuro = QImage(Percorsi::Risolvi(file));
    }
    return scuro;
}

struct Chiave
{
    uint32_t generazione;
    int numero;
    MazziCarte::Vista vista;
    QSize dimensione;
    int angolo;
    float scala;
    bool scuro;
    bool operator==(const Chiave&) const = default;
};

size_t qHash(const Chiave& c, size_t seme = 0)
{
    return qHashMulti(seme, c.generazione, c.numero, int(c.vista), c.dimensione.width(), c.dimensione.height(),
                      c.angolo, c.scala, c.scuro);
}

// A table uses a handful of sizes; a bound keeps a long run of size changes from piling up.
constexpr qsizetype MassimoConservate = 4000;

QHash<Chiave, QPixmap>& Conservati()
{
    static QHash<Chiave, QPixmap> conservati;
    return conservati;
}

} // namespace

QImage Disegna(int numero, MazziCarte::Vista vista, QSize dimensione, int angolo, float scala, bool scuro)
{
    const QImage& contenitore = MazziCarte::Contenitore(numero, vista);
    if (contenitore.isNull() || dimensione.isEmpty())
        return {};
    const int w = dimensione.width();
    const int h = dimensione.height();
    QImage carta(w, h, QImage::Format_ARGB32_Premultiplied);
    carta.fill(Qt::transparent);
    // Turned, the design is one unit longer, which covers the seam that the rotation leaves.
    double larghezza = MazziCarte::Larghezza;
    double altezza = MazziCarte::Altezza;
    int ox = 0;
    int oy = 0;
    if (angolo > 0) {
        oy = -Vb::CLng(140 * scala);
        altezza = 141;
    } else if (angolo < 0) {
        ox = -Vb::CLng(100 * scala);
        larghezza = 101;
    }
    const QSize scalata(Vb::CLng(larghezza * scala), Vb::CLng(altezza * scala));
    {
        QPainter p(&carta);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!scalata.isEmpty()) {
            p.rotate(angolo);
            p.drawImage(ox, oy, contenitore.scaled(scalata, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            p.resetTransform();
        }
        const int angoli = Vb::CLng(2 * scala * modGestione::RaggioAngoli);
        const QRegion forma = Regioni::RettangoloArrotondato(0, 0, w, h, angoli, angoli);
        for (const QRect& r : Regioni::Cornice(forma, 1, 1))
            p.fillRect(r, Qt::black);
        if (scuro) {
            const QImage& velo = ImmagineScuro();
            if (!velo.isNull())
                p.drawImage(QRect(0, 0, w, h),
                            velo.copy(0, 0, 200, 200).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // What lies outside the rounded shape is not part of the picture.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setClipRegion(QRegion(0, 0, w, h) - forma);
        p.fillRect(0, 0, w, h, Qt::transparent);
    }
    return carta;
}

QPixmap Figura(int numero, MazziCarte::Vista vista, QSize dimensione, int angolo, float scala, bool scuro)
{
    const Chiave chiave{MazziCarte::Generazione(), numero, vista, dimensione, angolo, scala, scuro};
    auto& conservati = Conservati();
    const auto trovata = conservati.constFind(chiave);
    if (trovata != conservati.constEnd())
        return *trovata;
    const QImage disegnata = Disegna(numero, vista, dimensione, angolo, scala, scuro);
    if (disegnata.isNull())
        return {};
    // Pictures of an older deck are no longer asked for: the items that show them keep their own.
    if (conservati.size() >= MassimoConservate ||
        (!conservati.isEmpty() && conservati.constBegin().key().generazione != chiave.generazione))
        conservati.clear();
    const QPixmap figura = QPixmap::fromImage(disegnata);
    conservati.insert(chiave, figura);
    return figura;
}

int Conservate()
{
    return int(Conservati().size());
}

namespace {

struct DaPreparare
{
    int numero;
    MazziCarte::Vista vista;
    QSize dimensione;
    int angolo;
};

std::deque<DaPreparare>& InAttesa()
{
    static std::deque<DaPreparare> attesa;
    return attesa;
}

void PreparaProssima()
{
    std::deque<DaPreparare>& attesa = InAttesa();
    if (attesa.empty() || !QCoreApplication::instance())
        return;
    const DaPreparare d = attesa.front();
    attesa.pop_front();
    // The face that fills the picture's width, as the card items ask for it.
    const float divisore = d.angolo == 0 ? 100.0f : 140.0f;
    Figura(d.numero, d.vista, d.dimensione, d.angolo, static_cast<float>(d.dimensione.width()) / divisore, false);
    if (!attesa.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), &PreparaProssima);
}

// Puts the work in the queue; the first work of an empty queue starts it when the program is idle.
void Accoda(const DaPreparare& lavoro)
{
    std::deque<DaPreparare>& attesa = InAttesa();
    attesa.push_back(lavoro);
    if (attesa.size() == 1)
        QTimer::singleShot(0, QCoreApplication::instance(), &PreparaProssima);
}

} // namespace

void PreparaInAttesa(MazziCarte::Vista vista, QSize dimensione)
{
    if (dimensione.isEmpty() || !QCoreApplication::instance())
        return;
    for (int numero = 1; numero <= MazziCarte::UltimaCarta; ++numero)
        Accoda({numero, vista, dimensione, 0});
}

void PreparaDorsoInAttesa(QSize dimensione, int angolo)
{
    if (dimensione.isEmpty() || !QCoreApplication::instance())
        return;
    Accoda({0, MazziCarte::Vista::Tavolo, dimensione, angolo});
}

bool PreparazioneInCorso()
{
    return !InAttesa().empty();
}

} // namespace FigureCarte
