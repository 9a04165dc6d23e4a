/*
 * Prepares the global state that the dispatcher reads and writes, feeds it hand-built messages and
 * collects the calls it makes on the fake owners. Those calls gather in one shared record, which
 * Chiamate empties as it reads. Leggi and Errore both empty it first, so what is found afterwards
 * comes from their own message. The language texts are swapped for their keys in SetUp and
 * restored in TearDown.
 */
#include "tests/protocol/AmbienteRicezione.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Tracce.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "protocol/SegnalazioniProtocollo.h"

QByteArray Esadecimale(const char* cifre)
{
    return QByteArray::fromHex(QByteArray(cifre).replace(' ', ""));
}

QByteArray Messaggio(int32_t idTavolo, int16_t tipo, const char* payload)
{
    const QByteArray dati = Esadecimale(payload);
    QByteArray messaggio;
    // The length counts the header as well as the payload. Numbers go lowest byte first: table 12
    // is written 0C 00 00 00, and type 258 is 02 01.
    const auto lunghezza = static_cast<uint32_t>(Protocollo::LunghezzaTestata + dati.size());
    for (int i = 0; i < 4; ++i)
        messaggio.append(static_cast<char>(lunghezza >> (8 * i) & 0xFF));
    messaggio.append('\x00').append('\x05').append('\x07');
    for (int i = 0; i < 4; ++i)
        messaggio.append(static_cast<char>(static_cast<uint32_t>(idTavolo) >> (8 * i) & 0xFF));
    messaggio.append(static_cast<char>(tipo & 0xFF)).append(static_cast<char>(tipo >> 8 & 0xFF));
    return messaggio + dati;
}

QString T(const char* sezione, const char* chiave)
{
    // Both values go in with a single arg call, so a "%1" or "%2" inside a section or key is not
    // replaced in turn.
    return QStringLiteral("[%1] %2").arg(QLatin1String(sezione), QLatin1String(chiave));
}

void AmbienteRicezione::SetUp()
{
    Finti::Registrato() = Finti::Registro{};
    // The real texts are saved in the order of Voci(), and TearDown restores them by the same
    // index; the two loops must keep matching.
    for (int i = 0; i < DefScritte::NumeroVoci(); ++i) {
        const DefScritte::VoceTesto& voce = DefScritte::Voci()[i];
        testi_.push_back(*voce.valore);
        *voce.valore = T(voce.sezione, voce.chiave);
    }
    // Each text carries its own index, so a test can tell which entry the dispatcher picked.
    for (int i = 0; i < Generale::NumeroMessaggiLogin; ++i)
        Generale::MessaggiLogin[i] = QStringLiteral("MessaggiLogin(%1)").arg(i);
    for (int i = 0; i < Generale::NumeroMessaggiGioco; ++i)
        Generale::MessaggiGioco[i] = QStringLiteral("MessaggiGioco(%1)").arg(i);
    for (int i = 0; i < Generale::NumeroAvvisiScadenza; ++i)
        Generale::AvvisiScadenza[i] = QStringLiteral("AvvisiScadenza(%1)").arg(i);

    StatoSessione::Azzera();
    StatoSessione::LoginAccettato();
    Generale::ContaSilenzio = 3;
    Generale::IDTavoloPacchetto = 0;
    Generale::ContaByteRicevuti = 0;
    for (int16_t& parte : Generale::VersioneServer)
        parte = 0;
    Generale::flgPrimoAvvio = false;
    Generale::flgRichiestaInCorso = false;
    Generale::NickUtente = QStringLiteral("Anna");
    Generale::PasswordUtente = QStringLiteral("segreto");
    Generale::PasswordCambiata = QStringLiteral("nuova");
    Generale::TipoUtente = 2;
    Generale::StanzaCorrente = 2;
    Generale::IDUtente = 0;
    Generale::ElencoStanze.clear();
    Generale::NumeroStanze = 0;
    Generale::flgSegnalazione = false;
    Generale::RegistroRicevuti.clear();
    // A case may leave an avatar upload waiting for an answer that its message never gives.
    Generale::AvatarInAttesa.clear();
    Impostazioni::ImpostaMailDisattiva(false);

    // The tables open after the record was reset above, so whatever opening them records is kept
    // until the first Chiamate.
    tavolo12 = &proprietari.ApriTavolo(0, 12, 4, 1);
    tavolo34 = &proprietari.ApriTavolo(1, 34, 2, 0);
}

void AmbienteRicezione::TearDown()
{
    // Checked for every test, so a case fails on a bad call to an owner even if it never looks at
    // the calls.
    EXPECT_EQ(Finti::Registrato().violazioni, QStringList()) << "an owner was called with values it cannot use";
    for (int i = 0; i < DefScritte::NumeroVoci(); ++i)
        *DefScritte::Voci()[i].valore = testi_[i];
    for (auto& riga : Generale::TestiErrore)
        for (QString& testo : riga)
            testo.clear();
    proprietari.ChiudiTavoli();
    StatoSessione::FineLettura();
    Generale::RegistroRicevuti.clear();
    Generale::AvatarInAttesa.clear();
}

QStringList AmbienteRicezione::Chiamate()
{
    QStringList chiamate;
    // The swap hands over the recorded calls and leaves an empty list behind.
    chiamate.swap(Finti::Registrato().chiamate);
    return chiamate;
}

QStringList AmbienteRicezione::Leggi(const QByteArray& messaggio)
{
    Chiamate();
    try {
        Generale::LeggiPac(messaggio);
    } catch (const ErroreVB& errore) {
        // An error fails the test without ending it; the calls made before the error are still
        // returned.
        ADD_FAILURE() << "LeggiPac: " << errore.what();
    }
    return Chiamate();
}

// The calls made before the error stay in the record, so a test can read them with Chiamate
// afterwards. Only ErroreVB is caught; another exception passes through to the test.
int AmbienteRicezione::Errore(const QByteArray& messaggio, ErroreVB* errore)
{
    Chiamate();
    try {
        Generale::LeggiPac(messaggio);
    } catch (const ErroreVB& e) {
        if (errore)
            *errore = e;
        return e.Numero;
    }
    return 0;
}
