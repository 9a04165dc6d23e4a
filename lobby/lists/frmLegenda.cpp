/*
 * Builds the legend window in its constructor and paints the whole picture there in a single pass,
 * so that afterwards the window answers only to the mouse. Disegna sets out fixed blocks of
 * headings, pictures and captions through two small helpers that supply the font, the text
 * defaults and the picture folder. The size must be set before the button and the picture, since
 * both take positions from it. A drag lives in a flag and a grab point shared by the three mouse
 * handlers, each of which then passes the event on to the base class.
 */
#include "lobby/lists/frmLegenda.h"

#include "common/DefScritte.h"
#include "common/modGestione.h"
#include "platform/Colori.h"
#include "platform/Finestre.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QMouseEvent>

namespace {

constexpr uint32_t NeroOpaco = 0xFF000000u;
const QString Font = QStringLiteral("Segoe UI");

// A text of the legend, bold in `Font`, left aligned (3) unless said, shrunk until it fits.
void Scrivi(Superficie* f, const QString& testo, float x, float y, float w, float h, float dimensione,
            uint32_t colore = NeroOpaco, int allineamento = 3)
{
    FunzioniGDIp::DisegnaTesto(f, testo, x, y, w, h, dimensione, colore, Font, allineamento, 0);
}

// A picture of the picture folder, at its own size unless `lato` is given.
void Figura(Superficie* f, const QString& file, int x, int y, int lato = 0)
{
    FunzioniGDIp::DisegnaFile(f, DefScritte::PercorsoImmagini + file, x, y, lato, lato, 0, 0, 0, 0);
}

} // namespace

namespace Generale {

QString NomeLivello(uint8_t livello)
{
    if (livello == 0)
        return DefScritte::Generico::Principiante;
    if (livello <= 19)
        return DefScritte::Generico::Livello + QLatin1Char(' ') + QString::number(livello);
    if (livello == 20)
        return DefScritte::Generico::Elite;
    return {};
}

} // namespace Generale

frmLegenda::frmLegenda()
{
    setObjectName(QStringLiteral("frmLegenda"));
    // Closing the window also deletes it, so it has to be created with new, and a plain pointer to
    // it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    // This comes before the button is placed: width() - 120 and height() - 50 put it at (500,
    // 550).
    resize(Larghezza, Altezza);
    modGestione::StileFinestra(this);

    cmdEsci = new Superficie(this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setCursor(Qt::PointingHandCursor);
    Pulsanti::ImpostaPulsante(cmdEsci, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"),
                              QStringLiteral("Chiudi"), 18, Colori::BiancoOpacoARGB, 0, 0, 1, 1, Font, width() - 120,
                              height() - 50);
    connect(cmdEsci, &Superficie::Click, this, &QWidget::close);

    Disegna();
}

void frmLegenda::Disegna()
{
    using namespace DefScritte;
    Scrivi(this, DefScritte::frmLegenda::Legenda, 0, 0, float(width()), 40, 22, modGestione::ColoreTitoliARGB, 2);

    const uint32_t titoli = modGestione::ColoreTitoliARGB;
    Scrivi(this, QStringLiteral("Abbandoni"), 470, 60, 120, 30, 16, titoli);
    Scrivi(this, QStringLiteral("Trofei"), 20, 350, 120, 30, 16, titoli);
    Scrivi(this, Generico::StatoUtente, 250, 350, 120, 30, 16, titoli);
    Scrivi(this, Generico::NellaLista, 470, 350, 120, 30, 16, titoli);
    Scrivi(this, Generico::Livelli, 20, 60, 390, 30, 16, titoli, 2);

    // The captions are held by reference, which is enough for a table that lives only during this
    // call.
    const struct
    {
        const char* file;
        int x, y;
        const QString& testo;
        int xTesto;
    } segni[] = {
        {"libero.png", 250, 380, Generico::Libero, 280},
        {"occupato.png", 250, 410, Generico::AlTavolo, 280},
        {"disconnesso.png", 250, 440, DefScritte::frmMain::Disconnesso, 280},
        {"friend.png", 476, 380, DefScritte::frmGestione::ListaAmici, 501},
        {"enemy.png", 476, 410, DefScritte::frmGestione::ListaNera, 501},
    };
    for (const auto& s : segni) {
        Figura(this, QLatin1String(s.file), s.x, s.y);
        Scrivi(this, s.testo, float(s.xTesto), float(s.y), 100, 30, 15);
    }

    // Three columns of seven levels.
    for (int n = 0; n <= 20; ++n) {
        // The quotient picks the column and the remainder the row: level 9 falls in column 1, row
        // 2, at (160, 150), and level 20 ends the grid at (290, 270).
        const int x = 30 + 130 * (n / 7);
        const int y = 90 + 30 * (n % 7);
        Figura(this, QStringLiteral("titoli\\t%1.png").arg(n), x, y, 25);
        Scrivi(this, Generale::NomeLivello(uint8_t(n)), float(x + 30), float(y), 100, 30, 15);
    }

    static const char* const abbandoni[4] = {"meno del 5%", "dal 5% al 10%", "dal 10% al 15%", "oltre il 15%"};
    for (int i = 0; i < 4; ++i) {
        Figura(this, QStringLiteral("titoli\\a%1.png").arg(i), 470, 90 + 30 * i);
        Scrivi(this, QString::fromUtf8(abbandoni[i]), 500, float(90 + 30 * i), 120, 20, 15);
    }

    static const char* const trofei[6] = {"1° posto",     "2° posto",      "3° posto",
                                          "4°-10° posto", "11°-50° posto", "51°-100° posto"};
    for (int i = 1; i <= 6; ++i) {
        // The trophy files count from 1 and the captions from 0, hence i - 1 below. Counting from
        // 1 also puts the first row at 380, clear of the heading at 350.
        Figura(this, QStringLiteral("titoli\\tr%1.png").arg(i), 20, 350 + 30 * i, 25);
        Scrivi(this, QString::fromUtf8(trofei[i - 1]), 50, float(350 + 30 * i), 120, 30, 15);
    }
    update();
}

void frmLegenda::mousePressEvent(QMouseEvent* evento)
{
    // Only a left press with y below 22 starts a drag; the point kept is relative to the window.
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaTrascina) {
        trascina_ = true;
        inizioTrascina_ = evento->position().toPoint();
    }
    Superficie::mousePressEvent(evento);
}

void frmLegenda::mouseMoveEvent(QMouseEvent* evento)
{
    // The grab point stays fixed while the window moves beneath the pointer. Grabbed at (100, 10)
    // with the pointer now at (110, 15), the window shifts by (10, 5), which brings the pointer
    // back to (100, 10) within it. Testing the held button as well stops the window from following
    // after a release it did not receive.
    if (trascina_ && (evento->buttons() & Qt::LeftButton))
        move(pos() + evento->position().toPoint() - inizioTrascina_);
    Superficie::mouseMoveEvent(evento);
}

void frmLegenda::mouseReleaseEvent(QMouseEvent* evento)
{
    // Releasing another button leaves a left-button drag running.
    if (evento->button() == Qt::LeftButton)
        trascina_ = false;
    Superficie::mouseReleaseEvent(evento);
}
