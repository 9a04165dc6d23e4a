#include "tests/protocol/ProprietariFinti.h"

#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"
#include "protocol/Generale_DatiServer.h"

#include <QVariant>

#include <type_traits>

namespace Finti {

namespace {

QString A(const QString& testo)
{
    // Line breaks become bars so that a text of several lines still gives one line in the
    // register: "a\r\nb" is recorded as a|b. The copy is needed because replace changes the string
    // in place.
    return QString(testo).replace(QLatin1String("\r\n"), QLatin1String("|"));
}

QString A(bool valore)
{
    return valore ? QStringLiteral("true") : QStringLiteral("false");
}

// bool is kept out so that it goes to its own overload and reads true or false. A uint8_t is
// promoted to int here, so 7 is written as 7 and not as a character.
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) QString A(T valore)
{
    return QString::number(valore);
}

QString A(float valore)
{
    return QString::number(valore);
}

// Numbers apart by blanks, texts by commas.
template <typename T> QString A(std::span<T> valori)
{
    QStringList voci;
    // Element types need their overload of A declared above this template, because for types such
    // as int or std::array later ones are not found from here.
    for (const auto& v : valori)
        voci << A(v);
    // The const must be stripped before comparing, or a span of const QString would count as
    // numbers. Results look like [Anna,Bob] and [1 2 3]; an empty span gives [].
    const QChar separatore = std::is_same_v<std::remove_cv_t<T>, QString> ? QLatin1Char(',') : QLatin1Char(' ');
    return QLatin1Char('[') + voci.join(separatore) + QLatin1Char(']');
}

// A std::array is not deduced as a span in a template call, so it needs this step to reach the
// overload above.
template <typename T, size_t N> QString A(const std::array<T, N>& valori)
{
    return A(std::span<const T>(valori));
}

// Only the size is recorded, as in <35 byte>: two messages of equal length give the same text, so
// this line cannot prove their content.
QString A(const QByteArray& messaggio)
{
    return QStringLiteral("<%1 byte>").arg(messaggio.size());
}

QString A(const QVariantList& valori)
{
    QStringList voci;
    // Values pass through QVariant::toString, so one that has no text form shows up as an empty
    // entry between the commas.
    for (const QVariant& v : valori)
        voci << A(v.toString());
    return QLatin1Char('[') + voci.join(QLatin1String(", ")) + QLatin1Char(']');
}

// The fold over the comma operator keeps the arguments in their order, and no arguments give an
// empty text. A new overload of A for a built-in type must be declared above this point to be
// found.
template <typename... T> QString Argomenti(const T&... valori)
{
    QStringList voci;
    ((voci << A(valori)), ...);
    return voci.join(QLatin1String(", "));
}

template <typename... T> void Chiama(const char* chi, const char* membro, const T&... valori)
{
    // The three texts go in with a single arg call, which substitutes them in one pass: a %1
    // inside a chat text is left as it is, where chained calls would replace it.
    Registrato().Chiama(
        QStringLiteral("%1.%2(%3)").arg(QLatin1String(chi), QLatin1String(membro), Argomenti(valori...)));
}

// Both ends are included: 0 and 54 pass, -1 and 55 do not.
bool IsCarta(int carta)
{
    return carta >= 0 && carta <= 54;
}

} // namespace

// Does not throw or return a result, so the caller goes on after a violation and still records its
// call.
void Registro::Controlla(bool condizione, const QString& violazione)
{
    if (condizione)
        return;
    // Added before the callback runs, so that code called from seViolato already finds this
    // violation in the list.
    violazioni << violazione;
    if (seViolato)
        seViolato(violazione);
}

Registro& Registrato()
{
    // One register for the whole process, built on first use. What it holds outlives any single
    // Proprietari, so entries stay until something clears them.
    static Registro registro;
    return registro;
}

QString NomeFinestra(QWidget* finestra)
{
    // A null window is a valid case and reads nessuno. The others are known by their object name,
    // which is why the constructors below set one.
    return finestra ? finestra->objectName() : QStringLiteral("nessuno");
}

// Table window.

