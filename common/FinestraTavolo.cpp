/*
 * Gives a table window its fallback behaviour and turns a slot number into the table behind it. A
 * caller gets the table from Generale::Tavolo and calls a member on the returned reference; the
 * virtual call runs the window's own version where there is one, otherwise the one here. Apart
 * from Postazione, which answers from the field Posto, these versions only write a log line: they
 * change no field, paint nothing and report no failure to the caller. Their parameters are mostly
 * unnamed because they are not read.
 */
#include "common/FinestraTavolo.h"

#include "common/Generale_Errori.h"
#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"

#include <QString>

// diChi goes only into the log text, so 255 and a single seat are treated alike: 3 logs
// DisattivaAvatar(3) and no avatar changes.
void FinestraTavolo::DisattivaAvatar(int16_t diChi)
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Tavolo: DisattivaAvatar(%1) su una finestra che non lo ha: nessuna azione.").arg(diChi));
}

// No timer starts here, so a caller can't count on the window closing unless that window overrides
// this.
void FinestraTavolo::AttivaChiudiTavolo()
{
    Generale::AnnotaSviluppo(
        QStringLiteral("Tavolo: chiusura chiesta a una finestra che non la prevede: nessuna azione."));
}

namespace {

// The first arg fills %1 with the table id and the second fills %2 with the member: table 12 and
// "Pesca" log "Tavolo 12: Pesca ...". The number goes in first because it can't contain a % marker
// that the second arg would replace.
void Provvisorio(const FinestraTavolo& finestra, const char* membro)
{
    Generale::AnnotaSviluppo(QStringLiteral("Tavolo %1: %2 non ancora gestito dalla finestra del tavolo.")
                                 .arg(finestra.IDTavolo)
                                 .arg(QLatin1String(membro)));
}

} // namespace

// A window that keeps its seat elsewhere must override this or keep Posto in step. Posto starts at
// 0, which is also a real seat, so the answer can't show whether a seat was ever set.
uint8_t FinestraTavolo::Postazione() const
{
    return Posto;
}

void FinestraTavolo::ResetPosto()
{
    Provvisorio(*this, "ResetPosto");
}

void FinestraTavolo::AggiungiGiocatore(int16_t, const QString&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                                       const QString&)
{
    Provvisorio(*this, "AggiungiGiocatore");
}

void FinestraTavolo::RimuoviGiocatore(uint8_t, bool)
{
    Provvisorio(*this, "RimuoviGiocatore");
}

void FinestraTavolo::Connesso(int16_t, bool)
{
    Provvisorio(*this, "Connesso");
}

void FinestraTavolo::Disconnessione(uint8_t, bool, bool)
{
    Provvisorio(*this, "Disconnessione");
}

void FinestraTavolo::ElencaOsservatori(uint8_t, uint8_t, std::span<const QString>, std::span<const uint8_t>)
{
    Provvisorio(*this, "ElencaOsservatori");
}

void FinestraTavolo::SetInTurno(uint8_t)
{
    Provvisorio(*this, "SetInTurno");
}

void FinestraTavolo::ScriviChat(const QString&, const QString&)
{
    Provvisorio(*this, "ScriviChat");
}

void FinestraTavolo::NotificaKick(const QString&)
{
    Provvisorio(*this, "NotificaKick");
}

void FinestraTavolo::Rivincita(const QByteArray&)
{
    Provvisorio(*this, "Rivincita");
}

void FinestraTavolo::DisattivaCarte(bool)
{
    Provvisorio(*this, "DisattivaCarte");
}

void FinestraTavolo::SetRefresh()
{
    Provvisorio(*this, "SetRefresh");
}

// The cards are not read, so an empty span does no harm here; an override that reads the count
// from quali(0) needs at least one element.
void FinestraTavolo::Pesca(uint8_t, bool, std::span<const int16_t>)
{
    Provvisorio(*this, "Pesca");
}

void FinestraTavolo::PrendiCarte(uint8_t, uint8_t, std::span<const int16_t>)
{
    Provvisorio(*this, "PrendiCarte");
}

