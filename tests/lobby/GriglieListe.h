// The lobby's two lists on standalone grids, offscreen: the users grid, the tables grid and the
// hidden grid of a user's tables, with the messages they send written down, the own user
// "Ludovica", a member, in room 3, and the list pictures from the program folder.
#pragma once

#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/lists/VistaTavoli.h"
#include "lobby/lists/VistaUtenti.h"
#include "platform/Griglia.h"
#include "tests/support/CostruttoreFinto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// One user as the room's list carries it.
struct Utente
{
    QString nick;
    uint8_t tipo = 2;
    uint8_t stato = 2;
    uint8_t partite = 0;
    uint8_t vittorie = 0;
    uint8_t abbandoni = 0;
    uint8_t titolo = 0;
    uint8_t anzianita = 0;
};

// One table as the room's list carries it.
struct Tavolo
{
    int32_t numero;
    uint8_t seduti;
    uint8_t posti;
    uint8_t stato = 0;
    uint8_t gioco = 2;
};

// 300 users of every kind, in no order: nicks "Utente000" to "Utente299" with their case mixed.
std::vector<Utente> TrecentoUtenti();
// 50 tables of two and four seats in every phase, in no order.
std::vector<Tavolo> CinquantaTavoli();

// The message bodies as the server lays them out (after the 13-byte header), written field by
// field from the message tables: 78 a Long count and per user the nick, a 0 byte and seven bytes;
// 77 a Long count and per table game, Long number, seated, seats, state, Integer info.
QByteArray CorpoUtenti(const std::vector<Utente>& utenti, int32_t conteggio = -1);
QByteArray CorpoTavoli(const std::vector<Tavolo>& tavoli, int32_t conteggio = -1);

// The window's side of the tables grid, written down: the detail's clears, the information panel
// as "number|whose", the tournament lists asked for.
class VistaTavoliFinta : public VistaTavoli
{
public:
    void PulisciInfoTavolo() override { ++puliti; }
    void MostraInfoTavolo(const QString& testo, const QString& chi) override { pannello << testo + "|" + chi; }
    void RichiediTornei() override { ++tornei; }

    int puliti = 0;
    QStringList pannello;
    int tornei = 0;
};

// The window's side of the users grid: the friends and the black list given, the selected-user
// panel written down, the emptied grid of a user's tables counted, no user menu; the tables grid
// hears what the window passes on to it.
class VistaUtentiFinta : public VistaUtenti
{
public:
    VistaUtentiFinta(GrigliaTavoli& tavoli, const QStringList& amici, const QStringList& nemici, QStringList& mostrati)
        : tavoli_(tavoli), amici_(amici), nemici_(nemici), mostrati_(mostrati)
    {
    }

    bool IsAmico(const QString& nick) override { return amici_.contains(nick, Qt::CaseInsensitive); }
    bool IsNemico(const QString& nick) override { return nemici_.contains(nick, Qt::CaseInsensitive); }
    void MostraUtente(const QString& nick) override { mostrati_ << nick; }
    void CancellaTavoliUtente() override
    {
        ++svuotati;
        tavoli_.CancellaTavoliUtente();
    }
    void CheckAggiornamento(bool controlla) override { tavoli_.CheckAggiornamento(controlla); }
    void MenuUtente() override {}

    int svuotati = 0;

private:
    GrigliaTavoli& tavoli_;
    const QStringList& amici_;
    const QStringList& nemici_;
    QStringList& mostrati_;
};

class GriglieListe : public ::testing::Test
{
protected:
    // The list pictures painted once from the program folder, before any grid is built.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes a users list as the dispatcher does, with redraw off around it.
    void Elenca(const std::vector<Utente>& utenti);
    void ElencaTavoli(const std::vector<Tavolo>& tavoli);
    // The nicks of the user rows, top to bottom.
    QStringList Nick() const;
    QStringList NumeriTavoli() const;
    // The messages sent since the last look, as "action(values)"; forgotten.
    QStringList Inviati();
    // A press and release of the left button on a cell of a grid.
    static void Clicca(Griglia& griglia, int32_t riga, int32_t colonna);

    Griglia grdUtenti;
    Griglia grdLista;
    Griglia grdTavoliUtente;
    GrigliaUtenti utenti{grdUtenti};
    GrigliaTavoli tavoli{grdLista, grdTavoliUtente, utenti};
    ElenchiGriglie elenchi{utenti, tavoli};
    QStringList mostrati;
    QStringList amici;
    QStringList nemici;
    VistaTavoliFinta vistaTavoli;
    VistaUtentiFinta vistaUtenti{tavoli, amici, nemici, mostrati};

private:
    QStringList inviati_;
    CostruttoreFinto invio;
};
