// Every server message with a reader, one table of cases per group of messages: the message
// written by hand from its layout and the calls its owners must receive, in order. Table 12 has
// four players and the user on seat 1 (absolute seat s is relative seat (s + 3) mod 4); table 34
// has two players and the user on seat 0; table 99 has no window.
#include "cards/TavoloCarte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"
#include "common/ServiziComunita.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "protocol/Generale_Ricezione.h"
#include "tests/protocol/AmbienteRicezione.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

struct Caso
{
    const char* nome;
    QByteArray messaggio;
    QStringList chiamate;
    // The state before the message, and the checks after it.
    std::function<void(Finti::Proprietari&)> prima = {};
    std::function<void()> dopo = {};
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

std::string Nome(const ::testing::TestParamInfo<Caso>& info)
{
    return info.param.nome;
}

class Catalogo : public AmbienteRicezione, public ::testing::WithParamInterface<Caso>
{
protected:
    void Verifica()
    {
        const Caso& caso = GetParam();
        if (caso.prima)
            caso.prima(proprietari);
        EXPECT_EQ(Leggi(caso.messaggio), caso.chiamate);
        if (caso.dopo)
            caso.dopo();
    }
};

void Handshake(Finti::Proprietari&)
{
    StatoSessione::AttesaSaluto();
    Generale::flgPrimoAvvio = true;
    StatoSessione::LogOut();
}

void Stanze(int quante)
{
    Generale::ElencoStanze.clear();
    for (int i = 1; i <= quante; ++i)
        Generale::ElencoStanze.push_back({static_cast<int16_t>(i), QStringLiteral("S%1").arg(i), 0, 0});
    Generale::NumeroStanze = quante;
}

// ---- Hello, room and connection messages ----

class Connessione : public Catalogo
{
};

TEST_P(Connessione, Caso)
{
    Verifica();
}

const QStringList VersioneBuona = {"CreaPac(2, 85, [])", "Main.AbilitaLogin()"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, Connessione, ::testing::Values(
    Caso{"SalutoStessaVersione", Messaggio(0, 9999, "0100 0000 0000"), VersioneBuona, Handshake, [] {
        EXPECT_EQ(Generale::VersioneServer[0], 1);
        EXPECT_FALSE(Generale::flgPrimoAvvio);
        // The room list or the welcome ends the handshake.
        EXPECT_TRUE(Generale::flgAttesaHandshake);
    }},
    Caso{"SalutoVersionePiuVecchia", Messaggio(0, 9999, "0000 0900 0900"), VersioneBuona, Handshake},
    Caso{"SalutoVersioneZeroRifiuta", Messaggio(0, 9999, "0000 0000 0000"), {"Main.ConnessioneRifiutata()"}, Handshake},
    Caso{"SalutoMajorPiuNuovo", Messaggio(0, 9999, "0200 0000 0000"), {"Main.AvviaAggiornamento(2, 0, 0)"}, Handshake},
    Caso{"SalutoMinorPiuNuovo", Messaggio(0, 9999, "0100 0A00 0000"), {"Main.AvviaAggiornamento(1, 10, 0)"}, Handshake},
    Caso{"SalutoRevisionePiuNuova", Messaggio(0, 9999, "0100 0000 0100"), {"Main.AvviaAggiornamento(1, 0, 1)"},
         Handshake},
    Caso{"SalutoDiKeepAlive", Messaggio(0, 9999, "0500 0000 0000"), {}, {},
         [] { EXPECT_EQ(Generale::VersioneServer[0], 0); }},
    Caso{"SalutoDuranteLAggiornamento", Messaggio(0, 9999, "0500 0000 0000"), {},
         [](Finti::Proprietari& p) { Handshake(p); StatoSessione::InizioAggiornamento(); }},
    Caso{"SalutoDopoUnaRiconnessione", Messaggio(0, 9999, "0100 0000 0000"), {"Main.EffettuaLogin()"},
         [](Finti::Proprietari&) { StatoSessione::AttesaSaluto(); StatoSessione::InizioRiconnessione(); },
         [] { EXPECT_FALSE(Generale::flgAttesaHandshake); }},
    Caso{"SalutoRiconnessioneAlPrimoAvvio", Messaggio(0, 9999, "0100 0000 0000"), VersioneBuona,
         [](Finti::Proprietari& p) { Handshake(p); StatoSessione::InizioRiconnessione(); }},
    Caso{"ListaStanzeApreIlLogin", Messaggio(0, 149, "0200 48616C6C00 0100 0A00 0000 5361726100 0200 0500 0100"),
         {"Lobby.ScriviStanze(2, true, {1:Hall:10:0 2:Sara:5:1})", "Main.ScaricaInizializza()",
          "Mostra(login, false, 0, nessuno)"},
         Handshake, [] {
             EXPECT_FALSE(Generale::flgAttesaHandshake);
             EXPECT_EQ(Generale::NumeroStanze, 2);
         }},
    Caso{"ListaStanzeDaLoggato", Messaggio(0, 149, "0100 48616C6C00 0100 0A00 0000"),
         {"Lobby.ScriviStanze(1, true, {1:Hall:10:0})", "Main.ScaricaInizializza()"},
         [](Finti::Proprietari& p) { Handshake(p); StatoSessione::LoginAccettato(); }},
    Caso{"ListaStanzeRiconnettendo", Messaggio(0, 149, "0100 48616C6C00 0100 0A00 0000"),
         {"Lobby.ScriviStanze(1, true, {1:Hall:10:0})"},
         [](Finti::Proprietari& p) { Handshake(p); StatoSessione::InizioRiconnessione(); }},
    Caso{"ListaStanzeDopoLHandshake", Messaggio(0, 149, "0100 48616C6C00 0100 0A00 0000"),
         {"Lobby.ScriviStanze(1, false, {1:Hall:10:0})"}},
    Caso{"ListaStanzeVuotaLasciaLeStanze", Messaggio(0, 149, "0000"),
         {"Lobby.ScriviStanze(0, true, {1:S1:0:0})", "Main.ScaricaInizializza()"},
         [](Finti::Proprietari& p) { Handshake(p); StatoSessione::LoginAccettato(); Stanze(1); },
         [] {
             EXPECT_EQ(Generale::NumeroStanze, 1);
             EXPECT_FALSE(Generale::flgAttesaHandshake);
         }},
    Caso{"ListaStanzeSiRiduce", Messaggio(0, 149, "0300 4100 0700 0000 0000 4200 0800 0000 0000 4300 0900 0000 0000"),
         {"Lobby.ScriviStanze(3, false, {7:A:0:0 8:B:0:0 9:C:0:0})"}, [](Finti::Proprietari&) { Stanze(5); },
         [] { EXPECT_EQ(Generale::NumeroStanze, 3); }},
    Caso{"BenvenutoApreIlLogin", Messaggio(0, 1000), {"Main.ScaricaInizializza()", "Mostra(login, false, 0, nessuno)"},
         Handshake, [] { EXPECT_FALSE(Generale::flgAttesaHandshake); }},
    Caso{"BenvenutoDopoLHandshake", Messaggio(0, 1000), {}},
    Caso{"CambiaStanza", Messaggio(0, 148, "0300 02 04000000"), {"Lobby.CambiaStanza(3, 2, 4)"}},
    Caso{"InfoStanza", Messaggio(0, 150, "01 02000000 E8030000"), {"Lobby.ScriviInfoStanza(1, 2, 1000)"}},
    Caso{"FineSessioneDelServer", Messaggio(0, 84, "53455256455200"),
         {"Box[nessuno,modale]([dichiaro] ServerFermatoManutenzione)", "Main.LasciaSferanza()"}},
    Caso{"FineSessioneDaUnoStaff", Messaggio(0, 84, "5A696F00"),
         {"Box[nessuno,modale]([dichiaro] CacciatoServerDa Zio)", "Main.LasciaSferanza()"}},
    Caso{"AvvisoDiScadenza", Messaggio(0, 200, "0100"),
         {"Avviso(Server_1, AvvisiScadenza(0), true, 5, false, false)", "Lobby.MostraAssociati()"}},
    Caso{"AvvisoDieci", Messaggio(0, 200, "0A00"), {"Avviso(Server_1, AvvisiScadenza(9), true, 5, false, false)"}},
    Caso{"Tipo86SoloIntestazione", Messaggio(0, 86), {}},
    Caso{"Tipo86ConAltro", Messaggio(0, 86, "FFFF"), {}}), Nome);
// clang-format on

// ---- Lobby lists ----

class Liste : public Catalogo
{
};

TEST_P(Liste, Caso)
{
    Verifica();
}

const QStringList InizioTavoli = {"Lobby.RedrawTavoli(false)", "Lobby.CancellaTavoli()"};
const QStringList FineTavoli = {"Lobby.SortTavoli()", "Lobby.RedrawTavoli(true)", "Lobby.RefreshTavoli()"};
const QStringList FineUtenti = {"Lobby.SortUtenti()", "Lobby.RedrawUtenti(true)", "Lobby.RefreshUtenti()",
                                "Lobby.SelezionaUtente(, false)"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, Liste, ::testing::Values(
    Caso{"TavoliNessuno", Messaggio(0, 77, "00000000"), InizioTavoli + QStringList{"Lobby.SetTavoli(0)"} + FineTavoli},
    Caso{"TavoliDue", Messaggio(0, 77, "02000000 02 0C000000 03 04 01 0500 66 22000000 01 02 00 FFFF"),
         InizioTavoli + QStringList{"Lobby.SetTavoli(2)", "Lobby.ScriviTavolo(2, 12, 3, 4, 1, 5)",
                                    "Lobby.ScriviTavolo(102, 34, 1, 2, 0, -1)"} + FineTavoli},
    // The count is shown as carried; the records there are are written, however many it names.
    Caso{"TavoliCinqueSenzaRecord", Messaggio(0, 77, "05000000"),
         InizioTavoli + QStringList{"Lobby.SetTavoli(5)"} + FineTavoli},
    Caso{"TavoliTreConUnRecord", Messaggio(0, 77, "03000000 02 0C000000 03 04 01 0500"),
         InizioTavoli + QStringList{"Lobby.SetTavoli(3)", "Lobby.ScriviTavolo(2, 12, 3, 4, 1, 5)"} + FineTavoli},
    Caso{"TavoliContoNegativo", Messaggio(0, 77, "FFFFFFFF 02 0C000000 03 04 01 0500"),
         InizioTavoli + QStringList{"Lobby.SetTavoli(-1)", "Lobby.ScriviTavolo(2, 12, 3, 4, 1, 5)"} + FineTavoli},
    Caso{"Utenti", Messaggio(0, 78, "02000000 416E6E6100 02 01 0A 05 00 03 07 426F6200 05 00 FF 00 01 14 00"),
         QStringList{"Lobby.RedrawUtenti(false)", "Lobby.CancellaUtenti()", "Lobby.SetConnessi(2)",
                     "Lobby.ScriviUtente(Anna, 2, 1, 10, 5, 0, 3, false, 7)",
                     "Lobby.ScriviUtente(Bob, 5, 0, 255, 0, 1, 20, false, 0)"} + FineUtenti},
    Caso{"UtentiNessuno", Messaggio(0, 78, "00000000"),
         QStringList{"Lobby.RedrawUtenti(false)", "Lobby.CancellaUtenti()", "Lobby.SetConnessi(0)"} + FineUtenti},
    Caso{"UtentiContoNegativo", Messaggio(0, 78, "FFFFFFFF"),
         QStringList{"Lobby.RedrawUtenti(false)", "Lobby.CancellaUtenti()", "Lobby.SetConnessi(-1)"} + FineUtenti},
    Caso{"TavoliDiUnUtente", Messaggio(0, 80, "02 02 0C000000 00 66 22000000 01 6176617461722E6A706700"),
         {"Lobby.CancellaTavoliUtente()", "Lobby.ElencaTavoli(2, [2 102], [12 34], [0 1], avatar.jpg)"}},
    Caso{"TavoliDiUnUtenteNessuno", Messaggio(0, 80, "00 00"),
         {"Lobby.CancellaTavoliUtente()", "Lobby.ElencaTavoli(0, [], [], [], )"}},
    Caso{"TavoliDiUnUtenteDieci", Messaggio(0, 80, "0A 020100000000 020200000000 020300000000 020400000000"
                                                   "020500000000 020600000000 020700000000 020800000000"
                                                   "020900000000 020A00000000 00"),
         {"Lobby.CancellaTavoliUtente()",
          "Lobby.ElencaTavoli(10, [2 2 2 2 2 2 2 2 2 2], [1 2 3 4 5 6 7 8 9 10], [0 0 0 0 0 0 0 0 0 0], )"}},
    Caso{"TrovaUtenteLibero", Messaggio(0, 151, "0300 00000000 00"), {"Lobby.TrovaUtente(3, 0, 0)"}},
    Caso{"TrovaUtenteAlTavolo", Messaggio(0, 151, "0200 D2040000 01"), {"Lobby.TrovaUtente(2, 1234, 1)"}},
    Caso{"ListaTornei", Messaggio(0, 129, "AABB"), {"Lobby.GestisciPacchetti(15, 129, <15 byte>)"}},
    Caso{"Torneo137", Messaggio(0, 137), {"Lobby.GestisciPacchetti(13, 137, <13 byte>)"}},
    Caso{"ListaAmici", Messaggio(0, 158, "00"), {"Lobby.GestisciPacchetti(14, 158, <14 byte>)"}},
    Caso{"Bacheca", Messaggio(0, 160, "0102"), {"Lobby.GestisciPacchetti(15, 160, <15 byte>)"}}), Nome);
// clang-format on

// ---- Table requests and table window messages ----

class RichiesteTavolo : public Catalogo
{
};

TEST_P(RichiesteTavolo, Caso)
{
    Verifica();
}

void RichiestaInCorso(Finti::Proprietari&)
{
    Generale::flgRichiestaInCorso = true;
}

auto Richiesta(bool attesa)
{
    return [attesa] { EXPECT_EQ(Generale::flgRichiestaInCorso, attesa); };
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, RichiesteTavolo, ::testing::Values(
    Caso{"TavoloAperto", Messaggio(99, 67, "02 0000 D507 3C 04 00 2C010000 00 02"),
         {"Tavoli.ApriTavolo(2, true, [99 2005 60 4 2 0 300])"}, RichiestaInCorso, Richiesta(false)},
    Caso{"TavoloApertoGiaAperto", Messaggio(12, 67, "02 0000 0300 1E 02 01 00000000 00 01"),
         {"Tavoli.ApriTavolo(2, true, [12 3 30 2 1 1 0])"}},
    Caso{"TavoloApertoDiTorneoIgnorato", Messaggio(99, 67, "66 0000 D507 3C 04 00 2C010000 00 02"), {},
         RichiestaInCorso, Richiesta(true)},
    Caso{"TavoloApertoCortoDiTorneoIgnorato", Messaggio(12, 67, "66"), {}, RichiestaInCorso, Richiesta(true)},
    Caso{"TavoloRifiutato", Messaggio(0, 67, "02 0000 0000 00 00 00 00000000 01 00"),
         {"Box[nessuno]([dichiaro] CoppiaRifiutata)"}, RichiestaInCorso, Richiesta(false)},
    Caso{"EsitoUtenteNonConnesso", Messaggio(0, 68, "21"), {"Box[nessuno]([dichiaro] UtenteRichiestaNoConnesso)"},
         RichiestaInCorso, Richiesta(true)},
    Caso{"Esito44", Messaggio(0, 68, "2C"),
         {"Box[nessuno](Impossibile giocare con il compagno selezionato su tavoli a punti)"}, RichiestaInCorso,
         Richiesta(true)},
    Caso{"Esito65NonMostraNulla", Messaggio(0, 68, "41"), {}, RichiestaInCorso, Richiesta(true)},
    Caso{"EsitoNessunaRichiesta", Messaggio(0, 68, "42"), {"Box[nessuno]([dichiaro] NessunaRichiestaPendente)"}},
    Caso{"EsitoUtenteNonTrovato", Messaggio(0, 68, "81"),
         {"Box[nessuno]([dichiaro] UtenteNoConnesso|[dichiaro] VerificareNome)"}, RichiestaInCorso, Richiesta(false)},
    Caso{"EsitoRichiestaAttiva", Messaggio(0, 68, "83"),
         {"Box[nessuno]([dichiaro] RichiestaAttiva|[dichiaro] PrimaAnnullarePendente)"}, {}, Richiesta(true)},
    Caso{"EsitoSala137", Messaggio(0, 68, "89"), {"Box[nessuno]([dichiaro] RichiestaNoTavoliSala)"},
         RichiestaInCorso, Richiesta(false)},
    Caso{"EsitoListaNera", Messaggio(0, 68, "8F"),
         {"Box[nessuno](Il giocatore selezionato è nella tua lista nera, non puoi invitarlo.)"}},
    Caso{"EsitoSconosciuto", Messaggio(0, 68, "C8"), {"Box[nessuno](Errore 200)"}, RichiestaInCorso,
         Richiesta(false)},
    Caso{"PersoneDelTavolo", Messaggio(12, 76, "02 416E6E6100 01 426F6200 02 00"),
         {"Tavolo12.ElencaOsservatori(2, 0, [Anna,Bob], [1 2])"}},
    Caso{"PersoneConOsservatori", Messaggio(12, 76, "01 416E6E6100 01 02 43696100 01 44616E00 00"),
         {"Tavolo12.ElencaOsservatori(1, 2, [Anna,Cia,Dan], [1 1 0])"}},
    Caso{"PersoneDiUnTavoloSenzaFinestra", Messaggio(99, 76, "02 416E6E6100 01 426F6200 02 01 43696100 01"),
         {"Lobby.ElencaUtentiChat(2, [Anna,Bob,Cia], [1 2 1])"}},
    Caso{"GiocatoreDisconnesso", Messaggio(12, 81, "03"), {"Tavolo12.Disconnessione(3, true, false)"}},
    Caso{"GiocatoreRientrato", Messaggio(34, 82, "01"), {"Tavolo34.Disconnessione(1, false, false)"}},
    Caso{"Espulso", Messaggio(12, 83, "5A696F00"), {"Tavolo12.NotificaKick(Zio)"}},
    Caso{"Osservatori", Messaggio(12, 85, "02 43696100 01 44616E00 00"),
         {"Tavolo12.ElencaOsservatori(0, 2, [Cia,Dan], [1 0])"}},
    Caso{"TavoloChiuso", Messaggio(34, 88), {"Tavoli.ScaricaTavolo(1)"}},
    Caso{"InTurnoDiUnAltro", Messaggio(12, 89, "03"), {"Tavolo12.SetInTurno(1)"}},
    Caso{"InTurnoIlPrimo", Messaggio(12, 89, "01"), {"Tavolo12.SetInTurno(3)"}},
    Caso{"InTurnoATavoloDaDue", Messaggio(34, 89, "02"), {"Tavolo34.SetInTurno(1)"}},
    Caso{"Rivincita", Messaggio(12, 147, "02 416E6E6100 00 01 426F6200 00 02"), {"Tavolo12.Rivincita(<27 byte>)"}}), Nome);
// clang-format on

// ---- Account, profile, mail and prizes ----

class Account : public Catalogo
{
};

TEST_P(Account, Caso)
{
    Verifica();
}

const char* Profilo = "426F6200"
                      "30312F30322F3139393000 4D00 626F622E6A706700 7800 4D4900 4D696C616E6F00 4369616F00"
                      "41 42 23000000 43 32303234FF FF 01020304 E8030000 09"
                      "0A000000 14000000 1E000000 28000000 32000000 3C000000 00 00000000 00";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, Account, ::testing::Values(
    Caso{"PasswordCambiata", Messaggio(0, 75, "00"), {"Box[lobby]([dichiaro] ModificaPasswordEffettuata)"}, {},
         [] { EXPECT_EQ(Generale::PasswordUtente, QStringLiteral("nuova")); }},
    Caso{"PasswordNonCambiata", Messaggio(0, 75, "03"),
         {"Box[lobby]([dichiaro] ModificaPasswordFallita|[dichiaro] VerificaDati)"}, {},
         [] { EXPECT_EQ(Generale::PasswordUtente, QStringLiteral("segreto")); }},
    Caso{"AvatarNonCancellato", Messaggio(0, 87, "01"),
         {"Box[nessuno]([dichiaro] ErrCancellaAvatar|[dichiaro] ProvaDiNuovo)"}},
    Caso{"ListaMail", Messaggio(0, 161, "0102"), {"Comunita.GestisciPacchetti(15, 161, <15 byte>)"}},
    Caso{"Mail", Messaggio(0, 162), {"Comunita.GestisciPacchetti(13, 162, <13 byte>)"}},
    Caso{"NessunPremio", Messaggio(0, 164, "0000"), {"Box[nessuno](Per ora non ci sono premi disponibili.)"}},
    Caso{"PremiNegativi", Messaggio(0, 164, "FFFF"), {"Box[nessuno](Per ora non ci sono premi disponibili.)"}},
    Caso{"Premi", Messaggio(0, 164, "0200 0100 0000 0500 64000000 0200 0000 0300 00000000"),
         {"Comunita.SettaPremi(2, [1 0 5 100] [2 0 3 0])", "Comunita.ChiudiProfilo()"}},
    Caso{"AcquistoDiUnTurista", Messaggio(0, 165, "32000000"),
         {"Comunita.AggiornaFiorini(50)", "Lobby.SetPulsanti()", "Box[negozio](Operazione effettuata.)"},
         [](Finti::Proprietari&) { Generale::TipoUtente = 1; }, [] { EXPECT_EQ(Generale::TipoUtente, 2); }},
    Caso{"AcquistoDiUnModeratore", Messaggio(0, 165, "32000000"),
         {"Comunita.AggiornaFiorini(50)", "Box[negozio](Operazione effettuata.)"},
         [](Finti::Proprietari&) { Generale::TipoUtente = 4; }, [] { EXPECT_EQ(Generale::TipoUtente, 4); }},
    Caso{"Profilo", Messaggio(0, 201, Profilo),
         {"Comunita.ChiudiProfilo()",
          "Comunita.SettaDati(Bob, [01/02/1990,M,bob.jpg,x,MI,Milano,Ciao,A,B,2024,,C,35,9], [1 2 3 4], 1000)",
          "Comunita.SetParametri()", "Mostra(profilo, false, 0, nessuno)"},
         {}, [] {
             EXPECT_EQ(Generale::TitoliProfilo0[2], 10);
             EXPECT_EQ(Generale::TitoliProfilo2[2], 20);
             EXPECT_EQ(Generale::TitoliProfilo4[2], 30);
             EXPECT_EQ(Generale::TitoliProfilo3[2], 40);
             EXPECT_EQ(Generale::TitoliProfilo5[2], 50);
             EXPECT_EQ(Generale::TitoliProfilo1[2], 60);
         }}), Nome);
