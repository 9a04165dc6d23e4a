// The table cloth: one picture as large as the desktop work area, tiled once from nine border
// pieces of the program folder that the start-up reads. Every table window copies it as its background and tints
// it, so no table window reads or tiles the piece files itself.
#pragma once

#include "cards/CaricaCarte.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>

namespace SfondoTavolo {

// Every piece is drawn as a square of this side in pixels, whatever the size of its file.
constexpr int Lato = 100;
constexpr int NumeroPezzi = 9;

// The pieces by index: corners, edges and centre.
enum Pezzo : int {
    AngoloAltoSinistro = 0,
    AngoloAltoDestro = 1,
    AngoloBassoSinistro = 2,
    AngoloBassoDestro = 3,
    BordoBasso = 4,
    BordoSinistro = 5,
    BordoDestro = 6,
    Centrale = 7,
    BordoAlto = 8,
};

// The file of a piece 0-8: the program folder + "\immagini\as.gif" and so on. Empty outside 0-8.
QString FilePezzo(int indice);

// One square of the cloth: which piece, and its top left corner in pixels.
struct Quadrato
{
    int pezzo;
    QPoint posizione;
    bool operator==(const Quadrato&) const = default;
};

// The squares of a cloth of the given size in drawing order (corners, bottom edge, left edge, right
// edge, centre, top edge); a later square covers an earlier one where they overlap. Each run lays
// squares from 100 onwards while a square ends before the far border begins, then one closing
// square that ends exactly where the far border begins.
QList<Quadrato> Posa(QSize dimensione);

// Loads the nine pieces in index order; the cloth is tiled at the size of the work area after the
// login (PreparaTelo) or, at the latest, when first asked for. A piece that cannot be read throws (53 for a missing
// file, 481 for one that is not a picture): the pieces after it and the cloth are not loaded, and the start-up's
// failure path takes over.
void PrecaricaImmagini();

// The cloth tiled from the pieces at the given size; a missing piece leaves its squares out.
QImage Componi(const std::array<QImage, NumeroPezzi>& pezzi, QSize dimensione);

// Starts tiling the cloth on a thread, at the work area's size of now, so that the first table
// window finds it made; nothing when the pieces are not loaded or the cloth is made or being made.
void PreparaTelo();
// True once the cloth is made or no pieces wait for it (it is not being made any more).
bool TeloPronto();
// How many times this run has tiled a cloth (a test sees that the first table window takes the
// cloth tiled ahead).
int Tessiture();

// The pieces as last loaded (a null image for one not loaded).
const QImage& PezzoSfondo(int indice);

// The table windows' background: the tiled cloth, null before the start-up has read the pieces or
// when one failed. The first call after the pieces were loaded takes the cloth tiled ahead,
// waiting for it when it is still being tiled, or tiles it itself when none was started (or the
// work area has changed size since).
const QImage& picSfondoTavolo();

// Forgets the pieces and the cloth (a test that needs a fresh start).
void Dimentica();

} // namespace SfondoTavolo

// The table services as far as the cloth and the cards go: the start-up's preloading builds the
// cloth, the cards are loaded as before.
class TavoliSfondo : public TavoliCarte
{
public:
    void PrecaricaImmagini() override;
    // After the login: the cloth and the deck made ready on threads, the sound module loaded on a
    // turn of the event loop.
    void PreparaPrimoTavolo() override;
    // The start-up's table-option badges: no window of this client shows them (the tables grid and
    // the table detail write a table's options as text), so the start-up has nothing to draw.
    void DisegnaOpzioniTavolo() override {}
};
