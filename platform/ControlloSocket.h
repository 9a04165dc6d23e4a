// The socket control of the one TCP link to the game server: connect with a time-out, close, send
// whole byte arrays, peek and take what has arrived, and the control's events, with the link's
// failures numbered as Windows Sockets numbers them, since the connection logic decides by number.
#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>

class QTcpSocket;
class QTimer;

namespace ErroriSocket {
// Numbers the connection logic tests.
inline constexpr int32_t ReteIrraggiungibile = 10051;
inline constexpr int32_t ConnessioneInterrotta = 10053;
inline constexpr int32_t ConnessioneReimpostata = 10054;
inline constexpr int32_t MemoriaBufferEsaurita = 10055;
inline constexpr int32_t TempoScaduto = 10060;
inline constexpr int32_t ConnessioneRifiutata = 10061;
inline constexpr int32_t HostIrraggiungibile = 10065;
// Numbers of the other failures, reported as they are.
inline constexpr int32_t AccessoNegato = 10013;
inline constexpr int32_t IndirizzoInUso = 10048;
inline constexpr int32_t ReteNonDisponibile = 10050;
inline constexpr int32_t HostNonTrovato = 11001;
// An operation the control's state does not allow (sending while not connected, connecting twice).
inline constexpr int32_t StatoNonValido = 40006;

// The number of a failure of the Qt socket; `testo` is Qt's own (untranslated) text, which alone
// tells an unreachable network from an unreachable host. `collegato`: the link was up, so a time-out
// broke an established link rather than a connection attempt. `reimpostato`: the peer reset the link.
// 0 for an orderly close by the peer, which is a close and no failure.
int32_t NumeroWinsock(QAbstractSocket::SocketError errore, const QString& testo, bool collegato, bool reimpostato);

// A readable description of a number above (empty for numbers it does not know).
QString Descrizione(int32_t numero);
} // namespace ErroriSocket

class ControlloSocket : public QObject
{
    Q_OBJECT

public:
    // The control's states; the link carries data only in sckConnected. After a close by the peer
    // the state is sckClosing, after a failure sckError, until Close.
    enum Stato : int {
        sckClosed = 0,
        sckResolvingHost = 4,
        sckConnecting = 6,
        sckConnected = 7,
        sckClosing = 8,
        sckError = 9,
    };

    // How long a connection attempt may take before it fails with a time-out: what Windows gives
    // a connect to a silent host (Qt's own limit is about a minute).
    static constexpr int TempoConnessionePredefinito = 21000;

    explicit ControlloSocket(QObject* genitore = nullptr);
    ~ControlloSocket() override;

    int State() const { return stato_; }
    // The local port of the next connection; 0 takes any free port.
    uint16_t LocalPort = 0;
    void ImpostaTempoConnessione(int millisecondi) { tempoConnessione_ = millisecondi; }
    // The most bytes that arrive and wait to be taken; the link stops reading from the system
    // beyond it until some are taken. 0: no limit.
    void ImpostaLimiteRicezione(qint64 byteMassimi);

    // Starts a connection attempt; it ends with the Connesso or the Error event. Only from sckClosed.
    void Connect(const QString& host, uint16_t porta);
    // Closes the link at once, whatever its state; raises no event.
    void Close();
    // Hands the bytes to the link as one send; SendComplete follows once all of them are written to
    // the system. Only while connected.
    void SendData(const QByteArray& dati);
    // Up to `massimo` of the bytes that have arrived, leaving them in place.
    QByteArray PeekData(qint64 massimo) const;
    // Takes up to `massimo` of the bytes that have arrived (all of them for -1).
    QByteArray GetData(qint64 massimo = -1);
    // The count of bytes that have arrived and were not taken yet.
    qint64 BytesReceived() const;

signals:
    void Connesso();
    // The peer closed the link (an orderly close; a reset is the Error 10054).
    void Chiuso();
    void DataArrival(qint64 bytesTotal);
    // Part of the current send has been written: how much of it, how much is left.
    void SendProgress(qint64 inviati, qint64 mancanti);
    void SendComplete();
    void Error(int32_t numero, const QString& descrizione);

private:
    void SuStatoQt(QAbstractSocket::SocketState stato);
    void SuCollegato();
    void SuErroreQt(QAbstractSocket::SocketError errore);
    void SuScollegato();
    void SuTempoScaduto();
    void SuByteScritti();
    void AggiornaInvii();
    void Fallisci(int32_t numero, const QString& descrizione);
    // Raises an event from the event loop, never from inside a signal of Qt's socket: the handlers
    // close and reopen the link, which Qt does not allow while its own signal runs. An event of a
    // link that has been closed or replaced meanwhile is dropped.
    void Annuncia(std::function<void()> evento);
    void FineDalPeer(bool reimpostato);
    bool PeerHaReimpostato() const;
    void ChiudiCopiaDescrittore();
    void AzzeraInvii();

    QTcpSocket* socket_;
    QTimer* attesaConnessione_;
    int stato_ = sckClosed;
    int tempoConnessione_ = TempoConnessionePredefinito;
    // A second descriptor of the connected socket: it keeps the socket alive after Qt has closed its
    // own on a close by the peer, so the system can still tell an orderly close from a reset.
    int copiaDescrittore_ = -1;
    // Bytes handed over since the connection, and where each pending send ends in that count.
    qint64 accodati_ = 0;
    std::deque<qint64> fineInvii_;
    qint64 inizioInvioCorrente_ = 0;
    qint64 progressoSegnalato_ = 0;
    bool aggiornamentoInAttesa_ = false;
    uint64_t generazione_ = 0;
};