// clang-format on

// ---- Login result and generic result ----

class Esiti : public Catalogo
{
};

TEST_P(Esiti, Caso)
{
    Verifica();
}

// The setting the protocol keeps, and the shared menu's item that shows it.
bool MailDisattiva()
{
    const bool disattiva = Impostazioni::MailDisattiva();
    EXPECT_EQ(frmMenu::Predefinita().mnuMailDisattiva->isChecked(), disattiva) << "the menu shows another value";
    return disattiva;
}

auto SpuntaMail(bool spuntata)
{
    return [spuntata](Finti::Proprietari&) { Impostazioni::ImpostaMailDisattiva(spuntata); };
}

void LoginInviato(Finti::Proprietari&)
{
    StatoSessione::LoginInviato();
}

auto Utente(const char* nick, const char* password)
{
    return [nick, password] {
        EXPECT_FALSE(Generale::flgLoginInviato);
        EXPECT_EQ(Generale::NickUtente, QString::fromLatin1(nick));
        EXPECT_EQ(Generale::PasswordUtente, QString::fromLatin1(password));
    };
}

auto Testo(int azione, int esito, const char* testo)
{
    return [azione, esito, testo](Finti::Proprietari&) {
        Generale::TestiErrore[azione][esito] = QString::fromUtf8(testo);
    };
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, Esiti, ::testing::Values(
    Caso{"LoginAmmessoMessaggiSpenti", Messaggio(0, 0, "00 2A000000 0300 04 00"),
         {"Main.LogIn()"}, LoginInviato, [] {
             EXPECT_TRUE(MailDisattiva());
             EXPECT_EQ(Generale::IDUtente, 42);
             EXPECT_EQ(Generale::StanzaCorrente, 3);
             EXPECT_EQ(Generale::TipoUtente, 4);
             EXPECT_FALSE(Generale::flgLoginInviato);
         }},
    Caso{"LoginAmmessoMessaggiAttivi", Messaggio(0, 0, "00 2A000000 0100 02 01"),
         {"Main.LogIn()"}, SpuntaMail(true), [] { EXPECT_FALSE(MailDisattiva()); }},
    Caso{"LoginGiaConnesso", Messaggio(0, 0, "01"), {"Box[login,modale](MessaggiLogin(1))"}, LoginInviato,
         Utente("Anna", "segreto")},
    Caso{"LoginPasswordErrata", Messaggio(0, 0, "02 FFFFFFFF"), {"Box[login,modale](MessaggiLogin(2))"}},
    Caso{"LoginPasswordErrata3", Messaggio(0, 0, "03"), {"Box[login,modale](MessaggiLogin(3))"}},
    Caso{"LoginAbbonamento", Messaggio(0, 0, "04"), {"Box[login,modale](MessaggiLogin(4))"}, LoginInviato,
         Utente("Anna", "segreto")},
    Caso{"LoginCondizioni", Messaggio(0, 0, "08"), {"Box[login,modale](MessaggiLogin(8))"}},
    Caso{"LoginSospeso", Messaggio(0, 0, "09"),
         {"Box[login,modale]([dichiaro] SospesoAbbandoni|[dichiaro] RiattivazioneAccount)"}, LoginInviato,
         Utente("", "")},
    Caso{"LoginTroppiTuristi", Messaggio(0, 0, "0A"), {"Box[login,modale]([Generico] TroppiTuristi)"}, LoginInviato,
         Utente("", "")},
    Caso{"LoginSconosciuto", Messaggio(0, 0, "C8"), {"Box[login,modale](MessaggiLogin(0))"}, LoginInviato,
         Utente("", "")},
    Caso{"EsitoDelTurno", Messaggio(0, -4096, "1700 05"), {}},
    Caso{"EsitoDeiTavoliDiUnUtente", Messaggio(0, -4096, "2E00"), {}},
    Caso{"EsitoMessaggiInterni", Messaggio(0, -4096, "5F00"), {}, {}, [] { EXPECT_TRUE(MailDisattiva()); }},
    Caso{"EsitoMessaggiInterniDiNuovo", Messaggio(0, -4096, "5F00 00"), {}, SpuntaMail(true),
         [] { EXPECT_FALSE(MailDisattiva()); }},
    Caso{"EsitoIscrizioneGestitaDallaLobby", Messaggio(0, -4096, "4A00 06"), {"Lobby.GestisciErroriIscrizioni(6)"}},
    Caso{"EsitoIscrizioneCambiata", Messaggio(0, -4096, "4A00 02"),
         {"Lobby.GestisciErroriIscrizioni(2)", "Box[nessuno](ID azione 74|Codice errore 255)"},
         [](Finti::Proprietari& p) { p.lobby.iscrizioni[2] = 255; }},
    Caso{"EsitoMailLetta", Messaggio(0, -4096, "5E00 00"), {"Comunita.Ricarica()"}},
    Caso{"EsitoMailNonLetta", Messaggio(0, -4096, "5E00 01"), {"Box[nessuno](ID azione 94|Codice errore 1)"}},
    Caso{"EsitoListaMailRifiutata", Messaggio(0, -4096, "5C00 01"),
         {"Comunita.ListaMailRifiutata()", "Box[nessuno](ID azione 92|Codice errore 1)"}},
    Caso{"EsitoMailInviata", Messaggio(0, -4096, "5D00 00"),
         {"Comunita.EsitoInviaMail(0)", "Box[nessuno](Messaggio inviato)"}, Testo(93, 0, "Messaggio inviato")},
    Caso{"EsitoMailInviataSenzaTesto", Messaggio(0, -4096, "5D00 00"),
         {"Comunita.EsitoInviaMail(0)", "Box[nessuno](ID azione 93|Codice errore 0)"}},
    Caso{"EsitoMailRifiutata", Messaggio(0, -4096, "5D00 05"),
         {"Comunita.EsitoInviaMail(5)", "Box[nessuno](ID azione 93|Codice errore 5)"}},
    Caso{"EsitoNuoviMessaggi", Messaggio(0, -4096, "6000 00"), {"Lobby.SetNuoviMessaggi(true)"}},
    Caso{"EsitoNuoviMessaggiErrore", Messaggio(0, -4096, "6000 04"), {"Box[nessuno](ID azione 96|Codice errore 4)"}},
    Caso{"EsitoTavoloNellaHall", Messaggio(0, -4096, "4500 01"),
         {"Box[nessuno](Non è possibile aprire tavoli nella Hall.|Clicca sul pulsante 'Lista sale' in alto a destra "
          "per accedere alle altre sale.)", "Main.ScaricaInizializza()"},
         [](Finti::Proprietari& p) { Testo(69, 1, "Dal file")(p); Generale::StanzaCorrente = 1; }},
    Caso{"EsitoTavoloInUnaSala", Messaggio(0, -4096, "4500 01"),
         {"Box[nessuno](Dal file)", "Main.ScaricaInizializza()"}, Testo(69, 1, "Dal file")},
    Caso{"EsitoVaiTavolo", Messaggio(0, -4096, "2D00 03"),
         {"Box[nessuno](ID azione 45|Codice errore 3)", "Main.ScaricaInizializza()"}},
    Caso{"EsitoTavoloPrivatoRifiutato", Messaggio(0, -4096, "0F00 01"),
         {"Box[nessuno](ID azione 15|Codice errore 1)", "Main.ScaricaInizializza()"}},
    Caso{"EsitoConAcapo", Messaggio(0, -4096, "1000 02"), {"Box[nessuno](Prima|Dopo [BR] resta)"},
         Testo(16, 2, "Prima[br]Dopo [BR] resta")},
    Caso{"EsitoInvitoScaduto", Messaggio(0, -4096, "2200 09"), {"Box[nessuno](ID azione 34|Codice errore 9)"},
         RichiestaInCorso, Richiesta(false)},
    Caso{"EsitoInvitoAltro", Messaggio(0, -4096, "2200 08"), {"Box[nessuno](ID azione 34|Codice errore 8)"},
         RichiestaInCorso, Richiesta(true)}), Nome);
