/*
 * Tests the input box through its real dialog and through a replacement handler. The call blocks
 * while the box is open, so the helper arms a timer beforehand that finds the visible dialog and
 * lets the test read it, accept it or reject it. The entered text comes back as the result, and an
 * empty string after a cancel.
 */
#include "platform/InputDiSistema.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QInputDialog* BoxAperto()
{
    // Hidden dialogs are skipped, so null means that no box is on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// Asks, and while the box waits runs `risposta` on it.
QString Chiedi(const std::function<void(QInputDialog*)>& risposta)
{
    // The timer fires inside the box's own event loop, since the next call returns only when the
    // box closes.
    QTimer::singleShot(20, [=] { risposta(BoxAperto()); });
    return InputDiSistema::Chiedi(QStringLiteral("Valore <b>0</b> o 1"), QStringLiteral("Stealth mode"),
                                  QStringLiteral("0"));
}

TEST(InputDiSistema, MostraPromptTitoloEProposta)
{
    QString titolo, proposta, formato;
    const QString r = Chiedi([&](QInputDialog* box) {
        // A failed assertion here leaves only the lambda, not the test around it.
        ASSERT_NE(box, nullptr);
        titolo = box->windowTitle();
        proposta = box->textValue();
        // The prompt contains markup on purpose: the label must be set to plain text, so that the
        // tags are shown as typed.
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("Valore")))
                formato = l->textFormat() == Qt::PlainText ? QStringLiteral("testo") : QStringLiteral("markup");
        box->setTextValue(QStringLiteral("1"));
        box->accept();
    });
    EXPECT_EQ(r, QStringLiteral("1"));
    EXPECT_EQ(titolo, QStringLiteral("Stealth mode"));
    EXPECT_EQ(proposta, QStringLiteral("0"));
    EXPECT_EQ(formato, QStringLiteral("testo"));
    EXPECT_EQ(BoxAperto(), nullptr);
}

TEST(InputDiSistema, AnnullareDaIlTestoVuoto)
{
    EXPECT_EQ(Chiedi([](QInputDialog* box) {
                  ASSERT_NE(box, nullptr);
                  box->reject();
              }),
              QString());
}

TEST(InputDiSistema, IlGestoreDeiTestPrendeIlPostoDelBox)
{
    QStringList viste;
    InputDiSistema::ImpostaGestore([&](const QString& p, const QString& t, const QString& d) {
        viste << p << t << d;
        return QStringLiteral(" 1");
    });
    EXPECT_EQ(InputDiSistema::Chiedi(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("d")),
              QStringLiteral(" 1"));
    // The handler refers to the local list above, so it must be removed before that list goes out
    // of scope.
    InputDiSistema::ImpostaGestore({});
    EXPECT_EQ(viste, QStringList({QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("d")}));
}

} // namespace
