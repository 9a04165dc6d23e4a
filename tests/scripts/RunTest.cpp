// scripts/run as a newcomer starts it, in a copy of the repository where CMake, the package set-up,
// the client and the demonstration server are stand-ins that note what they were asked: what it
// builds before the client starts, where the demonstration server's log stays, and that the server
// stops with the client.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

namespace {

const QString Sorgenti = QStringLiteral(TESSIMORA_SORGENTI);

class ScriptRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(radice_.isValid());
        for (const char* cartella : {"scripts", "bin", "build/tests", "home", "config", "cache"})
            ASSERT_TRUE(QDir().mkpath(Percorso(cartella)));
        ASSERT_TRUE(QFile::copy(Sorgenti + QStringLiteral("/scripts/run"), Percorso("scripts/run")));
        Programma("scripts/setup", "exit 0\n");
        Programma("bin/cmake", "echo \"$*\" >>'{radice}/cmake.txt'\n");
        // The demonstration server says where it listens, writes what it takes and waits to be
        // stopped.
        Programma("build/tests/peer_dimostrativo", "echo $$ >'{radice}/peer.pid'\n"
                                                   "echo PORTA 50123\n"
                                                   "echo AVATAR http://127.0.0.1:50124/avatar/\n"
                                                   "echo \"Segnalazione da Ludovica: $(cat '{radice}/volta.txt')\"\n"
                                                   "echo 'un avviso' >&2\n"
                                                   "exec sleep 60\n");
        // The client keeps the debug.ini it was given and ends a moment later.
        Programma("build/tessimora", "cp \"$XDG_CONFIG_HOME/Tessimora/debug.ini\" '{radice}/debug.txt'\n"
                                     "sleep 0.3\n");
    }

    // A stand-in server that a broken run left behind goes with the test.
    void TearDown() override
    {
        const int pid = Leggi(Percorso("peer.pid")).trimmed().toInt();
        if (pid > 0 && !ServerFermo())
            ::kill(pid, SIGTERM);
    }

    QString Percorso(const char* nome) const { return radice_.filePath(QString::fromUtf8(nome)); }

    // A stand-in program: a bash script, "{radice}" in it the copy's folder.
    void Programma(const char* nome, const char* corpo)
    {
        QFile file(Percorso(nome));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/bash\n" + QByteArray(corpo).replace("{radice}", radice_.path().toUtf8()));
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    static QByteArray Leggi(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // scripts/run without arguments, the run's number in what the server writes; its output.
    QByteArray Avvia(int volta)
    {
        QFile numero(Percorso("volta.txt"));
        EXPECT_TRUE(numero.open(QIODevice::WriteOnly));
        numero.write(QByteArray::number(volta));
        numero.close();
        QProcess run;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PATH"), Percorso("bin") + QLatin1Char(':') + ambiente.value("PATH"));
        ambiente.insert(QStringLiteral("HOME"), Percorso("home"));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), Percorso("config"));
        ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), Percorso("cache"));
        run.setProcessEnvironment(ambiente);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("bash"), {Percorso("scripts/run")});
        EXPECT_TRUE(run.waitForFinished(30000));
        const QByteArray uscita = run.readAll();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << uscita.toStdString();
        return uscita;
    }

    // Whether the process of the stand-in server has ended (gone, or only waiting to be reaped).
    bool ServerFermo() const
    {
        const QByteArray pid = Leggi(Percorso("peer.pid")).trimmed();
        if (pid.isEmpty())
            return false;
        const QByteArray stato = Leggi(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        const qsizetype fine = stato.lastIndexOf(')');
        return stato.isEmpty() || (fine > 0 && stato.mid(fine + 2, 1) == "Z");
    }

    QTemporaryDir radice_;
};

TEST_F(ScriptRun, BuildsOnlyTheClientPortolanoTheProgramFolderAndTheDemonstrationServer)
{
    Avvia(1);
    // Configured as always; then the named targets alone, no tests and no benchmarks.
    EXPECT_EQ(Leggi(Percorso("cmake.txt")),
              "-S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo\n"
              "--build build --target tessimora portolano testi programma peer_dimostrativo\n");
}

TEST_F(ScriptRun, TheDemonstrationServersLogStaysInTheCacheFolderAndTheServerStopsWithTheClient)
{
    const QString registro = Percorso("cache") + QStringLiteral("/Tessimora/peer_dimostrativo.log");
    const QByteArray uscita = Avvia(1);
    EXPECT_TRUE(uscita.contains(registro.toUtf8())) << uscita.toStdString();
    EXPECT_TRUE(Leggi(Percorso("debug.txt")).contains("Porta=50123")) << "the client went to the server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ServerFermo(); }, 5000)) << "the server stopped with the client";
    // Everything the server wrote, its error output too, is there after the run.
    const QByteArray primo = Leggi(registro);
    EXPECT_EQ(primo, "PORTA 50123\nAVATAR http://127.0.0.1:50124/avatar/\nSegnalazione da Ludovica: 1\nun avviso\n");

    // The next run writes a new log; the previous run's stays beside it.
    Avvia(2);
    EXPECT_TRUE(Leggi(registro).contains("Segnalazione da Ludovica: 2\n")) << Leggi(registro).toStdString();
    EXPECT_EQ(Leggi(registro + QStringLiteral(".1")), primo);
}

} // namespace
