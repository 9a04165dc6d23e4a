// The control MyFTP: upload, two kinds of download, remote size and listing, each over a
// connection of its own to HostFTP through the FTP client it owns, with the byte counters of the
// running transfer and its four events. Its face is the caption "FTP" on light grey, which the
// host may place on a window; it stays hidden, since the control works unseen.
#pragma once

#include "ftp/IMyFTP.h"
#include "ftp/cFTP.h"

#include <QPointer>
#include <QTimer>

class MyFTP final : public IMyFTP
{
public:
    MyFTP();
    MyFTP(const MyFTP&) = delete;
    MyFTP& operator=(const MyFTP&) = delete;

    void Uppa(const QString& strLocal, const QString& strRemote, const QString& Username,
              const QString& Password) override;
    void Scarica(const QString& strLocal, const QString& strRemote, const QString& Username,
                 const QString& Password) override;
    void ScaricaManetta(const QString& strLocal, const QString& strRemote, const QString& Username,
                        const QString& Password) override;
    int32_t DimensioniFile(const QString& strRemote, const QString& Username, const QString& Password) override;
    int32_t BytesReceived() const override { return bytesReceived_; }
    void setBytesReceived(int32_t valore) override { bytesReceived_ = valore; }
    int32_t BytesTotal() const override { return bytesTotal_; }
    void setBytesTotal(int32_t valore) override { bytesTotal_ = valore; }
    QStringList ListaFile(EsitoChiamata& esito) override;
    QString HostFTP() const override { return hostFTP_; }
    void setHostFTP(const QString& valore) override { hostFTP_ = valore; }

    void Consiglia(IMyFTPEventi* eventi) override { eventi_ = eventi; }
    QWidget* Faccia(QWidget* contenitore) override;
    void Rilascia() override;

    // Controls of the library still alive.
    static int Vivi();

private:
    ~MyFTP();

    // Held while a member runs: a release asked for meanwhile (from one of the host's events)
    // waits for it to return.
    class Uso
    {
    public:
        explicit Uso(MyFTP& controllo) : controllo_(controllo) { ++controllo_.inUso_; }
        ~Uso();
        Uso(const Uso&) = delete;
        Uso& operator=(const Uso&) = delete;

    private:
        MyFTP& controllo_;
    };

    // Opens the connection of a method to HostFTP, or says "Not opened".
    bool Connetti(const QString& Username, const QString& Password);
    void tmrProcedi_Timer();
    void mFTP_FileUploadProgress(int32_t lCurrentBytes, int32_t lTotalBytes);
    void mFTP_FileDownloadProgress(int32_t lCurrentBytes, int32_t lTotalBytes);
    void mFTP_FileDownloadMProgress(int32_t lCurrentBytes, int32_t lTotalBytes);
    void NotificaErrore(const QString& tipo);

    cFTP mFTP;
    QString hostFTP_;
    int32_t bytesReceived_ = 0;
    int32_t bytesTotal_ = 0;
    QString localeInCorso_;
    QTimer tmrProcedi;
    QPointer<QWidget> faccia_;
    IMyFTPEventi* eventi_ = nullptr;
    int inUso_ = 0;
    bool daRilasciare_ = false;
};
