#include "cards/CaricaCarte.h"

#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "platform/Anticipo.h"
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

// The pictures of a deck as read, before they go into the holders.
struct Decodificato
{
    QImage retro;
    // Two by card from 1 to 54, the table view's then the own hand's; null where unreadable.
    std::vector<QImage> figure;
};

// The deck noted for its first use being decoded on a thread after the login.
Anticipo<Decodificato>& InPreparazione()
{
    static Anticipo<Decodificato> mazzo;
    return mazzo;
}

std::atomic<int>& ContaDecodifiche()
{
    static std::atomic<int> quante{0};
    return quante;
}

Esito Installa(int16_t quali, const QString& cartella, const Decodificato& letto);
Decodificato Decodifica(const QString& cartella);

void CaricaSospeso()
{
    if (InSospeso() < 0)
        return;
    const int16_t quali = InSospeso();
    if (InPreparazione().InCorso()) {
        InSospeso() = -1;
        // Decoded ahead: its holders are filled only once every picture is read.
        Installa(quali, CartellaMazzo(quali), InPreparazione().Prendi());
        return;
    }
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

// The loaded decks as the painter's card faces.
class FacceCaricate final : public FunzioniGDIp::FacceCarte
{
public:
    const QImage* Faccia(int numero, bool grandi) override
    {
        const QImage& im = Contenitore(numero, grandi ? Vista::Mano : Vista::Tavolo);
        return im.isNull() ? nullptr : &im;
    }
};

void RegistraNelPittore()
{
    static FacceCaricate facce;
    FunzioniGDIp::FacceCarte::Registra(&facce);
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
    const int16_t prima = InSospeso();
    InSospeso() = std::max<int16_t>(quali, 0);
    if (InSospeso() != prima)
        InPreparazione().Lascia();
    RegistraNelPittore();
}

void Prepara()
{
    if (InSospeso() < 0 || InPreparazione().InCorso())
        return;
    InPreparazione().Avvia([cartella = CartellaMazzo(InSospeso())] { return Decodifica(cartella); });
}

bool Preparato()
{
    return InSospeso() < 0 || InPreparazione().Fatto();
}

int Decodifiche()
{
    return ContaDecodifiche();
}

namespace {

// Reads the back and the 108 faces of the deck in `cartella`, each placed in a holder of its own;
// touches nothing but the files, so it may run on any thread.
Decodificato Decodifica(const QString& cartella)
{
    ++ContaDecodifiche();
    Decodificato letto;
    const QImage retro = Leggi(cartella + FileCarta(0, Vista::Tavolo));
    if (!retro.isNull())
        letto.retro = Contenuto(retro);
    // The 108 faces are read and placed on a few threads: decoding them one after the other
    // takes tens of milliseconds. QImage and a painter on an image of its own are safe off the
    // window thread.
    letto.figure.resize(size_t(2 * UltimaCarta));
    std::atomic<int> prossima{0};
    const auto leggiFigure = [&] {
        for (int i = prossima++; i < 2 * UltimaCarta; i = prossima++) {
            const QImage figura = Leggi(cartella + FileCarta(i / 2 + 1, i % 2 ? Vista::Mano : Vista::Tavolo));
            if (!figura.isNull())
                letto.figure[size_t(i)] = Contenuto(figura);
        }
    };
    {
        std::vector<std::jthread> aiutanti;
        const unsigned fili = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned k = 1; k < fili; ++k)
            aiutanti.emplace_back(leggiFigure);
        leggiFigure();
    }
    return letto;
}

// The holders are written here only, on the window thread.
Esito Installa(int16_t quali, const QString& cartella, const Decodificato& letto)
{
    Esito esito;
    esito.cartella = cartella;
    // The back is cleared before it is drawn: a back with transparent parts must not show the
    // previous deck's through them. One that cannot be read leaves the holder as it was.
    esito.retroLetto = !letto.retro.isNull();
    for (Vista vista : {Vista::Tavolo, Vista::Mano}) {
        QImage& contenitore = Set(vista).contenitori[0];
        if (esito.retroLetto)
            contenitore = letto.retro;
        else if (contenitore.isNull())
            contenitore = Vuoto();
    }
    for (int n = 1; n <= UltimaCarta; ++n)
        for (Vista vista : {Vista::Tavolo, Vista::Mano}) {
            QImage& contenitore = Set(vista).contenitori[size_t(n)];
            const QImage& figura = letto.figure[size_t(2 * (n - 1) + (vista == Vista::Mano ? 1 : 0))];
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

} // namespace

Esito CaricaCarte(int16_t quali)
{
    InSospeso() = -1;
    InPreparazione().Lascia();
    const QString cartella = CartellaMazzo(quali);
    return Installa(quali, cartella, Decodifica(cartella));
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
    InPreparazione().Lascia();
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

void TavoliCarte::PreparaPrimoTavolo()
{
    MazziCarte::Prepara();
}
