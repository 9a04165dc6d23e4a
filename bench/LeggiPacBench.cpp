// LeggiPac over a recorded mix of what a busy lobby and a table bring in: a list of 50 tables and
// one of 300 users now and then, chat lines, and mostly play moves; the owners only count what
// they get. Reports messages and bytes per second and the allocations per message, counted at
// malloc, so Qt's own buffers count too. The goal is at least 1,000,000 messages per second on one
// core with no allocation per message.
#include "bench/ContaAllocazioni.h"
#include "common/FinestraTavolo.h"
#include "common/Generale.h"
#include "common/Generale_Tavoli.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "protocol/Generale_Ricezione.h"
#include "protocol/SegnalazioniProtocollo.h"

#include <QByteArray>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Owners that count what they get and keep nothing.
uint64_t conto = 0;

// Stands in for the lobby in the dispatcher's calls once Ambiente has registered it. The refresh,
// sort and clear calls do nothing, so the figures hold the decoding and the dispatch but no grid
// work.
class LobbyConta : public ServiziLobby
{
public:
    void ScriviTavolo(uint8_t, int32_t cheTavolo, uint8_t, uint8_t, uint8_t, int16_t) override { conto += cheTavolo; }
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool,
                      uint8_t) override
    {
        conto += chi.size() + tipo;
    }
    void ScriviChat(const QString& chi, const QString& testo, bool) override { conto += chi.size() + testo.size(); }
    void RedrawTavoli(bool) override {}
    void RefreshTavoli() override {}
    void RedrawUtenti(bool) override {}
    void RefreshUtenti() override {}
    void CancellaTavoli() override {}
    void CancellaUtenti() override {}
    void SetTavoli(int32_t quanti) override { conto += quanti; }
    void SetConnessi(int32_t quanti) override { conto += quanti; }
    void SortTavoli() override {}
    void SortUtenti() override {}
    void SelezionaUtente(const QString&, bool) override {}
    // Nobody counts as an enemy here, whatever the nick.
    bool IsNemico(const QString&) override { return false; }
};

class PrincipaleConta : public ServiziPrincipali
{
public:
    void ChiudiSferanza() override {}
    void RiconnettiSferanza(uint8_t, const QString&) override {}
    // Hands the text back unchanged; QString shares its characters, so the copy adds no allocation
    // to the count.
    QString FiltraParolacce(const QString& testo) override { return testo; }
};

// A QWidget as well as a FinestraTavolo, so it can only be built once the QApplication exists: it
// has to stay a member of Ambiente, made while a benchmark runs, and not become a static object.
class TavoloConta : public QWidget, public FinestraTavolo
{
public:
    void ScriviChat(const QString& chi, const QString& testo) override { conto += chi.size() + testo.size(); }
    void DisattivaCarte(bool) override { ++conto; }
    void Pesca(uint8_t chi, bool, std::span<const int16_t> quali) override { conto += chi + quali.size(); }
    void GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t>, int16_t) override { conto += chi + quante; }
    void AttaccaCarte(uint8_t chi, int16_t, uint8_t quante, std::span<const int16_t>) override
    {
        conto += chi + quante;
    }
    void Scarta(uint8_t chi, int16_t cosa, int16_t) override { conto += chi + cosa; }
    void InizioTurno(uint8_t chi) override { conto += chi; }
    void SetPuntiTerra(int16_t quanti0, int16_t quanti1) override { conto += quanti0 + quanti1; }
};

