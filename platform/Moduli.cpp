#include "platform/Moduli.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <cstdio>

namespace Moduli {

namespace {

struct Stato
{
    QLibrary* libreria = nullptr;
    bool tentato = false;
};

QMutex& Chiave()
{
    static QMutex chiave;
    return chiave;
}

// Never destroyed, as the modules are never unloaded: what they made may be reached until the end.
QHash<QByteArray, Stato>& Moduli()
{
    static auto* moduli = new QHash<QByteArray, Stato>;
    return *moduli;
}

QString CartellaEseguibile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// Loaded once for the run and never unloaded: the objects a module makes live as long as the program.
QLibrary* Carica(const char* modulo)
{
    Stato& stato = Moduli()[QByteArray(modulo)];
    if (stato.tentato)
        return stato.libreria;
    stato.tentato = true;
    const QString nome = QString::fromLatin1(modulo);
    // The tests and the benchmarks run from folders below the program's.
    QStringList cartelle{CartellaEseguibile()};
#ifdef TESSIMORA_CARTELLA_MODULI
    cartelle << QStringLiteral(TESSIMORA_CARTELLA_MODULI);
#endif
    QString errori;
    for (const QString& cartella : cartelle) {
        const QString file = cartella + QLatin1Char('/') + nome;
        if (!QFileInfo::exists(file))
            continue;
        auto* libreria = new QLibrary(file);
        if (libreria->load()) {
            stato.libreria = libreria;
            return libreria;
        }
        errori += QLatin1Char(' ') + libreria->errorString();
        delete libreria;
    }
    std::fprintf(stderr, "Tessimora: il modulo %s non si carica:%s\n", modulo,
                 errori.isEmpty() ? " non trovato" : qUtf8Printable(errori));
    return nullptr;
}

} // namespace

void* Funzione(const char* modulo, const char* simbolo)
{
    QMutexLocker bloccato(&Chiave());
    QLibrary* libreria = Carica(modulo);
    if (!libreria)
        return nullptr;
    void* funzione = reinterpret_cast<void*>(libreria->resolve(simbolo));
    if (!funzione)
        std::fprintf(stderr, "Tessimora: il modulo %s non offre %s\n", modulo, simbolo);
    return funzione;
}

bool Caricato(const char* modulo)
{
    QMutexLocker bloccato(&Chiave());
    const auto trovato = Moduli().constFind(QByteArray(modulo));
    return trovato != Moduli().cend() && trovato->libreria;
}

} // namespace Moduli
