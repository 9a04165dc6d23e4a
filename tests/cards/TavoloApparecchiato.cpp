#include "tests/cards/TavoloApparecchiato.h"

#include "cards/SuperficieCarte.h"
#include "platform/VbNumeri.h"

#include <QPainter>

#include <vector>

namespace TavoloApparecchiato {

namespace {

using MazziCarte::Vista;

int ultimaMano = -1;

QImage Leggi(const QString& cartella, const QString& relativo)
{
    return QImage(cartella + QLatin1Char('/') + relativo);
}

} // namespace

QPixmap Panno(const QString& cartella, QSize dimensione, bool conPosti)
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
    if (!conPosti)
        return panno;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage logo = Leggi(cartella, QStringLiteral("immagini/logo-tavolo-1.png"));
    const QSize l = logo.size() * (w / 2200.0);
    p.setOpacity(0.35);
    p.drawImage(QRect(QPoint((w - l.width()) / 2, int(h * 0.40) - l.height() / 2), l), logo);
    p.setOpacity(1);
    // The seat frames: bottom right of the own hand, top left of the opposite hand, beside the
    // side hands.
    const QImage posto = Leggi(cartella, QStringLiteral("immagini/posto.png"));
    const QSize s = posto.size() * (w / 1500.0);
    const QPoint posti[] = {{int(w * 0.76), h - s.height() - 12},
                            {int(w * 0.07), int(h * 0.05)},
                            {int(w * 0.22), 8},
                            {w - s.width() - int(w * 0.07), int(h * 0.68)}};
    const char* bussola[] = {"south", "west", "north", "east"};
    const char* nomi[] = {"Ottavia", "Bruno", "Lucrezia", "Amedeo"};
    QFont f(QStringLiteral("Open Sans"));
    f.setPixelSize(std::max(10, s.width() / 9));
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 4; ++i) {
        p.drawImage(QRect(posti[i], s), posto);
        p.drawImage(QRect(posti[i] + QPoint(s.width() / 2 - 14, 10), QSize(28, 28)),
                    Leggi(cartella, QStringLiteral("immagini/%1.png").arg(QLatin1String(bussola[i]))));
        p.setPen(QColor(72, 40, 20));
        p.drawText(QRect(posti[i] + QPoint(0, s.height() * 2 / 3), QSize(s.width(), s.height() / 4)), Qt::AlignCenter,
                   QString::fromLatin1(nomi[i]));
    }
    return panno;
}

