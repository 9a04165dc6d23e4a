// A test that must meet a fresh process (what the program loads or makes once, at its first use)
// runs again in a run of its own: this test program, with that test alone in it.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace RunPropria {

// Whether this process is the run of its own that `variabile` marks.
inline bool Dentro(const char* variabile)
{
    return qEnvironmentVariableIsSet(variabile);
}

// Outside the run of its own: this test program again, with the current test alone in it and
// `variabile` set, which must pass there; true then, and the caller has nothing more to do.
inline bool Avvia(const char* variabile)
{
    if (Dentro(variabile))
        return false;
    const ::testing::TestInfo* prova = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(variabile), QStringLiteral("1"));
    run.setProcessEnvironment(ambiente);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(prova->test_suite_name()), QLatin1String(prova->name()))});
    EXPECT_TRUE(run.waitForFinished(120000));
    const QString uscita = QString::fromLocal8Bit(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[  PASSED  ] 1 test."))) << uscita.toStdString();
    return true;
}

} // namespace RunPropria
