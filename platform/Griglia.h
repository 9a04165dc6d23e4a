// The list grid of the lobby windows: rows and columns with fixed header rows and columns, cell
// texts, colours and pictures, current cell and selected range, top row, column widths and
// alignments, row heights, in-place sorting by the grid's sort codes, redraw switched off while a
// list is written. ModelloGriglia holds all of it and can be driven without painting; Griglia
// paints it and reports the mouse. Rows and columns count from 0, fixed ones included;
// sizes are pixels.
#pragma once

#include <QAbstractScrollArea>
#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Alignment codes of texts and pictures in a cell, as the grid numbers them.
namespace AllineamentoGriglia {
inline constexpr int SinistraAlto = 0;
inline constexpr int SinistraCentro = 1;
inline constexpr int SinistraBasso = 2;
inline constexpr int CentroAlto = 3;
inline constexpr int CentroCentro = 4;
inline constexpr int CentroBasso = 5;
inline constexpr int DestraAlto = 6;
inline constexpr int DestraCentro = 7;
inline constexpr int DestraBasso = 8;
inline constexpr int Generale = 9; // texts: numbers right, other texts left, both centred vertically
inline constexpr int Estendi = 9;  // pictures: stretched over the whole cell
} // namespace AllineamentoGriglia

// Sort codes: 2k - 1 ascending and 2k descending for kind k = 1 generic (numbers before texts,
// numbers by value, texts without regard to case), 2 numeric (the leading number of the text),
// 3 text without regard to case, 4 text.
namespace OrdinamentoGriglia {
inline constexpr int Nessuno = 0;
inline constexpr int GenericoCrescente = 1;
inline constexpr int GenericoDecrescente = 2;
inline constexpr int NumericoCrescente = 3;
inline constexpr int NumericoDecrescente = 4;
inline constexpr int TestoCrescente = 5;
inline constexpr int TestoDecrescente = 6;
inline constexpr int TestoEsattoCrescente = 7;
inline constexpr int TestoEsattoDecrescente = 8;
} // namespace OrdinamentoGriglia

// A row or column number outside the grid.
inline constexpr int32_t ErroreIndiceGriglia = 381;

class ModelloGriglia : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class ModoSelezione { Libera, PerRiga, PerColonna };

    explicit ModelloGriglia(QObject* genitore = nullptr);

    int32_t Rows() const { return static_cast<int32_t>(righe_.size()); }
    void SetRows(int32_t righe);
    int32_t Cols() const { return colonne_; }
    void SetCols(int32_t colonne);
    int32_t FixedRows() const { return righeFisse_; }
    void SetFixedRows(int32_t righe);
    int32_t FixedCols() const { return colonneFisse_; }
    void SetFixedCols(int32_t colonne);

    QString TextMatrix(int32_t riga, int32_t colonna) const;
    void SetTextMatrix(int32_t riga, int32_t colonna, const QString& testo);

    // The current cell; setting it also collapses the selection onto it, as the grid does.
    int32_t Row() const { return riga_; }
    void SetRow(int32_t riga);
    int32_t Col() const { return colonna_; }
    void SetCol(int32_t colonna);
    // The other corner of the selected range.
    int32_t RowSel() const { return rigaSel_; }
    void SetRowSel(int32_t riga);
    int32_t ColSel() const { return colonnaSel_; }
    void SetColSel(int32_t colonna);
    bool Selezionata(int32_t riga, int32_t colonna) const;

    // The first scrolling row on view (at least FixedRows).
    int32_t TopRow() const { return rigaAlta_; }
    void SetTopRow(int32_t riga);
    int32_t LeftCol() const { return colonnaSinistra_; }
    void SetLeftCol(int32_t colonna);

    int32_t RowHeight(int32_t riga) const;
    // -1 sets every row.
    void SetRowHeight(int32_t riga, int32_t altezza);
    int32_t ColWidth(int32_t colonna) const;
    // -1 sets every column.
    void SetColWidth(int32_t colonna, int32_t larghezza);
    int ColAlignment(int32_t colonna) const;
    void SetColAlignment(int32_t colonna, int allineamento);
    int AltezzaRigaPredefinita() const { return altezzaPredefinita_; }
    void SetAltezzaRigaPredefinita(int altezza);

    std::optional<QColor> CellForeColor(int32_t riga, int32_t colonna) const;
    void SetCellForeColor(int32_t riga, int32_t colonna, const QColor& colore);
    std::optional<QColor> CellBackColor(int32_t riga, int32_t colonna) const;
    void SetCellBackColor(int32_t riga, int32_t colonna, const QColor& colore);
    QPixmap CellPicture(int32_t riga, int32_t colonna) const;
    int CellPictureAlignment(int32_t riga, int32_t colonna) const;
    // A null picture removes it.
    void SetCellPicture(int32_t riga, int32_t colonna, const QPixmap& immagine,
                        int allineamento = AllineamentoGriglia::SinistraAlto);

    // Mail: a cell's own weight over the grid font's (the mailbox's unread mails are bold, the
    // read ones not); unset, the cell is painted in the grid's font.
    std::optional<bool> CellFontBold(int32_t riga, int32_t colonna) const;
    void SetCellFontBold(int32_t riga, int32_t colonna, bool grassetto);

    // Sorts the rows from Row to RowSel by the columns from Col to ColSel, left to right. Rows
    // that compare equal keep their order; each row moves with its colours, pictures and height.
    void SetSort(int codice);

    // Empties every cell: texts, colours and pictures. Rows, columns and sizes stay.
    void Clear();
    // Inserts a row at `indice` (at the end for -1) with the tab-separated texts.
    void AddItem(const QString& voce, int32_t indice = -1);
    void RemoveItem(int32_t indice);

    // While off, changes do not repaint the view; switching it on repaints once.
    bool Redraw() const { return ridisegna_; }
    void SetRedraw(bool ridisegna);

    ModoSelezione SelectionMode() const { return modoSelezione_; }
    void SetSelectionMode(ModoSelezione modo) { modoSelezione_ = modo; }
    bool WordWrap() const { return aCapo_; }
    void SetWordWrap(bool aCapo);

    // Colours of the cells, the fixed cells, the selection, the area below the rows and the lines.
    QColor BackColor, ForeColor, BackColorFixed, ForeColorFixed, BackColorSel, ForeColorSel, BackColorBkg, GridColor,
        GridColorFixed;

    // For the chat grids: the newest line is the current cell without being painted as a
    // selection (which would hide its colour), and with word wrap on, a word wider than the cell
    // breaks instead of being cut off at the cell's edge; every other word still goes whole to the
    // next line.
    bool EvidenziaSelezione = true;
    bool SpezzaParole = false;

    // The whole grid for a view of Qt's: every row and column, the colours, pictures and
    // alignments as the usual roles.
    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;

