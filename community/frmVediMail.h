// The mailbox: the user's received or sent mail, one mail per row of grdMail, read from the
// server's lists; a mail is read in the read window, a received one can be deleted or answered in
// a new compose window. The grid is the only store of the folder's list.
#pragma once

#include "community/LetturaPosta.h"
#include "ui/Superficie.h"

#include <QByteArray>
#include <QPoint>

#include <cstdint>

class Griglia;

class frmVediMail : public Superficie
{
    Q_OBJECT

public:
    frmVediMail();

    // The one mailbox, made on first use; Caricata() without making it: nullptr when unloaded.
    static frmVediMail& Istanza();
    static frmVediMail* Caricata();

    static constexpr int Larghezza = 600;
    static constexpr int Altezza = 400;
    // The grid shows at least this many rows below its header, empty ones filling up.
    static constexpr int RigheMinime = 20;

    // Shows the sent folder (true) or the received one and asks for its list. The rows of the other
    // folder go at once, and "Elimina" and "Rispondi" wait for the new list.
    void ImpostaForm(bool Inviati);
    // Asks again for the list of the folder shown.
    void Ricarica();
    // The server refused the list: "Elimina" and "Rispondi" wait no more, on a grid without mail.
    void ListaRifiutata();
    // A folder's list (161) or a mail (162), the whole message; any other type does nothing.
    void GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista);

    bool Ricevuti() const { return flgRicevuti; }

    Griglia* grdMail;
    Superficie* picRicevuti;
    Superficie* picInviati;
    Superficie* cmdCancella;
    Superficie* cmdRispondi;
    Superficie* cmdLeggi;
    Superficie* cmdMinimize;
    Superficie* cmdTerminate;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void ListaMail(const QByteArray& lista);
    void SvuotaGriglia();
    void Riempi();
    void AggiungiRiga(const Posta::DatiMail& mail);
    void DisegnaLinguette();
    void AbilitaComandi(bool abilita);
    // The current row, when it holds a mail.
    bool RigaDiMail() const;
    void grdMail_Click();
    void cmdLeggi_Click();
    void cmdCancella_Click();
    void cmdRispondi_Click();

    bool flgRicevuti = false;
    bool flgTrascina = false;
    QPoint inizioTrascina_;
    int larghezzaColonna_ = 0;
};

// A mail that came from the server, shown in the read window, modeless and without owner; a draft
// being written is left alone.
void MostraMailLetta(const Posta::DatiMail& mail);
