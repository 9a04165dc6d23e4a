// The yardstick of the start-up benchmark's login window: a bare Qt Widgets program that shows
// what a login window shows, a label, two line edits, two buttons and a picture (the client's own
// login background, read from the file it is given), and does nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() < 2)
        return 2;
    QWidget finestra;
    finestra.resize(614, 656);
    auto* picture = new QLabel(&finestra);
    picture->setPixmap(QPixmap(argomenti.at(1)));
    picture->setGeometry(0, 0, 614, 656);
    auto* etichetta = new QLabel(QStringLiteral("Nickname:"), &finestra);
    etichetta->move(270, 180);
    auto* utente = new QLineEdit(&finestra);
    utente->setGeometry(270, 200, 324, 22);
    auto* password = new QLineEdit(&finestra);
    password->setEchoMode(QLineEdit::Password);
    password->setGeometry(270, 240, 324, 22);
    auto* entra = new QPushButton(QStringLiteral("Login"), &finestra);
    entra->setGeometry(494, 272, 100, 30);
    auto* esci = new QPushButton(QStringLiteral("Esci"), &finestra);
    esci->setGeometry(494, 334, 100, 30);
    finestra.show();
    return QApplication::exec();
}
