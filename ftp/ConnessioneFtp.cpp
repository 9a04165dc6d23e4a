#include "ftp/ConnessioneFtp.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <sys/select.h>

namespace {

// A stalled server or data connection is given up after this long without a byte or a reply.
constexpr int LimiteInattivitaMs = 30000;
constexpr long LimiteRispostaSecondi = 30;
// Written blocks go to curl a piece at a time, as soon as PezzoInvio of them are gathered and
// without waiting, so that the server takes one piece while the next is gathered; the caller waits
// for the socket only when SogliaInvio is held, which is also curl's upload buffer, so curl then
// takes all of it at once. Read data is taken ahead up to the upper mark and fetched again below
// the lower one.
constexpr qsizetype PezzoInvio = 64 * 1024;
constexpr qsizetype SogliaInvio = 512 * 1024;
constexpr qsizetype SogliaPausa = 1024 * 1024;
constexpr qsizetype SogliaRipresa = 256 * 1024;
// curl does not always wake a wait when the data connection it is opening becomes ready, so a
// wait on its sockets is kept short; a transfer that waits costs a few hundred wake-ups a second.
constexpr qint64 AttesaMassimaMs = 2;
// The Windows functions hand the last reply over in a buffer of 2,048 characters.
constexpr qsizetype LunghezzaRisposta = 2047;

CURL* Easy(void* easy)
{
    return static_cast<CURL*>(easy);
}

CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}

bool InizializzaCurl()
{
    static const bool pronta = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return pronta;
}

bool NomeAccettabile(const QString& nome)
{
    return std::none_of(nome.begin(), nome.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

bool ServerAccettabile(const QString& server)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^(?:[A-Za-z0-9](?:[A-Za-z0-9._-]*[A-Za-z0-9])?|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$)"));
    return forma.match(server).hasMatch();
}

} // namespace

ConnessioneFtp::ConnessioneFtp() = default;

ConnessioneFtp::~ConnessioneFtp()
{
    ChiudiConnessione();
}

bool ConnessioneFtp::Inizializza()
{
    if (!InizializzaCurl())
        return Fallisci(CodiciInternet::ErroreInterno);
    inizializzata_ = true;
    return true;
}

void ConnessioneFtp::Termina()
{
    ChiudiConnessione();
    inizializzata_ = false;
}

bool ConnessioneFtp::ImpostaTimeoutConnessione(int millisecondi)
{
    if (!inizializzata_)
        return Fallisci(CodiciInternet::HandleNonValido);
    timeoutConnessioneMs_ = millisecondi;
    return true;
}

bool ConnessioneFtp::Connetti(const QString& server, const QString& utente, const QString& password, bool passivo)
{
    if (!inizializzata_)
        return Fallisci(CodiciInternet::HandleNonValido);
    ChiudiConnessione();
    if (!ServerAccettabile(server))
        return Fallisci(CodiciInternet::NomeNonRisolto);
    server_ = server;
    utente_ = utente;
    password_ = password;
    passivo_ = passivo;
    senzaMlsd_ = false;
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (!multi_ || !easy_) {
        ChiudiConnessione();
        return Fallisci(CodiciInternet::ErroreInterno);
    }
    Prepara("ftp://" + server_.toUtf8() + "/");
    curl_easy_setopt(Easy(easy_), CURLOPT_NOBODY, 1L);
    Avvia();
    // A server that accepts and then says nothing would otherwise hold the caller for the reply
    // time-out: the greeting and the login count as part of connecting.
    Pompa([] { return false; }, timeoutConnessioneMs_ > 0 ? timeoutConnessioneMs_ : LimiteInattivitaMs, true);
    if (!Esito()) {
        const uint32_t errore = errore_;
        ChiudiConnessione();
        errore_ = errore;
        return false;
    }
    char* ingresso = nullptr;
    curl_easy_getinfo(Easy(easy_), CURLINFO_FTP_ENTRY_PATH, &ingresso);
    cartella_ = ingresso && *ingresso == '/' ? QString::fromUtf8(ingresso) : QStringLiteral("/");
    connessa_ = true;
    return true;
}

