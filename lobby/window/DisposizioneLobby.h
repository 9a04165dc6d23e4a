// Where every control of the lobby window goes: the window's size and scale on the work area, the
// panels' frames and bands, the controls of the users, tables, detail, chat and room panels and of
// the tournament panel, the grids' visible rows and column widths. Plain arithmetic on pixels, with
// no widget: the window measures what only its fonts and pictures know and applies the result.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

// What the layout cannot know by itself.
struct MisureLobby
{
    QRect area;                                    // the work area, with its origin
    double barra = 16;                             // the width of a vertical scroll bar
    double altezzaCerca = 19.2;                    // the search box's design height, before the load places it
    int altezzaLegenda = 17;                       // the legend label, sized to its caption in the shared font
    QSize riduci{20, 20}, chiudi{20, 20};          // the minimise and close pictures
    QSize etichettaSuono{0, 17};                   // lblSound
    QSize mostraTornei{0, 17}, noTerminati{0, 17}; // lblMostraTornei, lblNoTerminati
    QSize regolamento{0, 17}, tempoServer{0, 17};  // lblRegolamentoTornei, lblTempoServer
};

struct DisposizioneLobby
{
    static constexpr int AltezzaTestata = 110;

    QRect finestra; // on the screen
    float RapportoX = 1;
    float RapportoY = 1;

    // Controls by name: children of the window in window pixels; children of the tournament panel
    // and of the room-list panel in their panel's pixels. The text boxes are where the load places
    // them before their casing insets them (see Incassati).
    std::map<QString, QRect> controlli;
    // Painted on the window (or on the tournament panel, names beginning "tornei"): rounded panel
    // frames, light bands with rounded bottom corners and the thin light strips under two grids.
    std::map<QString, QRectF> cornici, bande, strisce;
    QRectF logo;

    // Visible rows: users, tables, tournaments, tournament information, tournament tables, entrants.
    int righeUtenti = 0, righeTavoli = 0, righeTornei = 0, righeInfoTorneo = 0, righeTavoliTorneo = 0,
        righeIscritti = 0;
    // Column widths of the grids the load sets, in pixels from column 0; a column not listed keeps
    // its own.
    std::map<QString, std::vector<int>> colonne;

    // The half-height bottom of the users panel and the bottom of the tables panel, in pixels.
    double fondoUtenti = 0, fondoTavoli = 0;

    const QRect& operator[](const QString& nome) const { return controlli.at(nome); }
};

// The text boxes that get a rounded casing, which moves each 5 px right and makes it 10 px
// narrower: the casing is always computed from the rectangle the load gave, so casing a box again
// (on each return to a table room) leaves it where it was.
QRect Incassato(const QRect& caricato);

DisposizioneLobby Disponi(const MisureLobby& misure);
