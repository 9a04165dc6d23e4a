// The scores of a table window: the result window of every hand and of the game's end, the teams'
// running scores that the seat labels show, the points on the table above each side's melds, the
// score lines of the information log, and what the end of a game does to the seats, to the user
// and about a rematch. The arithmetic and the tables are in PunteggiTavolo; this file shows them.
#include "cards/GiochiTavolo.h"
#include "cards/ManoPropria.h"
#include "cards/Turno.h"
#include "common/DefScritte.h"
#include "common/Generale_Tavoli.h"
#include "platform/Errore.h"
#include "table/MultiRowLabel.h"
#include "table/PunteggiTavolo.h"
#include "table/frmBurraco.h"
#include "table/frmGratz.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Superficie.h"

#include <QLabel>
#include <QTimer>

void frmBurraco::MostraEtichetteEAvatar()
{
    for (uint8_t luogo = 0; luogo < carte_.NumeroGiocatori && luogo < 4; ++luogo) {
        EtichettePosti[luogo]->SetVisible(true);
        // The avatar switch of the menu follows the player drawn at this place.
        const bool avatar =
            carte_.AvatarCaricato[luogo] && !carte_.PostoDisconnesso[luogo] && !AvatarSpento(AssolutoDi(luogo));
        picAvatar[luogo]->setVisible(avatar);
    }
}

void frmBurraco::MostraRisultato(const QString& titolo, const QString& sottotitolo, int16_t colonne,
                                 const QStringList& celle, bool fine)
{
    // Every use gets a fresh window; the one it replaces goes without bringing anything forward.
    ChiudiRisultato();
    auto* risultato = new frmGratz(this);
    if (fine)
        risultato->SetProprietario(this);
    risultato->SettaLabel(titolo, sottotitolo, colonne, 10, celle, false);
    // Centred over the table.
    risultato->move(mapToGlobal(rect().center()) - risultato->rect().center());
    risultato_ = risultato;
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    if (slot < Generale::NumeroSlotTavoli)
        Generale::GratzTavolo[slot] = risultato;
    Generale::Mostra(risultato, true, 0, this);
}

void frmBurraco::ChiudiRisultato()
{
    frmGratz* risultato = risultato_;
    risultato_ = nullptr;
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    if (slot < Generale::NumeroSlotTavoli && Generale::GratzTavolo[slot] == risultato)
        Generale::GratzTavolo[slot] = nullptr;
    if (!risultato)
        return;
    risultato->SetProprietario(nullptr);
    risultato->close();
}

void frmBurraco::MostraPunteggi(std::span<int16_t> ListaValori)
{
    tmrTurno->stop();
    NascondiTempo();
    Carte::FineTurno(carte_);
    int passo = 2;
    try {
        Carte::DeselezionaCarte(carte_);
        PuntatorePredefinito();

        passo = 3;
        MostraEtichetteEAvatar();

        passo = 5;
        const Punteggi::ValoriMano valori = Punteggi::DaMessaggio(ListaValori);
        // The caller's array gets the turned signs too; only -32768 has no 16-bit opposite, and the
        // window keeps the 32-bit values.
        for (const size_t i : {size_t(4), size_t(12)})
            if (i < ListaValori.size())
                ListaValori[i] = static_cast<int16_t>(valori[i]);
        PunteggiMano = valori;

        passo = 6;
        const QStringList celle = Punteggi::CelleMano(valori, NomiPosti, carte_.NumeroGiocatori);

        passo = 7;
        MostraRisultato(DefScritte::Generico::RiepPunti, QString(), 3, celle, false);

        passo = 9;
        SettaPunteggio(0, static_cast<int16_t>(valori[7]));
        SettaPunteggio(1, static_cast<int16_t>(valori[15]));
    } catch (...) {
        // A score table that cannot be shown is reported; the session goes on.
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("PuntiBurraco"), errore.Numero, errore.Descrizione,
                      {QString::number(passo)});
    }
}