void Apparecchia(SuperficieCarte& s)
{
    const double tx = s.TwipsPerPixelX();
    const double ty = s.TwipsPerPixelY();
    const double W = s.width() * tx;
    const double H = s.height() * ty;
    // The window's layout scale on a wide screen, the card sizes and steps as the table computes
    // them.
    const double scala = s.width() / 1280.0;
    const float Lg = float(Vb::Int(100 * scala * tx));
    const float Ag = float(Vb::Int(Lg * 1.4));
    const float Lo = float(Vb::Int(70 * scala * tx));
    const float Ao = float(Vb::Int(Lo * 1.4));
    const float spazioH = float(Vb::Int(Lo / 4));
    int prossima = 0;
    auto carta = [&](int numero, float x, float y, float w, float h, int angolo, Vista vista, const char* tag) {
        ElementoCarta& c = s.NuovaCarta();
        c.Move(x, y, w, h);
        c.DisegnaCarta(numero, angolo, vista);
        c.SetTag(QString::fromLatin1(tag));
        c.SetVisible(true);
        ++prossima;
        return &c;
    };

    // The other hands: the opposite one upright at the top, the side ones turned.
    const float passoO = Lo / 4;
    const float xOpposta = float((W - Lo - 10 * Lo / 4) / 2);
    for (int i = 0; i < 11; ++i)
        carta(0, xOpposta + i * passoO, float(-0.4 * Ao), Lo, Ao, 0, Vista::Tavolo, "1");
    const float ySinistra = float(H / 2 - 3 * Lo);
    for (int i = 0; i < 11; ++i)
        carta(0, float(-0.1 * Ao * scala), ySinistra + i * passoO, Ao, Lo, 90, Vista::Tavolo, "2");
    for (int i = 0; i < 11; ++i)
        carta(0, float(W - 0.6 * Ao), ySinistra + i * passoO, Ao, Lo, -90, Vista::Tavolo, "3");

    // The stock: 12 pictures stepping up and left by two pixels and one, the front one farthest.
    const float xMazzo = float(Vb::Int((W - 2 * Lo - 2 * spazioH) / 2));
    const float yMazzo = float(Vb::Int((H - Ao) / 2));
    for (int c = 0; c < 12; ++c)
        carta(0, float(xMazzo - 2 * c * tx), float(yMazzo - c * ty), Lo, Ao, 0, Vista::Tavolo, "");
    // The discard pile, half a card right of the stock.
    const int scarti[] = {41, 17, 33};
    for (int n = 1; n <= 3; ++n)
        carta(scarti[n - 1], float(xMazzo + 3 * Lo / 2 - ((n - 1) * 2 / 10) * tx), float(yMazzo - ((n - 1) / 10) * ty),
              Lo, Ao, 0, Vista::Tavolo, "5");
    // The pozzetti right of the pile: the first turned across the second.
    const float xPozzetti = xMazzo + 3 * Lo + 4 * spazioH;
    for (int i = 0; i < 11; ++i)
        carta(0, xPozzetti + float(i * tx / 2), yMazzo - float(i * ty / 2), Lo, Ao, 0, Vista::Tavolo, "1");
    for (int i = 0; i < 11; ++i)
        carta(0, xPozzetti - (Ao - Lo) / 2 + float(i * tx / 2), yMazzo + (Ao - Lo) / 2 - float(i * ty / 2), Ao, Lo, 90,
              Vista::Tavolo, "2");

    // Three melds a side, columns of cards a fifth of their height apart; a burraco frame round
    // the first of each side: blue clean on the own side, yellow dirty on the other.
    const float Lm = Lo;
    const float Am = Ao;
    const float passoM = float(Vb::Int(Lm / 4) * 1.2);
    struct Gioco
    {
        std::vector<int> carte;
        uint32_t cornice; // 0 none
    };
    const Gioco nostri[] = {{{3, 4, 5, 6, 7, 8, 9}, 0xFF0000u}, {{26, 39, 52, 53}, 0}, {{44, 45, 46}, 0}};
    const Gioco loro[] = {{{18, 19, 28, 21, 22, 23, 24}, 0x00FFFFu}, {{1, 14, 27}, 0}, {{35, 36, 54}, 0}};
    auto giochi = [&](const Gioco* elenco, float x0, float y0, const char* tag) {
        for (int g = 0; g < 3; ++g) {
            const float x = x0 + g * (Lm + 2 * spazioH);
            const Gioco& gioco = elenco[g];
            if (gioco.cornice) {
                ElementoCornice& c = s.NuovaCornice(false);
                c.SetBorderColor(gioco.cornice);
                c.SetBorderWidth(2);
                c.Move(float(x - tx), float(y0 - ty), float(Lm + 3 * tx),
                       float(passoM * (gioco.carte.size() - 1) + Am + 3 * ty));
                c.SetVisible(true);
            }
            for (size_t i = 0; i < gioco.carte.size(); ++i)
                carta(gioco.carte[i], x, y0 + passoM * float(i), Lm, Am, 0, Vista::Tavolo, tag);
        }
    };
    giochi(nostri, float(W * 0.12), float(H * 0.47), "6");
    giochi(loro, float(W * 0.12), float(H * 0.14), "7");

    // The own hand, a quarter card apart, 60 % above the bottom edge; the 4th and 5th selected:
    // raised by a fifth of the card's width and darkened.
    const int mano[] = {2, 10, 12, 15, 16, 30, 31, 32, 47, 50, 54};
    const float passoMano = float(Vb::Int(Lg / 4));
    const float x0 = float((W - Lg - 10 * Vb::Int(Lg / 4)) / 2);
    const float y0 = float(H - 0.6 * Ag);
    const float alzata = float(Vb::DivInt(Vb::ArrotondaPari(Lg), 5));
    for (int i = 0; i < 11; ++i) {
        const bool selezionata = i == 3 || i == 4;
        ElementoCarta* c =
            carta(mano[i], x0 + i * passoMano, y0 - (selezionata ? alzata : 0), Lg, Ag, 0, Vista::Mano, "0");
        c->SetScuro(selezionata);
        ultimaMano = c->Index();
    }
    // What is left of the 108 stays hidden in the stock.
    while (prossima < 108) {
        ElementoCarta& c = *carta(0, xMazzo, yMazzo, Lo, Ao, 0, Vista::Tavolo, "");
        c.SetVisible(false);
        c.ZOrder(1);
    }

    // The outline that follows a dragged card, over all cards: round the last card of the hand.
    ElementoCornice& trascinata = s.NuovaCornice(true);
    trascinata.SetShape(ElementoCornice::Rettangolo);
    trascinata.SetBorderColor(0x00FFFFu);
    const ElementoCarta& ultima = s.Carta(ultimaMano);
    trascinata.Move(ultima.Left() - 6 * float(tx), ultima.Top() - 30 * float(ty), ultima.Width(), ultima.Height());
    trascinata.SetVisible(true);
}

int UltimaDellaMano()
{
    return ultimaMano;
}

} // namespace TavoloApparecchiato
