// The library's FTP client: one server connection at a time, uploads in blocks of 512 bytes with
// a progress event after each, downloads one block per call or in one loop with progress, remote
// sizes, folders and listings. Every operation answers with success and leaves the text of a
// failure in GetLastErrorMessage; a local file that cannot be used is an ErrorePortolano for the
// owner to trap. Between blocks pending events of the host run, so a handler may call back in.
#pragma once

#include "ftp/ConnessioneFtp.h"
#include "ftp/cDirList.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class cFTP
{
public:
    cFTP();
    ~cFTP();
    cFTP(const cFTP&) = delete;
    cFTP& operator=(const cFTP&) = delete;

    // Raised synchronously with the bytes moved so far and the size of the file.
    std::function<void(int32_t lCurrentBytes, int32_t lTotalBytes)> FileDownloadProgress;
    std::function<void(int32_t lCurrentBytes, int32_t lTotalBytes)> FileDownloadMProgress;
    std::function<void(int32_t lCurrentBytes, int32_t lTotalBytes)> FileUploadProgress;

    // The entries of the last listing; an empty list is made when there is none.
    cDirList& Directory();
    QString GetLastErrorMessage() const { return ultimoErrore_; }

    bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword);
    void CloseConnection();
    bool SimpleFTPPutFile(const QString& sLocal, const QString& sRemote);
    bool RenameFTPFile(const QString& sExisting, const QString& sNewName);
    bool CreateFTPDirectory(const QString& sDirectory);
    bool RemoveFTPDirectory(const QString& sDirectory);
    bool DeleteFTPFile(const QString& sRemote);
    // True once the server has confirmed the whole file; the last progress event comes only then.
    bool FTPUploadFile(const QString& sLocal, const QString& sRemote);
    // Starts a block-wise download and moves its first block; GetBlock moves the next one. The
    // download runs to the end of the server's data, whatever size it was listed with, and the
    // event that reports the end comes after the server has confirmed it.
    bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
    bool GetBlock(const QString& NomeFile, int32_t DimensioneFile);
    bool FTPDownloadFileM(const QString& sLocal, const QString& sRemote);
    bool SimpleFTPGetFile(const QString& sLocal, const QString& sRemote);
    QString GetFTPDirectory();
    bool SetFTPDirectory(const QString& sDir);
    // The size of the first entry matching the name (its blanks stand for any character), -1
    // when nothing matches, -2 when the search failed.
    int32_t GetFTPFileSize(const QString& sFile);
    // The entries matching `sFilter` in the remote current folder; nullptr when none match or
    // the listing failed.
    cDirList* GetDirectoryListing(const QString& sFilter);
    void SetTransferASCII() { tipoTrasferimento_ = TipoAscii; }
    void SetTransferBinary() { tipoTrasferimento_ = TipoBinario; }
    void SetModeActive() { modoConnessione_ = ModoAttivo; }
    void SetModePassive() { modoConnessione_ = ModoPassivo; }

    // A file time (100-nanosecond intervals since 1601, UTC) as a local date.
    static double ConvertiData(int64_t tempoFile);

private:
    static constexpr uint32_t TipoAscii = 1;
    static constexpr uint32_t TipoBinario = 2;
    static constexpr uint32_t ModoAttivo = 0;
    static constexpr uint32_t ModoPassivo = 0x08000000;
    static constexpr int32_t Blocco = 512;

    void ComponiErrore(uint32_t codice, const QString& operazione);
    bool Fallito(const QString& operazione);
    bool FallitoTrasferimento(const QString& operazione);
    // The start of both downloads: names trimmed, the listed size, the remote file open for
    // reading and the local file created empty.
    bool ApriScaricamento(const QString& sLocal, const QString& sRemote, QString& locale, int32_t& dimensione);
    void AggiungiVoce(const ElencoRemoto::Voce& voce);

    ConnessioneFtp connessione_;
    uint32_t tipoTrasferimento_ = TipoAscii;
    uint32_t modoConnessione_ = ModoAttivo;
    QString ultimoErrore_;
    std::unique_ptr<cDirList> elenco_;
    int32_t posizioneBlocco_ = 0;
    int32_t contoBlocchi_ = 0;
};
