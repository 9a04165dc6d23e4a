/*
 * Checks how Generale::CreaConferma turns a list of values into a confirmation window. The first
 * value picks the kind, and the rest is handed to a window obtained from the registered factory.
 * Here that factory makes ConfermaFinta objects, which note what they are told and add themselves
 * to the fixture's list, so a test can compare the newest one with the request. Failures are read
 * from the kit's list of reports, since some kinds must report them and others must stay silent.
 */
#include "common/Generale_Tavoli.h"
#include "tests/support/FabbricaConfermeFinte.h"
#include "tests/ui/KitUi.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Conferme.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A confirmation window that remembers what the opener told it.
class ConfermaFinta : public QWidget, public FinestraConferma
{
public:
    // Windows are appended as they are built, so the back of the list belongs to the latest
    // request. QPointer turns null when a window is deleted, which keeps old entries harmless to
    // read.
    explicit ConfermaFinta(std::vector<QPointer<ConfermaFinta>>& fatte) { fatte.push_back(this); }
    QWidget* Finestra() override { return this; }
    void SettaParametri(int tipo, const QVariantList& valori) override
    {
        this->tipo = tipo;
        this->valori = valori;
        impostata = true;
    }
    void SetProprietario(QWidget* proprietario) override
    {
        this->proprietario = proprietario;
        proprietarioDato = true;
    }
    int tipo = -1;
    QVariantList valori;
    bool impostata = false;
    // Kept apart from the pointer so that never being given an owner differs from being given a
    // null one.
    bool proprietarioDato = false;
    QWidget* proprietario = nullptr;
};

class Conferme : public ProvaKit
{
protected:
    void SetUp() override
    {
        ProvaKit::SetUp();
        // The registration is global and points at a member of this fixture, so TearDown has to
        // withdraw it before the fixture is destroyed.
        Generale::FabbricaConferme::Registra(&fabbrica);
        RegistraLobby(&lobby);
        lobby.show();
        tavolo.show();
        // Slot 4 links table id 321 to the window tavolo; requests that carry 321 are expected to
        // find their parent through this pair.
        Generale::IDTavoli[4] = 321;
        Generale::FinestreTavolo[4] = &tavolo;
    }
    void TearDown() override
    {
        Generale::FabbricaConferme::Registra(nullptr);
        // Some windows have no parent and nobody else deletes them; left alive they would still be
        // there in the next test. The loop runs over a copy of the list, so deleting inside it is
        // allowed. Those parented to lobby or tavolo go here too, before these members are
        // destroyed.
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (dynamic_cast<ConfermaFinta*>(finestra))
                delete finestra;
        ProvaKit::TearDown();
    }
    // The window opened by the last request, when it is on screen.
    ConfermaFinta* Aperta() const
    {
        // Null covers three cases: nothing was made yet, the newest window has been deleted, or it
        // exists but is hidden.
        if (fatte.empty())
            return nullptr;
        ConfermaFinta* ultima = fatte.back();
        return ultima && ultima->isVisible() ? ultima : nullptr;
    }

    std::vector<QPointer<ConfermaFinta>> fatte;
    FabbricaConfermeFinte<ConfermaFinta> fabbrica{fatte};
    QWidget lobby;
    QWidget tavolo;
};