Tavolo::Tavolo(int32_t idTavolo, uint8_t giocatori, uint8_t posto)
{
    IDTavolo = idTavolo;
    NumeroGiocatori = giocatori;
    Posto = posto;
    // Gives names such as tavolo1234, so lines that mention a window tell the tables apart.
    setObjectName(QStringLiteral("tavolo%1").arg(idTavolo));
}

// Hides the free Chiama inside this class, so that the line carries the table's number, as in
// Tavolo1234.ResetPosto(). The number goes in first and the two texts together, so percent signs
// in the arguments are not substituted.
void Tavolo::Chiama(const QString& membro, const QString& argomenti)
{
    Registrato().Chiama(QStringLiteral("Tavolo%1.%2(%3)").arg(IDTavolo).arg(membro, argomenti));
}

// Seats count from 0: at a table for two, 0 and 1 pass and 2 is a violation. The int parameter
// takes both the unsigned seats and the int16_t ones, so a negative seat is caught too.
void Tavolo::ControllaPosto(int posto, const char* membro)
{
    Registrato().Controlla(
        posto >= 0 && posto < NumeroGiocatori,
        QStringLiteral("%1: posto %2 di %3").arg(QLatin1String(membro)).arg(posto).arg(NumeroGiocatori));
}

// Reports one violation for each card out of range, not just the first; an empty list passes.
void Tavolo::ControllaCarte(std::span<const int16_t> carte, const char* membro)
{
    for (int16_t carta : carte)
        Registrato().Controlla(IsCarta(carta), QStringLiteral("%1: carta %2").arg(QLatin1String(membro)).arg(carta));
}

uint8_t Tavolo::Postazione() const
{
    return Posto;
}

void Tavolo::ImpostaVelocita(float passo)
{
    Chiama(QStringLiteral("ImpostaVelocita"), Argomenti(passo));
}

void Tavolo::ResetPosto()
{
    Chiama(QStringLiteral("ResetPosto"), {});
}

void Tavolo::AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie, uint8_t abbandoni,
                               uint8_t tipo, uint8_t lvTornei, uint8_t anzianita, const QString& nomeAvatar)
{
    // The seat is checked before the call is recorded, so a callback on the violation runs while
    // the register does not yet show this call.
    ControllaPosto(dove, "AggiungiGiocatore");
    Chiama(QStringLiteral("AggiungiGiocatore"),
           Argomenti(dove, chi, partite, vittorie, abbandoni, tipo, lvTornei, anzianita, nomeAvatar));
}

void Tavolo::RimuoviGiocatore(uint8_t chi, bool fine)
{
    ControllaPosto(chi, "RimuoviGiocatore");
    Chiama(QStringLiteral("RimuoviGiocatore"), Argomenti(chi, fine));
}

void Tavolo::Connesso(int16_t posto, bool connesso)
{
    ControllaPosto(posto, "Connesso");
    Chiama(QStringLiteral("Connesso"), Argomenti(posto, connesso));
}

void Tavolo::Disconnessione(uint8_t chi, bool Stato, bool giranomi)
{
    ControllaPosto(chi, "Disconnessione");
    Chiama(QStringLiteral("Disconnessione"), Argomenti(chi, Stato, giranomi));
}

void Tavolo::ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                               std::span<const uint8_t> Stato)
{
    // Players and spectators share one list, with a state for each name: 4 players and 2
    // spectators need 6 names and 6 states.
    Registrato().Controlla(chi.size() == Stato.size() && chi.size() == size_t(QuantiGioc) + QuantiOss,
                           QStringLiteral("ElencaOsservatori: %1 nomi, %2 stati per %3 + %4")
                               .arg(chi.size())
                               .arg(Stato.size())
                               .arg(QuantiGioc)
                               .arg(QuantiOss));
    Chiama(QStringLiteral("ElencaOsservatori"), Argomenti(QuantiGioc, QuantiOss, chi, Stato));
}

void Tavolo::SetInTurno(uint8_t posto)
{
    ControllaPosto(posto, "SetInTurno");
    Chiama(QStringLiteral("SetInTurno"), Argomenti(posto));
}

void Tavolo::ScriviChat(const QString& chi, const QString& testo)
{
    Chiama(QStringLiteral("ScriviChat"), Argomenti(chi, testo));
}

void Tavolo::NotificaKick(const QString& daChi)
{
    Chiama(QStringLiteral("NotificaKick"), Argomenti(daChi));
}

