// One seat name label of up to two rows made of two ordinary labels and an optional image: the
// text's first line is the first row (with the image in front of it), the rest is the row below.
#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QWidget;

class MultiRowLabel
{
public:
    MultiRowLabel() = default;

    // The whole text of both rows. Setting it splits it at the first CR LF; positions stay where
    // they are, the second row sizes itself to its new text.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& testo);

    // Position in the container's pixels; setting one lays the rows out again.
    float Left() const { return left_; }
    void SetLeft(float x);
    float Top() const { return top_; }
    void SetTop(float y);

    float Width() const;
    // The second row counts only while it holds some text.
    float Height() const;

    // 24-bit RGB, red in the low byte, given to both rows.
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colore);

    // An outline of `spessore` pixels round the text of both rows, 24-bit RGB as ForeColor, so a
    // light text reads on the light strip of a seat; none when empty.
    std::optional<uint32_t> Contorno() const { return contorno_; }
    void SetContorno(std::optional<uint32_t> colore, int spessore = 1);

    // Shows or hides both rows and the image together.
    bool Visible() const { return visible_; }
    void SetVisible(bool visibile);

    // The widget that holds both rows; moving them into another one makes the first row 0.9 of
    // its width. The image stays where it is.
    QWidget* Container() const;
    void SetContainer(QWidget* contenitore);

    QFont Font() const;
    void SetFont(const QFont& font);
    // A new point size for both rows: the first row keeps its width and takes the height of the
    // new size, the second row sizes itself, and the rows are stacked again.
    void SetFontSize(float punti);

    // Binds the rows (and the image, or nullptr) and lays them out where the first label stands.
    void Init(QLabel* lbl1, QLabel* lbl2, QWidget* img);
    void Move(float left, std::optional<float> top = std::nullopt);

private:
    // Qt labels do not follow their text by themselves, so the second row is sized here after
    // every change of its text or font.
    void AdattaSecondaRiga();
    void VerificaLegata() const;

    QLabel* lbl1_ = nullptr;
    QLabel* lbl2_ = nullptr;
    QWidget* img_ = nullptr;
    QString caption_;
    // A caption has been written to the rows.
    bool scritta_ = false;
    float left_ = 0;
    float top_ = 0;
    uint32_t foreColor_ = 0;
    std::optional<uint32_t> contorno_;
    bool visible_ = false;
};
