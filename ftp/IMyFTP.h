// The face that the Portolano library shows its hosts: the identifiers of the library, of the
// control MyFTP and of its interfaces, the control's members and events, and the library's
// exported entry points. Header-only: the library implements it, a host includes it and loads the
// library at run time, so neither links the other.
//
// The boundary is kept as a hosted control's is: plain C entry points found by name, abstract
// interfaces whose layout never changes (a new layout gets new identifiers), objects released by
// the side that made them. Texts cross it as Qt values, which both sides take from the same
// system Qt 6 libraries.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace Portolano {

// Fixed for every build of the library: hosts record them.
inline constexpr char LIBID_Portolano[] = "{7F29117C-6D46-4610-B1FB-C9EF20B4F600}";
inline constexpr char CLSID_MyFTP[] = "{05E754BE-B4DA-41AF-A790-BF969EED1E27}";
inline constexpr char IID_MyFTP[] = "{98A191CA-514E-4419-B47D-A2C9696501DE}";       // default interface
inline constexpr char IID_MyFTPEventi[] = "{A284D59F-5C03-49F6-AC8B-41BD23FB6A5D}"; // event interface
inline constexpr char IID_FabbricaClassi[] = "{DD742A35-8123-40F0-9BBB-47A0873E3B2D}";
inline constexpr char ProgID_MyFTP[] = "Portolano.MyFTP";
inline constexpr char NomeLibreria[] = "libportolano.so";

// Results of the entry points and of the class object.
inline constexpr int32_t S_OK = 0;
inline constexpr int32_t S_FALSE = 1;
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);
inline constexpr int32_t E_POINTER = static_cast<int32_t>(0x80004003u);
inline constexpr int32_t CLASS_E_CLASSNOTAVAILABLE = static_cast<int32_t>(0x80040111u);
inline constexpr int32_t SELFREG_E_CLASS = static_cast<int32_t>(0x80040201u);

// What a version resource says of the library.
struct InfoVersione
{
    const char* Prodotto;
    const char* Versione;
    const char* NomeInterno;
};

} // namespace Portolano

// What a method of the control reports to its caller instead of raising it: 0 for none.
struct EsitoChiamata
{
    int32_t Numero = 0;
    QString Descrizione;
};

// The control's events, implemented by the host and raised synchronously on its thread.
class IMyFTPEventi
{
public:
    virtual void NotificaErrore(const QString& Tipo) = 0;
    virtual void DownloadCompleto() = 0;
    virtual void UploadCompleto() = 0;
    virtual void ProgressoDownload(int32_t ricevuti, int32_t totali) = 0;

protected:
    ~IMyFTPEventi() = default;
};

// The control MyFTP. Every transfer opens its own connection to HostFTP and closes it again;
// failures never leave a method, they raise NotificaErrore.
class IMyFTP
{
public:
    virtual void Uppa(const QString& strLocal, const QString& strRemote, const QString& Username,
                      const QString& Password) = 0;
    virtual void Scarica(const QString& strLocal, const QString& strRemote, const QString& Username,
                         const QString& Password) = 0;
    virtual void ScaricaManetta(const QString& strLocal, const QString& strRemote, const QString& Username,
                                const QString& Password) = 0;
    virtual int32_t DimensioniFile(const QString& strRemote, const QString& Username, const QString& Password) = 0;
    virtual int32_t BytesReceived() const = 0;
    virtual void setBytesReceived(int32_t valore) = 0;
    virtual int32_t BytesTotal() const = 0;
    virtual void setBytesTotal(int32_t valore) = 0;
    // The remote current folder's entries, folders as "<Cartella> " and their name. The one member
    // whose failures reach the caller: through `esito`.
    virtual QStringList ListaFile(EsitoChiamata& esito) = 0;
    // The server, "host" or "host:port" (port 21 when none is given).
    virtual QString HostFTP() const = 0;
    virtual void setHostFTP(const QString& valore) = 0;

    // Hosting: where the events go (nullptr for nowhere; not owned), the control's face placed in
    // the host's window (made on the first call, owned by `contenitore` from then on), and the end
    // of the control, which waits for a method that is still running to return.
    virtual void Consiglia(IMyFTPEventi* eventi) = 0;
    virtual QWidget* Faccia(QWidget* contenitore) = 0;
    virtual void Rilascia() = 0;

protected:
    ~IMyFTP() = default;
};

// The class object that DllGetClassObject hands out: it makes controls.
class IFabbricaClassi
{
public:
    // `iid` IID_MyFTP gives a new IMyFTP in `oggetto`.
    virtual int32_t CreaIstanza(const char* iid, void** oggetto) = 0;

protected:
    ~IFabbricaClassi() = default;
};

#define PORTOLANO_ESPORTA extern "C" __attribute__((visibility("default")))

// The class object of `clsid` for the interface `iid` (IID_FabbricaClassi).
PORTOLANO_ESPORTA int32_t DllGetClassObject(const char* clsid, const char* iid, void** oggetto);
// S_OK when no control of the library is alive, S_FALSE otherwise.
PORTOLANO_ESPORTA int32_t DllCanUnloadNow();
// Records the class, its ProgID and the type library with the library's path for the user;
// DllUnregisterServer removes the record.
PORTOLANO_ESPORTA int32_t DllRegisterServer();
PORTOLANO_ESPORTA int32_t DllUnregisterServer();
PORTOLANO_ESPORTA const Portolano::InfoVersione* PortolanoVersione();
