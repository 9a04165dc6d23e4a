// The seats and the people of a table window: who sits where, the observers and the people text,
// the seat asked for, the disconnected marks, the turning of the seats so that the own seat is at
// the bottom, and the seat labels' text. Every seat, place and menu item goes through GiroPosti.
#include "cards/ManoPropria.h"
#include "cards/ServiCarte.h"
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/GiroPosti.h"
#include "common/MessaggiClient.h"
#include "common/ServiziLobby.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "protocol/Generale_Ricezione.h"
#include "table/MultiRowLabel.h"
#include "table/frmBurraco.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QLabel>
#include <QTextEdit>

#include <algorithm>

namespace {

const QString ACapo = QStringLiteral("\r\n");
// A player's line of the people text starts with these, an observer's with the nick.
const QString RientroGiocatore = QStringLiteral("    ");

bool StessoNick(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Elencato(const QStringList& elenco, const QString& nick)
{
    return std::any_of(elenco.begin(), elenco.end(), [&](const QString& e) { return StessoNick(e, nick); });
}

// A seat number from the server or the card play that no array of the window holds.
void VerificaPosto(int posto)
{
    if (posto < 0 || posto > 3)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
}

// Seat 0 becomes the own hand once the user sits: large cards along the bottom.
void ImpostaManoPropria(TavoloCarte& t)
{
    t.Mani[0].Init(13, t.AreaMano.Larghezza, 0, t.InizioMano[0].X, t.InizioMano[0].Y);
}

bool EtichettaVuota(const MultiRowLabel& etichetta)
{
    return etichetta.Caption().trimmed().isEmpty();
}

} // namespace

uint8_t frmBurraco::LuogoDi(int assoluto) const
{
    if (carte_.NumeroGiocatori == 0)
        return static_cast<uint8_t>(assoluto);
    return GiroPosti::LuogoAttuale(assoluto, carte_.Posto, carte_.NumeroGiocatori, carte_.Fase.PostiRuotati());
}

uint8_t frmBurraco::AssolutoDi(int luogo) const
{
    if (!carte_.Fase.PostiRuotati() || carte_.NumeroGiocatori == 0)
        return static_cast<uint8_t>(luogo);
    return GiroPosti::Assoluto(luogo, carte_.Posto, carte_.NumeroGiocatori);
}

void frmBurraco::ContaSeduti()
{
    const int n = std::min<int>(carte_.NumeroGiocatori, 4);
    carte_.GiocatoriSeduti = static_cast<uint8_t>(
        std::count_if(NomiPosti.begin(), NomiPosti.begin() + n, [](const QString& nome) { return !nome.isEmpty(); }));
}

int16_t frmBurraco::CercaPosto(const QString& nick) const
{
    for (int i = 0; i < std::min<int>(carte_.NumeroGiocatori, 4); ++i)
        if (StessoNick(NomiPosti[size_t(i)], nick))
            return static_cast<int16_t>(i);
    return -1;
}

void frmBurraco::SettaPosto(int16_t dove)
{
    if (dove != -1)
        PostoRichiesto = dove;
}

void frmBurraco::ResetPosto()
{
    PostoRichiesto = -1;
}

void frmBurraco::AggiungiGiocatore(int16_t dove, const QString& chi, uint8_t partite, uint8_t vittorie, uint8_t,
                                   uint8_t tipo, uint8_t, uint8_t, const QString& nomeAvatar)
{
    int passo = 0;
    try {
        passo = 1;
        // After the end of a game only a rematch seats players again, on a cleared table.
        if (carte_.Fase.PartitaFinita()) {
            if (!carte_.Fase.TavoloDaAzzerare())
                return;
            AzzeraTavolo();
        }

        passo = 2;
        VerificaPosto(dove);
        const size_t a = size_t(dove);
        const uint8_t primaSeduti = carte_.GiocatoriSeduti;
        NomiPosti[a] = chi;
        ChatNuovoOccupante(dove, chi);
        ContaSeduti();

        passo = 3;
        AggiornaOsservatori(chi, false);

        passo = 4;
        if (StessoNick(chi, Generale::NickUtente)) {
            carte_.Fase.Siede();
            carte_.Posto = static_cast<uint8_t>(dove);
            // The seat asked for has been given (or another one): nothing waits any more.
            PostoRichiesto = -1;
            ImpostaManoPropria(carte_);
        }

        passo = 5;
        const uint8_t r = LuogoDi(dove);
        MultiRowLabel& etichetta = *EtichettePosti[r];

        passo = 6;
        etichetta.SetForeColor(ServiziLobby::Attuali().IsNemico(chi) ? Colori::RGB(200, 0, 0) : Colori::RGB(0, 0, 0));

        passo = 7;
        imgAnzianita[r]->clear();
        imgAnzianita[r]->hide();

        passo = 8;
        ScriviEtichettaPosto(r, false);
        etichetta.SetVisible(true);

        passo = 9;
        DatiPosti[0][a] = vittorie;
        DatiPosti[1][a] = partite;
        DatiPosti[2][a] = tipo & 7;

        passo = 10;
        fraPosto[r]->raise();
        DisegnaPosto(r, carte_.PosizioniEtichette[r].X, carte_.PosizioniEtichette[r].Y, static_cast<uint8_t>(dove),
                     false);

        passo = 12;
        const int n = carte_.NumeroGiocatori;
        if (carte_.GiocatoriSeduti == n - 1 && !carte_.Fase.Osservatore() && !flgTorneo) {
            // With four players a bot may only take the partner's seat.
            const bool liberoCompagno = n != 4 || NomiPosti[size_t(GiroPosti::Assoluto(2, carte_.Posto, 4))].isEmpty();
            cmdChiamaBot->setVisible(liberoCompagno);
        }

        passo = 13;
        // Only the seating that fills the table starts the game: a seat taken over at a full
        // table does not announce it again.
        if (carte_.GiocatoriSeduti == n && primaSeduti < n && !carte_.Fase.Osservatore()) {
            cmdChiamaBot->hide();
            ScriviChat(QString(),
                       DefScritte::Generico::Mazziere + QStringLiteral(": ") + DefScritte::Generico::InizioPartita);
        }

        passo = 14;
        if (!(tipo & 0x40))
            ScriviChat(QStringLiteral("Staff"), chi + QStringLiteral(" ha la chat disabilitata"));

        passo = 15;
        PostoOccupatoAvatar(static_cast<uint8_t>(dove));
        const bool turista = (tipo & 7) == 1;
        if (((tipo & 0x80) || turista) && !frmMenu::Predefinita().mnuOpzioniNoAvatar->isChecked())
            CaricaAvatar(static_cast<uint8_t>(dove), nomeAvatar, turista);
        else
            NessunAvatar(static_cast<uint8_t>(dove), r);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("AggiungiGiocatore"), passo);
    }
}

