// The real client against the demonstration server in its tournament room: entering the room shows
// the tournament panel with the server's tournaments in every state, and an enrolment, a refused
// one and a withdrawal are answered as the real server answers them.
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "connection/frmMain.h"
#include "lobby/tournaments/ListaTornei.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Griglia.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"
#include "tests/lobby/PasswordTorneo.h"
#include "ui/Superficie.h"

#include <QProcess>
#include <QTest>

namespace {

class TorneiDimostrativi : public ConDimostrativo
{
protected:
    ModelloGriglia& G() { return frmListaUtenti::Istanza()->grdListaTornei->Modello(); }

    int32_t RigaDi(int32_t id)
    {
        for (int32_t r = 1; r < frmListaUtenti::Istanza()->RigaTornei; ++r)
            if (G().TextMatrix(r, 0) == QString::number(id))
                return r;
        return -1;
    }

    // Selects the tournament, presses the button and waits for the answer's message.
    void Premi(int32_t id, Superficie* pulsante, const QString& atteso)
    {
        const int32_t r = RigaDi(id);
        ASSERT_GT(r, 0) << id;
        G().SetRow(r);
        const qsizetype prima = messaggiAperti.size();
        QTest::mouseClick(pulsante, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(AttendiFinche([&] {
            for (qsizetype k = prima; k < messaggiAperti.size(); ++k)
                if (messaggiAperti[k].contains(atteso))
                    return true;
            return false;
        })) << messaggiAperti.mid(prima).join(u'|').toStdString();
    }

    QProcess peer_;
};

TEST_F(TorneiDimostrativi, TheTournamentRoomListsTheTournamentsAndAnswersEnrolmentAndWithdrawal)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
    frmListaUtenti* f = frmListaUtenti::Istanza();
    ASSERT_NE(f, nullptr);

    Generale::CreaPac(Generale::StanzaCorrente, Generale::AzioneClient::PacVaiStanza, {int16_t(6)});
    ASSERT_TRUE(AttendiFinche([] { return Generale::StanzaCorrente == 6; }));
    ASSERT_TRUE(AttendiFinche([&] { return f->picSfondoTornei->isVisible() && f->RigaTornei == 9; }));
    // Highest state first: the open ones, the waiting one, the running, the announced, the finished.
    QStringList stati;
    for (int32_t r = 1; r < f->RigaTornei; ++r)
        stati << G().TextMatrix(r, ListaTornei::ColStato);
    EXPECT_EQ(stati, QStringList({"Registrazione", "Registrazione", "Registrazione", "Registrazione", "In attesa",
                                  "In corso", "Annunciato", "Terminato"}));
    EXPECT_EQ(G().TextMatrix(RigaDi(203), ListaTornei::ColNome), QStringLiteral("Coppa Sferanza"));
    EXPECT_EQ(G().TextMatrix(RigaDi(203), ListaTornei::ColIscritti), QStringLiteral("12/16"));
    // The selected tournament's detail, read by the lobby's message handler, shows under the list:
    // its information lines and its entrants.
    const auto cellaConTesto = [](const Griglia& g, const QString& testo) {
        const ModelloGriglia& m = g.Modello();
        for (int32_t r = 0; r < m.Rows(); ++r)
            for (int32_t c = 0; c < m.Cols(); ++c)
                if (m.TextMatrix(r, c).contains(testo))
                    return true;
        return false;
    };
    EXPECT_TRUE(AttendiFinche([&] { return cellaConTesto(*f->grdInfoTorneo, QStringLiteral("Durata delle fasi")); }));
    EXPECT_TRUE(AttendiFinche([&] { return !f->grdUtentiIscritti->Modello().TextMatrix(1, 1).isEmpty(); }));

    // An enrolment: announced, and the list comes again with one entrant more; a second one is
    // refused; the withdrawal gives the place back.
    ASSERT_NO_FATAL_FAILURE(Premi(203, f->cmdIscriviti, QStringLiteral("Iscrizione al torneo effettuata.")));
    ASSERT_TRUE(AttendiFinche([&] { return G().TextMatrix(RigaDi(203), ListaTornei::ColIscritti) == "13/16"; }));
    ASSERT_NO_FATAL_FAILURE(Premi(203, f->cmdIscriviti, QStringLiteral("Sei già iscritto a questo torneo.")));
    ASSERT_NO_FATAL_FAILURE(Premi(205, f->cmdIscriviti, QStringLiteral("Il torneo è al completo.")));
    ASSERT_NO_FATAL_FAILURE(
        Premi(201, f->cmdIscriviti, QStringLiteral("Le iscrizioni a questo torneo non sono ancora aperte.")));
    ASSERT_NO_FATAL_FAILURE(
        Premi(203, f->cmdCancellati, QStringLiteral("La tua iscrizione al torneo è stata cancellata.")));
    ASSERT_TRUE(AttendiFinche([&] { return G().TextMatrix(RigaDi(203), ListaTornei::ColIscritti) == "12/16"; }));
    // The reserved one with its password.
    const PasswordTorneo password(*f, QStringLiteral("circolo"));
    ASSERT_NO_FATAL_FAILURE(Premi(204, f->cmdIscriviti, QStringLiteral("Iscrizione al torneo effettuata.")));
}

} // namespace
