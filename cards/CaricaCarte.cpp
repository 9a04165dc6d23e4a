#include "cards/CaricaCarte.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "platform/Percorsi.h"
#include "ui/FunzioniGDIp.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace MazziCarte {

namespace {

// Holders are filled with the window colour before a picture goes in, as an empty picture box
// shows it.
const QColor ColoreFinestra(255, 255, 255);

struct Insieme
{
    std::array<QImage, UltimaCarta + 1> contenitori;
};

Insieme& Set(Vista vista)
{
    static Insieme tavolo;
    static Insieme mano;
    return vista == Vista::Tavolo ? tavolo : mano;
}

// The deck noted for the first use of the holders, -1 when none.
int16_t& InSospeso()
{
    static int16_t quali = -1;
    return quali;
}

void CaricaSospeso()
{
    if (InSospeso() < 0)
        return;
    const int16_t quali = InSospeso();
    CaricaCarte(quali);
}

uint32_t& Contatore()
{
    static uint32_t generazione = 0;
    return generazione;
}

QImage Vuoto()
{
    QImage im(Larghezza, Altezza, QImage::Format_ARGB32_Premultiplied);
    im.fill(ColoreFinestra);
    return im;
}

// A picture at its own size at the holder's top left corner, over the window colour.
QImage Contenuto(const QImage& figura)
{
    QImage im = Vuoto();
    QPainter p(&im);
    p.drawImage(0, 0, figura);
    return im;
}

QImage Leggi(const QString& file)
{
    return QImage(Percorsi::Risolvi(file));
}

void RegistraNelPittore()
{
    FunzioniGDIp::RegistraFacceCarte([](int numero, bool grandi) -> const QImage* {
        const QImage& im = Contenitore(numero, grandi ? Vista::Mano : Vista::Tavolo);
        return im.isNull() ? nullptr : &im;
    });
}

} // namespace

QString ParolaMazzo(int16_t quali)
{
    switch (quali) {
    case 1:
        return QStringLiteral("generiche");
    case 2:
        return QStringLiteral("speciali");
    default:
        return QStringLiteral("standard");
    }
}

QString CartellaMazzo(int16_t quali)
{
    return Generale::PercorsoApp + QStringLiteral("\\immagini\\carte\\") + ParolaMazzo(quali);
}

QString FileCarta(int numero, Vista vista)
{
    if (numero == 0)
        return QStringLiteral("\\retro.png");
    if (numero < 0 || numero > UltimaCarta)
        return {};
    const QString cartella = vista == Vista::Tavolo ? QStringLiteral("\\opposto\\") : QStringLiteral("\\sotto\\");
    if (numero == 53)
        return cartella + QStringLiteral("jollynero.jpg");
    if (numero == 54)
        return cartella + QStringLiteral("jollyrosso.jpg");
    static const char* const semi[] = {"cuori", "quadri", "fiori", "picche"};
    const int valore = (numero - 1) % 13 + 1;
    const QString nome = valore == 11   ? QStringLiteral("J")
                         : valore == 12 ? QStringLiteral("Q")
                         : valore == 13 ? QStringLiteral("K")
                                        : QString::number(valore);
    return cartella + QString::fromLatin1(semi[(numero - 1) / 13]) + nome + QStringLiteral(".jpg");
}

bool Esito::MazzoMancante() const
{
    return !retroLetto && mancantiTavolo.size() == UltimaCarta && mancantiMano.size() == UltimaCarta;
}

bool Esito::Completo() const
{
    return retroLetto && mancantiTavolo.isEmpty() && mancantiMano.isEmpty();
}

void CaricaAlPrimoUso(int16_t quali)
{
    InSospeso() = std::max<int16_t>(quali, 0);
    RegistraNelPittore();
}

Esito CaricaCarte(int16_t quali)
{
    InSospeso() = -1;
    Esito esito;
    esito.cartella = CartellaMazzo(quali);
    // The back is cleared before it is drawn: a back with transparent parts must not show the
    // previous deck's through them. One that cannot be read leaves the holder as it was.
    const QImage retro = Leggi(esito.cartella + FileCarta(0, Vista::Tavolo));
    esito.retroLetto = !retro.isNull();
    for (Vista vista : {Vista::Tavolo, Vista::Mano}) {
        QImage& contenitore = Set(vista).contenitori[0];
        if (esito.retroLetto)
            contenitore = Contenuto(retro);
        else if (contenitore.isNull())
            contenitore = Vuoto();
    }
    // The 108 faces are read and placed on a few threads: decoding them one after the other would
    // hold the start-up, which loads them before it says hello, for tens of milliseconds.
    // QImage and a painter on an image of its own are safe off the window thread; the holders
    // themselves are written here only.
    std::vector<QImage> figure(size_t(2 * UltimaCarta));
    std::atomic<int> prossima{0};
    const auto leggiFigure = [&] {
        for (int i = prossima++; i < 2 * UltimaCarta; i = prossima++) {
            const QImage figura = Leggi(esito.cartella + FileCarta(i / 2 + 1, i % 2 ? Vista::Mano : Vista::Tavolo));
            if (!figura.isNull())
                figure[size_t(i)] = Contenuto(figura);
        }
    };
    {
        std::vector<std::jthread> aiutanti;
        const unsigned fili = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned k = 1; k < fili; ++k)
            aiutanti.emplace_back(leggiFigure);
        leggiFigure();
    }
    for (int n = 1; n <= UltimaCarta; ++n)
        for (Vista vista : {Vista::Tavolo, Vista::Mano}) {
            QImage& contenitore = Set(vista).contenitori[size_t(n)];
            const QImage& figura = figure[size_t(2 * (n - 1) + (vista == Vista::Mano ? 1 : 0))];
            if (!figura.isNull())
                contenitore = figura;
            else {
                (vista == Vista::Tavolo ? esito.mancantiTavolo : esito.mancantiMano) << n;
                if (contenitore.isNull())
                    contenitore = Vuoto();
            }
        }
    ++Contatore();
    RegistraNelPittore();
    if (esito.MazzoMancante())
        Generale::AnnotaSviluppo(QStringLiteral("Carte: il mazzo \"%1\" non si trova in %2: le carte restano vuote.")
                                     .arg(ParolaMazzo(quali), Percorsi::Risolvi(esito.cartella)));
    return esito;
}

const QImage& Contenitore(int numero, Vista vista)
{
    static const QImage nessuna;
    if (numero < 0 || numero > UltimaCarta)
        return nessuna;
    CaricaSospeso();
    return Set(vista).contenitori[size_t(numero)];
}

void Dimentica()
{
    InSospeso() = -1;
    for (Vista vista : {Vista::Tavolo, Vista::Mano})
        for (QImage& contenitore : Set(vista).contenitori)
            contenitore = QImage();
    ++Contatore();
}

uint32_t Generazione()
{
    CaricaSospeso();
    return Contatore();
}

} // namespace MazziCarte

bool TavoliCarte::CaricaCarte(int16_t quali)
{
    return MazziCarte::CaricaCarte(quali).Completo();
}

void TavoliCarte::CaricaCarteAlPrimoUso(int16_t quali)
{
    MazziCarte::CaricaAlPrimoUso(quali);
}
