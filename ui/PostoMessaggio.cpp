#include "ui/PostoMessaggio.h"

#include <algorithm>

namespace PostoMessaggio {

namespace {

bool Sgombro(const QRect& posto, const QList<QRect>& aperti)
{
    return std::none_of(aperti.begin(), aperti.end(),
                        [&](const QRect& altro) { return Nasconde(posto, altro) || Nasconde(altro, posto); });
}

// The box moved by `passi` steps from `inizio`, pushed back inside the area where it would leave
// it (a box larger than the area keeps its top left in view).
QRect Gradino(const QRect& box, QPoint inizio, int passi, const QRect& area)
{
    QPoint angolo = inizio + QPoint(passi * Passo, passi * Passo);
    angolo.setX(std::max(area.left(), std::min(angolo.x(), area.right() + 1 - box.width())));
    angolo.setY(std::max(area.top(), std::min(angolo.y(), area.bottom() + 1 - box.height())));
    return QRect(angolo, box.size());
}

} // namespace

bool Nasconde(const QRect& sopra, const QRect& sotto)
{
    return sopra.adjusted(-(Passo - 1), -(Passo - 1), Passo - 1, Passo - 1).contains(sotto);
}

QPoint Libero(const QRect& proposto, const QList<QRect>& aperti, const QRect& area)
{
    if (Sgombro(proposto, aperti))
        return proposto.topLeft();
    for (const QPoint inizio : {proposto.topLeft(), area.topLeft()}) {
        QRect precedente;
        for (int passi = inizio == proposto.topLeft() ? 1 : 0;; ++passi) {
            const QRect posto = Gradino(proposto, inizio, passi, area);
            // Pushed against both far edges: this cascade has no more places.
            if (posto == precedente)
                break;
            if (Sgombro(posto, aperti))
                return posto.topLeft();
            precedente = posto;
        }
    }
    return proposto.topLeft();
}

} // namespace PostoMessaggio
