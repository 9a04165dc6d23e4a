// The demonstration server's tables of a member whose link went, held until the member logs in again.
#include "tests/peer/RipresaDimostrativa.h"

#include "tests/peer/TavoliDimostrativi.h"

#include <QTimer>

#include <cstdio>

bool TavoliSospesi::Trattieni(TavoliDimostrativi* tavoli)
{
    // A guest's nick is everybody's.
    if (tavoli->Nick().isEmpty() || tavoli->TipoUtente() == 0)
        return false;
    const QByteArray chi = tavoli->Nick().toLower();
    // Only one set of tables per member: an older one left behind goes as a leaving would.
    delete tenuti_.take(chi);
    tavoli->setParent(this);
    tavoli->Sospendi();
    tenuti_.insert(chi, tavoli);
    auto* scadenza = new QTimer(tavoli);
    scadenza->setObjectName(QStringLiteral("scadenza"));
    scadenza->setSingleShot(true);
    connect(scadenza, &QTimer::timeout, this, [this, chi, tavoli] {
        if (tenuti_.value(chi) == tavoli)
            tenuti_.remove(chi);
        tavoli->deleteLater();
    });
    scadenza->start(Attesa);
    std::printf("Tavoli di %s tenuti\n", tavoli->Nick().constData());
    std::fflush(stdout);
    return true;
}

TavoliDimostrativi* TavoliSospesi::Riprendi(const QByteArray& nick, std::function<void(const QByteArray&)> invia,
                                            QObject* genitore)
{
    TavoliDimostrativi* tavoli = tenuti_.take(nick.toLower());
    if (!tavoli)
        return nullptr;
    delete tavoli->findChild<QTimer*>(QStringLiteral("scadenza"), Qt::FindDirectChildrenOnly);
    tavoli->setParent(genitore);
    tavoli->Riprendi(std::move(invia));
    std::printf("Tavoli di %s ripresi\n", tavoli->Nick().constData());
    std::fflush(stdout);
    return tavoli;
}

void TavoliDimostrativi::Sospendi()
{
    invia_ = [](const QByteArray&) {};
}

void TavoliDimostrativi::Riprendi(std::function<void(const QByteArray&)> invia)
{
    invia_ = std::move(invia);
    // The client's table windows went with the old link: a table only watched is left, one with the
    // user's seat waits for the client to come back to it.
    for (auto& [id, t] : tavoli_) {
        if (PostoUtente(t) >= 0)
            continue;
        t.utentePresente = false;
        FermaArrivi(t);
        FermaGioco(t);
        if (t.chiacchiere)
            t.chiacchiere.release()->deleteLater();
    }
}
