// The client's side of the Portolano FTP control: libportolano.so loaded from the program folder
// at run time, one MyFTP made through the library's class object, and the control's events heard,
// so that an upload tells whether the server took the whole file. The main window hosts one and
// registers it; until then the error reporter makes and owns its own.
#pragma once

#include "common/Registro.h"
#include "ftp/IMyFTP.h"

#include <QString>

class QWidget;

class ControlloFTP final : public IMyFTPEventi
{
public:
    // The control's face goes on `contenitore` when one is given.
    explicit ControlloFTP(QWidget* contenitore = nullptr);
    ~ControlloFTP();
    ControlloFTP(const ControlloFTP&) = delete;
    ControlloFTP& operator=(const ControlloFTP&) = delete;

    // False when the library or the control could not be had; ErroreCaricamento says why.
    bool Pronto() const { return controllo_ != nullptr; }
    QString ErroreCaricamento() const { return errore_; }
    // The control itself; nullptr when not Pronto.
    IMyFTP* Controllo() const { return controllo_; }

    // Uppa to the control's HostFTP. True only when the control reported the upload complete,
    // which it does once the server has confirmed the file; otherwise `errore` gets its error text.
    bool Invia(const QString& locale, const QString& remoto, const QString& utente, const QString& password,
               QString* errore = nullptr);

    void NotificaErrore(const QString& Tipo) override;
    void DownloadCompleto() override {}
    void UploadCompleto() override;
    void ProgressoDownload(int32_t, int32_t) override {}

private:
    IMyFTP* controllo_ = nullptr;
    QString errore_;
    bool completato_ = false;
    QString erroreInvio_;
};

namespace Generale {

// The FTP control of the main window (frmMain.FTPMain) once registered, otherwise the reporter's own.
// With none registered and a way of making it registered, it is made now: at the first upload.
ControlloFTP& FTPMain();
// The main window registers its control (not owned) and takes it back with nullptr.
void RegistraFTPMain(ControlloFTP* controllo);
// How the main window makes and registers its control when it is first needed: the control's
// library is large and maps a network stack of its own, which a run without an error report never
// needs. The main window registers itself; the stand-in makes none, and the reporter has its own.
class CaricaFTPMain : public Registro<CaricaFTPMain>
{
public:
    virtual ~CaricaFTPMain() = default;
    virtual void CaricaFTP() {}
};

} // namespace Generale