// clang-format on

// ---- Seats, players, chat and table detail ----

class PostiEChat : public Catalogo
{
};

TEST_P(PostiEChat, Caso)
{
    Verifica();
}

void Nemico(Finti::Proprietari& p)
{
    p.lobby.nemici.insert(QStringLiteral("zio"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, PostiEChat, ::testing::Values(
    Caso{"PostoConcesso", Messaggio(12, 2, "00"), {}},
    Caso{"PostoInUso", Messaggio(12, 2, "01"), {"Tavolo12.ResetPosto()", "Box[tavolo12]([dichiaro] TavoloInUso)"}},
    Caso{"PostoSenzaPunti", Messaggio(12, 2, "05"),
         {"Tavolo12.ResetPosto()", "Box[tavolo12]([Generico] NoPuntixTavolo)"}},
    Caso{"PostoNonPuoi", Messaggio(12, 2, "08"), {"Tavolo12.ResetPosto()", "Box[tavolo12]([dichiaro] NonPuoi)"}},
    Caso{"PostoPocheFiches", Messaggio(12, 2, "0B"),
         {"Tavolo12.ResetPosto()", "Box[tavolo12]([dichiaro] PocheFiches|[dichiaro] NoLimiteIngresso)"}},
    Caso{"PostoListaNera", Messaggio(34, 2, "11"),
         {"Tavolo34.ResetPosto()", "Box[tavolo34](Non puoi sederti perchè sei nella lista nera del giocatore che ha "
          "aperto il tavolo)"}},
    Caso{"PostoOltre", Messaggio(12, 2, "FF"), {"Tavolo12.ResetPosto()", "Box[tavolo12]([dichiaro] NonPuoi)"}},
    Caso{"GiocatoreSeduto", Messaggio(12, 3, "426F6200 02 00000000 0A 05 01 C5 00 07 626F622E6A706700"),
         {"Tavolo12.AggiungiGiocatore(2, Bob, 10, 5, 1, 197, 0, 7, bob.jpg)"}},
    Caso{"GiocatoreSedutoSenzaNome", Messaggio(12, 3, "00 03 FFFFFFFF 01 02 03 04 05 06 00"),
         {"Tavolo12.AggiungiGiocatore(3, , 1, 2, 3, 4, 5, 6, )"}},
    Caso{"ConnessoPerso", Messaggio(12, 10, "83"), {"Tavolo12.Connesso(2, false)"}},
    Caso{"ConnessoDiNuovo", Messaggio(12, 10, "03"), {"Tavolo12.Connesso(2, true)"}},
    Caso{"ChatDellaSala", Messaggio(0, 11, "00 03 416E6E6100 6369616F00 5A696F00 7800 426F6200 63686520627275 74746F00"),
         {"Lobby.ScriviChat(Anna, ciao, false)", "Lobby.ScriviChat(Bob, che ******, false)"}, Nemico},
    Caso{"ChatDellaSalaVuota", Messaggio(0, 11, "00 00"), {}},
    Caso{"MessaggioPrivato", Messaggio(0, 11, "01 426F6200 62727574746F00"), {"Lobby.ScriviMessaggio(Bob, ******, false)"}},
    Caso{"MessaggioPrivatoDiUnNemico", Messaggio(0, 11, "01 5A696F00"), {}, Nemico},
    Caso{"ChatDelTavolo", Messaggio(12, 11, "02 426F6200 62727574746F00"), {"Tavolo12.ScriviChat(Bob, ******)"}},
    Caso{"ChatTipo3", Messaggio(0, 11, "03 FFFF"), {}},
    Caso{"ChatTipo9", Messaggio(0, 11, "09"), {}},
    Caso{"AvvisoConTitolo", Messaggio(0, 11, "04 07 546974 6F6C6F00 546573746F00"),
         {"Avviso(Titolo, Testo, false, 7, false, false)"}},
    Caso{"AvvisoFirmato", Messaggio(0, 11, "05 537461666600 4369616F00"),
         {"Avviso(Staff, Ciao, true, 5, false, false)"}},
    Caso{"Tipo22", Messaggio(12, 22, "0102"), {}},
    Caso{"DettaglioTavolo", Messaggio(99, 23, "00 416E6E6100 03 426F6200 05 D204 43696100 07 44616E00 FF 6400 "
                                              "3C 04 D507 01 2C010000"),
         {"Lobby.ScriviInfo(2, [,Anna,Bob,Cia,Dan,,,,,], [0 1234 100 3 7 5 255 0 0 0], [60 4 2005 1 99 300])"}},
    Caso{"GiocatoreUscito", Messaggio(12, 27, "03"), {"Tavolo12.RimuoviGiocatore(3, false)"}}), Nome);
// clang-format on

// ---- Play ----

class Gioco : public Catalogo
{
};

TEST_P(Gioco, Caso)
{
    Verifica();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, Gioco, ::testing::Values(
    Caso{"ErroreCarteFuoriPasso", Messaggio(12, 43, "00 07"),
         {"Tavolo12.DisattivaCarte(false)", "Tavolo12.SetRefresh()",
          "Box[tavolo12](Errore nella visualizzazione delle carte. Aggiornamento del tavolo in corso.)",
          "CreaPac(2, 2, [12])"}},
    Caso{"ErroreCarteFuoriPasso9", Messaggio(34, 43, "FF 09"),
         {"Tavolo34.DisattivaCarte(false)", "Tavolo34.SetRefresh()",
          "Box[tavolo34](Errore nella visualizzazione delle carte. Aggiornamento del tavolo in corso.)",
          "CreaPac(2, 2, [34])"}},
    Caso{"ErroreNonTuoTurno", Messaggio(12, 43, "00 01"),
         {"Box[tavolo12](MessaggiGioco(0))", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"ErroreSenzaTesto", Messaggio(12, 43, "00 0C"),
         {"Box[tavolo12](MessaggiGioco(11))", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"ErrorePinella", Messaggio(12, 43, "00 14"),
         {"Box[tavolo12](MessaggiGioco(19))", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"PescaGliScarti", Messaggio(12, 44, "02 03 05 12 35"),
         {"Tavolo12.Pesca(1, false, [3 5 18 53])", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"PescaDalMazzo", Messaggio(12, 45, "01 0A"),
         {"Tavolo12.Pesca(0, true, [1 10])", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"CalaTreCarte", Messaggio(12, 46, "01 03 0505 0207 3509 7800 2D00"),
         {"Tavolo12.GiocaCarte(0, 3, [5 5 2 7 53 9], -1)", "Tavolo12.SetPuntiTerra(120, 45)",
          "Tavolo12.DisattivaCarte(false)"}},
    Caso{"PrendeIlPozzetto", Messaggio(12, 47, "03 02 0A 0B"),
         {"Tavolo12.PrendiCarte(2, 2, [10 11])", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"PozzettoVuoto", Messaggio(12, 47, "03 00"), {"Tavolo12.DisattivaCarte(false)"}},
    Caso{"AttaccaAlGiocoAvversario", Messaggio(12, 48, "02 01 01 290D 6400 0000"),
         {"Tavolo12.AttaccaCarte(1, 1, 1, [41 13])", "Tavolo12.SetPuntiTerra(100, 0)",
          "Tavolo12.DisattivaCarte(false)"}},
    Caso{"Scarta", Messaggio(12, 49, "01 20"),
         {"Tavolo12.DisattivaCarte(true)", "Tavolo12.Scarta(0, 32, -1)", "Tavolo12.DisattivaCarte(false)"}},
    Caso{"AltriPescanoDalMazzo", Messaggio(12, 50, "00"), {"Tavolo12.Pesca(3, true, [1 0])"}},
    Caso{"AltriPescanoGliScarti", Messaggio(12, 51, "02 03"), {"Tavolo12.Pesca(1, false, [3 0 0 0])"}},
    Caso{"AltriPrendonoIlPozzetto", Messaggio(12, 52, "03 0B"),
         {"Tavolo12.PrendiCarte(2, 11, [11 0 0 0 0 0 0 0 0 0 0])"}},
    Caso{"AltriPozzettoVuoto", Messaggio(12, 52, "03 00"), {}},
    Caso{"InizioDelProprioTurno", Messaggio(12, 53, "01"), {"Tavolo12.InizioTurno(0)"}},
    Caso{"InizioTurnoDiUnAltro", Messaggio(34, 53, "01"), {"Tavolo34.InizioTurno(1)"}},
    Caso{"Punteggi", Messaggio(12, 54, "02 01 00 10 1E00 B400 9600 E803 00 00 01 01 0000 6400 6400 F401"),
         {"Tavolo12.MostraPunteggi([2 1 0 16 30 180 150 1000 0 0 1 1 0 100 100 500])"}},
    Caso{"FinePartitaADue", Messaggio(34, 55, "00 E803 6400 FF 01000000 02000000 03000000 04000000"),
         {"Tavolo34.FinePartita(<35 byte>)"}},
    Caso{"FinePartitaAQuattroConAbbandono", Messaggio(12, 55, "02 0000 0000 03 " "0100000002000000030000000400000005000000"
                                                              "060000000700000008000000"),
         {"Tavolo12.FinePartita(<51 byte>)"}}), Nome);
// clang-format on

// ---- New hands, table state, table opening, seat recovery, avatar result and invitations ----

class TavoloNuovo : public Catalogo
{
};

TEST_P(TavoloNuovo, Caso)
{
    Verifica();
}

// Table 34, the user watching: Bob on seat 0 with 5 cards, Cia on seat 1 with 4 and the pozzetto;
// team 0 with one meld, team 1 with none; two discards; turn 3 of hand 2 of game 1, seat 1 in turn,
// 15 s spent, the player in turn has drawn.
const char* StatoOsservato = "02"
                             "0A 05 01 45 00 07 426F6200 05 00 00 00"
                             "03 02 00 05 00 01 43696100 04 01 01 632E6A706700"
                             "9600 00 01 03 0505 0606 0707"
                             "5A00 01 00"
                             "02 0A 0B"
                             "03 0200 01000000 01"
                             "0F00 01";

const QStringList FineStato = {"Tavolo34.ServiPozzetti(true)",       "Tavolo34.RefreshLabel()",
                               "Tavolo34.ImpostaPescato(1)",         "Tavolo34.ImpostaVelocita(0.2)",
                               "Main.SetPercentualeInizializza(95)", "Mostra(tavolo34, false, 0, nessuno)",
                               "Main.ScaricaInizializza()",          "Tavolo34.MostraTutorial()",
                               "Tavolo34.SetAprendo(false)"};

// Table 12 with the user (Anna) on seat 3 and Bob on seat 0, 11 cards each; team 1 (the user's)
// has a meld and its pozzetto, team 0 has neither; no discards, no hand running.
const char* StatoGiocatore = "02"
                             "01 02 03 04 05 06 416E6E6100 0B 03 00 00"
                             "00 00 00 00 00 00 426F6200 0B 00 01 00"
                             "6400 00 00"
                             "1400 01 01 03 0808 0909 0A0A"
                             "00"
                             "00 0000 00000000 00"
                             "0000 00";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Messaggi, TavoloNuovo, ::testing::Values(
    Caso{"ManoPerIlGiocatore", Messaggio(12, 56, "0A 01 02 03 04 05 06 07 08 09 0B 0C 01"),
         {"Tavolo12.ResetTavolo()", "Tavolo12.ServiCarte([0 1 2 3 4 5 6 7 8 9 11 12], 0, 10)",
          "Tavolo12.InizioTurno(0)"}},
    Caso{"ManoPerLOsservatore", Messaggio(12, 59, "0A 02"),
         {"Tavolo12.ResetTavolo()", "Tavolo12.ServiCarte([0 0 0 0 0 0 0 0 0 0 0 0], 2, 10)",
          "Tavolo12.InizioTurno(2)"}},
    Caso{"StatoPerUnOsservatore", Messaggio(34, 57, StatoOsservato),
         QStringList{"Tavolo34.SetAprendo(true)", "Tavolo34.AzzeraTavolo()", "Tavolo34.AggiornaOffsetTempo(15)",
                     "Tavolo34.ImpostaVelocita(2)", "Main.SetPercentualeInizializza(70)",
                     "Tavolo34.AggiungiGiocatore(0, Bob, 10, 5, 1, 69, 0, 7, )", "Tavolo34.HaPresoIlPozzetto(0, 0)",
                     "Tavolo34.AggiungiGiocatore(1, Cia, 3, 2, 0, 5, 0, 1, c.jpg)",
                     "Tavolo34.HaPresoIlPozzetto(1, 1)", "Tavolo34.Pesca(0, true, [5 0 0 0 0 0])",
                     "Tavolo34.Pesca(1, true, [4 0 0 0 0])", "Main.SetPercentualeInizializza(80)",
                     "Tavolo34.SettaPunteggio(0, 150)", "Tavolo34.SettaPozzetto(0, 0)",
                     "Tavolo34.GiocaCarte(4, 3, [5 5 6 6 7 7], -1)", "Tavolo34.SettaPunteggio(1, 90)",
                     "Tavolo34.SettaPozzetto(1, 1)", "Tavolo34.Scarta(4, 10, 0)", "Tavolo34.Scarta(4, 11, 0)",
                     "Main.SetPercentualeInizializza(90)", "Tavolo34.AggiornaStatoPartita(3, 2, 1, 1)"} + FineStato},
    Caso{"StatoPerUnGiocatoreDellaSquadraUno", Messaggio(12, 57, StatoGiocatore),
         {"Tavolo12.SetAprendo(true)", "Tavolo12.AzzeraTavolo()", "Tavolo12.AggiornaOffsetTempo(0)",
          "Tavolo12.ImpostaVelocita(2)", "Main.SetPercentualeInizializza(70)",
          "Tavolo12.AggiungiGiocatore(3, Anna, 1, 2, 3, 4, 5, 6, )", "Tavolo12.HaPresoIlPozzetto(3, 0)",
          "Tavolo12.AggiungiGiocatore(0, Bob, 0, 0, 0, 0, 0, 0, )", "Tavolo12.HaPresoIlPozzetto(0, 1)",
          "Tavolo12.Pesca(1, true, [11 0 0 0 0 0 0 0 0 0 0 0])",
          "Tavolo12.Pesca(0, true, [11 0 0 0 0 0 0 0 0 0 0 0])", "Main.SetPercentualeInizializza(80)",
          "Tavolo12.SettaPunteggio(0, 100)", "Tavolo12.SettaPozzetto(1, 0)",
          "Tavolo12.SettaPunteggio(1, 20)", "Tavolo12.SettaPozzetto(0, 1)",
          "Tavolo12.GiocaCarte(4, 3, [8 8 9 9 10 10], -1)", "Main.SetPercentualeInizializza(90)",
          "Tavolo12.AggiornaStatoPartita(0, 0, 0, 0)", "Tavolo12.ServiPozzetti(true)", "Tavolo12.RefreshLabel()",
          "Tavolo12.ImpostaPescato(0)", "Tavolo12.ImpostaVelocita(0.2)", "Main.SetPercentualeInizializza(95)", "Mostra(tavolo12, false, 0, nessuno)",
          "Main.ScaricaInizializza()", "Tavolo12.MostraTutorial()", "Tavolo12.SetAprendo(false)"}},
    Caso{"AperturaDiUnTavolo", Messaggio(99, 58, "02 3C 04 D507 00 2C010000"),
         {"Tavoli.ApriTavolo(2, false, [99 2005 60 4 0 0 300])"}},
    Caso{"AperturaDiUnTavoloDiTorneo", Messaggio(99, 58, "66 1E 02 0300 01 00000000"),
         {"Tavoli.ApriTavolo(102, false, [99 3 30 2 0 1 0])"}},
    Caso{"AperturaDiUnAltroGioco", Messaggio(99, 58, "07 1E 02 0300 01 00000000"), {}},
    Caso{"AperturaDiUnTavoloGiaAperto", Messaggio(12, 58, "07 1E 02 0300 01 00000000"),
         {"PortaInPrimoPiano(tavolo12)"}},
    // What a type ignores, or does without its fields, it does for a short message too.
    Caso{"AperturaCortaDiUnTavoloGiaAperto", Messaggio(12, 58), {"PortaInPrimoPiano(tavolo12)"}},
    Caso{"AperturaCortaDiUnAltroGioco", Messaggio(99, 58, "07"), {}},
    Caso{"AperturaCortaNellaLobby", Messaggio(0, 58, "02"), {}},
    Caso{"AperturaConTuttiGliSlotPieni", Messaggio(99, 58, "02 3C 04 D507 00 2C010000"),
         {"Tavoli.ApriTavolo(2, false, [99 2005 60 4 0 0 300])"}, [](Finti::Proprietari& p) { p.tavoli.pieni = true; }},
    Caso{"RecuperoDelPosto", Messaggio(12, 61, "0B 01 02 03 04 05 06 07 08 09 0A 0B 01"),
         {"Tavolo12.ImpostaVelocita(2)", "Tavolo12.RecuperoPosto(11, [1 2 3 4 5 6 7 8 9 10 11], 1)",
          "Tavolo12.ImpostaVelocita(0.2)"}},
    Caso{"RecuperoDelPostoSenzaCarte", Messaggio(34, 61, "00 01"),
         {"Tavolo34.ImpostaVelocita(2)", "Tavolo34.RecuperoPosto(0, [], 1)", "Tavolo34.ImpostaVelocita(0.2)"}},
    Caso{"AvatarCaricato", Messaggio(0, 62, "00"),
         {"Comunita.ChiudiUploadImmagine()", "Box[nessuno]([dichiaro] AvatarCaricato)"},
         [](Finti::Proprietari&) { Generale::AvatarInAttesa = QByteArray("\xFF\xD8\xFF\xD9"); },
         [] {
             // The accepted picture is the own avatar of the cache now.
             QFile file(Generale::FileAvatarProprio());
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             EXPECT_EQ(file.readAll(), QByteArray("\xFF\xD8\xFF\xD9"));
             file.remove();
         }},
    Caso{"AvatarNonCaricato", Messaggio(0, 62, "03"),
         {"Box[upload]([dichiaro] ErrCaricaAvatar|[dichiaro] SalvaDiNuovoAvatar)"},
         [](Finti::Proprietari&) { Generale::AvatarInAttesa = QByteArray("\xFF\xD8\xFF\xD9"); }},
    // An answer that no upload waits for answers nothing.
    Caso{"EsitoAvatarSenzaCaricamento", Messaggio(0, 62, "00"), {}},
    Caso{"InvitoInCoppia", Messaggio(0, 65, "02 00 D507 3C 00 01 2C010000 0300 5A696F00"),
         {"Conferma[1, 2, Zio, 2005, 60, 1, 3, 300]"}},
    Caso{"InvitoDiUnAltroGioco", Messaggio(0, 65, "05 00 D507 3C 00 01 2C010000 0300 5A696F00"), {}},
    Caso{"InvitoCortoDiUnAltroGioco", Messaggio(0, 65, "05 00 D507"), {}},
    Caso{"RichiestaInCoppiaInAttesa", Messaggio(0, 66, "02 00 01 5A696F00"), {"Conferma[3, 2, Zio, 0, 1]"}},
    Caso{"RichiestaInCoppiaAltroStato", Messaggio(0, 66, "02 01 01 5A696F00"), {}},
    Caso{"RichiestaInCoppiaCortaAltroStato", Messaggio(0, 66, "02 01"), {}}), Nome);
// clang-format on

// A card table whose window lays no pictures: what it is asked to lay it writes down, with how
// the cards of both tables would move then, and the state of the hand it fails to lay.
class CarteSenzaFigure : public TavoloCarte
{
public:
    explicit CarteSenzaFigure(const TavoloCarte& altro) : altro_(altro) {}
    void AzzeraTavolo() override {}
    void HaPresoIlPozzetto(uint8_t, uint8_t) override {}
    void SettaPozzetto(uint8_t, uint8_t) override {}
    void Scarta(uint8_t, int16_t, int16_t) override {}
    void Pesca(uint8_t, bool, std::span<const int16_t>) override
    {
        voli.push_back({VoliAnimati(), altro_.VoliAnimati()});
    }
    void AggiornaStatoPartita(uint8_t, int16_t, int32_t, uint8_t) override
    {
        throw ErroreVB(Errori::IndiceFuoriIntervallo, QStringLiteral("AggiornaStatoPartita"));
    }
    // This table's flights and the other table's, at each draw laid.
    std::vector<std::pair<bool, bool>> voli;

private:
    const TavoloCarte& altro_;
};

// A window in a slot with a card table of its own, as the table window holds one.
class FinestraConCarte : public QWidget, public FinestraConTavolo
{
public:
    FinestraConCarte(int slot, int32_t idTavolo, std::unique_ptr<TavoloCarte> carte)
        : slot_(slot), carte_(std::move(carte))
    {
        carte_->IDTavolo = idTavolo;
        carte_->NumeroGiocatori = 2;
        Generale::FinestreTavolo[slot_] = this;
        Generale::IDTavoli[slot_] = idTavolo;
    }
    ~FinestraConCarte() override
    {
        Generale::FinestreTavolo[slot_] = nullptr;
        Generale::IDTavoli[slot_] = 0;
    }
    TavoloCarte& Carte() override { return *carte_; }

private:
    int slot_;
    std::unique_ptr<TavoloCarte> carte_;
};

// A table's state is laid with its cards jumping on that table alone: the cards of another table
// fly on meanwhile, and after a state that failed half-way both tables fly again.
TEST_F(TavoloNuovo, LoStatoDiUnTavoloNonCambiaIVoliDiUnAltro)
{
    FinestraConCarte altro(2, 56, std::make_unique<TavoloCarte>());
    auto proprie = std::make_unique<CarteSenzaFigure>(altro.Carte());
    CarteSenzaFigure& carte = *proprie;
    FinestraConCarte finestra(3, 78, std::move(proprie));
    ASSERT_EQ(&Generale::Tavolo(3), &carte);
    ASSERT_TRUE(altro.Carte().VoliAnimati());

    EXPECT_EQ(Errore(Messaggio(78, 57, StatoOsservato)), Errori::IndiceFuoriIntervallo);
    using Voli = std::pair<bool, bool>;
    EXPECT_EQ(carte.voli, (std::vector<Voli>{{false, true}, {false, true}}))
        << "while the state is laid this table's cards jump, the other table's fly";
    EXPECT_TRUE(carte.VoliAnimati()) << "the table whose state failed flies again";
    EXPECT_TRUE(altro.Carte().VoliAnimati());
}

// ---- The avatar's deletion removes the cached picture ----

class AvatarCancellato : public AmbienteRicezione
{
protected:
    void SetUp() override
    {
        AmbienteRicezione::SetUp();
        ASSERT_TRUE(cartella.isValid());
        vecchioPercorso_ = Generale::PercorsoApp;
        Generale::PercorsoApp = cartella.path();
        QDir().mkpath(cartella.path() + QStringLiteral("/immagini/avatar"));
    }
    void TearDown() override
    {
        Generale::PercorsoApp = vecchioPercorso_;
        AmbienteRicezione::TearDown();
    }

    QTemporaryDir cartella;

private:
    QString vecchioPercorso_;
};

TEST_F(AvatarCancellato, CancellaLImmagineDelProprioAvatar)
{
    const QString file = Generale::FileAvatarProprio();
    ASSERT_TRUE(file.endsWith(Generale::CalcolaSHA1(QStringLiteral("anna")) + QStringLiteral(".jpg")));
    QFile avatar(file);
    ASSERT_TRUE(avatar.open(QIODevice::WriteOnly));
    avatar.close();
    EXPECT_EQ(Leggi(Messaggio(0, 87, "00")), QStringList({"Box[nessuno]([dichiaro] AvatarCancellato)"}));
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(AvatarCancellato, SenzaImmagineNonCancellaNulla)
{
    EXPECT_EQ(Leggi(Messaggio(0, 87, "00")), QStringList({"Box[nessuno]([dichiaro] AvatarCancellato)"}));
}

} // namespace