void frmBurraco::PrendoPosto(int16_t dove)
{
    int passo = 0;
    try {
        passo = 1;
        uint8_t partite = 255, titolo = 255, abbandoni = 255;
        // The lobby's figures belong to the game it lists; for another game they say nothing.
        if (ServiziLobby::Attuali().OldIDGioco() == 2) {
            partite = Generale::StatisticheUtente[1];
            titolo = Generale::StatisticheUtente[4];
            abbandoni = Generale::StatisticheUtente[3];
        }
        passo = 2;
        AggiungiGiocatore(dove, Generale::NickUtente, partite, titolo, abbandoni, Generale::TipoUtente, 0, 0,
                          QString());
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        SegnalaErrore(true, QStringLiteral("PrendoPostoBurraco"), e.Numero, e.Descrizione,
                      {QString::number(passo), QString::number(PostoRichiesto)});
    }
}

void frmBurraco::RimuoviGiocatore(uint8_t chi, bool fine)
{
    VerificaPosto(chi);
    if (StessoNick(NomiPosti[chi], Generale::NickUtente)) {
        const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
        // The server confirms the user's own leave: the window goes.
        if (slot < Generale::NumeroSlotTavoli && Generale::flgChiudiTavolo[slot]) {
            Scarica();
            return;
        }
        // The server took the seat away: the user watches again, may ask for a seat and leaves
        // without being asked about a running game.
        carte_.Fase.Osserva();
        PostoRichiesto = -1;
        // The game's end empties every seat and leaves the places to the reset that follows.
        if (!fine) {
            // An observer sees the seats as they are numbered. What is laid out by the old seat
            // (the places turned, the cards of a hand) is laid again by the whole table, asked at
            // once, whose reset turns the places back before it makes the user an observer;
            // before all that there is nothing to lay again.
            if (carte_.Fase.PostiRuotati() || carte_.Fase.ManoInCorso())
                Protocollo::ChiediTavoloDaCapo(carte_, carte_.IDTavolo);
            else
                PostiDaOsservatore();
        }
    }

    FileAvatar[chi].clear();
    const uint8_t r = LuogoDi(chi);
    MultiRowLabel& etichetta = *EtichettePosti[r];
    QString alzato;
    if (carte_.Fase.PostiRuotati()) {
        // During a game the seat stays drawn; only the end of the game empties it on screen.
        if (!fine)
            return;
        AvatarPosti[chi] = {};
        if (EtichettaVuota(etichetta))
            return;
        etichetta.SetCaption(QString());
        fraPosto[r]->hide();
    } else {
        if (EtichettaVuota(etichetta) && NomiPosti[chi].isEmpty())
            return;
        etichetta.SetCaption(QString());
        if (fine) {
            fraPosto[r]->hide();
        } else {
            for (auto& elemento : DatiPosti)
                elemento[chi] = 255;
            DisegnaPosto(r, static_cast<float>(fraPosto[r]->x() * picTavolo()->TwipsPerPixelX()),
                         static_cast<float>(fraPosto[r]->y() * picTavolo()->TwipsPerPixelY()), 255, true);
            alzato = NomiPosti[chi];
            NomiPosti[chi].clear();
        }
    }
    picAvatar[r]->hide();
    ContaSeduti();
    carte_.AvatarCaricato[r] = false;
    imgAnzianita[r]->clear();
    // Who stands up before the game stays at the table as an observer.
    if (!alzato.isEmpty())
        AggiornaOsservatori(alzato, false);
}

