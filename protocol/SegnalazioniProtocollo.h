// Where the protocol's error reports, packet traces and messages to the user go: every report and
// sent-trace entry of the send path passes through these calls on its way to the error reporter and
// the sent trace, and every box, notice, question and window the dispatcher shows through the road
// to the user. The latest reports and sent-trace entries are also kept here, in order, so that what
// the protocol reported and traced can be read back.
#pragma once

#include "common/Generale_Invio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace Protocollo {

struct Segnalazione
{
    bool Riconnetti;
    QString Procedura;
    int32_t Numero;
    QString Descrizione;
    QStringList Righe;
};

struct VoceTraccia
{
    QByteArray Pacchetto; // empty for a marker
    Generale::AzioneClient Codice;
    bool SoloMarca;
};

// Files an error report: whether to reconnect afterwards, the procedure or source chain, the error's
// number and description, and the extra lines (the statement reached first).
void SegnalaErroreProtocollo(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                             const QStringList& righe);

// Appends to the sent-packet trace: the marker of `azione` when `soloMarca`, else the dump of `pacchetto`.
void TracciaInviatoProtocollo(const QByteArray& pacchetto, Generale::AzioneClient azione, bool soloMarca);

// Appends to the received-packet trace: the marker of `codice` when `soloMarca`, else the dump of
// `pacchetto`. Nothing is kept here: Generale::RegistroRicevuti is the record.
void TracciaRicevutoProtocollo(const QByteArray& pacchetto, int16_t codice, bool soloMarca);

// What has been reported and traced since the last AzzeraRegistro.
const std::vector<Segnalazione>& SegnalazioniRegistrate();
const std::vector<VoceTraccia>& TracceRegistrate();
void AzzeraRegistro();

// Runs after each report is filed (tests imitate the reconnection with it); an empty function removes it.
void ImpostaSeguitoSegnalazione(std::function<void(const Segnalazione&)> seguito);

// The road to the user: what the dispatcher shows and the windows it shows or brings forward. The
// program's own message boxes, urgent notices, confirmations and window helpers, unless another road
// is registered (tests and tools that must show nothing).
class VersoUtente
{
public:
    virtual ~VersoUtente() = default;

    // Generale::MostraMessaggioDalServer.
    virtual QString MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                                    int32_t chiudendo, int32_t Buttons);
    // Generale::MostraAvvisoUrgente, without share data.
    virtual void MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo,
                                     bool posiziona, bool condividi);
    // Generale::CreaConferma.
    virtual void CreaConferma(const QVariantList& richiesta);
    // Generale::Mostra and Generale::PortaInPrimoPiano.
    virtual void Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario);
    virtual void PortaInPrimoPiano(QWidget* finestra);

    // The road in use: the one registered, or the program's own.
    static VersoUtente& Attuale();
    // Registers a road; nullptr goes back to the program's own. Not owned.
    static void Registra(VersoUtente* verso);
};

} // namespace Protocollo
