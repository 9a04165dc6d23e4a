// What the tests of the FTP library share: the test FTP server, started once per test binary run
// and stopped at its end, a folder of its own on the server for each test, a local folder, and
// byte contents that make line-end conversions show.
#pragma once

#include "tests/support/CartellaTemporanea.h"
#include "tests/support/ProvaConServerFtp.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

class ProvaFtp : public ProvaConServerFtp
{
protected:
    void SetUp() override
    {
        ProvaConServerFtp::SetUp();
        if (HasFatalFailure())
            return;
        nomeProva_ = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        nomeProva_.replace(QLatin1Char('/'), QLatin1Char('_'));
        QDir().mkpath(Remoto(QString()));
    }

    // The test's own folder on the server, as the server names it, and the file on disk behind a name in it.
    QString CartellaRemota() const { return QLatin1Char('/') + nomeProva_; }
    QString Remoto(const QString& nome) const { return Server().File(nomeProva_ + QLatin1Char('/') + nome); }
    QByteArray LeggiRemoto(const QString& nome) const { return LeggiFile(Remoto(nome)); }
    void ScriviRemoto(const QString& nome, const QByteArray& dati) const
    {
        Server().Cartella().Scrivi(nomeProva_ + QLatin1Char('/') + nome, dati);
    }
    QString Locale(const QString& nome) const { return locale_.File(nome); }
    QString ScriviLocale(const QString& nome, const QByteArray& dati) const { return locale_.Scrivi(nome, dati); }

    static QByteArray LeggiFile(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Random bytes in which CR, LF and CR LF turn up often.
    static QByteArray Dati(qsizetype quanti)
    {
        QByteArray dati(quanti, Qt::Uninitialized);
        QRandomGenerator generatore(static_cast<quint32>(quanti));
        for (char& c : dati) {
            const quint32 r = generatore.bounded(16u);
            c = r == 0 ? '\r' : r == 1 ? '\n' : static_cast<char>(generatore.bounded(256u));
        }
        return dati;
    }

private:
    QString nomeProva_;
    CartellaTemporanea locale_;
};