TEST_F(Conferme, OgniTipoRiceveISuoiValoriEIlSuoProprietario)
{
    struct Caso
    {
        QVariantList richiesta;
        QVariantList valori;
        bool proprietarioDato;
        QWidget* genitore; // where the window is shown
    };
    QWidget* nessuno = nullptr;
    // The kind itself is never among the values passed on. Trailing values may be dropped: kind 1
    // with 2 keeps the final 100 but with 3 loses it, and kind 3 turns {2, "Lucia", 1, 99} into
    // {2, "Lucia", 1}. Kinds 4, 6, 7, 11 and 12 hang from the table window, 13 to 15 from the
    // lobby, and 11 to 15 are also told their owner.
    const std::vector<Caso> casi = {
        {{1, 2, "Mario", 1005, 60, 0, 3, 100}, {2, "Mario", 1005, 60, 0, 3, 100}, false, nessuno},
        {{1, 3, "Mario", 1005, 60, 0, 3, 100}, {3, "Mario", 1005, 60, 0, 3}, false, nessuno},
        {{2, 4, "a", "b", "c", "d", "e"}, {4, "a", "b", "c", "d", "e"}, false, nessuno},
        {{3, 2, "Lucia", 1, 99}, {2, "Lucia", 1}, false, nessuno},
        {{4, 321}, {321}, false, &tavolo},
        {{5}, {}, false, nessuno},
        {{6, 321}, {321}, false, &tavolo},
        {{7, 321}, {321}, false, &tavolo},
        {{8, "x"}, {"x"}, false, nessuno},
        {{9, true}, {true}, false, nessuno},
        {{10, 55, 2}, {55, 2}, false, nessuno},
        {{11, 321}, {321}, true, &tavolo},
        {{12, 321}, {321}, true, &tavolo},
        {{13, 6}, {6}, true, &lobby},
        {{14, 3, 876, 0}, {3, 876, 0}, true, &lobby},
        {{15, 3, 876}, {3, 876}, true, &lobby},
    };
    for (const Caso& c : casi) {
        const size_t prima = fatte.size();
        Generale::CreaConferma(c.richiesta);
        // Asserted before Aperta is used: without a new window, Aperta would return the one from
        // the previous row.
        ASSERT_EQ(fatte.size(), prima + 1) << c.richiesta[0].toInt();
        ConfermaFinta* aperta = Aperta();
        ASSERT_NE(aperta, nullptr) << c.richiesta[0].toInt();
        EXPECT_EQ(aperta->tipo, c.richiesta[0].toInt());
        EXPECT_EQ(aperta->valori, c.valori) << c.richiesta[0].toInt();
        EXPECT_EQ(aperta->proprietarioDato, c.proprietarioDato) << c.richiesta[0].toInt();
        if (c.proprietarioDato) {
            EXPECT_EQ(aperta->proprietario, c.genitore);
        }
        EXPECT_EQ(aperta->parentWidget(), c.genitore) << c.richiesta[0].toInt();
        // Having a parent must not embed it: the confirmation stays a top-level window.
        EXPECT_TRUE(aperta->isWindow());
    }
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Conferme, OgniRichiestaApreUnaFinestraDiSe)
{
    Generale::CreaConferma({12, 321});
    Generale::CreaConferma({12, 321});
    // An identical request does not reuse the window already open.
    ASSERT_EQ(fatte.size(), 2u);
    EXPECT_NE(fatte[0], fatte[1]);
    EXPECT_TRUE(fatte[0]->isVisible());
    EXPECT_TRUE(fatte[1]->isVisible());
}

TEST_F(Conferme, TipiCheNonSiApronoNonMostranoNullaENonSegnalano)
{
    // 0, 16 and -1 are outside the kinds 1 to 15. Kinds 1 and 2 also refuse by their second value:
    // the table above opens kind 1 with 2 or 3 and kind 2 with 4, whereas 7 and 3 open nothing.
    for (const QVariantList& richiesta :
         {QVariantList{0}, QVariantList{16, 1}, QVariantList{-1}, QVariantList{1, 7, "x"}, QVariantList{2, 3}}) {
        Generale::CreaConferma(richiesta);
        EXPECT_EQ(Aperta(), nullptr) << richiesta[0].toInt();
    }
    Svuota();
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

TEST_F(Conferme, UnaRivincitaPerUnTavoloChiusoSiSegnalaEChiedeLaRiconnessione)
{
    // The fixture gives no slot the id 999, so no table window is found. The report repeats the
    // request's values, 12 and 999.
    Generale::CreaConferma({12, 999});
    EXPECT_EQ(Aperta(), nullptr);
    ASSERT_EQ(Segnalazioni().size(), 1);
    const QString s = Segnalazioni()[0];
    EXPECT_TRUE(s.startsWith(QLatin1String("Errore 9 in CreaConferma"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QLatin1String("[20 |  12 999 | ]"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QLatin1String("riconnessione")));
    // The lobby's id 0 is no table window either.
    Generale::CreaConferma({11, 0});
    EXPECT_EQ(Segnalazioni().size(), 2);
}

TEST_F(Conferme, LaDomandaDUscitaCheFallisceTace)
{
    // Kind 9 lacks its value here and finds no window further down; both failures must leave no
    // report, while kind 12 reports the same missing window as error 91.
    Generale::CreaConferma({9});
    // A folder whose windows cannot be made.
    Generale::FabbricaConferme nessuna;
    Generale::FabbricaConferme::Registra(&nessuna);
    Generale::CreaConferma({9, true});
    EXPECT_TRUE(Segnalazioni().isEmpty());
    Generale::CreaConferma({12, 321});
    ASSERT_EQ(Segnalazioni().size(), 1);
    EXPECT_TRUE(Segnalazioni()[0].startsWith(QLatin1String("Errore 91 in CreaConferma")));
    // nessuna is a local object, so the fixture's factory goes back in before the test ends; the
    // conversion check below also runs with it.
    Generale::FabbricaConferme::Registra(&fabbrica);
    // Other kinds report a value that does not convert.
    Generale::CreaConferma({12, QStringLiteral("dodici")});
    ASSERT_EQ(Segnalazioni().size(), 2);
    EXPECT_TRUE(Segnalazioni()[1].startsWith(QLatin1String("Errore 13 in CreaConferma")));
}

TEST_F(Conferme, SenzaLaFinestraDelleConfermeNonSiApreNulla)
{
    // No factory at all is silent even for kind 12, unlike a registered factory that makes no
    // window, which gives error 91.
    Generale::FabbricaConferme::Registra(nullptr);
    Generale::CreaConferma({12, 321});
    EXPECT_TRUE(fatte.empty());
    EXPECT_TRUE(Segnalazioni().isEmpty());
}

} // namespace