// The bytes of a message: header (length, clock, table id, type) and payload.
class Scrittore
{
public:
    // Writes the 13 header bytes: length 4, unused byte and clock 3, table id 4, type 2. The
    // length is a zero that holds the place until Fine knows the size.
    Scrittore(int32_t tavolo, int16_t tipo)
    {
        Long(0);
        Byte(0).Byte(5).Byte(7);
        Long(tavolo);
        Int(tipo);
    }
    Scrittore& Byte(uint8_t b)
    {
        byte_.append(static_cast<char>(b));
        return *this;
    }
    // Low byte first, whatever the machine's own order: 120 goes out as 78 00 in hex, and -1 as FF
    // FF.
    Scrittore& Int(int16_t v) { return Byte(v & 0xFF).Byte(v >> 8 & 0xFF); }
    // Low half first, through Int: 1000 goes out as E8 03 00 00 in hex.
    Scrittore& Long(int32_t v) { return Int(static_cast<int16_t>(v & 0xFFFF)).Int(static_cast<int16_t>(v >> 16)); }
    // The text ends at its zero byte and carries no length, so it cannot hold a zero itself.
    Scrittore& Testo(const char* t)
    {
        byte_.append(t);
        return Byte(0);
    }
    // Writes the final size over the first four bytes. The length counts the whole message, itself
    // included: a move with one payload byte is 14 long. Anything appended later needs another
    // call.
    QByteArray Fine()
    {
        const int32_t n = static_cast<int32_t>(byte_.size());
        for (int i = 0; i < 4; ++i)
            byte_[i] = static_cast<char>(n >> (8 * i) & 0xFF);
        return byte_;
    }

private:
    QByteArray byte_;
};

// The id that the table's messages carry in their header; Ambiente gives the same one to its
// window and to slot 0, and the two must stay equal for the messages to match that table.
constexpr int32_t Tavolo = 12;

// Each table takes 10 bytes, so the message is 13 + 4 + 50 * 10 = 517 bytes long. The count
// written first must match the loop.
QByteArray ListaTavoli()
{
    Scrittore s(0, 77);
    s.Long(50);
    for (int i = 0; i < 50; ++i)
        s.Byte(2).Long(1000 + i).Byte(i % 5).Byte(4).Byte(i % 3).Int(static_cast<int16_t>(i));
    return s.Fine();
}

// The running number makes each nick different although only eight names rotate: 0 gives "anna0",
// 8 gives "anna8". Seven bytes follow each nick.
QByteArray ListaUtenti()
{
    Scrittore s(0, 78);
    s.Long(300);
    static const char* nomi[] = {"anna", "bruno_77", "carla.b", "dario", "elena1990", "franco", "giulia_p", "ugo"};
    for (int i = 0; i < 300; ++i) {
        const QByteArray nick = QByteArray(nomi[i % 8]) + QByteArray::number(i);
        s.Testo(nick.constData()).Byte(i % 6).Byte(1).Byte(120).Byte(60).Byte(2).Byte(i % 20).Byte(3);
    }
    return s.Fine();
}

// Type 11 as in ChatTavolo, but with table id 0 and two bytes before the nick instead of one.
QByteArray ChatSala(int i)
{
    return Scrittore(0, 11).Byte(0).Byte(1).Testo(i % 2 ? "bruno_77" : "anna").Testo("ciao a tutti, chi gioca?").Fine();
}

QByteArray ChatTavolo()
{
    return Scrittore(Tavolo, 11).Byte(2).Testo("carla.b").Testo("bella mano!").Fine();
}

// The moves of a running hand at a table of four.
std::vector<QByteArray> Mosse(int i)
{
    // Seats take turns: moves 0 to 3 are one round, and 4 is seat 0 again. Seat 1 is the one
    // Ambiente gives the user, and for it the second message has type 45 instead of 50.
    const auto posto = static_cast<uint8_t>(i % 4);
    return {
        Scrittore(Tavolo, 53).Byte(posto).Fine(),
        Scrittore(Tavolo, posto == 1 ? 45 : 50).Byte(posto).Byte(17).Fine(),
        Scrittore(Tavolo, 46)
            .Byte(posto)
            .Byte(3)
            .Byte(5)
            .Byte(5)
            .Byte(6)
            .Byte(6)
            .Byte(2)
            .Byte(7)
            .Int(120)
            .Int(45)
            .Fine(),
        Scrittore(Tavolo, 48).Byte(posto).Byte(0).Byte(1).Byte(8).Byte(8).Int(130).Int(45).Fine(),
        Scrittore(Tavolo, 49).Byte(posto).Byte(static_cast<uint8_t>(1 + i % 52)).Fine(),
    };
}

// Per 25 rounds of four moves and a chat line or two: one list of each kind.
std::vector<QByteArray> Mescola()
{
    // Comes to 537 messages: 2 lists, 100 moves of 5 messages, 20 room chat lines and 15 table
    // chat lines. Changing these proportions changes what the mixed figure means.
    std::vector<QByteArray> mix;
    mix.push_back(ListaTavoli());
    mix.push_back(ListaUtenti());
    for (int i = 0; i < 100; ++i) {
        for (QByteArray& m : Mosse(i))
            mix.push_back(std::move(m));
        if (i % 5 == 0)
            mix.push_back(ChatSala(i));
        if (i % 7 == 0)
            mix.push_back(ChatTavolo());
    }
    return mix;
}

