// The question window of play and of the lobby: leaving a running game, a team invitation, a
// cancelled or a pending pair request, leaving the program, a tournament phase, a chat report, a
// rematch, a room change and a found user. One window per question: its kind and values are set
// once, it composes its text, sizes itself to it and centres itself (the rematch stands beside
// the table's result window instead, on screen); its two buttons send the answer to the server
// or call the table window or the lobby, and it closes. The tournament phase, the chat report and
// the rematch count down and close unanswered, sending nothing.
#pragma once

#include "ui/Generale_Conferme.h"
#include "ui/Superficie.h"

#include <QPointer>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <utility>

class QLabel;
class QTimer;

class frmConferma : public Superficie, public FinestraConferma
{
    Q_OBJECT

public:
    frmConferma();
    ~frmConferma() override;

    QWidget* Finestra() override { return this; }
    // Sets the question up, once: stores the kind's values, writes the text, starts the countdown
    // of the urgent kinds and fits the window to its text. A value missing for the kind is error 9.
    void SettaParametri(int CheRichiesta, const QVariantList& parametriRichiesta) override;
    // The window the countdown shows this one over.
    void SetProprietario(QWidget* chi) override;

    // The buttons' captions by kind: the confirming one, then the other.
    static std::pair<QString, QString> Didascalie(int richiesta);

    // The answers; each ends with the window closing, whatever the action did.
    void cmdConferma_Click();
    void cmdCancella_Click();
    // One second of the countdown.
    void tmrUrgente_Timer();

    int Richiesta() const { return Richiesta_; }
    int32_t Secondi() const { return ContaSecondi; }

    // The countdown's length in ticks: the window closes on the tick after the last one.
    static constexpr int32_t SecondiUrgente = 120;
    static constexpr int32_t SecondiRivincita = 10;
    // Pixels between the rematch question and the result window it stands beside.
    static constexpr int DistanzaRisultato = 10;

    QLabel* lblAttenzione;
    QLabel* lblVaria;
    Superficie* cmdConferma;
    Superficie* cmdCancella;
    QTimer* tmrUrgente;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void ImpostaPulsanti(const QString& conferma, const QString& cancella);
    void AdattaFinestra();
    void ScriviTesto(const QString& testo);
    // The table window of IDRiferimento, if it is still open, and its result window, if it has one.
    QWidget* FinestraTavolo() const;
    QWidget* RisultatoTavolo() const;
    // Tells the user that the answer's table has closed, with `seguito` on a line of its own.
    static void TavoloChiuso(const QString& seguito);

    static QString NomeStanza(int32_t stanza);
    static QString NomeTorneo(int32_t id);
    void RispostaInvito(uint8_t risposta) const;
    void UtenteTrovato();

    int Richiesta_ = 0;
    int32_t IDRiferimento = 0;
    int32_t StanzaDestinazione = 0;
    bool flgLogout = false;
    QString NickRichiedente;
    uint8_t Gioco = 0;
    int16_t UscitaOfferta = 0;
    uint8_t TempoOfferto = 0;
    uint8_t Opzione = 0;
    int32_t PinelleOfferte = 0;
    int32_t ContaSecondi = 0;
    QPointer<QWidget> Proprietario;

    bool flgTrascina = false;
    QPoint Trascina;
    bool risposto_ = false;
};

// Every question of play and of the lobby gets a window of its own.
class ConfermeTavoli final : public Generale::FabbricaConferme
{
public:
    std::unique_ptr<FinestraConferma> Nuova() override;
};