void Tavolo::Rivincita(const QByteArray& pac)
{
    Chiama(QStringLiteral("Rivincita"), Argomenti(pac));
}

void Tavolo::DisattivaCarte(bool Disattivo)
{
    Chiama(QStringLiteral("DisattivaCarte"), Argomenti(Disattivo));
}

void Tavolo::SetRefresh()
{
    Chiama(QStringLiteral("SetRefresh"), {});
}

void Tavolo::Pesca(uint8_t chi, bool DalMazzo, std::span<const int16_t> quali)
{
    ControllaPosto(chi, "Pesca");
    // The first entry is the number of cards that follow, so 2, 5, 18 is a valid list of three
    // entries. The emptiness test must come first, since the next conditions read quali[0].
    Registrato().Controlla(!quali.empty() && quali[0] >= 0 && quali[0] <= 108 && quali.size() == size_t(quali[0]) + 1,
                           QStringLiteral("Pesca: %1 voci").arg(quali.size()));
    ControllaCarte(quali.subspan(1), "Pesca");
    Chiama(QStringLiteral("Pesca"), Argomenti(chi, DalMazzo, quali));
}

void Tavolo::PrendiCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte)
{
    ControllaPosto(chi, "PrendiCarte");
    // Here the list has no leading count, unlike in Pesca: its size must equal quante. The values
    // are recorded but not checked as cards.
    Registrato().Controlla(listaCarte.size() == quante && quante <= 108,
                           QStringLiteral("PrendiCarte: %1 voci per %2").arg(listaCarte.size()).arg(quante));
    Chiama(QStringLiteral("PrendiCarte"), Argomenti(chi, quante, listaCarte));
}

void Tavolo::GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo)
{
    // Besides the seats of the table, 4 and 5 are accepted: at a table for two, 0, 1, 4 and 5 pass
    // while 2 and 3 are violations.
    Registrato().Controlla(chi < NumeroGiocatori || chi == 4 || chi == 5,
                           QStringLiteral("GiocaCarte: posto %1").arg(chi));
    // Two entries for each unit of quante: 3 needs a list of 6. Only the size is checked, not the
    // values.
    Registrato().Controlla(listaCarte.size() == 2 * size_t(quante),
                           QStringLiteral("GiocaCarte: %1 voci per %2").arg(listaCarte.size()).arg(quante));
    Chiama(QStringLiteral("GiocaCarte"), Argomenti(chi, quante, listaCarte, NumeroGruppo));
}

void Tavolo::AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte)
{
    ControllaPosto(chi, "AttaccaCarte");
    // The same two entries per unit as in GiocaCarte, but the player must be a real seat here.
    Registrato().Controlla(listaCarte.size() == 2 * size_t(quante),
                           QStringLiteral("AttaccaCarte: %1 voci per %2").arg(listaCarte.size()).arg(quante));
    Chiama(QStringLiteral("AttaccaCarte"), Argomenti(chi, dove, quante, listaCarte));
}

void Tavolo::Scarta(uint8_t chi, int16_t cosa, int16_t Index)
{
    // Of the values beyond the seats only 4 is accepted here; 5, which GiocaCarte allows, is a
    // violation.
    Registrato().Controlla(chi < NumeroGiocatori || chi == 4, QStringLiteral("Scarta: posto %1").arg(chi));
    Registrato().Controlla(IsCarta(cosa), QStringLiteral("Scarta: carta %1").arg(cosa));
    Chiama(QStringLiteral("Scarta"), Argomenti(chi, cosa, Index));
}

void Tavolo::InizioTurno(uint8_t chi)
{
    ControllaPosto(chi, "InizioTurno");
    Chiama(QStringLiteral("InizioTurno"), Argomenti(chi));
}

void Tavolo::SetPuntiTerra(int16_t quanti0, int16_t quanti1)
{
    Chiama(QStringLiteral("SetPuntiTerra"), Argomenti(quanti0, quanti1));
}

void Tavolo::MostraPunteggi(std::span<int16_t> ListaValori)
{
    // The size is fixed at 16 whatever the number of players.
    Registrato().Controlla(ListaValori.size() == 16, QStringLiteral("MostraPunteggi: %1 voci").arg(ListaValori.size()));
    Chiama(QStringLiteral("MostraPunteggi"), Argomenti(ListaValori));
}

