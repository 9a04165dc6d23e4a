// The registries of the services that the upper folders offer: a registered service answers, the
// stand-in answers again after it goes, the lobby's concerns can be registered one by one or whole,
// and what the stand-ins have to say lands in the developer's log and never on the terminal.
#include "common/FinestraTavolo.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// What the process writes to its standard output and standard error while `azione` runs.
QByteArray SulTerminale(const std::function<void()>& azione)
{
    // Works on the file descriptors, not on the C or C++ streams, so it also catches what
    // libraries write directly to descriptors 1 and 2.
    QTemporaryFile cattura;
    if (!cattura.open())
        return "(no capture file)";
    // Text still buffered from before must reach the real terminal now, or it would be counted as
    // output of `azione`.
    std::fflush(stdout);
    std::fflush(stderr);
    // These duplicates keep the real terminal reachable while descriptors 1 and 2 point at the
    // file; without them it could not be put back.
    const int uscita = dup(STDOUT_FILENO);
    const int errori = dup(STDERR_FILENO);
    dup2(cattura.handle(), STDOUT_FILENO);
    dup2(cattura.handle(), STDERR_FILENO);
    azione();
    // Flushed while the file is still in place: text left in the buffers would otherwise come out
    // on the terminal and be missed here.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(uscita, STDOUT_FILENO);
    dup2(errori, STDERR_FILENO);
    close(uscita);
    close(errori);
    // The duplicated descriptors share one file position with `cattura`, so the writes have left
    // it at their end and reading must go back to the start.
    cattura.seek(0);
    return cattura.readAll();
}

