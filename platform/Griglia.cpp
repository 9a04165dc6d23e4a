/*
 * Implements a spreadsheet-like grid as a table model and a scroll area that paints it. The model
 * owns the cells, the sizes, the current cell with its selection and the first row and column on
 * view; its setters check their indexes, change that state and announce it through Avvisa. The
 * view answers the announcement by bringing its scroll bars in line and asking for a repaint,
 * unless redrawing is switched off. Mouse, wheel, keys and scroll bars change nothing in the view
 * directly: they go through the model's setters and come back as the same announcement. Painting
 * and finding the cell under the pointer walk the same sequence, the fixed rows and columns first
 * and then the scrolling ones from the first on view.
 */
#include "platform/Griglia.h"

#include "platform/Errore.h"
#include "platform/VbNumeri.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

ErroreVB ErroreIndice()
{
    return ErroreVB(ErroreIndiceGriglia, QStringLiteral("Indice non compreso nell'intervallo"));
}

// Tells whether a text reads as a number without letting the conversion's error out: an ErroreVB
// becomes an empty result, and so does blank text, which therefore sorts and aligns as text.
std::optional<double> ComeNumero(const QString& testo)
{
    if (testo.trimmed().isEmpty())
        return std::nullopt;
    try {
        return Vb::CDbl(testo);
    } catch (const ErroreVB&) {
        return std::nullopt;
    }
}