void frmBurraco::RecuperoPosto(uint8_t, std::span<const int16_t> listaCarte, uint8_t dove)
{
    int passo = 0;
    try {
        passo = 1;
        txtChat->clear();

        passo = 2;
        VerificaPosto(dove);
        carte_.Fase.Siede();
        carte_.Posto = dove;

        passo = 3;
        Carte::DimensioniCarta(carte_, carte_.AreaMano, 255);

        passo = 4;
        ContaSeduti();
        const bool gira = carte_.NumeroGiocatori > 0 && carte_.GiocatoriSeduti == carte_.NumeroGiocatori;
        if (gira) {
            carte_.Fase.RotazioneDaRifare();
            RuotaPosti();
        }

        passo = 5;
        // The message may hold fewer cards than the hand shows, or more.
        const int32_t carte = std::min<int32_t>(carte_.Mani[0].Count(), static_cast<int32_t>(listaCarte.size()));
        for (int32_t i = 1; i <= carte; ++i)
            carte_.Mani[0].SetCarta(i, listaCarte[size_t(i - 1)]);

        passo = 6;
        Carte::OrdinaCarteNuovo(carte_, 0, 0, false);
        Carte::RiordinaSelezionate(carte_);
        Carte::PosizionaMano(carte_);

        passo = 7;
        imgPerSeme->show();
        imgPerValore->show();

        passo = 8;
        // The player in turn is a place once the seats are turned, a seat before.
        if (gira)
            carte_.GiocatoreInTurno = GiroPosti::Luogo(carte_.GiocatoreInTurno, carte_.Posto, carte_.NumeroGiocatori);
        if (carte_.GiocatoreInTurno == (carte_.Fase.PostiRuotati() ? 0 : carte_.Posto))
            carte_.Fase.TurnoProprioRipreso();

        passo = 9;
        lblVediScarti->setEnabled(true);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("RecuperoPosto"), passo);
    }
}

void frmBurraco::RefreshLabel()
{
    for (int i = 0; i < std::min<int>(carte_.NumeroGiocatori, 4); ++i)
        ScriviEtichettaPosto(static_cast<int16_t>(i), false);
}

