// The small dialog with two fields whose meaning the mode sets: "2" enters a private table (the
// creator's nick and the table's password, sent as one request), "3" changes the account password
// (the new one twice). It sends its request and closes; the server's answer is shown by the
// program's dispatcher. Password fields show stars, and both fields start empty each time the
// dialog is opened or switched to a mode.
#pragma once

#include "ui/Superficie.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;

class frmCreaPrivato : public Superficie
{
    Q_OBJECT

public:
    // The one dialog, made on first use; Caricata gives it while it exists, Scarica deletes it.
    static frmCreaPrivato& Istanza();
    static frmCreaPrivato* Caricata();
    static void Scarica();

    static constexpr int Larghezza = 300;
    static constexpr int Altezza = 200;
    // The longest new account password the server takes.
    static constexpr int MassimoPassword = 49;
    static constexpr const char* EntraPrivato = "2";
    static constexpr const char* CambiaPassword = "3";

    // The menu's password change: the dialog as it is (made when missing) switched to mode "3".
    static void ApriCambioPassword();

    // Keeps the game and the table, takes the mode and lays the dialog out for it.
    void SetParametri(int16_t idDelGioco, const QString& MioTag, int32_t IDdelTavolo);
    QString Tag() const { return tag_; }

    void cmdConferma_Click();
    void cmdEsci_Click();

    // Shown when a second password change is asked before the first is answered, and when the
    // dialog is asked to enter a private table of a game that has none.
    static QString TestoCambioInCorso();
    static QString TestoGiocoSenzaPrivati();

    QLabel* lblTitolo;
    QLabel* lblCreatore;
    QLabel* lblPassword;
    QLabel* lblNPosti;
    QLineEdit* txtCreatore;
    QLineEdit* txtPassword;
    QLineEdit* txtNPosti;
    Superficie* cmdConferma;
    Superficie* cmdEsci;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    frmCreaPrivato();
    void Disponi();
    void Messaggio(const QString& testo);

    int16_t idDelGioco_ = 0;
    int32_t IDdelTavolo_ = 0;
    QString tag_;
};