// Gives -1, 0 or 1 using nothing but the less-than operator: Segno(2.0, 5.0) is -1, and two values
// of which neither is less count as equal.
template <typename T> int Segno(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares two cells for SetSort, which derives `tipo` from its sort code. The kinds differ
// visibly on "9" and "10": by value 9 comes first, as plain text "10" does, because '1' precedes
// '9'. Text results are clamped because QString::compare promises only a sign, not a size.
int ConfrontaTesti(const QString& a, const QString& b, int tipo)
{
    switch (tipo) {
    case 1: {
        // Generic: what reads as a number sorts by value and before any other text.
        const auto na = ComeNumero(a);
        const auto nb = ComeNumero(b);
        if (na && nb)
            return Segno(*na, *nb);
        if (na)
            return -1;
        if (nb)
            return 1;
        return std::clamp(QString::compare(a, b, Qt::CaseInsensitive), -1, 1);
    }
    // Both texts are read with Val, with no test of whether they are numbers, so unlike the
    // generic kind this one does not set other texts apart.
    case 2:
        return Segno(Vb::Val(a), Vb::Val(b));
    case 3:
        return std::clamp(QString::compare(a, b, Qt::CaseInsensitive), -1, 1);
    default:
        return std::clamp(QString::compare(a, b, Qt::CaseSensitive), -1, 1);
    }
}

// Turns a grid alignment code into Qt flags. Codes 0 to 8 run down three columns of three
// positions: 7 gives 7 / 3 = 2, right, and 7 % 3 = 1, vertically centred. The general code, or one
// out of range, lets the text decide: right for a number, left for anything else.
Qt::Alignment AllineamentoQt(int codice, const QString& testo)
{
    Qt::Alignment orizzontale;
    Qt::Alignment verticale;
    if (codice == AllineamentoGriglia::Generale || codice < 0 || codice > 9) {
        orizzontale = ComeNumero(testo) ? Qt::AlignRight : Qt::AlignLeft;
        verticale = Qt::AlignVCenter;
    } else {
        const int colonna = codice / 3;
        const int riga = codice % 3;
        orizzontale = colonna == 0 ? Qt::AlignLeft : (colonna == 1 ? Qt::AlignHCenter : Qt::AlignRight);
        verticale = riga == 0 ? Qt::AlignTop : (riga == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
    }
    return orizzontale | verticale;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Model

ModelloGriglia::ModelloGriglia(QObject* genitore) : QAbstractTableModel(genitore)
{
    BackColor = QColor(255, 255, 255);
    ForeColor = QColor(0, 0, 0);
    BackColorFixed = QColor(236, 233, 216);
    ForeColorFixed = QColor(0, 0, 0);
    BackColorSel = QColor(49, 106, 197);
    ForeColorSel = QColor(255, 255, 255);
    BackColorBkg = QColor(128, 128, 128);
    GridColor = QColor(192, 192, 192);
    GridColorFixed = QColor(0, 0, 0);
    // The rows made by the next call take their number of cells from the column count set here.
    SetCols(2);
    SetRows(2);
}

// Accepts 0 to Rows() - 1. The -1 that some setters take for "all rows" has to be handled before
// this check, which refuses it.
void ModelloGriglia::ControllaRiga(int32_t riga) const
{
    if (riga < 0 || riga >= Rows())
        throw ErroreIndice();
}

void ModelloGriglia::ControllaColonna(int32_t colonna) const
{
    if (colonna < 0 || colonna >= colonne_)
        throw ErroreIndice();
}

// Both indexes are checked before the vectors are touched, so a bad one throws with nothing
// changed. The reference stays good only until rows or columns are added, removed or sorted.
ModelloGriglia::Cella& ModelloGriglia::CellaDi(int32_t riga, int32_t colonna)
{
    ControllaRiga(riga);
    ControllaColonna(colonna);
    return righe_[static_cast<size_t>(riga)].celle[static_cast<size_t>(colonna)];
}

const ModelloGriglia::Cella& ModelloGriglia::CellaDi(int32_t riga, int32_t colonna) const
{
    ControllaRiga(riga);
    ControllaColonna(colonna);
    return righe_[static_cast<size_t>(riga)].celle[static_cast<size_t>(colonna)];
}

// Pulls the current cell, the selection's other end and the first row and column on view back
// inside the grid after its size or fixed part changes. With 3 rows left, a current row of 7
// becomes 2; in an empty grid the indexes become 0 although no such cell exists, so users of them
// must test for emptiness.
void ModelloGriglia::Limita()
{
    const int32_t ultimaRiga = std::max(0, Rows() - 1);
    const int32_t ultimaColonna = std::max(0, colonne_ - 1);
    riga_ = std::clamp(riga_, 0, ultimaRiga);
    rigaSel_ = std::clamp(rigaSel_, 0, ultimaRiga);
    colonna_ = std::clamp(colonna_, 0, ultimaColonna);
    colonnaSel_ = std::clamp(colonnaSel_, 0, ultimaColonna);
    // std::clamp needs its lower bound not above the upper one. With 2 rows, both fixed, the last
    // row is 1 and the lower bound becomes min(2, 1) = 1 instead of 2.
    rigaAlta_ = std::clamp(rigaAlta_, std::min(righeFisse_, ultimaRiga), std::max(ultimaRiga, 0));
    colonnaSinistra_ = std::clamp(colonnaSinistra_, std::min(colonneFisse_, ultimaColonna), ultimaColonna);
}

void ModelloGriglia::Avvisa()
{
    emit Cambiato();
}

void ModelloGriglia::SetRows(int32_t righe)
{
    // The grid may not shrink below its fixed rows, which are to be reduced first. The same test
    // turns down negative counts as long as the fixed count is not negative.
    if (righe < righeFisse_)
        throw ErroreIndice();
    beginResetModel();
    Riga vuota;
    // CellaDi checks a column against colonne_ alone, so a row must hold that many cells from the
    // moment it exists. Rows that remain keep their contents; those cut off lose them.
    vuota.celle.resize(static_cast<size_t>(colonne_));
    righe_.resize(static_cast<size_t>(righe), vuota);
    // Done before the reset ends, so that whoever answers the end of the reset already finds valid
    // indexes.
    Limita();
    endResetModel();
    Avvisa();
}

void ModelloGriglia::SetCols(int32_t colonne)
{
    if (colonne < colonneFisse_)
        throw ErroreIndice();
    beginResetModel();
    colonne_ = colonne;
    // The cells of each row, the widths and the alignments are parallel to the column count and
    // must change with it, as the accessors index them after checking only that count.
    for (Riga& riga : righe_)
        riga.celle.resize(static_cast<size_t>(colonne));
    // A width of -1 stands for "no width of its own" and is read as the default by ColWidth.
    // Columns that already exist keep theirs.
    larghezze_.resize(static_cast<size_t>(colonne), -1);
    allineamenti_.resize(static_cast<size_t>(colonne), AllineamentoGriglia::Generale);
    Limita();
    endResetModel();
    Avvisa();
}

void ModelloGriglia::SetFixedRows(int32_t righe)
{
    // All the rows may be fixed, so a count equal to Rows() passes; Limita then brings the first
    // row on view back to an existing one.
    if (righe < 0 || righe > Rows())
        throw ErroreIndice();
    righeFisse_ = righe;
    rigaAlta_ = std::max(rigaAlta_, righe);
    Limita();
    Avvisa();
}

void ModelloGriglia::SetFixedCols(int32_t colonne)
{
    if (colonne < 0 || colonne > colonne_)
        throw ErroreIndice();
    colonneFisse_ = colonne;
    colonnaSinistra_ = std::max(colonnaSinistra_, colonne);
    Limita();
    Avvisa();
}

QString ModelloGriglia::TextMatrix(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).testo;
}

void ModelloGriglia::SetTextMatrix(int32_t riga, int32_t colonna, const QString& testo)
{
    CellaDi(riga, colonna).testo = testo;
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    Avvisa();
}

// Moves the current row and folds the selection onto it. A range of rows is therefore selected by
// calling SetRow first and SetRowSel afterwards; the other way round the range is lost. SetCol and
// SetColSel go together in the same way.
void ModelloGriglia::SetRow(int32_t riga)
{
    ControllaRiga(riga);
    riga_ = rigaSel_ = riga;
    Avvisa();
}

void ModelloGriglia::SetCol(int32_t colonna)
{
    ControllaColonna(colonna);
    colonna_ = colonnaSel_ = colonna;
    Avvisa();
}

void ModelloGriglia::SetRowSel(int32_t riga)
{
    ControllaRiga(riga);
    rigaSel_ = riga;
    Avvisa();
}

void ModelloGriglia::SetColSel(int32_t colonna)
{
    ControllaColonna(colonna);
    colonnaSel_ = colonna;
    Avvisa();
}

// The current cell and the selection's end are opposite corners in no fixed order, both included:
// current row 5 with end row 2 covers rows 2 to 5.
bool ModelloGriglia::Selezionata(int32_t riga, int32_t colonna) const
{
    return riga >= std::min(riga_, rigaSel_) && riga <= std::max(riga_, rigaSel_) &&
           colonna >= std::min(colonna_, colonnaSel_) && colonna <= std::max(colonna_, colonnaSel_);
}

void ModelloGriglia::SetTopRow(int32_t riga)
{
    ControllaRiga(riga);
    // Fixed rows do not scroll, so asking for one gives the first row below them: with 1 fixed
    // row, 0 becomes 1. The value is not limited by what fills the view, as the model does not
    // know its height; the view applies RigaAltaMassima when it reads it.
    rigaAlta_ = std::max(riga, righeFisse_);
    Limita();
    Avvisa();
}

void ModelloGriglia::SetLeftCol(int32_t colonna)
{
    ControllaColonna(colonna);
    colonnaSinistra_ = std::max(colonna, colonneFisse_);
    Limita();
    Avvisa();
}

// A negative stored height means the row follows the default and changes with it. Zero is a real
// height: such a row is neither painted nor found under the pointer.
int32_t ModelloGriglia::RowHeight(int32_t riga) const
{
    ControllaRiga(riga);
    const int altezza = righe_[static_cast<size_t>(riga)].altezza;
    return altezza < 0 ? altezzaPredefinita_ : altezza;
}

void ModelloGriglia::SetRowHeight(int32_t riga, int32_t altezza)
{
    // Negative heights become 0 here, so the marker for "default height" cannot be stored through
    // this setter and a row given a height keeps one of its own.
    altezza = std::max(altezza, 0);
    if (riga == -1) {
        for (Riga& r : righe_)
            r.altezza = altezza;
    } else {
        ControllaRiga(riga);
        righe_[static_cast<size_t>(riga)].altezza = altezza;
    }
    Avvisa();
}

int32_t ModelloGriglia::ColWidth(int32_t colonna) const
{
    ControllaColonna(colonna);
    const int larghezza = larghezze_[static_cast<size_t>(colonna)];
    return larghezza < 0 ? larghezzaPredefinita_ : larghezza;
}

void ModelloGriglia::SetColWidth(int32_t colonna, int32_t larghezza)
{
    larghezza = std::max(larghezza, 0);
    if (colonna == -1) {
        // Reaches the columns that exist now; ones added later by SetCols start from the default
        // width again.
        std::fill(larghezze_.begin(), larghezze_.end(), larghezza);
    } else {
        ControllaColonna(colonna);
        larghezze_[static_cast<size_t>(colonna)] = larghezza;
    }
    Avvisa();
}

int ModelloGriglia::ColAlignment(int32_t colonna) const
{
    ControllaColonna(colonna);
    return allineamenti_[static_cast<size_t>(colonna)];
}

void ModelloGriglia::SetColAlignment(int32_t colonna, int allineamento)
{
    ControllaColonna(colonna);
    allineamenti_[static_cast<size_t>(colonna)] = allineamento;
    Avvisa();
}

void ModelloGriglia::SetAltezzaRigaPredefinita(int altezza)
{
    altezzaPredefinita_ = std::max(altezza, 0);
    Avvisa();
}

std::optional<QColor> ModelloGriglia::CellForeColor(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).primoPiano;
}

void ModelloGriglia::SetCellForeColor(int32_t riga, int32_t colonna, const QColor& colore)
{
    CellaDi(riga, colonna).primoPiano = colore;
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    Avvisa();
}

// An empty result means the cell has no background of its own, and painting takes the fixed or the
// normal colour of the grid. An own colour, once set, goes away with Clear.
std::optional<QColor> ModelloGriglia::CellBackColor(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).sfondo;
}

