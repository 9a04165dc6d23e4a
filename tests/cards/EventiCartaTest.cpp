// The mouse events that the card pictures of a table receive, for every sequence of presses,
// releases, double clicks and moves that card play meets; the pictures are rectangles in twips.
#include "cards/EventiCarta.h"

#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Picture 0 at 0-1000 across, picture 1 over its right half (500-1500), picture 2 disabled at
// 3000-4000; all 1400 high. The table lies around them.
class Rettangoli : public EventiCarta::Bersagli
{
public:
    // The flags default to true so that a row can give the rectangle alone. Tests change them in
    // the middle of a sequence.
    struct Figura
    {
        QRectF rettangolo;
        bool attiva = true;
        bool visibile = true;
    };
    std::vector<Figura> figure = {
        {QRectF(0, 0, 1000, 1400)}, {QRectF(500, 0, 1000, 1400)}, {QRectF(3000, 0, 1000, 1400), false}};

    // Searches from the last picture back, so a higher index lies on top: x = 600 is inside
    // pictures 0 and 1 and gives 1. Left and top edges belong to a picture, right and bottom do
    // not, which is why the bounds are compared by hand: QRectF::contains would accept all four. A
    // disabled picture is still returned; it is up to the layer to ask Attivo and turn to the
    // table.
    int ElementoSotto(QPointF punto) const override
    {
        for (int i = int(figure.size()) - 1; i >= 0; --i) {
            const QRectF& r = figure[size_t(i)].rettangolo;
            if (figure[size_t(i)].visibile && punto.x() >= r.left() && punto.x() < r.right() && punto.y() >= r.top() &&
                punto.y() < r.bottom())
                return i;
        }
        return EventiCarta::Tavolo;
    }
    // The layer subtracts this to give positions within the picture: a press at 600 on picture 1,
    // which starts at 500, is reported as 100. An index outside the list makes at() throw.
    QPointF Origine(int indice) const override { return figure.at(size_t(indice)).rettangolo.topLeft(); }
    // A hidden picture counts as inactive too, so one that is hidden while pressed is treated like
    // one that is disabled.
    bool Attivo(int indice) const override
    {
        return figure.at(size_t(indice)).attiva && figure.at(size_t(indice)).visibile;
    }
};

// Writes each event received as one line of text, so a whole sequence, order included, is checked
// by comparing two string lists.
class Registro : public RicevitoreEventiCarta
{
public:
    QStringList eventi;

    void imgCarta_MouseDown(int i, int b, int s, float x, float y) override { Scrivi("MouseDown", i, b, s, x, y); }
    void imgCarta_MouseMove(int i, int b, int s, float x, float y) override { Scrivi("MouseMove", i, b, s, x, y); }
    void imgCarta_MouseUp(int i, int b, int s, float x, float y) override { Scrivi("MouseUp", i, b, s, x, y); }
    void imgCarta_Click(int i) override { eventi << QStringLiteral("Click %1").arg(i); }
    void imgCarta_DblClick(int i) override { eventi << QStringLiteral("DblClick %1").arg(i); }
    void Form_MouseDown(int b, int s, float x, float y) override { Scrivi("Form_MouseDown", -1, b, s, x, y); }
    void Form_MouseMove(int b, int s, float x, float y) override { Scrivi("Form_MouseMove", -1, b, s, x, y); }
    void Form_MouseUp(int b, int s, float x, float y) override { Scrivi("Form_MouseUp", -1, b, s, x, y); }
    void Form_Click() override { eventi << QStringLiteral("Form_Click"); }
    void Form_DblClick() override { eventi << QStringLiteral("Form_DblClick"); }

private:
    // Builds lines such as "MouseDown 0 b1 s3 100,200": picture, button, keys, position. The
    // table's events pass -1 and get no picture number. Whole coordinates print without decimals,
    // which the expected strings rely on.
    void Scrivi(const char* nome, int i, int b, int s, float x, float y)
    {
        QString riga = QString::fromLatin1(nome);
        if (i >= 0)
            riga += QStringLiteral(" %1").arg(i);
        eventi << riga + QStringLiteral(" b%1 s%2 %3,%4").arg(b).arg(s).arg(double(x)).arg(double(y));
    }
};