void Tavolo::FinePartita(const QByteArray& puntiFine)
{
    // A minimum that grows with the table: 35 bytes for two players, 51 for four. Longer messages
    // pass.
    Registrato().Controlla(puntiFine.size() >= 19 + 8 * NumeroGiocatori,
                           QStringLiteral("FinePartita: %1 byte").arg(puntiFine.size()));
    Chiama(QStringLiteral("FinePartita"), Argomenti(puntiFine));
}

void Tavolo::ResetTavolo()
{
    Chiama(QStringLiteral("ResetTavolo"), {});
}

void Tavolo::AzzeraTavolo()
{
    Chiama(QStringLiteral("AzzeraTavolo"), {});
}

void Tavolo::ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
{
    ControllaPosto(primo, "ServiCarte");
    // Exactly 12 entries, all of them cards: unlike in Pesca there is no count in front. The
    // discard comes apart and is held to the same range, so 255 is a violation.
    Registrato().Controlla(lista.size() == 12, QStringLiteral("ServiCarte: %1 voci").arg(lista.size()));
    ControllaCarte(lista, "ServiCarte");
    Registrato().Controlla(IsCarta(scarto), QStringLiteral("ServiCarte: scarto %1").arg(scarto));
    Chiama(QStringLiteral("ServiCarte"), Argomenti(lista, primo, scarto));
}

void Tavolo::SetAprendo(bool aprendo)
{
    Chiama(QStringLiteral("SetAprendo"), Argomenti(aprendo));
}

void Tavolo::AggiornaOffsetTempo(int16_t TempoTrascorso)
{
    Chiama(QStringLiteral("AggiornaOffsetTempo"), Argomenti(TempoTrascorso));
}

void Tavolo::HaPresoIlPozzetto(uint8_t chi, uint8_t preso)
{
    ControllaPosto(chi, "HaPresoIlPozzetto");
    Chiama(QStringLiteral("HaPresoIlPozzetto"), Argomenti(chi, preso));
}

void Tavolo::SettaPunteggio(uint8_t QualeSquadra, int16_t Punti)
{
    // Only 0 and 1 are valid; the parameter is unsigned, so there is no lower bound to test.
    Registrato().Controlla(QualeSquadra <= 1, QStringLiteral("SettaPunteggio: squadra %1").arg(QualeSquadra));
    Chiama(QStringLiteral("SettaPunteggio"), Argomenti(QualeSquadra, Punti));
}

void Tavolo::SettaPozzetto(uint8_t QualeSquadra, uint8_t preso)
{
    Registrato().Controlla(QualeSquadra <= 1, QStringLiteral("SettaPozzetto: squadra %1").arg(QualeSquadra));
    Chiama(QStringLiteral("SettaPozzetto"), Argomenti(QualeSquadra, preso));
}

void Tavolo::AggiornaStatoPartita(uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno)
{
    Chiama(QStringLiteral("AggiornaStatoPartita"), Argomenti(turno, smazzata, partita, diturno));
}

void Tavolo::ServiPozzetti(bool Due)
{
    Chiama(QStringLiteral("ServiPozzetti"), Argomenti(Due));
}

void Tavolo::RefreshLabel()
{
    Chiama(QStringLiteral("RefreshLabel"), {});
}

void Tavolo::ImpostaPescato(uint8_t ha_pescato)
{
    Chiama(QStringLiteral("ImpostaPescato"), Argomenti(ha_pescato));
}

void Tavolo::MostraTutorial()
{
    Chiama(QStringLiteral("MostraTutorial"), {});
}

void Tavolo::RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove)
{
    ControllaPosto(dove, "RecuperoPosto");
    // The list must hold exactly NumCarte cards, with no count in front; zero cards with an empty
    // list pass.
    Registrato().Controlla(listaCarte.size() == NumCarte,
                           QStringLiteral("RecuperoPosto: %1 voci").arg(listaCarte.size()));
    ControllaCarte(listaCarte, "RecuperoPosto");
    Chiama(QStringLiteral("RecuperoPosto"), Argomenti(NumCarte, listaCarte, dove));
}

// Main window.

Principale::Principale()
{
    finestra.setObjectName(QStringLiteral("login"));
}

