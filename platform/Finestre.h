// The window layer: borderless top-level windows with an owner and without a task-bar entry,
// showing (modal or not), hiding and bringing windows forward, and the screen's measures: work
// area, resolution, dots per inch, twips per pixel and the cursor position.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace Finestre {

// Twips (1/1440 inch) in one pixel of the primary screen: 15 at 96 dots per inch.
double TwipsPerPixelX();
double TwipsPerPixelY();

// The primary screen's horizontal dots per inch.
int PuntiPerPolliceX();

// The desktop less the task bar and the panels, in pixels.
QRect AreaDiLavoro();

// The primary screen's size in pixels.
QSize Risoluzione();

// Stands a screen of another size and work area in place of the real one, for the tests of
// windows laid out on the screen; an empty area gives the real screen back.
void ImpostaSchermoDiProva(QRect areaDiLavoro, QSize risoluzione);

// The cursor in screen pixels, or in the client coordinates of `finestra`.
QPoint PosizioneCursore();
QPoint PosizioneCursore(const QWidget* finestra);

// Makes the widget a top-level window without title bar or border; without a task-bar entry
// unless `inBarraApplicazioni`.
void ImpostaSenzaBordo(QWidget* finestra, bool inBarraApplicazioni);

// Places the window in the middle of the work area.
void CentraSulloSchermo(QWidget* finestra);

// Shows the window, over `proprietario` when one is given: an owned window stays above its
// owner and is destroyed with it. A modal window blocks the others and the call returns once it
// has been hidden or destroyed; the wait sleeps on events. A window already on screen is only
// raised, so a window that comes back to the front does not take the keyboard away.
// A missing window is error 91.
void Visualizza(QWidget* finestra, bool modale, QWidget* proprietario);

// Hides the window. A missing window is error 91.
void Nascondi(QWidget* finestra);

// Restores a minimised window, shows it, raises it and gives it the focus.
void PortaDavanti(QWidget* finestra);

// Brings the window in front of the others without giving it the keyboard: the window the user is
// typing in stays active and keeps its focus. A hidden window is shown again, over `proprietario`
// when one is given (as Visualizza places it), a minimised one restored. A missing window is
// error 91.
void PortaDavantiSenzaAttivare(QWidget* finestra, QWidget* proprietario = nullptr);

// A check run before every show (`mostra` true) and hide, which may throw the window layer's
// errors; tests use it to stand for the failures a window system can report. Empty removes it.
void ImpostaVerifica(std::function<void(QWidget* finestra, bool mostra)> verifica);

} // namespace Finestre