signals:
    // Anything that changes what the view shows or where.
    void Cambiato();

private:
    struct Cella
    {
        QString testo;
        std::optional<QColor> primoPiano;
        std::optional<QColor> sfondo;
        QPixmap immagine;
        int allineamentoImmagine = AllineamentoGriglia::SinistraAlto;
        std::optional<bool> grassetto;
    };
    struct Riga
    {
        std::vector<Cella> celle;
        int altezza = -1; // -1: the default height
    };

    void ControllaRiga(int32_t riga) const;
    void ControllaColonna(int32_t colonna) const;
    Cella& CellaDi(int32_t riga, int32_t colonna);
    const Cella& CellaDi(int32_t riga, int32_t colonna) const;
    void Limita();
    void Avvisa();

    std::vector<Riga> righe_;
    std::vector<int> larghezze_;
    std::vector<int> allineamenti_;
    int32_t colonne_ = 0;
    int32_t righeFisse_ = 1;
    int32_t colonneFisse_ = 1;
    int32_t riga_ = 1;
    int32_t colonna_ = 1;
    int32_t rigaSel_ = 1;
    int32_t colonnaSel_ = 1;
    int32_t rigaAlta_ = 1;
    int32_t colonnaSinistra_ = 1;
    int altezzaPredefinita_ = 20;
    int larghezzaPredefinita_ = 64;
    bool ridisegna_ = true;
    bool aCapo_ = false;
    ModoSelezione modoSelezione_ = ModoSelezione::Libera;
};

// Keeps a grid's redraw off while it is written and switches it on again however the writing
// ends, so that a failing list never leaves a grid that no longer paints.
class RidisegnoSospeso
{
public:
    explicit RidisegnoSospeso(ModelloGriglia& g) : g_(g) { g_.SetRedraw(false); }
    ~RidisegnoSospeso() { g_.SetRedraw(true); }
    RidisegnoSospeso(const RidisegnoSospeso&) = delete;
    RidisegnoSospeso& operator=(const RidisegnoSospeso&) = delete;

private:
    ModelloGriglia& g_;
};

class Griglia : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit Griglia(QWidget* genitore = nullptr);

    ModelloGriglia& Modello() { return modello_; }
    const ModelloGriglia& Modello() const { return modello_; }

    // The row and column under the mouse at its last move or press (-1 outside the cells).
    int32_t MouseRow() const { return rigaMouse_; }
    int32_t MouseCol() const { return colonnaMouse_; }
    // The cell at a point of the grid, or -1.
    int32_t RigaIn(int y) const;
    int32_t ColonnaIn(int x) const;

    enum class BarreScorrimento { Nessuna, Orizzontale, Verticale, Entrambe };
    void SetScrollBars(BarreScorrimento barre);

    // Repaints now.
    void Refresh();

    // The height a text needs in a cell of the column, wrapped as the grid paints it in its font
    // (with word wrap on).
    int AltezzaTestoInCella(int32_t colonna, const QString& testo) const;

    // The whole grid as it is painted, for a look without a screen.
    QImage Fotografia();

signals:
    void Click();
    void DblClick();
    void MouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void MouseMove(Qt::MouseButtons pulsanti, Qt::KeyboardModifiers tasti, int x, int y);
    void MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void Scroll();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Dipingi(QPainter& pittore, const QRect& area);
    void DipingiCella(QPainter& pittore, const QRect& rettangolo, int32_t riga, int32_t colonna);
    void AggiornaBarre();
    int32_t RigaAltaMassima() const;
    int32_t ColonnaSinistraMassima() const;
    void Seleziona(int32_t riga, int32_t colonna, bool estendi);
    void Traccia(const QPoint& punto);

    ModelloGriglia modello_;
    int32_t rigaMouse_ = -1;
    int32_t colonnaMouse_ = -1;
    bool premuto_ = false;
    bool aggiornaBarre_ = false;
};
