// The receive framing on its own, fed by hand: whole messages only, in order, however the bytes are
// cut; a header no server message can have loses the stream once and drops every byte after it; a
// message that does not arrive whole within 30 s of the framing starting to wait for it loses the
// stream the same way. The clock is the test's own.
#include "protocol/TaglioMessaggi.h"

#include "protocol/Generale_Ricezione.h"
#include "tests/protocol/AmbienteRicezione.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Protocollo::TaglioMessaggi;

QString Esa(const QByteArray& byte)
{
    return QString::fromLatin1(byte.toHex().toUpper());
}

// What one answer of Prossimo says, as the cases write it.
QString Descrivi(const TaglioMessaggi::Pezzo& pezzo)
{
    switch (pezzo.esito) {
    case TaglioMessaggi::Esito::Messaggio:
        return QStringLiteral("messaggio ") + Esa(pezzo.byte);
    case TaglioMessaggi::Esito::TestataErrata:
        return QStringLiteral("testata errata %1 ").arg(pezzo.lunghezza) + Esa(pezzo.byte);
    case TaglioMessaggi::Esito::TempoScaduto:
        return QStringLiteral("tempo scaduto %1 ").arg(pezzo.lunghezza) + Esa(pezzo.byte);
    case TaglioMessaggi::Esito::Attesa:
        break;
    }
    return QStringLiteral("attesa");
}

QString Preso(const QByteArray& messaggio)
{
    return QStringLiteral("messaggio ") + Esa(messaggio);
}

struct Passo
{
    // Milliseconds the clock moves before the step.
    int64_t dopo;
    QByteArray byte;
    // What Prossimo gives, asked until it waits.
    QStringList esiti;
    // At most this many answers are taken (-1: until it waits), as when a handler runs in between.
    int prese = -1;
    // A new link before the bytes.
    bool azzera = false;
};

struct CasoTaglio
{
    const char* nome;
    std::vector<Passo> passi;
    // The bytes still waiting at the end.
    qsizetype restano = 0;
};

void PrintTo(const CasoTaglio& caso, std::ostream* os)
{
    *os << caso.nome;
}

class Taglio : public ::testing::TestWithParam<CasoTaglio>
{
};

TEST_P(Taglio, DaSoloMessaggiInteriOPerdeIlFlusso)
{
    int64_t adesso = 1000;
    TaglioMessaggi taglio([&adesso] { return adesso; });
    const CasoTaglio& caso = GetParam();
    for (size_t i = 0; i < caso.passi.size(); ++i) {
        const Passo& passo = caso.passi[i];
        adesso += passo.dopo;
        if (passo.azzera)
            taglio.Azzera();
        taglio.Aggiungi(passo.byte);
        QStringList esiti;
        for (int n = 0; passo.prese < 0 || n < passo.prese; ++n) {
            const TaglioMessaggi::Pezzo pezzo = taglio.Prossimo();
            if (pezzo.esito == TaglioMessaggi::Esito::Attesa)
                break;
            esiti << Descrivi(pezzo);
        }
        EXPECT_EQ(esiti, passo.esiti) << "step " << i;
    }
    EXPECT_EQ(taglio.InAttesa(), caso.restano);
}

