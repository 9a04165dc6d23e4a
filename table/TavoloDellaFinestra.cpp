/*
 * Passes table calls straight to the window object given at construction, with the arguments
 * unchanged and in the same order. Nothing is checked, converted or stored on the way, so ranges,
 * counts and seat numbers arrive as the caller gave them. The overrides don't run the base class's
 * versions; whatever card work those do happens only if the window asks for it.
 */
#include "table/TavoloDellaFinestra.h"

#include "table/frmBurraco.h"

// Only binds the reference and calls nothing on the window, so a window may build this object
// while still under construction itself. The reference can't be rebound, and the window must
// outlive every call made here.
TavoloDellaFinestra::TavoloDellaFinestra(SuperficieCarte& superficie, frmBurraco& finestra)
    : TavoloSuSuperficie(superficie), finestra_(finestra)
{
}

void TavoloDellaFinestra::DisattivaAvatar(int16_t diChi)
{
    finestra_.DisattivaAvatar(diChi);
}

void TavoloDellaFinestra::AttivaChiudiTavolo()
{
    finestra_.AttivaChiudiTavolo();
}

void TavoloDellaFinestra::MostraTutorial()
{
    finestra_.MostraTutorial();
}

void TavoloDellaFinestra::ResetPosto()
{
    finestra_.ResetPosto();
}

// Six byte-sized figures stand side by side, so two swapped by mistake would still compile; keep
// their order equal to the window's.
void TavoloDellaFinestra::AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie,
                                            uint8_t abbandoni, uint8_t tipo, uint8_t lvTornei, uint8_t anzianita,
                                            const QString& nomeAvatar)
{
    finestra_.AggiungiGiocatore(dove, chi, partite, vittorie, abbandoni, tipo, lvTornei, anzianita, nomeAvatar);
}

void TavoloDellaFinestra::RimuoviGiocatore(uint8_t chi, bool fine)
{
    finestra_.RimuoviGiocatore(chi, fine);
}

void TavoloDellaFinestra::RecuperoPosto(uint8_t NumCarte, std::span<const int16_t> listaCarte, uint8_t dove)
{
    finestra_.RecuperoPosto(NumCarte, listaCarte, dove);
}

void TavoloDellaFinestra::RefreshLabel()
{
    finestra_.RefreshLabel();
}

// The counts travel apart from the spans and aren't compared with their lengths here.
void TavoloDellaFinestra::ElencaOsservatori(uint8_t QuantiGioc, uint8_t QuantiOss, std::span<const QString> chi,
                                            std::span<const uint8_t> Stato)
{
    finestra_.ElencaOsservatori(QuantiGioc, QuantiOss, chi, Stato);
}

void TavoloDellaFinestra::Disconnessione(uint8_t chi, bool Stato, bool giranomi)
{
    finestra_.Disconnessione(chi, Stato, giranomi);
}

void TavoloDellaFinestra::Connesso(int16_t posto, bool connesso)
{
    finestra_.Connesso(posto, connesso);
}

void TavoloDellaFinestra::SetInTurno(uint8_t posto)
{
    finestra_.SetInTurno(posto);
}

void TavoloDellaFinestra::SetAprendo(bool aprendo)
{
    finestra_.SetAprendo(aprendo);
}

void TavoloDellaFinestra::SetRefresh()
{
    finestra_.SetRefresh();
}

void TavoloDellaFinestra::ScriviChat(const QString& chi, const QString& testo)
{
    finestra_.ScriviChat(chi, testo);
}

void TavoloDellaFinestra::NotificaKick(const QString& daChi)
{
    finestra_.NotificaKick(daChi);
}

void TavoloDellaFinestra::Rivincita(const QByteArray& pac)
{
    finestra_.Rivincita(pac);
}

// The span's elements are writable and not copied, so a change made by the window would show in
// the caller's list.
void TavoloDellaFinestra::MostraPunteggi(std::span<int16_t> ListaValori)
{
    finestra_.MostraPunteggi(ListaValori);
}

void TavoloDellaFinestra::SettaPunteggio(uint8_t QualeSquadra, int16_t Punti)
{
    finestra_.SettaPunteggio(QualeSquadra, Punti);
}

void TavoloDellaFinestra::SetPuntiTerra(int16_t quanti0, int16_t quanti1)
{
    finestra_.SetPuntiTerra(quanti0, quanti1);
}

void TavoloDellaFinestra::FinePartita(const QByteArray& puntiFine)
{
    finestra_.FinePartita(puntiFine);
}

void TavoloDellaFinestra::AzzeraTavolo()
{
    finestra_.AzzeraTavolo();
}

// If the window needs the base class's card play, it must name that class in the call: a plain
// virtual call on this table would come back here and recurse without end.
void TavoloDellaFinestra::GiocaCarte(uint8_t chi, uint8_t quante, std::span<const int16_t> listaCarte,
                                     int16_t NumeroGruppo)
{
    finestra_.GiocaCarte(chi, quante, listaCarte, NumeroGruppo);
}

void TavoloDellaFinestra::AttaccaCarte(uint8_t chi, int16_t dove, uint8_t quante, std::span<const int16_t> listaCarte)
{
    finestra_.AttaccaCarte(chi, dove, quante, listaCarte);
}

void TavoloDellaFinestra::ServiCarte(std::span<const int16_t> lista, uint8_t primo, uint8_t scarto)
{
    finestra_.ServiCarte(lista, primo, scarto);
}

void TavoloDellaFinestra::PreparaMazzo()
{
    finestra_.PreparaMazzo();
}

// Const covers this object only; the window behind the reference stays modifiable.
PuntoTavolo TavoloDellaFinestra::PosizioneScarto(int32_t n) const
{
    return finestra_.PosizioneScarto(n);
}

// The table handed on is the caller's argument, which need not be this object.
void TavoloDellaFinestra::AllargaScarti(TavoloCarte& t)
{
    finestra_.AllargaScarti(t);
}
