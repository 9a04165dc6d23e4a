// The main of every test binary: headless Qt, and the user's folders and desktop services
// pointed away from the real ones before anything can touch them.
#include "platform/Suoni.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // gtest_discover_tests runs the binaries during the build, which has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir casa(QDir::tempPath() + QStringLiteral("/tessimora-test-XXXXXX"));
    if (!casa.isValid())
        return 2;
    const QByteArray radice = casa.path().toLocal8Bit();
    qputenv("HOME", radice);
    qputenv("XDG_CONFIG_HOME", radice + "/config");
    qputenv("XDG_CACHE_HOME", radice + "/cache");
    qputenv("XDG_DATA_HOME", radice + "/data");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QDir().mkpath(casa.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(casa.path() + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", radice + "/runtime");
    }
    // No test may reach the user's own secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    // The leak checker cannot walk the sound system's threads: sounds are only noted there.
    Suoni::SoloAnnota(true);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
