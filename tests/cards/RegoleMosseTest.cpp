// The rules the client itself keeps for the stock, the pile and the discard: the turn, the draw and
// the count of selected cards decide which clicks become a move, on a plain card state whose window
// gives nothing but the 108 pictures and the link a move goes to.
#include "cards/Mosse.h"
#include "cards/TavoloCarte.h"
#include "common/DefScritte.h"
#include "tests/cards/ImmagineFinta.h"

#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using Generale::AzioneClient;

// The only members of a window these rules use beside the card pictures (ImmaginiFinte): the moves
// handed to the link and the notice over the table.
class MosseScritte final : public VistaComandi
{
public:
    bool InviaMossa(const Messaggi::Messaggio& mossa) override
    {
        QStringList parti{QString::number(Generale::CodiceAzione(mossa.Azione()))};
        for (const QVariant& valore : mossa.Valori())
            parti << valore.toString();
        Mosse << parti.join(QLatin1Char(' '));
        return true;
    }
    void MostraAvviso(const QString& testo) override { Avvisi << testo; }

    QStringList Mosse;
    QStringList Avvisi;
};

enum class Gesto { ClicMazzo, RilascioScarti, ClicScarti };

struct Caso
{
    const char* come;
    bool mioTurno;
    bool pescato;
    int selezionate;
    Gesto gesto;
    // The move sent as "code table [card]", empty for none; the notice shown, empty for none.
    QString mossa;
    QString avviso;
};

void PrintTo(const Caso& caso, std::ostream* uscita)
{
    *uscita << caso.come;
}

QString Mossa(AzioneClient azione, const QString& resto)
{
    return QString::number(Generale::CodiceAzione(azione)) + QLatin1Char(' ') + resto;
}

class RegoleMosse : public ::testing::TestWithParam<Caso>
{
protected:
    void SetUp() override
    {
        giaPescato_ = DefScritte::frmMain::GiaPescato;
        DefScritte::frmMain::GiaPescato = QStringLiteral("hai già pescato");
        t.Collega({.carte = &immagini, .comandi = &comandi});
        t.IDTavolo = 77;
        t.NumeroGiocatori = 4;
        t.Fase.Siede();
        t.Mani[0].Init(13, 1500, 0, 2000, 9000);
        t.PilaScarti.Init(13, 1050, 5);
        // Three cards in the hand (numbers 5, 18 and 31), one on the pile; the next picture is the
        // stock's top.
        for (const int32_t numero : {5, 18, 31})
            t.Mani[0].Aggiungi(numero, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
        t.PilaScarti.Aggiungi(44, t.ProssimaCarta, t.imgCarta(t.ProssimaCarta));
    }
    void TearDown() override { DefScritte::frmMain::GiaPescato = giaPescato_; }

    ImmaginiFinte immagini;
    MosseScritte comandi;
    TavoloCarte t;
    Carte::RicevitoreMosse r{t};

private:
    QString giaPescato_;
};

TEST_P(RegoleMosse, TheTurnTheDrawAndTheSelectionDecideWhatAClickSends)
{
    const Caso& c = GetParam();
    if (c.mioTurno)
        t.Fase.TurnoProprioIniziato();
    if (c.pescato)
        t.Fase.Pescato();
    for (int i = 0; i < c.selezionate; ++i)
        t.Mani[0].Item(i + 1).Selezionata = true;
    t.NumSelezionate = static_cast<int16_t>(c.selezionate);

    const int32_t pila = t.PilaScarti.Item(1).Immagine()->Index();
    switch (c.gesto) {
    case Gesto::ClicMazzo:
        r.imgCarta_Click(t.ProssimaCarta);
        break;
    case Gesto::RilascioScarti:
        r.imgCarta_MouseUp(pila, 1, 0, 10, 10);
        break;
    case Gesto::ClicScarti:
        r.imgCarta_Click(pila);
        break;
    }

    EXPECT_EQ(comandi.Mosse, c.mossa.isEmpty() ? QStringList{} : QStringList{c.mossa}) << c.come;
    EXPECT_EQ(comandi.Avvisi, c.avviso.isEmpty() ? QStringList{} : QStringList{c.avviso}) << c.come;
    // A move sent holds every card until its answer; none sent leaves them as they were.
    EXPECT_EQ(t.MossaInAttesa, !c.mossa.isEmpty()) << c.come;
    EXPECT_EQ(t.CarteDisattivate, !c.mossa.isEmpty()) << c.come;
}

INSTANTIATE_TEST_SUITE_P(
    Carte, RegoleMosse,
    ::testing::Values(
        Caso{"the stock outside the turn", false, false, 0, Gesto::ClicMazzo, {}, {}},
        Caso{"the stock in the turn",
             true,
             false,
             0,
             Gesto::ClicMazzo,
             Mossa(AzioneClient::PacPescaMazzo, QStringLiteral("77")),
             {}},
        Caso{"the stock once drawn", true, true, 0, Gesto::ClicMazzo, {}, QStringLiteral("hai già pescato")},
        Caso{"the pile taken in the turn",
             true,
             false,
             0,
             Gesto::RilascioScarti,
             Mossa(AzioneClient::PacPrendiScarti, QStringLiteral("77")),
             {}},
        Caso{"the pile once drawn", true, true, 0, Gesto::RilascioScarti, {}, {}},
        Caso{"the pile outside the turn", false, false, 0, Gesto::RilascioScarti, {}, {}},
        Caso{"one card discarded once drawn",
             true,
             true,
             1,
             Gesto::ClicScarti,
             Mossa(AzioneClient::PacScarta, QStringLiteral("77 5")),
             {}},
        Caso{"two cards selected", true, true, 2, Gesto::ClicScarti, {}, {}},
        Caso{"a discard before the draw", true, false, 1, Gesto::ClicScarti, {}, {}},
        Caso{"a discard outside the turn", false, true, 1, Gesto::ClicScarti, {}, {}}),
    [](const ::testing::TestParamInfo<Caso>& info) {
        std::string nome;
        for (const char* c = info.param.come; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                nome += *c;
        return nome;
    });

} // namespace
