// A keyed queue of message boxes in the order they were added, under keys "0", "1", "2" ...
// that are never given twice in a run, with a bounded line of boxes that wait for a place.
#pragma once

#include "ui/clsUrgenti.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class QWidget;

class CodaMessaggi
{
public:
    // A server that sends thousands of messages in a burst must not open thousands of windows:
    // past this many open boxes a further one waits for one of them to close.
    static constexpr int MassimoAperti = 20;
    // The waiting line is bounded too, in boxes and in characters, so memory stays bounded
    // however long the burst; when it is full the oldest waiting box goes.
    static constexpr int MassimoInAttesa = 100;
    static constexpr qsizetype MassimoCaratteriInAttesa = qsizetype{1} << 20;

    virtual ~CodaMessaggi() = default;

    // The entry under the key, or at the 1-based position; none when there is no such entry.
    // A box that still waits for a place has no entry yet.
    clsUrgenti* Item(const QString& chiave) const;
    clsUrgenti* Item(int posizione) const;
    int32_t Count() const { return static_cast<int32_t>(voci_.size()); }
    // Removes the entry (its box is not closed); a key or position that is not there is ignored.
    // The place it leaves goes to the oldest waiting box, on the next turn of the event loop.
    void Remove(const QString& chiave);
    void Remove(int posizione);
    // The entries in queue order.
    QList<clsUrgenti*> NewEnum() const;

    // The boxes that wait for a place, and dropping them all.
    int32_t InAttesa() const { return static_cast<int32_t>(attesa_.size()); }
    void ScartaInAttesa();

protected:
    // A box that waits: what it needs to be made later under the number it was given.
    struct Attesa
    {
        int64_t numero = 0;
        QString testo;
        QPointer<QWidget> proprietario;
        bool conProprietario = false;
        bool modo = false;
    };

    // The number of the next box. It is taken when the box is asked for, not when it is queued,
    // so a box made while another is being laid out, or one that waits, gets a number of its
    // own; 64 bits never run out.
    int64_t Riserva() { return contatore_++; }
    clsUrgenti* Accoda(const QString& chiave, std::unique_ptr<clsUrgenti> voce);

    // True when a further box has to wait: the queue has its fill of open boxes, or others wait
    // before it and must keep their turn.
    bool DeveAttendere() const { return Count() >= MassimoAperti || !attesa_.empty(); }
    void MettiInAttesa(Attesa attesa);
    // Makes and shows a box that waited.
    virtual void Apri(Attesa attesa) = 0;

private:
    struct Voce
    {
        QString chiave;
        std::unique_ptr<clsUrgenti> voce;
    };
    void ProgrammaApertura();
    void ApriInAttesa();

    std::vector<Voce> voci_;
    QHash<QString, clsUrgenti*> indice_;
    int64_t contatore_ = 0;
    std::deque<Attesa> attesa_;
    qsizetype caratteriInAttesa_ = 0;
    bool aperturaProgrammata_ = false;
};
