#include "ftp/cFTP.h"

#include "ftp/ErrorePortolano.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTimeZone>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int TimeoutConnessioneMs = 5000;
constexpr qsizetype LunghezzaCartella = 1023;
// 100-nanosecond intervals in a day, and days from 1 January 1601 to 30 December 1899.
constexpr double IntervalliGiorno = 864000000000.0;
constexpr double GiorniFino1899 = 109205.0;
constexpr int64_t MillisecondiFino1970 = 11644473600000LL;
constexpr int32_t BlocchiPerControlloEventi = 8;

void Solleva(const std::function<void(int32_t, int32_t)>& evento, int32_t correnti, int32_t totali)
{
    if (evento)
        evento(correnti, totali);
}

// The host's events run between blocks: its timers, its socket, its clicks. A round of events
// costs more than moving a block over a fast line, so the blocks of one millisecond share a round.
void LasciaCorrereEventi()
{
    static QElapsedTimer ultimoGiro;
    if (ultimoGiro.isValid() && ultimoGiro.nsecsElapsed() < 1000000)
        return;
    QCoreApplication::processEvents();
    ultimoGiro.start();
}

[[noreturn]] void FileLocaleInutilizzabile(const QFile& file)
{
    if (!file.exists())
        throw ErrorePortolano(ErroriPortolano::FileNonTrovato, QStringLiteral("File not found"));
    throw ErrorePortolano(ErroriPortolano::ErroreAccessoFile, QStringLiteral("Path/File access error"));
}

// The blocks of an upload in the order of the file, read ahead a large piece at a time straight
// into memory of our own: a read per block through the file's buffer cost more than sending the
// block. Reading stops at the length taken when the upload began, and a file that turns out
// shorter fails at the block that it cannot fill, as a read per block would.
class LetturaABlocchi
{
public:
    LetturaABlocchi(QFile& file, qint64 totale)
        : file_(file), daLeggere_(totale), capacita_(std::clamp<qint64>(totale, 1, Pezzo)),
          dati_(new char[static_cast<size_t>(capacita_)])
    {
    }

    // The next `quanti` bytes (at most a block, within the length), valid until the next call;
    // the local file's error when it ends before them.
    const char* Prossimi(qsizetype quanti)
    {
        // A file of 2 GiB or more has a length that does not fit the count: what is left of it
        // comes out negative, and no read can give that.
        if (quanti < 0)
            FileLocaleInutilizzabile(file_);
        if (fine_ - inizio_ < quanti)
            Riempi(quanti);
        const char* blocco = dati_.get() + inizio_;
        inizio_ += quanti;
        return blocco;
    }

private:
    static constexpr qint64 Pezzo = 64 * 1024;

    void Riempi(qsizetype quanti)
    {
        // What a short read left goes to the front, so that a block is always in one piece.
        fine_ -= inizio_;
        std::memmove(dati_.get(), dati_.get() + inizio_, static_cast<size_t>(fine_));
        inizio_ = 0;
        while (fine_ < quanti) {
            const qint64 letti =
                daLeggere_ > 0 ? file_.read(dati_.get() + fine_, std::min(capacita_ - fine_, daLeggere_)) : 0;
            if (letti <= 0)
                FileLocaleInutilizzabile(file_);
            fine_ += letti;
            daLeggere_ -= letti;
        }
    }

    QFile& file_;
    qint64 daLeggere_;
    const qint64 capacita_;
    std::unique_ptr<char[]> dati_;
    qint64 inizio_ = 0;
    qint64 fine_ = 0;
};

int32_t Basso32(uint64_t valore)
{
    return static_cast<int32_t>(static_cast<uint32_t>(valore & 0xFFFFFFFFu));
}

// A download may turn out longer than listed: until its end the total shown stays ahead of the count.
int32_t TotaleProvvisorio(int32_t elencato, int32_t ricevuti)
{
    return std::max(elencato, ricevuti + 1);
}

} // namespace

