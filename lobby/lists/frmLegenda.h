// The icon legend: one fixed picture that explains the small pictures of the lobby's users grid
// (levels, abandon rates, presence, friend and black-list marks) and the trophies of the profile,
// drawn once when the window loads on its persistent image. Its controls are a close button and
// the drag band along the top.
#pragma once

#include "ui/Superficie.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class frmLegenda : public Superficie
{
    Q_OBJECT

public:
    frmLegenda();

    static constexpr int Larghezza = 620;
    static constexpr int Altezza = 600;
    // The band along the top that drags the window.
    static constexpr int AltezzaTrascina = 22;

    Superficie* cmdEsci;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Disegna();

    bool trascina_ = false;
    QPoint inizioTrascina_;
};

namespace Generale {

// The name of a level: the beginner's for 0, "Livello n" for 1 to 19, the elite's for 20, and
// nothing for any other number.
QString NomeLivello(uint8_t livello);

} // namespace Generale