void ConnessioneFtp::ChiudiConnessione()
{
    Interrompi();
    ricerca_ = false;
    fileAperto_ = false;
    buffer_.clear();
    inizio_ = 0;
    if (easy_)
        curl_easy_cleanup(Easy(easy_));
    easy_ = nullptr;
    // Closing the session sends QUIT on the connections it keeps.
    if (multi_)
        curl_multi_cleanup(Multi(multi_));
    multi_ = nullptr;
    if (listaComandi_)
        curl_slist_free_all(static_cast<curl_slist*>(listaComandi_));
    listaComandi_ = nullptr;
    connessa_ = false;
}

bool ConnessioneFtp::ApriFile(const QString& remoto, bool scrittura, bool ascii)
{
    QByteArray url;
    if (!Pronta() || !UrlRemoto(remoto, false, url))
        return false;
    Prepara(url);
    modo_ = Modo::Flusso;
    scrittura_ = scrittura;
    if (scrittura) {
        curl_easy_setopt(Easy(easy_), CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(Easy(easy_), CURLOPT_UPLOAD_BUFFERSIZE, static_cast<long>(SogliaInvio));
        TipoInvio(ascii);
    }
    Avvia();
    // Opening ends when the server has accepted the command and the data connection is up: the
    // first data asked for or received.
    Pompa([this] { return datiIniziati_; }, LimiteInattivitaMs, false);
    // A transfer that breaks after its first data fails at the reading or writing that follows.
    if (finito_ && !datiIniziati_ && !Esito())
        return false;
    fileAperto_ = true;
    return true;
}

bool ConnessioneFtp::ScriviFile(const char* dati, qsizetype quanti)
{
    if (!fileAperto_ || !scrittura_)
        return Fallisci(CodiciInternet::HandleNonValido);
    if (finito_)
        return Esito() && Fallisci(CodiciInternet::SessioneCaduta);
    // A block costs a copy and no more: the buffer keeps its memory, so it only grows in place.
    const qsizetype fine = buffer_.size();
    buffer_.resize(fine + quanti);
    std::memcpy(buffer_.data() + fine, dati, static_cast<size_t>(quanti));
    if (Disponibili() >= SogliaInvio) {
        // Until curl has taken a piece: on a slow line the caller gets back to its events sooner.
        Riprendi();
        Pompa([this] { return Disponibili() < SogliaInvio; }, LimiteInattivitaMs, false);
    } else if (Disponibili() / PezzoInvio != (Disponibili() - quanti) / PezzoInvio) {
        Riprendi();
        Passo();
    } else {
        return true;
    }
    if (finito_)
        return Esito() && Fallisci(CodiciInternet::SessioneCaduta);
    return true;
}

bool ConnessioneFtp::LeggiFile(char* dati, qsizetype quanti, qsizetype& letti, bool& ultimi)
{
    letti = 0;
    ultimi = false;
    if (!fileAperto_ || scrittura_)
        return Fallisci(CodiciInternet::HandleNonValido);
    // One byte more than asked tells whether these are the last ones.
    if (!finito_ && Disponibili() <= quanti) {
        Riprendi();
        Pompa([this, quanti] { return Disponibili() > quanti; }, LimiteInattivitaMs, false);
    }
    if (finito_ && !Esito())
        return false;
    letti = std::min(quanti, Disponibili());
    std::memcpy(dati, buffer_.constData() + inizio_, static_cast<size_t>(letti));
    Consuma(letti);
    ultimi = finito_ && Disponibili() == 0;
    if (Disponibili() < SogliaRipresa)
        Riprendi();
    return true;
}

bool ConnessioneFtp::ChiudiFile()
{
    if (!fileAperto_)
        return Fallisci(CodiciInternet::HandleNonValido);
    fileAperto_ = false;
    bool riuscito = true;
    if (scrittura_) {
        if (!finito_) {
            fineDati_ = true;
            Riprendi();
            Pompa([] { return false; }, LimiteInattivitaMs, false);
        }
        riuscito = Esito();
    } else if (finito_) {
        riuscito = Esito();
    } else {
        Interrompi();
    }
    buffer_.clear();
    inizio_ = 0;
    modo_ = Modo::Nessuno;
    return riuscito;
}

bool ConnessioneFtp::InviaFile(const QString& locale, const QString& remoto, bool ascii)
{
    QByteArray url;
    if (!Pronta() || !UrlRemoto(remoto, false, url))
        return false;
    QFile file(locale);
    if (!file.exists())
        return Fallisci(CodiciInternet::FileNonTrovato);
    if (!file.open(QIODevice::ReadOnly))
        return Fallisci(CodiciInternet::AccessoNegato);
    Prepara(url);
    modo_ = Modo::FileLocale;
    fileLocale_ = &file;
    curl_easy_setopt(Easy(easy_), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(Easy(easy_), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file.size()));
    TipoInvio(ascii);
    Avvia();
    Pompa([] { return false; }, LimiteInattivitaMs, false);
    fileLocale_ = nullptr;
    return Esito();
}

bool ConnessioneFtp::RiceviFile(const QString& remoto, const QString& locale)
{
    QByteArray url;
    if (!Pronta() || !UrlRemoto(remoto, false, url))
        return false;
    // The local file is replaced only by a whole download.
    QSaveFile file(locale);
    if (!file.open(QIODevice::WriteOnly))
        return Fallisci(CodiciInternet::AccessoNegato);
    Prepara(url);
    modo_ = Modo::FileLocale;
    fileLocale_ = &file;
    Avvia();
    Pompa([] { return false; }, LimiteInattivitaMs, false);
    fileLocale_ = nullptr;
    if (!Esito()) {
        file.cancelWriting();
        return false;
    }
    return file.commit() || Fallisci(CodiciInternet::ErroreScrittura);
}

bool ConnessioneFtp::Rinomina(const QString& daNome, const QString& aNome)
{
    return Comandi({QStringLiteral("RNFR ") + daNome, QStringLiteral("RNTO ") + aNome});
}

bool ConnessioneFtp::CreaCartella(const QString& cartella)
{
    return Comandi({QStringLiteral("MKD ") + cartella});
}

bool ConnessioneFtp::RimuoviCartella(const QString& cartella)
{
    return Comandi({QStringLiteral("RMD ") + cartella});
}

bool ConnessioneFtp::Cancella(const QString& remoto)
{
    return Comandi({QStringLiteral("DELE ") + remoto});
}

bool ConnessioneFtp::CartellaCorrente(QString& cartella)
{
    if (!Pronta())
        return false;
    cartella = cartella_;
    return true;
}

bool ConnessioneFtp::CambiaCartella(const QString& cartella)
{
    if (!Comandi({QStringLiteral("CWD ") + cartella}))
        return false;
    QString nome = cartella;
    if (nome.startsWith(QLatin1String(".\\")))
        nome = nome.mid(2);
    cartella_ = Assoluto(nome);
    return true;
}

bool ConnessioneFtp::TrovaPrimo(const QString& schema, ElencoRemoto::Voce& voce)
{
    if (!Pronta())
        return false;
    QString percorso = schema;
    if (percorso.startsWith(QLatin1String(".\\")))
        percorso = percorso.mid(2);
    if (!NomeAccettabile(percorso))
        return Fallisci(CodiciInternet::NomeNonValido);
    const qsizetype barra = percorso.lastIndexOf(QLatin1Char('/'));
    const QString cartella = barra < 0 ? QString() : percorso.left(barra + 1);
    const QString nome = barra < 0 ? percorso : percorso.mid(barra + 1);
    if (!Elenca(Assoluto(cartella), nome.isEmpty() ? QStringLiteral("*") : nome))
        return false;
    if (trovate_.isEmpty())
        return Fallisci(CodiciInternet::NessunAltroFile);
    voce = trovate_.first();
    prossima_ = 1;
    ricerca_ = true;
    return true;
}

bool ConnessioneFtp::TrovaProssimo(ElencoRemoto::Voce& voce)
{
    if (!ricerca_)
        return Fallisci(CodiciInternet::HandleNonValido);
    if (prossima_ >= trovate_.size())
        return Fallisci(CodiciInternet::NessunAltroFile);
    voce = trovate_.at(prossima_++);
    return true;
}

void ConnessioneFtp::ChiudiRicerca()
{
    ricerca_ = false;
    // Not clear(), which keeps the memory of a long listing for the life of the connection.
    trovate_ = {};
}

QString ConnessioneFtp::TestoErrore(uint32_t codice)
{
    const char* testo = nullptr;
    switch (codice) {
    case CodiciInternet::MemoriaInsufficiente:
        testo = "The server's answer is too large to be kept";
        break;
    case CodiciInternet::Scaduto:
        testo = "The server did not answer in time";
        break;
    case CodiciInternet::ErroreEsteso:
        testo = "The server refused the operation";
        break;
    case CodiciInternet::ErroreInterno:
        testo = "An internal error occurred in the FTP layer";
        break;
    case CodiciInternet::NomeNonRisolto:
        testo = "The server's name could not be resolved";
        break;
    case CodiciInternet::ConnessioneImpossibile:
        testo = "No connection could be made to the server";
        break;
    case CodiciInternet::ConnessioneInterrotta:
        testo = "The connection with the server broke off";
        break;
    case CodiciInternet::TrasferimentoInCorso:
        testo = "Another transfer is running on this connection";
        break;
    case CodiciInternet::SessioneCaduta:
        testo = "The FTP session ended before the operation was complete";
        break;
    default:
        return {};
    }
    return QString::fromLatin1(testo) + QStringLiteral("\r\n");
}

size_t ConnessioneFtp::ScriviDati(char* dati, size_t dimensione, size_t quanti, void* io)
{
    auto* c = static_cast<ConnessioneFtp*>(io);
    const size_t n = dimensione * quanti;
    c->datiIniziati_ = true;
    switch (c->modo_) {
    case Modo::FileLocale:
        if (c->fileLocale_->write(dati, static_cast<qint64>(n)) != static_cast<qint64>(n))
            return 0;
        break;
    case Modo::Elenco:
        // Refused, the data ends the transfer with a write error.
        if (!c->lettore_->Aggiungi(QByteArrayView(dati, static_cast<qsizetype>(n))))
            return 0;
        break;
    case Modo::Flusso:
        if (c->Disponibili() >= SogliaPausa) {
            // curl keeps the data and hands it over again when the reader resumes.
            c->inPausa_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        c->buffer_.append(dati, static_cast<qsizetype>(n));
        break;
    case Modo::Nessuno:
        break;
    }
    c->movimento_ += static_cast<int64_t>(n);
    return n;
}

size_t ConnessioneFtp::LeggiDati(char* dati, size_t dimensione, size_t quanti, void* io)
{
    auto* c = static_cast<ConnessioneFtp*>(io);
    const size_t spazio = dimensione * quanti;
    c->datiIniziati_ = true;
    size_t n = 0;
    if (c->modo_ == Modo::FileLocale) {
        const qint64 letti = c->fileLocale_->read(dati, static_cast<qint64>(spazio));
        if (letti < 0)
            return CURL_READFUNC_ABORT;
        n = static_cast<size_t>(letti);
    } else if (c->modo_ == Modo::Flusso) {
        if (c->Disponibili() == 0) {
            if (c->fineDati_)
                return 0;
            c->inPausa_ = true;
            return CURL_READFUNC_PAUSE;
        }
        n = std::min(spazio, static_cast<size_t>(c->Disponibili()));
        std::memcpy(dati, c->buffer_.constData() + c->inizio_, n);
        c->Consuma(static_cast<qsizetype>(n));
    }
    c->movimento_ += static_cast<int64_t>(n);
    return n;
}

size_t ConnessioneFtp::RigaRisposta(char* dati, size_t dimensione, size_t quanti, void* io)
{
    auto* c = static_cast<ConnessioneFtp*>(io);
    const size_t n = dimensione * quanti;
    QString riga = QString::fromUtf8(dati, static_cast<qsizetype>(n));
    while (riga.endsWith(QLatin1Char('\n')) || riga.endsWith(QLatin1Char('\r')))
        riga.chop(1);
    c->righeInCorso_.append(riga);
    // A reply ends with the line that carries its code and a blank; "123-" opens a reply of many lines.
    const QString& prima = c->righeInCorso_.first();
    const bool suPiuRighe = prima.size() >= 4 && prima.at(3) == QLatin1Char('-');
    const bool ultima = !suPiuRighe || (c->righeInCorso_.size() > 1 && riga.size() >= 3 &&
                                        riga.left(3) == prima.left(3) && (riga.size() == 3 || riga.at(3) == ' '));
    if (ultima) {
        c->risposta_ = (c->righeInCorso_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).left(LunghezzaRisposta);
        c->righeInCorso_.clear();
        // The refusal that ends a transfer is the reply that explains it, also when the goodbye of
        // a connection that closes with the transfer comes after it.
        const int codice = c->risposta_.left(3).toInt();
        if (codice >= 400) {
            c->codiceRifiuto_ = codice;
            c->rispostaRifiuto_ = c->risposta_;
        }
    }
    ++c->movimento_;
    return n;
}

void ConnessioneFtp::Consuma(qsizetype quanti)
{
    // The buffer keeps its memory: allocating and releasing it at every piece costs more than
    // moving the data. What is left moves to the front once the taken part is the larger one.
    inizio_ += quanti;
    if (inizio_ == buffer_.size()) {
        buffer_.resize(0);
        inizio_ = 0;
    } else if (inizio_ >= 64 * 1024 && inizio_ * 2 >= buffer_.size()) {
        buffer_.remove(0, inizio_);
        inizio_ = 0;
    }
}

bool ConnessioneFtp::Fallisci(uint32_t codice)
{
    errore_ = codice;
    return false;
}

bool ConnessioneFtp::Pronta()
{
    if (!connessa_)
        return Fallisci(CodiciInternet::HandleNonValido);
    if (fileAperto_ || ricerca_)
        return Fallisci(CodiciInternet::TrasferimentoInCorso);
    return true;
}

QString ConnessioneFtp::Assoluto(const QString& remoto) const
{
    const QString percorso = remoto.startsWith(QLatin1Char('/')) ? remoto : cartella_ + QLatin1Char('/') + remoto;
    return QDir::cleanPath(percorso);
}

bool ConnessioneFtp::UrlRemoto(const QString& remoto, bool cartella, QByteArray& url)
{
    QString nome = remoto;
    if (nome.startsWith(QLatin1String(".\\")))
        nome = nome.mid(2);
    if (!NomeAccettabile(nome) || (!cartella && nome.isEmpty()))
        return Fallisci(CodiciInternet::NomeNonValido);
    const QString percorso = Assoluto(nome);
    // "%2F" makes the path absolute, so every transfer names its file in full and needs no CWD.
    url = "ftp://" + server_.toUtf8() + "/%2F" + QUrl::toPercentEncoding(percorso.mid(1), "/");
    if (cartella && !url.endsWith('/'))
        url += '/';
    return true;
}

void ConnessioneFtp::Prepara(const QByteArray& url)
{
    Interrompi();
    CURL* e = Easy(easy_);
    curl_easy_reset(e);
    if (listaComandi_)
        curl_slist_free_all(static_cast<curl_slist*>(listaComandi_));
    listaComandi_ = nullptr;
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Quercimoro FTP Client");
    if (timeoutConnessioneMs_ > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutConnessioneMs_));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, LimiteRispostaSecondi);
    curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    if (!utente_.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, utente_.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, password_.toUtf8().constData());
    }
    if (!passivo_)
        curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &ConnessioneFtp::RigaRisposta);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ConnessioneFtp::ScriviDati);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &ConnessioneFtp::LeggiDati);
    curl_easy_setopt(e, CURLOPT_READDATA, this);
    modo_ = Modo::Nessuno;
    finito_ = false;
    esitoCurl_ = CURLE_OK;
    scrittura_ = false;
    datiIniziati_ = false;
    fineDati_ = false;
    inPausa_ = false;
    buffer_.clear();
    inizio_ = 0;
    fileLocale_ = nullptr;
    lettore_ = nullptr;
    righeInCorso_.clear();
    codiceRifiuto_ = 0;
    rispostaRifiuto_.clear();
}

