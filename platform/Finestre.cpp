#include "platform/Finestre.h"

#include "platform/Errore.h"
#include "platform/Eventi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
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

// Watches the user's own clicks and keys in the program. A window shown while one of them is
// being handled answers it (the box that refuses a choice, the question a button asks) and may
// take the keyboard; a window shown from the link or a timer may not. The mark lasts until the
// event loop turns again, so a window that arrives later from the server is not taken for an
// answer even when the user had just pressed a key.
class InputUtente : public QObject
{
public:
    static InputUtente& Attuale()
    {
        static QPointer<InputUtente> attuale;
        if (!attuale) {
            attuale = new InputUtente;
            if (QCoreApplication* app = QCoreApplication::instance()) {
                attuale->setParent(app);
                app->installEventFilter(attuale);
            }
        }
        return *attuale;
    }

    bool InCorso() const { return inCorso_; }
    // Grows with every click and key of the user.
    quint64 Serie() const { return serie_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (evento->spontaneous())
                Segna();
            break;
        default:
            break;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    void Segna()
    {
        ++serie_;
        if (inCorso_)
            return;
        inCorso_ = true;
        QMetaObject::invokeMethod(
            this, [this] { inCorso_ = false; }, Qt::QueuedConnection);
    }

    bool inCorso_ = false;
    quint64 serie_ = 0;
};

// True when the user is busy in `attiva`: typing in one of its fields, or choosing in a popup
// (a date picker's calendar, a menu) opened from the program.
bool AlLavoro(const QWidget* attiva)
{
    if (QApplication::activePopupWidget())
        return true;
    const QWidget* fuoco = QApplication::focusWidget();
    return fuoco && fuoco->window() == attiva && fuoco->testAttribute(Qt::WA_InputMethodEnabled);
}

const char* const NomeTrattenuta = "tessimora_tastiera_trattenuta";

// Keeps the keyboard where the user is working when a window is shown without taking it. Most
// window systems honour the request; one that activates every new window all the same (the
// headless one does) has the activation handed back, with the focus the window had, as long as
// the user has not touched anything since. It lives on the new window and goes with the first
// activation, its hiding, a deliberate bringing forward or after two seconds.
class TastieraTrattenuta : public QObject
{
public:
    TastieraTrattenuta(QWidget* nuova, QWidget* attiva) : QObject(nuova), attiva_(attiva)
    {
        setObjectName(QLatin1String(NomeTrattenuta));
        serie_ = InputUtente::Attuale().Serie();
        nuova->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { Rinuncia(); });
    }

    void Rinuncia()
    {
        if (finita_)
            return;
        finita_ = true;
        deleteLater();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto != parent() || finita_)
            return QObject::eventFilter(oggetto, evento);
        if (evento->type() == QEvent::WindowActivate) {
            if (InputUtente::Attuale().Serie() == serie_ && attiva_ && attiva_->isVisible() && !attiva_->isMinimized())
                attiva_->activateWindow();
            Rinuncia();
        } else if (evento->type() == QEvent::Hide) {
            Rinuncia();
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QPointer<QWidget> attiva_;
    quint64 serie_ = 0;
    bool finita_ = false;
};

void RinunciaTrattenuta(QWidget* finestra)
{
    for (QObject* figlio : finestra->children()) {
        if (figlio->objectName() == QLatin1String(NomeTrattenuta))
            static_cast<TastieraTrattenuta*>(figlio)->Rinuncia();
    }
}

// The window layer's count of windows brought forward: each window keeps the number of its latest
// time in front, so that the windows of one owner come back in the order they stood.
const char* const NomeDavanti = "tessimora_davanti";
quint64 davanti = 0;

// Brings forward the windows `proprietario` owns that are on screen, in the order they last came
// forward, each with its own. A window manager keeps an owned window over its owner by itself; the
// bare X server of a test or kiosk does not, and a table brought forward for its turn, or given
// back by a closing box, would cover its result window and the box the server sent.
void PortaSopraProprietario(QWidget* proprietario)
{
    QList<QWidget*> propri;
    for (QObject* figlio : proprietario->children()) {
        if (!figlio->isWidgetType())
            continue;
        auto* finestra = static_cast<QWidget*>(figlio);
        const Qt::WindowType tipo = finestra->windowType();
        if (finestra->isWindow() && finestra->isVisible() && !finestra->isMinimized() && tipo != Qt::Popup &&
            tipo != Qt::ToolTip)
            propri << finestra;
    }
    std::stable_sort(propri.begin(), propri.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(NomeDavanti).toULongLong() < b->property(NomeDavanti).toULongLong();
    });
    for (QWidget* finestra : propri) {
        finestra->raise();
        PortaSopraProprietario(finestra);
    }
}

// Raises the window over the others, with the windows it owns over it. Raising never moves the
// keyboard.
void Solleva(QWidget* finestra)
{
    finestra->raise();
    finestra->setProperty(NomeDavanti, ++davanti);
    PortaSopraProprietario(finestra);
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
    // The user's clicks are watched from the first window on.
    InputUtente::Attuale();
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
        bool sta; // the window also fits the area along the other way
    };
    const Lato lati[] = {
        {{vicina.x() + vicina.width() + distacco, y},
         destra - (vicina.x() + vicina.width() + distacco),
         w,
         h <= area.height()},
        {{vicina.x() - distacco - w, y}, vicina.x() - distacco - area.x(), w, h <= area.height()},
        {{x, vicina.y() + vicina.height() + distacco},
         sotto - (vicina.y() + vicina.height() + distacco),
         h,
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
        Solleva(finestra);
        return;
    }
    if (proprietario && proprietario->window() != finestra && finestra->parentWidget() != proprietario->window()) {
        // A new owner; the window keeps its own flags, so it stays a top-level window.
        finestra->setParent(proprietario->window(), finestra->windowFlags() | Qt::Window);
    }
    finestra->setWindowModality(modale ? Qt::ApplicationModal : Qt::NonModal);
    // A window that opens by itself (a watched table's result, a note from the server) while the
    // user types or chooses in another window of the program comes up over it without taking the
    // keyboard: the field keeps its focus, an open picker stays open and the next click lands
    // where it was aimed. A modal window, one that answers the user's own click or key, and any
    // window while the user is not at work in the program take the keyboard as they open; so do
    // the program's own windows with a place in the task bar (a table, a profile, a mail), which
    // open only because the user asked for them, however long the server took to answer.
    QWidget* attiva = QApplication::activeWindow();
    const bool trattieni = !modale && finestra->windowType() == Qt::Tool && attiva && attiva != finestra &&
                           attiva->isVisible() && !attiva->isMinimized() && AlLavoro(attiva) &&
                           !InputUtente::Attuale().InCorso();
    finestra->setAttribute(Qt::WA_ShowWithoutActivating, trattieni);
    finestra->show();
    Solleva(finestra);
    if (trattieni)
        new TastieraTrattenuta(finestra, attiva);
    else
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
    // Brought forward on purpose (the own turn begins): it takes the keyboard whatever it was
    // shown with.
    RinunciaTrattenuta(finestra);
    finestra->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    Solleva(finestra);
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
    Solleva(finestra);
}

void ImpostaVerifica(std::function<void(QWidget*, bool)> verifica)
{
    Verifica() = std::move(verifica);
}

} // namespace Finestre
