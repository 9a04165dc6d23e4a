#include "common/IconeUtenti.h"

#include "common/DefScritte.h"
#include "platform/Percorsi.h"

#include <QFileInfo>

namespace IconeUtenti {

namespace {

QImage Titoli[1][11];
QImage Bl;

} // namespace

void CaricaIcone()
{
    for (int j = 0; j <= 10; ++j) {
        const QString file =
            Percorsi::Risolvi(DefScritte::PercorsoImmagini + QStringLiteral("titoli\\icona_0_%1.gif").arg(j));
        Titoli[0][j] = QFileInfo::exists(file) ? QImage(file) : QImage();
    }
    Bl = QImage(Percorsi::Risolvi(DefScritte::PercorsoImmagini + QStringLiteral("bl.ico")));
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