void frmBurraco::ElencaOsservatori(uint8_t QuantiGioc, uint8_t, std::span<const QString> chi,
                                   std::span<const uint8_t> Stato)
{
    int passo = 0;
    try {
        passo = 1;
        const size_t giocatori = std::min<size_t>(QuantiGioc, chi.size());
        for (size_t k = 0; k < giocatori && k < Stato.size(); ++k) {
            const int16_t s = CercaPosto(chi[k]);
            if (s >= 0 && s < carte_.NumeroGiocatori)
                Disconnessione(static_cast<uint8_t>(s), Stato[k] != 1, false);
        }

        passo = 2;
        QString testo;
        QStringList elencati;
        for (size_t k = 0; k < giocatori; ++k) {
            if (chi[k].isEmpty() || Elencato(elencati, chi[k]))
                continue;
            testo += RientroGiocatore + chi[k] + ACapo;
            elencati << chi[k];
        }
        // A list of the observers alone (no players in it) leaves the players as they are seated.
        if (QuantiGioc == 0)
            for (size_t a = 0; a < std::min<size_t>(carte_.NumeroGiocatori, NomiPosti.size()); ++a)
                if (!NomiPosti[a].isEmpty() && !Elencato(elencati, NomiPosti[a])) {
                    testo += RientroGiocatore + NomiPosti[a] + ACapo;
                    elencati << NomiPosti[a];
                }

        passo = 3;
        QStringList osservatori;
        for (size_t k = giocatori; k < chi.size(); ++k) {
            if (chi[k].isEmpty() || Elencato(elencati, chi[k]))
                continue;
            osservatori << chi[k];
            elencati << chi[k];
            testo += chi[k] + ACapo;
        }
        if (osservatori.isEmpty())
            osservatori << QString();
        Osservatori = osservatori;
        TestoPersone = testo;

        passo = 4;
        AggiornaInfo();
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("ElencOssBurraco"), e.Numero, e.Descrizione, {QString::number(passo)});
    }
}

void frmBurraco::Disconnessione(uint8_t chi, bool Stato, bool giranomi)
{
    int passo = 0;
    int r = chi;
    try {
        passo = 1;
        VerificaPosto(chi);
        if (carte_.NumeroGiocatori == 0)
            throw ErroreVB::Standard(Errori::DivisionePerZero);
        r = giranomi ? GiroPosti::Luogo(chi, carte_.Posto, carte_.NumeroGiocatori) : LuogoDi(chi);

        passo = 2;
        const bool avatar = carte_.AvatarCaricato[r] && !Stato && !AvatarSpento(chi);
        picAvatar[size_t(r)]->setVisible(avatar);

        passo = 3;
        carte_.PostoDisconnesso[r] = Stato;

        passo = 4;
        ::Superficie* cornice = fraPosto[size_t(r)];
        if (Stato)
            Pulsanti::ScriviEtichetta(cornice, QStringLiteral("Discon nesso"), 16, 24, 80, 80, 15,
                                      Colori::NeroOpacoARGB, 2, QStringLiteral("Segoe UI"));
        else
            DisegnaPosto(r, static_cast<float>(cornice->x() * picTavolo()->TwipsPerPixelX()),
                         static_cast<float>(cornice->y() * picTavolo()->TwipsPerPixelY()), chi, false);

        passo = 5;
        if (avatar)
            picAvatar[size_t(r)]->raise();
        else
            cornice->raise();
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("DisconnessioneBurraco"), e.Numero, e.Descrizione,
                      {QString::number(passo), QString::number(r),
                       Stato ? QStringLiteral("True") : QStringLiteral("False"), QString::number(carte_.Posto),
                       QString::number(carte_.NumeroGiocatori)});
    }
}

void frmBurraco::SetAprendo(bool aprendo)
{
    flgAprendo = aprendo;
    if (aprendo || !flgRefreshSospeso)
        return;
    flgRefreshSospeso = false;
    ContaSeduti();
    if (carte_.NumeroGiocatori > 0 && carte_.GiocatoriSeduti == carte_.NumeroGiocatori) {
        carte_.Fase.RotazioneDaRifare();
        RuotaPosti();
    }
}

void frmBurraco::SetRefresh()
{
    flgRefreshSospeso = true;
}

