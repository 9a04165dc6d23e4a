// Shows the cards of the program folder on the table surface, with the card items the table
// windows use. By default each of the three decks in a row: melds in the table view (every
// covered card showing its top band), the stock and the discard pile, and a hand in the own-hand
// view (every covered card showing its left band) with two cards selected. "--tavolo" shows a
// four-player table laid out by the card model instead: the deal, the pozzetti, the discard pile
// and three melds a side ("--mazzo 0|1|2" picks its deck).
// "--salva file.png" writes the window's picture and ends.
#include "cards/CaricaCarte.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Percorsi.h"
#include "tests/cards/TavoloApparecchiato.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using MazziCarte::Vista;

QString Cartella = QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA);

// The deck's name over its row, written on the cloth.
void Titolo(QPixmap& panno, const QString& testo, int x, int y)
{
    QPainter p(&panno);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Open Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QPointF(x, y), testo);
}

// One deck's row, in pixels turned into twips as the table gives them.
void Mazzo(SuperficieCarte& s, int alto)
{
    const float tx = float(s.TwipsPerPixelX());
    const float ty = float(s.TwipsPerPixelY());
    auto carta = [&](int numero, Vista vista, double x, double y, double larga, bool scura = false) {
        ElementoCarta& c = s.NuovaCarta();
        c.Move(float(x * tx), float(y * ty), float(larga * tx), float(larga * 1.4 * ty));
        c.DisegnaCarta(c.FacciaPiena(numero, 0, vista == Vista::Mano));
        if (scura)
            c.Scurisci();
        c.SetVisible(true);
    };
    // Melds: a column each, the step between two cards 0.3 of a card's width.
    const std::vector<std::vector<int>> giochi = {
        {40, 41, 42, 43, 53}, {14, 15, 16, 17, 18}, {11, 24, 37, 2}, {52, 51, 50}};
    const double lm = 62;
    for (size_t g = 0; g < giochi.size(); ++g)
        for (size_t i = 0; i < giochi[g].size(); ++i)
            carta(giochi[g][i], Vista::Tavolo, 40 + double(g) * (lm + 12), alto + 22 + double(i) * lm * 0.3, lm);
    // The stock and the discard pile.
    carta(0, Vista::Tavolo, 360, alto + 40, 70);
    carta(1, Vista::Tavolo, 440, alto + 40, 70);
    // The own hand, a quarter of a card apart; the 5th and 6th selected, raised by a fifth.
    const int mano[] = {1, 5, 9, 10, 11, 12, 13, 27, 36, 39, 46, 54, 53, 20, 26};
    const double lh = 96;
    for (int i = 0; i < 15; ++i) {
        const bool scelta = i == 4 || i == 5;
        carta(mano[i], Vista::Mano, 540 + i * lh / 4, alto + 30 - (scelta ? lh / 5 : 0), lh, scelta);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display the picture can still be saved.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString salva;
    bool tavolo = false;
    int16_t mazzoTavolo = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--salva") && i + 1 < argc)
            salva = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--cartella") && i + 1 < argc)
            Cartella = QString::fromLocal8Bit(argv[++i]);
        else if (a == QLatin1String("--tavolo"))
            tavolo = true;
        else if (a == QLatin1String("--mazzo") && i + 1 < argc)
            mazzoTavolo = int16_t(QString::fromLocal8Bit(argv[++i]).toInt());
    }
    Percorsi::ImpostaCartellaProgramma(Cartella);
    modGestione::CaricaImpostazioni();
    Generale::PercorsoApp = Cartella;
    DefScritte::PercorsoImmagini = Cartella + QStringLiteral("\\immagini\\");

    SuperficieCarte s;
    std::unique_ptr<TavoloApparecchiato::Tavolo> apparecchiato;
    s.setWindowTitle(QStringLiteral("Carte del programma"));
    // Pixels of the screen at 96 dots per inch, whatever this one has, so that the look is the
    // same on every machine.
    s.ImpostaScala(15, 15);
    if (tavolo) {
        s.setFixedSize(1280, 720);
        MazziCarte::CaricaCarte(mazzoTavolo);
        apparecchiato = TavoloApparecchiato::Apparecchia(s);
        s.ImpostaSfondo(TavoloApparecchiato::Panno(Cartella, s.size(), apparecchiato->Posti()));
    } else {
        s.setFixedSize(1180, 700);
        QPixmap panno = TavoloApparecchiato::Panno(Cartella, s.size());
        QImage prova(s.size(), QImage::Format_ARGB32_Premultiplied);
        for (int16_t m = 0; m < 3; ++m) {
            MazziCarte::CaricaCarte(m);
            Titolo(panno, MazziCarte::ParolaMazzo(m), 40, 30 + m * 222 + 12);
            Mazzo(s, 30 + m * 222);
            // Painted once now, the pictures keep this deck when the next one is loaded.
            QPainter p(&prova);
            s.Dipingi(p, s.rect());
        }
        s.ImpostaSfondo(panno);
    }
    if (!salva.isEmpty()) {
        if (!s.grab().save(salva)) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(salva));
            return 1;
        }
        return 0;
    }
    s.show();
    return app.exec();
}
