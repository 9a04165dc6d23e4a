// Owners of server messages that only write down what they are asked: the main window, the lobby,
// the table subsystem, the community windows, table windows and the road to the user, all into one
// ordered record of calls, one line each ("Lobby.SetConnessi(3)"). They also check what a caller
// may rely on (seats inside the table, card numbers, array sizes that match their counts) and note
// every breach. Used by the dispatcher's tests and by its fuzz target; no test framework inside.
#pragma once

#include "common/FinestraTavolo.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "protocol/SegnalazioniProtocollo.h"
#include "tests/support/CostruttoreFinto.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace Finti {

// The calls in the order they came, and the breaches of what an owner may rely on.
struct Registro
{
    QStringList chiamate;
    QStringList violazioni;
    // Called for each breach as it is noted (the fuzz target stops there).
    void (*seViolato)(const QString& violazione) = nullptr;

    void Chiama(const QString& chiamata) { chiamate << chiamata; }
    void Controlla(bool condizione, const QString& violazione);
};

Registro& Registrato();

// A table window in a slot, with its public variables.
class Tavolo : public QWidget, public FinestraTavolo
{
public:
    Tavolo(int32_t idTavolo, uint8_t giocatori, uint8_t posto);

    uint8_t Postazione() const override;
    void ImpostaVelocita(float passo) override;
    void ResetPosto() override;
    void AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie, uint8_t abbandoni,
                           uint8_t tipo, uint8_t lvTornei, uint8_t anzianita, const QString& nomeAvatar) override;
    void RimuoviGiocatore(uint8_t chi, bool fine) override;
    void Connesso(int16_t posto, bool connesso) override;
    void Disconnessione(uint8_t chi, bool Stato, bool giranomi) override;
    void ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                           std::span<const uint8_t> Stato) override;
    void SetInTurno(uint8_t posto) override;
    void ScriviChat(const QString& chi, const QString& testo) override;
    void NotificaKick(const QString& daChi) override;
    void Rivincita(const QByteArray& pac) override;
    void DisattivaCarte(bool Disattivo) override;
    void SetRefresh() override;
    void Pesca(uint8_t chi, bool DalMazzo, std::span<const int16_t> quali) override;
    void PrendiCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte) override;
    void GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte, int16_t NumeroGruppo) override;
    void AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte) override;
    void Scarta(uint8_t chi, int16_t cosa, int16_t Index) override;
    void InizioTurno(uint8_t chi) override;
    void SetPuntiTerra(int16_t quanti0, int16_t quanti1) override;
    void MostraPunteggi(std::span<int16_t> ListaValori) override;
    void FinePartita(const QByteArray& puntiFine) override;
    void ResetTavolo() override;
    void AzzeraTavolo() override;
    void ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto) override;
    void SetAprendo(bool aprendo) override;
    void AggiornaOffsetTempo(int16_t TempoTrascorso) override;
    void HaPresoIlPozzetto(uint8_t chi, uint8_t preso) override;
    void SettaPunteggio(uint8_t QualeSquadra, int16_t Punti) override;
    void SettaPozzetto(uint8_t QualeSquadra, uint8_t preso) override;
    void AggiornaStatoPartita(uint8_t turno, int16_t smazzata, int32_t partita, uint8_t diturno) override;
    void ServiPozzetti(bool Due) override;
    void RefreshLabel() override;
    void ImpostaPescato(uint8_t ha_pescato) override;
    void MostraTutorial() override;
    void RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove) override;

private:
    void Chiama(const QString& membro, const QString& argomenti);
    void ControllaPosto(int posto, const char* membro);
    void ControllaCarte(std::span<const int16_t> carte, const char* membro);
};

class Principale : public ServiziPrincipali
{
public:
    Principale();
    void ChiudiSferanza() override;
    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) override;
    QWidget* Finestra() override { return &finestra; }
    void ConnessioneRifiutata() override;
    void AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione) override;
    void AbilitaLogin() override;
    void EffettuaLogin() override;
    void LogIn() override;
    void LasciaSferanza() override;
    void ScaricaInizializza() override;
    void SetPercentualeInizializza(float quanto) override;
    // Stars the word "brutto", as the bad-word list would.
    QString FiltraParolacce(const QString& testo) override;

    QWidget finestra;
};

