// The hidden menu holder: every pull-down menu of the login window and the lobby is a pop-up of
// its shared instance, opened under a picture or label of the calling window; its options menu
// holds the check marks that the whole program reads as the user's options, and the settings
// file is their copy. One more instance per open table keeps that table's switches.
#pragma once

#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/Impostazioni.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;

class frmMenu : public QWidget
{
    Q_OBJECT

public:
    // Loads the form: its menus with their captions, every check clear but the standard deck's,
    // the staff items hidden until a login says who may see them.
    frmMenu();

    // The shared instance: made on first use, kept until the final shutdown unloads it.
    static frmMenu& Predefinita();
    static void ScaricaPredefinita();

    // The table slot 0-9 and the game kind of the table window that a per-table instance serves.
    uint8_t IndiceForm = 0;
    uint8_t CheGioco = 0;

    // Writes the options and the remembered user name to the settings file; after every change.
    // True when the file took them all; a run-time failure is told to the user here.
    bool SaveOptions();

    // The options as the file holds them: read once at start-up, before the login window shows,
    // into the check marks, Generale::TipoCarte, the chat size, the card scale and
    // Generale::UltimoUtente. The login window takes the user name, the password and the
    // remember-me state from the result.
    Impostazioni::Lettura CaricaOpzioni();
    // Puts read options into the check marks and the program's values.
    void ApplicaOpzioni(const Impostazioni::Opzioni& opzioni);
    // The options as the check marks and the program's values hold them now.
    Impostazioni::Opzioni OpzioniAttuali() const;

    // Called by an accepted login: the moderation items of the user tools menu are offered to
    // moderators and staff (kinds 4 and 5) only.
    void ImpostaStrumentiStaff(uint8_t tipoUtente);

    // Opens `menu` as a pop-up under the control.
    static void ApriSotto(QMenu* menu, const QWidget* controllo);
    // Opens the user tools menu at a point of the screen; a guest gets none (false).
    bool ApriStrumentiUtente(const QPoint& puntoSchermo);

    // Puts the nick of absolute seat k - 1 (k 1-9) on the table's chat and avatar switches and
    // shows them.
    void SettaGiocatore(int k, const QString& nick);

    // Options menu.
    QMenu* mnuOpzioni;
    QMenu* mnuOpzioniSfondoTavolo;
    std::array<QAction*, 4> mnuOpzioniSfondoTipo{};
    QMenu* mnuOpzioniCarte;
    std::array<QAction*, 3> mnuOpzioniCarteTipo{};
    QAction* mnuOpzioniDimCarte;
    QAction* mnuOpzioniRiordCarte;
    QAction* mnuOpzioniOrdineCarte;
    QAction* mnuOpzioniAvvisi;
    QAction* mnuOpzioniNoAnim;
    QAction* mnuOpzioniNoTrilli;
    QAction* mnuOpzioniNoSuoni;
    QAction* mnuOpzioniNoAvatar;
    QAction* mnuOpzioniTutorial;
    QMenu* mnuOpzioniChat;
    std::array<QAction*, 4> mnuOpzioniChatDim{};
    QAction* mnuOpzioniSalva;

    // The per-table switches; items 1-9 of the seat arrays stand for absolute seat k - 1
    // (element 0 is unused and null).
    QMenu* mnuGiocatori;
    QAction* mnuGiocatoriEsciTavolo;
    QMenu* mnuGiocatoriChat;
    QAction* mnuGiocatoriChatO;
    std::array<QAction*, 10> mnuGiocatoriChatG{};
    QAction* mnuGiocatoriChatTutti;
    QMenu* mnuGiocatoriAvatar;
    std::array<QAction*, 10> mnuGiocatoriAvatarG{};
    QAction* mnuGiocatoriAvatarTutti;

    // The user tools menu of the lobby's user list.
    QMenu* mnuTool;
    QAction* mnuToolProfilo;
    QAction* mnuToolTrillo;
    QAction* mnuToolSep1;
    QAction* mnuToolAmico;
    QAction* mnuToolNoAmico;
    QAction* mnuToolNemico;
    QAction* mnuToolNoNemico;
    QAction* mnuToolStealth;
    QAction* mnuToolKick;
    QAction* mnuToolNoChat;
    QAction* mnuToolChat;
    QAction* mnuToolBan;
    QAction* mnuToolNoBan;
    QAction* mnuToolModTipo;
    QAction* mnuToolChatPubblica;
    QAction* mnuToolGreatKick;

