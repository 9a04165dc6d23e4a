// The table options window: the user picks the options of a new Burraco table (players, closing,
// time per move, rated or relax, public or private, pinelle at stake in the rooms that play for
// them) and asks the server for it, as a public table, as a private table behind a password, or
// as a table entered with a named partner. It exists once; a room change unloads it, so each room
// loads it afresh with that room's layout and defaults. The answer to the request is the table
// window's business: this window only hides.
#pragma once

#include "ui/Superficie.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QTimer;

class frmSelBurraco : public Superficie
{
    Q_OBJECT

public:
    // The loaded window, loaded (laid out for the current room, with its defaults) on first use.
    static frmSelBurraco& Istanza();
    // The window if loaded, else nullptr.
    static frmSelBurraco* Caricata();

    ~frmSelBurraco() override;

    // Starts an entry as a pair: asks for the partner, switches to four players and a public
    // table, locks those two rows and shows the window over the lobby. A cancelled question leaves
    // everything as it was.
    void EntrataCoppia();

    // The options of the next table.
    uint8_t TempoMossa = 0;     // seconds per move: 30, 60, 120
    int16_t Uscita = 0;         // points to reach (1005, 2005) or hands (1, 3, 5)
    uint8_t TipoPartita = 0;    // 0 rated, 1 relax
    int32_t PinelleInPalio = 0; // 0, 100, 300, 500
    uint8_t NumGioc = 0;        // 2 or 4

    bool Privato() const { return flgPrivato; }
    bool InCoppia() const { return flgCoppia; }

    // Measures of the window (pixels).
    static constexpr int Larghezza = 250;
    static constexpr int AltezzaNormale = 350;
    static constexpr int AltezzaPinelle = 397;
    static constexpr int AltezzaTrascina = 22;
    static constexpr int AltezzaCasella = 11;

    // The option groups, box by box.
    std::vector<QCheckBox*> cmdNumGioc;
    std::vector<QCheckBox*> cmdPunti;
    std::vector<QCheckBox*> cmdTempoMossa;
    std::vector<QCheckBox*> cmdModGioco;
    std::vector<QCheckBox*> cmdPrivato;
    std::vector<QCheckBox*> cmdPinelle;
    Superficie* cmdBackMain;
    Superficie* cmdApriTavolo;
    QTimer* tmrTutorial;

    // The gap between the boxes of a row: the window's width less the measured boxes (every
    // `passo`-th of the first `quante`, all when 0), shared out evenly before, between and after.
    double CalcolaSpaziatura(const std::vector<QCheckBox*>& gruppo, int quante, int passo) const;
    // The width a box takes for its caption.
    double LarghezzaCasella(const QCheckBox* casella) const;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    frmSelBurraco();

    enum class Gruppo { NumGioc, Punti, TempoMossa, ModGioco, Privato, Pinelle };
    std::vector<QCheckBox*>& Caselle(Gruppo gruppo);

    // Loading: the painted bands, title and headings, the buttons and the rows of boxes.
    void Carica();
    void CreaRiga(Gruppo gruppo, const QString& nome, const std::vector<QString>& didascalie,
                  const QString& intestazione, int yIntestazione);

    // A box of a group changed state.
    void Click(Gruppo gruppo, int indice);
    void SceltaModGioco(int indice);
    void SceltaPrivato(int indice);
    // Ticks a box as a click would, running its group's rule when it was not ticked.
    void Spunta(Gruppo gruppo, int indice);
    void DeselezionaAltri(Gruppo gruppo, int indice);
    // Whether the current room lets the table be rated (0) or relax (1).
    static bool ConsentitoInSala(int indice);
    // Ticks rated or relax for the room's own rules, skipping what the room refuses: a rule that
    // runs at every opening must not repeat a refusal.
    void SpuntaModGioco(int indice);
    void ApplicaRegoleStanza(bool azzera);
    void ImpostaPinelle(bool attiva);
    // Shows in every group the choice that a request would send.
    void MostraScelte();
    void AbilitaCoppia(bool abilitate);

    void cmdApriTavolo_Click();
    void cmdBackMain_Click();
    void CreaTavoloPrivato();
    // Ten tables open already: the user is told and nothing is sent.
    bool TroppiTavoli(bool privato);
    void MostraCaricamento();
    void Form_Activate();
    void tmrTutorial_Timer();

    bool flgPrivato = false;
    bool flgCoppia = false;
    QString NickCompagno;
    bool flgTutorialMostrato = false;
    bool centrata_ = false;
    int aggiornando_ = 0;

    bool flgTrascina = false;
    QPoint trascinaDa_;
};
