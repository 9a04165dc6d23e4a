#include "tests/cards/TavoloApparecchiato.h"

#include "cards/CaricaCarte.h"
#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/ServiCarte.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "platform/VbNumeri.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace TavoloApparecchiato {

namespace {

QImage Leggi(const QString& cartella, const QString& relativo)
{
    return QImage(cartella + QLatin1Char('/') + relativo);
}

} // namespace

Tavolo::Tavolo(SuperficieCarte& s) : TavoloSuSuperficie(s)
{
    NumeroGiocatori = 4;
    Posto = 0;
    Fase.Siede();
    Fase.RivincitaChiesta();
    const double tx = s.TwipsPerPixelX();
    const double ty = s.TwipsPerPixelY();
    auto pxX = [&](double pixel) { return static_cast<float>(Carte::TwipsDaPixel(pixel, tx)); };
    auto pxY = [&](double pixel) { return static_cast<float>(Carte::TwipsDaPixel(pixel, ty)); };
    const float W = larghezzaArea_ = pxX(s.width());
    const float H = altezzaArea_ = pxY(s.height());
    // The window's scale against 1280 x 720 on a wide screen, 1024 x 768 on another; the seat
    // frame's size at that scale; the card-size option at its default, 70 %.
    const bool panoramico = double(s.width()) / s.height() > 1.5;
    const double scalaX = s.width() / (panoramico ? 1280.0 : 1024.0);
    const double scalaY = s.height() / (panoramico ? 720.0 : 768.0);
    larghezzaPosto_ = 138 * scalaX / 1.5;
    altezzaPosto_ = 167 * scalaY / 1.44;
    FattoreScala = static_cast<float>(scalaX);
    DimensioneCarte = 0.7f;

    Carte::DimensioniCarta(*this, AreaGiochi[0], 0);
    Carte::DimensioniCarta(*this, AreaGiochi[1], 1);
    Carte::DimensioniCarta(*this, AreaMano, 255);
    Carte::DimensioniCarta(*this, AreaAltreMani, 2);
    Carte::DimensioniCarta(*this, AreaMazzo, 2);
    SpazioH = static_cast<float>(Vb::Int(AreaMazzo.Larghezza / 4.0));
    Alzata = static_cast<float>(Vb::DivInt(Vb::CLng(AreaMano.Larghezza), 5));
    const float L = AreaMazzo.Larghezza;
    const float A = AreaMazzo.Altezza;
    const float S = SpazioH;

    // The seats of seated players: the own one right of the own hand, the opposite one at the
    // top, the side ones at the window's edges.
    const float Lg = AreaMano.Larghezza;
    const float xc = (W - 10 * S - AreaGiochi[0].Larghezza) / 2 + 19 * S;
    PosizioniEtichette[0] = {xc, H - pxY(altezzaPosto_ + 4)};
    PosizioniEtichette[1] = {pxX(8), H / 2 - 10 * S / 2 - Lg / 2 + 10 * S + pxY(17)};
    PosizioniEtichette[2] = {xc, pxY(24)};
    PosizioniEtichette[3] = {W - pxX(larghezzaPosto_ + 8), PosizioniEtichette[1].Y};

    // The hands: the own one centred at the bottom with 60 % of its height showing, the opposite
    // one at the top, the side ones turned at the edges.
    const float Ag = AreaMano.Altezza;
    const float Lo = AreaAltreMani.Larghezza;
    const float Ao = AreaAltreMani.Altezza;
    InizioMano[0] = {(W - Lg - 10 * static_cast<float>(Vb::Int(Lg / 4.0))) / 2, H - 0.6f * Ag};
    InizioMano[1] = {static_cast<float>(-0.1 * Ao * scalaX), H / 2 - 3 * Lo};
    InizioMano[2] = {(W - Lo - 10 * Lo / 4) / 2, -0.4f * Ao};
    InizioMano[3] = {W - 0.6f * Ao, InizioMano[1].Y};
    const uint8_t tipi[4] = {1, 2, 1, 3};
    for (int posto = 0; posto < 4; ++posto)
        Mani[posto].Init(13, Lo, tipi[posto]);
    Mani[0].Init(13, Lg, 0, InizioMano[0].X, InizioMano[0].Y);
    PilaScarti.Init(13, L, 5);
    Pozzetti[0].Init(13, L, 2);
    Pozzetti[1].Init(13, L, 1);

    // The stock left of the centre, the discard pile half a card right of it; the pozzetti one
    // card height above the centre, the upright one across the turned one.
    Mazzo = {static_cast<float>(Vb::Int((W - 2 * L - 2 * S) / 2.0)), static_cast<float>(Vb::Int((H - A) / 2.0))};
    const float x0 = static_cast<float>(Vb::Int((W - 2 * L - L / 2) / 2.0));
    for (int n = 0; n < 22; ++n)
        PosizioniPozzetti[n] = n < 11 ? PuntoTavolo{x0 + (2 * L + L / 2 - A) / 2, Mazzo.Y - A}
                                      : PuntoTavolo{x0 + (2 * L + L / 2 - L) / 2, Mazzo.Y - A - (A - L) / 2};

    // The meld areas: the own side's from the left seat to the stock, the other side's from the
    // discard pile to the right seat, both 16 pixels below the opposite seat.
    AltoGiochi[0] = AltoGiochi[1] = pxY(altezzaPosto_ + 16) + PosizioniEtichette[2].Y;
    SinistraGiochi[0] = pxX(larghezzaPosto_ + 4) + PosizioniEtichette[1].X + S;
    DestraGiochi[1] = PosizioniEtichette[3].X;
    SinistraGiochi[1] = PosizioneScarto(0).X + L + S;
    DestraGiochi[0] = static_cast<float>(Vb::Int((W - 2 * AreaGiochi[0].Larghezza - 2 * S) / 2.0));
    AzzeraCarteRigaGiochi(0);
    AzzeraCarteRigaGiochi(1);
}