void frmBurraco::AzzeraTavolo()
{
    const int n = std::min<int>(carte_.NumeroGiocatori, 4);
    // The places become the seats again: what follows its seat's place goes back to the seat's
    // own place, so that the next turning starts from the seats and not from the old places.
    if (carte_.Fase.PostiRuotati() && n > 0) {
        std::array<std::unique_ptr<MultiRowLabel>, 4> etichette;
        bool disconnessi[4] = {false, false, false, false};
        for (int a = 0; a < n; ++a) {
            const uint8_t r = GiroPosti::Luogo(a, carte_.Posto, n);
            etichette[size_t(a)] = std::move(EtichettePosti[r]);
            disconnessi[a] = carte_.PostoDisconnesso[r];
        }
        for (int a = 0; a < n; ++a) {
            EtichettePosti[size_t(a)] = std::move(etichette[size_t(a)]);
            carte_.PostoDisconnesso[a] = disconnessi[a];
        }
    }
    // Whoever sat here has gone with the reset: no name, no seat colours, no free seat taken.
    for (QString& nome : NomiPosti)
        nome.clear();
    for (auto& elemento : DatiPosti)
        for (uint8_t& dato : elemento)
            dato = 255;
    // An observer's places are the seats themselves, and so are the seat numbers the messages
    // of the next game are turned with.
    if (carte_.Fase.Osservatore())
        PostiDaOsservatore();
    Carte::AzzeraTavolo(carte_);
}

void frmBurraco::PostiDaOsservatore()
{
    carte_.Posto = 0;
    ManiCoperte();
}

void frmBurraco::RuotaPosti()
{
    // An observer's places stay the seats; the mark only says that the turning has been done.
    if (carte_.Fase.Osservatore()) {
        carte_.Fase.RotazioneFatta();
        return;
    }
    if (carte_.Fase.PostiRuotati())
        return;
    const int n = std::min<int>(carte_.NumeroGiocatori, 4);
    if (n == 0)
        return;

    // What is kept by place follows its seat to the seat's new place.
    std::array<std::unique_ptr<MultiRowLabel>, 4> etichette;
    bool avatar[4] = {false, false, false, false};
    bool disconnessi[4] = {false, false, false, false};
    bool pozzetti[4] = {false, false, false, false};
    for (int i = 0; i < n; ++i) {
        const uint8_t j = GiroPosti::Luogo(i, carte_.Posto, n);
        etichette[j] = std::move(EtichettePosti[size_t(i)]);
        avatar[j] = carte_.AvatarCaricato[i];
        disconnessi[j] = carte_.PostoDisconnesso[i];
        pozzetti[j] = carte_.PozzettoPresoPosto[i];
    }
    for (int j = 0; j < n; ++j) {
        EtichettePosti[size_t(j)] = std::move(etichette[size_t(j)]);
        carte_.AvatarCaricato[j] = avatar[j];
        carte_.PostoDisconnesso[j] = disconnessi[j];
        carte_.PozzettoPresoPosto[j] = pozzetti[j];
    }

    for (int i = 0; i < n; ++i) {
        const uint8_t j = GiroPosti::Luogo(i, carte_.Posto, n);
        DisegnaPosto(j, static_cast<float>(fraPosto[j]->x() * picTavolo()->TwipsPerPixelX()),
                     static_cast<float>(fraPosto[j]->y() * picTavolo()->TwipsPerPixelY()), static_cast<uint8_t>(i),
                     false);
    }
    for (int i = 0; i < n; ++i) {
        const uint8_t j = GiroPosti::Luogo(i, carte_.Posto, n);
        DisegnaAvatar(j, AvatarPosti[size_t(i)], static_cast<uint8_t>(i));
        Disconnessione(static_cast<uint8_t>(i), carte_.PostoDisconnesso[j], true);
    }
    ImpostaEtichette(false);
    carte_.Fase.RotazioneFatta();
    // Fitting the labels blanks them: every seat's name, points and cards are written again,
    // label 0 last so that it ends in its full form.
    for (int i = n - 1; i >= 0; --i)
        ScriviEtichettaPosto(static_cast<int16_t>(i), true);
}

void frmBurraco::ScriviEtichettaPosto(int16_t posto, bool completo)
{
    VerificaPosto(posto);
    const size_t a = AssolutoDi(posto);
    const QString& nome = NomiPosti[a];
    const QString carte = QString::number(carte_.CarteArrivate(posto));
    const QString punti = QString::number(carte_.PunteggiPosti[a]);
    const QString& P = DefScritte::Generico::Punti;
    QString testo;
    if (!completo && (!carte_.Fase.ManoInCorso() || (!carte_.Fase.PostiRuotati() && !carte_.Fase.Osservatore())))
        testo = nome;
    else if (flgEtichetteImpostate)
        testo = flgNascondiPunteggio ? nome
                                     : nome + ACapo + QStringLiteral(" ") + P + QStringLiteral(": ") + punti +
                                           QStringLiteral(" (") + carte + QStringLiteral(")");
    else
        testo = flgNascondiPunteggio ? nome + ACapo + ACapo + QStringLiteral(" Carte: ") + carte
                                     : nome + ACapo + QStringLiteral(" ") + P + QStringLiteral(": ") + punti + ACapo +
                                           QStringLiteral(" Carte: ") + carte;
    EtichettePosti[size_t(posto)]->SetCaption(testo);
    if (posto != 0)
        ImpostaEtichette(true);
}