void ModelloGriglia::SetCellBackColor(int32_t riga, int32_t colonna, const QColor& colore)
{
    CellaDi(riga, colonna).sfondo = colore;
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    Avvisa();
}

QPixmap ModelloGriglia::CellPicture(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).immagine;
}

int ModelloGriglia::CellPictureAlignment(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).allineamentoImmagine;
}

// Three states: empty leaves the grid's font as it is, while true and false both override it, so
// false gives plain text even in a grid with a bold font.
std::optional<bool> ModelloGriglia::CellFontBold(int32_t riga, int32_t colonna) const
{
    return CellaDi(riga, colonna).grassetto;
}

void ModelloGriglia::SetCellFontBold(int32_t riga, int32_t colonna, bool grassetto)
{
    CellaDi(riga, colonna).grassetto = grassetto;
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    Avvisa();
}

// A null pixmap takes the picture away, since both data() and the painting skip null ones.
void ModelloGriglia::SetCellPicture(int32_t riga, int32_t colonna, const QPixmap& immagine, int allineamento)
{
    Cella& cella = CellaDi(riga, colonna);
    cella.immagine = immagine;
    cella.allineamentoImmagine = allineamento;
    emit dataChanged(index(riga, colonna), index(riga, colonna));
    Avvisa();
}

