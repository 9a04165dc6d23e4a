// The lobby window's tournament view with the reserved tournament's password answered in place of
// the masked input box, for as long as it lives; the window's own view again once it goes.
#pragma once

#include "lobby/tournaments/ListaTornei.h"
#include "lobby/tournaments/VistaTornei.h"
#include "lobby/window/frmListaUtenti.h"

#include <QString>

#include <utility>

class PasswordTorneo final : public VistaTornei
{
public:
    PasswordTorneo(frmListaUtenti& finestra, QString password) : finestra_(finestra), password_(std::move(password))
    {
        finestra_.Tornei->Collega(*this);
    }
    ~PasswordTorneo() override { finestra_.Tornei->Collega(finestra_); }
    PasswordTorneo(const PasswordTorneo&) = delete;
    PasswordTorneo& operator=(const PasswordTorneo&) = delete;

    void PulisciInfoTavolo() override { finestra_.PulisciInfoTavolo(); }
    QString ChiediPassword(const QString&, QWidget&) override { return password_; }

private:
    frmListaUtenti& finestra_;
    QString password_;
};
