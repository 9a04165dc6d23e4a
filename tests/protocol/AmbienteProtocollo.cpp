/*
 * Builds and takes down the state that protocol tests share. The send path lives in globals, so
 * each test first resets them, then connects a real socket to the scripted server and waits until
 * both ends see the connection. Tests then send through the link and use AttendiQuiete to learn
 * when the queue has drained.
 */
#include "tests/protocol/AmbienteProtocollo.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "platform/Eventi.h"
#include "platform/MessaggioDiSistema.h"
#include "protocol/Generale_Campi.h"
#include "protocol/Generale_Coda.h"
#include "protocol/Generale_Invio.h"

#include <QDir>
#include <QFile>

QByteArray Esa(const char* cifre)
{
    return QByteArray::fromHex(QByteArray(cifre).replace(' ', ""));
}

void AmbienteProtocollo::SetUp()
{
    Protocollo::Registra();
    Protocollo::ImpostaSocket(&collegamento.wskClient());
    Protocollo::ImpostaAttesaUscita(Protocollo::AttesaUscitaPredefinita);
    Protocollo::AzzeraRegistro();
    Generale::AzzeraCoda();
    Generale::BufferPac.clear();
    StatoSessione::Azzera();
    StatoSessione::LoginAccettato();
    Generale::OraLogin = 0;
    Generale::NickUtente = QStringLiteral("Anna");
    Generale::PasswordUtente.clear();
    Generale::PasswordCambiata.clear();
    Generale::IDMacchina = QStringLiteral("ID1");
    Generale::StanzaCorrente = 1;
    Generale::PercorsoApp = cartella.Percorso();
    DefScritte::Lingua = QStringLiteral("ita");
    MessaggioDiSistema::ImpostaGestore([this](const QString& testo, const QString&) { messaggiDiSistema << testo; });

    // The server must be listening before the link connects, since its port is read from it.
    ASSERT_TRUE(server.Avvia());
    collegamento.wskClient().Connect(QStringLiteral("127.0.0.1"), server.Porta());
    ASSERT_TRUE(Eventi::AttendiFinche([this] { return collegamento.wskClient().State() == 7; }, 5000));
    ASSERT_TRUE(server.AttendiCliente());
}

void AmbienteProtocollo::TearDown()
{
    // The handler captured this fixture, so it must be removed before the fixture is destroyed.
    MessaggioDiSistema::ImpostaGestore({});
    // A test may have registered its own follow-up; left in place, it would act on the next test's
    // reports.
    Protocollo::SeguitoSegnalazione::Registra(nullptr);
    collegamento.wskClient().Close();
    Generale::AzzeraCoda();
    Generale::CostruttorePacchetti::Registra(nullptr);
}

bool AmbienteProtocollo::AttendiQuiete(int millisecondi)
{
    // Both conditions are needed: between two sends nothing may be in flight while messages still
    // wait.
    return Eventi::AttendiFinche([] { return !Generale::flgInvioInCorso && Generale::NumeroInCoda == 0; },
                                 millisecondi);
}

void AmbienteProtocollo::ScriviAvatar(const QByteArray& contenuto)
{
    const QString file = Generale::FileAvatarProprio();
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}