// Sorts the rows from the current one to the selection's end, comparing the selected columns from
// left to right until two differ. Whole rows move, with their heights, colours and pictures. Rows
// outside the range stay put, so the selection must be set first: with a single row selected
// nothing moves. Fixed rows take part if the range includes them.
void ModelloGriglia::SetSort(int codice)
{
    if (codice == OrdinamentoGriglia::Nessuno)
        return;
    if (codice < OrdinamentoGriglia::GenericoCrescente || codice > OrdinamentoGriglia::TestoEsattoDecrescente)
        throw ErroreVB::Standard(Errori::ChiamataNonValida);
    // An empty grid still has current indexes of 0, and the range built from them would reach past
    // the end of the rows.
    if (Rows() == 0 || colonne_ == 0)
        return;
    // Codes come in pairs, ascending then descending: 5 gives (5 + 1) / 2 = 3 and is odd, so
    // ascending; 6 gives 7 / 2 = 3 too and is even, so descending.
    const int tipo = (codice + 1) / 2;
    const bool decrescente = codice % 2 == 0;
    const size_t primaRiga = static_cast<size_t>(std::min(riga_, rigaSel_));
    const size_t ultimaRiga = static_cast<size_t>(std::max(riga_, rigaSel_));
    const size_t primaColonna = static_cast<size_t>(std::min(colonna_, colonnaSel_));
    const size_t ultimaColonna = static_cast<size_t>(std::max(colonna_, colonnaSel_));
    auto confronta = [&](const Riga& a, const Riga& b) {
        for (size_t c = primaColonna; c <= ultimaColonna; ++c) {
            const int esito = ConfrontaTesti(a.celle[c].testo, b.celle[c].testo, tipo);
            if (esito != 0)
                return esito;
        }
        return 0;
    };
    beginResetModel();
    std::stable_sort(righe_.begin() + static_cast<std::ptrdiff_t>(primaRiga),
                     righe_.begin() + static_cast<std::ptrdiff_t>(ultimaRiga) + 1, [&](const Riga& a, const Riga& b) {
                         // Descending order turns the comparison round instead of reversing the
                         // sorted rows, so rows that compare equal keep their earlier order both
                         // ways.
                         return decrescente ? confronta(a, b) > 0 : confronta(a, b) < 0;
                     });
    endResetModel();
    Avvisa();
}

// Empties the fixed cells as well, with their colours, pictures and bold settings. The number of
// rows and columns, their sizes, the alignments and the selection stay.
void ModelloGriglia::Clear()
{
    for (Riga& riga : righe_)
        for (Cella& cella : riga.celle)
            cella = Cella();
    if (Rows() > 0 && colonne_ > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, colonne_ - 1));
    Avvisa();
}

void ModelloGriglia::AddItem(const QString& voce, int32_t indice)
{
    // -1 means after the last row. An index equal to Rows() is accepted too and does the same,
    // which is why the range test is not ControllaRiga.
    if (indice == -1)
        indice = Rows();
    if (indice < 0 || indice > Rows())
        throw ErroreIndice();
    Riga riga;
    riga.celle.resize(static_cast<size_t>(colonne_));
    const QStringList testi = voce.split(QLatin1Char('\t'));
    // Tabs separate the cells. In a grid of 3 columns a text with one tab fills two cells and
    // leaves the third empty; fields beyond the last column are dropped.
    for (qsizetype c = 0; c < testi.size() && c < colonne_; ++c)
        riga.celle[static_cast<size_t>(c)].testo = testi[c];
    beginInsertRows({}, indice, indice);
    // Current row, selection and first row on view keep their numbers, so after an insertion above
    // them they refer to the row that moved into that place.
    righe_.insert(righe_.begin() + indice, std::move(riga));
    endInsertRows();
    Avvisa();
}

void ModelloGriglia::RemoveItem(int32_t indice)
{
    ControllaRiga(indice);
    // Once only fixed rows are left none can be removed, which keeps the row count from falling
    // below the fixed count. What counts is how many rows there are, not which one is asked for.
    if (Rows() <= righeFisse_)
        throw ErroreIndice();
    beginRemoveRows({}, indice, indice);
    righe_.erase(righe_.begin() + indice);
    endRemoveRows();
    Limita();
    Avvisa();
}

void ModelloGriglia::SetRedraw(bool ridisegna)
{
    // The flag changes before the announcement: switching redrawing on lets this very announcement
    // through, and the view catches up in one go with the changes made meanwhile.
    ridisegna_ = ridisegna;
    Avvisa();
}

void ModelloGriglia::SetWordWrap(bool aCapo)
{
    aCapo_ = aCapo;
    Avvisa();
}

int ModelloGriglia::rowCount(const QModelIndex& genitore) const
{
    // A table's cells have no children, and Qt expects a count of 0 for a valid parent.
    return genitore.isValid() ? 0 : Rows();
}

int ModelloGriglia::columnCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : colonne_;
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const
{
    // An outdated index gets an empty value here; CellaDi would throw, and Qt code asking for data
    // does not expect exceptions.
    if (!indice.isValid() || indice.row() >= Rows() || indice.column() >= colonne_)
        return {};
    const Cella& cella = CellaDi(indice.row(), indice.column());
    const bool fissa = indice.row() < righeFisse_ || indice.column() < colonneFisse_;
    switch (ruolo) {
    case Qt::DisplayRole:
        return cella.testo;
    case Qt::ForegroundRole:
        return cella.primoPiano.value_or(fissa ? ForeColorFixed : ForeColor);
    case Qt::BackgroundRole:
        return cella.sfondo.value_or(fissa ? BackColorFixed : BackColor);
    case Qt::DecorationRole:
        return cella.immagine.isNull() ? QVariant() : QVariant(cella.immagine);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AllineamentoQt(allineamenti_[static_cast<size_t>(indice.column())], cella.testo));
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// View

Griglia::Griglia(QWidget* genitore) : QAbstractScrollArea(genitore)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the cell under the
    // pointer would not follow a plain hover.
    viewport()->setMouseTracking(true);
    // Rows without a height of their own are the font's height plus 4 pixels: 20 for a font 16
    // high.
    modello_.SetAltezzaRigaPredefinita(fontMetrics().height() + 4);
    connect(&modello_, &ModelloGriglia::Cambiato, this, [this] {
        if (!modello_.Redraw())
            return;
        AggiornaBarre();
        viewport()->update();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
        // AggiornaBarre sets the bars from the model; without this test its own changes would come
        // back as scrolling and emit Scroll.
        if (aggiornaBarre_)
            return;
        // The bar counts scrolling rows only: with 1 fixed row, value 4 is row 5. In an empty grid
        // the limit is -1, which the next test turns away.
        const int32_t riga = std::min(modello_.FixedRows() + valore, modello_.Rows() - 1);
        if (riga >= 0 && riga != modello_.TopRow()) {
            modello_.SetTopRow(riga);
            emit Scroll();
        }
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int valore) {
        if (aggiornaBarre_)
            return;
        const int32_t colonna = std::min(modello_.FixedCols() + valore, modello_.Cols() - 1);
        if (colonna >= 0 && colonna != modello_.LeftCol()) {
            modello_.SetLeftCol(colonna);
            emit Scroll();
        }
    });
    AggiornaBarre();
}

