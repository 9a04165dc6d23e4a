#include "table/SfondoTavolo.h"

#include "cards/SuoniMano.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "platform/Anticipo.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "platform/Suoni.h"
#include "table/FigureTavolo.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QStringList>

namespace SfondoTavolo {

namespace {

// The run time's number for a file that exists but is not a picture it can read.
constexpr int32_t ImmagineNonValida = 481;

// Ten places as the shared module keeps them; the last one is never used.
std::array<QImage, 10>& Pezzi()
{
    static std::array<QImage, 10> pezzi;
    return pezzi;
}

QImage& Telo()
{
    static QImage telo;
    return telo;
}

QImage LeggiPezzo(int indice)
{
    const QString file = Percorsi::Risolvi(FilePezzo(indice));
    if (!QFileInfo(file).isFile())
        throw ErroreVB(Errori::FileNonTrovato,
                       Errori::DescrizioneStandard(Errori::FileNonTrovato) + QStringLiteral(": ") + file);
    QImageReader lettore(file);
    QImage pezzo = lettore.read();
    if (pezzo.isNull())
        throw ErroreVB(ImmagineNonValida, QStringLiteral("Immagine non valida: ") + file);
    return pezzo;
}

// One run along a side of the given length: 100, 200 and so on while the square ends before the
// far border's square begins, then the closing square ending where that border begins.
QList<int> Corsa(int lunghezza)
{
    QList<int> posti;
    for (int p = Lato; p + Lato < lunghezza - Lato; p += Lato)
        posti << p;
    posti << lunghezza - 2 * Lato;
    return posti;
}

} // namespace

QString FilePezzo(int indice)
{
    static const char* const nomi[NumeroPezzi] = {"as", "ad", "bs", "bd", "b", "s", "d", "centrale", "a"};
    if (indice < 0 || indice >= NumeroPezzi)
        return {};
    return Generale::PercorsoApp + QStringLiteral("\\immagini\\") + QString::fromLatin1(nomi[indice]) +
           QStringLiteral(".gif");
}

QList<Quadrato> Posa(QSize dimensione)
{
    const int w = dimensione.width();
    const int h = dimensione.height();
    const QList<int> colonne = Corsa(w);
    const QList<int> righe = Corsa(h);
    QList<Quadrato> posa = {
        {AngoloAltoSinistro, {0, 0}},
        {AngoloAltoDestro, {w - Lato, 0}},
        {AngoloBassoSinistro, {0, h - Lato}},
        {AngoloBassoDestro, {w - Lato, h - Lato}},
    };
    for (int x : colonne)
        posa.append({BordoBasso, {x, h - Lato}});
    for (int y : righe)
        posa.append({BordoSinistro, {0, y}});
    for (int y : righe)
        posa.append({BordoDestro, {w - Lato, y}});
    for (int x : colonne)
        for (int y : righe)
            posa.append({Centrale, {x, y}});
    for (int x : colonne)
        posa.append({BordoAlto, {x, 0}});
    return posa;
}

namespace {

// What the cloth is tiled from, taken on the window thread: the pieces, each already at the
// square's size, and the picture a hidden holder of that size would start from (its back colour
// at the screen's resolution). The tiling itself touches nothing else, so it can run on a thread.
struct Materiale
{
    std::array<QImage, NumeroPezzi> quadrati;
    QSize dimensione;
    uint32_t sfondo = 0;
    double puntiPerPollice = 96;
    bool disegna = false;
};

Materiale Prepara(const std::array<QImage, NumeroPezzi>& pezzi, QSize dimensione)
{
    Materiale m;
    m.dimensione = dimensione;
    const Superficie modello;
    m.sfondo = modello.BackColor();
    if (const QScreen* schermo = modello.screen())
        m.puntiPerPollice = schermo->logicalDotsPerInchX();
    m.disegna = FunzioniGDIp::Attivo();
    for (int i = 0; i < NumeroPezzi; ++i) {
        const QImage& pezzo = pezzi[size_t(i)];
        // A piece of another size is resampled smoothly into its square, as the drawing kit does.
        m.quadrati[size_t(i)] = pezzo.isNull() || pezzo.size() == QSize(Lato, Lato)
                                    ? pezzo
                                    : pezzo.copy().scaled(Lato, Lato, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return m;
}

QImage Tessi(const Materiale& m)
{
    QImage telo = Superficie::NuovaTela(m.dimensione, m.sfondo, m.puntiPerPollice);
    if (!m.disegna)
        return telo;
    QPainter pittore(&telo);
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Quadrato& q : Posa(m.dimensione)) {
        const QImage& quadrato = m.quadrati[size_t(q.pezzo)];
        if (!quadrato.isNull())
            pittore.drawImage(q.posizione, quadrato, quadrato.rect());
    }
    return telo;
}

// The cloth being tiled on a thread after the login, for the work area of that moment.
Anticipo<QImage>& InPreparazione()
{
    static Anticipo<QImage> telo;
    return telo;
}

QSize& DimensionePreparata()
{
    static QSize dimensione;
    return dimensione;
}

int& ContaTessiture()
{
    static int quante = 0;
    return quante;
}

std::array<QImage, NumeroPezzi> PezziCaricati()
{
    std::array<QImage, NumeroPezzi> pezzi;
    for (int i = 0; i < NumeroPezzi; ++i)
        pezzi[size_t(i)] = Pezzi()[size_t(i)];
    return pezzi;
}

} // namespace

QImage Componi(const std::array<QImage, NumeroPezzi>& pezzi, QSize dimensione)
{
    ++ContaTessiture();
    return Tessi(Prepara(pezzi, dimensione));
}

// Set once every piece has been read: the cloth is tiled when a table window first asks for it.
bool& DaComporre()
{
    static bool daComporre = false;
    return daComporre;
}

void PrecaricaImmagini()
{
    InPreparazione().Lascia();
    DaComporre() = false;
    Telo() = QImage();
    for (int i = 0; i < NumeroPezzi; ++i)
        Pezzi()[size_t(i)] = LeggiPezzo(i);
    // A cloth as large as the work area is several megabytes: nobody holds it before the login.
    DaComporre() = true;
}

void PreparaTelo()
{
    if (!DaComporre() || InPreparazione().InCorso())
        return;
    DimensionePreparata() = Finestre::AreaDiLavoro().size();
    ++ContaTessiture();
    InPreparazione().Avvia([materiale = Prepara(PezziCaricati(), DimensionePreparata())] { return Tessi(materiale); });
}

bool TeloPronto()
{
    return !DaComporre() || InPreparazione().Fatto();
}

int Tessiture()
{
    return ContaTessiture();
}

const QImage& PezzoSfondo(int indice)
{
    static const QImage nessuno;
    if (indice < 0 || indice >= int(Pezzi().size()))
        return nessuno;
    return Pezzi()[size_t(indice)];
}

const QImage& picSfondoTavolo()
{
    if (DaComporre()) {
        DaComporre() = false;
        const QSize area = Finestre::AreaDiLavoro().size();
        if (InPreparazione().InCorso()) {
            // Tiled ahead: taken, once done, unless the work area has changed size since.
            Telo() = InPreparazione().Prendi();
            if (DimensionePreparata() != area)
                Telo() = Componi(PezziCaricati(), area);
        } else {
            Telo() = Componi(PezziCaricati(), area);
        }
    }
    return Telo();
}

void Dimentica()
{
    InPreparazione().Lascia();
    DaComporre() = false;
    for (QImage& pezzo : Pezzi())
        pezzo = QImage();
    Telo() = QImage();
}

} // namespace SfondoTavolo

void TavoliSfondo::PrecaricaImmagini()
{
    SfondoTavolo::PrecaricaImmagini();
}

void TavoliSfondo::PreparaPrimoTavolo()
{
    TavoliCarte::PreparaPrimoTavolo();
    SfondoTavolo::PreparaTelo();
    Suoni::Prepara(SuoniMano::Tutti());
    // The pictures of a table window's furniture and seats: the rooms' logos, the chat box, the
    // seat frame, the compass points and the players' titles.
    QStringList figure = FigureTavolo::Tutte();
    for (QString& figura : figure)
        figura.prepend(DefScritte::PercorsoImmagini);
    FunzioniGDIp::Anticipa(figure);
}
