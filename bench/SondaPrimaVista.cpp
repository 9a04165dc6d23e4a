// Preloaded (LD_PRELOAD) into a program that the start-up benchmark starts: it notes the moment
// the first window of the class named by SONDA_CLASSE has painted (on the event loop's turn after
// that window's first paint, when the painted picture has been handed to the display) and writes
// it, in nanoseconds of the monotonic clock, to the file named by SONDA_FILE. The benchmark puts
// the same probe in both programs it compares, so each pays the same for it.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace {

class Sonda : public QObject
{
public:
    Sonda(QByteArray classe, QString file) : classe_(std::move(classe)), file_(std::move(file)) {}

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (!vista_ && evento->type() == QEvent::Paint && oggetto->isWidgetType() &&
            static_cast<QWidget*>(oggetto)->isWindow() && classe_ == oggetto->metaObject()->className()) {
            vista_ = true;
            QTimer::singleShot(0, this, [this] { Annota(); });
        }
        return false;
    }

private:
    void Annota()
    {
        timespec adesso{};
        clock_gettime(CLOCK_MONOTONIC, &adesso);
        const qint64 ns = qint64(adesso.tv_sec) * 1000000000 + adesso.tv_nsec;
        QFile file(file_ + QStringLiteral(".tmp"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray::number(ns));
            file.close();
            // Whole or not at all for the benchmark that waits for it.
            file.rename(file_);
        }
    }

    QByteArray classe_;
    QString file_;
    bool vista_ = false;
};

void Installa()
{
    const QByteArray classe = qgetenv("SONDA_CLASSE");
    const QString file = qEnvironmentVariable("SONDA_FILE");
    if (classe.isEmpty() || file.isEmpty())
        return;
    auto* sonda = new Sonda(classe, file);
    QCoreApplication::instance()->installEventFilter(sonda);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Installa)
