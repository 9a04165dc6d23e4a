// The private messages against the demonstration server: a member writes to a user of the Hall,
// sees the echo at once and the user's answer a moment later, and meanwhile the rooms' users write
// and buzz unasked.
#include "common/Generale.h"
#include "connection/frmMain.h"
#include "lobby/chat/MessaggiPrivati.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PrivatiDimostrativi : public ConDimostrativo
{
protected:
    // Quiet tables and room chat; the unasked private messages come often.
    QStringList Opzioni() const override
    {
        QStringList o = ConDimostrativo::Opzioni();
        o[o.indexOf(QStringLiteral("--privati")) + 1] = QStringLiteral("600");
        return o;
    }
};

TEST_F(PrivatiDimostrativi, AUserOfTheHallAnswersAndOthersWriteUnasked)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_TRUE(f && f->Privati);
    f->Privati->Ora = [] { return QTime(21, 5, 9); };

    // A staff member of the Hall, chosen in the users grid.
    ModelloGriglia& utenti = f->grdUtenti->Modello();
    const auto riga = [&] {
        for (int32_t r = 1; r < f->Utenti->RigaUtenti; ++r)
            if (utenti.TextMatrix(r, GrigliaUtenti::ColNick) == QLatin1String("Staff_Ilaria"))
                return r;
        return int32_t(0);
    };
    ASSERT_TRUE(AttendiFinche([&] { return riga() > 0; })) << "Staff_Ilaria is not in the Hall";
    utenti.SetRow(riga());
    f->txtOut->setText(QStringLiteral("Ciao, ci sei?"));
    QTest::mouseClick(f->cmdInviaPrivato, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    const ModelloGriglia& pannello = f->txtMessaggio->Modello();
    const auto righe = [&] {
        QStringList r;
        for (int32_t i = 0; i < f->Privati->RigheMessaggi(); ++i)
            r << pannello.TextMatrix(i, 0);
        return r;
    };
    ASSERT_GE(f->Privati->RigheMessaggi(), 1);
    EXPECT_EQ(pannello.TextMatrix(0, 0), QStringLiteral("21:05:09 Ludovica@Staff_Ilaria: Ciao, ci sei?"));
    const auto risposta = [&] {
        for (const QString& r : righe())
            if (r.startsWith(QStringLiteral("21:05:09 Staff_Ilaria: ")) && r.size() > 25)
                return true;
        return false;
    };
    // Anybody else's message, or a buzz from anybody.
    const auto spontaneo = [&] {
        const QStringList r = righe();
        for (qsizetype i = 1; i < r.size(); ++i)
            if (!r[i].startsWith(QStringLiteral("21:05:09 Staff_Ilaria: ")) &&
                !r[i].startsWith(QStringLiteral("21:05:09 Ludovica")))
                return true;
        return false;
    };
    EXPECT_TRUE(AttendiFinche([&] { return risposta() && spontaneo(); }, 10000))
        << righe().join(QLatin1Char('\n')).toStdString();
}

} // namespace
