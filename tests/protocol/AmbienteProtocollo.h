// The world of a protocol test: the builder registered, every send-path value as at program start,
// a logged-in user, and the link connected to a scripted server on 127.0.0.1.
#pragma once

#include "connection/CollegamentoServer.h"
#include "protocol/SegnalazioniProtocollo.h"
#include "tests/peer/ServerScriptato.h"
#include "tests/support/CartellaTemporanea.h"

#include <QByteArray>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

// Bytes written as hexadecimal digits, blanks allowed.
QByteArray Esa(const char* cifre);

class AmbienteProtocollo : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Lets events run until no packet is in flight and nothing waits.
    bool AttendiQuiete(int millisecondi = 5000);
    // Whether anything reaches the server within a short wait.
    bool ArrivaQualcosa() { return server.ArrivaQualcosa(25); }
    // The own avatar file with these bytes.
    void ScriviAvatar(const QByteArray& contenuto);

    const std::vector<Protocollo::Segnalazione>& Segnalazioni() const { return Protocollo::SegnalazioniRegistrate(); }
    const std::vector<Protocollo::VoceTraccia>& Tracce() const { return Protocollo::TracceRegistrate(); }

    CartellaTemporanea cartella;
    ServerScriptato server;
    CollegamentoServer collegamento;
    // The texts of the system message boxes shown.
    QStringList messaggiDiSistema;
};