// An allowed bar still appears only when needed. Forbidding a bar only hides it; the wheel and the
// keys go on scrolling through the model.
void Griglia::SetScrollBars(BarreScorrimento barre)
{
    const bool orizzontale = barre == BarreScorrimento::Orizzontale || barre == BarreScorrimento::Entrambe;
    const bool verticale = barre == BarreScorrimento::Verticale || barre == BarreScorrimento::Entrambe;
    setHorizontalScrollBarPolicy(orizzontale ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticale ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Griglia::Refresh()
{
    AggiornaBarre();
    // Paints before returning and does not ask whether redrawing is on, unlike the update that
    // follows a change of the model.
    viewport()->repaint();
}

namespace {

// The first scrolling row (or column) that still fills the view to its end: the fixed ones
// take their room first, then as many of the last ones as fit.
template <typename Misura> int32_t PrimaPerRiempire(int32_t fisse, int32_t totale, int spazio, Misura misura)
{
    for (int32_t i = 0; i < fisse; ++i)
        spazio -= misura(i);
    // Counts back from the end. With 10 rows of 20 pixels, 1 of them fixed, and 110 pixels, 90 are
    // left after the fixed one: rows 9, 8, 7 and 6 take 80, row 5 would need 100, so the answer is
    // 6.
    int32_t prima = totale;
    int somma = 0;
    while (prima > fisse && somma + misura(prima - 1) <= spazio) {
        somma += misura(prima - 1);
        --prima;
    }
    // Not even the last one fits; it is taken all the same, so that at least its beginning can be
    // brought on view.
    if (prima == totale)
        prima = totale - 1;
    return std::max(prima, fisse);
}

// The row (or column) at a distance from the top (or left): the fixed ones, then those from the
// first on view; -1 past the last.
template <typename Misura>
int32_t IndiceA(int distanza, int32_t fisse, int32_t totale, int32_t primaInVista, Misura misura)
{
    if (distanza < 0)
        return -1;
    int inizio = 0;
    for (int32_t i = 0; i < fisse && i < totale; ++i) {
        inizio += misura(i);
        if (distanza < inizio)
            return i;
    }
    // With 1 fixed row, row 5 first on view and heights of 20, a distance of 45 passes the fixed
    // row (to 20) and row 5 (to 40) and falls in row 6 (to 60). A row of height 0 does not move
    // the end and is thus never the answer. The lower limit keeps a fixed row from being counted
    // twice.
    for (int32_t i = std::max(primaInVista, fisse); i < totale; ++i) {
        inizio += misura(i);
        if (distanza < inizio)
            return i;
    }
    return -1;
}

} // namespace

// The furthest the grid scrolls down. It is worked out on each call from the viewport and the row
// heights, so no stored value has to follow them, but a call walks over the fixed rows and the
// last page of rows.
int32_t Griglia::RigaAltaMassima() const
{
    return PrimaPerRiempire(modello_.FixedRows(), modello_.Rows(), viewport()->height(),
                            [this](int32_t r) { return modello_.RowHeight(r); });
}

int32_t Griglia::ColonnaSinistraMassima() const
{
    return PrimaPerRiempire(modello_.FixedCols(), modello_.Cols(), viewport()->width(),
                            [this](int32_t c) { return modello_.ColWidth(c); });
}

void Griglia::AggiornaBarre()
{
    // Raised before the range is set, because narrowing a range can already move the bar's value
    // and emit valueChanged.
    aggiornaBarre_ = true;
    const int32_t massimaRiga = std::max(0, RigaAltaMassima() - modello_.FixedRows());
    verticalScrollBar()->setRange(0, massimaRiga);
    // The page is measured in rows of default height, 200 / 20 = 10 for instance, and is also the
    // step of the Page Up and Page Down keys. The inner limit prevents a division by zero, as a
    // default height of 0 is allowed.
    verticalScrollBar()->setPageStep(
        std::max(1, viewport()->height() / std::max(1, modello_.AltezzaRigaPredefinita())));
    verticalScrollBar()->setValue(std::clamp(modello_.TopRow() - modello_.FixedRows(), 0, massimaRiga));
    const int32_t massimaColonna = std::max(0, ColonnaSinistraMassima() - modello_.FixedCols());
    horizontalScrollBar()->setRange(0, massimaColonna);
    horizontalScrollBar()->setValue(std::clamp(modello_.LeftCol() - modello_.FixedCols(), 0, massimaColonna));
    aggiornaBarre_ = false;
}

int32_t Griglia::RigaIn(int y) const
{
    // The first row is limited just as in Dipingi, since the model's TopRow may lie further down
    // than the view shows. If the two differed, a click would land on another row than the one
    // seen.
    return IndiceA(y, modello_.FixedRows(), modello_.Rows(), std::min(modello_.TopRow(), RigaAltaMassima()),
                   [this](int32_t r) { return modello_.RowHeight(r); });
}

int32_t Griglia::ColonnaIn(int x) const
{
    return IndiceA(x, modello_.FixedCols(), modello_.Cols(), std::min(modello_.LeftCol(), ColonnaSinistraMassima()),
                   [this](int32_t c) { return modello_.ColWidth(c); });
}

namespace {

// The room a cell leaves between its text and its left and right edges.
constexpr int MargineTesto = 2;

// Qt's text flags know breaking at words and breaking anywhere, and the two together mean
// anywhere: a word wider than the cell is broken by the grid itself, which lays the text out
// into its lines first and then paints them unwrapped.
int FlagACapo(const ModelloGriglia& modello)
{
    return modello.WordWrap() && !modello.SpezzaParole ? Qt::TextWordWrap : 0;
}

// The width a column's text has: the cell's last pixel column holds its line, as painted.
int LarghezzaTesto(const ModelloGriglia& modello, int32_t colonna)
{
    // A column 50 wide gives 50 - 1 - 4 = 45. DipingiCella arrives at the same width from the
    // cell's rectangle; the two must agree, or measured texts would break into other lines than
    // painted ones.
    return std::max(1, modello.ColWidth(colonna) - 1 - 2 * MargineTesto);
}

// The lines of a text laid out `larghezza` wide: broken at blanks, and inside a word only where
// the word alone is wider than the line.
QStringList RigheTesto(const QFont& font, int larghezza, const QString& testo)
{
    // A line feed ends a line and a carriage return is a blank, as in Qt's own painting of texts.
    QString righe = testo;
    righe.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // QTextLayout does not end a line at a line feed, only at the separator character. Both
    // replacements exchange one character for one.
    righe.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout impaginato(righe, font);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    impaginato.setTextOption(opzioni);
    impaginato.beginLayout();
    QStringList risultato;
    for (QTextLine linea = impaginato.createLine(); linea.isValid(); linea = impaginato.createLine()) {
        // The width decides where the line ends, so it has to be set before the line's length is
        // read.
        linea.setLineWidth(std::max(1, larghezza));
        QString pezzo = righe.mid(linea.textStart(), linea.textLength());
        // The separator that ended the line is dropped, otherwise TestoDaDipingere, which joins
        // the lines with line feeds, would break twice there.
        if (pezzo.endsWith(QChar::LineSeparator))
            pezzo.chop(1);
        risultato << pezzo;
    }
    impaginato.endLayout();
    return risultato;
}

// The text as it is painted: with words broken by the grid, its lines one under the other.
QString TestoDaDipingere(const ModelloGriglia& modello, const QFont& font, int larghezza, const QString& testo)
{
    if (!modello.WordWrap() || !modello.SpezzaParole)
        return testo;
    return RigheTesto(font, larghezza, testo).join(QLatin1Char('\n'));
}

} // namespace

// Measures a text with the flags and line breaks that painting uses, in a rectangle tall enough
// not to limit it. The result is the text's height alone: a caller sizing a row has to add the
// pixel of the grid line.
int Griglia::AltezzaTestoInCella(int32_t colonna, const QString& testo) const
{
    const int larghezza = LarghezzaTesto(modello_, colonna);
    return fontMetrics()
        .boundingRect(QRect(0, 0, larghezza, 1 << 20), FlagACapo(modello_),
                      TestoDaDipingere(modello_, font(), larghezza, testo))
        .height();
}

// Paints in layers: background, picture, text over it and the grid lines last. The painter is
// shared by the cells of one pass, so a clip or a font set for one cell must be undone before the
// next.
void Griglia::DipingiCella(QPainter& pittore, const QRect& rettangolo, int32_t riga, int32_t colonna)
{
    const bool fissa = riga < modello_.FixedRows() || colonna < modello_.FixedCols();
    // Fixed cells are never highlighted, even where the selection's range covers them.
    const bool selezionata = !fissa && modello_.EvidenziaSelezione && modello_.Selezionata(riga, colonna);
    const QString testo = modello_.TextMatrix(riga, colonna);
    QColor sfondo =
        modello_.CellBackColor(riga, colonna).value_or(fissa ? modello_.BackColorFixed : modello_.BackColor);
    QColor primoPiano =
        modello_.CellForeColor(riga, colonna).value_or(fissa ? modello_.ForeColorFixed : modello_.ForeColor);
    // The selection's colours win over the cell's own, which show again once the cell is no longer
    // selected.
    if (selezionata) {
        sfondo = modello_.BackColorSel;
        primoPiano = modello_.ForeColorSel;
    }
    pittore.fillRect(rettangolo, sfondo);

    // The last pixel column and row belong to the grid lines: a cell of 50 by 20 leaves 49 by 19
    // for its contents.
    const QRect interno = rettangolo.adjusted(0, 0, -1, -1);
    const QPixmap immagine = modello_.CellPicture(riga, colonna);
    if (!immagine.isNull()) {
        const int codice = modello_.CellPictureAlignment(riga, colonna);
        if (codice == AllineamentoGriglia::Estendi) {
            pittore.drawPixmap(interno, immagine);
        } else {
            const Qt::Alignment dove = AllineamentoQt(std::clamp(codice, 0, 8), QString());
            QRect posto(QPoint(), immagine.size());
            // A picture 16 wide centred in 49 pixels starts (49 - 16) / 2 = 16 from the left. One
            // larger than the cell gets a negative offset and sticks out on both sides, which is
            // what the clip below is for.
            if (dove & Qt::AlignHCenter)
                posto.moveLeft(interno.left() + (interno.width() - posto.width()) / 2);
            else if (dove & Qt::AlignRight)
                posto.moveRight(interno.right());
            else
                posto.moveLeft(interno.left());
            if (dove & Qt::AlignVCenter)
                posto.moveTop(interno.top() + (interno.height() - posto.height()) / 2);
            else if (dove & Qt::AlignBottom)
                posto.moveBottom(interno.bottom());
            else
                posto.moveTop(interno.top());
            pittore.save();
            pittore.setClipRect(interno);
            pittore.drawPixmap(posto, immagine);
            pittore.restore();
        }
    }
    if (!testo.isEmpty()) {
        pittore.setPen(primoPiano);
        int flag = static_cast<int>(AllineamentoQt(modello_.ColAlignment(colonna), testo));
        flag |= FlagACapo(modello_);
        const std::optional<bool> grassetto = modello_.CellFontBold(riga, colonna);
        if (grassetto) {
            // Starts from the painter's present font, so only the weight changes. The pen was set
            // before the save and holds for bold text too.
            QFont font = pittore.font();
            font.setBold(*grassetto);
            pittore.save();
            pittore.setFont(font);
        }
        const QRect spazio = interno.adjusted(MargineTesto, 0, -MargineTesto, 0);
        // Lines are broken with the painter's font rather than the widget's, because bold words
        // are wider and may need other breaks.
        pittore.drawText(spazio, flag, TestoDaDipingere(modello_, pittore.font(), spazio.width(), testo));
        if (grassetto)
            pittore.restore();
    }
    pittore.setPen(fissa ? modello_.GridColorFixed : modello_.GridColor);
    // Each cell draws just its right and bottom line; the neighbours' lines close its other two
    // sides.
    pittore.drawLine(rettangolo.topRight(), rettangolo.bottomRight());
    pittore.drawLine(rettangolo.bottomLeft(), rettangolo.bottomRight());
}

void Griglia::Dipingi(QPainter& pittore, const QRect& area)
{
    // Fills the whole area first: what the cells do not reach, to the right of the last column and
    // below the last row, keeps this colour.
    pittore.fillRect(area, modello_.BackColorBkg);
    pittore.setFont(font());
    std::vector<int32_t> righe;
    for (int32_t r = 0; r < modello_.FixedRows() && r < modello_.Rows(); ++r)
        righe.push_back(r);
    // Scrolling rows start at the first on view, held back to RigaAltaMassima so that no gap opens
    // under the last row when the view grows or rows get lower.
    for (int32_t r = std::max(std::min(modello_.TopRow(), RigaAltaMassima()), modello_.FixedRows());
         r < modello_.Rows(); ++r)
        righe.push_back(r);
    std::vector<int32_t> colonne;
    for (int32_t c = 0; c < modello_.FixedCols() && c < modello_.Cols(); ++c)
        colonne.push_back(c);
    for (int32_t c = std::max(std::min(modello_.LeftCol(), ColonnaSinistraMassima()), modello_.FixedCols());
         c < modello_.Cols(); ++c)
        colonne.push_back(c);

    int y = 0;
    for (int32_t r : righe) {
        const int altezza = modello_.RowHeight(r);
        // Rows are laid out from 0 downwards, so the first one starting past the area ends the
        // work: in an area 200 high, bottom() is 199 and a row at 200 is not painted. A row that
        // starts inside is painted even if it is cut off.
        if (y >= area.bottom() + 1)
            break;
        int x = 0;
        for (int32_t c : colonne) {
            const int larghezza = modello_.ColWidth(c);
            if (x >= area.right() + 1)
                break;
            if (larghezza > 0 && altezza > 0)
                DipingiCella(pittore, QRect(x, y, larghezza, altezza), r, c);
            x += larghezza;
        }
        y += altezza;
    }
}

// Takes the picture from the model at the moment of the call, whether or not redrawing is on. The
// new image's pixels are undefined until Dipingi's first fill covers them.
QImage Griglia::Fotografia()
{
    QImage immagine(viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter pittore(&immagine);
    Dipingi(pittore, immagine.rect());
    return immagine;
}

void Griglia::paintEvent(QPaintEvent*)
{
    // With redraw off no repaint is asked for; a window system's own expose still gets the grid.
    QPainter pittore(viewport());
    Dipingi(pittore, viewport()->rect());
}

void Griglia::resizeEvent(QResizeEvent* evento)
{
    QAbstractScrollArea::resizeEvent(evento);
    // A new size changes how many rows and columns fit, and with that the range of the bars.
    AggiornaBarre();
}

void Griglia::scrollContentsBy(int, int)
{
    // The fixed rows and columns stay where they are while the rest moves, so the view is painted
    // anew instead of having its pixels shifted.
    viewport()->update();
}

// Records the cell under the pointer, with -1 where there is none. The mouse handlers call it
// before they select or emit anything, so the position is current when a receiver runs.
void Griglia::Traccia(const QPoint& punto)
{
    rigaMouse_ = RigaIn(punto.y());
    colonnaMouse_ = ColonnaIn(punto.x());
}

void Griglia::Seleziona(int32_t riga, int32_t colonna, bool estendi)
{
    // A press on a fixed row or below the last one (-1) leaves the selection as it was.
    if (riga < modello_.FixedRows() || riga >= modello_.Rows())
        return;
    // With 1 fixed column out of 5, columns -1 and 0 both become 1 and column 4 stays. The inner
    // limit keeps the bounds in order when all columns are fixed, the case the next test leaves
    // on.
    colonna = std::clamp(colonna, modello_.FixedCols(), std::max(modello_.FixedCols(), modello_.Cols() - 1));
    if (modello_.Cols() <= modello_.FixedCols())
        return;
    switch (modello_.SelectionMode()) {
    case ModelloGriglia::ModoSelezione::PerRiga:
        if (estendi) {
            modello_.SetRowSel(riga);
        } else {
            // The order matters: SetCol folds the column range onto one column, so SetColSel must
            // come last to stretch it over the whole row. Extending moves the end row only and
            // keeps that width.
            modello_.SetRow(riga);
            modello_.SetCol(modello_.FixedCols());
            modello_.SetColSel(modello_.Cols() - 1);
        }
        break;
    case ModelloGriglia::ModoSelezione::PerColonna:
        if (estendi) {
            modello_.SetColSel(colonna);
        } else {
            modello_.SetCol(colonna);
            modello_.SetRow(modello_.FixedRows());
            modello_.SetRowSel(modello_.Rows() - 1);
        }
        break;
    case ModelloGriglia::ModoSelezione::Libera:
        // Extending leaves the current cell as the anchor and moves the opposite corner.
        if (estendi) {
            modello_.SetRowSel(riga);
            modello_.SetColSel(colonna);
        } else {
            modello_.SetRow(riga);
            modello_.SetCol(colonna);
        }
        break;
    }
}

void Griglia::mousePressEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    Traccia(punto);
    if (evento->button() == Qt::LeftButton) {
        premuto_ = true;
        // The selection is changed before MouseDown goes out, so a receiver sees the new one.
        // Other buttons only record the position and leave the selection alone.
        Seleziona(rigaMouse_, colonnaMouse_, evento->modifiers() & Qt::ShiftModifier);
    }
    emit MouseDown(evento->button(), evento->modifiers(), punto.x(), punto.y());
}

void Griglia::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    Traccia(punto);
    // A drag extends only if the press began in the grid and the button is still down. Above the
    // grid or below its last row there is no row, and the selection keeps its last extent.
    if (premuto_ && (evento->buttons() & Qt::LeftButton) && rigaMouse_ >= 0)
        Seleziona(rigaMouse_, colonnaMouse_, true);
    emit MouseMove(evento->buttons(), evento->modifiers(), punto.x(), punto.y());
}

void Griglia::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    Traccia(punto);
    // Read before premuto_ is cleared. A double click does not set that flag, so the release that
    // ends it emits MouseUp without a second Click.
    const bool cliccato = premuto_ && evento->button() == Qt::LeftButton;
    if (evento->button() == Qt::LeftButton)
        premuto_ = false;
    emit MouseUp(evento->button(), evento->modifiers(), punto.x(), punto.y());
    if (cliccato)
        emit Click();
}

