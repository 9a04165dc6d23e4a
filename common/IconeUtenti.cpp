/*
 * Decodes the title icons and one extra icon into images held in memory, from which the lookups
 * copy. Anticipa may start the decoding on another thread; CaricaIcone then collects that result,
 * or decodes on the spot, and fills the shared images. Until it has run, the lookups give null
 * images.
 */
#include "common/IconeUtenti.h"

#include "common/DefScritte.h"
#include "platform/Percorsi.h"

#include <QFileInfo>

#include <future>
#include <optional>

namespace IconeUtenti {

namespace {

struct Icone
{
    QString cartella;
    QImage titoli[11];
    QImage bl;
};

QImage Titoli[1][11];
QImage Bl;

Icone Leggi(const QString& cartella)
{
    Icone icone;
    icone.cartella = cartella;
    for (int j = 0; j <= 10; ++j) {
        const QString file = Percorsi::Risolvi(cartella + QStringLiteral("titoli\\icona_0_%1.gif").arg(j));
        icone.titoli[j] = QFileInfo::exists(file) ? QImage(file) : QImage();
    }
    icone.bl = QImage(Percorsi::Risolvi(cartella + QStringLiteral("bl.ico")));
    return icone;
}

std::future<Icone>& Anticipate()
{
    static std::future<Icone> icone;
    return icone;
}

} // namespace

void Anticipa()
{
    // A valid future is a decode not yet collected, so a second call starts nothing. The folder is
    // copied here, on the caller's thread.
    if (!Anticipate().valid())
        Anticipate() =
            std::async(std::launch::async, [cartella = DefScritte::PercorsoImmagini] { return Leggi(cartella); });
}

void CaricaIcone()
{
    // The icons decoded ahead count while the image folder is still the one they came from.
    std::optional<Icone> icone;
    // Waits for the thread if needed; get leaves the future invalid.
    if (Anticipate().valid())
        icone = Anticipate().get();
    if (!icone || icone->cartella != DefScritte::PercorsoImmagini)
        icone = Leggi(DefScritte::PercorsoImmagini);
    for (int j = 0; j <= 10; ++j)
        Titoli[0][j] = icone->titoli[j];
    Bl = icone->bl;
}

QImage Icona(int i, int j)
{
    if (i != 0 || j < 0 || j > 10)
        return {};
    return Titoli[0][j];
}

QImage IconaBl()
{
    return Bl;
}

} // namespace IconeUtenti
