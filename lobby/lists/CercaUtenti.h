// Finding users and asking for profiles around the users grid, and the selected-user panel: the
// search box selects the first nick that begins with what is typed, the search button asks the
// server where a user is and the answer becomes the question that offers to go there, the
// profile button and the user menu ask for a profile, and a selection names the user in the
// heading above the grid and on the chat's splitter bar, with the user's avatar at the bar's right
// end from the avatar cache or downloaded.
#pragma once

#include "lobby/lists/VistaCerca.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class DownloadAsincrono;
class GrigliaUtenti;
class Griglia;
class QImage;
class QLineEdit;
class Superficie;

class CercaUtenti : public QObject
{
    Q_OBJECT

public:
    // The window's controls, placed by its load; all outlive this object. `finestra` is the lobby
    // window, whose picture lies under the heading and the bar and which owns the notices.
    struct Controlli
    {
        Superficie& finestra;
        QLineEdit& txtCercaUtente;
        Superficie& cmdCerca;
        Superficie& cmdProfilo;
        Superficie& picInfoUtente;
        Superficie& picDivisore;
        Griglia& grdUtenti;
    };

    // The avatar on the bar: 32 x 32 pixels, its left edge 34 pixels from the bar's right end, 2
    // pixels down.
    static constexpr int LatoAvatar = 32;
    static constexpr int DaDestraAvatar = 34;
    static constexpr int AltoAvatar = 2;

    // Connects the search box and the two buttons.
    CercaUtenti(const Controlli& controlli, GrigliaUtenti& utenti, QObject* genitore = nullptr);
    ~CercaUtenti() override;

    // Each change of the search text selects the first user whose nick begins with it.
    void txtCercaUtente_Change();
    // Asks the server where the user named in the search box is; nothing for an empty box.
    void cmdCerca_Click();
    // Asks a member for a nick, the own proposed, and asks for its profile; a guest gets a notice.
    void cmdProfilo_Click();
    // The same for the summary of a user's games, asked in the lobby's game. No button or menu
    // item offers it.
    void RiepilogoUtente();
    // The server's answer to a search: the question that tells where the user is and offers to
    // go there.
    void TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato);
    // Asks for the profile of `chi`, or, without one, of the users grid's current row when it holds
    // a user.
    void MostraProfilo(const QString& chi = {});

    // The heading "Informazioni su <nick>" and the bar's "Privata con <nick>" ("Privata" for no
    // nick or the own); repainting the bar takes its avatar away.
    void MostraUtenteSelezionato(const QString& nick);
    // The bar alone, for the user a private line goes to now: repainted only when that is someone
    // else than the bar names, so the avatar of the user it names stays.
    void MostraDestinatario(const QString& nick);
    // Shows the avatar `nome` (empty: the default picture) on the bar, from the cache or
    // downloaded. A name that is not a plain file name is neither read nor asked for.
    void ScaricaAvatar(const QString& nome);

    // The splitter bar's caption goes to `vista` from now on (not owned).
    void Collega(VistaCerca& vista) { vista_ = &vista; }

    // The avatar download running now, if any.
    const DownloadAsincrono* DownloadAvatar() const { return adAvatar_; }

private:
    void AvatarScaricato(uint32_t selezione);
    void DisegnaAvatar(const QImage& figura);
    void AnnullaDownload();
    void ScriviBarra(const QString& nick);

    Controlli c_;
    GrigliaUtenti& utenti_;
    DownloadAsincrono* adAvatar_ = nullptr;
    // Grows at every selection: a picture asked for before the last one is not drawn.
    uint32_t selezione_ = 0;
    // The nick the bar names, empty for nobody; unset until it is first painted.
    std::optional<QString> sullaBarra_;
    VistaCerca nessuna_;
    VistaCerca* vista_ = &nessuna_;
};