    // The account's tools.
    QMenu* mnuStrumenti;
    QAction* mnuStrumentiCambiaImmagine;
    QAction* mnuStrumentiCancAvatar;
    QAction* mnuStrumentiCambiaPassword;
    QAction* mnuStrumentiGestisci;
    QMenu* mnuStrumentiAzzera;
    QAction* mnuStrumentiAzzeraAmici;
    QAction* mnuStrumentiAzzeraNera;
    QAction* mnuStrumentiLog;
    QAction* mnuStrumentiSito;

    QMenu* mnuAiuto;
    QAction* mnuAiutoAbout;

    QMenu* mnuComunicazioni;
    QAction* mnuComunicazioniGestisci;

    QMenu* mnuClassifica;
    QAction* mnuClassificaConsulta;
    QAction* mnuClassificaAzzera;

    QMenu* mnuMail;
    QAction* mnuMailInvia;
    QAction* mnuMailVedi;
    QAction* mnuMailDisattiva;

    // The click handlers. A click on a check item reaches them with its check as it was before
    // the click; those that toggle it say so.
    void mnuOpzioniSfondoTipo_Click(int Index);
    void mnuOpzioniCarteTipo_Click(int Index);
    void mnuOpzioniDimCarte_Click();
    void mnuOpzioniRiordCarte_Click();
    void mnuOpzioniOrdineCarte_Click();
    void mnuOpzioniAvvisi_Click();
    void mnuOpzioniNoAnim_Click();
    void mnuOpzioniNoTrilli_Click();
    void mnuOpzioniNoSuoni_Click();
    void mnuOpzioniNoAvatar_Click();
    void mnuOpzioniTutorial_Click();
    void mnuOpzioniChatDim_Click(int Index);
    void mnuOpzioniSalva_Click();

    void mnuGiocatoriEsciTavolo_Click();
    void mnuGiocatoriChatO_Click();
    void mnuGiocatoriChatG_Click(int Index);
    void mnuGiocatoriChatTutti_Click();
    void mnuGiocatoriAvatarG_Click(int Index);
    void mnuGiocatoriAvatarTutti_Click();

    void mnuToolProfilo_Click();
    void mnuToolTrillo_Click();
    void mnuToolAmico_Click();
    void mnuToolNoAmico_Click();
    void mnuToolNemico_Click();
    void mnuToolNoNemico_Click();
    void mnuToolStealth_Click();
    void mnuToolKick_Click();
    void mnuToolNoChat_Click();
    void mnuToolChat_Click();
    void mnuToolBan_Click();
    void mnuToolNoBan_Click();
    void mnuToolModTipo_Click();
    void mnuToolChatPubblica_Click();
    void mnuToolGreatKick_Click();

    void mnuStrumentiCambiaImmagine_Click();
    void mnuStrumentiCancAvatar_Click();
    void mnuStrumentiCambiaPassword_Click();
    void mnuStrumentiGestisci_Click();
    void mnuStrumentiAzzeraAmici_Click();
    void mnuStrumentiAzzeraNera_Click();
    void mnuStrumentiLog_Click();
    void mnuStrumentiSito_Click();

    void mnuAiutoAbout_Click();
    void mnuClassificaConsulta_Click();
    void mnuClassificaAzzera_Click();
    void mnuMailInvia_Click();
    void mnuMailVedi_Click();
    void mnuMailDisattiva_Click();

private:
    QAction* Voce(QMenu* menu, const QString& testo, void (frmMenu::*gestore)());
    QAction* VoceSpunta(QMenu* menu, const QString& testo, void (frmMenu::*gestore)());
    QAction* VoceIndice(QMenu* menu, const QString& testo, void (frmMenu::*gestore)(int), int indice, bool spunta);
    void Collega(QAction* voce, std::function<void()> gestore);
    void CostruisciOpzioni();
    void CostruisciGiocatori();
    void CostruisciTool();
    void CostruisciStrumenti();
    void CostruisciAltri();
    // A moderation command of the tools menu: runs only for a logged-in moderator or staff member.
    void Moderazione(const std::function<void()>& comando);
    // The staff prompt of the system's input box, then `azione` with the answer "0" or "1".
    void ChiediZeroUno(const QString& prompt, const QString& titolo, Generale::AzioneClient azione);
    // The refusals of the avatar commands; true when the user may go on.
    bool PuoCambiareAvatar();
    void Spunta(QAction* voce);
    // An option's click: the lobby's menu marks cleared, the check inverted, the options saved.
    void InvertiESalva(QAction* voce);
};

namespace Generale {

// Each table slot's own instance of the menu form, made by the table window at its set-up.
extern QPointer<frmMenu> MenuTavolo[NumeroSlotTavoli];

} // namespace Generale
