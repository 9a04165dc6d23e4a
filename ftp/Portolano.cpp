// The library's exported entry points: the class object that makes MyFTP controls, whether the
// library may be unloaded, the self-registration, and the version record.
#include "ftp/IMyFTP.h"
#include "ftp/MyFTP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>
#include <dlfcn.h>

namespace {

class FabbricaMyFTP final : public IFabbricaClassi
{
public:
    // The result is cleared before the identifier is checked, so a refused request leaves null.
    // The cast to IMyFTP matters because void* loses the type: the caller must get the address of
    // that very interface.
    int32_t CreaIstanza(const char* iid, void** oggetto) override
    {
        if (!oggetto)
            return Portolano::E_POINTER;
        *oggetto = nullptr;
        if (!iid || std::strcmp(iid, Portolano::IID_MyFTP) != 0)
            return Portolano::E_NOINTERFACE;
        *oggetto = static_cast<IMyFTP*>(new MyFTP());
        return Portolano::S_OK;
    }
};

// The user's record of registered controls; a host that knows only the ProgID or the class
// identifier finds the library there.
QString FileRegistro()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Portolano/registro.ini");
}

// Asks the dynamic loader which file contains one of this library's own functions; empty when it
// cannot tell.
QString PercorsoLibreria()
{
    Dl_info informazioni{};
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &informazioni) == 0 || !informazioni.dli_fname)
        return {};
    // The loader may report a path relative to the working directory, which would mean nothing to
    // a host started elsewhere.
    return QFileInfo(QString::fromLocal8Bit(informazioni.dli_fname)).absoluteFilePath();
}

} // namespace

int32_t DllGetClassObject(const char* clsid, const char* iid, void** oggetto)
{
    // One factory serves all callers and lives as long as the library; callers must not delete it,
    // and it does not count as a live control.
    static FabbricaMyFTP fabbrica;
    if (!oggetto)
        return Portolano::E_POINTER;
    *oggetto = nullptr;
    if (!clsid || std::strcmp(clsid, Portolano::CLSID_MyFTP) != 0)
        return Portolano::CLASS_E_CLASSNOTAVAILABLE;
    if (!iid || std::strcmp(iid, Portolano::IID_FabbricaClassi) != 0)
        return Portolano::E_NOINTERFACE;
    *oggetto = static_cast<IFabbricaClassi*>(&fabbrica);
    return Portolano::S_OK;
}

int32_t DllCanUnloadNow()
{
    // Unloading while a control lives would remove the code that its timer and callbacks run.
    return MyFTP::Vivi() == 0 ? Portolano::S_OK : Portolano::S_FALSE;
}

// Registering again overwrites the same keys, so a moved library only needs to be registered once
// more.
int32_t DllRegisterServer()
{
    const QString libreria = PercorsoLibreria();
    const QString file = FileRegistro();
    if (libreria.isEmpty() || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return Portolano::SELFREG_E_CLASS;
    QSettings registro(file, QSettings::IniFormat);
    registro.beginGroup(QStringLiteral("MyFTP"));
    registro.setValue(QStringLiteral("CLSID"), QString::fromLatin1(Portolano::CLSID_MyFTP));
    registro.setValue(QStringLiteral("ProgID"), QString::fromLatin1(Portolano::ProgID_MyFTP));
    registro.setValue(QStringLiteral("Controllo"), true);
    registro.setValue(QStringLiteral("Libreria"), libreria);
    registro.setValue(QStringLiteral("TypeLib"), QString::fromLatin1(Portolano::LIBID_Portolano));
    registro.setValue(QStringLiteral("VersioneTypeLib"), QStringLiteral("1.0"));
    registro.endGroup();
    // Writes now, so that status() reports a failed write instead of leaving it to the destructor,
    // where it would go unseen.
    registro.sync();
    return registro.status() == QSettings::NoError ? Portolano::S_OK : Portolano::SELFREG_E_CLASS;
}

int32_t DllUnregisterServer()
{
    const QString file = FileRegistro();
    // Nothing registered counts as success, so unregistering twice is harmless.
    if (!QFile::exists(file))
        return Portolano::S_OK;
    {
        // The inner block destroys the settings object before the file is removed, so it cannot
        // write the file back.
        QSettings registro(file, QSettings::IniFormat);
        registro.remove(QStringLiteral("MyFTP"));
        registro.sync();
        if (registro.status() != QSettings::NoError)
            return Portolano::SELFREG_E_CLASS;
        // Entries of other controls keep the file in place.
        if (!registro.allKeys().isEmpty())
            return Portolano::S_OK;
    }
    QFile::remove(file);
    return Portolano::S_OK;
}

const Portolano::InfoVersione* PortolanoVersione()
{
    // Static, so the returned pointer stays valid while the library is loaded; the caller must not
    // free it.
    static const Portolano::InfoVersione versione{"Travalo", "1.02", "Portolano"};
    return &versione;
}