void Principale::ChiudiSferanza()
{
    Chiama("Main", "ChiudiSferanza");
}

void Principale::RiconnettiSferanza(uint8_t daDove, const QString& messaggio)
{
    Chiama("Main", "RiconnettiSferanza", daDove, messaggio);
}

void Principale::ConnessioneRifiutata()
{
    Chiama("Main", "ConnessioneRifiutata");
}

void Principale::AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione)
{
    Chiama("Main", "AvviaAggiornamento", major, minor, revisione);
}

void Principale::AbilitaLogin()
{
    Chiama("Main", "AbilitaLogin");
}

void Principale::EffettuaLogin()
{
    Chiama("Main", "EffettuaLogin");
}

void Principale::LogIn()
{
    Chiama("Main", "LogIn");
}

void Principale::LasciaSferanza()
{
    Chiama("Main", "LasciaSferanza");
}

void Principale::ScaricaInizializza()
{
    Chiama("Main", "ScaricaInizializza");
}

void Principale::SetPercentualeInizializza(float quanto)
{
    Chiama("Main", "SetPercentualeInizializza", quanto);
}

// A fixed filter with a predictable result, which is not recorded: "Brutto tempo" becomes "******
// tempo". Case is ignored and the word is also replaced inside longer ones.
QString Principale::FiltraParolacce(const QString& testo)
{
    return QString(testo).replace(QLatin1String("brutto"), QLatin1String("******"), Qt::CaseInsensitive);
}

// Lobby.

Lobby::Lobby()
{
    finestra.setObjectName(QStringLiteral("lobby"));
}

void Lobby::RedrawTavoli(bool attivo)
{
    Chiama("Lobby", "RedrawTavoli", attivo);
}

void Lobby::RefreshTavoli()
{
    Chiama("Lobby", "RefreshTavoli");
}

void Lobby::RedrawUtenti(bool attivo)
{
    Chiama("Lobby", "RedrawUtenti", attivo);
}

void Lobby::RefreshUtenti()
{
    Chiama("Lobby", "RefreshUtenti");
}

void Lobby::CancellaTavoli()
{
    Chiama("Lobby", "CancellaTavoli");
}

void Lobby::CancellaUtenti()
{
    Chiama("Lobby", "CancellaUtenti");
}

void Lobby::CancellaTavoliUtente()
{
    Chiama("Lobby", "CancellaTavoliUtente");
}

void Lobby::SetTavoli(int32_t quanti)
{
    Chiama("Lobby", "SetTavoli", quanti);
}

void Lobby::SetConnessi(int32_t quanti)
{
    Chiama("Lobby", "SetConnessi", quanti);
}

void Lobby::ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                         int16_t info)
{
    Chiama("Lobby", "ScriviTavolo", CheGioco, cheTavolo, NGiocanti, nMax, Stato, info);
}

void Lobby::SortTavoli()
{
    Chiama("Lobby", "SortTavoli");
}

void Lobby::SortUtenti()
{
    Chiama("Lobby", "SortUtenti");
}

void Lobby::ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                         uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority)
{
    Chiama("Lobby", "ScriviUtente", chi, tipo, Stato, partite, vittorie, abbandoni, titolo, chat, seniority);
}

void Lobby::SelezionaUtente(const QString& chi, bool Parziale)
{
    Chiama("Lobby", "SelezionaUtente", chi, Parziale);
}

void Lobby::ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                         const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                         const QString& nomeAvatar)
{
    // The arrays have ten places, and those past numTav must be zero in all three: with 3 tables,
    // places 3 to 9 are checked. The loop stops at the first leftover value, and more than 10
    // tables is a violation at once.
    bool vuoti = numTav <= 10;
    for (size_t i = numTav; i < 10 && vuoti; ++i)
        vuoti = qualegioco[i] == 0 && qualeTavolo[i] == 0 && qualiprivati[i] == 0;
    Registrato().Controlla(vuoti, QStringLiteral("ElencaTavoli: %1 tavoli").arg(numTav));
    // Keeps the spans inside the arrays when numTav is over 10. Only the places in use are
    // recorded, while numTav itself is written unclamped.
    const size_t n = std::min<size_t>(numTav, 10);
    Chiama("Lobby", "ElencaTavoli", numTav, std::span<const uint8_t>(qualegioco.data(), n),
           std::span<const int32_t>(qualeTavolo.data(), n), std::span<const uint8_t>(qualiprivati.data(), n),
           nomeAvatar);
}

