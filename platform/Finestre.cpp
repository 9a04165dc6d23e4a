#include "platform/Finestre.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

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

void PortaDavantiSenzaAttivare(QWidget* finestra, QWidget* proprietario)
{
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    if (Verifica())
        Verifica()(finestra, true);
    if (!finestra->isVisible() && proprietario && proprietario->window() != finestra &&
        finestra->parentWidget() != proprietario->window())
        finestra->setParent(proprietario->window(), finestra->windowFlags() | Qt::Window);
    // Shown (or restored) without the activation a show asks the window system for; raising only
    // changes the stacking.
    const bool senzaAttivare = finestra->testAttribute(Qt::WA_ShowWithoutActivating);
    finestra->setAttribute(Qt::WA_ShowWithoutActivating);
    if (finestra->isMinimized())
        finestra->showNormal();
    else if (!finestra->isVisible())
        finestra->show();
    finestra->setAttribute(Qt::WA_ShowWithoutActivating, senzaAttivare);
    finestra->raise();
}

void ImpostaVerifica(std::function<void(QWidget*, bool)> verifica)
{
    Verifica() = std::move(verifica);
}

} // namespace Finestre