class Lobby : public ServiziLobby
{
public:
    Lobby();
    QWidget* Finestra() override { return &finestra; }
    void RedrawTavoli(bool attivo) override;
    void RefreshTavoli() override;
    void RedrawUtenti(bool attivo) override;
    void RefreshUtenti() override;
    void CancellaTavoli() override;
    void CancellaUtenti() override;
    void CancellaTavoliUtente() override;
    void SetTavoli(int32_t quanti) override;
    void SetConnessi(int32_t quanti) override;
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info) override;
    void SortTavoli() override;
    void SortUtenti() override;
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override;
    void SelezionaUtente(const QString& chi, bool Parziale) override;
    void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                      const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                      const QString& nomeAvatar) override;
    void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> stato) override;
    void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo) override;
    void ScriviStanze(int16_t NStanze, bool prima) override;
    void ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite) override;
    void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato) override;
    void SetPulsanti() override;
    void MostraAssociati() override;
    void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                    const std::array<int32_t, 6>& Param) override;
    void SetNuoviMessaggi(bool nuovi) override;
    bool IsNemico(const QString& nick) override;
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;
    void ScriviChat(const QString& chi, const QString& testo, bool SonoIo) override;
    void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo) override;
    uint8_t GestisciErroriIscrizioni(uint8_t ErrorCode) override;

    QWidget finestra;
    // Nicks on the black list, in lower case.
    QSet<QString> nemici;
    // The code the tournament sign-up handler gives back for a code; the code itself otherwise.
    std::map<uint8_t, uint8_t> iscrizioni;
};

class Tavoli : public ServiziTavoli
{
public:
    void ApriTavolo(uint8_t gioco, bool chiediPosto, const std::array<int32_t, 7>& parametri) override;
    void ScaricaTavolo(int slot) override;

    // Every slot taken: opening fails as it would.
    bool pieni = false;
};

class Comunita : public ServiziComunita
{
public:
    Comunita();
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista) override;
    void Ricarica() override;
    void EsitoInviaMail(uint8_t esito) override;
    void ListaMailRifiutata() override;
    void ChiudiProfilo() override;
    QWidget* FinestraProfilo() override { return &profilo; }
    void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                   const std::array<int32_t, 4>& listaStat, int32_t saldo) override;
    void SetParametri() override;
    void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi) override;
    void AggiornaFiorini(int32_t quanti) override;
    QWidget* FinestraSpendiFiorini() override { return &negozio; }
    void ChiudiUploadImmagine() override;
    QWidget* FinestraUploadImmagine() override { return &upload; }

    QWidget profilo;
    QWidget negozio;
    QWidget upload;
};

// Writes boxes, notices, questions and shown windows down instead of showing them.
class Utente : public Protocollo::VersoUtente
{
public:
    QString MostraMessaggio(const QString& testo, QWidget* proprietario, bool modo, bool conTimer, int32_t chiudendo,
                            int32_t Buttons) override;
    void MostraAvvisoUrgente(const QString& mittente, const QString& testo, bool modo, uint8_t tipo, bool posiziona,
                             bool condividi) override;
    void CreaConferma(const QVariantList& richiesta) override;
    void Mostra(QWidget* finestra, bool conProprietario, int16_t modale, QWidget* proprietario) override;
    void PortaInPrimoPiano(QWidget* finestra) override;
};

// All the owners at once, registered while the object lives; the sender records CreaPac too.
class Proprietari
{
public:
    Proprietari();
    ~Proprietari();
    Proprietari(const Proprietari&) = delete;
    Proprietari& operator=(const Proprietari&) = delete;

    // Puts a table window into a slot (taking the slot's table id) and gives it back.
    Tavolo& ApriTavolo(int slot, int32_t idTavolo, uint8_t giocatori, uint8_t posto);
    // Empties every slot.
    void ChiudiTavoli();

    Principale principale;
    Lobby lobby;
    Tavoli tavoli;
    Comunita comunita;
    Utente utente;
    CostruttoreFinto invio;
    std::vector<std::unique_ptr<Tavolo>> finestre;
};

// An owner window as the record names it: its object name, or "nessuno".
QString NomeFinestra(QWidget* finestra);

} // namespace Finti
