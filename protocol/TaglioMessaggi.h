// The receive framing: cuts the byte stream of the game link into whole server messages. It is fed
// the bytes as they arrive and gives back one whole message at a time, or says that the stream is
// lost: a header that no server message can have, or a message that does not arrive whole in time.
// It knows no socket and no window; the main window feeds it and hands each message to LeggiPac.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>

namespace Protocollo {

// No server message is longer: a header that announces more is no header of this protocol, and no
// more than this waits for one message.
inline constexpr int32_t LunghezzaMassima = 1 << 20;
// How long a message may take to arrive whole, from the moment the framing first waits for it. A
// server that announces a long message and then sends a trickle of other bytes would otherwise keep
// the session waiting for ever, since every byte counts as the link being alive.
inline constexpr int64_t AttesaMassimaMessaggio = 30000;

class TaglioMessaggi
{
public:
    // Milliseconds of a monotonic clock.
    using Orologio = std::function<int64_t()>;

    enum class Esito {
        Attesa,        // no whole message yet
        Messaggio,     // `byte` is one whole message
        TestataErrata, // the header's type is none of the protocol's, or its length cannot be
        TempoScaduto,  // the message at the head did not arrive whole in time
    };

    struct Pezzo
    {
        Esito esito = Esito::Attesa;
        // Messaggio: the message. TestataErrata and TempoScaduto: the first bytes of the lost stream,
        // up to a header's worth, for the report.
        QByteArray byte;
        // The length the header announced; 0 while fewer than 4 bytes have come.
        int32_t lunghezza = 0;
    };

    // Without a clock the system's monotonic clock is used.
    explicit TaglioMessaggi(Orologio orologio = {});

    void ImpostaOrologio(Orologio orologio);

    // Bytes that have arrived, after those fed before. Once the stream is lost they are dropped:
    // after a header that cannot be, no byte of this link can be trusted to start a message.
    void Aggiungi(const QByteArray& byte);

    // The next whole message, taken from the bytes fed; or why there is none. A rejected header and
    // a message out of time take every byte fed with them and leave the stream lost until Azzera,
    // so a lost stream is reported once.
    Pezzo Prossimo();

    // True when Prossimo needs more bytes to say anything new, so the caller should feed what has
    // arrived before asking: the time limit then only counts what had not come yet.
    bool ServonoByte() const;

    // Bytes fed and not yet given back.
    qsizetype InAttesa() const { return byte_.size() - inizio_; }

    // The stream was lost; nothing more comes out until Azzera.
    bool Perso() const { return perso_; }

    // A new link: every byte forgotten, the stream whole again.
    void Azzera();

private:
    int64_t Adesso() const;
    Pezzo Perdi(Esito esito, int32_t lunghezza);

    Orologio orologio_;
    // The bytes fed; those before inizio_ have been given back already.
    QByteArray byte_;
    qsizetype inizio_ = 0;
    // When the framing began to wait for the message at the head.
    std::optional<int64_t> inizioAttesa_;
    bool perso_ = false;
};

} // namespace Protocollo