void Lobby::ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato)
{
    // The lists may be longer than quanti, but must match each other in size. They are recorded
    // whole, not cut to quanti.
    Registrato().Controlla(chi.size() == stato.size() && quanti <= chi.size(),
                           QStringLiteral("ElencaUtentiChat: %1 di %2").arg(quanti).arg(chi.size()));
    Chiama("Lobby", "ElencaUtentiChat", quanti, chi, stato);
}

void Lobby::CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo)
{
    Chiama("Lobby", "CambiaStanza", NewID, accesso, tipo);
}

void Lobby::ScriviStanze(int16_t NStanze, bool prima)
{
    // A positive count must match the global room list; zero and negative values are accepted
    // without comparing.
    Registrato().Controlla(NStanze <= 0 || size_t(NStanze) == Generale::ElencoStanze.size(),
                           QStringLiteral("ScriviStanze: %1 di %2").arg(NStanze).arg(Generale::ElencoStanze.size()));
    // The rooms are not passed in but read from the global list at this moment, so the line shows
    // what the list held when the call came. With no rooms the text is {}.
    QStringList stanze;
    for (const Generale::Stanza& s : Generale::ElencoStanze)
        stanze << QStringLiteral("%1:%2:%3:%4").arg(s.ID).arg(s.Nome).arg(s.Utenti).arg(s.Riservato);
    Chiama("Lobby", "ScriviStanze", NStanze, prima,
           QLatin1Char('{') + stanze.join(QLatin1Char(' ')) + QLatin1Char('}'));
}

void Lobby::ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite)
{
    Chiama("Lobby", "ScriviInfoStanza", accesso, tipo, limite);
}

void Lobby::TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato)
{
    Chiama("Lobby", "TrovaUtente", stanza, idTavolo, privato);
}

void Lobby::SetPulsanti()
{
    Chiama("Lobby", "SetPulsanti");
}

void Lobby::MostraAssociati()
{
    Chiama("Lobby", "MostraAssociati");
}

void Lobby::ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                       const std::array<int32_t, 6>& Param)
{
    Chiama("Lobby", "ScriviInfo", CheGioco, Nome, soldi, Param);
}

void Lobby::SetNuoviMessaggi(bool nuovi)
{
    Chiama("Lobby", "SetNuoviMessaggi", nuovi);
}

bool Lobby::IsNemico(const QString& nick)
{
    // The nickname is lowered before the lookup, so names must be put in nemici in lower case or
    // they never match. The question is not recorded.
    return nemici.contains(nick.toLower());
}

void Lobby::GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista)
{
    // The length passed along must be the real size of the bytes.
    Registrato().Controlla(LPacchetto == lista.size(), QStringLiteral("GestisciPacchetti: %1 byte").arg(LPacchetto));
    Chiama("Lobby", "GestisciPacchetti", LPacchetto, IdAzione, lista);
}

void Lobby::ScriviChat(const QString& chi, const QString& testo, bool SonoIo)
{
    Chiama("Lobby", "ScriviChat", chi, testo, SonoIo);
}

void Lobby::ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo)
{
    Chiama("Lobby", "ScriviMessaggio", chi, testo, SonoIo);
}

uint8_t Lobby::GestisciErroriIscrizioni(uint8_t ErrorCode)
{
    Chiama("Lobby", "GestisciErroriIscrizioni", ErrorCode);
    // A code missing from iscrizioni comes back unchanged; adding an entry there makes the call
    // answer with another code. The call is recorded with the code received, not the answer.
    const auto voce = iscrizioni.find(ErrorCode);
    return voce == iscrizioni.end() ? ErrorCode : voce->second;
}

// Table subsystem.