void frmBurraco::SettaPunteggio(uint8_t QualeSquadra, int16_t Punti)
{
    if (QualeSquadra > 1)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    carte_.PunteggiPosti[QualeSquadra] = Punti;
    carte_.PunteggiPosti[QualeSquadra + 2] = Punti;
}

void frmBurraco::SetPuntiTerra(int16_t quanti0, int16_t quanti1)
{
    // Each label sits over the first place of its side's melds; label 0's height serves both.
    const double altezza = lblPunti[0]->height() * TwipsY();
    for (uint8_t lato = 0; lato < 2; ++lato)
        PosaTwips(lblPunti[lato], Carte::PosizioneInGruppo(carte_, lato, -1, 0),
                  Carte::PosizioneInGruppo(carte_, lato, -1, 1) - altezza);
    const auto etichette = Punteggi::EtichettePuntiTerra(quanti0, quanti1, carte_.Posto);
    for (uint8_t lato = 0; lato < 2; ++lato) {
        lblPunti[lato]->setVisible(etichette[lato].visibile);
        ScriviPunti(lato, etichette[lato].testo);
    }
}

void frmBurraco::ScriviPunteggiInfo(int16_t punti0, int16_t punti1)
{
    carte_.TestoInfo += Punteggi::RigheInfo(NomiPosti, carte_.NumeroGiocatori, punti0, punti1);
    AggiornaInfo();
}

void frmBurraco::FinePartita(const QByteArray& puntiFine)
{
    // A message that cannot be read whole changes nothing at all.
    const std::optional<Punteggi::FineDiPartita> fine = Punteggi::LeggiFine(puntiFine, carte_.NumeroGiocatori);
    if (!fine)
        throw PassaErrore(ErroreVB::Standard(Errori::IndiceFuoriIntervallo), QStringLiteral("FinePartita"), 3);
    int passo = 1;
    try {
        tmrTurno->stop();
        NascondiTempo();
        Carte::FineTurno(carte_);

        passo = 2;
        const Punteggi::Forma forma = Punteggi::FormaFinale(Relax, flgTorneo);
        // Emptying the seats below makes the user an observer: whether the user played is taken now.
        const Punteggi::Rivincita rivincita =
            Punteggi::DecidiRivincita(fine->abbandono, PinelleInPalio, flgTorneo, !carte_.Fase.Osservatore());

        passo = 4;
        MostraEtichetteEAvatar();

        passo = 6;
        const QString sottotitolo = Punteggi::Sottotitolo(*fine, carte_.Posto, carte_.Fase.Osservatore(), NomiPosti);

        passo = 7;
        const QStringList celle = Punteggi::CelleFine(forma, PunteggiMano, *fine, NomiPosti, carte_.NumeroGiocatori);

        passo = 9;
        SettaPunteggio(0, fine->totali[0]);
        SettaPunteggio(1, fine->totali[1]);

        passo = 10;
        carte_.TestoInfo += DefScritte::Generico::PuntiFine + QStringLiteral("\r\n");
        ScriviPunteggiInfo(fine->totali[0], fine->totali[1]);

        passo = 11;
        MostraRisultato(DefScritte::Generico::PuntiFine, sottotitolo, static_cast<int16_t>(Punteggi::Colonne(forma)),
                        celle, true);

        passo = 12;
        carte_.Fase.PartitaConclusa();

        passo = 13;
        for (uint8_t posto = 0; posto < carte_.NumeroGiocatori; ++posto)
            RimuoviGiocatore(posto, true);

        passo = 14;
        carte_.Fase.Osserva();
        if (rivincita.attesa)
            carte_.Fase.RivincitaAttesa();
        if (rivincita.domanda) {
            carte_.Fase.RivincitaChiesta();
            Generale::CreaConferma({static_cast<int>(TipoRichiesta::Rivincita), carte_.IDTavolo});
        }
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("FinePartita"), passo);
    }
}
