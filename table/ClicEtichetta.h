// A click on a picture label, which has no click of its own: the left button released over the
// enabled label.
#pragma once

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QObject>

#include <functional>
#include <utility>

class ClicEtichetta : public QObject
{
public:
    // Lives as long as the label.
    ClicEtichetta(QLabel* etichetta, std::function<void()> azione)
        : QObject(etichetta), etichetta_(etichetta), azione_(std::move(azione))
    {
        etichetta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == etichetta_ && evento->type() == QEvent::MouseButtonRelease && etichetta_->isEnabled()) {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton && etichetta_->rect().contains(mouse->position().toPoint()))
                azione_();
        }
        return false;
    }

private:
    QLabel* etichetta_;
    std::function<void()> azione_;
};
