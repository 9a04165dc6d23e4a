/*
 * Opens web pages and starts programs, each through a replaceable function: when one is set, its
 * answer is returned, otherwise Qt does the work. The address check comes before that choice, so a
 * replacement too receives only http and https addresses with a host.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace Shell {

namespace {

std::function<bool(const QString&)>& Apertura()
{
    static std::function<bool(const QString&)> apertura;
    return apertura;
}

std::function<bool(const QString&)>& Avvio()
{
    static std::function<bool(const QString&)> avvio;
    return avvio;
}

} // namespace

bool IndirizzoWeb(const QString& indirizzo)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

bool ApriPagina(const QString& indirizzo)
{
    if (!IndirizzoWeb(indirizzo))
        return false;
    if (Apertura())
        return Apertura()(indirizzo);
    // Parsed in the same strict mode as in IndirizzoWeb, so the address opened is the one that was
    // checked.
    return QDesktopServices::openUrl(QUrl(indirizzo, QUrl::StrictMode));
}

bool AvviaProgramma(const QString& percorso)
{
    if (Avvio())
        return Avvio()(percorso);
    // A downloaded program arrives without the right to run; only its owner gets it.
    QFile::setPermissions(percorso, QFile::permissions(percorso) | QFile::ExeOwner);
    // True means only that the program started; how it ends is not known here.
    return QProcess::startDetached(percorso, {});
}

void ImpostaApertura(std::function<bool(const QString&)> apertura)
{
    Apertura() = std::move(apertura);
}

void ImpostaAvvio(std::function<bool(const QString&)> avvio)
{
    Avvio() = std::move(avvio);
}

} // namespace Shell