// One step fed to the layer: P press, D the press of a double click, R release, M move (with the
// buttons held in `pulsante`), A the mouse lost, X picture `pulsante` disabled, H hidden.
struct Passo
{
    char cosa;
    // Its meaning follows the step: one button for P, D and R, the sum of the held buttons for M,
    // a picture's index for X and H, and unused for A.
    int pulsante;
    int tasti;
    double x;
    double y;
};

// A sequence of steps and the exact lines it must produce. An empty `attesi` means that nothing
// may be reported, as for a release with no press before it.
struct Caso
{
    const char* nome;
    std::vector<Passo> passi;
    QStringList attesi;
};

// In the expected lines the left button reads b1 and the right one b2; Shift with Ctrl reads s3 (1
// + 2) and Alt s4.
constexpr int L = EventiCarta::vbLeftButton;
constexpr int Rb = EventiCarta::vbRightButton;
constexpr int Sh = EventiCarta::vbShiftMask;
constexpr int Ct = EventiCarta::vbCtrlMask;
constexpr int Al = EventiCarta::vbAltMask;

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

// The rules the rows fix: a left click gives down, up, click; a double click on the same target
// puts DblClick in place of the second down, and no second click follows. On another target, or
// with the right button, it is an ordinary press. A pressed picture keeps receiving moves and
// releases, even of another button, wherever the pointer goes: a drag to 1200 is reported to
// picture 0, not to picture 1 beneath the pointer. The click comes only if the left button is
// released over the picture that was pressed.
const Caso Casi[] = {
    {"ClicSuUnaCarta",
     {{'P', L, 0, 100, 200}, {'R', L, 0, 100, 200}},
     {"MouseDown 0 b1 s0 100,200", "MouseUp 0 b1 s0 100,200", "Click 0"}},
    {"DoppioClicSenzaSecondaPressioneNeSecondoClic",
     {{'P', L, 0, 100, 200}, {'R', L, 0, 100, 200}, {'D', L, 0, 100, 200}, {'R', L, 0, 100, 200}},
     {"MouseDown 0 b1 s0 100,200", "MouseUp 0 b1 s0 100,200", "Click 0", "DblClick 0", "MouseUp 0 b1 s0 100,200"}},
    {"TerzoClicDiNuovoOrdinario",
     {{'P', L, 0, 100, 200},
      {'R', L, 0, 100, 200},
      {'D', L, 0, 100, 200},
      {'R', L, 0, 100, 200},
      {'P', L, 0, 100, 200},
      {'R', L, 0, 100, 200}},
     {"MouseDown 0 b1 s0 100,200", "MouseUp 0 b1 s0 100,200", "Click 0", "DblClick 0", "MouseUp 0 b1 s0 100,200",
      "MouseDown 0 b1 s0 100,200", "MouseUp 0 b1 s0 100,200", "Click 0"}},
    {"DoppioClicSuUnAltraCartaEUnaPressione",
     {{'P', L, 0, 400, 200}, {'R', L, 0, 400, 200}, {'D', L, 0, 600, 200}, {'R', L, 0, 600, 200}},
     {"MouseDown 0 b1 s0 400,200", "MouseUp 0 b1 s0 400,200", "Click 0", "MouseDown 1 b1 s0 100,200",
      "MouseUp 1 b1 s0 100,200", "Click 1"}},
    {"DoppioClicDestroSonoDuePressioni",
     {{'P', Rb, 0, 100, 200}, {'R', Rb, 0, 100, 200}, {'D', Rb, 0, 100, 200}, {'R', Rb, 0, 100, 200}},
     {"MouseDown 0 b2 s0 100,200", "MouseUp 0 b2 s0 100,200", "MouseDown 0 b2 s0 100,200", "MouseUp 0 b2 s0 100,200"}},
    {"LaCartaPiuAltaPrendeIlPunto",
     {{'P', L, 0, 600, 200}, {'R', L, 0, 600, 200}},
     {"MouseDown 1 b1 s0 100,200", "MouseUp 1 b1 s0 100,200", "Click 1"}},
    {"BordiSinistroEAltoDentroDestroEBassoFuori",
     {{'P', L, 0, 0, 0},
      {'R', L, 0, 0, 0},
      {'P', L, 0, 1500, 100},
      {'R', L, 0, 1500, 100},
      {'P', L, 0, 100, 1400},
      {'R', L, 0, 100, 1400}},
     {"MouseDown 0 b1 s0 0,0", "MouseUp 0 b1 s0 0,0", "Click 0", "Form_MouseDown b1 s0 1500,100",
      "Form_MouseUp b1 s0 1500,100", "Form_Click", "Form_MouseDown b1 s0 100,1400", "Form_MouseUp b1 s0 100,1400",
      "Form_Click"}},
    {"CartaDisattivataPassaAlTavolo",
     {{'P', L, 0, 3100, 100}, {'R', L, 0, 3100, 100}, {'M', 0, 0, 3200, 100}},
     {"Form_MouseDown b1 s0 3100,100", "Form_MouseUp b1 s0 3100,100", "Form_Click", "Form_MouseMove b0 s0 3200,100"}},
    {"DoppioClicSulTavolo",
     {{'P', L, 0, 2000, 100}, {'R', L, 0, 2000, 100}, {'D', L, 0, 2000, 100}, {'R', L, 0, 2000, 100}},
     {"Form_MouseDown b1 s0 2000,100", "Form_MouseUp b1 s0 2000,100", "Form_Click", "Form_DblClick",
      "Form_MouseUp b1 s0 2000,100"}},
    {"TastiInsiemeComeLiVedeIlGestore",
     {{'P', L, Sh | Ct, 100, 200}, {'R', L, Sh | Ct, 100, 200}, {'P', L, Al, 100, 200}, {'R', L, 0, 100, 200}},
     {"MouseDown 0 b1 s3 100,200", "MouseUp 0 b1 s3 100,200", "Click 0", "MouseDown 0 b1 s4 100,200",
      "MouseUp 0 b1 s0 100,200", "Click 0"}},
    {"IlTastoDestroNonFaClic",
     {{'P', Rb, 0, 100, 200}, {'R', Rb, 0, 100, 200}},
     {"MouseDown 0 b2 s0 100,200", "MouseUp 0 b2 s0 100,200"}},
    {"PremutaSuUnaRilasciataSuUnAltraNessunClic",
     {{'P', L, 0, 100, 200}, {'M', L, 0, 1200, 300}, {'R', L, 0, 1200, 300}},
     {"MouseDown 0 b1 s0 100,200", "MouseMove 0 b1 s0 1200,300", "MouseUp 0 b1 s0 1200,300"}},
    {"RilasciataFuoriETornataSopraFaClic",
     {{'P', L, 0, 100, 200}, {'M', L, 0, 2500, 300}, {'M', L, 0, 200, 300}, {'R', L, 0, 200, 300}},
     {"MouseDown 0 b1 s0 100,200", "MouseMove 0 b1 s0 2500,300", "MouseMove 0 b1 s0 200,300", "MouseUp 0 b1 s0 200,300",
      "Click 0"}},
    {"MossaSenzaTastiVaACioCheStaSotto",
     {{'M', 0, 0, 600, 100}, {'M', 0, 0, 100, 100}, {'M', 0, 0, 2000, 100}},
     {"MouseMove 1 b0 s0 100,100", "MouseMove 0 b0 s0 100,100", "Form_MouseMove b0 s0 2000,100"}},
    {"IlDestroDuranteIlTrascinamentoVaAllaCartaPremuta",
     {{'P', L, 0, 100, 200},
      {'M', L, 0, 1200, 200},
      {'P', Rb, 0, 1200, 200},
      {'R', Rb, 0, 1200, 200},
      {'R', L, 0, 1200, 200}},
     {"MouseDown 0 b1 s0 100,200", "MouseMove 0 b1 s0 1200,200", "MouseDown 0 b2 s0 1200,200",
      "MouseUp 0 b2 s0 1200,200", "MouseUp 0 b1 s0 1200,200"}},
    {"PremutoSulTavoloRilasciatoSuUnaCarta",
     {{'P', L, 0, 2000, 100}, {'M', L, 0, 100, 100}, {'R', L, 0, 100, 100}},
     {"Form_MouseDown b1 s0 2000,100", "Form_MouseMove b1 s0 100,100", "Form_MouseUp b1 s0 100,100"}},
    {"DisattivataDuranteLaPressioneNonRiceveAltro",
     {{'P', L, 0, 100, 200},
      {'X', 0, 0, 0, 0},
      {'M', L, 0, 150, 200},
      {'R', L, 0, 150, 200},
      {'P', L, 0, 100, 200},
      {'R', L, 0, 100, 200}},
     {"MouseDown 0 b1 s0 100,200", "Form_MouseDown b1 s0 100,200", "Form_MouseUp b1 s0 100,200", "Form_Click"}},
    {"NascostaNonSiColpisce",
     {{'H', 1, 0, 0, 0}, {'P', L, 0, 600, 200}, {'R', L, 0, 600, 200}},
     {"MouseDown 0 b1 s0 600,200", "MouseUp 0 b1 s0 600,200", "Click 0"}},
    {"TopoPersoNessunRilascio",
     {{'P', L, 0, 100, 200}, {'A', 0, 0, 0, 0}, {'R', L, 0, 100, 200}, {'M', 0, 0, 600, 200}},
     {"MouseDown 0 b1 s0 100,200", "MouseMove 1 b0 s0 100,200"}},
    {"RilascioSenzaPressione", {{'R', L, 0, 100, 200}}, {}},
    {"DoppioClicSuUnaCartaDopoIlTavoloEUnaPressione",
     {{'P', L, 0, 2000, 100}, {'R', L, 0, 2000, 100}, {'D', L, 0, 100, 100}, {'R', L, 0, 100, 100}},
     {"Form_MouseDown b1 s0 2000,100", "Form_MouseUp b1 s0 2000,100", "Form_Click", "MouseDown 0 b1 s0 100,100",
      "MouseUp 0 b1 s0 100,100", "Click 0"}},
};

