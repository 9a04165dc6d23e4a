// The one window of a kind that the program keeps at a time: made on first use, and forgotten as
// soon as it is deleted, so that a window closed for good is made afresh at the next use. A form
// that keeps two such windows for two uses names the second by a type of its own (Uso).
#pragma once

#include <QPointer>

template <class T, class Uso = T> class FinestraUnica
{
public:
    // The window, made now by `fai` (the form's own maker, its constructor being private) when
    // there is none.
    template <class Fai> static T& Istanza(Fai fai)
    {
        QPointer<T>& finestra = Puntatore();
        if (!finestra)
            finestra = fai();
        return *finestra;
    }

    // The window if there is one, without making it: nullptr before the first use and once the
    // window has been deleted.
    static T* Caricata() { return Puntatore().data(); }

    // The window that is the one from now on (nullptr: none), for a form that makes itself in
    // steps of its own or lets go of its window before deleting it.
    static void Imposta(T* finestra) { Puntatore() = finestra; }

private:
    static QPointer<T>& Puntatore()
    {
        static QPointer<T> finestra;
        return finestra;
    }
};