// Puts the counting owners in place for one run and takes them away at its end. The globals point
// at its own members, so it must outlive every LeggiPac call of the run.
struct Ambiente
{
    Ambiente()
    {
        ServiziLobby::Registra(&lobby);
        ServiziPrincipali::Registra(&principale);
        tavolo.IDTavolo = Tavolo;
        // Four seats, to match the seats 0 to 3 that Mosse writes.
        tavolo.NumeroGiocatori = 4;
        tavolo.Posto = 1;
        Generale::FinestreTavolo[0] = &tavolo;
        Generale::IDTavoli[0] = Tavolo;
        StatoSessione::LoginAccettato();
    }
    ~Ambiente()
    {
        // The destructor's body runs before the members are destroyed, so no global is left
        // pointing at a dead window or owner; the slot goes back to id -1.
        Generale::FinestreTavolo[0] = nullptr;
        Generale::IDTavoli[0] = -1;
        ServiziLobby::Registra(nullptr);
        ServiziPrincipali::Registra(nullptr);
    }
    LobbyConta lobby;
    PrincipaleConta principale;
    TavoloConta tavolo;
};

// Times whole passes over `mix`: one iteration is every message once, in order. Ambiente and the
// three warm-up passes come before the timed loop, so they enter neither the time nor the
// allocation count.
void Misura(benchmark::State& state, const std::vector<QByteArray>& mix)
{
    Ambiente ambiente;
    int64_t byte = 0;
    for (const QByteArray& m : mix)
        byte += m.size();
    // Once through, so that the buffers reach their size before anything is counted.
    for (int giro = 0; giro < 3; ++giro)
        for (const QByteArray& m : mix)
            Generale::LeggiPac(m);
    // Read after the warm-up, because the count is a running total and only the difference belongs
    // to the loop.
    const uint64_t prima = Allocazioni();
    for (auto _ : state) {
        for (const QByteArray& m : mix)
            Generale::LeggiPac(m);
    }
    const uint64_t fatte = Allocazioni() - prima;
    // Iterations count passes, not messages: 10 passes over the mix of 537 are 5370 messages.
    const auto messaggi = static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(mix.size());
    state.SetItemsProcessed(messaggi);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * byte);
    // An average over the run: one allocation in each pass of 537 messages would show as about
    // 0.002, not as zero.
    state.counters["alloc/msg"] = static_cast<double>(fatte) / static_cast<double>(messaggi);
    // Keeps the compiler from dropping the sums as unused, and with them the work that feeds them.
    benchmark::DoNotOptimize(conto);
}

void BM_Mescolanza(benchmark::State& state)
{
    // Static, because the library may call the function several times while it looks for an
    // iteration count; the messages are built only once, outside the timing.
    static const std::vector<QByteArray> mix = Mescola();
    Misura(state, mix);
}
BENCHMARK(BM_Mescolanza);

// Here a message is a whole list of 300 users, so its messages per second do not compare with
// those of the mix; the bytes per second do so better.
void BM_ListaUtenti300(benchmark::State& state)
{
    static const std::vector<QByteArray> mix = {ListaUtenti()};
    Misura(state, mix);
}
BENCHMARK(BM_ListaUtenti300);

void BM_ListaTavoli50(benchmark::State& state)
{
    static const std::vector<QByteArray> mix = {ListaTavoli()};
    Misura(state, mix);
}
BENCHMARK(BM_ListaTavoli50);

// Move 1 is the one of the user's own seat, so this measures type 45 and never type 50.
void BM_Mosse(benchmark::State& state)
{
    static const std::vector<QByteArray> mix = Mosse(1);
    Misura(state, mix);
}
BENCHMARK(BM_Mosse);

// One line for the room and one for the table, so the figure is the average of the two paths.
void BM_Chat(benchmark::State& state)
{
    static const std::vector<QByteArray> mix = {ChatSala(0), ChatTavolo()};
    Misura(state, mix);
}
BENCHMARK(BM_Chat);

} // namespace
