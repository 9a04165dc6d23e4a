// The demonstration server of the end-to-end tests, started in a process of its own on any free
// port of 127.0.0.1 with the options a fixture gives it: the port it listens on and the address it
// serves its avatars from, as it prints them once it listens.
#pragma once

#include "tests/connection/AmbienteClient.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct IndirizziDimostrativi
{
    quint16 porta = 0;
    QString avatar;
};

inline ::testing::AssertionResult AvviaDimostrativo(QProcess& peer, const QStringList& opzioni,
                                                    IndirizziDimostrativi& indirizzi)
{
    peer.start(QStringLiteral(TESSIMORA_CARTELLA_PROGRAMMA "/tests/peer_dimostrativo"),
               QStringList{QStringLiteral("--porta"), QStringLiteral("0")} + opzioni);
    if (!peer.waitForReadyRead(10000))
        return ::testing::AssertionFailure() << "the demonstration server did not start";
    const QByteArray porta = peer.readLine().trimmed();
    if (!porta.startsWith("PORTA "))
        return ::testing::AssertionFailure() << porta.toStdString();
    while (!peer.canReadLine() && peer.waitForReadyRead(10000)) {
    }
    const QByteArray avatar = peer.readLine().trimmed();
    if (!avatar.startsWith("AVATAR http://127.0.0.1:"))
        return ::testing::AssertionFailure() << avatar.toStdString();
    indirizzi.porta = static_cast<quint16>(porta.mid(6).toUInt());
    indirizzi.avatar = QString::fromLatin1(avatar.mid(7));
    return ::testing::AssertionSuccess();
}

// What the client's debug.ini says to reach it at `porta`.
inline QString DebugDimostrativo(quint16 porta, const QString& avatar)
{
    return QStringLiteral("[Connessione]\r\nIP=127.0.0.1\r\nPorta=%1\r\nUrlAvatar=%2\r\n").arg(porta).arg(avatar);
}

// A test of the client at the demonstration server: the server starts with the fixture's options
// before each test and the client's debug.ini points at it; after the test nothing was reported
// and the server goes.
class ConDimostrativo : public AmbienteClient
{
protected:
    // Tables whose players think a minute and never chat, rooms where nobody speaks or writes.
    virtual QStringList Opzioni() const
    {
        return {
            QStringLiteral("--pausa"),     QStringLiteral("60000"), QStringLiteral("--chat"),    QStringLiteral("0"),
            QStringLiteral("--chat-sala"), QStringLiteral("0"),     QStringLiteral("--privati"), QStringLiteral("0")};
    }

    void SetUp() override
    {
        AmbienteClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(AvviaDimostrativo(peer_, Opzioni(), indirizzi_));
        ScriviDebug(DebugDimostrativo(indirizzi_.porta, indirizzi_.avatar));
    }

    void TearDown() override
    {
        EXPECT_EQ(Segnalazioni(), QString());
        EXPECT_EQ(NoteDiRipiego(), QString());
        AmbienteClient::TearDown();
        peer_.kill();
        peer_.waitForFinished();
    }

    IndirizziDimostrativi indirizzi_;
    QProcess peer_;
};