void FinestraTavolo::GiocaCarte(uint8_t, uint8_t, std::span<const int16_t>, int16_t)
{
    Provvisorio(*this, "GiocaCarte");
}

void FinestraTavolo::AttaccaCarte(uint8_t, int16_t, uint8_t, std::span<const int16_t>)
{
    Provvisorio(*this, "AttaccaCarte");
}

void FinestraTavolo::Scarta(uint8_t, int16_t, int16_t)
{
    Provvisorio(*this, "Scarta");
}

void FinestraTavolo::InizioTurno(uint8_t)
{
    Provvisorio(*this, "InizioTurno");
}

void FinestraTavolo::SetPuntiTerra(int16_t, int16_t)
{
    Provvisorio(*this, "SetPuntiTerra");
}

// The values stay as they were passed, so a caller that reads them back after the call finds its
// own numbers.
void FinestraTavolo::MostraPunteggi(std::span<int16_t>)
{
    Provvisorio(*this, "MostraPunteggi");
}

void FinestraTavolo::FinePartita(const QByteArray&)
{
    Provvisorio(*this, "FinePartita");
}

void FinestraTavolo::ResetTavolo()
{
    Provvisorio(*this, "ResetTavolo");
}

void FinestraTavolo::AzzeraTavolo()
{
    Provvisorio(*this, "AzzeraTavolo");
}

void FinestraTavolo::ServiCarte(std::span<const int16_t>, uint8_t, uint8_t)
{
    Provvisorio(*this, "ServiCarte");
}

void FinestraTavolo::SetAprendo(bool)
{
    Provvisorio(*this, "SetAprendo");
}

void FinestraTavolo::AggiornaOffsetTempo(int16_t)
{
    Provvisorio(*this, "AggiornaOffsetTempo");
}

void FinestraTavolo::HaPresoIlPozzetto(uint8_t, uint8_t)
{
    Provvisorio(*this, "HaPresoIlPozzetto");
}

void FinestraTavolo::SettaPunteggio(uint8_t, int16_t)
{
    Provvisorio(*this, "SettaPunteggio");
}

void FinestraTavolo::SettaPozzetto(uint8_t, uint8_t)
{
    Provvisorio(*this, "SettaPozzetto");
}

void FinestraTavolo::AggiornaStatoPartita(uint8_t, int16_t, int32_t, uint8_t)
{
    Provvisorio(*this, "AggiornaStatoPartita");
}

void FinestraTavolo::ServiPozzetti(bool)
{
    Provvisorio(*this, "ServiPozzetti");
}

void FinestraTavolo::RefreshLabel()
{
    Provvisorio(*this, "RefreshLabel");
}

void FinestraTavolo::ImpostaPescato(uint8_t)
{
    Provvisorio(*this, "ImpostaPescato");
}

void FinestraTavolo::MostraTutorial()
{
    Provvisorio(*this, "MostraTutorial");
}

void FinestraTavolo::RecuperoPosto(uint8_t, std::span<const int16_t>, uint8_t)
{
    Provvisorio(*this, "RecuperoPosto");
}

namespace Generale {

// The reference is to an object the caller doesn't own and is good only while the window lives;
// ask again by slot after anything that may close it.
FinestraTavolo& Tavolo(int slot)
{
    // Must come before the array is read: slot -1 or NumeroSlotTavoli would index outside it.
    if (slot < 0 || slot >= NumeroSlotTavoli)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    QWidget* finestra = FinestreTavolo[slot].data();
    if (!finestra)
        throw ErroreVB::Standard(Errori::OggettoNonImpostato);
    // QWidget and FinestraTavolo are unrelated types, so only a run-time cast can cross from one
    // to the other; it gives null when the window is not itself a table.
    if (auto* tavolo = dynamic_cast<FinestraTavolo*>(finestra))
        return *tavolo;
    // Tried second, so a window that is both would answer for itself rather than through Carte().
    if (auto* conTavolo = dynamic_cast<FinestraConTavolo*>(finestra))
        return conTavolo->Carte();
    throw ErroreVB::Standard(Errori::MembroNonSupportato);
}

} // namespace Generale