void Tavoli::ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri)
{
    // Three of the seven parameters are checked: [3] must be 2 or 4, [0] at least 1, and [4] a
    // seat below [3]. With [3] at 2, a seat of 2 is a violation.
    Registrato().Controlla(parametri[3] == 2 || parametri[3] == 4,
                           QStringLiteral("ApriTavolo: %1 giocatori").arg(parametri[3]));
    Registrato().Controlla(parametri[0] >= 1, QStringLiteral("ApriTavolo: tavolo %1").arg(parametri[0]));
    Registrato().Controlla(parametri[4] >= 0 && parametri[4] < parametri[3],
                           QStringLiteral("ApriTavolo: posto %1").arg(parametri[4]));
    Chiama("Tavoli", "ApriTavolo", gioco, chiediPosto, parametri);
    // Setting pieni makes the opening fail. The call is recorded before the throw, so the attempt
    // can still be seen in the register.
    if (pieni)
        throw PassaErrore(ErroreVB::Standard(Errori::IndiceFuoriIntervallo), QStringLiteral("ApriTavolo"));
}

void Tavoli::ScaricaTavolo(int slot)
{
    // Valid slots run from 0 to NumeroSlotTavoli - 1. The call is only recorded: the slot is not
    // emptied, which is the work of ChiudiTavoli.
    Registrato().Controlla(slot >= 0 && slot < Generale::NumeroSlotTavoli,
                           QStringLiteral("ScaricaTavolo: slot %1").arg(slot));
    Chiama("Tavoli", "ScaricaTavolo", slot);
}

// Community windows.

Comunita::Comunita()
{
    // These names are what the register shows when one of the windows is passed to Mostra or
    // PortaInPrimoPiano.
    profilo.setObjectName(QStringLiteral("profilo"));
    negozio.setObjectName(QStringLiteral("negozio"));
    upload.setObjectName(QStringLiteral("upload"));
}

void Comunita::GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista)
{
    Registrato().Controlla(LPacchetto == lista.size(), QStringLiteral("GestisciPacchetti: %1 byte").arg(LPacchetto));
    Chiama("Comunita", "GestisciPacchetti", LPacchetto, IdAzione, lista);
}

void Comunita::Ricarica()
{
    Chiama("Comunita", "Ricarica");
}

void Comunita::ListaMailRifiutata()
{
    Chiama("Comunita", "ListaMailRifiutata");
}

void Comunita::EsitoInviaMail(uint8_t esito)
{
    Chiama("Comunita", "EsitoInviaMail", esito);
}

void Comunita::ChiudiProfilo()
{
    Chiama("Comunita", "ChiudiProfilo");
}

void Comunita::SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                         const std::array<int32_t, 4>& listaStat, int32_t saldo)
{
    Chiama("Comunita", "SettaDati", Nome, CosaScrivo, listaStat, saldo);
}

void Comunita::SetParametri()
{
    Chiama("Comunita", "SetParametri");
}

void Comunita::SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi)
{
    // At least one row is required, and as many rows as NPremi says.
    Registrato().Controlla(NPremi >= 1 && listaPremi.size() == size_t(NPremi),
                           QStringLiteral("SettaPremi: %1 righe per %2").arg(listaPremi.size()).arg(NPremi));
    QStringList righe;
    // Rows become text here because the span overload of A cannot see the one for arrays, declared
    // after it. Two rows read [1 2 3 4] [5 6 7 8].
    for (const auto& riga : listaPremi)
        righe << A(riga);
    Chiama("Comunita", "SettaPremi", NPremi, righe.join(QLatin1Char(' ')));
}

void Comunita::AggiornaFiorini(int32_t quanti)
{
    Chiama("Comunita", "AggiornaFiorini", quanti);
}

void Comunita::ChiudiUploadImmagine()
{
    Chiama("Comunita", "ChiudiUploadImmagine");
}

// The road to the user.

QString Utente::MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer,
                                int32_t chiudendo, int32_t Buttons)
{
    // Only options that differ from the plain box leave a mark: a modal box owned by the lobby
    // reads Box[lobby,modale](testo). For chiudendo the neutral value is -1, so 0 is recorded; for
    // Buttons it is 0.
    QString modi;
    if (modo)
        modi += QStringLiteral(",modale");
    if (conTimer)
        modi += QStringLiteral(",timer");
    if (chiudendo != -1)
        modi += QStringLiteral(",chiude %1").arg(chiudendo);
    if (Buttons != 0)
        modi += QStringLiteral(",pulsanti %1").arg(Buttons);
    Registrato().Chiama(QStringLiteral("Box[%1%2](%3)").arg(NomeFinestra(proprietario), modi, A(testo)));
    // The answer is fixed, and the call returns at once even for a modal box.
    return QStringLiteral("0");
}