void ConnessioneFtp::Avvia()
{
    curl_multi_add_handle(Multi(multi_), Easy(easy_));
    inCorso_ = true;
}

void ConnessioneFtp::Interrompi()
{
    if (!inCorso_)
        return;
    // Taken away before its end, a transfer takes its connection with it; curl opens a new one
    // for the next transfer.
    curl_multi_remove_handle(Multi(multi_), Easy(easy_));
    inCorso_ = false;
    if (!finito_) {
        finito_ = true;
        esitoCurl_ = CURLE_ABORTED_BY_CALLBACK;
    }
}

void ConnessioneFtp::Riprendi()
{
    if (inPausa_ && inCorso_) {
        inPausa_ = false;
        curl_easy_pause(Easy(easy_), CURLPAUSE_CONT);
    }
}

void ConnessioneFtp::Passo()
{
    if (!inCorso_ || finito_)
        return;
    int attivi = 0;
    curl_multi_perform(Multi(multi_), &attivi);
    int restanti = 0;
    while (CURLMsg* messaggio = curl_multi_info_read(Multi(multi_), &restanti)) {
        if (messaggio->msg == CURLMSG_DONE) {
            finito_ = true;
            esitoCurl_ = messaggio->data.result;
        }
    }
    if (finito_) {
        curl_multi_remove_handle(Multi(multi_), Easy(easy_));
        inCorso_ = false;
    }
}