// Gives an empty string when the log cannot be opened, which in the table of cases below fails the
// match instead of passing unnoticed.
QString LogSviluppo()
{
    QFile file(Generale::FileLogSviluppo());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Overrides nothing, so a call such as Pesca runs the base class's own answer.
class TavoloSenzaMembri : public FinestraTavolo
{
};

TEST(LogSviluppo, IServiziNonAncoraPresentiScrivonoNelLogENonSulTerminale)
{
    // The capture sees what Qt's own logging would have put on the terminal.
    ASSERT_FALSE(SulTerminale([] { qInfo("prova della cattura"); }).isEmpty());

    TavoloSenzaMembri tavolo;
    tavolo.IDTavolo = 77;
    // Each row pairs a request with the exact note it must leave. Values from the request return
    // in the text: version 2, 1, 0 becomes "2.1.0", and the table number 77 set above opens the
    // note of Pesca.
    const struct
    {
        const char* nome;
        std::function<void()> richiesta;
        QString nota;
    } casi[] = {
        {"tables", [] { ServiziTavoli::Attuali().PrecaricaImmagini(); },
         QStringLiteral("Tavoli: immagini dei tavoli non ancora disponibili.")},
        {"table opened",
         [] {
             // The first value in the braces is the table, 1234, and the leading 2 is the game, as
             // the expected note shows.
             ServiziTavoli::Attuali().ApriTavolo(2, false, {1234, 0, 30, 4, 0, 0, 0});
         },
         QStringLiteral("Apertura del tavolo 1234 (gioco 2): finestre dei tavoli non ancora disponibili.")},
        {"lobby message",
         [] { ServiziLobby::Attuali().ScriviUtente(QStringLiteral("Mario"), 2, 0, 1, 1, 0, 0, true, 0); },
         QStringLiteral("Lobby: ScriviUtente non ancora gestito.")},
        {"lobby menu", [] { ServiziLobby::Attuali().AddAmico(); },
         QStringLiteral("Lobby: AddAmico chiesto prima che la sala esista: nessuna azione.")},
        {"lobby kick", [] { ServiziLobby::Attuali().KickServer(QStringLiteral("Piero"), QString()); },
         QStringLiteral("Lobby: KickServer(\"Piero\") chiesto prima che la sala esista: nessuna azione.")},
        {"community", [] { ServiziComunita::Attuali().Ricarica(); },
         QStringLiteral("Finestre della comunità: Ricarica non ancora gestito.")},
        {"main window", [] { ServiziPrincipali::Attuali().AvviaAggiornamento(2, 1, 0); },
         QStringLiteral("Il server annuncia la versione 2.1.0: aggiornamento non ancora disponibile.")},
        {"start-up window", [] { ServiziPrincipali::Attuali().SetPercentualeInizializza(15.0f); },
         QStringLiteral("Avanzamento 15%: nessuna finestra di avvio.")},
        {"table window", [&tavolo] { tavolo.Pesca(0, true, {}); },
         QStringLiteral("Tavolo 77: Pesca non ancora gestito dalla finestra del tavolo.")},
        {"no link", [] { Generale::CreaPac(1, Generale::AzioneClient::PacListaStanze); },
         QStringLiteral("Messaggio 85 per la sala 1 non inviato: nessuna connessione.")},
    };
    // Accepts a single log line: date and time with milliseconds, a space, then the message, which
    // is captured. The dot does not match a line end, so a second message in the log makes the
    // match fail.
    static const QRegularExpression riga(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)\\n$"));
    for (const auto& c : casi) {
        // The log is appended to, so it starts afresh for each case and what is read afterwards
        // belongs to this request alone.
        QFile::remove(Generale::FileLogSviluppo());
        EXPECT_EQ(SulTerminale(c.richiesta), QByteArray()) << c.nome;
        const QRegularExpressionMatch m = riga.match(LogSviluppo());
        ASSERT_TRUE(m.hasMatch()) << c.nome << ": " << LogSviluppo().toStdString();
        EXPECT_EQ(m.captured(1), c.nota) << c.nome;
    }
}

TEST(LogSviluppo, OltreUnMegabyteRicominciaETieneIlPrecedente)
{
    const QString percorso = Generale::FileLogSviluppo();
    // A leftover ".1" from an earlier run could satisfy the size check below without any rotation.
    QFile::remove(percorso + QStringLiteral(".1"));
    {
        // The inner block closes the file, so all 1048577 bytes, one more than a megabyte, are on
        // disk before the next note looks at the size.
        QFile pieno(percorso);
        ASSERT_TRUE(pieno.open(QIODevice::WriteOnly));
        pieno.write(QByteArray((1 << 20) + 1, 'x'));
    }
    Generale::AnnotaSviluppo(QStringLiteral("dopo"));
    EXPECT_EQ(QFile(percorso + QStringLiteral(".1")).size(), (1 << 20) + 1);
    EXPECT_TRUE(LogSviluppo().endsWith(QStringLiteral(" dopo\n")));
    // The new line alone takes 29 bytes: 23 of date and time, a space, "dopo" and the line end. A
    // log that still held the old content would be over a million.
    EXPECT_LT(QFile(percorso).size(), 100);
}

// Counts the calls of one member; the others keep the answers of the base class.
class TavoliFinti : public ServiziTavoli
{
public:
    void MostraDimCarte() override { ++chiamate; }
    int chiamate = 0;
};

TEST(Registro, IlServizioRegistratoRispondeEDopoDiLuiIlProvvisorio)
{
    TavoliFinti tavoli;
    ServiziTavoli::Registra(&tavoli);
    EXPECT_EQ(&ServiziTavoli::Attuali(), &tavoli);
    ServiziTavoli::Attuali().MostraDimCarte();
    EXPECT_EQ(tavoli.chiamate, 1);
    ServiziTavoli::Registra(nullptr);
    EXPECT_EQ(&ServiziTavoli::Attuali(), &ServiziTavoli::Provvisori());
    // The main window's stand-in is its own, with the shutdown and the reconnection it lacks.
    EXPECT_EQ(&ServiziPrincipali::Attuali(), &ServiziPrincipali::Provvisori());
}

// A lobby played whole: records the member of each concern that was called.
class LobbyIntera : public ServiziLobby
{
public:
    QWidget* Finestra() override
    {
        chiamate << QStringLiteral("Finestra");
        return nullptr;
    }
    void ScriviUtente(const QString&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, uint8_t) override
    {
        chiamate << QStringLiteral("ScriviUtente");
    }
    void CambiaStanza(int16_t, uint8_t, int32_t) override { chiamate << QStringLiteral("CambiaStanza"); }
    void ScriviChat(const QString&, const QString&, bool) override { chiamate << QStringLiteral("ScriviChat"); }
    bool IsNemico(const QString&) override
    {
        chiamate << QStringLiteral("IsNemico");
        return true;
    }
    void Bannalo() override { chiamate << QStringLiteral("Bannalo"); }
    uint8_t GestisciErroriIscrizioni(uint8_t) override
    {
        chiamate << QStringLiteral("GestisciErroriIscrizioni");
        return 6;
    }
    QStringList chiamate;
};

// Only the users and tables lists, as a test of the list messages needs.
class SoloElenchi : public ElenchiLobby
{
public:
    void ScriviUtente(const QString& chi, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool, uint8_t) override
    {
        utenti << chi;
    }
    QStringList utenti;
};

// One member of each concern, as the lower folders call them.
void ChiamaOgniConcerno()
{
    // The order of the calls matters: the test of the whole lobby compares the recorded names with
    // this sequence.
    ServiziLobby& lobby = ServiziLobby::Attuali();
    lobby.Finestra();
    lobby.ScriviUtente(QStringLiteral("Mario"), 2, 0, 0, 0, 0, 0, true, 0);
    lobby.CambiaStanza(3, 0, 0);
    lobby.ScriviChat(QStringLiteral("Mario"), QStringLiteral("ciao"), false);
    lobby.IsNemico(QStringLiteral("Mario"));
    lobby.Bannalo();
    lobby.GestisciErroriIscrizioni(3);
}

TEST(Registro, LaLobbyRegistrataInteraRispondePerOgniConcerno)
{
    LobbyIntera lobby;
    ServiziLobby::Registra(&lobby);
    ChiamaOgniConcerno();
    EXPECT_EQ(lobby.chiamate,
              (QStringList{QStringLiteral("Finestra"), QStringLiteral("ScriviUtente"), QStringLiteral("CambiaStanza"),
                           QStringLiteral("ScriviChat"), QStringLiteral("IsNemico"), QStringLiteral("Bannalo"),
                           QStringLiteral("GestisciErroriIscrizioni")}));
    EXPECT_TRUE(ServiziLobby::Attuali().IsNemico(QStringLiteral("Mario")));

    // One call withdraws the lobby from every concern: the same seven calls then leave its list
    // empty.
    ServiziLobby::Registra(nullptr);
    lobby.chiamate.clear();
    ChiamaOgniConcerno();
    EXPECT_TRUE(lobby.chiamate.isEmpty());
    EXPECT_FALSE(ServiziLobby::Attuali().IsNemico(QStringLiteral("Mario")));
    EXPECT_EQ(ServiziLobby::Attuali().GestisciErroriIscrizioni(3), 3);
}

TEST(Registro, UnConcernoRegistratoDaSoloRispondeSenzaIlResto)
{
    SoloElenchi elenchi;
    // Registered through its own concern only, yet reached through ServiziLobby::Attuali(), which
    // therefore passes each call on to whoever holds that concern.
    ElenchiLobby::Registra(&elenchi);
    ChiamaOgniConcerno();
    EXPECT_EQ(elenchi.utenti, QStringList{QStringLiteral("Mario")});
    EXPECT_EQ(ServiziLobby::Attuali().Finestra(), nullptr);

    // Over a lobby registered whole, a concern registered after it takes only its own members.
    LobbyIntera lobby;
    ServiziLobby::Registra(&lobby);
    // The order counts: the later registration takes the lists over from the lobby. "Mario" is in
    // `utenti` twice afterwards, once from the earlier round and once from this one.
    ElenchiLobby::Registra(&elenchi);
    ChiamaOgniConcerno();
    EXPECT_EQ(elenchi.utenti, (QStringList{QStringLiteral("Mario"), QStringLiteral("Mario")}));
    EXPECT_FALSE(lobby.chiamate.contains(QStringLiteral("ScriviUtente")));
    EXPECT_TRUE(lobby.chiamate.contains(QStringLiteral("ScriviChat")));
    // Withdrawing the whole lobby also removes the lists registered separately, so no pointer to
    // `elenchi` remains when the test ends.
    ServiziLobby::Registra(nullptr);
    EXPECT_EQ(&ElenchiLobby::Attuali(), &ElenchiLobby::Provvisori());
}

} // namespace