void Utente::MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo, bool posiziona,
                                 bool condividi)
{
    Registrato().Chiama(QStringLiteral("Avviso(%1)").arg(Argomenti(mittente, testo, modo, tipo, posiziona, condividi)));
}

void Utente::CreaConferma(const QVariantList& richiesta)
{
    // The list brings its own square brackets, so the line reads Conferma[...] without round ones.
    Registrato().Chiama(QStringLiteral("Conferma%1").arg(A(richiesta)));
}

void Utente::Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario)
{
    // A missing window is a violation, but the line is still recorded with nessuno in its place. A
    // null owner is no violation.
    Registrato().Controlla(finestra != nullptr, QStringLiteral("Mostra senza finestra"));
    Registrato().Chiama(QStringLiteral("Mostra(%1, %2, %3, %4)")
                            .arg(NomeFinestra(finestra), A(conProprietario), A(modale), NomeFinestra(proprietario)));
}

void Utente::PortaInPrimoPiano(QWidget* finestra)
{
    Registrato().Controlla(finestra != nullptr, QStringLiteral("PortaInPrimoPiano senza finestra"));
    Registrato().Chiama(QStringLiteral("PortaInPrimoPiano(%1)").arg(NomeFinestra(finestra)));
}

// All of them.

Proprietari::Proprietari()
{
    // The service points receive the addresses of members, so this object must stay where it is
    // and alive while they are registered.
    ServiziPrincipali::Registra(&principale);
    ServiziLobby::Registra(&lobby);
    ServiziTavoli::Registra(&tavoli);
    ServiziComunita::Registra(&comunita);
    Protocollo::VersoUtente::Registra(&utente);
    // Set before invio is registered, so it is ready for the first packet. The parameters are
    // substituted last, after the two numbers, so percent signs in them stay as they are.
    invio.costruisci = [](int16_t stanza, Generale::AzioneClient azione, const QVariantList& parametri) {
        Registrato().Chiama(
            QStringLiteral("CreaPac(%1, %2, %3)").arg(stanza).arg(Generale::CodiceAzione(azione)).arg(A(parametri)));
    };
    Generale::CostruttorePacchetti::Registra(&invio);
}

Proprietari::~Proprietari()
{
    // Runs before the members are destroyed: first the global table slots let go of the windows,
    // then the services are unregistered in the reverse order of the constructor. No registered
    // pointer is left to a dead object.
    ChiudiTavoli();
    Generale::CostruttorePacchetti::Registra(nullptr);
    Protocollo::VersoUtente::Registra(nullptr);
    ServiziComunita::Registra(nullptr);
    ServiziTavoli::Registra(nullptr);
    ServiziLobby::Registra(nullptr);
    ServiziPrincipali::Registra(nullptr);
}

// The slot is not checked, so it must be between 0 and NumeroSlotTavoli - 1. The returned
// reference lasts until ChiudiTavoli.
Tavolo& Proprietari::ApriTavolo(int slot, int32_t idTavolo, uint8_t giocatori, uint8_t posto)
{
    // finestre owns the window, and the global array holds a bare pointer to it. Because each
    // window is allocated on its own, opening more tables does not move it. Reusing a slot
    // replaces the pointer but keeps the old window alive.
    finestre.push_back(std::make_unique<Tavolo>(idTavolo, giocatori, posto));
    Generale::FinestreTavolo[slot] = finestre.back().get();
    Generale::IDTavoli[slot] = idTavolo;
    return *finestre.back();
}

void Proprietari::ChiudiTavoli()
{
    // Resets all the slots, not just those opened here, with -1 as the table number of a free one.
    // It must come before the windows are destroyed, or the global array would point to freed
    // memory. Calling it again with nothing open does no harm.
    for (int i = 0; i < Generale::NumeroSlotTavoli; ++i) {
        Generale::FinestreTavolo[i] = nullptr;
        Generale::IDTavoli[i] = -1;
        Generale::flgChiudiTavolo[i] = false;
    }
    finestre.clear();
}

} // namespace Finti
