/*
 * Finds and ends the other copies of the program and lets this one answer such requests. The free
 * functions forward to the Processi object in force, so a registered replacement takes over
 * without changes in the callers. CercaCopie may start the search early on another thread, and
 * TerminaCopie collects its result.
 */
#include "connection/ProcessRunning.h"

#include "platform/Errore.h"
#include "platform/IstanzaUnica.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <future>
#include <vector>

namespace ProcessRunning {

namespace {

// How long another copy has to acknowledge, and then to log out and end: its log-out may wait for
// its last message to go.
constexpr int AttesaRisposta = 3000;
constexpr int AttesaFine = 15000;

QString& NomeImpostato()
{
    static QString nome;
    return nome;
}

std::future<std::vector<pid_t>>& CopieTrovate()
{
    static std::future<std::vector<pid_t>> trovate;
    return trovate;
}

} // namespace

void Processi::CercaCopie()
{
    // The future stays valid until TerminaCopie takes it, so a repeated call starts no second
    // search.
    if (CopieTrovate().valid())
        return;
    CopieTrovate() = std::async(std::launch::async, [] { return IstanzaUnica::AltreCopie(); });
}

void Processi::TerminaCopie()
{
    // Moving the future out leaves the shared one empty, so a later call searches afresh. If a
    // search is still running, get() waits for it.
    std::future<std::vector<pid_t>> trovate = std::move(CopieTrovate());
    IstanzaUnica::Termina(trovate.valid() ? trovate.get() : IstanzaUnica::AltreCopie(), AttesaRisposta, AttesaFine);
}

void Processi::AscoltaRichieste(std::function<void()> richiesta)
{
    IstanzaUnica::Ascolta(QCoreApplication::instance(), std::move(richiesta));
}

void Processi::FineProcesso()
{
    QCoreApplication::exit(0);
}

bool TerminaProcessi(const QString&)
{
    Processi::Attuali().TerminaCopie();
    return false;
}

void CercaCopie()
{
    Processi::Attuali().CercaCopie();
}

QString NomeEseguibile()
{
    if (!NomeImpostato().isEmpty())
        return NomeImpostato();
    // An empty path means the platform gave none; Qt's own path is used then.
    const QString proprio = IstanzaUnica::EseguibileProprio();
    return QFileInfo(proprio.isEmpty() ? QCoreApplication::applicationFilePath() : proprio).fileName();
}

bool NomeDelProdotto(const QString& nomeEseguibile)
{
    QString nome = nomeEseguibile;
    if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        nome.chop(4);
    return nome.compare(QLatin1String(NomeProdotto), Qt::CaseInsensitive) == 0;
}

void AscoltaRichieste(std::function<void()> richiesta)
{
    Processi::Attuali().AscoltaRichieste(std::move(richiesta));
}

void ImpostaNomeEseguibile(const QString& nome)
{
    NomeImpostato() = nome;
}

} // namespace ProcessRunning
