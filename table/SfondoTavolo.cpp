#include "table/SfondoTavolo.h"

#include "common/Generale.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"

#include <QFileInfo>
#include <QImageReader>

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

QImage Componi(const std::array<QImage, NumeroPezzi>& pezzi, QSize dimensione)
{
    // The holder is hidden and borderless; its drawing persists as its picture.
    Superficie contenitore;
    contenitore.setAttribute(Qt::WA_DontShowOnScreen);
    contenitore.resize(dimensione);
    for (const Quadrato& q : Posa(dimensione)) {
        const QImage& pezzo = pezzi[size_t(q.pezzo)];
        FunzioniGDIp::DisegnaFigura(&contenitore, pezzo, q.posizione.x(), q.posizione.y(), Lato, Lato, 0, 0,
                                    pezzo.width(), pezzo.height());
    }
    return contenitore.Immagine().copy();
}

// Set once every piece has been read: the cloth is tiled when a table window first asks for it.
bool& DaComporre()
{
    static bool daComporre = false;
    return daComporre;
}

void PrecaricaImmagini()
{
    DaComporre() = false;
    Telo() = QImage();
    for (int i = 0; i < NumeroPezzi; ++i)
        Pezzi()[size_t(i)] = LeggiPezzo(i);
    // A cloth as large as the work area is several megabytes: nobody holds it while no table is open.
    DaComporre() = true;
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
        std::array<QImage, NumeroPezzi> pezzi;
        for (int i = 0; i < NumeroPezzi; ++i)
            pezzi[size_t(i)] = Pezzi()[size_t(i)];
        Telo() = Componi(pezzi, Finestre::AreaDiLavoro().size());
    }
    return Telo();
}

void Dimentica()
{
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
