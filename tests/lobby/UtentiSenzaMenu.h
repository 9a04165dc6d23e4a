// The lobby window's view of its users grid without the user menu, which would wait for a choice,
// for as long as it lives; the window's own view again once it goes. Everything else the grid asks
// goes to the window as usual.
#pragma once

#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/VistaUtenti.h"
#include "lobby/window/frmListaUtenti.h"

#include <QString>

class UtentiSenzaMenu final : public VistaUtenti
{
public:
    explicit UtentiSenzaMenu(frmListaUtenti& finestra) : finestra_(finestra) { finestra_.Utenti->Collega(*this); }
    ~UtentiSenzaMenu() override { finestra_.Utenti->Collega(finestra_); }
    UtentiSenzaMenu(const UtentiSenzaMenu&) = delete;
    UtentiSenzaMenu& operator=(const UtentiSenzaMenu&) = delete;

    bool IsAmico(const QString& nick) override { return finestra_.IsAmico(nick); }
    bool IsNemico(const QString& nick) override { return finestra_.IsNemico(nick); }
    void MostraUtente(const QString& nick) override { finestra_.MostraUtente(nick); }
    void MostraDestinatario(const QString& nick) override { finestra_.MostraDestinatario(nick); }
    void CancellaTavoliUtente() override { finestra_.CancellaTavoliUtente(); }
    void CheckAggiornamento(bool controlla) override { finestra_.CheckAggiornamento(controlla); }
    void MenuUtente() override {}

private:
    frmListaUtenti& finestra_;
};
