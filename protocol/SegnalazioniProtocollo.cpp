/*
 * Keeps the latest error reports and sent-packet traces in two process-wide lists while passing
 * each on to Generale. Received packets are only passed on. The lists are function-local statics,
 * built at first use, read through const references and emptied together.
 */
#include "protocol/SegnalazioniProtocollo.h"

#include "common/Generale_Errori.h"
#include "common/Generale_Tracce.h"

namespace Protocollo {

namespace {

// Enough for any check of the recent traffic; older entries are dropped so a long session stays small.
constexpr size_t VociMassime = 2000;

// Once 2000 entries are held, the oldest goes before the new one enters, so the 2001st pushes out
// the first. Positions and references taken earlier are then no longer valid.
template <typename T> void Aggiungi(std::vector<T>& registro, T voce)
{
    if (registro.size() >= VociMassime)
        registro.erase(registro.begin());
    registro.push_back(std::move(voce));
}

std::vector<Segnalazione>& Segnalazioni()
{
    static std::vector<Segnalazione> segnalazioni;
    return segnalazioni;
}

std::vector<VoceTraccia>& Tracce()
{
    static std::vector<VoceTraccia> tracce;
    return tracce;
}

} // namespace

void SegnalaErroreProtocollo(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                             const QStringList& righe)
{
    const Segnalazione segnalazione{riconnetti, procedura, numero, descrizione, righe};
    Aggiungi(Segnalazioni(), segnalazione);
    Generale::SegnalaErrore(riconnetti, procedura, numero, descrizione, righe);
    // Runs last, when the report is already listed and filed. It gets the local object, not the
    // list's element, so a follow-up may clear the list.
    SeguitoSegnalazione::Attuali().DopoSegnalazione(segnalazione);
}

void TracciaInviatoProtocollo(const QByteArray& pacchetto, Generale::AzioneClient azione, bool soloMarca)
{
    Aggiungi(Tracce(), VoceTraccia{soloMarca ? QByteArray() : pacchetto, azione, soloMarca});
    Generale::TracciaInviato(pacchetto, azione,
                             soloMarca ? Generale::VoceTraccia::Marcatore : Generale::VoceTraccia::Dump);
}

void TracciaRicevutoProtocollo(const QByteArray& pacchetto, int16_t codice, bool soloMarca)
{
    Generale::TracciaRicevuto(pacchetto, codice,
                              soloMarca ? Generale::VoceTraccia::Marcatore : Generale::VoceTraccia::Dump);
}

const std::vector<Segnalazione>& SegnalazioniRegistrate()
{
    return Segnalazioni();
}

const std::vector<VoceTraccia>& TracceRegistrate()
{
    return Tracce();
}

void AzzeraRegistro()
{
    Segnalazioni().clear();
    Tracce().clear();
}

} // namespace Protocollo
