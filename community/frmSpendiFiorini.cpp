/*
 * Runs the prize shop: it turns the server's prize list into a sorted grid, colours the selected
 * prize by whether the balance covers it, and sends the purchase request. The balance lives in the
 * public field Fiorini, which must be set before a list arrives, because filling the grid already
 * compares the selected price with it. A purchase click only sends the prize's id; the balance
 * changes later, through AggiornaFiorini. The free functions at the end reach the single window: a
 * prize list creates it when needed, while a balance change goes only to one already loaded.
 */
#include "community/frmSpendiFiorini.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Griglia.h"
#include "ui/FinestraUnica.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString Font = QStringLiteral("Segoe UI");
constexpr uint32_t NeroOpaco = 0xFF000000u;
const QColor Grigio(0x80, 0x80, 0x80);
const QColor Rosso(200, 0, 0);
const QColor Verde(0, 200, 0);

// Text that is not a whole number gives 0, since toLongLong returns 0 on failure. The 64-bit
// result holds every price that Riempi writes from an int32_t.
int64_t Numero(const QString& testo)
{
    return testo.trimmed().toLongLong();
}

} // namespace

// Prices are compared as numbers because the cells hold text: "90" comes before "100", where a
// text comparison would put "100" first. Two rows without an id are equal, so a stable sort leaves
// them in their order.
int ConfrontaRighe(const QString& id1, const QString& prezzo1, const QString& cosa1, const QString& id2,
                   const QString& prezzo2, const QString& cosa2)
{
    const bool premio1 = !id1.isEmpty();
    const bool premio2 = !id2.isEmpty();
    if (!premio1 || !premio2)
        return premio1 == premio2 ? 0 : (premio1 ? -1 : 1);
    const int64_t p1 = Numero(prezzo1);
    const int64_t p2 = Numero(prezzo2);
    if (p1 != p2)
        return p1 > p2 ? 1 : -1;
    const int testo = QString::compare(cosa1, cosa2, Qt::CaseInsensitive);
    return testo < 0 ? -1 : (testo > 0 ? 1 : 0);
}

frmSpendiFiorini::frmSpendiFiorini()
{
    setObjectName(QStringLiteral("frmSpendiFiorini"));
    // Closing destroys the window and its balance with it. A pointer kept across a close would
    // dangle, so callers ask Caricata again; a new shop starts from a balance of 0.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    setWindowTitle(QStringLiteral("Scegli il tuo premio"));
    resize(Larghezza, Altezza);
    modGestione::StileFinestra(this);
    Pulsanti::ScriviTesto(this, windowTitle(), 0, 5, float(width()), 30, 30, modGestione::ColoreTitoliARGB, 2, Font);

    grdLista = new Griglia(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    modGestione::ApplicaFont(grdLista, 0);
    grdLista->SetScrollBars(Griglia::BarreScorrimento::Nessuna);
    grdLista->setGeometry(20, 50, width() - 40, height() - 150);
    ModelloGriglia& m = grdLista->Modello();
    m.SetCols(3);
    m.SetRows(1);
    m.SetFixedRows(1);
    m.SetFixedCols(0);
    m.SetSelectionMode(ModelloGriglia::ModoSelezione::PerRiga);
    m.SetAltezzaRigaPredefinita(AltezzaRiga);
    m.SetRowHeight(0, AltezzaRiga);
    m.BackColorFixed = Colori::DaRGB(modGestione::ColoreTitoli);
    m.BackColorSel = Grigio;
    // Column 0 holds the prize id and has no width: the user never sees it, but the colouring, the
    // sort and the purchase read it. With a grid 360 wide (400 - 40), the price gets 120 and the
    // value 240.
    m.SetColWidth(0, 0);
    m.SetColWidth(1, int(std::lround(grdLista->width() / 3.0)));
    m.SetColWidth(2, int(std::lround(grdLista->width() * 2 / 3.0)));
    m.SetTextMatrix(0, 1, DefScritte::Generico::PuntiPremio);
    m.SetTextMatrix(0, 2, DefScritte::Generico::MoneteTN);
    connect(grdLista, &Griglia::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int y) { grdLista_MouseDown(y); });

    const auto pulsante = [this](const char* nome, const QString& didascalia, float scalaX, double x) {
        auto* p = new Superficie(this);
        p->setObjectName(QLatin1String(nome));
        p->setCursor(Qt::PointingHandCursor);
        Pulsanti::ImpostaPulsante(p, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 20,
                                  Colori::BiancoOpacoARGB, 0, 0, scalaX, 2.0f / 3.0f, Font, x, height() - 34);
        // The caption is painted: it is also the button's name for the screen readers.
        p->setAccessibleName(didascalia);
        return p;
    };
    cmdAcquista = pulsante("cmdAcquista", QStringLiteral("Acquista selezionato"), 2.2f, 20);
    cmdChiudi = pulsante("cmdChiudi", QStringLiteral("Chiudi"), 1, width() - 120);
    connect(cmdAcquista, &Superficie::Click, this, &frmSpendiFiorini::cmdAcquista_Click);
    connect(cmdChiudi, &Superficie::Click, this, &QWidget::close);

    const int sottoGriglia = grdLista->y() + grdLista->height() + 10;
    const QRectF testo =
        Pulsanti::ScriviEtichetta(this, DefScritte::Generico::PuntiPremio + QStringLiteral(" disponibili: "), 20,
                                  float(sottoGriglia), float(grdLista->width()), 20, 20, NeroOpaco, 3, Font);
    lblFiorini = new QLabel(this);
    lblFiorini->setObjectName(QStringLiteral("lblFiorini"));
    lblFiorini->setTextFormat(Qt::PlainText);
    lblFiorini->setAttribute(Qt::WA_TranslucentBackground);
    modGestione::ApplicaFont(lblFiorini, 0);
    // The caption starts at x 20 and the number goes 10 pixels after its measured end: a caption
    // 150 wide ends at 170 and puts the label at 180.
    lblFiorini->move(int(std::lround(testo.width())) + 30, sottoGriglia);
    MostraFiorini();
    Finestre::CentraSulloSchermo(this);
}

