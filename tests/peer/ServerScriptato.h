// A scripted game server on 127.0.0.1 for the tests: it accepts one client, records every byte the
// client sends, checks them against the messages the test says to expect and answers each with the
// reply the test gives. It can also stall its reading, close the link or reset it, close a link as
// soon as it is accepted, trickle bytes on a timer and stream a long flood without holding it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

#include <deque>

class QTcpSocket;

class ServerScriptato : public QObject
{
    Q_OBJECT

public:
    explicit ServerScriptato(QObject* genitore = nullptr);
    ~ServerScriptato() override;

    // Listens on 127.0.0.1 on a free port.
    bool Avvia();
    quint16 Porta() const { return server_.serverPort(); }
    // A small receive buffer for the clients accepted from now on, so that a long send of theirs
    // backs up in their own buffers as soon as the reading stalls.
    void LimitaRicezione();

    bool AttendiCliente(int millisecondi = 5000);
    bool Collegato() const;
    // How many clients have connected so far; each new one starts the comparison afresh.
    int Clienti() const { return clienti_; }

    // The script: once `messaggio` has arrived (after the messages expected before it), `risposta`
    // goes back to the client. Bytes that differ from what is expected are noted in Discrepanze.
    void Aspetta(const QByteArray& messaggio, const QByteArray& risposta = {});
    // A message the client sends on its own time (the keep-alive hello): where it arrives in place of
    // what the script expects, it is passed over instead of noted.
    void Tollera(const QByteArray& messaggio) { tollerati_ << messaggio; }
    bool CopioneFinito() const { return copione_.empty(); }
    QStringList Discrepanze() const { return discrepanze_; }

    // Every byte received from the current client, in order.
    QByteArray Ricevuti() const { return ricevuti_; }
    // Takes what has been received, so the next check starts empty.
    QByteArray PrendiRicevuti();
    // Waits until at least `quanti` bytes have been received; false on time-out.
    bool AttendiByte(qsizetype quanti, int millisecondi = 5000);
    // Lets events run for `millisecondi` and tells whether anything arrived meanwhile, the
    // messages it tolerates left out.
    bool ArrivaQualcosa(int millisecondi);

    void Invia(const QByteArray& dati);
    // Stops reading (the client's bytes stay in the system's buffers) and resumes.
    void SospendiLettura();
    void RiprendiLettura();
    // An orderly close of the link, and a reset of it.
    void Chiudi();
    void Reimposta();
    // Stops listening and drops the client: connecting to the port is refused from now on. The port
    // stays bound (not listening) until the server goes, so no other test's socket and no client's
    // own outgoing end can take it meanwhile (a connection to a free port of the local range can
    // meet itself).
    void Ferma();

    // The next `quanti` clients are accepted and closed at once, before anything is read or sent.
    void ChiudiAllAccesso(int quanti = 1) { chiudiAllAccesso_ = quanti; }

    // Sends `dati` to the current client one byte every `millisecondi`; it stops by itself when the
    // client leaves or another one connects. Gocce tells how many bytes have gone so far.
    void Sgocciola(const QByteArray& dati, int millisecondi);
    void FermaGocce();
    qsizetype Gocce() const { return gocciolati_; }
    bool Sgocciolando() const { return gocce_.isActive(); }

    // Sends `totale` bytes, `modello` over and over, to the current client, never keeping more than
    // a few chunks queued: a flood far larger than any buffer costs this process no memory. It stops
    // when the client leaves. Inondati tells how many bytes have been handed to the link so far.
    void Inonda(qint64 totale, const QByteArray& modello);
    qint64 Inondati() const { return inondati_; }

signals:
    void Arrivati();

private:
    void NuovoCliente();
    void Leggi();
    void Confronta();
    void Goccia();
    void Riempi();

    QTcpServer server_;
    QTcpSocket* cliente_ = nullptr;
    int portaTenuta_ = -1;
    int clienti_ = 0;
    bool sospeso_ = false;
    QList<QByteArray> tollerati_;
    QByteArray ricevuti_;
    QByteArray daConfrontare_;
    struct Passo
    {
        QByteArray messaggio;
        QByteArray risposta;
    };
    std::deque<Passo> copione_;
    QStringList discrepanze_;

    int chiudiAllAccesso_ = 0;
    QTimer gocce_;
    QByteArray daGocciolare_;
    qsizetype gocciolati_ = 0;
    QTcpSocket* gocciolaA_ = nullptr;
    QByteArray pezzoInondazione_;
    qint64 daInondare_ = 0;
    qint64 inondati_ = 0;
    QTcpSocket* inondaA_ = nullptr;
};
