#include "table/frmBurraco.h"

void frmBurraco::SettaPosto(int16_t) {}
void frmBurraco::ResetPosto() {}
void frmBurraco::AggiungiGiocatore(int16_t, const QString&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                                   const QString&)
{
}
void frmBurraco::PrendoPosto(int16_t) {}
void frmBurraco::RimuoviGiocatore(uint8_t, bool) {}
void frmBurraco::RecuperoPosto(uint8_t, std::span<const int16_t>, uint8_t) {}
void frmBurraco::RefreshLabel() {}
void frmBurraco::ElencaOsservatori(uint8_t, uint8_t, std::span<const QString>, std::span<const uint8_t>) {}
void frmBurraco::Disconnessione(uint8_t, bool, bool) {}
void frmBurraco::SetAprendo(bool) {}
void frmBurraco::SetRefresh() {}
void frmBurraco::AzzeraTavolo() {}
void frmBurraco::RuotaPosti() {}
void frmBurraco::ScriviEtichettaPosto(int16_t, bool) {}
void frmBurraco::SvuotaPosto(int32_t) {}
void frmBurraco::fraPosto_Click(int) {}
void frmBurraco::AggiornaOsservatori(const QString&, bool) {}
int16_t frmBurraco::CercaPosto(const QString&) const
{
    return -1;
}
void frmBurraco::ScriviPersone() {}
uint8_t frmBurraco::LuogoDi(int assoluto) const
{
    return static_cast<uint8_t>(assoluto);
}
void frmBurraco::ContaSeduti() {}
void frmBurraco::NessunAvatar(uint8_t, uint8_t) {}
