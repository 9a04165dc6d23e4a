// The mails being written when a reconnection closed their windows: kept for the user who wrote
// them until the next accepted login, which opens a window for each again. A mail sent just before
// the link dropped, whose result never came, is kept as one still to send: the user decides
// whether it goes again.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace BozzeMail {

struct Bozza
{
    QString destinatario;
    QString oggetto;
    QString testo;
    // The mail menu's own draft, which the menu opens again, rather than a reply's window.
    bool condivisa = false;
    // Where the user had the window.
    QPoint posizione;
};

// Keeps a draft of `utente`; one whose three boxes are empty keeps nothing.
void Conserva(const QString& utente, const Bozza& bozza);
// The drafts of `utente`, in the order they were kept, now forgotten; the drafts of anyone else
// are forgotten too, unseen: a login of another user never finds them.
QList<Bozza> Riprendi(const QString& utente);

} // namespace BozzeMail
