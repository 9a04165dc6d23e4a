// The games at the demonstration server that several end-to-end tests play: the players' figures as
// the server seats them, a seeded game at a full table read message by message, a quick game of one
// hand played to its end, and the gestures of the mouse on a table window.
#pragma once

#include "cards/superficie/SuperficieCarte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "table/frmBurraco.h"
#include "tests/e2e/ServerDimostrativo.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

// The avatar name a player's record carries: each demonstration player's nick in lower case, none
// for the user.
inline QByteArray Avatar(const QByteArray& nick)
{
    return Campo(nick == "Ludovica" ? QByteArray() : nick.toLower());
}

// A player as the server seats one: nick, seat, four unused bytes, games, title, abandonments, kind
// (bit 6: chat on, bit 7: an avatar), tournament level, seniority, the avatar name.
inline QByteArray Seduto(int32_t tavolo, const QByteArray& nick, const char* posto, const char* dati)
{
    return DalServer(3, tavolo, Campo(nick) + Esa(posto) + Esa("00000000") + Esa(dati) + Avatar(nick));
}

// The tail of a table state with no hand dealt: both teams at 0 with no pozzetto and no melds, no
// discards, turn 0, hand 0, game 0, nobody in turn, no seconds spent, nothing drawn.
inline const char* const SenzaMano = "0000 00 00  0000 00 00  00  00 0000 00000000 00  0000 00";

// The players' figures as they come with a seat: games, title, abandonments, kind, level, seniority.
inline const char* const Ludovica = "00 00 00 42 00 00";
inline const char* const Margherita = "78 07 02 C2 00 03";
inline const char* const Filomena = "1E 02 00 C2 00 01";
inline const char* const Rodolfo = "5F 06 04 C3 00 03";
inline const char* const Clotilde = "C8 0C 01 C4 00 05";
inline const char* const Ermenegilda = "A0 0A 02 C3 00 04";
inline const char* const Corrado = "3C 05 03 C2 00 02";

class PartitaDimostrativa : public ServerDimostrativo
{
protected:
    QStringList Opzioni() const override
    {
        return {QStringLiteral("--pausa"),         QString::number(pausa),
                QStringLiteral("--seme"),          QStringLiteral("35"),
                QStringLiteral("--chat"),          QStringLiteral("0"),
                QStringLiteral("--secondo-turno"), QString::number(secondoTurno)};
    }

    // The table's message after the first `letti`, which then counts it.
    QByteArray Prossimo(int32_t tavolo, size_t& letti) const
    {
        if (!AttendiDelTavolo(tavolo, letti + 1))
            return {};
        return DelTavolo(tavolo)[letti++];
    }

    // A demonstration player's discard: the seat and a card in 1 to 54, which is given back.
    uint8_t ScartoDi(int32_t tavolo, size_t& letti, const char* posto) const
    {
        const QByteArray m = Prossimo(tavolo, letti);
        const uint8_t carta = m.size() == 15 ? static_cast<uint8_t>(m[14]) : 0;
        EXPECT_TRUE(carta >= 1 && carta <= 54) << m.toHex(' ').toStdString();
        EXPECT_EQ(m, DalServer(49, tavolo, Esa(posto) + QByteArray(1, static_cast<char>(carta))));
        return carta;
    }

    // What a demonstration player does between its draw and its discard: a meld laid or cards
    // attached (the seat, the meld, both teams' table points), or its pozzetto taken, covered.
    static bool GiocataDi(const QByteArray& m, int32_t tavolo, const char* posto)
    {
        if (m.size() < 15 || IdTavolo(m) != tavolo || m.mid(13, 1) != Esa(posto))
            return false;
        return Tipo(m) == Esa("2E00") || Tipo(m) == Esa("3000") || m == DalServer(52, tavolo, Esa(posto) + Esa("0B"));
    }

    // A demonstration player's turn once it has begun: the covered draw, what it lays, attaches
    // and takes, then its discard, whose card is given back, and the pozzetto a last card discarded
    // brings. The messages between the draw and the discard go to `giocate`.
    uint8_t TurnoDi(int32_t tavolo, size_t& letti, const char* posto, std::vector<QByteArray>* giocate = nullptr) const
    {
        EXPECT_EQ(Prossimo(tavolo, letti), DalServer(50, tavolo, Esa(posto))) << Esadecimale(DelTavolo(tavolo));
        while (AttendiDelTavolo(tavolo, letti + 1) && GiocataDi(DelTavolo(tavolo)[letti], tavolo, posto)) {
            if (giocate)
                giocate->push_back(DelTavolo(tavolo)[letti]);
            ++letti;
        }
        const uint8_t carta = ScartoDi(tavolo, letti, posto);
        const QByteArray pozzetto = DalServer(52, tavolo, Esa(posto) + Esa("0B"));
        if (AttendiDelTavolo(tavolo, letti + 1) && DelTavolo(tavolo)[letti] == pozzetto) {
            if (giocate)
                giocate->push_back(pozzetto);
            ++letti;
        }
        return carta;
    }

