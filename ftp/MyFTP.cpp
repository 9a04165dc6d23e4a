/*
 * Turns the host's calls into FTP operations on the one client the control owns, and the client's
 * progress callbacks into host events. Uploads, size queries and ScaricaManetta open a connection,
 * run to the end and close it within the call. Scarica reads only the first block itself: the
 * progress callback then starts tmrProcedi, whose ticks fetch one block each until the callback
 * sees the counters meet, stops the timer and closes the connection. ListaFile opens nothing and
 * uses the connection it finds. The public operations and the timer tick hold a Uso, so a host may
 * release the control from inside an event.
 */
#include "ftp/MyFTP.h"

#include "ftp/ErrorePortolano.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A plain int without a lock, so controls must be created and destroyed on one thread.
int& ControlliVivi()
{
    static int vivi = 0;
    return vivi;
}

QWidget* CreaFaccia(QWidget* contenitore)
{
    auto* faccia = new QWidget(contenitore);
    faccia->setObjectName(QStringLiteral("MyFTP"));
    QPalette colori = faccia->palette();
    colori.setColor(QPalette::Window, QColor(192, 192, 192));
    faccia->setPalette(colori);
    // A child widget does not paint its own Window colour unless this is on.
    faccia->setAutoFillBackground(true);
    auto* Label = new QLabel(QStringLiteral("FTP"), faccia);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setTextFormat(Qt::PlainText);
    Label->setAlignment(Qt::AlignCenter);
    QFont carattere(QStringLiteral("MS Sans Serif"), 12);
    carattere.setBold(true);
    Label->setFont(carattere);
    auto* disposizione = new QVBoxLayout(faccia);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(Label);
    // An explicit hide on a child also keeps it hidden when its parent is shown later.
    faccia->hide();
    return faccia;
}

} // namespace

MyFTP::MyFTP()
{
    ++ControlliVivi();
    tmrProcedi.setInterval(100);
    QObject::connect(&tmrProcedi, &QTimer::timeout, &tmrProcedi, [this] { tmrProcedi_Timer(); });
    // The callbacks capture this, which stays valid because the control cannot be copied and owns
    // the client that holds them.
    mFTP.FileUploadProgress = [this](int32_t c, int32_t t) { mFTP_FileUploadProgress(c, t); };
    mFTP.FileDownloadProgress = [this](int32_t c, int32_t t) { mFTP_FileDownloadProgress(c, t); };
    mFTP.FileDownloadMProgress = [this](int32_t c, int32_t t) { mFTP_FileDownloadMProgress(c, t); };
    mFTP.SetModePassive();
}

MyFTP::~MyFTP()
{
    --ControlliVivi();
    // A parented face belongs to its parent, and the QPointer is already null if that parent has
    // deleted it; only a face without a parent is deleted here.
    if (faccia_ && !faccia_->parent())
        delete faccia_;
}

// The last guard to go carries out a postponed release. If the host calls Rilascia from
// DownloadCompleto, inUso_ is at least 1, so the control is only marked, and it is deleted here
// once the count returns to 0.
MyFTP::Uso::~Uso()
{
    if (--controllo_.inUso_ == 0 && controllo_.daRilasciare_)
        delete &controllo_;
}

int MyFTP::Vivi()
{
    return ControlliVivi();
}

// Deletes the object itself, so it must come from new, and the caller must not use the pointer
// afterwards.
void MyFTP::Rilascia()
{
    if (inUso_ > 0) {
        daRilasciare_ = true;
        return;
    }
    delete this;
}

QWidget* MyFTP::Faccia(QWidget* contenitore)
{
    // The first container wins: later calls return the same widget whatever they pass, unless it
    // was destroyed meanwhile, when a new one is built.
    if (!faccia_)
        faccia_ = CreaFaccia(contenitore);
    return faccia_;
}

bool MyFTP::Connetti(const QString& Username, const QString& Password)
{
    // The client holds one connection, and opening closes the one still open.
    if (!mFTP.OpenConnection(hostFTP_, Username, Password)) {
        NotificaErrore(QStringLiteral("Not opened"));
        return false;
    }
    mFTP.SetModePassive();
    return true;
}

void MyFTP::Uppa(const QString& strLocal, const QString& strRemote, const QString& Username, const QString& Password)
{
    Uso uso(*this);
    try {
        if (!Connetti(Username, Password))
            return;
        if (!mFTP.FTPUploadFile(strLocal, strRemote))
            NotificaErrore(mFTP.GetLastErrorMessage());
        mFTP.CloseConnection();
    } catch (const std::exception&) {
        NotificaErrore(QStringLiteral("UppaCrash"));
    }
}

void MyFTP::Scarica(const QString& strLocal, const QString& strRemote, const QString& Username, const QString& Password)
{
    Uso uso(*this);
    try {
        if (!Connetti(Username, Password))
            return;
        // Set before the download starts, because the timer ticks reopen the local file by this
        // name.
        localeInCorso_ = strLocal.trimmed();
        // On success the connection stays open for the ticks. If the first block also ends the
        // file, the progress callback has already closed it.
        if (!mFTP.FTPDownloadFile(strLocal, strRemote)) {
            NotificaErrore(mFTP.GetLastErrorMessage());
            mFTP.CloseConnection();
        }
    } catch (const std::exception&) {
        NotificaErrore(QStringLiteral("ScaricaCrash"));
    }
}