QRect Tavolo::RiquadroPosto(int32_t posto) const
{
    const QRect r = Superficie().InPixel(QRectF(PosizioniEtichette[posto].X, PosizioniEtichette[posto].Y, 0, 0));
    return QRect(r.topLeft(), QSize(Vb::CLng(larghezzaPosto_), Vb::CLng(altezzaPosto_)));
}

std::vector<QRect> Tavolo::Posti() const
{
    std::vector<QRect> posti;
    for (int32_t posto = 0; posto < NumeroGiocatori; ++posto)
        posti.push_back(RiquadroPosto(posto));
    return posti;
}

PuntoTavolo Tavolo::PosizioneScarto(int32_t n) const
{
    const double tx = Superficie().TwipsPerPixelX();
    const double ty = Superficie().TwipsPerPixelY();
    return {Mazzo.X + 3 * AreaMazzo.Larghezza / 2 - static_cast<float>(Carte::TwipsDaPixel((n - 1) * 2 / 10, tx)),
            Mazzo.Y - static_cast<float>(Carte::TwipsDaPixel((n - 1) / 10, ty))};
}

int32_t Tavolo::UltimaDellaMano()
{
    return Mani[0].Ordine(Mani[0].Count());
}

void Tavolo::Scarta(uint8_t, int16_t cosa, int16_t)
{
    ImmagineCarta& immagine = imgCarta(ProssimaCarta);
    const float x0 = immagine.Left();
    const float y0 = immagine.Top();
    PilaScarti.Aggiungi(cosa, ProssimaCarta, immagine);
    const PuntoTavolo punto = PosizioneScarto(PilaScarti.Count());
    AnimaCarta(immagine, x0, y0, punto.X, punto.Y);
}

