// The lobby until its own window exists: a plain window, under the lobby's name, that shows who is
// logged in and in which room, the users and tables the server lists for the room, and offers the
// log-out and the exit. It answers the lower folders as the lobby with the least they need.
#pragma once

#include "common/ServiziLobby.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class frmListaUtentiProvvisoria : public QWidget
{
    Q_OBJECT

public:
    frmListaUtentiProvvisoria();

    QLabel* lblTitolo;
    QLabel* lblStanza;
    QListWidget* lstUtenti;
    QListWidget* lstTavoli;
    QPushButton* cmdLogout;
    QPushButton* cmdEsci;

protected:
    void closeEvent(QCloseEvent* evento) override;
};

class LobbyProvvisoria : public ServiziLobby
{
public:
    QWidget* Finestra() override;
    void Carica() override;
    void SetTitolo(const QString& testo) override;
    void ScriviStanza(const QString& cosa) override;
    void CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo) override;
    void ScriviStanze(int16_t NStanze, bool prima) override;
    void SetChat() override {}
    void SetPulsanti() override {}
    void CheckAggiornamento(bool) override {}
    void RecuperaTavoli() override;
    void CancellaUtenti() override;
    void CancellaTavoli() override;
    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t seniority) override;
    void ScriviTavolo(uint8_t CheGioco, int32_t cheTavolo, uint8_t NGiocanti, uint8_t nMax, uint8_t Stato,
                      int16_t info) override;
    void RedrawTavoli(bool) override {}
    void RefreshTavoli() override {}
    void RedrawUtenti(bool) override {}
    void RefreshUtenti() override {}
    void SortTavoli() override {}
    void SortUtenti() override {}
    void SetTavoli(int32_t) override {}
    void SetConnessi(int32_t) override {}
    void SelezionaUtente(const QString&, bool) override {}

private:
    frmListaUtentiProvvisoria& Lobby();

    QPointer<frmListaUtentiProvvisoria> finestra_;
};
