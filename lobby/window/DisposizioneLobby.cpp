#include "lobby/window/DisposizioneLobby.h"

#include "platform/VbNumeri.h"

#include <algorithm>

namespace {

// The window is designed for 1024 x 768 pixels and never drawn larger.
constexpr int LarghezzaProgetto = 1024;
constexpr int AltezzaProgetto = 768;

int N(double v)
{
    return Vb::CLng(v);
}

// The controls' places as the layout goes: each place lands on whole pixels, and a later step
// reads the place an earlier one gave.
class Posti
{
public:
    explicit Posti(std::map<QString, QRect>& controlli) : c_(controlli) {}

    void Move(const QString& nome, double l, double t, double w, double h)
    {
        c_[nome] = QRect(N(l), N(t), std::max(0, N(w)), std::max(0, N(h)));
    }
    // Three values keep the height, two keep width and height.
    void Move(const QString& nome, double l, double t, double w) { Move(nome, l, t, w, c_[nome].height()); }
    void Move(const QString& nome, double l, double t)
    {
        const QRect r = c_[nome];
        Move(nome, l, t, r.width(), r.height());
    }
    void Dimensione(const QString& nome, QSize s) { c_[nome].setSize(s); }

    int L(const QString& n) const { return c_.at(n).x(); }
    int T(const QString& n) const { return c_.at(n).y(); }
    int W(const QString& n) const { return c_.at(n).width(); }
    int H(const QString& n) const { return c_.at(n).height(); }
    int B(const QString& n) const { return T(n) + H(n); }
    int R(const QString& n) const { return L(n) + W(n); }

private:
    std::map<QString, QRect>& c_;
};

std::vector<int> Frazioni(double larghezza, std::initializer_list<double> frazioni)
{
    std::vector<int> colonne;
    for (double f : frazioni)
        colonne.push_back(N(larghezza * f));
    return colonne;
}

} // namespace

QRect Incassato(const QRect& caricato)
{
    return QRect(caricato.x() + 5, caricato.y(), std::max(0, caricato.width() - 10), caricato.height());
}