void Tavolo::CalaGioco(uint8_t lato, std::initializer_list<int16_t> coppie)
{
    clsGruppi& giochi = Giochi[lato];
    const uint8_t tipo = static_cast<uint8_t>(lato + 6);
    int32_t g = giochi.NGruppi() + 1;
    if (g == 1 && giochi.carte(0).Count() == 0) {
        g = 0;
        giochi.AggiungiGruppo(0, 13, AreaGiochi[lato].Larghezza, tipo);
    }
    if (giochi.NGruppi() < g)
        giochi.AggiungiGruppo(g, 13, AreaGiochi[lato].Larghezza, tipo);
    colGruppoDiCarte& gioco = giochi.carte(g);
    gioco.ordineGruppo = g;
    const float S = Carte::Misure(*this, lato).S;
    AreaGiochi[lato].X = Carte::PosizioneInGruppo(*this, lato, g, 0);
    AreaGiochi[lato].Y = Carte::PosizioneInGruppo(*this, lato, g, 1);
    const std::vector<int16_t> lista(coppie);
    for (size_t i = 0; i + 1 < lista.size(); i += 2) {
        ImmagineCarta& immagine = imgCarta(ProssimaCarta);
        const float x0 = immagine.Left();
        const float y0 = immagine.Top();
        const QString chiave = QString::number(ProssimaCarta);
        gioco.Aggiungi(lista[i], ProssimaCarta, immagine);
        Carte::SegnaJolly(*this, gioco.Item(chiave), lista[i + 1], false);
        AnimaCarta(immagine, x0, y0, AreaGiochi[lato].X, AreaGiochi[lato].Y);
        AreaGiochi[lato].Y += S;
    }
    const int32_t riga = Carte::RigaGioco(*this, lato, g);
    const float carte = static_cast<float>(gioco.Count());
    if (carte > CarteRigaGiochi(lato, riga))
        SetCarteRigaGiochi(lato, riga, carte);
    Carte::OrdinaCarteNuovo(*this, static_cast<uint8_t>(lato + 1), g, true);
    Carte::AggiornaCornice(*this, lato, g, S);
    if (Carte::IsAreaPiena(*this, lato))
        Carte::RidimensionaGiochi(*this, lato);
}

std::unique_ptr<Tavolo> Apparecchia(SuperficieCarte& s)
{
    auto t = std::make_unique<Tavolo>(s);
    Apparecchia(*t);
    return t;
}

void Apparecchia(Tavolo& tavolo)
{
    Tavolo* t = &tavolo;
    SuperficieCarte& s = tavolo.Superficie();
    // Laid as a table is rebuilt for a joining player: every card placed at once, none flying.
    const float velocita = t->VelocitaAnimazioni();
    t->ImpostaVelocita(2.0f);
    t->ResetTavolo();
    // The own cards in dealing order (the first entry is not a card); seat 1 plays first and the
    // seven of clubs is the first discard.
    const int16_t mano[] = {0, 47, 2, 31, 54, 10, 16, 30, 12, 50, 15, 32};
    t->ServiCarte(mano, 1, 33);
    // The 4th and 5th card of the sorted hand selected: raised and darkened.
    const int32_t quarta = t->Mani[0].Ordine(4);
    const int32_t quinta = t->Mani[0].Ordine(5);
    Carte::Seleziona_Carta(*t, quarta);
    Carte::Seleziona_Carta(*t, quinta);

    // The own side: seven hearts from the three up (a clean burraco), ace, two and three of
    // clubs (the ace low, the two natural), three kings.
    t->CalaGioco(0, {6, 6, 3, 3, 9, 9, 4, 4, 8, 8, 5, 5, 7, 7});
    t->CalaGioco(0, {28, 28, 27, 27, 29, 29});
    t->CalaGioco(0, {13, 13, 26, 26, 52, 52});
    // The other side: five to ten of spades and the black joker for the jack (a dirty burraco),
    // king, ace and queen of diamonds (the ace high), two sevens and the two of spades for the
    // seven of spades.
    t->CalaGioco(1, {44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49, 53, 50});
    t->CalaGioco(1, {26, 26, 14, 14, 25, 25});
    t->CalaGioco(1, {7, 7, 33, 33, 41, 46});
    t->Scarta(4, 17, 0);
    t->Scarta(4, 41, 0);

    // The outline that follows a dragged card, over all cards: round the last card of the hand.
    const ImmagineCarta& ultima = t->imgCarta(t->UltimaDellaMano());
    const float tx = static_cast<float>(s.TwipsPerPixelX());
    const float ty = static_cast<float>(s.TwipsPerPixelY());
    ElementoCornice& trascinata = s.NuovaCornice(true);
    trascinata.SetShape(ElementoCornice::Rettangolo);
    trascinata.SetBorderColor(0x00FFFFu);
    trascinata.Move(ultima.Left() - 6 * tx, ultima.Top() - 30 * ty, ultima.Width(), ultima.Height());
    trascinata.SetVisible(true);
    t->ImpostaVelocita(velocita);
}

