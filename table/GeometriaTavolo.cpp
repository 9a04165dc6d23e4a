/*
 * Works out where the parts of a table window go and how large they are, from the window's pixel
 * size, the player count and the card scale. The constructor fixes the scale factors and measures
 * the cards; the other methods only read these and build on one another, so moving a seat frame or
 * the stock also moves what is placed from it. Positions are in the units TwX and TwY give, except
 * the badges, the invitation box, the tabs, the title strip and the logo, which are in pixels.
 * ImpostaCarte copies the card measures and positions into a card state.
 */
#include "table/GeometriaTavolo.h"

#include "cards/TavoloCarte.h"
#include "cards/superficie/TavoloSuSuperficie.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "table/FigureTavolo.h"

namespace Geometria {

namespace {

// The size the seat pictures, the chat panel and the logo are drawn at before they are scaled.
constexpr double LarghezzaBasePosto = 138;
constexpr double AltezzaBasePosto = 167;
constexpr double LarghezzaChatBase = 451;
constexpr double AltezzaChatBase = 228;

// Only the horizontal factor reaches the card state, so the cards do not grow or shrink with the
// window's height.
void Scalatura(TavoloCarte& t, const Ingresso& in, const Scala& scala)
{
    t.TwipsPerPixel = static_cast<float>(in.twipsX);
    t.FattoreScala = static_cast<float>(scala.X);
    t.DimensioneCarte = in.scalaCarte;
}

AreaCarte Misura(const Ingresso& in, const Scala& scala, uint8_t tipo, float scalaGiochi = 1)
{
    // A card state with nothing but its measures, so the card sizes come from the card model's
    // own rule and the two can never drift apart. It has no pictures.
    TavoloCarte t;
    Scalatura(t, in, scala);
    // The meld scales belong to sides 0 and 1; types 2 and 255, used for the other hands, the
    // stock and the own hand, must not index them.
    if (tipo < 2)
        t.ScalaGiochi[tipo] = scalaGiochi;
    AreaCarte area;
    Carte::DimensioniCarta(t, area, tipo);
    return area;
}

float Int(double valore)
{
    return static_cast<float>(Vb::Int(valore));
}

PuntoTavolo Punto(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

int32_t Arrotonda(double pixel)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int32_t>(Vb::ArrotondaPari(pixel));
}

} // namespace

GeometriaTavolo::GeometriaTavolo(const Ingresso& ingresso) : in_(ingresso)
{
    // A wide window is measured against 1280 x 720 and any other against 1024 x 768, so a wide
    // 1920 x 1080 gives 1.5 on both axes. The factors must be set before the Misura calls, which
    // take the card sizes from scala_.X.
    scala_.X = in_.larghezzaPx / (in_.panoramico ? 1280.0 : 1024.0);
    scala_.Y = in_.altezzaPx / (in_.panoramico ? 720.0 : 768.0);
    scala_.LarghezzaPosto = double(modGestione::LarghezzaCarta) * scala_.X / 1.5;
    scala_.AltezzaPosto = double(modGestione::AltezzaCarta) * scala_.Y / 1.44;
    mano_ = Misura(in_, scala_, 255);
    altreMani_ = Misura(in_, scala_, 2);
    mazzo_ = Misura(in_, scala_, 2);
    giochi_[0] = Misura(in_, scala_, 0);
    giochi_[1] = Misura(in_, scala_, 1);
}

float GeometriaTavolo::LarghezzaArea() const
{
    return static_cast<float>(TwX(in_.larghezzaPx));
}

float GeometriaTavolo::AltezzaArea() const
{
    return static_cast<float>(TwY(in_.altezzaPx));
}

bool GeometriaTavolo::DueOQuattro() const
{
    return in_.giocatori == 2 || in_.giocatori == 4;
}

// Fills the card state in dependency order: the limits and tops have to be in place before the
// loop that copies them into AreaGiochi. With a player count other than two or four, the tops, the
// left limit of side 0 and the right limit of side 1 keep whatever the state held.
void GeometriaTavolo::ImpostaCarte(TavoloCarte& t) const
{
    Scalatura(t, in_, scala_);
    t.ScalaGiochi[0] = t.ScalaGiochi[1] = 1;
    Carte::DimensioniCarta(t, t.AreaGiochi[0], 0);
    Carte::DimensioniCarta(t, t.AreaGiochi[1], 1);
    Carte::DimensioniCarta(t, t.AreaMano, 255);
    Carte::DimensioniCarta(t, t.AreaAltreMani, 2);
    Carte::DimensioniCarta(t, t.AreaMazzo, 2);
    t.SpazioH = SpazioH();
    t.Alzata = Alzata();

    for (int32_t luogo = 0; luogo < in_.giocatori && luogo < 4; ++luogo)
        t.PosizioniEtichette[luogo] = PosizioneEtichetta(luogo);
    t.InizioMano[0] = AncoraGruppi(0);
    if (DueOQuattro())
        for (int32_t luogo = 1; luogo < in_.giocatori; ++luogo)
            t.InizioMano[luogo] = AncoraGruppi(luogo);

    // The tops and the outer limits follow the seats, which only two and four players have; the
    // inner limits follow the piles.
    if (DueOQuattro()) {
        t.AltoGiochi[0] = AltoGruppi(0);
        t.AltoGiochi[1] = AltoGruppi(1);
        t.SinistraGiochi[0] = LimiteSinistroGruppi(0);
        t.DestraGiochi[1] = LimiteDestroGruppi(1);
    }
    t.SinistraGiochi[1] = LimiteSinistroGruppi(1);
    t.DestraGiochi[0] = LimiteDestroGruppi(0);
    for (uint8_t lato = 0; lato < 2; ++lato) {
        t.AreaGiochi[lato].X = t.SinistraGiochi[lato];
        t.AreaGiochi[lato].Y = t.AltoGiochi[lato];
    }
    // A new window has no meld in any row yet.
    t.AzzeraCarteRigaGiochi(0);
    t.AzzeraCarteRigaGiochi(1);

    for (int32_t i = 0; i < 22; ++i)
        t.PosizioniPozzetti[i] = PosizionePozzetto(i);

    // A table on a painted surface stacks its stock there whenever the table is cleared.
    if (auto* superficie = dynamic_cast<TavoloSuSuperficie*>(&t))
        superficie->Mazzo = Mazzo();
}

AreaCarte GeometriaTavolo::AreaMano() const
{
    return mano_;
}

AreaCarte GeometriaTavolo::AreaAltreMani() const
{
    return altreMani_;
}

AreaCarte GeometriaTavolo::AreaMazzo() const
{
    return mazzo_;
}

AreaCarte GeometriaTavolo::AreaGiochi(uint8_t lato, float scalaGiochi) const
{
    if (lato > 1)
        return {};
    // Scale 1 is what the constructor measured, so only another scale costs a new measurement.
    if (scalaGiochi == 1)
        return giochi_[lato];
    return Misura(in_, scala_, lato, scalaGiochi);
}

float GeometriaTavolo::SpazioH() const
{
    return Int(mazzo_.Larghezza / 4.0);
}

float GeometriaTavolo::Alzata() const
{
    // The width is rounded before the whole division by five, which drops the rest: 1068 gives
    // 213.
    return static_cast<float>(Vb::DivInt(Vb::ArrotondaPari(mano_.Larghezza), 5));
}

// Centres stock and discard pile as one block of two cards and two quarter-card gaps. With an area
// 15360 wide, cards of 1000 and a gap of 250, the stock starts at (15360 - 2000 - 500) / 2 = 6430.
float GeometriaTavolo::XMazzo() const
{
    return Int((double(LarghezzaArea()) - 2.0 * mazzo_.Larghezza - 2.0 * SpazioH()) / 2);
}

PuntoTavolo GeometriaTavolo::Mazzo() const
{
    return {XMazzo(), Int((double(AltezzaArea()) - mazzo_.Altezza) / 2)};
}

PuntoTavolo GeometriaTavolo::PosizioneScarto(int32_t n) const
{
    const PuntoTavolo mazzo = Mazzo();
    // Truncated towards zero, so card 0 lies where card 1 does.
    return Punto(mazzo.X + 3.0 * mazzo_.Larghezza / 2 - TwX(Vb::DivInt((n - 1) * 2, 10)),
                 mazzo.Y - TwY(Vb::DivInt(n - 1, 10)));
}

// Centres the label between the left edge of the last stock picture and the right edge of the
// discard pile, two pixels below that picture. With edges at 6000 and 8500, a label 1000 wide
// starts at 6750.
PuntoTavolo GeometriaTavolo::PosizioneVediScarti(float larghezzaEtichetta) const
{
    // The last stock picture as the stock is stacked: c = 10 - n \ 10 steps of two pixels left and
    // one up, both counted across.
    const int32_t ultima = TavoloCarte::NumeroImmagini - 1;
    const int32_t strato = 10 - Vb::DivInt(ultima, 10);
    const PuntoTavolo mazzo = Mazzo();
    const float x107 = static_cast<float>(mazzo.X - TwX(2 * strato));
    const float y107 = static_cast<float>(mazzo.Y - TwX(strato));
    const PuntoTavolo scarto = PosizioneScarto(0);
    return Punto((double(scarto.X) + mazzo_.Larghezza - x107 - larghezzaEtichetta) / 2 + x107,
                 double(y107) + mazzo_.Altezza + TwY(2));
}

// Each hand is centred as eleven cards, one whole and ten showing a quarter: with an area 15360
// wide and cards of 1000, the bottom hand starts at (15360 - 1000 - 2500) / 2 = 5930. The bottom
// hand shows 60 percent of its height and the top one begins 40 percent above the window. With two
// players place 1 is the top; with four, places 1, 2 and 3 are left, top and right. Any other
// combination gets a default point.
PuntoTavolo GeometriaTavolo::AncoraGruppi(int32_t luogo) const
{
    const double W = LarghezzaArea();
    const double H = AltezzaArea();
    const double Lg = mano_.Larghezza;
    const double Ag = mano_.Altezza;
    const double Lo = altreMani_.Larghezza;
    const double Ao = altreMani_.Altezza;
    const PuntoTavolo alto = Punto((W - Lo - 10 * Lo / 4) / 2, -0.4 * Ao);
    // The side hand runs downwards, so card widths count along the height; the terms add up to
    // three widths above the middle.
    const PuntoTavolo sinistra = Punto(-0.1 * Ao * scala_.X, H / 2 - 10 * Lo / 8 - Lo / 2 - 5 * Lo / 4);
    if (luogo == 0)
        return Punto((W - Lg - 10 * Vb::Int(Lg / 4)) / 2, H - 0.6 * Ag);
    if (in_.giocatori == 2 && luogo == 1)
        return alto;
    if (in_.giocatori == 4) {
        switch (luogo) {
        case 1:
            return sinistra;
        case 2:
            return alto;
        case 3:
            return Punto(W - 0.6 * Ao, sinistra.Y);
        default:
            break;
        }
    }
    return {};
}

// Bottom and top places start six quarter-card steps into the centred hand: with the hand at 5930
// and steps of 250, at 7430. The side places sit one SpazioH below the point that would centre a
// card's width on the window's middle.
PuntoTavolo GeometriaTavolo::AttesaPosto(int32_t luogo) const
{
    const double W = LarghezzaArea();
    const double H = AltezzaArea();
    const double Lg = mano_.Larghezza;
    const double S = SpazioH();
    const double quarto = Vb::Int(Lg / 4);
    const double sinistraBasso = 6 * quarto + (W - Lg - 10 * quarto) / 2;
    const double altoLato = H / 2 - 10 * S / 2 - Lg / 2 + 6 * S;
    if (luogo == 0)
        return Punto(sinistraBasso, H - TwY(30 * scala_.Y + scala_.AltezzaPosto));
    if (in_.giocatori == 2 && luogo == 1)
        return Punto(sinistraBasso, TwY(42 * scala_.Y));
    if (in_.giocatori == 4) {
        switch (luogo) {
        case 1:
            return Punto(TwX(30 * scala_.X), altoLato);
        case 2:
            return Punto(sinistraBasso, TwY(52 * scala_.Y));
        case 3:
            return Punto(W - TwX(30 * scala_.X + 114), altoLato);
        default:
            break;
        }
    }
    return {};
}

// The meld tops and outer limits, and PosizionePerSeme, are measured from these points, so a
// change here moves them as well.
PuntoTavolo GeometriaTavolo::PosizioneEtichetta(int32_t luogo) const
{
    const double W = LarghezzaArea();
    const double H = AltezzaArea();
    const double Lg = mano_.Larghezza;
    const double S = SpazioH();
    // Bottom and top frames share one left, past the own side's melds.
    const double xc = (W - 10 * S - giochi_[0].Larghezza) / 2 + 19 * S;
    const double altoLato = H / 2 - 10 * S / 2 - Lg / 2 + 10 * S + TwY(17);
    if (luogo == 0)
        return Punto(xc, H - TwY(scala_.AltezzaPosto + 4));
    if (in_.giocatori == 2 && luogo == 1)
        return Punto(xc, TwY(24));
    if (in_.giocatori == 4) {
        switch (luogo) {
        case 1:
            return Punto(TwX(8), altoLato);
        case 2:
            return Punto(xc, TwY(24));
        case 3:
            return Punto(W - TwX(scala_.LarghezzaPosto + 8), altoLato);
        default:
            break;
        }
    }
    return {};
}

float GeometriaTavolo::LarghezzaPosto() const
{
    return static_cast<float>(TwX(scala_.LarghezzaPosto));
}

float GeometriaTavolo::AltezzaPosto() const
{
    return static_cast<float>(TwY(scala_.AltezzaPosto));
}

float GeometriaTavolo::AltoEtichetta() const
{
    // Follows the frame's width although it is a height, to stay in step with LatoAvatar: a frame
    // 207 pixels wide gives 171 for both, less two here.
    return static_cast<float>(TwY(114 * scala_.LarghezzaPosto / LarghezzaBasePosto - 2));
}

float GeometriaTavolo::LatoAvatar() const
{
    return static_cast<float>(TwX(scala_.LarghezzaPosto * 114 / LarghezzaBasePosto));
}

// The boxes are whole pixels measured from the frame's own corner, scaled from a frame of 138 x
// 167. Heights use the horizontal factor, so a badge keeps its proportions when the frame is
// stretched. At 1.5 on both axes the compass box is 30 x 30 at (9, 12).
std::vector<IconaPosto> GeometriaTavolo::IconePosto(int32_t posto, uint8_t titolo, uint8_t tipo) const
{
    const double sx = scala_.LarghezzaPosto / LarghezzaBasePosto;
    const double sy = scala_.AltezzaPosto / AltezzaBasePosto;
    auto riquadro = [&](double sinistra, double alto, double larghezza, double altezza) {
        return QRect(Arrotonda(sinistra), Arrotonda(alto), Arrotonda(larghezza), Arrotonda(altezza));
    };
    std::vector<IconaPosto> icone;
    QString bussola;
    // Seat 1 is north with two players and west with four; with any other count it gets no compass
    // badge.
    if (posto == 0)
        bussola = FigureTavolo::Sud;
    else if (posto == 2 || (posto == 1 && in_.giocatori == 2))
        bussola = FigureTavolo::Nord;
    else if (posto == 1 && in_.giocatori == 4)
        bussola = FigureTavolo::Ovest;
    else if (posto == 3)
        bussola = FigureTavolo::Est;
    if (!bussola.isEmpty())
        icone.push_back({bussola, riquadro(6 * sx, 8 * sy, 20 * sx, 20 * sx)});
    // 255 means no title, so no picture is asked for.
    if (titolo < 255)
        icone.push_back(
            {FigureTavolo::Titolo(titolo), riquadro((LarghezzaBasePosto - 30) * sx, 4 * sy, 20 * sx, 20 * sx)});
    if (tipo == 5)
        icone.push_back({FigureTavolo::Staff, riquadro((LarghezzaBasePosto - 29) * sx, 88 * sy, 18 * sx, 20 * sx)});
    return icone;
}

QRectF GeometriaTavolo::RiquadroInvito() const
{
    const double sx = scala_.LarghezzaPosto / LarghezzaBasePosto;
    const double sy = scala_.AltezzaPosto / AltezzaBasePosto;
    return QRectF(21 * sx, 12 * sy, 92 * sx, 92 * sy);
}

// Both sides share one top. The frame opposite starts 24 pixels down, so a frame 250 pixels tall
// puts the melds at 24 + 250 + 16 = 290 pixels.
float GeometriaTavolo::AltoGruppi(uint8_t lato) const
{
    if (lato > 1)
        return 0;
    // 16 pixels below the frame of the seat opposite the own one.
    if (in_.giocatori == 2)
        return static_cast<float>(TwY(scala_.AltezzaPosto + 16) + PosizioneEtichetta(1).Y);
    if (in_.giocatori == 4)
        return static_cast<float>(TwY(scala_.AltezzaPosto + 16) + PosizioneEtichetta(2).Y);
    return 0;
}

// Side 1 begins past the discard pile whatever the player count, while side 0 depends on whether a
// seat frame stands at the left. With four players and a frame 207 pixels wide, side 0 starts at 8
// + 207 + 4 = 219 pixels plus one SpazioH.
float GeometriaTavolo::LimiteSinistroGruppi(uint8_t lato) const
{
    if (lato == 1)
        // Right of the discard pile.
        return static_cast<float>(double(PosizioneScarto(0).X) + mazzo_.Larghezza + SpazioH());
    if (lato != 0)
        return 0;
    if (in_.giocatori == 2)
        return SpazioH();
    if (in_.giocatori == 4)
        // Right of the left seat's frame.
        return static_cast<float>(TwX(scala_.LarghezzaPosto + 4) + PosizioneEtichetta(1).X + SpazioH());
    return 0;
}

float GeometriaTavolo::LimiteDestroGruppi(uint8_t lato) const
{
    // The same centring as XMazzo, with the meld card's width in place of the stock card's, so
    // side 0 ends where the stock begins when the two widths are equal.
    if (lato == 0)
        return Int((double(LarghezzaArea()) - 2.0 * giochi_[0].Larghezza - 2.0 * SpazioH()) / 2);
    if (lato != 1)
        return 0;
    if (in_.giocatori == 2)
        return LarghezzaArea() - SpazioH();
    if (in_.giocatori == 4)
        return PosizioneEtichetta(3).X;
    return 0;
}

// Indices 0 to 10 are the turned pile, whose width on screen is the card's height, and 11 to 21
// the upright one. With cards of 1000 x 1400 they start 550 and 750 into the band, and the upright
// one is raised by 200, which puts both centres at the same point.
PuntoTavolo GeometriaTavolo::PosizionePozzetto(int32_t indice) const
{
    const double W = LarghezzaArea();
    const double H = AltezzaArea();
    const double L = mazzo_.Larghezza;
    const double A = mazzo_.Altezza;
    // A band two and a half cards wide centred on the table; both piles centred in it, one card
    // height above the middle, the upright one across the turned one.
    const double x0 = Vb::Int((W - 2 * L - L / 2) / 2);
    const double y = Vb::Int((H - A) / 2) - A;
    if (indice >= 0 && indice <= 10)
        return Punto(x0 + (2 * L + L / 2 - A) / 2, y);
    if (indice >= 11 && indice <= 21)
        return Punto(x0 + (2 * L + L / 2 - L) / 2, y - (A - L) / 2);
    return {};
}

PuntoTavolo GeometriaTavolo::PosizioneEsci(float larghezzaDisegnata) const
{
    // The drawn width is subtracted because the right edge is what stays fixed, 48 scaled pixels
    // from the border.
    return Punto(double(LarghezzaArea()) - larghezzaDisegnata - TwX(48 * scala_.X), TwY(45 * scala_.Y));
}

PuntoTavolo GeometriaTavolo::PosizioneLobby() const
{
    return Punto(TwX(50 * scala_.X), TwY(45 * scala_.Y));
}

QRectF GeometriaTavolo::RiquadroMenu() const
{
    return QRectF(double(LarghezzaArea()) - TwX(110), TwY(20), TwX(100), TwY(20 * scala_.Y));
}

PuntoTavolo GeometriaTavolo::PosizioneChiudi(float larghezzaImmagine) const
{
    return Punto(double(LarghezzaArea()) - larghezzaImmagine - TwX(6), 0);
}

PuntoTavolo GeometriaTavolo::PosizioneRiduci(float sinistraChiudi, float larghezzaChiudi) const
{
    // Takes the close picture's width as its own, leaving one pixel between the two. The zero
    // passed to PosizioneChiudi is harmless, as its Y does not depend on the width.
    return Punto(double(sinistraChiudi) - larghezzaChiudi - TwX(1), PosizioneChiudi(0).Y);
}

double GeometriaTavolo::FattoreY() const
{
    // A vertical factor of 1.5, as on a wide window 1080 pixels high, gives exactly 1.
    return 2 * scala_.Y / 3;
}

// The panel grows by the seat frame's ratios and is anchored to the bottom left, so a taller panel
// extends upwards. At 1.5 on both axes it is 676.5 x 342 pixels.
QRectF GeometriaTavolo::RiquadroChat() const
{
    const double larghezza = TwX(LarghezzaChatBase * scala_.LarghezzaPosto / LarghezzaBasePosto);
    const double altezza = TwY(AltezzaChatBase * scala_.AltezzaPosto / AltezzaBasePosto);
    return QRectF(TwX(20), double(AltezzaArea()) - altezza - TwY(10), larghezza, altezza);
}

PuntoTavolo GeometriaTavolo::PosizioneIngressoChat() const
{
    return Punto(TwX(8), TwY(5));
}

// Measured inside the panel, not the window. With a panel 342 pixels tall and an input of 20, the
// text starts at 38 and is 297 tall, ending 7 pixels above the panel's bottom.
QRectF GeometriaTavolo::RiquadroTestoChat(float altezzaIngresso) const
{
    const QRectF pannello = RiquadroChat();
    return QRectF(TwX(8), altezzaIngresso + TwY(18), pannello.width() - TwX(16),
                  pannello.height() - altezzaIngresso - TwY(25));
}

QRectF GeometriaTavolo::RiquadroInfo(float altezzaIngresso) const
{
    const QRectF testo = RiquadroTestoChat(altezzaIngresso);
    return QRectF(testo.left(), TwY(39), testo.width(), TwY(145));
}

QRect GeometriaTavolo::TabChat() const
{
    return QRect(6, 4, 118, 23);
}

QRect GeometriaTavolo::TabInfo() const
{
    return QRect(138, 4, 118, 23);
}

PuntoTavolo GeometriaTavolo::PosizioneNoChat(float altezzaEtichetta) const
{
    const QRectF pannello = RiquadroChat();
    // The label's height is subtracted so that its bottom edge rests on the panel's top.
    return Punto(pannello.left() + TwX(100), pannello.top() - altezzaEtichetta);
}

PuntoTavolo GeometriaTavolo::PosizioneTitolo() const
{
    return Punto(TwX(80 * scala_.X), 0);
}

PuntoTavolo GeometriaTavolo::PosizioneTempo() const
{
    return Punto(double(LarghezzaArea()) - TwX(300), double(AltezzaArea()) - TwY(90));
}

PuntoTavolo GeometriaTavolo::PosizionePerSeme(float altezza) const
{
    // Ten pixels right of the own seat's frame, bottom-aligned with it.
    const PuntoTavolo posto = PosizioneEtichetta(0);
    return Punto(TwX(scala_.LarghezzaPosto + 10) + posto.X, TwY(scala_.AltezzaPosto) + posto.Y - altezza);
}

PuntoTavolo GeometriaTavolo::PosizionePerValore(const PuntoTavolo& perSeme, float larghezzaPerSeme) const
{
    // Takes the point PosizionePerSeme returned and that element's width, so PosizionePerSeme has
    // to be called first.
    return Punto(double(perSeme.X) + larghezzaPerSeme + TwX(10), perSeme.Y);
}

PuntoTavolo GeometriaTavolo::PosizionePunti(uint8_t lato, float altezza) const
{
    if (lato > 1)
        return {};
    const double sinistra = LimiteSinistroGruppi(lato);
    // The bottom edge rests on the top of the melds, whatever the height given.
    const double alto = double(AltoGruppi(lato)) - altezza;
    if (lato == 0)
        return Punto(sinistra, alto);
    return Punto(sinistra + 2.5 * giochi_[1].Larghezza, alto);
}

PuntoTavolo GeometriaTavolo::PosizioneSegnala(float altezza) const
{
    const PuntoTavolo lobby = PosizioneLobby();
    return Punto(lobby.X, double(lobby.Y) - altezza - TwY(5));
}

PuntoTavolo GeometriaTavolo::PosizioneBot(float altoVediScarti) const
{
    // Painted 200 pixels wide: centred on the window under the piles.
    return Punto(double(LarghezzaArea()) / 2 - TwX(100), double(altoVediScarti) + TwY(50));
}

QRect GeometriaTavolo::StrisciaTitolo() const
{
    // The last 200 pixels on the right stay out of the strip: a window 1920 wide gives 1720.
    return QRect(0, 0, Arrotonda(in_.larghezzaPx - 200), 18);
}

// Starts right under the 18-pixel title strip. Both sides use the frame's width ratio, which keeps
// the picture's proportions: at 1.5 the logo is 693 x 215, the height rounded from 214.875.
QRect GeometriaTavolo::RiquadroLogo() const
{
    const double s = scala_.LarghezzaPosto / LarghezzaBasePosto;
    return QRect(5, 18, Arrotonda(616 * 0.75 * s), Arrotonda(191 * 0.75 * s));
}

} // namespace Geometria