void ConnessioneFtp::Pompa(const std::function<bool()>& basta, int limiteMs, bool limiteAssoluto)
{
    QElapsedTimer orologio;
    orologio.start();
    int64_t movimentoVisto = movimento_;
    qint64 istanteMovimento = 0;
    bool ripresoSubito = false;
    while (inCorso_ && !finito_ && !basta()) {
        Passo();
        if (finito_ || basta())
            return;
        if (movimento_ != movimentoVisto) {
            movimentoVisto = movimento_;
            istanteMovimento = orologio.elapsed();
        }
        const qint64 attesa = orologio.elapsed() - (limiteAssoluto ? 0 : istanteMovimento);
        if (attesa >= limiteMs) {
            Interrompi();
            esitoCurl_ = CURLE_OPERATION_TIMEDOUT;
            return;
        }
        // Between the server's passive reply and the data connection curl waits on no socket at all
        // and only moves on at its next call: a wait then is time lost, once per transfer.
        int ultimoSocket = -1;
        fd_set lettura, scrittura, eccezioni;
        FD_ZERO(&lettura);
        FD_ZERO(&scrittura);
        FD_ZERO(&eccezioni);
        curl_multi_fdset(Multi(multi_), &lettura, &scrittura, &eccezioni, &ultimoSocket);
        const bool subito = ultimoSocket < 0 && !ripresoSubito;
        ripresoSubito = subito;
        curl_multi_poll(Multi(multi_), nullptr, 0,
                        subito ? 0 : static_cast<int>(std::min<qint64>(AttesaMassimaMs, limiteMs - attesa)), nullptr);
    }
}

