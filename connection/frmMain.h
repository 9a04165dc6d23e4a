// The login window and the owner of the game connection: it holds the one link with the server
// (connection/CollegamentoServer.h) and the reconnection that decides what the link's failures mean
// (connection/RiconnessioneServer.h), and shows what that asks for; it does the log-out and the
// two-stage shutdown, the login request and the accepted login, the self-update download and the
// FTP control; and it answers the lower folders as their main window.
#pragma once

#include "common/ControlloFTP.h"
#include "common/ServiziPrincipali.h"
#include "common/modGestione.h"
#include "connection/CollegamentoServer.h"
#include "connection/RiconnessioneServer.h"
#include "platform/DownloadAsincrono.h"
#include "ui/Superficie.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

class frmMain : public Superficie,
                public ServiziPrincipali,
                public Generale::CaricaFTPMain,
                public modGestione::AvvisoPortachiavi,
                private CollegamentoServer::Titolare,
                private RiconnessioneServer::Vista
{
    Q_OBJECT

    // First of the members, so that it goes last, as the socket always has.
    CollegamentoServer collegamento_{this};
    // What the link's failures mean; it shows what it decides through this window.
    RiconnessioneServer riconnessione_{collegamento_, *this};

public:
    // The loaded window; nullptr before its load and once it has been unloaded.
    static frmMain* Istanza();
    // Loads the window, which runs its load now, unless it is loaded already. When a shutdown was
    // requested before, the window unloads itself at once and the call fails with error 364.
    static frmMain& Carica();

    // Starts reading the login window's pictures ahead of the load, beside the rest of the start-up.
    static void AnticipaFigure();
    // Starts making the login window's cleared picture ahead of the load, in the window colours,
    // which are to be set by then.
    static void AnticipaTela();

    // For tests only: every interval and wait of the connection multiplied by `scala` (1 in the
    // program), so that keep-alive ticks and time-outs pass in a fraction of their time.
    static void ImpostaScalaTempi(double scala);
    static int Tempo(int millisecondi);

    ~frmMain() override;

    // Watches the window across code that lets events run (a wait, a send, closing windows,
    // a report): the final shutdown may run there and unload the window. Interrotta() is true once
    // the window has gone or the final shutdown has begun since the guard was made; whoever sees it
    // returns at once and touches nothing of the window any more.
    class Guardia
    {
    public:
        explicit Guardia(frmMain* finestra);
        bool Interrotta() const;

    private:
        QPointer<frmMain> finestra_;
        bool giaInChiusura_;
    };

    // The link's socket, framing and timers, under the names the program has always had for them.
    ControlloSocket& wskClient() { return collegamento_.wskClient(); }
    Protocollo::TaglioMessaggi& Ricezione() { return collegamento_.Ricezione(); }
    QTimer* tmrLeggi() const { return collegamento_.tmrLeggi(); }
    QTimer* tmrAggiornaLista() const { return collegamento_.tmrAggiornaLista(); }
    QTimer* tmrTimeOut() const { return collegamento_.tmrTimeOut(); }
    QTimer* tmrRiconnessione() const { return collegamento_.tmrRiconnessione(); }

    // The controls.
    DownloadAsincrono AsyncMain;
    std::unique_ptr<ControlloFTP> FTPMain;
    QTimer* tmrChiudiTutto;
    QImage picDefaultAvatar;

    Superficie* cmdTerminate;
    Superficie* cmdMinimize;
    QLabel* lblLostPassword;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    Superficie* cmdLogin;
    Superficie* cmdEsci;
    QCheckBox* chkOspite;
    QLabel* lblOspite;
    QCheckBox* chkRememberMe;
    QLabel* lblRememberMe;
    // The menu words of the window's top band: the options, tools and help menus of the menu holder.
    QLabel* lblMnuOpzioni;
    QLabel* lblMnuStrumenti;
    QLabel* lblMnuAiuto;

    // What the lower folders ask of the main window.
    void ChiudiSferanza() override;
    void RiconnettiSferanza(uint8_t daDove, const QString& messaggio) override
    {
        riconnessione_.RiconnettiSferanza(daDove, messaggio);
    }
    int32_t RisoluzioneX() override { return risoluzioneX_; }
    int32_t RisoluzioneY() override { return risoluzioneY_; }
    QWidget* Finestra() override { return this; }
    int16_t StatoRicordami() override;
    QString UtenteVisitatore() override;
    void OpenBrowser(const QString& URL) override;
    void ConnessioneRifiutata() override { riconnessione_.ConnessioneRifiutata(); }
    void AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione) override;
    void AbilitaLogin() override;
    void EffettuaLogin() override;
    void LogIn() override;
    void LasciaSferanza() override;
    void GestioneLogOut() override;
    void LoginRifiutato() override { riconnessione_.LoginRifiutato(); }
    void ImpostaAggiornaLista(bool acceso) override;
    void MostraInizializza() override;
    void ScaricaInizializza() override;
    void SetPercentualeInizializza(float quanto) override;
    QImage FiguraAvatarPredefinito() override { return picDefaultAvatar; }
    QString FiltraParolacce(const QString& testo) override;

    // The guest account: section "Visitatore" of the settings file, keys "Utente" and "Password".
    QString PasswordVisitatore() const;

    // The link. False when the window went, or the final shutdown began, while it waited for the
    // socket to close (see Guardia).
    bool ChiudiSocket() { return collegamento_.ChiudiSocket(); }
    // The final shutdown; only the shutdown timer's tick calls it.
    void ChiudiSferanza0();

    // The event handlers, public so that tests can drive a timer tick by tick. Those of the socket
    // and of the link's timers that need no window are the link's own.
    void wskClient_Connect() override { riconnessione_.wskClient_Connect(); }
    void wskClient_DataArrival(qint64 bytesTotal) { collegamento_.wskClient_DataArrival(bytesTotal); }
    void wskClient_SendProgress() { collegamento_.wskClient_SendProgress(); }
    void wskClient_SendComplete() { collegamento_.wskClient_SendComplete(); }
    void wskClient_Error(int32_t numero, const QString& descrizione) override
    {
        riconnessione_.wskClient_Error(numero, descrizione);
    }
    void tmrLeggi_Timer() { collegamento_.tmrLeggi_Timer(); }
    void tmrAggiornaLista_Timer() { collegamento_.tmrAggiornaLista_Timer(); }
    void tmrTimeOut_Timer() override { riconnessione_.tmrTimeOut_Timer(); }
    void tmrRiconnessione_Timer() override { riconnessione_.tmrRiconnessione_Timer(); }
    void tmrChiudiTutto_Timer();
    void AsyncMain_AvanzamentoDownload(int64_t ricevuti, int64_t totale);
    void AsyncMain_DownloadFallito();
    void AsyncMain_FileScaricato();
    void cmdLogin_Click();
    void cmdEsci_Click();
    void cmdTerminate_Click();
    void chkOspite_Click();
    void lblOspite_Click();
    void chkRememberMe_Click();
    void lblRememberMe_Click();
    void lblLostPassword_Click();
    // A click on a menu word: its menu drops down under it, or, while that menu is marked open, the
    // mark is cleared instead.
    void lblMnu_Click(QLabel* etichetta);

    // Loads the FTP control that the error reporter uploads through. The reporter asks for it at its
    // first upload: the control's library is large, and a run without a report never needs it.
    void CaricaFTP() override;
    // Tells that the password cannot be remembered, in a box that comes forward, since the lobby
    // opens over it right after the login.
    void AvvisaPortachiavi(const QString& testo) override;

    // The texts of the login refusals and of the move errors, and the login window's drawing
    // that needs the connection (its rounded frame and the product name).
    static void RiempiMessaggi();
    void CompletaAspetto();

    // The load leaves that drawing for the start-up to do once its hello has gone: the window is
    // shown only once the server has answered. It is done at the latest when the window is shown.
    void CompletaAspettoInSospeso();
    // What the load leaves for after the hello: the lobby window (once CaricaDopoLaVista asked for
    // it), the table pictures and the table options window, which nothing shows before the lobby.
    // Each is done once; the login does what is still left before the lobby opens.
    void CaricaDopoIlSaluto();
    // The start-up leaves CaricaDopoIlSaluto, the lobby included, for the event loop's turn after the
    // login window's first paint: what the user waits for is the login window.
    void CaricaDopoLaVista();
    // While the lobby shows, the hidden login window keeps its picture packed and gives back its
    // surface on the display; both are made again, the same, when the window shows again.
    void Riponi();

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    frmMain();
    // A failure of the load that its own steps do not take: said, and the program ends.
    void SegnalaErroreCaricamento();
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_MouseDown(Qt::MouseButton pulsante, int x, int y);
    void Form_MouseMove(Qt::MouseButtons pulsanti, int x, int y);
    void Form_MouseUp();
    void lblLostPassword_MouseMove();
    void PulsantePremuto(Superficie* pulsante, bool premuto);

    // The layout of the login window before the settings are applied, and the frames of its boxes.
    void ImpaginaLogin();
    void ImpaginaMenuLogin();
    void ApplicaImpostazioni();
    void SostituisciUpdater();

    // False when the window went or the final shutdown began during the attempt (see Guardia).
    bool Connetti() { return riconnessione_.Connetti(); }
    // The waits of the window, with events running: false when the window went or the final
    // shutdown began during the wait (see Guardia); the condition is then not asked again.
    [[nodiscard]] bool Attesa(const std::function<bool()>& condizione, int millisecondi);
    [[nodiscard]] bool Pausa(int millisecondi);
    [[nodiscard]] bool CediEventi();
    void AzzeraRicezione(bool azzeraLettura) { collegamento_.AzzeraRicezione(azzeraLettura); }
    // The server or the network ended the link: a reconnection, or a start-up that failed.
    void CollegamentoPerso() override { riconnessione_.CollegamentoPerso(); }

    // False when the window went or the final shutdown began while the windows closed.
    bool ChiudiFinestre(const QStringList& restano);
    void AzzeraTavoli();

    // What the reconnection shows.
    void MostraConnessione() override;
    bool ConnessioneAperta() override;
    bool PassoConnessione() override;
    void TentativoConnessione(int tentativo, bool nuovo) override;
    void ChiudiConnessione() override;
    QString MostraAvviso(const QString& testo, bool sullaFinestra, bool conTimer, int32_t chiudendo) override;
    void ChiudiAvviso(const QString& chiave) override;
    void SvuotaAvvisi() override;
    void RipetiAvvisi() override;
    void MostraLogin() override;
    void LoginAutomatico() override { cmdLogin_Click(); }
    bool ChiudiFinestreSessione() override;
    void MessaggioFinale(const QString& testo, int32_t chiudendo, bool conTimer);
    void MessaggioChiusura();

    void RichiediInfoStanza();
    void RichiediListaAmici();
    void RichiediListaNera();
    void PulisciAvatar();

    void PreparaFinestraDownload();
    void FallimentoAggiornamento();
    bool ScaricaFirma(const QString& indirizzo, QByteArray& firma);

    int32_t risoluzioneX_ = 0;
    int32_t risoluzioneY_ = 0;
    bool flgCaricamento = false;
    bool scaricata_ = false;
    bool aspettoInSospeso_ = false;
    bool opzioniInSospeso_ = false;
    bool immaginiInSospeso_ = false;
    bool lobbyInSospeso_ = false;
    bool attesaVista_ = false;

    // The key of the box that says the password cannot be remembered, once it has been shown.
    QString avvisoPortachiavi_;

    // The self-update: the address of the download running.
    QString indirizzoAggiornamento_;

    // Dragging by the top band and the link's hand pointer.
    bool trascinando_ = false;
    int presaX_ = 0;
    int presaY_ = 0;
    bool manina_ = false;

    // The menu words' marks: set when a word's menu drops down, cleared by a choice in it or by the
    // next click on the word.
    std::array<bool, 3> menuAperto_{};
    std::array<QMetaObject::Connection, 3> sceltaMenu_{};
};

namespace Generale {

// The self-update's phase: 1 from the start of the first download until its first progress
// report, 2 from the start of the full package's download; each progress report replaces it with
// the announced total.
extern int64_t FaseAggiornamento;

} // namespace Generale
