#include "platform/Finestre.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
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

namespace {

// Sees every activation before the window's own handlers do, as an application's event filter
// runs first: by the time a window handles its activation the record already says where it came
// from.
class Attivazioni : public QObject
{
public:
    using QObject::QObject;

    bool DaAltra(const QWidget* finestra) const { return ultima_ != finestra || daAltra_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::WindowActivate || !oggetto->isWidgetType())
            return false;
        auto* finestra = static_cast<QWidget*>(oggetto);
        if (!finestra->isWindow())
            return false;
        const Qt::WindowType tipo = finestra->windowType();
        if (tipo == Qt::Popup || tipo == Qt::ToolTip)
            return false;
        daAltra_ = ultima_ != finestra;
        ultima_ = finestra;
        return false;
    }

private:
    QPointer<QWidget> ultima_;
    bool daAltra_ = true;
};

Attivazioni* attivazioni = nullptr;

} // namespace

void SeguiAttivazioni()
{
    if (attivazioni || !QCoreApplication::instance())
        return;
    attivazioni = new Attivazioni(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(attivazioni);
    QObject::connect(attivazioni, &QObject::destroyed, [] { attivazioni = nullptr; });
}

bool AttivataDaAltraFinestra(const QWidget* finestra)
{
    return !attivazioni || attivazioni->DaAltra(finestra);
}

void ImpostaVerifica(std::function<void(QWidget*, bool)> verifica)
{
    Verifica() = std::move(verifica);
}

} // namespace Finestre