QPixmap Panno(const QString& cartella, QSize dimensione, const std::vector<QRect>& posti)
{
    QPixmap panno(dimensione);
    panno.fill(QColor(40, 110, 60));
    QPainter p(&panno);
    const int w = dimensione.width();
    const int h = dimensione.height();
    // Corners, edges in runs of 100 with a closing square, the centre.
    auto pezzo = [&](const char* nome, int x, int y) {
        p.drawImage(QRect(x, y, 100, 100), Leggi(cartella, QStringLiteral("immagini/%1.gif").arg(QLatin1String(nome))));
    };
    auto passi = [](int fine) {
        std::vector<int> v;
        for (int x = 100; x + 100 < fine - 100; x += 100)
            v.push_back(x);
        v.push_back(fine - 200);
        return v;
    };
    for (int x : passi(w))
        for (int y : passi(h))
            pezzo("centrale", x, y);
    for (int x : passi(w)) {
        pezzo("a", x, 0);
        pezzo("b", x, h - 100);
    }
    for (int y : passi(h)) {
        pezzo("s", 0, y);
        pezzo("d", w - 100, y);
    }
    pezzo("as", 0, 0);
    pezzo("ad", w - 100, 0);
    pezzo("bs", 0, h - 100);
    pezzo("bd", w - 100, h - 100);
    if (posti.empty())
        return panno;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage logo = Leggi(cartella, QStringLiteral("immagini/logo-tavolo-1.png"));
    const QSize l = logo.size() * (w / 2200.0);
    p.setOpacity(0.35);
    p.drawImage(QRect(QPoint((w - l.width()) / 2, int(h * 0.40) - l.height() / 2), l), logo);
    p.setOpacity(1);
    const QImage posto = Leggi(cartella, QStringLiteral("immagini/posto.png"));
    const char* bussola[] = {"south", "west", "north", "east"};
    const char* nomi[] = {"Ottavia", "Bruno", "Lucrezia", "Amedeo"};
    for (size_t i = 0; i < posti.size() && i < 4; ++i) {
        const QRect& r = posti[i];
        const double sx = r.width() / 138.0;
        const double sy = r.height() / 167.0;
        p.drawImage(r, posto);
        p.drawImage(QRect(r.topLeft() + QPoint(int(6 * sx), int(8 * sy)), QSize(int(20 * sx), int(20 * sx))),
                    Leggi(cartella, QStringLiteral("immagini/%1.png").arg(QLatin1String(bussola[i]))));
        QFont f(QStringLiteral("Open Sans"));
        f.setPixelSize(std::max(10, r.width() / 9));
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(72, 40, 20));
        p.drawText(QRect(r.topLeft() + QPoint(0, r.height() * 2 / 3), QSize(r.width(), r.height() / 4)),
                   Qt::AlignCenter, QString::fromLatin1(nomi[i]));
    }
    return panno;
}

std::unique_ptr<Tavolo> ApparecchiaDelProgramma(SuperficieCarte& superficie, const QString& cartellaProgramma,
                                                QSize dimensione)
{
    Percorsi::ImpostaCartellaProgramma(cartellaProgramma);
    modGestione::CaricaImpostazioni();
    Generale::PercorsoApp = cartellaProgramma;
    DefScritte::PercorsoImmagini = cartellaProgramma + QStringLiteral("\\immagini\\");
    MazziCarte::CaricaCarte(0);
    superficie.resize(dimensione);
    superficie.ImpostaScala(15, 15);
    std::unique_ptr<Tavolo> tavolo = Apparecchia(superficie);
    superficie.ImpostaSfondo(Panno(cartellaProgramma, superficie.size(), tavolo->Posti()));
    return tavolo;
}

} // namespace TavoloApparecchiato