DisposizioneLobby Disponi(const MisureLobby& m)
{
    DisposizioneLobby d;
    Posti p(d.controlli);
    const double A = DisposizioneLobby::AltezzaTestata;
    const double SB = m.barra;
    const double hS = m.altezzaCerca;
    const double hL = m.altezzaLegenda;

    // Window size and scale. A work area narrower than the design gets a window as wide as it,
    // but no taller than the design either: the window is never drawn beyond 1024 x 768.
    const int Wa = m.area.width();
    const int Ha = m.area.height();
    const int W = std::min(Wa, LarghezzaProgetto);
    const int H = std::min(Ha, AltezzaProgetto);
    d.RapportoX = float(W) / float(LarghezzaProgetto);
    d.RapportoY = float(H) / float(AltezzaProgetto);
    const double RX = d.RapportoX;
    const double RY = d.RapportoY;
    // Centred on the work area itself, so a panel at the top or the left of the screen does not
    // cover the window's title.
    d.finestra = QRect(m.area.x() + N((Wa - W) / 2.0), m.area.y() + N((Ha - H) / 2.0), W, H);

    // Tournament panel, upper band: its list, information grid, filters and buttons.
    p.Move("picSfondoTornei", RX * 21, RY * A - 2, RX * 655, RY * (757 - A));
    const int n = Vb::DivInt(H - 594, 18);
    d.righeTornei = n >= 5 ? n : 5;
    d.righeInfoTorneo = n >= 5 ? 5 : 4;
    p.Move("grdListaTornei", 2, 34, RX * 650 - 3, d.righeTornei * 18);
    p.Move("grdInfoTorneo", p.L("grdListaTornei"), p.B("grdListaTornei"), p.W("grdListaTornei"),
           d.righeInfoTorneo * 18);
    p.Move("chkMostraTornei", p.L("grdInfoTorneo") + RX * 20, p.B("grdInfoTorneo") + RY * 10, SB - 4, SB - 4);
    p.Dimensione("lblMostraTornei", m.mostraTornei);
    p.Move("lblMostraTornei", p.R("chkMostraTornei") + 4,
           p.T("chkMostraTornei") + (p.H("chkMostraTornei") - p.H("lblMostraTornei")) / 2.0);
    p.Move("chkNoTerminati", p.R("lblMostraTornei") + RX * 20, p.T("chkMostraTornei"), SB - 4, SB - 4);
    p.Dimensione("lblNoTerminati", m.noTerminati);
    p.Move("lblNoTerminati", p.R("chkNoTerminati") + 4,
           p.T("chkNoTerminati") + (p.H("chkNoTerminati") - p.H("lblNoTerminati")) / 2.0);
    p.Move("cmdIscriviti", p.L("grdInfoTorneo") + RX * 20, p.B("chkNoTerminati") + RY * 10, 150 * 1.5f, 30 * 0.75f);
    p.Move("cmdCancellati", p.R("cmdIscriviti") + RX * 20, p.T("cmdIscriviti"), 150 * 1.5f, 30 * 0.75f);

    // Its frames and lower band: the tables box on the left, the entrants box on the right above
    // the watch-table button.
    const double yF = p.B("cmdIscriviti") + 5;
    d.cornici["torneiLista"] = QRectF(2, 2, N(RX * 650 - 2), N(yF));
    const double yB = yF + 20;
    d.righeTavoliTorneo = std::max(3, Vb::DivInt(p.H("picSfondoTornei") - (yF + 20) - 48, 16) - 5);
    const double hB = (d.righeTavoliTorneo + 5) * 16 + 48;
    const double wT = RX * 252 - 10;
    d.cornici["torneiTavoli"] = QRectF(2, N(yB), N(wT), N(hB));
    d.bande["torneiTavoli"] = QRectF(2, yB + hB - 16, wT, 16);
    p.Move("cmdOsservaTavolo", wT + 10, yB + hB - 30 + 2, 150 * 1.5f, 30);
    d.righeIscritti = std::max(3, Vb::DivInt(p.T("cmdOsservaTavolo") - 10 - yB - 48, 16));
    const double hE = d.righeIscritti * 16 + 48;
    const double xE = RX * 257;
    const double wE = RX * 393;
    d.cornici["torneiIscritti"] = QRectF(N(xE), N(yB), N(wE), N(hE));
    d.bande["torneiIscritti"] = QRectF(xE, yB + hE - 16, wE, 16);

    // Title label, menu pictures, window buttons.
    p.Move("lblTitolo", RX * 382, RY * 23, RX * 563, RY * 30);
    p.Move("imgMnuOpzioni", RX * 24, RY * 68 + 5, RX * 90, 29);
    p.Move("imgMnuStrumenti", RX * 124, RY * 68 + 5, RX * 100, 29);
    p.Move("imgMnuClassifica", RX * 224, RY * 68 + 5, RX * 100, 29);
    p.Move("imgMnuMail", RX * 324, RY * 68 + 5, RX * 100, 29);
    p.Dimensione("cmdMinimize", m.riduci);
    p.Dimensione("cmdTerminate", m.chiudi);
    p.Move("cmdMinimize", 0, 5);
    p.Move("cmdTerminate", W - p.W("cmdTerminate") - 5, p.T("cmdMinimize"));
    p.Move("cmdMinimize", p.L("cmdTerminate") - p.W("cmdTerminate") - 1, p.T("cmdMinimize"));

    // Users grid: a header of 18 px and as many whole rows of 32 px as fit above the legend.
    p.Move("grdUtenti", RX * 356, RY * A + 32, RX * 315 - 1, 0);
    d.righeUtenti = Vb::DivInt(RY * 657 - 1.5 * hS - 25 - hL - p.T("grdUtenti"), 32);
    p.Move("grdUtenti", p.L("grdUtenti"), p.T("grdUtenti"), p.W("grdUtenti"), d.righeUtenti * 32 + 18);
    d.colonne["grdUtenti"] = {0, N(p.W("grdUtenti") - SB - 114), 32, 32, 32, 18};

    // Panel frames of the users and tables panels.
    d.fondoUtenti = RY * 657 - 1.5 * hS - 25;
    d.fondoTavoli = RY * 657 - 220;
    d.cornici["utenti"] = QRectF(N(RX * 356), N(RY * A), N(RX * 315), N(d.fondoUtenti - RY * A));
    d.cornici["tavoli"] = QRectF(N(RX * 25), N(RY * A), N(RX * 315), N(d.fondoTavoli - RY * A));

    // First button row, 35 px above the tournament panel's watch-table button, and the search box
    // one and a half box heights above it; the detail and chat frames reach down to that box.
    p.Move("cmdVaiTavolo", RX * 275, p.T("picSfondoTornei") + p.T("cmdOsservaTavolo") - 35, 150 * 1.5f, 30);
    p.Move("txtCercaUtente", p.L("grdUtenti"), p.T("cmdVaiTavolo") - 1.5 * hS - 8, p.W("grdUtenti") - 70, RY * 20);
    d.cornici["dettaglio"] =
        QRectF(N(RX * 25), N(RY * 669 - 215), N(RX * 315), N(p.B("txtCercaUtente") - (RY * 669 - 215)));
    d.cornici["chat"] = QRectF(N(RX * 685), N(RY * A), N(RX * 315), N(p.B("txtCercaUtente") - RY * A));

    // Tables grid: whole rows of 20 px, its four columns a third of its width each.
    p.Move("grdLista", RX * 25, p.T("grdUtenti"), RX * 315 - 1, 0);
    d.righeTavoli = N((d.fondoTavoli - 20 - p.T("grdLista")) / 20);
    p.Move("grdLista", p.L("grdLista"), p.T("grdLista"), p.W("grdLista"), d.righeTavoli * 20);
    const int terzo = N(p.W("grdLista") / 3.0);
    d.colonne["grdLista"] = {terzo, terzo, terzo, terzo};

    // Second button row and the right-hand buttons.
    p.Move("cmdVaiPrivato", p.L("cmdVaiTavolo"), p.B("cmdVaiTavolo") + 5, 225, 30);
    p.Move("cmdProfilo", RX * 520, p.T("cmdVaiTavolo"), 150, 30);
    p.Move("cmdAggiorna", p.L("cmdProfilo"), p.T("cmdVaiPrivato"), 150, 30);
    p.Move("cmdLogout", W - 150, p.T("cmdProfilo"), 100, 30);
    p.Move("cmdEsci", p.L("cmdLogout"), p.T("cmdVaiPrivato"), 100, 30);

    // Chat panel: two thirds of its height for the public chat, one third for the private pane.
    const double hC = p.T("txtCercaUtente") - RY * A - 130;
    p.Move("txtChat", RX * 697, RY * A + 55, RX * 293, hC * 2 / 3 - 12);
    d.colonne["txtChat"] = {N(p.W("txtChat") - SB)};
    p.Move("txtOutChat", p.L("txtChat"), p.B("txtChat") + 2, p.W("txtChat") - 65, RY * 18);
    p.Move("picDivisore", RX * 685, p.B("txtOutChat") + 5, RX * 315, 34);
    const double hM = hC / 3;
    p.Move("txtMessaggio", p.L("txtChat"), p.B("picDivisore") + 1, RX * 293, hM > 0 ? hM : 10);
    d.colonne["txtMessaggio"] = {N(p.W("txtMessaggio") - SB)};
    p.Move("txtOut", p.L("txtChat"), p.B("txtMessaggio") + 2, p.W("txtOutChat"), RY * 18);
    p.Move("chkSound", p.L("txtChat") + 15, p.T("txtCercaUtente"), SB - 4, SB - 4);
    p.Dimensione("lblSound", m.etichettaSuono);
    p.Move("lblSound", p.R("chkSound") + 2, p.T("chkSound") + (p.H("chkSound") - p.H("lblSound")) / 2.0);
    p.Move("cmdInvia", p.R("txtOutChat") + 5, p.T("txtOutChat"), 60, 20);
    p.Move("cmdInviaPrivato", p.R("txtOut") + 5, p.T("txtOut"), 60, 20);

    // Legend under the users grid, the light strip and band below it, the selected user's tables.
    p.Move("lblLegenda", p.L("grdUtenti"), p.B("grdUtenti") + 4, p.W("grdUtenti"), hL);
    d.strisce["utenti"] =
        QRectF(QPointF(p.L("grdUtenti") - 2, p.B("grdUtenti")), QPointF(p.R("grdUtenti"), p.B("grdUtenti") + 1));
    d.bande["utenti"] = QRectF(RX * 356, p.B("grdUtenti"), RX * 315, d.fondoUtenti - p.B("grdUtenti"));
    p.Move("grdTavoliUtente", RX * 368, p.B("lblLegenda") + 31, RX * 291, RY * 204);
    const int meta = N(p.W("grdTavoliUtente") / 2.0);
    d.colonne["grdTavoliUtente"] = {meta, meta};
    p.Move("grdTavoliUtente", p.L("grdTavoliUtente"), p.T("grdTavoliUtente"), p.W("grdTavoliUtente"), 5 * 18);

    // The search button beside the cased search box, the detail grid with the parameters box under
    // it, the left column of buttons.
    const QRect cerca = Incassato(d.controlli["txtCercaUtente"]);
    p.Move("cmdCerca", cerca.right() + 1 + 10, cerca.y(), p.W("grdUtenti") - cerca.width() - 10, cerca.height());
    p.Move("grdInfo", RX * 25, RY * 669 - 215 + 32, RX * 315 - 1, RY * 204);
    const int mezzo = N(p.W("grdInfo") * 0.5);
    d.colonne["grdInfo"] = {mezzo, mezzo};
    p.Move("grdInfo", p.L("grdInfo"), p.T("grdInfo"), p.W("grdInfo"), 5 * 20);
    p.Move("txtParam", p.L("grdInfo"), p.B("grdInfo"), p.W("grdInfo") + 1, p.B("txtCercaUtente") - p.B("grdInfo") - 1);
    p.Move("cmdApriTavolo", RX * 25, p.T("cmdVaiTavolo"), 225, 30);
    p.Move("cmdContatti", p.L("cmdApriTavolo"), p.T("cmdVaiPrivato"), 225, 30);
    p.Move("cmdEntraCoppia", p.L("cmdApriTavolo"), p.T("cmdVaiPrivato"), 225, 30);

    // Under the tables grid: the strip, the band and the logo, centred in the panel.
    d.strisce["tavoli"] =
        QRectF(QPointF(p.L("grdLista") - 2, p.B("grdLista")), QPointF(p.R("grdLista"), p.B("grdLista") + 1));
    d.bande["tavoli"] = QRectF(RX * 25, p.B("grdLista"), RX * 315, d.fondoTavoli - p.B("grdLista"));
    const double hL0 = p.H("grdLista") - 10;
    const double wL0 = hL0 * 400 / 448;
    d.logo = QRectF(N(RX * 25 + (RX * 315 - wL0) / 2), N(RY * A + 37), N(wL0), N(hL0));

    // Top band across the right two thirds.
    d.bande["testata"] = QRectF(W / 3.0, 0, 2.0 * W / 3.0, 60);

    // Counter and information boxes in the panels' title bands.
    p.Move("picTavoliOccupati", p.L("grdLista"), RY * A, 292, 30);
    p.Move("picInfoTavolo", p.L("grdLista"), RY * 669 - 215, RX * 291, 30);
    p.Move("picInfoUtente", p.L("grdUtenti"), p.B("lblLegenda") + 5, RX * 291, 26);
    p.Move("picUtentiConnessi", p.L("grdUtenti"), p.T("grdUtenti") - 31, p.W("grdUtenti"), 30);

    // Room-list button and room title in the top band; the room-list panel under the button.
    p.Move("cmdStanze", RX * 995 - 150, p.T("imgMnuOpzioni") - 5, 150, 30);
    p.Move("picStanza", RX * 450, 30, p.L("cmdStanze") - RX * 450, 30);
    p.Move("picListaStanze", RX * 680, p.B("cmdStanze"), RX * 320, 2295 / 15.0);
    p.Move("txtInfoStanza", 5, 0, p.W("picListaStanze") - 10, 1455 / 15.0);
    p.Move("cmdListaStanze", 2280 / 15.0, 1800 / 15.0, 615 / 15.0, 375 / 15.0);
    p.Move("cmdVaiStanza", 360 / 15.0, 1800 / 15.0, 1215 / 15.0, 255 / 15.0);

    // Tournament grids and labels.
    d.colonne["grdListaTornei"] = Frazioni(p.W("grdListaTornei") - SB, {0.1, 0.275, 0.15, 0.3, 0.175});
    d.colonne["grdInfoTorneo"] = {N(p.W("grdInfoTorneo") - SB)};
    p.Move("grdTavoliTorneo", p.L("grdListaTornei"), yB + 32, wT - 1, d.righeTavoliTorneo * 16);
    d.colonne["grdTavoliTorneo"] = Frazioni(p.W("grdTavoliTorneo") - SB, {0.33, 0.33, 0.34});
    p.Move("grdInfoTavoloTorneo", p.L("grdTavoliTorneo"), p.B("grdTavoliTorneo"), p.W("grdTavoliTorneo"), 80);
    d.colonne["grdInfoTavoloTorneo"] = Frazioni(p.W("grdInfoTavoloTorneo"), {0.54, 0.46});
    p.Move("grdUtentiIscritti", xE, p.T("grdTavoliTorneo"), wE - 1, d.righeIscritti * 16);
    d.colonne["grdUtentiIscritti"] = Frazioni(p.W("grdUtentiIscritti") - SB, {0.1, 0.43, 0.18, 0.16, 0.13});
    p.Dimensione("lblRegolamentoTornei", m.regolamento);
    p.Move("lblRegolamentoTornei", p.W("picSfondoTornei") - p.W("lblRegolamentoTornei") - 30,
           37 - p.H("lblRegolamentoTornei"));
    p.Dimensione("lblTempoServer", m.tempoServer);
    p.Move("lblTempoServer", p.R("grdListaTornei") - p.W("lblTempoServer") - 10,
           12 + (30 - p.H("lblTempoServer")) / 2.0);
    p.Move("picOraServer", p.R("grdListaTornei") - p.W("lblTempoServer") - 25, 0, p.W("lblTempoServer") + 20, 30);
    return d;
}
