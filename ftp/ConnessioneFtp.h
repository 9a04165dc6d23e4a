// The library's way to an FTP server, on libcurl, in the shape of the Windows internet functions
// that the FTP client class is written against: open and connect, a remote file opened for reading
// or writing and moved in small pieces, whole-file put and get, single commands, the current
// folder, finds over a listing; every failure leaves a system error number (the Windows internet
// numbers) and the server's last reply. Runs on the caller's thread and never lets its events run.
//
// Remote names are relative to the current folder unless they start with "/"; a leading ".\" is
// the Windows spelling of the current folder and is not part of the name. Names travel as UTF-8
// and may hold no control characters. The server is "host" or "host:port".
#pragma once

#include "ftp/ElencoRemoto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QIODevice;

namespace CodiciInternet {
inline constexpr uint32_t FileNonTrovato = 2;
inline constexpr uint32_t AccessoNegato = 5;
inline constexpr uint32_t HandleNonValido = 6;
inline constexpr uint32_t MemoriaInsufficiente = 8;
inline constexpr uint32_t NessunAltroFile = 18;
inline constexpr uint32_t ErroreScrittura = 29;
inline constexpr uint32_t ErroreLettura = 30;
inline constexpr uint32_t NomeNonValido = 123;
inline constexpr uint32_t Scaduto = 12002;
inline constexpr uint32_t ErroreEsteso = 12003; // the server's reply says what went wrong
inline constexpr uint32_t ErroreInterno = 12004;
inline constexpr uint32_t NomeNonRisolto = 12007;
inline constexpr uint32_t ConnessioneImpossibile = 12029;
inline constexpr uint32_t ConnessioneInterrotta = 12030;
inline constexpr uint32_t TrasferimentoInCorso = 12110;
inline constexpr uint32_t SessioneCaduta = 12111;
} // namespace CodiciInternet

class ConnessioneFtp
{
public:
    ConnessioneFtp();
    ~ConnessioneFtp();
    ConnessioneFtp(const ConnessioneFtp&) = delete;
    ConnessioneFtp& operator=(const ConnessioneFtp&) = delete;

    // The internet session: needed before a connection.
    bool Inizializza();
    void Termina();
    bool ImpostaTimeoutConnessione(int millisecondi);

    // Connects and logs in (an empty user logs in anonymously). The connect, the greeting and the
    // login together must end within the connect time-out.
    bool Connetti(const QString& server, const QString& utente, const QString& password, bool passivo);
    void ChiudiConnessione();
    bool Connessa() const { return connessa_; }

    // A remote file for one transfer. Writing honours the ASCII type; reading always moves the file's
    // bytes unchanged. ChiudiFile waits for the server's final reply after a write, and is false
    // when the server refused the file.
    bool ApriFile(const QString& remoto, bool scrittura, bool ascii);
    bool ScriviFile(const char* dati, qsizetype quanti);
    // Up to `quanti` bytes; `ultimi` tells that they end the file and the server confirmed it.
    bool LeggiFile(char* dati, qsizetype quanti, qsizetype& letti, bool& ultimi);
    bool ChiudiFile();

    bool InviaFile(const QString& locale, const QString& remoto, bool ascii);
    bool RiceviFile(const QString& remoto, const QString& locale);
    bool Rinomina(const QString& daNome, const QString& aNome);
    bool CreaCartella(const QString& cartella);
    bool RimuoviCartella(const QString& cartella);
    bool Cancella(const QString& remoto);
    bool CartellaCorrente(QString& cartella);
    bool CambiaCartella(const QString& cartella);

    // Entries matching `schema` ("*.*", "sub/a?c.txt"); at the end the error is NessunAltroFile.
    // The listing is read as it arrives and only the matching entries are kept; when their lines
    // come to more than LimiteElenco bytes the find fails with MemoriaInsufficiente.
    static constexpr qsizetype LimiteElenco = 16 * 1024 * 1024;
    bool TrovaPrimo(const QString& schema, ElencoRemoto::Voce& voce);
    bool TrovaProssimo(ElencoRemoto::Voce& voce);
    void ChiudiRicerca();

    uint32_t UltimoErrore() const { return errore_; }
    // The server's last reply, its lines each ended by CR LF.
    QString UltimaRisposta() const { return risposta_; }
    // The system's text of an error number, ended by CR LF; empty for a number it has no text for.
    static QString TestoErrore(uint32_t codice);

private:
    enum class Modo { Nessuno, Flusso, FileLocale, Elenco };

    static size_t ScriviDati(char* dati, size_t dimensione, size_t quanti, void* io);
    static size_t LeggiDati(char* dati, size_t dimensione, size_t quanti, void* io);
    static size_t RigaRisposta(char* dati, size_t dimensione, size_t quanti, void* io);

    bool Fallisci(uint32_t codice);
    bool Pronta();
    bool UrlRemoto(const QString& remoto, bool cartella, QByteArray& url);
    QString Assoluto(const QString& remoto) const;
    void Prepara(const QByteArray& url);
    void Avvia();
    void Interrompi();
    // One round of curl's work without waiting.
    void Passo();
    void Pompa(const std::function<bool()>& basta, int limiteMs, bool limiteAssoluto);
    bool Esito();
    void TipoInvio(bool ascii);
    bool Comandi(const QStringList& comandi);
    bool Elenca(const QString& cartella, const QString& schema);
    void Riprendi();
    void Consuma(qsizetype quanti);
    qsizetype Disponibili() const { return buffer_.size() - inizio_; }

    void* multi_ = nullptr;
    void* easy_ = nullptr;
    bool inizializzata_ = false;
    bool connessa_ = false;
    int timeoutConnessioneMs_ = 0;
    QString server_;
    QString utente_;
    QString password_;
    bool passivo_ = true;
    QString cartella_;
    bool senzaMlsd_ = false;

    // The transfer that runs.
    Modo modo_ = Modo::Nessuno;
    bool inCorso_ = false;
    bool finito_ = false;
    int esitoCurl_ = 0;
    bool scrittura_ = false;
    bool fileAperto_ = false;
    bool datiIniziati_ = false;
    bool fineDati_ = false;
    bool inPausa_ = false;
    int64_t movimento_ = 0;
    QByteArray buffer_;
    qsizetype inizio_ = 0;
    QIODevice* fileLocale_ = nullptr;
    ElencoRemoto::Lettore* lettore_ = nullptr;
    void* listaComandi_ = nullptr;

    QList<ElencoRemoto::Voce> trovate_;
    qsizetype prossima_ = 0;
    bool ricerca_ = false;

    uint32_t errore_ = 0;
    QString risposta_;
    QStringList righeInCorso_;
    int codiceRifiuto_ = 0;
    QString rispostaRifiuto_;
};
