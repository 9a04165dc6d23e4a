/*
 * Paints the list pictures into a single heap-held cache and hands out references to them. Loading
 * fills every variant in one go, the getters only look up, and releasing drops the lot, so a
 * reference taken earlier must not be used after a release. Before the load, and for an index out
 * of range, the getters return one shared null picture instead of failing.
 */
#include "lobby/lists/modIcone_Elenchi.h"

#include "common/DefScritte.h"
#include "platform/Colori.h"
#include "platform/Percorsi.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <memory>

namespace modIcone {

namespace {

// Pictures exist only once the application does: the caches are made by the load.
struct Cache
{
    std::array<std::array<QPixmap, 5>, 2> stato;
    std::array<std::array<QPixmap, Titoli>, 4> titoli;
    std::array<std::array<QPixmap, Abbandoni>, 2> abbandoni;
    std::array<std::array<QPixmap, SlotSesso>, 2> sesso;
    std::array<QPixmap, 2> vuote;
};
// Being non-null is also the mark that the pictures are loaded.
std::unique_ptr<Cache> cache;

const QPixmap& Nulla()
{
    // Local to the function so that it is built at the first call, not at program start, and
    // outlives the references returned.
    static const QPixmap nulla;
    return nulla;
}

// A holder of the given size filled with the variant's colour, with the file drawn at (x, y) in
// its own size, or stretched to w x h when w is above 0. A missing file leaves the filled holder.
QPixmap Dipingi(int variante, int larghezza, int altezza, const QString& file, int x, int y, int w = 0, int h = 0)
{
    QImage tela(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    // The variant here indexes the row colours, so the callers pass 0 to 2 and nothing checks it.
    tela.fill(Colori::DaARGB(ColoriElencoARGB[variante]));
    const QImage figura(Percorsi::Risolvi(file));
    if (!figura.isNull()) {
        QPainter pittore(&tela);
        pittore.setRenderHint(QPainter::SmoothPixmapTransform);
        if (w > 0)
            pittore.drawImage(QRect(x, y, w, h), figura);
        else
            pittore.drawImage(QPoint(x, y), figura);
    }
    return QPixmap::fromImage(tela);
}

} // namespace

void CaricaIcone()
{
    // A second load changes nothing, which keeps references already handed out valid.
    if (cache)
        return;
    cache = std::make_unique<Cache>();
    auto& stato = cache->stato;
    auto& titoli = cache->titoli;
    auto& abbandoni = cache->abbandoni;
    auto& sesso = cache->sesso;
    auto& vuote = cache->vuote;
    const QString cartella = DefScritte::PercorsoImmagini;
    static const char* const nomiStato[5] = {"libero.png", "occupato.png", "disconnesso.png", "friend.png",
                                             "enemy.png"};
    for (int v = 0; v < 2; ++v) {
        for (int s = 0; s < 5; ++s) {
            // Presence pictures (slots 0 to 2) start at the corner, while the friend and
            // black-list marks (3 and 4) are set in by 6 pixels.
            const int xy = s < Amico ? 0 : 6;
            stato[v][s] = Dipingi(v, 32, 32, cartella + QLatin1String(nomiStato[s]), xy, xy);
        }
        // Stops one short: slot 4 keeps its default null picture, so asking for it is in range yet
        // draws nothing.
        for (int a = 0; a < Abbandoni - 1; ++a)
            abbandoni[v][a] = Dipingi(v, 32, 32, cartella + QStringLiteral("titoli\\a%1.png").arg(a), 3, 3);
        sesso[v][0] = Dipingi(v, 16, 32, cartella + QStringLiteral("simboloM.gif"), 0, 0);
        sesso[v][1] = Dipingi(v, 16, 32, cartella + QStringLiteral("simboloF.gif"), 0, 0);
        vuote[v] = Dipingi(v, 16, 32, cartella + QStringLiteral("v0.png"), 0, 0, 16, 32);
    }
    for (int n = 0; n < Titoli; ++n) {
        const QString file = cartella + QStringLiteral("titoli\\t%1.png").arg(n);
        titoli[0][n] = Dipingi(0, 32, 32, file, 0, 0, 32, 32);
        titoli[1][n] = Dipingi(1, 32, 32, file, 0, 0, 32, 32);
        // Cache variants 2 and 3 both use colour 2 and differ only in size, so here the cache
        // index is not always the colour index.
        titoli[2][n] = Dipingi(2, 20, 20, file, 0, 0, 20, 20);
        titoli[3][n] = Dipingi(2, 16, 16, file, 0, 0, 16, 16);
    }
}

void RilasciaIcone()
{
    cache.reset();
}

bool Caricate()
{
    return cache != nullptr;
}

namespace {

// The bounds are deduced from the array passed in, so variant 3 is accepted for titles but yields
// the null picture for presence. Negative values are turned away before the casts to size_t, which
// would make them huge.
template <size_t V, size_t S>
const QPixmap& Di(const std::array<std::array<QPixmap, S>, V>& cache, int variante, int slot)
{
    if (variante < 0 || variante >= int(V) || slot < 0 || slot >= int(S))
        return Nulla();
    return cache[size_t(variante)][size_t(slot)];
}

} // namespace

const QPixmap& IconeStato(int variante, int slot)
{
    return cache ? Di(cache->stato, variante, slot) : Nulla();
}

const QPixmap& IconeTitoli(int variante, int titolo)
{
    return cache ? Di(cache->titoli, variante, titolo) : Nulla();
}

const QPixmap& IconeAbbandoni(int variante, int slot)
{
    return cache ? Di(cache->abbandoni, variante, slot) : Nulla();
}

const QPixmap& IconeSesso(int variante, int slot)
{
    return cache ? Di(cache->sesso, variante, slot) : Nulla();
}

const QPixmap& IconeVuote(int variante)
{
    // The blanks have no slot dimension, so Di does not fit and the variant is checked here.
    return cache && (variante == 0 || variante == 1) ? cache->vuote[size_t(variante)] : Nulla();
}

} // namespace modIcone
