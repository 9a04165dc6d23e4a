// Where the protocol's error reports, packet traces and messages to the user go: every report and
// sent-trace entry of the send path passes through these calls on its way to the error reporter and
// the sent trace, and every box, notice, question and window the dispatcher shows through the road
// to the user. The latest reports and sent-trace entries are also kept here, in order, so that what
// the protocol reported and traced can be read back.
#pragma once

#include "common/Generale_Invio.h"
#include "common/Registro.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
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

// What follows each report once it is filed; the stand-in does nothing more (tests imitate the
// reconnection with it).
class SeguitoSegnalazione : public Registro<SeguitoSegnalazione>
{
public:
    virtual ~SeguitoSegnalazione() = default;
    virtual void DopoSegnalazione(const Segnalazione& /*segnalazione*/) {}
};

// The road to the user: what the dispatcher shows and the windows it shows or brings forward. The
// program registers its own message boxes, urgent notices, confirmations and window helpers at
// start-up (app/); until then, and for the tools that must show nothing, the road shows nothing,
// so the dispatcher builds and runs without any widget.
class VersoUtente : public Registro<VersoUtente>
{
public:
    virtual ~VersoUtente() = default;

    // A message box from the server; the answer is the button's, nothing without a box.
    virtual QString MostraMessaggio(const QString& /*testo*/, QWidget* /*proprietario*/, bool /*modo*/,
                                    bool /*conTimer*/, int32_t /*chiudendo*/, int32_t /*Buttons*/)
    {
        return {};
    }
    // An urgent notice, without share data.
    virtual void MostraAvvisoUrgente(const QString& /*mittente*/, const QString& /*testo*/, bool /*modo*/,
                                     uint8_t /*tipo*/, bool /*posiziona*/, bool /*condividi*/)
    {
    }
    // A question in a confirmation window of its own.
    virtual void CreaConferma(const QVariantList& /*richiesta*/) {}
    // Shows a window, or brings it forward.
    virtual void Mostra(QWidget* /*finestra*/, bool /*conProprietario*/, int16_t /*modale*/, QWidget* /*proprietario*/)
    {
    }
    virtual void PortaInPrimoPiano(QWidget* /*finestra*/) {}
};

} // namespace Protocollo
