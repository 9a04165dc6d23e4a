// A confirmation window for the tests: it remembers the question it was made for, its parameters
// and its owner, and is listed where the test can find it.
#pragma once

#include "ui/Generale_Conferme.h"

#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <vector>

class ConfermaFinta : public QWidget, public FinestraConferma
{
public:
    explicit ConfermaFinta(std::vector<QPointer<ConfermaFinta>>& fatte) { fatte.push_back(this); }
    QWidget* Finestra() override { return this; }
    void SettaParametri(int CheRichiesta, const QVariantList& parametri) override
    {
        tipo = CheRichiesta;
        valori = parametri;
    }
    void SetProprietario(QWidget* p) override { proprietario = p; }
    int tipo = -1;
    QVariantList valori;
    QWidget* proprietario = nullptr;
};