    // The table window of a table, once the client has one.
    static frmBurraco* FinestraDi(int32_t tavolo)
    {
        const uint8_t slot = Generale::IndiceTavolo(tavolo);
        return slot < Generale::NumeroSlotTavoli ? qobject_cast<frmBurraco*>(Generale::FinestreTavolo[slot].data())
                                                 : nullptr;
    }

    // Nothing moving and the hand given back: the window waits for the user.
    static bool Calmo(const frmBurraco& t)
    {
        return !t.Carte().CarteDisattivate && !t.Carte().MovimentoInCorso() && !t.Carte().flgGruppiInMovimento;
    }
    bool AttendiCalmo(const frmBurraco& t) const
    {
        return AttendiFinche([&] { return Calmo(t); }, 10000);
    }

    // The picture of the own card of this number.
    static int Propria(const frmBurraco& t, int32_t numero)
    {
        for (const clsCarta& carta : t.Carte().Mani[0])
            if (carta.indiceCarta() == numero && carta.Immagine())
                return carta.Immagine()->Index();
        return -1;
    }
    // A point of the surface inside the picture, near its top left corner, which the cards laid
    // over it leave in view.
    static QPoint Su(frmBurraco& t, int indice)
    {
        const ImmagineCarta& c = t.Carte().imgCarta(indice);
        return t.picTavolo()->InPixel(QRectF(c.Left(), c.Top(), c.Width(), c.Height())).topLeft() + QPoint(6, 10);
    }
    static QPoint Centro(frmBurraco& t, const AreaCarte& area)
    {
        return t.picTavolo()->InPixel(QRectF(area.X, area.Y, area.Larghezza, area.Altezza)).center();
    }
    static void Clic(frmBurraco& t, QPoint punto)
    {
        QTest::mouseClick(t.picTavolo(), Qt::LeftButton, {}, punto);
        // Apart from the next click, so that two never make a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    int pausa = 300;
    // A second of the user's time per move lasts a minute: however slow the machine, the user's
    // turn waits for the case's moves.
    int secondoTurno = 60000;
};

class PartitaVeloce : public PartitaDimostrativa
{
protected:
    PartitaVeloce() { pausa = 20; }

    // The user opens a relax table of two for a game of one hand in room 2; the other player comes
    // and the hand is dealt: the seeded game's first hand, or `mano`.
    void ApriPartitaDiUnaMano() { ApriPartitaDiUnaMano(PrimaMano); }
    void ApriPartitaDiUnaMano(const QByteArray& mano)
    {
        ASSERT_NO_FATAL_FAILURE(Entra());
        ASSERT_NO_FATAL_FAILURE(VaiStanza(2, "0200 00 00000000"));
        // Two players, a game of one hand, 30 s a move, relax.
        Invia(Generale::AzioneClient::PacCreaTavolo, {2, 1, 30, 2, 1, 0},
              Client(2, 69, Esa("02 0100 1E 02 01 00000000")));
        ASSERT_TRUE(AttendiDelTavolo(Tavolo, 1)) << Esadecimale(Ricevuti());
        ChiediTavolo(Tavolo);
        EXPECT_EQ(Prossimo(Tavolo, letti), mano) << Esadecimale(DelTavolo(Tavolo));
    }

    // The user draws and discards the card drawn, the other player plays its turns, until the hand
    // ends: in the seeded game only two cards of the 63 of the stock are left after the user's 61st
    // turn. The message after the last discard is returned.
    QByteArray GiocaFinoAlMazzoVuoto(int& turni)
    {
        for (;;) {
            Invia(Generale::AzioneClient::PacPescaMazzo, {Tavolo}, Client(2, 25, L(Tavolo)));
            const QByteArray pescata = Prossimo(Tavolo, letti);
            EXPECT_EQ(pescata.size(), 15) << Esadecimale(DelTavolo(Tavolo));
            if (pescata.size() != 15)
                return {};
            EXPECT_EQ(pescata.left(14), DalServer(45, Tavolo, Esa("00 00")).left(14));
            Invia(Generale::AzioneClient::PacScarta, {Tavolo, static_cast<uint8_t>(pescata[14])},
                  Client(2, 29, L(Tavolo) + pescata.right(1)));
            EXPECT_EQ(Prossimo(Tavolo, letti), DalServer(49, Tavolo, Esa("00") + pescata.right(1)));
            turni += 1;
            const QByteArray dopo = Prossimo(Tavolo, letti);
            if (dopo != DalServer(53, Tavolo, Esa("01")))
                return dopo;
            TurnoDi(Tavolo, letti, "01");
            turni += 1;
            const QByteArray poi = Prossimo(Tavolo, letti);
            if (poi != DalServer(53, Tavolo, Esa("00")) || HasFailure())
                return poi;
        }
    }

    static constexpr int32_t Tavolo = 201;
    // The deal of the first hand of the seeded game: the first discard, the user's eleven cards,
    // seat 0 plays first.
    const QByteArray PrimaMano = DalServer(56, Tavolo, Esa("1D 01 03 1E 33 25 27 0D 02 34 1A 0F 00"));
    size_t letti = 4;
};