bool ConnessioneFtp::Esito()
{
    const auto esito = static_cast<CURLcode>(esitoCurl_);
    if (esito == CURLE_OK)
        return true;
    switch (esito) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Fallisci(CodiciInternet::NomeNonRisolto);
    case CURLE_COULDNT_CONNECT:
        return Fallisci(CodiciInternet::ConnessioneImpossibile);
    case CURLE_OPERATION_TIMEDOUT:
        return Fallisci(CodiciInternet::Scaduto);
    case CURLE_WRITE_ERROR:
        return Fallisci(CodiciInternet::ErroreScrittura);
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        if (modo_ == Modo::FileLocale)
            return Fallisci(CodiciInternet::ErroreLettura);
        break;
    default:
        break;
    }
    // The server said no: its reply is the message.
    if (codiceRifiuto_ >= 400) {
        risposta_ = rispostaRifiuto_;
        return Fallisci(CodiciInternet::ErroreEsteso);
    }
    switch (esito) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return Fallisci(CodiciInternet::ConnessioneInterrotta);
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
        return Fallisci(CodiciInternet::SessioneCaduta);
    default:
        return Fallisci(CodiciInternet::ErroreInterno);
    }
}

void ConnessioneFtp::TipoInvio(bool ascii)
{
    if (!ascii)
        return;
    // The file goes as it is, as the Windows client sends its CR LF text, and the server stores it
    // in its own line ends: TYPE A is sent after curl's TYPE I, so curl converts nothing. The
    // connection then ends with the transfer, since its type is no longer the one curl knows.
    curl_slist* lista = curl_slist_append(nullptr, "TYPE A");
    listaComandi_ = lista;
    curl_easy_setopt(Easy(easy_), CURLOPT_PREQUOTE, lista);
    curl_easy_setopt(Easy(easy_), CURLOPT_FORBID_REUSE, 1L);
}

