#include "platform/DownloadAsincrono.h"

#include "platform/Percorsi.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// What the network layer may hold of a reply before it is read: it stops taking bytes from the
// server until they have been read, so a body that never ends costs no more than this.
constexpr qint64 BufferRisposta = 64 * 1024;

int StatoHttp(const QNetworkReply* risposta)
{
    const QVariant stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return stato.isValid() ? stato.toInt() : 0;
}

// The body of an error page is no part of any download: it is never kept.
bool PaginaDiErrore(const QNetworkReply* risposta)
{
    const int stato = StatoHttp(risposta);
    return stato != 0 && stato != 200;
}

} // namespace

DownloadAsincrono::DownloadAsincrono(QObject* genitore)
    : QObject(genitore), rete_(new QNetworkAccessManager(this)), tempo_(new QTimer(this))
{
    tempo_->setSingleShot(true);
    connect(tempo_, &QTimer::timeout, this,
            [this] { Fallisci(QStringLiteral("Il download ha superato il tempo massimo")); });
}

DownloadAsincrono::~DownloadAsincrono()
{
    Chiudi();
}

void DownloadAsincrono::ImpostaLimiti(int64_t byteMassimi, int tempoMassimo, int inattivitaMassima)
{
    byteMassimi_ = byteMassimi;
    tempoMassimo_ = tempoMassimo;
    inattivitaMassima_ = inattivitaMassima;
}

void DownloadAsincrono::ScaricaFile(const QString& indirizzo, int32_t)
{
    Annulla();
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        // Reported from the event loop, as every other outcome: the caller's handlers never run inside its own call.
        QTimer::singleShot(0, this, [this] { emit DownloadFallito(QStringLiteral("Indirizzo non valido")); });
        return;
    }
    inCorso_ = std::make_unique<QTemporaryFile>(Percorsi::CartellaCache() + QStringLiteral("/scaricamento-XXXXXX"));
    if (!inCorso_->open()) {
        inCorso_.reset();
        QTimer::singleShot(0, this,
                           [this] { emit DownloadFallito(QStringLiteral("File temporaneo non disponibile")); });
        return;
    }
    ricevuti_ = 0;
    QNetworkRequest richiesta(url);
    // A redirect may go from http to https, never back: a secure address stays secure. A download
    // kept to its site is asked about each redirect, and follows only those to its own host.
    const auto redirezioni =
        stessoSito_ ? QNetworkRequest::UserVerifiedRedirectPolicy : QNetworkRequest::NoLessSafeRedirectPolicy;
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirezioni);
    richiesta.setMaximumRedirectsAllowed(5);
    richiesta.setTransferTimeout(inattivitaMassima_);
    QNetworkReply* risposta = rete_->get(richiesta);
    risposta->setReadBufferSize(BufferRisposta);
    risposta_ = risposta;
    // Every handler first checks that its reply is still the current one.
    connect(risposta, &QIODevice::readyRead, this, [this, risposta] {
        if (risposta == risposta_)
            SuDati();
    });
    connect(risposta, &QNetworkReply::downloadProgress, this, [this, risposta](qint64 ricevuti, qint64 totale) {
        if (risposta == risposta_)
            SuProgresso(ricevuti, totale);
    });
    if (stessoSito_) {
        connect(risposta, &QNetworkReply::redirected, this, [this, risposta, url](const QUrl& verso) {
            if (risposta == risposta_)
                SuRedirezione(url, verso);
        });
    }
    connect(risposta, &QNetworkReply::finished, this, [this, risposta] {
        if (risposta == risposta_)
            SuFine();
        else
            risposta->deleteLater();
    });
    tempo_->start(tempoMassimo_);
}

void DownloadAsincrono::Annulla()
{
    Chiudi();
    inCorso_.reset();
}

bool DownloadAsincrono::SalvaFile(const QString& percorso)
{
    if (!completato_)
        return false;
    QSaveFile destinazione(percorso);
    if (!destinazione.open(QIODevice::WriteOnly))
        return false;
    if (!completato_->seek(0))
        return false;
    while (!completato_->atEnd()) {
        const QByteArray blocco = completato_->read(1 << 16);
        if (blocco.isEmpty() || destinazione.write(blocco) != blocco.size())
            return false;
    }
    return destinazione.commit();
}

QByteArray DownloadAsincrono::Contenuto() const
{
    if (!completato_ || !completato_->seek(0))
        return {};
    return completato_->readAll();
}

void DownloadAsincrono::SuDati()
{
    QNetworkReply* risposta = risposta_;
    const bool paginaDiErrore = PaginaDiErrore(risposta);
    // Block by block, so that a body past the cap ends the download at its first block too many,
    // before the network layer takes any more of it from the server.
    while (risposta_ == risposta && risposta->bytesAvailable() > 0) {
        const QByteArray dati = risposta->read(std::min(risposta->bytesAvailable(), BufferRisposta));
        ricevuti_ += dati.size();
        if (paginaDiErrore) {
            // Nothing of it is kept, but it ends as an error page does without waiting for the rest.
            if (ricevuti_ > byteMassimi_)
                Fallisci(QStringLiteral("Risposta HTTP %1").arg(StatoHttp(risposta)));
            continue;
        }
        if (ricevuti_ > byteMassimi_) {
            Fallisci(QStringLiteral("Il file è più grande del massimo consentito"));
            return;
        }
        if (inCorso_->write(dati) != dati.size()) {
            Fallisci(QStringLiteral("Impossibile scrivere il file scaricato"));
            return;
        }
    }
}

void DownloadAsincrono::SuProgresso(qint64 ricevuti, qint64 totale)
{
    if (PaginaDiErrore(risposta_))
        return;
    if (totale > byteMassimi_) {
        Fallisci(QStringLiteral("Il file è più grande del massimo consentito"));
        return;
    }
    emit AvanzamentoDownload(ricevuti, totale > 0 ? totale : 0);
}

void DownloadAsincrono::SuRedirezione(const QUrl& origine, const QUrl& verso)
{
    const bool stessoHost = verso.host().compare(origine.host(), Qt::CaseInsensitive) == 0;
    const bool menoSicuro = risposta_->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                            verso.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
    if (stessoHost && !menoSicuro)
        emit risposta_->redirectAllowed();
    else
        Fallisci(QStringLiteral("Rimandato a un altro sito"));
}

void DownloadAsincrono::SuFine()
{
    QNetworkReply* risposta = risposta_;
    if (risposta->error() != QNetworkReply::NoError) {
        Fallisci(risposta->errorString());
        return;
    }
    SuDati();
    if (!risposta_)
        return;
    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (stato != 200) {
        Fallisci(QStringLiteral("Risposta HTTP %1").arg(stato));
        return;
    }
    if (!inCorso_->flush()) {
        Fallisci(QStringLiteral("Impossibile scrivere il file scaricato"));
        return;
    }
    Chiudi();
    completato_ = std::move(inCorso_);
    emit FileScaricato();
}

void DownloadAsincrono::Fallisci(const QString& motivo)
{
    if (!risposta_)
        return;
    Chiudi();
    inCorso_.reset();
    emit DownloadFallito(motivo);
}

void DownloadAsincrono::Chiudi()
{
    tempo_->stop();
    if (QNetworkReply* risposta = risposta_) {
        risposta_ = nullptr;
        risposta->disconnect(this);
        risposta->abort();
        risposta->deleteLater();
    }
}
