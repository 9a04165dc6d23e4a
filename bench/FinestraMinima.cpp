// The yardstick of the start-up benchmark: a bare Qt Widgets program that shows one window and,
// once the window system has shown it, writes "MOSTRATA" and ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Finestra : public QWidget
{
protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !mostrata_) {
            mostrata_ = true;
            std::printf("MOSTRATA\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QWidget::event(evento);
    }

private:
    bool mostrata_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Finestra finestra;
    finestra.resize(300, 200);
    finestra.show();
    return QApplication::exec();
}