const QByteArray Ignorato = Messaggio(0, 22);                    // 13 bytes
const QByteArray Benvenuto = Messaggio(0, 1000, "010203040506"); // 19 bytes
const QByteArray Esito = Messaggio(0, -4096, "1700 00");         // 16 bytes
const QByteArray Saluto = Messaggio(0, 9999, "0100 0000 0000");  // 19 bytes
// A header that announces 100 bytes, and one that announces 20.
const QByteArray Cento = Esadecimale("64000000 00 05 07 00000000 1600");
const QByteArray Venti = Esadecimale("14000000 00 05 07 00000000 1600");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, Taglio, ::testing::Values(
    CasoTaglio{"SoloLaTestata", {{0, Ignorato, {Preso(Ignorato)}}}},
    CasoTaglio{"DodiciByteAspettanoIlTredicesimo", {
        {0, Ignorato.left(12), {}},
        {0, Ignorato.mid(12), {Preso(Ignorato)}}}},
    CasoTaglio{"SpezzatoInTreArriviUnaVolta", {
        {0, Benvenuto.left(5), {}},
        {0, Benvenuto.mid(5, 9), {}},
        {0, Benvenuto.mid(14), {Preso(Benvenuto)}}}},
    CasoTaglio{"DueInUnBloccoInOrdine", {{0, Benvenuto + Ignorato, {Preso(Benvenuto), Preso(Ignorato)}}}},
    CasoTaglio{"UnoEMezzo", {{0, Esito + Saluto.left(5), {Preso(Esito)}}}, 5},
    CasoTaglio{"IlSalutoEIlRisultatoPassano", {{0, Saluto + Esito, {Preso(Saluto), Preso(Esito)}}}},
    CasoTaglio{"LaLunghezzaMassimaAspetta", {{0, Esadecimale("00001000 00 05 07 00000000 1600"), {}}}, 13},
    // A header that cannot be: reported once, with every byte after it dropped until a new link.
    CasoTaglio{"TipoSconosciuto", {
        {0, Esadecimale("0D000000 00 05 07 00000000 6300 AABBCC"),
            {"testata errata 13 0D000000000507000000006300"}},
        {0, Ignorato, {}},
        {0, Esadecimale("0D000000 00 05 07 00000000 6300"), {}}}},
    CasoTaglio{"TipoNegativo", {
        {0, Esadecimale("0D000000 00 05 07 00000000 FFFF") + Ignorato,
            {"testata errata 13 0D00000000050700000000FFFF"}}}},
    CasoTaglio{"PiuCortaDellaTestata", {
        {0, Esadecimale("0C000000 00 05 07 00000000 1600"), {"testata errata 12 0C000000000507000000001600"}}}},
    CasoTaglio{"LunghezzaNegativa", {
        {0, Esadecimale("FFFFFFFF 00 05 07 00000000 1600"), {"testata errata -1 FFFFFFFF000507000000001600"}}}},
    CasoTaglio{"OltreIlMassimo", {
        {0, Esadecimale("01001000 00 05 07 00000000 1600"), {"testata errata 1048577 01001000000507000000001600"}}}},
    CasoTaglio{"DopoUnMessaggioBuono", {
        {0, Ignorato + Esadecimale("0D000000 00 05 07 00000000 6300"),
            {Preso(Ignorato), "testata errata 13 0D000000000507000000006300"}}}},
    CasoTaglio{"UnNuovoCollegamentoRicominciaDaCapo", {
        {0, Esadecimale("0D000000 00 05 07 00000000 6300"), {"testata errata 13 0D000000000507000000006300"}},
        {0, Ignorato, {Preso(Ignorato)}, -1, true}}},
    // A message that never completes: other bytes keep coming, one every 10 s.
    CasoTaglio{"MaiCompletoScadeDopoTrentaSecondi", {
        {0, Cento, {}},
        {10000, "\x01", {}},
        {10000, "\x02", {}},
        {9999, "\x03", {}},
        {1, "\x04", {"tempo scaduto 100 64000000000507000000001600"}},
        {10000, Ignorato, {}}}},
    CasoTaglio{"CompletoAlLimiteArriva", {
        {0, Venti, {}},
        {29999, QByteArray(7, '\x00'), {Preso(Venti + QByteArray(7, '\x00'))}}}},
    CasoTaglio{"UnaTestataAMetaScadeAnchEssa", {
        {0, Ignorato.left(5), {}},
        {30000, {}, {"tempo scaduto 13 0D00000000"}}}},
    CasoTaglio{"UnaTestataDiTreByteScadeSenzaLunghezza", {
        {0, Ignorato.left(3), {}},
        {30000, {}, {"tempo scaduto 0 0D0000"}}}},
    // The handler of one message may wait as long as it likes: the next message's time starts when
    // the framing first waits for it.
    CasoTaglio{"IlTempoDelGestoreNonConta", {
        {0, Ignorato + Venti, {Preso(Ignorato)}, 1},
        {60000, {}, {}},
        {29999, QByteArray(7, '\x00'), {Preso(Venti + QByteArray(7, '\x00'))}}}},
    CasoTaglio{"IlTempoRicominciaAOgniMessaggio", {
        {0, Venti, {}},
        {20000, QByteArray(7, '\x00') + Venti, {Preso(Venti + QByteArray(7, '\x00'))}},
        {20000, {}, {}},
        {9999, QByteArray(7, '\x00'), {Preso(Venti + QByteArray(7, '\x00'))}}}}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST(TaglioByte, ChiedeByteSoloQuandoNonHaNullaDaDire)
{
    TaglioMessaggi taglio([] { return int64_t{0}; });
    EXPECT_TRUE(taglio.ServonoByte());
    taglio.Aggiungi(Benvenuto.left(12));
    EXPECT_TRUE(taglio.ServonoByte());
    taglio.Aggiungi(Benvenuto.mid(12, 3));
    EXPECT_TRUE(taglio.ServonoByte()) << "the header is there, the message is not";
    taglio.Aggiungi(Benvenuto.mid(15));
    EXPECT_FALSE(taglio.ServonoByte()) << "a whole message waits";
    taglio.Prossimo();
    EXPECT_TRUE(taglio.ServonoByte());
    taglio.Aggiungi(Esadecimale("0D000000 00 05 07 00000000 6300"));
    EXPECT_FALSE(taglio.ServonoByte()) << "a header that cannot be waits to be reported";
    taglio.Prossimo();
    EXPECT_TRUE(taglio.Perso());
    EXPECT_TRUE(taglio.ServonoByte()) << "a lost stream takes what arrives and drops it";
    taglio.Aggiungi(Ignorato);
    EXPECT_EQ(taglio.InAttesa(), 0);
}

} // namespace
