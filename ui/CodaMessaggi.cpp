#include "ui/CodaMessaggi.h"

#include "common/Generale.h"
#include "ui/frmMsgBox.h"

#include <QCoreApplication>
#include <QMetaObject>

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
            break;
        }
    }
    if (!attesa_.empty())
        ProgrammaApertura();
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

void CodaMessaggi::ScartaInAttesa()
{
    attesa_.clear();
    caratteriInAttesa_ = 0;
}

clsUrgenti* CodaMessaggi::Accoda(const QString& chiave, std::unique_ptr<clsUrgenti> voce)
{
    clsUrgenti* aggiunta = voce.get();
    voci_.push_back({chiave, std::move(voce)});
    indice_.insert(chiave, aggiunta);
    return aggiunta;
}

void CodaMessaggi::MettiInAttesa(Attesa attesa)
{
    caratteriInAttesa_ += attesa.testo.size();
    attesa_.push_back(std::move(attesa));
    // The newest box always stays: it is the latest word of whoever sends them.
    while (attesa_.size() > 1 &&
           (attesa_.size() > static_cast<size_t>(MassimoInAttesa) || caratteriInAttesa_ > MassimoCaratteriInAttesa)) {
        caratteriInAttesa_ -= attesa_.front().testo.size();
        attesa_.pop_front();
    }
    if (Count() < MassimoAperti)
        ProgrammaApertura();
}

void CodaMessaggi::ProgrammaApertura()
{
    // Never inside the closing of a box or the destruction of its owner: the next box is made
    // once the event loop turns again.
    if (aperturaProgrammata_ || !QCoreApplication::instance())
        return;
    aperturaProgrammata_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { ApriInAttesa(); }, Qt::QueuedConnection);
}

void CodaMessaggi::ApriInAttesa()
{
    aperturaProgrammata_ = false;
    // Boxes that waited while the program closes its windows, for the end or for a reconnection,
    // belong to what is being closed.
    if (Generale::flgInChiusura || Generale::flgChiusuraFinestre) {
        ScartaInAttesa();
        return;
    }
    while (Count() < MassimoAperti && !attesa_.empty()) {
        Attesa prossima = std::move(attesa_.front());
        attesa_.pop_front();
        caratteriInAttesa_ -= prossima.testo.size();
        // A box whose owner has gone would have gone with it.
        if (prossima.conProprietario && !prossima.proprietario)
            continue;
        Apri(std::move(prossima));
    }
}
