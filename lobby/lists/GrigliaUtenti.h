// The users grid of the lobby (grdUtenti): one row per user of the room, written from the
// server's user list, ordered staff first and guests last, decorated with the list pictures on
// alternating row colours, and one user kept selected by nick across every reload. There is no
// list of users in memory: the rows are the list, and hidden columns past the right edge carry
// each user's figures and the sort keys.
#pragma once

#include "lobby/lists/VistaUtenti.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

class Griglia;

class GrigliaUtenti : public QObject
{
    Q_OBJECT

public:
    // The columns past the grid's right edge.
    enum Colonna : int32_t {
        ColNick = 1,
        ColTitolo = 2,
        ColAbbandoni = 3,
        ColPresenza = 4,
        ColSesso = 5,
        ChiaveOrdine = 6,
        LetteraTipo = 7,
        CodicePresenza = 8,
        NumeroTitolo = 9,
        CodiceSesso = 10,
        LivelloAbbandoni = 11,
        TipoUtente = 12,
        Anzianita = 13,
        Colonne = 14
    };
    static constexpr int32_t RigheMinime = 30;
    static constexpr int AltezzaRiga = 32;
    static constexpr int AltezzaTestata = 18;

    explicit GrigliaUtenti(Griglia& grdUtenti);

    // Columns, widths, heights and colours for the grid's present width; the window calls it
    // after it has placed the grid.
    void Prepara();

    void ScriviUtente(const QString& chi, uint8_t tipo, uint8_t Stato, uint8_t partite, uint8_t vittorie,
                      uint8_t abbandoni, uint8_t titolo, bool chat, uint8_t anzianita);
    void ElencaUtentiChat(uint8_t quanti, std::span<const QString> chi, std::span<const uint8_t> Stato);
    void CancellaUtenti();
    void SortUtenti();
    void DecoraUtenti();
    void SelezionaUtente(QString chi, bool Parziale);
    // Asks the server for the room's users, remembering the nick of the current row.
    void AggiornaUtenti();
    void Redraw(bool attivo);
    void Refresh();

    int32_t RigaUtenti = 1;
    int32_t RigaUtenteSelezionato = 1;
    QString UtenteSelezionato;
    // The requests for a selected user's tables still waiting for their answer on the present
    // login's link; those asked under an earlier login went with its link and are never answered.
    int TavoliChiesti() const;
    // One more answer due to the grid (positive) or one come (negative), on the present login.
    void ContaTavoliChiesti(int quanti);
    bool flgCambioStanza = false;
    bool VersoOrdineUtenti = false;
    uint8_t OldIDGioco = 2;

    // What the rest of the lobby does around the grid goes to `vista` from now on (not owned).
    void Collega(VistaUtenti& vista) { vista_ = &vista; }

    // The nick of the grid's current row, empty on the header or past the rows.
    QString NickCorrente() const;

private:
    void Cancella();
    void Ordina();
    void Seleziona(QString chi, bool Parziale);
    void Scrivi(const QString& chi, uint8_t tipo, uint32_t Stato, uint8_t partite, uint8_t vittorie, uint8_t abbandoni,
                uint8_t titolo, uint8_t anzianita, bool statisticheProprie);
    void Rilascio(Qt::MouseButton pulsante);
    void grdUtenti_MouseDown(Qt::MouseButton pulsante, int x, int y);
    void Premuto(Qt::MouseButton pulsante, int x, int y);
    void grdUtenti_MouseMove();
    void OrdinaPerColonna(int32_t colonna);
    void SelezionaRigaIntera();
    int32_t NumeroDi(int32_t riga, int32_t colonna) const;

    Griglia& grdUtenti;
    int tavoliChiesti_ = 0;
    uint32_t loginTavoliChiesti_ = 0;
    VistaUtenti nessuna_;
    VistaUtenti* vista_ = &nessuna_;
};
