/*
 * Tests how one copy of the program finds other copies and ends them, using real processes. The
 * tests start this same executable again with an environment variable that picks its behaviour,
 * wait until the copy can be seen, and then ask for its end. A copy that listens leaves by itself,
 * one that stays mute is ended by a signal, and a process of another program must be left running.
 */
#include "platform/IstanzaUnica.h"

#include "platform/Eventi.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char VariabileCopia[] = "TESSIMORA_PROVA_COPIA";

// Not a test of its own: the body of a second copy of this test program that the tests below
// start. "ascolta" listens and ends when asked; "muta" never answers.
TEST(IstanzaUnicaCopia, Copia)
{
    // Without the variable this is an ordinary run of the whole suite, and the test skips itself
    // at once.
    const QByteArray modo = qgetenv(VariabileCopia);
    if (modo.isEmpty())
        GTEST_SKIP() << "only run as a second copy";
    bool chiesto = false;
    QObject contesto;
    if (modo == "ascolta") {
        ASSERT_TRUE(IstanzaUnica::Ascolta(&contesto, [&] { chiesto = true; }));
    }
    // The limit keeps a forgotten copy from living on: after 20 seconds it gives up and fails.
    Eventi::AttendiFinche([&] { return chiesto; }, 20000);
    EXPECT_TRUE(chiesto);
}

std::unique_ptr<QProcess> AvviaCopia(const char* modo)
{
    auto copia = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The variable is added to a copy of the environment, so this process does not see it and its
    // own run of the test is still skipped.
    ambiente.insert(QString::fromLatin1(VariabileCopia), QString::fromLatin1(modo));
    copia->setProcessEnvironment(ambiente);
    copia->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The filter limits the second copy to that one test; without it the copy would run these
    // tests too and start further copies.
    copia->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=IstanzaUnicaCopia.Copia")});
    // The process id that the callers read next is valid only once the process has started.
    copia->waitForStarted();
    return copia;
}

// Files and processes raise no event: they are looked at every 20 ms.
bool Sonda(const std::function<bool()>& condizione, int millisecondi)
{
    // The condition is checked before the limit, so one that becomes true during the last pause
    // still counts.
    for (int atteso = 0; !condizione(); atteso += 20) {
        if (atteso >= millisecondi)
            return false;
        Eventi::Attendi(20);
    }
    return true;
}

bool Contiene(const std::vector<pid_t>& elenco, qint64 pid)
{
    return std::find(elenco.begin(), elenco.end(), static_cast<pid_t>(pid)) != elenco.end();
}

TEST(IstanzaUnicaTest, ACopyThatListensIsAskedAndEndsByItself)
{
    auto copia = AvviaCopia("ascolta");
    const auto pid = static_cast<pid_t>(copia->processId());
    // The copy can be asked only once its socket exists, and that happens some time after the
    // process starts.
    ASSERT_TRUE(Sonda([&] { return QFile::exists(IstanzaUnica::Canale(pid)); }, 10000));
    EXPECT_TRUE(Contiene(IstanzaUnica::AltreCopie(), pid));
    EXPECT_TRUE(IstanzaUnica::CopiaViva(pid));
    IstanzaUnica::Termina({pid}, 2000, 5000);
    ASSERT_TRUE(copia->waitForFinished(5000));
    EXPECT_EQ(copia->exitStatus(), QProcess::NormalExit);
    // Exit code 0 means that the copy's own expectation held: it was asked, and not just stopped.
    EXPECT_EQ(copia->exitCode(), 0);
}

TEST(IstanzaUnicaTest, ACopyThatDoesNotAnswerGetsSigterm)
{
    auto copia = AvviaCopia("muta");
    const auto pid = static_cast<pid_t>(copia->processId());
    // A mute copy opens no socket, so the test waits for it to appear in the list of copies
    // instead.
    ASSERT_TRUE(Sonda([&] { return Contiene(IstanzaUnica::AltreCopie(), pid); }, 10000));
    IstanzaUnica::Termina({pid}, 300, 300);
    ASSERT_TRUE(copia->waitForFinished(5000));
    // QProcess reports a process ended by a signal as a crash, which tells this end from a
    // voluntary one.
    EXPECT_EQ(copia->exitStatus(), QProcess::CrashExit);
}

TEST(IstanzaUnicaTest, ProcessesOfAnotherProgramAreNeverTouched)
{
    QProcess altro;
    altro.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(altro.waitForStarted());
    const auto pid = static_cast<pid_t>(altro.processId());
    EXPECT_FALSE(Contiene(IstanzaUnica::AltreCopie(), pid));
    EXPECT_FALSE(IstanzaUnica::CopiaViva(pid));
    // The id is passed on purpose although it is no copy; the process must survive the call.
    IstanzaUnica::Termina({pid}, 200, 200);
    // False means that 300 ms passed and the process had not ended.
    EXPECT_FALSE(altro.waitForFinished(300));
    EXPECT_EQ(altro.state(), QProcess::Running);
    // Ends the helper now; it would otherwise sleep for 30 seconds.
    altro.kill();
    altro.waitForFinished();
}

TEST(IstanzaUnicaTest, TheSocketACopyListensOnIsTheUsersAlone)
{
    QObject contesto;
    ASSERT_TRUE(IstanzaUnica::Ascolta(&contesto, [] {}));
    const QString canale = IstanzaUnica::Canale(static_cast<pid_t>(QCoreApplication::applicationPid()));
    struct stat socket
    {
    };
    struct stat cartella
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(canale).constData(), &socket), 0);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(canale).absolutePath()).constData(), &cartella), 0);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    EXPECT_EQ(socket.st_uid, ::getuid());
    // Nobody else reaches it: its folder is closed to them, or else the socket itself is.
    const bool cartellaChiusa = cartella.st_uid == ::getuid() && (cartella.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    // Neither the group nor others have any permission bit on the socket.
    const bool socketChiuso = (socket.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    EXPECT_TRUE(cartellaChiusa || socketChiuso);
}

TEST(IstanzaUnicaTest, TheOwnProcessIsNoOtherCopy)
{
    EXPECT_FALSE(IstanzaUnica::EseguibileProprio().isEmpty());
    EXPECT_FALSE(Contiene(IstanzaUnica::AltreCopie(), QCoreApplication::applicationPid()));
    EXPECT_FALSE(IstanzaUnica::CopiaViva(static_cast<pid_t>(QCoreApplication::applicationPid())));
}

} // namespace