void frmBurraco::SvuotaPosto(int32_t posto)
{
    VerificaPosto(posto);
    picAvatar[size_t(posto)]->hide();
    EtichettePosti[size_t(posto)]->SetVisible(false);
    EtichettePosti[size_t(posto)]->SetForeColor(Colori::RGB(0, 0, 0));
    EtichettePosti[size_t(posto)]->SetContorno(std::nullopt);
    fraPosto[size_t(posto)]->show();
}

void frmBurraco::fraPosto_Click(int Index)
{
    emit PostoCliccato(Index);
    if (!carte_.Fase.Osservatore() || PostoRichiesto != -1)
        return;
    if (Index < 0 || Index >= std::min<int>(carte_.NumeroGiocatori, 4))
        return;
    const uint8_t posto = AssolutoDi(Index);
    // A taken seat is not asked for: the server would only refuse it.
    if (!NomiPosti[posto].isEmpty())
        return;
    // Asked once: a refusal clears it, a seating answers it.
    PostoRichiesto = posto;
    Generale::Invia(Messaggi::Siediti(carte_.IDTavolo, static_cast<int16_t>(posto), static_cast<int16_t>(0)));
}

void frmBurraco::AggiornaOsservatori(const QString& nick, bool uscita)
{
    try {
        // A nick at the table is either seated or an observer, never both, and is listed once;
        // one leaving the table is neither.
        const bool osserva = !uscita && CercaPosto(nick) < 0;
        bool tenuto = false;
        QStringList osservatori;
        for (const QString& voce : Osservatori) {
            if (StessoNick(voce, nick)) {
                if (osserva && !tenuto) {
                    osservatori << voce;
                    tenuto = true;
                }
                continue;
            }
            osservatori << voce;
        }
        if (osserva && !tenuto && !nick.isEmpty())
            osservatori << nick;
        if (osservatori.isEmpty())
            osservatori << QString();
        Osservatori = osservatori;
        ScriviPersone(uscita ? nick : QString());
    } catch (...) {
        // The list is a courtesy of the information panel; a failure here must not stop a seating.
    }
}

void frmBurraco::ScriviPersone(const QString& escluso)
{
    QString testo;
    QStringList elencati;
    for (int i = 0; i < std::min<int>(carte_.NumeroGiocatori, 4); ++i) {
        const QString& nome = NomiPosti[size_t(i)];
        if (nome.isEmpty() || StessoNick(nome, escluso) || Elencato(elencati, nome))
            continue;
        testo += RientroGiocatore + nome + ACapo;
        elencati << nome;
    }
    for (const QString& voce : Osservatori) {
        if (voce.isEmpty() || Elencato(elencati, voce))
            continue;
        testo += voce + ACapo;
        elencati << voce;
    }
    TestoPersone = testo;
    AggiornaInfo();
}

void frmBurraco::NessunAvatar(uint8_t dove, uint8_t luogo)
{
    carte_.AvatarCaricato[luogo] = false;
    picAvatar[luogo]->hide();
    picAvatar[luogo]->Cls();
    AvatarPosti[dove] = {};
    FileAvatar[dove].clear();
    PosaAvatar(luogo);
    picAvatar[luogo]->raise();
}

bool frmBurraco::AvatarSpento(int assoluto) const
{
    // A table without its menu instance has switched nothing off.
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    if (slot >= Generale::NumeroSlotTavoli)
        return false;
    const frmMenu* menu = Generale::MenuTavolo[slot];
    if (!menu)
        return false;
    const size_t voce = size_t(GiroPosti::VoceMenu(assoluto));
    return voce < menu->mnuGiocatoriAvatarG.size() && menu->mnuGiocatoriAvatarG[voce] &&
           menu->mnuGiocatoriAvatarG[voce]->isChecked();
}
