// The asynchronous HTTP download of one file at a time: started with an address, it reports its
// progress and ends with its completion or its failure, always from the event loop of the
// user-interface thread. The bytes go to a temporary file of the user's cache folder and stay there
// until SalvaFile writes them where the caller wants them. A download has a size cap, a total time
// cap and a cap on how long it may stall; each event belongs to the download that raised it, so a
// download that has been replaced or abandoned reports nothing more. Whatever the server sends,
// only a small buffer of it is ever held in memory: the bytes are counted as they arrive, and a
// body that passes the cap, announced or not, ends the download there.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QTimer;
class QUrl;

class DownloadAsincrono : public QObject
{
    Q_OBJECT

public:
    static constexpr int64_t ByteMassimiPredefiniti = 256LL * 1024 * 1024;
    static constexpr int TempoMassimoPredefinito = 30 * 60 * 1000;
    static constexpr int InattivitaMassimaPredefinita = 60 * 1000;

    explicit DownloadAsincrono(QObject* genitore = nullptr);
    ~DownloadAsincrono() override;

    // The caps of the downloads started from now on: bytes, total milliseconds, milliseconds without
    // any byte arriving.
    void ImpostaLimiti(int64_t byteMassimi, int tempoMassimo, int inattivitaMassima);
    // With `stessoSito`, the downloads started from now on follow a redirect only to the same host
    // (and never from https to http): a picture asked of one site never comes from another.
    // Otherwise a redirect may go anywhere that is not less safe.
    void SoloStessoSito(bool stessoSito) { stessoSito_ = stessoSito; }

    // Starts downloading the address; only http and https are fetched, anything else fails. A
    // download still running is abandoned first. `modo` is kept for the callers that pass one.
    void ScaricaFile(const QString& indirizzo, int32_t modo = 16);
    // Abandons the running download, if any, without an event.
    void Annulla();
    bool InCorso() const { return risposta_ != nullptr; }

    // Writes the last completed download to the file (replacing it whole, never half); false when
    // there is none or it cannot be written.
    bool SalvaFile(const QString& percorso);
    // The bytes of the last completed download (empty when there is none); its size is within the
    // cap it was downloaded with.
    QByteArray Contenuto() const;

signals:
    // Bytes received so far and the total the server announced (0 when it announced none).
    void AvanzamentoDownload(int64_t ricevuti, int64_t totale);
    void FileScaricato();
    void DownloadFallito(const QString& motivo);

private:
    void SuDati();
    void SuProgresso(qint64 ricevuti, qint64 totale);
    // A download kept to its site follows a redirect to its own host, never to a less safe scheme.
    void SuRedirezione(const QUrl& origine, const QUrl& verso);
    void SuFine();
    void Fallisci(const QString& motivo);
    void Chiudi();

    QNetworkAccessManager* rete_;
    QNetworkReply* risposta_ = nullptr;
    QTimer* tempo_;
    std::unique_ptr<QTemporaryFile> inCorso_;
    std::unique_ptr<QTemporaryFile> completato_;
    int64_t byteMassimi_ = ByteMassimiPredefiniti;
    int tempoMassimo_ = TempoMassimoPredefinito;
    int inattivitaMassima_ = InattivitaMassimaPredefinita;
    int64_t ricevuti_ = 0;
    bool stessoSito_ = false;
};
