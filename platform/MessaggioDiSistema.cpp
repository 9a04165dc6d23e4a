/*
 * Shows a message through the replaceable handler if one is set, otherwise in a modal box, or on
 * the error output when no QApplication exists to carry widgets.
 */
#include "platform/MessaggioDiSistema.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace MessaggioDiSistema {

namespace {

std::function<void(const QString&, const QString&)>& Gestore()
{
    static std::function<void(const QString&, const QString&)> gestore;
    return gestore;
}

} // namespace

void Mostra(const QString& testo, const QString& titolo)
{
    if (Gestore()) {
        Gestore()(testo, titolo);
        return;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titolo), qUtf8Printable(testo));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, QMessageBox::Ok);
    // Without this, Qt guesses the format, and text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ImpostaGestore(std::function<void(const QString&, const QString&)> gestore)
{
    Gestore() = std::move(gestore);
}

} // namespace MessaggioDiSistema