void MyFTP::tmrProcedi_Timer()
{
    Uso uso(*this);
    try {
        // The total serves for the progress figures and the choice of error text; the end of the
        // file comes from the read itself, so a listed size that is too small does not cut the
        // download short.
        if (!mFTP.GetBlock(localeInCorso_, bytesTotal_)) {
            // Stopped before the host is told, so a handler that runs an event loop gets no
            // further ticks.
            tmrProcedi.stop();
            NotificaErrore(mFTP.GetLastErrorMessage());
            mFTP.CloseConnection();
        }
    } catch (const std::exception&) {
        tmrProcedi.stop();
        NotificaErrore(QStringLiteral("TmrCrash"));
    }
}

void MyFTP::ScaricaManetta(const QString& strLocal, const QString& strRemote, const QString& Username,
                           const QString& Password)
{
    Uso uso(*this);
    try {
        if (!Connetti(Username, Password))
            return;
        localeInCorso_ = strLocal.trimmed();
        if (!mFTP.FTPDownloadFileM(strLocal, strRemote))
            NotificaErrore(mFTP.GetLastErrorMessage());
        mFTP.CloseConnection();
    } catch (const std::exception&) {
        NotificaErrore(QStringLiteral("ScaricaManCrash"));
    }
}

// Returns 0 without a connection or after an exception, -1 when nothing matches and -2 when the
// search fails. Only the low 32 bits of the size are kept, so 3221225472 bytes come back as
// -1073741824.
int32_t MyFTP::DimensioniFile(const QString& strRemote, const QString& Username, const QString& Password)
{
    Uso uso(*this);
    int32_t dimensione = 0;
    try {
        if (!Connetti(Username, Password))
            return 0;
        dimensione = mFTP.GetFTPFileSize(strRemote);
        mFTP.CloseConnection();
    } catch (const std::exception&) {
        NotificaErrore(QStringLiteral("DimFileCrash"));
    }
    return dimensione;
}

QStringList MyFTP::ListaFile(EsitoChiamata& esito)
{
    Uso uso(*this);
    esito = {};
    QStringList elenco;
    try {
        // On the connection open at this moment: only a running timer download keeps one.
        mFTP.GetDirectoryListing(QStringLiteral("*.*"));
        // Directory() makes an empty list when the search left none, so the loop needs no null
        // check. A folder "pub" becomes "<Cartella> pub".
        for (const cDirItem& voce : mFTP.Directory())
            elenco.append(voce.Directory ? QStringLiteral("<Cartella> ") + voce.Filename : voce.Filename);
    } catch (const ErrorePortolano& errore) {
        // This exception carries its own number; the others are reported under ChiamataNonValida.
        esito.Numero = errore.Numero;
        esito.Descrizione = errore.Descrizione;
        return {};
    } catch (const std::exception& errore) {
        esito.Numero = ErroriPortolano::ChiamataNonValida;
        esito.Descrizione = QString::fromUtf8(errore.what());
        return {};
    }
    return elenco;
}

void MyFTP::mFTP_FileUploadProgress(int32_t lCurrentBytes, int32_t lTotalBytes)
{
    bytesReceived_ = lCurrentBytes;
    bytesTotal_ = lTotalBytes;
    // The client sends equal counts only after the server has accepted the whole file, and an
    // empty file arrives as 0 of 0, so it completes too.
    if (bytesReceived_ == bytesTotal_ && eventi_)
        eventi_->UploadCompleto();
}

void MyFTP::mFTP_FileDownloadProgress(int32_t lCurrentBytes, int32_t lTotalBytes)
{
    bytesReceived_ = lCurrentBytes;
    bytesTotal_ = lTotalBytes;
    // Until the last block the client keeps the total above the count: 5000 bytes received of 5000
    // listed arrive as 5000 of 5001.
    if (bytesReceived_ < bytesTotal_) {
        if (!tmrProcedi.isActive())
            tmrProcedi.start();
        return;
    }
    tmrProcedi.stop();
    if (eventi_)
        eventi_->DownloadCompleto();
    mFTP.CloseConnection();
}

void MyFTP::mFTP_FileDownloadMProgress(int32_t lCurrentBytes, int32_t lTotalBytes)
{
    bytesReceived_ = lCurrentBytes;
    bytesTotal_ = lTotalBytes;
    if (!eventi_)
        return;
    if (bytesReceived_ < bytesTotal_)
        eventi_->ProgressoDownload(lCurrentBytes, lTotalBytes);
    else
        eventi_->DownloadCompleto();
}

void MyFTP::NotificaErrore(const QString& tipo)
{
    // The sink is a borrowed pointer: the host must keep it alive or replace it through Consiglia.
    if (eventi_)
        eventi_->NotificaErrore(tipo);
}
