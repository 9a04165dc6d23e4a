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

// Where a window of `dimensione` goes, `distacco` pixels beside `vicina` without covering it and
// whole inside `area`: to its right when there is room, else to its left, else below it, else
// above it, centred on it along the other way as far as the area lets it. When no side has room
// it goes to the side with the most room, as far in as the area lets it, and covers what it must.
QPoint Accanto(QSize dimensione, const QRect& vicina, const QRect& area, int distacco);

// Shows the window, over `proprietario` when one is given: an owned window stays above its
// owner and is destroyed with it. Whenever this layer brings a window forward (here and in the
// calls below), the windows it owns that are on screen come forward over it, in the order they
// stood, as a window manager keeps them; without one, an owner brought forward would cover them.
// A modal window blocks the others and the call returns once it has been hidden or destroyed; the
// wait sleeps on events. A window already on screen is only raised, so a window that comes back
// to the front does not take the keyboard away. A window that opens while the user types or picks
// in another window of the program, and not in answer to the user's own click or key, opens
// without taking the keyboard either.
// A missing window is error 91.
void Visualizza(QWidget* finestra, bool modale, QWidget* proprietario);

// Hides the window. A missing window is error 91.
void Nascondi(QWidget* finestra);

// Restores a minimised window, shows it, raises it and gives it the focus, also one that was
// shown without taking the keyboard.
void PortaDavanti(QWidget* finestra);

// From the first call on, the program's windows are watched as they become active, so that a
// window can tell a move from another of its windows from the program itself coming back to the
// front. Calling it again changes nothing.
void SeguiAttivazioni();

// Whether the activation `finestra` is going through (or its latest one) came from another window
// of the program: false when the same window was the program's active one before, as when the user
// comes back from another program. A window destroyed meanwhile counts as another; pop-up menus
// and tool tips do not count as windows.
bool AttivataDaAltraFinestra(const QWidget* finestra);

// Brings the window in front of the others without giving it the keyboard: the window the user is
// typing in stays active and keeps its focus. A hidden window is shown again, over `proprietario`
// when one is given (as Visualizza places it), a minimised one restored. A missing window is
// error 91.
void PortaDavantiSenzaAttivare(QWidget* finestra, QWidget* proprietario = nullptr);

// A check run before every show (`mostra` true) and hide, which may throw the window layer's
// errors; tests use it to stand for the failures a window system can report. Empty removes it.
void ImpostaVerifica(std::function<void(QWidget* finestra, bool mostra)> verifica);

} // namespace Finestre
