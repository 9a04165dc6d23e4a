// Arbitrary bytes through the dispatcher, every owner writing its calls down and checking what it
// is given. A run fails on a crash, a hang, a leak or a sanitizer report, and also when an owner
// gets a value it cannot use, when a refused message has reached an owner, or when a dispatch is
// left marked as running.
//
// The byte at offset 4 (the server clock's seconds, which the client never reads) sets the
// connection state for the message: bit 0 handshake pending, 1 reconnecting, 2 logged in, 3 first
// start, 4 self-update running, 5-6 the player count of a fourth table window (0, 2, 3 or 4), and
// bit 7 leaves the length field as it came instead of making it the input's size.
//
// The same bytes also go through the receive framing, cut into pieces of 1 to 32 bytes (the input's
// first byte as it came chooses the size) with its clock moving 4 s a piece, and every message the
// framing cuts is dispatched as well. A run fails when the framing gives a message whose length
// field is not its size or whose header it should have refused, gives anything after it lost the
// stream, or loses or invents bytes.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/Generale_Tracce.h"
#include "platform/Errore.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Ricezione.h"
#include "protocol/TaglioMessaggi.h"
#include "tests/protocol/ProprietariFinti.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct Mondo
{
    Finti::Proprietari proprietari;
    QTemporaryDir cartella;
    Finti::Tavolo* tavoli[4] = {};
};

Mondo* mondo = nullptr;

[[noreturn]] void Ferma(const char* perche, const QString& dettaglio)
{
    std::fprintf(stderr, "LeggiPac: %s: %s\n", perche, qPrintable(dettaglio));
    std::abort();
}

void Violato(const QString& violazione)
{
    Ferma("owner called with a value it cannot use", violazione);
}

void Prepara(uint8_t stato)
{
    StatoSessione::Azzera();
    if (stato & 0x01)
        StatoSessione::AttesaSaluto();
    if (stato & 0x02)
        StatoSessione::InizioRiconnessione();
    if (stato & 0x04)
        StatoSessione::LoginAccettato();
    Generale::flgPrimoAvvio = stato & 0x08;
    if (stato & 0x10)
        StatoSessione::InizioAggiornamento();
    Generale::NickUtente = QStringLiteral("Anna");
    Generale::TipoUtente = 2;
    Generale::StanzaCorrente = 2;
    Generale::ElencoStanze.clear();
    Generale::NumeroStanze = 0;
    Generale::RegistroRicevuti.clear();
    Generale::PercorsoApp = mondo->cartella.path();

    constexpr uint8_t GiocatoriGuasti[] = {0, 2, 3, 4};
    const struct
    {
        int32_t id;
        uint8_t giocatori;
        uint8_t posto;
        bool chiusa;
    } slot[4] = {
        {12, 4, 1, false}, {34, 2, 0, false}, {56, 4, 3, true}, {78, GiocatoriGuasti[stato >> 5 & 3], 1, false}};
    for (int i = 0; i < Generale::NumeroSlotTavoli; ++i) {
        Generale::FinestreTavolo[i] = nullptr;
        Generale::IDTavoli[i] = -1;
        Generale::flgChiudiTavolo[i] = false;
    }
    for (int i = 0; i < 4; ++i) {
        Finti::Tavolo* t = mondo->tavoli[i];
        t->IDTavolo = slot[i].id;
        t->NumeroGiocatori = slot[i].giocatori;
        t->Posto = slot[i].posto;
        Generale::FinestreTavolo[i] = t;
        Generale::IDTavoli[i] = slot[i].id;
        Generale::flgChiudiTavolo[i] = slot[i].chiusa;
    }
    Finti::Registrato().chiamate.clear();
}

// Dispatches one message as the framing of the link does, with the checks above.
void Leggi(const QByteArray& messaggio, int16_t tipo)
{
    try {
        Generale::LeggiPac(messaggio);
    } catch (const ErroreVB& errore) {
        // Deleting the cached avatar is the one step that can fail after its message is shown.
        if (!Finti::Registrato().chiamate.isEmpty() && tipo != 87)
            Ferma("a refused message reached an owner", Finti::Registrato().chiamate.join(QLatin1String("; ")) +
                                                            QStringLiteral(" / ") + QString::fromUtf8(errore.what()));
    } catch (...) {
        Ferma("an exception that is no error record left the dispatch", {});
    }
    if (Generale::IDTavoloPacchetto != 0)
        Ferma("the dispatch left its table id set", QString::number(Generale::IDTavoloPacchetto));
}

void Taglia(const QByteArray& flusso, qsizetype pezzo, uint8_t stato)
{
    using Protocollo::TaglioMessaggi;
    int64_t adesso = 0;
    TaglioMessaggi taglio([&adesso] { return adesso; });
    qsizetype dati = 0;
    qsizetype usciti = 0;
    bool perso = false;
    for (qsizetype da = 0; da < flusso.size(); da += pezzo) {
        adesso += 4000;
        const QByteArray parte = flusso.mid(da, pezzo);
        if (!perso)
            dati += parte.size();
        taglio.Aggiungi(parte);
        for (;;) {
            const TaglioMessaggi::Pezzo p = taglio.Prossimo();
            if (p.esito == TaglioMessaggi::Esito::Attesa)
                break;
            if (perso)
                Ferma("the framing gave something after it lost the stream", {});
            if (p.esito != TaglioMessaggi::Esito::Messaggio) {
                perso = true;
                if (!taglio.Perso() || taglio.InAttesa() != 0)
                    Ferma("a lost stream kept its bytes", {});
                continue;
            }
            const QByteArray& m = p.byte;
            const int16_t tipo = m.size() >= Protocollo::LunghezzaTestata ? Protocollo::Int16LE(m.constData() + 11) : 0;
            if (m.size() < Protocollo::LunghezzaTestata || m.size() > Protocollo::LunghezzaMassima ||
                Protocollo::Int32LE(m.constData()) != m.size() || !Protocollo::TipoConosciuto(tipo))
                Ferma("the framing gave a message it should have refused", QString::fromLatin1(m.toHex()));
            if (flusso.mid(usciti, m.size()) != m)
                Ferma("the framing's message is not the stream's next bytes", QString::fromLatin1(m.toHex()));
            usciti += m.size();
            Prepara(stato);
            Leggi(m, tipo);
        }
        if (!perso && usciti + taglio.InAttesa() != dati)
            Ferma("the framing lost or invented bytes", {});
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    static QApplication app(*argc, *argv);
    static Mondo tutto;
    mondo = &tutto;
    for (int i = 0; i < 4; ++i)
        mondo->tavoli[i] = &mondo->proprietari.ApriTavolo(i, 0, 0, 0);
    Finti::Registrato().seViolato = Violato;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t quanti)
{
    QByteArray messaggio(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(quanti));
    const uint8_t stato = quanti > 4 ? dati[4] : 0;
    if (quanti >= 4 && !(stato & 0x80))
        for (int i = 0; i < 4; ++i)
            messaggio[i] = static_cast<char>(static_cast<uint32_t>(quanti) >> (8 * i) & 0xFF);
    Prepara(stato);
    const int16_t tipo = quanti >= 13 ? static_cast<int16_t>(dati[11] | dati[12] << 8) : 0;
    Leggi(messaggio, tipo);
    Taglia(messaggio, quanti > 0 ? dati[0] % 32 + 1 : 1, stato);
    return 0;
}
