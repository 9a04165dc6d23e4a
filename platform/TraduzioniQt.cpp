#include "platform/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>

#include <cstring>

namespace {

// Qt Network's contexts. Their texts (a failed connect, an unreachable host, a timed-out lookup)
// are matched by the socket layer and written into error reports; in English they read the same on
// every machine.
constexpr const char* ContestiDiRete[] = {
    "QAbstractSocket", "QNativeSocketEngine", "QSocks5SocketEngine", "QHttpSocketEngine", "QSsl",         "QHostInfo",
    "QDnsLookup",      "QTcpServer",          "QUdpSocket",          "QLocalSocket",      "QLocalServer", "QNetwork",
    "QHttp",
};

} // namespace

TraduttoreQt::TraduttoreQt(QObject* genitore) : QTranslator(genitore) {}

bool TraduttoreQt::Carica(const QString& cartella)
{
    // One name, found at the first try ("qtbase_it" with ".qm" appended): the search by locale
    // would look for several names first.
    const QString dove = cartella.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : cartella;
    return load(QStringLiteral("qtbase_it"), dove);
}

QString TraduttoreQt::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const
{
    if (DiRete(context))
        return {};
    return QTranslator::translate(context, sourceText, disambiguation, n);
}

bool TraduttoreQt::DiRete(const char* contesto)
{
    if (!contesto)
        return false;
    for (const char* prefisso : ContestiDiRete)
        if (std::strncmp(contesto, prefisso, std::strlen(prefisso)) == 0)
            return true;
    return false;
}

namespace TraduzioniQt {

QLocale Italiano()
{
    return QLocale(QLocale::Italian, QLocale::Italy);
}

bool Installa()
{
    static QPointer<TraduttoreQt> installato;
    if (installato)
        return true;
    auto* traduttore = new TraduttoreQt(QCoreApplication::instance());
    if (!traduttore->Carica()) {
        delete traduttore;
        return false;
    }
    QCoreApplication::installTranslator(traduttore);
    installato = traduttore;
    return true;
}

} // namespace TraduzioniQt
