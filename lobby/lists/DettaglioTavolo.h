// The detail of one table under the tables grid: the players by seat, each with the badge of their
// title, and the two team figures in grdInfo (in the tournament room the tournament panel's
// players grid, with smaller badges), the table's options in txtParam, and the information panel
// above the detail with the go-to button's caption. Also the answer that lists a user's tables,
// which shows them here one after the other and asks each one's detail.
#pragma once

#include "lobby/lists/ElenchiGriglie.h"
#include "lobby/lists/VistaDettaglio.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class Griglia;
class GrigliaTavoli;
class GrigliaUtenti;
class QPlainTextEdit;
class QTimer;
class Superficie;

class DettaglioTavolo : public QObject
{
    Q_OBJECT

public:
    // The window's controls the detail works on; `sfondo` is the window whose picture lies under
    // the information panel.
    struct Controlli
    {
        Superficie& sfondo;
        Griglia& grdInfo;
        Griglia& grdInfoTavoloTorneo;
        QPlainTextEdit& txtParam;
        Superficie& picInfoTavolo;
        Superficie& cmdVaiTavolo;
        Griglia& grdTavoliUtente;
    };

    static constexpr int16_t StanzaHall = 1;
    static constexpr int16_t StanzaTornei = 6;
    static constexpr int TitoloMassimo = 20;
    static constexpr int Staff = 5;

    // Joins the detail grid's click to the users grid.
    DettaglioTavolo(const Controlli& controlli, GrigliaTavoli& tavoli, GrigliaUtenti& utenti,
                    QObject* genitore = nullptr);

    // One detail as the server sends it: Nome 1-4 the players (first team 1 and 2, second team 3
    // and 4), soldi 1-2 the team figures and 3-6 the titles of Nome 1, 3, 2, 4, Param 0-5 seconds
    // per move, players, closing, relaxed, table id, prize figure.
    void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                    const std::array<int32_t, 6>& Param);
    void PulisciInfoTavolo();
    // The points heading of the detail grid.
    void IntestaInfo();
    // The information panel: the table shown (testo its number) and whose table it is (chi).
    void MostraInfoTavolo(const QString& testo, const QString& chi);
    void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                      const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                      const QString& nomeAvatar);
    // Asks for the own open tables after a login, so that they open again (not for a guest).
    void RecuperaTavoli();
    // A click on a player of the detail selects that player in the users grid.
    void grdInfo_Click();

    // Whose tables a listing shows, their avatar and the rejoining of the own tables after a login
    // go to `vista` from now on (not owned).
    void Collega(VistaDettaglio& vista) { vista_ = &vista; }

    // The rejoining of the own tables after a login. The server's listing of a user's tables does
    // not say whose they are, and answers come in the order they were asked: the recovery takes
    // the answer to its own request only, the answers still due to the users grid's earlier
    // requests going to the panel as usual. Without an answer within AttesaRecupero milliseconds
    // it gives up, so that the users grid asks again.
    static constexpr int AttesaRecuperoPredefinita = 15000;
    int AttesaRecupero = AttesaRecuperoPredefinita;

private:
    void Scrivi(const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                const std::array<int32_t, 6>& Param);
    void ScriviPosto(Griglia& griglia, int variante, int32_t riga, const QString& sigla, const QString& nick,
                     int32_t titolo);
    static QString Opzioni(const std::array<int32_t, 6>& Param);
    Griglia& GrigliaDettaglio() const;

    Controlli c_;
    GrigliaTavoli& tavoli_;
    GrigliaUtenti& utenti_;
    // The users grid's answers still due before the recovery's own, and the recovery's time-out.
    int primaDelRecupero_ = 0;
    QTimer* recupero_ = nullptr;
    VistaDettaglio nessuna_;
    VistaDettaglio* vista_ = &nessuna_;
};

// The lobby's lists with the table detail: what the two grids own goes to them, the detail and the
// listing of a user's tables to the detail panel.
class ElenchiConDettaglio : public ElenchiGriglie
{
public:
    ElenchiConDettaglio(GrigliaUtenti& utenti, GrigliaTavoli& tavoli, DettaglioTavolo& dettaglio)
        : ElenchiGriglie(utenti, tavoli), dettaglio_(dettaglio)
    {
    }

    void ScriviInfo(uint8_t CheGioco, const std::array<QString, 10>& Nome, const std::array<int32_t, 10>& soldi,
                    const std::array<int32_t, 6>& Param) override;
    void ElencaTavoli(uint8_t numTav, const std::array<uint8_t, 10>& qualegioco,
                      const std::array<int32_t, 10>& qualeTavolo, const std::array<uint8_t, 10>& qualiprivati,
                      const QString& nomeAvatar) override;
    void RecuperaTavoli() override;

private:
    DettaglioTavolo& dettaglio_;
};
