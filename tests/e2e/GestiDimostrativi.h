// The gestures of the end-to-end tests on the program's windows: a question window found and
// answered, a grid cell clicked, an item picked in the menu the next click opens.
#pragma once

#include "platform/Griglia.h"
#include "tables_setup/frmConferma.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdint>

// The question window open now of that kind, or none.
inline frmConferma* Domanda(int tipo)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frmConferma*>(w); c && c->isVisible() && c->Richiesta() == tipo)
            return c;
    return nullptr;
}

inline void Premi(QWidget* pulsante)
{
    QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(5, 5));
}

// The middle of a cell on view.
inline QPoint Cella(const Griglia& griglia, int32_t riga, int32_t colonna)
{
    const ModelloGriglia& g = griglia.Modello();
    int x = 0, y = 0;
    for (int32_t c = 0; c < colonna; ++c)
        x += g.ColWidth(c);
    for (int32_t r = 0; r < g.FixedRows(); ++r)
        y += g.RowHeight(r);
    for (int32_t r = std::max(g.TopRow(), g.FixedRows()); r < riga; ++r)
        y += g.RowHeight(r);
    return {x + g.ColWidth(colonna) / 2, y + g.RowHeight(riga) / 2};
}

// Picks the item of that name in the menu the next click brings, as the mouse would, once it is open.
class SceltaNelMenu
{
public:
    void Scegli(const QString& voce)
    {
        timer_.stop();
        timer_.disconnect();
        QTimer* t = &timer_;
        QObject::connect(t, &QTimer::timeout, t, [t, voce] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->objectName() == voce && a->isVisible()) {
                    t->stop();
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                    return;
                }
        });
        t->start(20);
    }
    void Ferma() { timer_.stop(); }

private:
    QTimer timer_;
};