frmSpendiFiorini::~frmSpendiFiorini() = default;

void frmSpendiFiorini::SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi)
{
    try {
        Riempi(NPremi, listaPremi);
    } catch (const ErroreVB& e) {
        throw PassaErrore(e, QStringLiteral("SettaPremi"));
    }
}

// Rebuilds the grid in a fixed order: prizes, empty rows, sort, selection, colour. The selection
// has to follow the sort, or it would stay on whatever prize arrived first instead of the
// cheapest.
void frmSpendiFiorini::Riempi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi)
{
    ModelloGriglia& m = grdLista->Modello();
    {
        RidisegnoSospeso sospeso(m);
        m.SetRows(1);
        // A negative count becomes 0 and a count beyond the list is cut to its size, so the loop
        // stays inside the span: 5 announced with 3 present reads 3.
        const auto righe = std::min<size_t>(listaPremi.size(), size_t(std::max<int16_t>(NPremi, 0)));
        for (size_t i = 0; i < righe; ++i) {
            const std::array<int32_t, 4>& p = listaPremi[i];
            if (p[3] <= 0)
                continue;
            // The tabs separate the cells of the three columns: id, price, value. The order
            // differs from the array's, where the value (2) comes before the price (3).
            m.AddItem(QString::number(p[0]) + QLatin1Char('\t') + QString::number(p[3]) + QLatin1Char('\t') +
                      QString::number(p[2]));
            m.SetRowHeight(m.Rows() - 1, AltezzaRiga);
        }
        // Rows enough to rule the grid down to its bottom, counted on every prize of the list.
        const int v = grdLista->height() / AltezzaRiga + 1;
        // The grid is 180 high (330 - 150), so v is 180 / 20 + 1 = 10. With 4 prizes, 10 - 4 + 1 =
        // 7 empty rows are added and no scroll bar is needed; from 10 prizes on the bar appears.
        if (v > NPremi) {
            grdLista->SetScrollBars(Griglia::BarreScorrimento::Nessuna);
            m.SetColWidth(1, int(std::lround(grdLista->width() / 3.0)));
            for (int i = 0; i < v - NPremi + 1; ++i) {
                m.AddItem(QString());
                m.SetRowHeight(m.Rows() - 1, AltezzaRiga);
            }
        } else {
            grdLista->SetScrollBars(Griglia::BarreScorrimento::Verticale);
            // The price column gives up the scroll bar's width so that both columns and the bar
            // still fit: with a bar of 17 pixels, 103 + 240 + 17 = 360.
            m.SetColWidth(1, int(std::lround(grdLista->width() / 3.0 -
                                             QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent))));
        }

        struct Riga
        {
            QString id, prezzo, cosa;
        };
        std::vector<Riga> ordinate;
        // The rows are copied out from row 1, sorted and written back from row 1, so the header
        // keeps its place. The empty rows take part too and end at the bottom, having no id.
        for (int32_t r = 1; r < m.Rows(); ++r)
            ordinate.push_back({m.TextMatrix(r, 0), m.TextMatrix(r, 1), m.TextMatrix(r, 2)});
        std::stable_sort(ordinate.begin(), ordinate.end(), [](const Riga& a, const Riga& b) {
            return ConfrontaRighe(a.id, a.prezzo, a.cosa, b.id, b.prezzo, b.cosa) < 0;
        });
        for (size_t i = 0; i < ordinate.size(); ++i) {
            const auto r = static_cast<int32_t>(i + 1);
            m.SetTextMatrix(r, 0, ordinate[i].id);
            m.SetTextMatrix(r, 1, ordinate[i].prezzo);
            m.SetTextMatrix(r, 2, ordinate[i].cosa);
        }

        if (m.Rows() > 1) {
            m.SetRow(1);
            m.SetCol(0);
            m.SetRowSel(1);
            m.SetColSel(2);
            m.SetTopRow(1);
        }
        ColoraSelezione();
    }
    // The label is rewritten here because Fiorini is a public field: assigning it from outside
    // does not change the text shown.
    MostraFiorini();
    Generale::Mostra(this, false, 0, nullptr);
}