class Eventi : public ::testing::TestWithParam<Caso>
{
};

TEST_P(Eventi, ArrivanoNellOrdineAtteso)
{
    // The layer is built on the rectangles and reports to the log, so both are declared before it
    // and outlive it. A new set for each case keeps presses and disabled pictures from leaking
    // into the next.
    Rettangoli figure;
    Registro registro;
    EventiCarta eventi(figure);
    eventi.ImpostaRicevitore(&registro);
    for (const Passo& p : GetParam().passi) {
        const QPointF punto(p.x, p.y);
        switch (p.cosa) {
        case 'P':
            eventi.Premuto(p.pulsante, p.tasti, punto);
            break;
        case 'D':
            eventi.DoppioClic(p.pulsante, p.tasti, punto);
            break;
        case 'R':
            eventi.Rilasciato(p.pulsante, p.tasti, punto);
            break;
        case 'M':
            eventi.Mosso(p.pulsante, p.tasti, punto);
            break;
        // The mouse is taken away without a release: the press is forgotten, so the release that
        // follows reports nothing and the next move goes to what lies under the pointer.
        case 'A':
            eventi.Annulla();
            break;
        case 'X':
            // The layer is not told of the change; it has to ask Attivo again at the next event. A
            // picture disabled while pressed gets neither the move nor the release, and the next
            // press there goes to the table.
            figure.figure[size_t(p.pulsante)].attiva = false;
            break;
        case 'H':
            // Unlike a disabled picture, a hidden one is skipped by the search itself, so with
            // picture 1 hidden a press at 600 reaches picture 0 and is reported at 600.
            figure.figure[size_t(p.pulsante)].visibile = false;
            break;
        }
    }
    EXPECT_EQ(registro.eventi, GetParam().attesi);
    // Each sequence, cancelled or cut short by a disabled picture included, must end with nothing
    // captured; a capture left behind would draw later events to the wrong target.
    EXPECT_EQ(eventi.Catturato(), EventiCarta::Nessuno);
}

// The case names become test names, so they too must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Carte, Eventi, ::testing::ValuesIn(Casi),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// Keys and buttons are separate sets of bits that add up: Ctrl 2 and Alt 4 give 6, left 1 and
// right 2 give 3. What has no bit in the handler's scheme is dropped: the keypad flag leaves the
// sum at 7, and the back button gives 0.
TEST(EventiTasti, DaQtAiBitDelGestore)
{
    EXPECT_EQ(EventiCarta::TastiVb(Qt::ShiftModifier), 1);
    EXPECT_EQ(EventiCarta::TastiVb(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(EventiCarta::TastiVb(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
    EXPECT_EQ(EventiCarta::PulsanteVb(Qt::RightButton), 2);
    EXPECT_EQ(EventiCarta::PulsanteVb(Qt::MiddleButton), 4);
    EXPECT_EQ(EventiCarta::PulsantiVb(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(EventiCarta::PulsanteVb(Qt::BackButton), 0);
}

} // namespace
