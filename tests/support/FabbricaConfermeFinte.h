// Makes a test's own confirmation windows, each given the test's list where it enters itself.
#pragma once

#include "ui/Generale_Conferme.h"

#include <QPointer>

#include <memory>
#include <vector>

template <class Finestra, class Elenco = std::vector<QPointer<Finestra>>>
class FabbricaConfermeFinte final : public Generale::FabbricaConferme
{
public:
    explicit FabbricaConfermeFinte(Elenco& fatte) : fatte_(fatte) {}
    std::unique_ptr<FinestraConferma> Nuova() override { return std::make_unique<Finestra>(fatte_); }

private:
    Elenco& fatte_;
};
