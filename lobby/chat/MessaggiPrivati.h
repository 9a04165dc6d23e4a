// The private messages of the lobby: one pane under the splitter for every private message since
// the window was loaded, whatever the room, with its own line and send button. A message goes to
// the user selected in the users grid and shows at once as an echo; the buzz is a private message
// with a fixed text that the receiving side turns into a notice line and a sound. The lobby window
// places the controls, hands them over and hosts this with one member.
#pragma once

#include "lobby/chat/ScritturaChat.h"

#include <QObject>
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>

class Griglia;
class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

class MessaggiPrivati : public QObject
{
public:
    // The window's controls, placed by it; all outlive this object.
    struct Controlli
    {
        QWidget& finestra;        // the lobby window, owner of the notices, brought forward
        Griglia& txtMessaggio;    // the private pane
        QLineEdit& txtOut;        // the message being typed
        QWidget& cmdInviaPrivato; // its send button
        QCheckBox& chkSound;      // the sound of a received message
        QLabel& lblSound;         // its caption, a click on which is a click on the box
        Griglia& grdUtenti;       // the users grid: its current row is the recipient
    };

    // The text of a buzz, the nick of its sender added when it shows. A received message whose
    // text is exactly this is a buzz.
    static const QString MarcaTrillo;

    explicit MessaggiPrivati(const Controlli& controlli, QObject* genitore = nullptr);

    // Writes a private message, a buzz or the echo of an own message (`SonoIo`) into the pane.
    // A buzz plays its sound and shows "Hai ricevuto un trillo da " and the sender, unless the
    // user has turned buzzes off; a message from another user plays its sound when the sound
    // option is ticked. The server's copy of the user's own message shows nothing.
    void ScriviMessaggio(const QString& chi, const QString& testo, bool SonoIo);
    // Sends a buzz to `chi`, or without one to the user selected in the users grid; members only.
    void InviaTrillo(const QString& chi = {});
    // The lobby comes forward with `chi` selected in the users grid, the next message's recipient.
    void Ricevuto_Messaggio(const QString& chi);
    // The pane's rows take the height their lines need in the chat font's new size.
    void ImpostaFontChat(int16_t punti);

    // Whether the server's message from `chi` is its copy of a message the user sent: the sender
    // is the own nick, or the own nick, "@" and the recipient. A user whose nick only begins with
    // the own nick is somebody else.
    static bool IsCopiaPropria(const QString& chi);

    // The lines written into the pane, the row the next one goes to.
    int32_t RigheMessaggi() const { return conteggio_.righe; }
    // The user has scrolled the pane away from its last line: new lines leave it alone.
    bool flgMessaggiScorsi = false;

    // The handlers of the controls' events, connected by the constructor.
    void cmdInviaPrivato_Click();
    void txtOut_KeyUp(int tasto);
    void lblSound_Click();
    void txtMessaggio_Scroll();

    // The clock the lines are stamped with.
    std::function<QTime()> Ora = [] { return QTime::currentTime(); };

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void MostraAvviso(const QString& testo);
    // The nick of the users grid's current row, or empty.
    QString Destinatario() const;

    Controlli c_;
    ScritturaChat::Conteggio conteggio_;
    bool premutoInvia_ = false;
    bool premutoSuono_ = false;
};
