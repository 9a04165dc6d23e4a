// The sound module: Qt Multimedia's sound effects, behind the program's sound layer (platform/Suoni).
// Loaded at the first sound, so the start-up maps no audio library.
#include "platform/Moduli.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <type_traits>

namespace {

// One effect per file, loaded once and kept with the application; the one last started.
QHash<QString, QPointer<QSoundEffect>>& Effetti()
{
    static QHash<QString, QPointer<QSoundEffect>> effetti;
    return effetti;
}

QPointer<QSoundEffect>& InCorso()
{
    static QPointer<QSoundEffect> corrente;
    return corrente;
}

QString Testo(const char16_t* testo, int lunghezza)
{
    return QString(reinterpret_cast<const QChar*>(testo), lunghezza);
}

QSoundEffect* Effetto(const QString& chiave, const QString& file)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    QPointer<QSoundEffect>& effetto = Effetti()[chiave];
    if (effetto)
        return effetto;
    if (!QFileInfo(file).isFile()) {
        Effetti().remove(chiave);
        return nullptr;
    }
    effetto = new QSoundEffect(app);
    effetto->setSource(QUrl::fromLocalFile(file));
    return effetto;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int tessimora_suoni_suona(const char16_t* chiave, int lunghezzaChiave,
                                                                            const char16_t* file, int lunghezzaFile)
{
    QSoundEffect* effetto = Effetto(Testo(chiave, lunghezzaChiave), Testo(file, lunghezzaFile));
    if (!effetto)
        return 0;
    // play() returns at once; a sound still loading starts when loaded, one without a device never.
    effetto->play();
    InCorso() = effetto;
    return 1;
}

extern "C" __attribute__((visibility("default"))) void tessimora_suoni_ferma()
{
    if (QSoundEffect* effetto = InCorso())
        effetto->stop();
    InCorso() = nullptr;
}

extern "C" __attribute__((visibility("default"))) int
tessimora_suoni_prepara(const char16_t* chiave, int lunghezzaChiave, const char16_t* file, int lunghezzaFile)
{
    return Effetto(Testo(chiave, lunghezzaChiave), Testo(file, lunghezzaFile)) ? 1 : 0;
}

// Checked at build time against the types the program calls through.
static_assert(std::is_same_v<decltype(&tessimora_suoni_suona), SuoniSuona>);
static_assert(std::is_same_v<decltype(&tessimora_suoni_ferma), SuoniFerma>);
static_assert(std::is_same_v<decltype(&tessimora_suoni_prepara), SuoniPrepara>);