void Griglia::mouseDoubleClickEvent(QMouseEvent* evento)
{
    Traccia(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton)
        emit DblClick();
}

void Griglia::wheelEvent(QWheelEvent* evento)
{
    // One notch of a usual wheel is 120 and moves three rows: -120 gives -1 and leads from row 5
    // to row 8, if the end allows it. Smaller deltas give 0 and move nothing.
    const int passi = evento->angleDelta().y() / 120;
    if (passi == 0 || modello_.Rows() == 0)
        return;
    // Counts from the row that is really on top, since TopRow may be beyond the limit and the
    // first notches upwards would then show no movement.
    const int32_t attuale = std::min(modello_.TopRow(), RigaAltaMassima());
    const int32_t nuova = std::clamp(attuale - passi * 3, modello_.FixedRows(), RigaAltaMassima());
    if (nuova != modello_.TopRow()) {
        modello_.SetTopRow(nuova);
        emit Scroll();
    }
    evento->accept();
}

void Griglia::keyPressEvent(QKeyEvent* evento)
{
    // With no scrolling row there is nothing to select, and the clamp further down would get
    // bounds out of order.
    if (modello_.Rows() <= modello_.FixedRows()) {
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    int32_t riga = modello_.Row();
    const int32_t pagina = std::max(1, verticalScrollBar()->pageStep());
    switch (evento->key()) {
    case Qt::Key_Up:
        --riga;
        break;
    case Qt::Key_Down:
        ++riga;
        break;
    case Qt::Key_PageUp:
        riga -= pagina;
        break;
    case Qt::Key_PageDown:
        riga += pagina;
        break;
    case Qt::Key_Home:
        riga = modello_.FixedRows();
        break;
    case Qt::Key_End:
        riga = modello_.Rows() - 1;
        break;
    // Other keys, Left and Right among them, are left to the scroll area.
    default:
        QAbstractScrollArea::keyPressEvent(evento);
        return;
    }
    // Steps past either end stop there: Page Up from row 4 with a page of 10 gives -6, which
    // becomes the first scrolling row.
    riga = std::clamp(riga, modello_.FixedRows(), modello_.Rows() - 1);
    // Keys always move the current cell and fold the selection; Shift does not extend it here as
    // it does with the mouse.
    Seleziona(riga, modello_.Col(), false);
    // Keep the current row on view.
    if (riga < modello_.TopRow())
        modello_.SetTopRow(riga);
    else if (RigaIn(viewport()->height() - 1) != -1 && riga > RigaIn(viewport()->height() - 1))
        modello_.SetTopRow(std::min(modello_.TopRow() + (riga - RigaIn(viewport()->height() - 1)), RigaAltaMassima()));
}