cFTP::cFTP() = default;

cFTP::~cFTP()
{
    CloseConnection();
}

cDirList& cFTP::Directory()
{
    if (!elenco_)
        elenco_ = std::make_unique<cDirList>();
    return *elenco_;
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword)
{
    try {
        if (connessione_.Connessa())
            connessione_.ChiudiConnessione();
        if (!connessione_.Inizializza())
            ComponiErrore(connessione_.UltimoErrore(), QStringLiteral("InternetOpen"));
        if (!connessione_.ImpostaTimeoutConnessione(TimeoutConnessioneMs)) {
            CloseConnection();
            return false;
        }
        if (!connessione_.Connetti(sServer, sUser, sPassword, modoConnessione_ == ModoPassivo))
            return Fallito(QStringLiteral("InternetConnect"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void cFTP::CloseConnection()
{
    connessione_.Termina();
}

bool cFTP::SimpleFTPPutFile(const QString& sLocal, const QString& sRemote)
{
    return connessione_.InviaFile(sLocal, sRemote, tipoTrasferimento_ == TipoAscii) ||
           Fallito(QStringLiteral("SimpleFtpPutFile"));
}

bool cFTP::RenameFTPFile(const QString& sExisting, const QString& sNewName)
{
    return connessione_.Rinomina(sExisting, sNewName) || Fallito(QStringLiteral("RenameFTPFile"));
}

bool cFTP::CreateFTPDirectory(const QString& sDirectory)
{
    return connessione_.CreaCartella(sDirectory) || Fallito(QStringLiteral("CreateFTPDirectory"));
}

bool cFTP::RemoveFTPDirectory(const QString& sDirectory)
{
    return connessione_.RimuoviCartella(sDirectory) || Fallito(QStringLiteral("RemoveFTPDirectory"));
}

bool cFTP::DeleteFTPFile(const QString& sRemote)
{
    return connessione_.Cancella(sRemote) || Fallito(QStringLiteral("DeleteFTPFile"));
}

bool cFTP::FTPUploadFile(const QString& sLocal, const QString& sRemote)
{
    const QString locale = sLocal.trimmed();
    const QString remoto = sRemote.trimmed();
    if (locale.isEmpty() || remoto.isEmpty())
        return false;
    if (!connessione_.ApriFile(remoto, true, tipoTrasferimento_ == TipoAscii))
        return Fallito(QStringLiteral("FtpOpenFile:PutFile"));
    QFile file(locale);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        FileLocaleInutilizzabile(file);
    const auto totale = static_cast<int32_t>(file.size());
    LetturaABlocchi lettura(file, totale);
    int32_t inviati = 0;
    for (int32_t i = 0; i < totale / Blocco; ++i) {
        if (!connessione_.ScriviFile(lettura.Prossimi(Blocco), Blocco)) {
            file.close();
            return FallitoTrasferimento(QStringLiteral("InternetWriteFile"));
        }
        // A block is a copy into memory until a piece of them goes to the socket: the clock that
        // shares a round of events among the blocks of a millisecond is read every few blocks.
        if (i % BlocchiPerControlloEventi == 0)
            LasciaCorrereEventi();
        inviati += Blocco;
        // The event of the block that ends the file waits for the server's word on the whole file.
        if (inviati < totale)
            Solleva(FileUploadProgress, inviati, totale);
    }
    const int32_t resto = totale % Blocco;
    if (resto != 0) {
        if (!connessione_.ScriviFile(lettura.Prossimi(resto), resto)) {
            file.close();
            return FallitoTrasferimento(QStringLiteral("InternetWriteFile2"));
        }
    }
    file.close();
    // The server may still refuse the file once it has all of it (disk full, quota).
    if (!connessione_.ChiudiFile())
        return Fallito(QStringLiteral("InternetCloseHandle"));
    Solleva(FileUploadProgress, totale, totale);
    return true;
}

bool cFTP::ApriScaricamento(const QString& sLocal, const QString& sRemote, QString& locale, int32_t& dimensione)
{
    locale = sLocal.trimmed();
    const QString remoto = sRemote.trimmed();
    if (locale.isEmpty() || remoto.isEmpty())
        return false;
    // No such file, an empty one or a failed search: only the last leaves an error text.
    dimensione = GetFTPFileSize(remoto);
    if (dimensione <= 0)
        return false;
    if (!connessione_.ApriFile(remoto, false, false))
        return Fallito(QStringLiteral("FtpOpenFile:GetFile"));
    QFile file(locale);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        FileLocaleInutilizzabile(file);
    return true;
}

bool cFTP::FTPDownloadFile(const QString& sLocal, const QString& sRemote)
{
    QString locale;
    int32_t dimensione = 0;
    if (!ApriScaricamento(sLocal, sRemote, locale, dimensione))
        return false;
    posizioneBlocco_ = 0;
    contoBlocchi_ = 0;
    return GetBlock(locale, dimensione);
}

bool cFTP::GetBlock(const QString& NomeFile, int32_t DimensioneFile)
{
    QFile file(NomeFile);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(posizioneBlocco_))
        FileLocaleInutilizzabile(file);
    char blocco[Blocco];
    qsizetype letti = 0;
    bool ultimi = false;
    if (!connessione_.LeggiFile(blocco, Blocco, letti, ultimi)) {
        file.close();
        return FallitoTrasferimento(DimensioneFile - contoBlocchi_ >= Blocco ? QStringLiteral("InternetReadFile")
                                                                             : QStringLiteral("InternetReadFile2"));
    }
    if (file.write(blocco, letti) != letti)
        FileLocaleInutilizzabile(file);
    if (!ultimi) {
        LasciaCorrereEventi();
        contoBlocchi_ += static_cast<int32_t>(letti);
        Solleva(FileDownloadProgress, contoBlocchi_, TotaleProvvisorio(DimensioneFile, contoBlocchi_));
        posizioneBlocco_ = contoBlocchi_;
        file.close();
        return true;
    }
    // The local file is complete and closed, and the server has confirmed the end, before the
    // owner hears of it; a new download may start from inside the event.
    file.close();
    const int32_t totale = contoBlocchi_ + static_cast<int32_t>(letti);
    posizioneBlocco_ = 0;
    contoBlocchi_ = 0;
    connessione_.ChiudiFile();
    Solleva(FileDownloadProgress, totale, totale);
    return true;
}

bool cFTP::FTPDownloadFileM(const QString& sLocal, const QString& sRemote)
{
    QString locale;
    int32_t dimensione = 0;
    if (!ApriScaricamento(sLocal, sRemote, locale, dimensione))
        return false;
    QFile file(locale);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        FileLocaleInutilizzabile(file);
    char blocco[Blocco];
    int32_t ricevuti = 0;
    for (;;) {
        qsizetype letti = 0;
        bool ultimi = false;
        if (!connessione_.LeggiFile(blocco, Blocco, letti, ultimi)) {
            file.close();
            return FallitoTrasferimento(dimensione - ricevuti >= Blocco ? QStringLiteral("InternetReadFile")
                                                                        : QStringLiteral("InternetReadFile2"));
        }
        if (file.write(blocco, letti) != letti)
            FileLocaleInutilizzabile(file);
        ricevuti += static_cast<int32_t>(letti);
        if (ultimi)
            break;
        LasciaCorrereEventi();
        Solleva(FileDownloadMProgress, ricevuti, TotaleProvvisorio(dimensione, ricevuti));
    }
    file.close();
    connessione_.ChiudiFile();
    Solleva(FileDownloadMProgress, ricevuti, ricevuti);
    return true;
}

bool cFTP::SimpleFTPGetFile(const QString& sLocal, const QString& sRemote)
{
    return connessione_.RiceviFile(sRemote, sLocal) || Fallito(QStringLiteral("SimpleFtpGetFile"));
}

QString cFTP::GetFTPDirectory()
{
    QString cartella;
    if (!connessione_.CartellaCorrente(cartella)) {
        Fallito(QStringLiteral("FtpGetCurrentDirectory"));
        return {};
    }
    return cartella.left(LunghezzaCartella);
}

bool cFTP::SetFTPDirectory(const QString& sDir)
{
    return connessione_.CambiaCartella(sDir) || Fallito(QStringLiteral("FtpSetCurrentDirectory"));
}

int32_t cFTP::GetFTPFileSize(const QString& sFile)
{
    QString schema = sFile;
    schema.replace(QLatin1Char(' '), QLatin1Char('?'));
    ElencoRemoto::Voce voce;
    if (connessione_.TrovaPrimo(schema, voce)) {
        connessione_.ChiudiRicerca();
        return Basso32(voce.Dimensione);
    }
    if (connessione_.UltimoErrore() == CodiciInternet::NessunAltroFile)
        return -1;
    Fallito(QStringLiteral("FtpFindFirstFile"));
    return -2;
}

cDirList* cFTP::GetDirectoryListing(const QString& sFilter)
{
    elenco_.reset();
    ElencoRemoto::Voce voce;
    if (!connessione_.TrovaPrimo(sFilter, voce)) {
        if (connessione_.UltimoErrore() != CodiciInternet::NessunAltroFile)
            Fallito(QStringLiteral("FtpFindFirstFile"));
        return nullptr;
    }
    // The find ends here also when an entry cannot be added and the error goes to the caller.
    struct FineRicerca
    {
        ConnessioneFtp& connessione;
        ~FineRicerca() { connessione.ChiudiRicerca(); }
    } fine{connessione_};
    AggiungiVoce(voce);
    while (connessione_.TrovaProssimo(voce))
        AggiungiVoce(voce);
    if (connessione_.UltimoErrore() != CodiciInternet::NessunAltroFile) {
        Fallito(QStringLiteral("InternetFindNextFile"));
        return nullptr;
    }
    return elenco_.get();
}

double cFTP::ConvertiData(int64_t tempoFile)
{
    // A time the server did not list stays the empty date.
    if (tempoFile <= 0)
        return 0;
    const int64_t millisecondi = tempoFile / 10000 - MillisecondiFino1970;
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(millisecondi, Qt::UTC);
    const int64_t locale = tempoFile + static_cast<int64_t>(utc.toLocalTime().offsetFromUtc()) * 10000000;
    return static_cast<double>(locale) / IntervalliGiorno - GiorniFino1899;
}

void cFTP::AggiungiVoce(const ElencoRemoto::Voce& voce)
{
    Directory().Add(voce.Attributi, ConvertiData(voce.Creazione), ConvertiData(voce.UltimoAccesso),
                    ConvertiData(voce.UltimaScrittura), Basso32(voce.Dimensione), voce.Nome);
}

void cFTP::ComponiErrore(uint32_t codice, const QString& operazione)
{
    if (codice == CodiciInternet::ErroreEsteso) {
        ultimoErrore_ = connessione_.UltimaRisposta();
        return;
    }
    ultimoErrore_ = operazione + QStringLiteral(" error code: ") + QString::number(codice) +
                    QStringLiteral(" Message: ") + ConnessioneFtp::TestoErrore(codice);
}

bool cFTP::Fallito(const QString& operazione)
{
    ComponiErrore(connessione_.UltimoErrore(), operazione);
    return false;
}

bool cFTP::FallitoTrasferimento(const QString& operazione)
{
    Fallito(operazione);
    // A broken transfer gives its remote file up, so the connection serves the next one.
    connessione_.ChiudiFile();
    return false;
}
