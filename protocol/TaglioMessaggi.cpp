#include "protocol/TaglioMessaggi.h"

#include "platform/Orologio.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Ricezione.h"

#include <utility>

namespace Protocollo {

TaglioMessaggi::TaglioMessaggi(Orologio orologio) : orologio_(std::move(orologio)) {}

void TaglioMessaggi::ImpostaOrologio(Orologio orologio)
{
    orologio_ = std::move(orologio);
}

int64_t TaglioMessaggi::Adesso() const
{
    return orologio_ ? orologio_() : ::Orologio::Millisecondi();
}

void TaglioMessaggi::Aggiungi(const QByteArray& byte)
{
    if (perso_ || byte.isEmpty())
        return;
    if (inizio_ == byte_.size()) {
        // Nothing waits: the bytes are taken as they are, without a copy.
        byte_ = byte;
        inizio_ = 0;
        return;
    }
    // The bytes already given back go before the new ones are appended, so the buffer holds one
    // unfinished message and what came after it, never the whole history of the link.
    if (inizio_ > 0) {
        byte_.remove(0, inizio_);
        inizio_ = 0;
    }
    byte_.append(byte);
}

bool TaglioMessaggi::ServonoByte() const
{
    if (perso_)
        return true;
    const qsizetype disponibili = InAttesa();
    if (disponibili < LunghezzaTestata)
        return true;
    const char* testata = byte_.constData() + inizio_;
    const int32_t lunghezza = Int32LE(testata);
    if (!TipoConosciuto(Int16LE(testata + 11)) || lunghezza < LunghezzaTestata || lunghezza > LunghezzaMassima)
        return false;
    return disponibili < lunghezza;
}

TaglioMessaggi::Pezzo TaglioMessaggi::Perdi(Esito esito, int32_t lunghezza)
{
    Pezzo pezzo{esito, byte_.mid(inizio_, LunghezzaTestata), lunghezza};
    byte_.clear();
    inizio_ = 0;
    inizioAttesa_.reset();
    perso_ = true;
    return pezzo;
}

TaglioMessaggi::Pezzo TaglioMessaggi::Prossimo()
{
    if (perso_)
        return {};
    const qsizetype disponibili = InAttesa();
    int32_t lunghezza = 0;
    if (disponibili >= 4)
        lunghezza = Int32LE(byte_.constData() + inizio_);
    if (disponibili >= LunghezzaTestata) {
        const int16_t tipo = Int16LE(byte_.constData() + inizio_ + 11);
        // A length the protocol cannot have is treated as a type it does not have: the stream is
        // lost and the link starts again.
        if (!TipoConosciuto(tipo) || lunghezza < LunghezzaTestata || lunghezza > LunghezzaMassima)
            return Perdi(Esito::TestataErrata, lunghezza);
        if (disponibili >= lunghezza) {
            Pezzo pezzo{Esito::Messaggio, {}, lunghezza};
            if (inizio_ == 0 && lunghezza == byte_.size()) {
                // The bytes are exactly one message: handed on without a copy.
                pezzo.byte = std::exchange(byte_, QByteArray());
            } else {
                pezzo.byte = byte_.mid(inizio_, lunghezza);
                inizio_ += lunghezza;
            }
            if (inizio_ == byte_.size()) {
                byte_.clear();
                inizio_ = 0;
            }
            // The next message's time starts when the framing first waits for it, not while this
            // one is being handled.
            inizioAttesa_.reset();
            return pezzo;
        }
    }
    if (disponibili == 0)
        return {};
    const int64_t adesso = Adesso();
    if (!inizioAttesa_)
        inizioAttesa_ = adesso;
    else if (adesso - *inizioAttesa_ >= AttesaMassimaMessaggio)
        return Perdi(Esito::TempoScaduto, lunghezza);
    return {Esito::Attesa, {}, lunghezza};
}

void TaglioMessaggi::Azzera()
{
    byte_.clear();
    inizio_ = 0;
    inizioAttesa_.reset();
    perso_ = false;
}

} // namespace Protocollo
