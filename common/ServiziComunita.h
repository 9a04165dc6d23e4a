// What the lower folders ask of the mail window frmVediMail, the profile window frmProfilo and the prize shop
// frmSpendiFiorini. The community windows register their services when they exist; until then each member does the
// least and says so in the log.
#pragma once

#include "common/Registro.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class QWidget;

class ServiziComunita : public Registro<ServiziComunita>
{
public:
    virtual ~ServiziComunita() = default;

    // Menus and settings
    // Shows the avatar upload window owned by the lobby, not modal.
    virtual void MostraUploadImmagine();
    // Lays out the compose window for a new message and shows it owned by the lobby.
    virtual void MostraInviaMail();
    // Lays out the mailbox and shows it without owner.
    virtual void MostraVediMail();

    // Server messages
    // The mail window frmVediMail: a mail list or a mail, whole; the list asked for again.
    virtual void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista);
    virtual void Ricarica();
    // The result of a mail sent. The results come in the order the mails went and name none: the
    // oldest waiting send is the one answered. 0 closes the window that sent it; any other result
    // leaves it open with its text, ready to send again.
    virtual void EsitoInviaMail(uint8_t esito);
    // The link to the server is closed: nothing sent on it will be answered any more. Does nothing
    // until the community windows register.
    virtual void CollegamentoChiuso();
    // The server answered the folder's list request with a result, not a list: none is coming.
    virtual void ListaMailRifiutata();
    // A login has been accepted, the lobby is on screen: the mails a reconnection closed while they
    // were being written open again. Does nothing until the community windows register.
    virtual void RiapriBozzeMail();
    // The profile window frmProfilo: unloaded; made on first use (nullptr until it exists);
    // filled from a profile (14 texts, four statistics, the prize-point balance); its title
    // counters shown.
    virtual void ChiudiProfilo();
    virtual QWidget* FinestraProfilo();
    virtual void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo,
                           const std::array<int32_t, 4>& listaStat, int32_t saldo);
    virtual void SetParametri();
    // A user's notice board (the whole message, header included), opened beside the profile window.
    virtual void ApriBacheca(const QByteArray& lista);
    // The prize shop frmSpendiFiorini: NPremi rows of four numbers; an amount spent; the window.
    virtual void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi);
    virtual void AggiornaFiorini(int32_t quanti);
    virtual QWidget* FinestraSpendiFiorini();
    // The avatar upload window frmUploadImmagine: unloaded; the window.
    virtual void ChiudiUploadImmagine();
    virtual QWidget* FinestraUploadImmagine();
};

// The avatar upload: the picture of the one upload that waits for the server's answer, empty when
// none waits. The answer takes it, and only an accepted one becomes the own avatar of the cache;
// a new login drops it, since what was sent on an earlier link is never answered.
namespace Generale {
extern QByteArray AvatarInAttesa;
} // namespace Generale
