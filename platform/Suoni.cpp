#include "platform/Suoni.h"

#include "platform/Percorsi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace Suoni {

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

QSoundEffect* Effetto(const QString& nome)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    const QString chiave = nome.toLower();
    QPointer<QSoundEffect>& effetto = Effetti()[chiave];
    if (effetto)
        return effetto;
    const QString file = FileSuono(nome);
    if (!QFileInfo(file).isFile()) {
        Effetti().remove(chiave);
        return nullptr;
    }
    effetto = new QSoundEffect(app);
    effetto->setSource(QUrl::fromLocalFile(file));
    return effetto;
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
    QSoundEffect* effetto = Effetto(nome);
    if (!effetto)
        return;
    // play() returns at once; a sound still loading starts when loaded, one without a device never.
    effetto->play();
    InCorso() = effetto;
    NomeCorrente() = nome;
}

void Ferma()
{
    if (QSoundEffect* effetto = InCorso())
        effetto->stop();
    InCorso() = nullptr;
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
