// What the profile window answers of the community services: unloading the window, the window
// itself, filling it from a profile and showing its counts, and opening the trophy board beside
// it. The program's one community object forwards these members here.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;

namespace ServiziProfilo {

void ChiudiProfilo();
QWidget* FinestraProfilo();
void SettaDati(const QString& Nome, const std::array<QString, 14>& CosaScrivo, const std::array<int32_t, 4>& listaStat,
               int32_t saldo);
void SetParametri();
// The board has nowhere to stand without a profile window: then nothing opens.
void ApriBacheca(const QByteArray& lista);

} // namespace ServiziProfilo
