// The public chat of the lobby: one chat grid per room, the lines the server relays written with
// their time, wrapped, coloured and kept in view, the line the user sends, the chat font size and
// the splitter that shares the chat panel's height between the public chat and the private pane.
// The lobby window places the controls, hands them over and hosts this with one member.
#pragma once

#include "lobby/chat/ScritturaChat.h"
#include "lobby/chat/VistaChat.h"
#include "platform/Griglia.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

class ChatPubblica : public QObject
{
public:
    // The window's controls, placed by it; all outlive this object.
    struct Controlli
    {
        QWidget& finestra;     // the lobby window, owner of the notices
        Griglia& txtChat0;     // the model grid: the rooms' grids take its parent, place and size
        QLineEdit& txtOutChat; // the line being typed
        QWidget& cmdInvia;     // its send button
        QLabel& lblTest;       // the hidden measuring label, kept in the chat font
        QWidget& picDivisore;  // the splitter bar
        Griglia& txtMessaggio; // the private pane under the bar
    };

    // The longest public line a user sends, and the lines a room's grid keeps.
    static constexpr qsizetype LunghezzaMassima = ScritturaChat::LunghezzaMassima;
    static constexpr int32_t RigheMassime = ScritturaChat::RigheMassime;

    explicit ChatPubblica(const Controlli& controlli, QObject* genitore = nullptr);
    ~ChatPubblica() override;

    // Gives each room of `stanze` (by its number, 1 on) its grid, in the chat font, hidden, and
    // takes away the grids of the rooms not among them; only the rooms listed have a grid, however
    // high their numbers. With `svuota` every grid kept is emptied with its line counter, so that
    // the lines of a new room list start on a clean grid.
    void PreparaGriglie(const std::vector<int16_t>& stanze, bool svuota);
    // No room has its grid yet (only the model grid exists).
    bool GriglieMancanti() const { return griglie_.empty(); }
    int32_t NumeroGriglie() const { return static_cast<int32_t>(griglie_.size()); }
    // The rooms that have a grid, in increasing order.
    std::vector<int16_t> StanzeConGriglia() const;
    // The chat grid of room k, nullptr when the room has none.
    Griglia* GrigliaStanza(int16_t k) const;
    // The lines written into room k's grid, the row the next one goes to.
    int32_t RigheChat(int16_t k) const;
    // Shows room k's grid in front and hides every other room's.
    void MostraSoloStanza(int16_t k);

    // Appends a line to the current room's grid: the time, the sender's nick and the text in lower
    // case, in the colour of the line's kind. A room without a grid drops the line.
    void ScriviChat(const QString& chi, const QString& testo, bool SonoIo);
    // Gives every chat grid, the private pane and the measuring label the chat font size; the rows
    // already written take the height their lines need in it.
    void ImpostaFontChat(int16_t punti);

    // Whether `nick` is a moderator or staff member in the users grid: its rows 1 to
    // rigaUtenti - 1 list them first, so the scan stops at the first row of a lower kind.
    static bool IsStaffConnesso(const ModelloGriglia& grdUtenti, int32_t rigaUtenti, const QString& nick);

    // The handlers of the controls' events, connected by the constructor.
    void cmdInvia_Click();
    void cmdInvia_MouseUp(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti);
    void txtOutChat_KeyUp(int tasto);
    void txtChat_Scroll(int16_t indice);
    void picDivisore_MouseDown(Qt::MouseButton pulsante, int y);
    void picDivisore_MouseMove(int y);
    void picDivisore_MouseUp();

    // The staff test and the chat panel's repainting after a drag of the splitter go to `vista`
    // from now on (not owned).
    void Collega(VistaChat& vista) { vista_ = &vista; }
    // The clock the lines are stamped with.
    std::function<QTime()> Ora = [] { return QTime::currentTime(); };

    // The user has scrolled the visible grid away from its last line: new lines leave it alone.
    bool flgChatScorsa = false;
    bool flgTrascinaDivisore = false;
    int YDivisore = 0;

    // The splitter bar's caption, naming whom private messages go to: the window's picture under
    // the bar, a light band along its top and `didascalia` centred on it. It takes away whatever
    // was drawn on the bar before.
    void ScriviDivisore(const QString& didascalia);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Stanza
    {
        // Owned here, parented to the chat panel: whichever goes first takes the grid with it.
        QPointer<Griglia> griglia;
        ScritturaChat::Conteggio conteggio;
    };

    Griglia* NuovaGriglia(int16_t stanza);
    void Svuota(Stanza& stanza);
    void Invia();
    void MostraAvviso(const QString& testo);
    // Row `riga` comes into view unless the user has scrolled away.
    void TieniInVista(Griglia& griglia, int32_t riga);
    Griglia& GrigliaCorrente() const;

    Controlli c_;
    std::map<int16_t, Stanza> griglie_; // by room number
    bool premutoInvia_ = false;
    VistaChat nessuna_;
    VistaChat* vista_ = &nessuna_;
};
