#include "ui/CodaMessaggi.h"

#include "ui/frmMsgBox.h"

clsUrgenti::clsUrgenti() : Finestra(new frmMsgBox) {}

clsUrgenti* CodaMessaggi::Item(const QString& chiave) const
{
    return indice_.value(chiave, nullptr);
}

clsUrgenti* CodaMessaggi::Item(int posizione) const
{
    if (posizione < 1 || posizione > Count())
        return nullptr;
    return voci_[static_cast<size_t>(posizione - 1)].voce.get();
}

void CodaMessaggi::Remove(const QString& chiave)
{
    if (!indice_.remove(chiave))
        return;
    for (auto voce = voci_.begin(); voce != voci_.end(); ++voce) {
        if (voce->chiave == chiave) {
            voci_.erase(voce);
            return;
        }
    }
}

void CodaMessaggi::Remove(int posizione)
{
    if (posizione < 1 || posizione > Count())
        return;
    Remove(QString(voci_[static_cast<size_t>(posizione - 1)].chiave));
}

QList<clsUrgenti*> CodaMessaggi::NewEnum() const
{
    QList<clsUrgenti*> voci;
    voci.reserve(Count());
    for (const Voce& voce : voci_)
        voci << voce.voce.get();
    return voci;
}

clsUrgenti* CodaMessaggi::Accoda(const QString& chiave, std::unique_ptr<clsUrgenti> voce)
{
    clsUrgenti* aggiunta = voce.get();
    voci_.push_back({chiave, std::move(voce)});
    indice_.insert(chiave, aggiunta);
    return aggiunta;
}
