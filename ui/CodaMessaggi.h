// A keyed queue of message boxes in the order they were added, under keys "0", "1", "2" ...
// that are never given twice in a run.
#pragma once

#include "ui/clsUrgenti.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CodaMessaggi
{
public:
    virtual ~CodaMessaggi() = default;

    // The entry under the key, or at the 1-based position; none when there is no such entry.
    clsUrgenti* Item(const QString& chiave) const;
    clsUrgenti* Item(int posizione) const;
    int32_t Count() const { return static_cast<int32_t>(voci_.size()); }
    // Removes the entry (its box is not closed); a key or position that is not there is ignored.
    void Remove(const QString& chiave);
    void Remove(int posizione);
    // The entries in queue order.
    QList<clsUrgenti*> NewEnum() const;

protected:
    // The number of the next box. It is taken when the box is made, not when it is queued, so a
    // box made while another is being laid out gets a number of its own; 64 bits never run out.
    int64_t Riserva() { return contatore_++; }
    clsUrgenti* Accoda(const QString& chiave, std::unique_ptr<clsUrgenti> voce);

private:
    struct Voce
    {
        QString chiave;
        std::unique_ptr<clsUrgenti> voce;
    };
    std::vector<Voce> voci_;
    QHash<QString, clsUrgenti*> indice_;
    int64_t contatore_ = 0;
};
