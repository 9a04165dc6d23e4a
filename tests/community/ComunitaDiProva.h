// The community services of the trophy board and the prize shop, as the program will forward them,
// with a plain window standing for the profile: the board opens beside it, the prize list unloads it.
#pragma once

#include "common/ServiziComunita.h"
#include "community/frmBacheca.h"
#include "community/frmSpendiFiorini.h"
#include "tests/connection/AmbienteClient.h"
#include "ui/Superficie.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class ComunitaDiProva : public ServiziComunita
{
public:
    ComunitaDiProva() { ServiziComunita::Registra(this); }
    ~ComunitaDiProva() override
    {
        ServiziComunita::Registra(nullptr);
        delete profilo;
        if (frmSpendiFiorini* negozio = SpendiFiorini::Caricata())
            delete negozio;
        if (frmBacheca* bacheca = Bacheca::Finestra())
            delete bacheca;
    }

    // A profile window of 400 x 500 at (200, 150), on screen.
    Superficie* ApriProfilo()
    {
        delete profilo;
        profilo = new Superficie(nullptr, Qt::Window | Qt::FramelessWindowHint);
        profilo->setObjectName(QStringLiteral("frmProfilo"));
        profilo->setGeometry(200, 150, 400, 500);
        profilo->show();
        return profilo;
    }

    void ApriBacheca(const QByteArray& lista) override
    {
        chiamate << QStringLiteral("ApriBacheca");
        Bacheca::ApriBacheca(profilo, QStringLiteral("Margherita"), lista);
    }
    void ChiudiProfilo() override
    {
        chiamate << QStringLiteral("ChiudiProfilo");
        delete profilo;
    }
    QWidget* FinestraProfilo() override { return profilo; }
    void SettaPremi(int16_t NPremi, std::span<const std::array<int32_t, 4>> listaPremi) override
    {
        chiamate << QStringLiteral("SettaPremi");
        SpendiFiorini::SettaPremi(NPremi, listaPremi);
    }
    void AggiornaFiorini(int32_t quanti) override { SpendiFiorini::AggiornaFiorini(quanti); }
    QWidget* FinestraSpendiFiorini() override { return SpendiFiorini::FinestraSpendiFiorini(); }

    QPointer<Superficie> profilo;
    QStringList chiamate;
};

// A member logged in to the scripted server with these community services in place of the
// program's and the plain profile window open; the server answers the keep-alive, so a quiet link
// never looks lost.
class ConComunitaDiProva : public AmbienteClient
{
protected:
    void SetUp() override
    {
        AmbienteClient::SetUp();
        // The program's registration put its own community windows in: these stand in for them.
        ServiziComunita::Registra(&comunita);
        AccediInQuiete();
        if (HasFatalFailure())
            return;
        vivo_.setInterval(300);
        QObject::connect(&vivo_, &QTimer::timeout, [this] { server.Invia(Wire::RispostaSalutoAttuale()); });
        vivo_.start();
        profilo = comunita.ApriProfilo();
    }

    void TearDown() override
    {
        vivo_.stop();
        AmbienteClient::TearDown();
    }

    ComunitaDiProva comunita;
    QPointer<Superficie> profilo;

private:
    QTimer vivo_;
};
