#include "platform/Suoni.h"

#include "platform/Moduli.h"
#include "platform/Percorsi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

namespace Suoni {

namespace {

QString& NomeCorrente()
{
    static QString nome;
    return nome;
}

QString FileSuono(const QString& nome)
{
    return Percorsi::Risolvi(Percorsi::CartellaProgramma() + QStringLiteral("\\suoni\\") + nome);
}

bool& Annota()
{
    static bool annota = false;
    return annota;
}

// The effects live in the sound module, loaded at the first sound; once a sound has been asked
// for, stopping reaches it too.
bool& Usato()
{
    static bool usato = false;
    return usato;
}

const char16_t* Utf16(const QString& testo)
{
    return reinterpret_cast<const char16_t*>(testo.utf16());
}

} // namespace

void Suona(const QString& nome, bool spento)
{
    if (spento)
        return;
    Ferma();
    if (Annota()) {
        if (QFileInfo(FileSuono(nome)).isFile())
            NomeCorrente() = nome;
        return;
    }
    if (!QCoreApplication::instance())
        return;
    Usato() = true;
    auto suona = reinterpret_cast<SuoniSuona>(Moduli::Funzione(Moduli::Suoni, "tessimora_suoni_suona"));
    if (!suona)
        return;
    const QString chiave = nome.toLower();
    const QString file = FileSuono(nome);
    if (suona(Utf16(chiave), static_cast<int>(chiave.size()), Utf16(file), static_cast<int>(file.size())))
        NomeCorrente() = nome;
}

void Prepara(const QStringList& nomi)
{
    static QSet<QString> preparati;
    if (Annota() || !QCoreApplication::instance())
        return;
    QStringList nuovi;
    for (const QString& nome : nomi)
        if (!preparati.contains(nome.toLower())) {
            preparati.insert(nome.toLower());
            nuovi << nome;
        }
    if (nuovi.isEmpty())
        return;
    // On the window thread, on a turn of the event loop of its own: the libraries under the module
    // set themselves up as they are mapped, and Qt's among them expect the application's thread.
    // The sounds are set up too: the first effect made sets up the audio output, which would
    // otherwise fall on the first sound played.
    QTimer::singleShot(0, QCoreApplication::instance(), [nuovi] {
        Moduli::Funzione(Moduli::Suoni, "tessimora_suoni_suona");
        Moduli::Funzione(Moduli::Suoni, "tessimora_suoni_ferma");
        auto prepara = reinterpret_cast<SuoniPrepara>(Moduli::Funzione(Moduli::Suoni, "tessimora_suoni_prepara"));
        if (!prepara)
            return;
        for (const QString& nome : nuovi) {
            const QString chiave = nome.toLower();
            const QString file = FileSuono(nome);
            prepara(Utf16(chiave), static_cast<int>(chiave.size()), Utf16(file), static_cast<int>(file.size()));
        }
    });
}

void Ferma()
{
    if (Usato())
        if (auto ferma = reinterpret_cast<SuoniFerma>(Moduli::Funzione(Moduli::Suoni, "tessimora_suoni_ferma")))
            ferma();
    NomeCorrente().clear();
}

void SoloAnnota(bool soloAnnota)
{
    Annota() = soloAnnota;
}

QString Corrente()
{
    return NomeCorrente();
}

} // namespace Suoni
