// Where the protocol's error reports and sent-packet traces go: every report and trace entry of the
// send path passes through these two calls on its way to the error reporter and the sent trace. The
// latest entries are also kept here, in order, so that what the protocol reported and traced can be
// read back.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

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
    int16_t Codice;
    bool SoloMarca;
};

// Files an error report: whether to reconnect afterwards, the procedure or source chain, the error's
// number and description, and the extra lines (the statement reached first).
void SegnalaErroreProtocollo(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                             const QStringList& righe);

// Appends to the sent-packet trace: the marker of `codice` when `soloMarca`, else the dump of `pacchetto`.
void TracciaInviatoProtocollo(const QByteArray& pacchetto, int16_t codice, bool soloMarca);

// What has been reported and traced since the last AzzeraRegistro.
const std::vector<Segnalazione>& SegnalazioniRegistrate();
const std::vector<VoceTraccia>& TracceRegistrate();
void AzzeraRegistro();

// Runs after each report is filed (tests imitate the reconnection with it); an empty function removes it.
void ImpostaSeguitoSegnalazione(std::function<void(const Segnalazione&)> seguito);

} // namespace Protocollo