bool ConnessioneFtp::Comandi(const QStringList& comandi)
{
    QByteArray url;
    if (!Pronta() || !UrlRemoto(QString(), true, url))
        return false;
    curl_slist* lista = nullptr;
    for (const QString& comando : comandi) {
        // The argument is a name: relative ones are made absolute, since transfers move no CWD.
        const qsizetype spazio = comando.indexOf(QLatin1Char(' '));
        QString nome = comando.mid(spazio + 1);
        if (nome.startsWith(QLatin1String(".\\")))
            nome = nome.mid(2);
        if (!NomeAccettabile(nome) || nome.isEmpty()) {
            curl_slist_free_all(lista);
            return Fallisci(CodiciInternet::NomeNonValido);
        }
        lista = curl_slist_append(lista, (comando.left(spazio + 1) + Assoluto(nome)).toUtf8().constData());
    }
    Prepara(url);
    listaComandi_ = lista;
    curl_easy_setopt(Easy(easy_), CURLOPT_QUOTE, lista);
    curl_easy_setopt(Easy(easy_), CURLOPT_NOBODY, 1L);
    Avvia();
    Pompa([] { return false; }, LimiteInattivitaMs, false);
    return Esito();
}

bool ConnessioneFtp::Elenca(const QString& cartella, const QString& schema)
{
    QByteArray url;
    if (!UrlRemoto(cartella, true, url))
        return false;
    for (;;) {
        Prepara(url);
        modo_ = Modo::Elenco;
        trovate_ = {};
        const bool mlsd = !senzaMlsd_;
        if (mlsd)
            curl_easy_setopt(Easy(easy_), CURLOPT_CUSTOMREQUEST, "MLSD");
        // A server may list without end: what it sends is matched as it comes, and the entries
        // kept are bounded, so a listing costs no more than its matches up to the limit.
        qsizetype tenuti = 0;
        bool eccessivo = false;
        ElencoRemoto::Lettore lettore(mlsd, QDateTime::currentDateTimeUtc(),
                                      [&](ElencoRemoto::Voce&& voce, qsizetype lunghezzaRiga) {
                                          if (!ElencoRemoto::Corrisponde(voce.Nome, schema))
                                              return true;
                                          tenuti += lunghezzaRiga;
                                          if (tenuti > LimiteElenco) {
                                              eccessivo = true;
                                              return false;
                                          }
                                          trovate_.append(std::move(voce));
                                          return true;
                                      });
        lettore_ = &lettore;
        Avvia();
        Pompa([] { return false; }, LimiteInattivitaMs, false);
        lettore_ = nullptr;
        // Servers that predate the machine listing refuse the command: they get LIST from then on.
        if (!eccessivo && esitoCurl_ != CURLE_OK && mlsd && (codiceRifiuto_ == 500 || codiceRifiuto_ == 502)) {
            senzaMlsd_ = true;
            continue;
        }
        // The last line, also one that the server did not end, may still pass the limit.
        if (!eccessivo && Esito() && lettore.Fine())
            return true;
        trovate_ = {};
        return eccessivo ? Fallisci(CodiciInternet::MemoriaInsufficiente) : false;
    }
}
