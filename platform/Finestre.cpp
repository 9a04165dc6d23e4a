#include "platform/Finestre.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Finestre {

namespace {

std::function<void(QWidget*, bool)>& Verifica()
{
    static std::function<void(QWidget*, bool)> verifica;
    return verifica;
}

QScreen* Schermo()
{
    return QGuiApplication::primaryScreen();
}

double TwipsPerPixel(double puntiPerPollice)
{
    return puntiPerPollice > 0 ? 1440.0 / puntiPerPollice : 15.0;
}

} // namespace

double TwipsPerPixelX()
{
    QScreen* schermo = Schermo();
    return TwipsPerPixel(schermo ? schermo->logicalDotsPerInchX() : 96);
}

double TwipsPerPixelY()
{
    QScreen* schermo = Schermo();
    return TwipsPerPixel(schermo ? schermo->logicalDotsPerInchY() : 96);
}

int PuntiPerPolliceX()
{
    QScreen* schermo = Schermo();
    return schermo ? qRound(schermo->logicalDotsPerInchX()) : 96;
}

namespace {

QRect areaDiProva;
QSize risoluzioneDiProva;

} // namespace

void ImpostaSchermoDiProva(QRect areaDiLavoro, QSize risoluzione)
{
    areaDiProva = areaDiLavoro;
    risoluzioneDiProva = risoluzione;
}

QRect AreaDiLavoro()
{
    if (!areaDiProva.isEmpty())
        return areaDiProva;
    QScreen* schermo = Schermo();
    return schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize Risoluzione()
{
    if (!areaDiProva.isEmpty())
        return risoluzioneDiProva;
    QScreen* schermo = Schermo();
    return schermo ? schermo->size() : QSize(1024, 768);
}

QPoint PosizioneCursore()
{
    return QCursor::pos();
}

QPoint PosizioneCursore(const QWidget* finestra)
{
    return finestra ? finestra->mapFromGlobal(QCursor::pos()) : QCursor::pos();
}

void ImpostaSenzaBordo(QWidget* finestra, bool inBarraApplicazioni)
{
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    Qt::WindowFlags flag = Qt::Window | Qt::FramelessWindowHint;
    if (!inBarraApplicazioni)
        flag |= Qt::Tool;
    finestra->setWindowFlags(flag);
}

void CentraSulloSchermo(QWidget* finestra)
{
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    finestra->move(AreaDiLavoro().center() - finestra->rect().center());
}

QPoint Accanto(QSize dimensione, const QRect& vicina, const QRect& area, int distacco)
{
    const int w = dimensione.width(), h = dimensione.height();
    // The area's far edges, one past its last pixel.
    const int destra = area.x() + area.width(), sotto = area.y() + area.height();
    // Along one way: centred on the other window, then moved in as far as the area lets it (its
    // near edge wins for a window longer than the area).
    const auto dentro = [](int centrato, int lunghezza, int inizio, int fine) {
        return std::max(inizio, std::min(centrato, fine - lunghezza));
    };
    const int x = dentro(vicina.x() + (vicina.width() - w) / 2, w, area.x(), destra);
    const int y = dentro(vicina.y() + (vicina.height() - h) / 2, h, area.y(), sotto);
    struct Lato
    {
        QPoint posizione;
        int spazio; // room the side leaves for the window across the way it goes
        int serve;
        bool sta;   // the window also fits the area along the other way
    };
    const Lato lati[] = {
        {{vicina.x() + vicina.width() + distacco, y}, destra - (vicina.x() + vicina.width() + distacco), w,
         h <= area.height()},
        {{vicina.x() - distacco - w, y}, vicina.x() - distacco - area.x(), w, h <= area.height()},
        {{x, vicina.y() + vicina.height() + distacco}, sotto - (vicina.y() + vicina.height() + distacco), h,
         w <= area.width()},
        {{x, vicina.y() - distacco - h}, vicina.y() - distacco - area.y(), h, w <= area.width()},
    };
    for (const Lato& lato : lati)
        if (lato.sta && lato.spazio >= lato.serve)
            return lato.posizione;
    const Lato* largo = &lati[0];
    for (const Lato& lato : lati)
        if (lato.spazio - lato.serve > largo->spazio - largo->serve)
            largo = &lato;
    return {dentro(largo->posizione.x(), w, area.x(), destra), dentro(largo->posizione.y(), h, area.y(), sotto)};
}

void Visualizza(QWidget* finestra, bool modale, QWidget* proprietario)
{
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    if (Verifica())
        Verifica()(finestra, true);
    if (finestra->isVisible()) {
        // A window on screen, modal or not, only comes forward; its owner and modality stay.
        if (finestra->isMinimized())
            finestra->showNormal();
        finestra->raise();
        return;
    }
    if (proprietario && proprietario->window() != finestra && finestra->parentWidget() != proprietario->window()) {
        // A new owner; the window keeps its own flags, so it stays a top-level window.
        finestra->setParent(proprietario->window(), finestra->windowFlags() | Qt::Window);
    }
    finestra->setWindowModality(modale ? Qt::ApplicationModal : Qt::NonModal);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    if (!modale)
        return;
    QPointer<QWidget> attesa(finestra);
    Eventi::AttendiFinche([&] { return !attesa || !attesa->isVisible(); }, -1);
    if (attesa)
        attesa->setWindowModality(Qt::NonModal);
}

void Nascondi(QWidget* finestra)
{
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    if (Verifica())
        Verifica()(finestra, false);
    finestra->hide();
}

void PortaDavanti(QWidget* finestra)
{
    if (!finestra)
        return;
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

void ImpostaVerifica(std::function<void(QWidget*, bool)> verifica)
{
    Verifica() = std::move(verifica);
}

} // namespace Finestre
