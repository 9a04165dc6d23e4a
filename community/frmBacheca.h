// The trophy board: a narrow window that slides out of the profile window's right edge and shows,
// newest year first, the trophy pictures of the player whose profile is open. The server's board
// is read by a plain function; the window only lays it out, draws it and slides.
#pragma once

#include "ui/Superficie.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <vector>

// One year of the board: a trophy kind for each of nine sections (0 no trophy), of which the
// server fills the first two.
struct RigaBacheca
{
    std::array<int32_t, 9> Trofei{};
    int32_t Anno = 0;
};

// The board as read from the server's message.
struct DatiBacheca
{
    // Row 0 is year 0 with no trophies; every year met for the first time appends one row.
    std::vector<RigaBacheca> RigheBacheca{RigaBacheca{}};
    int32_t AnnoMassimo = 0;
    int32_t AnnoMinimo = 3000;
    // The larger of the two sections' counts: nothing is drawn when it is 0.
    int ContoMassimo = 0;

    // The first row of that year, or -1.
    int32_t TrovaAnno(int32_t anno) const;
    // The kind stored for the section and year; 0 when the year has no row.
    int32_t LeggiTrofeo(int sezione, int32_t anno) const;
    // A later entry for the same section and year replaces the earlier one.
    void AggiungiTrofeo(int sezione, int32_t anno, int32_t tipo);
};

// Reads the board from the whole message, header included: two sections, each a count byte and
// that many records of a 4-byte year and a kind byte. A count larger than the records that follow
// is error 9, raised before any record of that section is read.
DatiBacheca LeggiBacheca(const QByteArray& lista);

class frmBacheca : public QWidget
{
    Q_OBJECT

public:
    // Loaded for the profile window, which owns it: the board goes when the profile goes.
    explicit frmBacheca(QWidget* profilo);
    // Unloading turns the board's mark off, however the board goes.
    ~frmBacheca() override;

    static constexpr int Larghezza = 100;
    static constexpr int Altezza = 400;
    static constexpr int AltezzaTrascina = 22;
    // Pixels a slide step widens or narrows the board by.
    static constexpr int PassoScorrimento = 2;
    // Milliseconds between two slide steps: the board slides without holding the program in a loop.
    static constexpr int IntervalloScorrimento = 5;

    // Reads the board from the message (header included) and draws it; `nick` is the profile's.
    void SettaDati(const QString& nick, const QByteArray& lista);
    // Slides the board out from its current width to its full width.
    void ScorriFuori();
    // Slides the board in, then hides and unloads it.
    void chiudiBacheca();
    // Sliding out or in.
    bool Scorre() const { return verso_ != 0; }

    const DatiBacheca& Dati() const { return dati_; }

    // The picture of the board at its full size: the window shows its left part while it slides.
    Superficie* picBacheca;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void Scarica();
    void Disegna();
    void DisegnaBacheca();
    void Passo();

    DatiBacheca dati_;
    QTimer tmrScorri_;
    // 1 sliding out, -1 sliding in, 0 still.
    int verso_ = 0;
    bool trascina_ = false;
    QPoint presa_;
};

namespace Bacheca {

// The profile window's opening of the board that the server sent (the whole message, header
// included): marks the board open, loads, reads and draws it, places it at the profile's right
// edge centred on its height, shows it owned by the profile and slides it out. A message shorter
// than its counts says so in a message box over the profile; the board then stays loaded and
// hidden, and the mark stays on, so the next press of the trophy button closes it. Without a
// profile window nothing happens.
void ApriBacheca(QWidget* profilo, const QString& NickProfilo, const QByteArray& datiBac);
// The trophy button's closing while the mark is on: slides the board in and unloads it; with no
// board loaded it only turns the mark off.
void ChiudiBacheca();
// The profile's move timer: keeps the board at the profile's right edge, centred on its height.
void SeguiProfilo(QWidget* profilo);
// The board loaded now, or nullptr.
frmBacheca* Finestra();
// Where the board stands beside a profile window of this geometry.
QPoint PosizioneAccanto(const QRect& profilo);

} // namespace Bacheca