void frmSpendiFiorini::ColoraSelezione()
{
    ModelloGriglia& m = grdLista->Modello();
    // The header and the empty rows have no prize to judge, so the colour stays as it was.
    if (m.Row() < 1 || m.Row() >= m.Rows() || m.TextMatrix(m.Row(), 0).isEmpty())
        return;
    // A price equal to the balance is affordable: with 300 fiorini, a prize of 300 turns green and
    // one of 301 red.
    m.ForeColorSel = Numero(m.TextMatrix(m.Row(), 1)) > Fiorini ? Rosso : Verde;
    grdLista->Refresh();
}

void frmSpendiFiorini::MostraFiorini()
{
    lblFiorini->setText(QString::number(Fiorini));
    lblFiorini->adjustSize();
}

void frmSpendiFiorini::AggiornaFiorini(int32_t quanti)
{
    // The subtraction is done in 64 bits because a signed 32-bit overflow would be undefined
    // behaviour. A balance of 500 less 120 becomes 380.
    Fiorini = static_cast<int32_t>(int64_t(Fiorini) - quanti);
    MostraFiorini();
}

void frmSpendiFiorini::grdLista_MouseDown(int y)
{
    const int32_t sotto = grdLista->RigaIn(y);
    // The row under the pointer only tells whether the press fell below the header; the colour is
    // worked out from the grid's current row.
    if (sotto >= 1)
        ColoraSelezione();
}

void frmSpendiFiorini::cmdAcquista_Click()
{
    const ModelloGriglia& m = grdLista->Modello();
    // The header, an empty row and no selection all give an empty id, and so the same request to
    // choose a prize.
    const QString id = m.Row() >= 1 && m.Row() < m.Rows() ? m.TextMatrix(m.Row(), 0) : QString();
    if (id.isEmpty()) {
        Generale::MostraMessaggio(QStringLiteral("Seleziona un premio."), this, false, false, -1, 0);
        return;
    }
    Generale::Invia(Messaggi::AcquistaPremio(static_cast<int16_t>(id.toInt())));
}

namespace SpendiFiorini {

frmSpendiFiorini& Finestra()
{
    return FinestraUnica<frmSpendiFiorini>::Istanza([] { return new frmSpendiFiorini; });
}

frmSpendiFiorini* Caricata()
{
    return FinestraUnica<frmSpendiFiorini>::Caricata();
}

} // namespace SpendiFiorini

namespace SpendiFiorini {

void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi)
{
    Finestra().SettaPremi(NPremi, listaPremi);
}

void AggiornaFiorini(int32_t quanti)
{
    // With no shop open there is no balance to lower, and none is created for it.
    if (frmSpendiFiorini* negozio = Caricata())
        negozio->AggiornaFiorini(quanti);
}

QWidget* FinestraSpendiFiorini()
{
    return Caricata();
}

} // namespace SpendiFiorini
