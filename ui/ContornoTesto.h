// An outline round what a widget paints: the widget's own pixels drawn again in one colour,
// shifted up to a few pixels every way, under the widget itself. A light text (white digits, a
// white name) on a light ground reads by its outline, and the text keeps its own colour.
#pragma once

#include <QColor>
#include <QGraphicsEffect>

class ContornoTesto : public QGraphicsEffect
{
    Q_OBJECT

public:
    // `spessore` pixels of outline round every painted pixel, at least 1.
    ContornoTesto(const QColor& colore, int spessore, QObject* genitore = nullptr);

    QColor Colore() const { return colore_; }
    void SetColore(const QColor& colore);
    int Spessore() const { return spessore_; }

protected:
    QRectF boundingRectFor(const QRectF& rettangolo) const override;
    void draw(QPainter* pittore) override;

private:
    QColor colore_;
    int spessore_;
};
