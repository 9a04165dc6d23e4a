/*
 * Shows the window where a player sets the options of a new table, and sends the matching request
 * to the server. Carica builds rows of check boxes that behave like radio buttons: a tick runs
 * Click, which stores the value in a member, and MostraScelte redraws the boxes from the members.
 * The members are therefore the truth that the requests read. ApplicaRegoleStanza bends the
 * choices to the current room when the window loads and at each activation. Confirming opens a
 * public, private or pair table; EntrataCoppia must have stored the partner's nick before a pair
 * request.
 */
#include "tables_setup/frmSelBurraco.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/modDpiRes.h"
#include "common/modGestione.h"
#include "connection/frmInizializza.h"
#include "platform/Colori.h"
#include "platform/Eventi.h"
#include "platform/Finestre.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Generale_Tutorial.h"
#include "ui/Pulsanti.h"
#include "ui/frmInputBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>

namespace {

const QString Font = QStringLiteral("Segoe UI");
constexpr uint32_t NeroOpaco = 0xFF000000u;
constexpr int StanzaSoloRelax = 2; // no rated tables here
constexpr int StanzaSoloPunti = 3; // no relax tables here
constexpr int TipoConPinelle = 3;  // the room kind that plays for pinelle
constexpr uint8_t Turista = 1;
constexpr int GiocoBurraco = 2;

// The values that the boxes of each group stand for, box by box.
constexpr int ValoriNumGioc[] = {2, 4};
// A box's index picks its value, so the order here must match the captions given in Carica: box 1
// is "2005" and stores 2005, box 3 is "3 smazzate" and stores 3. Points and numbers of hands share
// this one list.
constexpr int ValoriPunti[] = {1005, 2005, 1, 3, 5};
// Stored in a uint8_t, so no entry may go above 255.
constexpr int ValoriTempo[] = {30, 60, 120};
constexpr int ValoriPinelle[] = {100, 300, 500};

// The reverse lookup, from a stored value to its box. 60 in ValoriTempo gives 1; a value that no
// box stands for, such as a stake of 0, gives -1, which MostraScelte turns into a row without a
// tick.
template <size_t N> int IndiceDi(const int (&valori)[N], int valore)
{
    for (size_t i = 0; i < N; ++i)
        if (valori[i] == valore)
            return int(i);
    return -1;
}

// The current room's name as the room list gives it; empty when the list does not hold it.
QString NomeStanzaCorrente()
{
    const int32_t i = Generale::IndiceStanza(Generale::StanzaCorrente);
    return i < 0 ? QString() : Generale::ElencoStanze[size_t(i)].Nome;
}

void Messaggio(const QString& testo, QWidget* proprietario)
{
    Generale::MostraMessaggio(testo, proprietario, false, false, -1, 0);
}

// The password of a private table: asked in the program's input box with the typing hidden, in
// a box of its own each time, so no earlier answer is ever shown again. Empty when cancelled.
QString ChiediPassword(const QString& intesto)
{
    // A QPointer, because the box can be destroyed while events run during the wait; it then reads
    // as null instead of dangling.
    QPointer<frmInputBox> box = new frmInputBox;
    box->SettaParametri(intesto, QString(), false, nullptr);
    box->txtInput->setEchoMode(QLineEdit::Password);
    box->txtInput->clear();
    Generale::Mostra(box, false, 0, nullptr);
    // A box that is gone or not on screen after Mostra can give no answer, so this counts as a
    // cancel. Deleting through a null QPointer does nothing.
    if (!box || !box->isVisible()) {
        delete box;
        return {};
    }
    // The lambda holds the QPointer by reference, so it sees the box finish as well as vanish;
    // without the null test a destroyed box would be dereferenced.
    Eventi::AttendiFinche([&] { return !box || box->flgFine; }, -1);
    if (!box)
        return {};
    // The answer is copied out before the box is given up. deleteLater leaves the deletion to the
    // event loop, so handlers of the box that are still running can return first.
    const QString risposta = box->Risposta;
    box->txtInput->clear();
    box->deleteLater();
    return risposta;
}

} // namespace

frmSelBurraco& frmSelBurraco::Istanza()
{
    return FinestraUnica<frmSelBurraco>::Istanza([] { return new frmSelBurraco; });
}

frmSelBurraco* frmSelBurraco::Caricata()
{
    return FinestraUnica<frmSelBurraco>::Caricata();
}

frmSelBurraco::frmSelBurraco()
{
    setObjectName(QStringLiteral("frmSelBurraco"));
    // Closing destroys the object, so closeEvent has to take it out of FinestraUnica; otherwise
    // Caricata would go on giving a window that is about to die.
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);

    tmrTutorial = new QTimer(this);
    tmrTutorial->setInterval(1000);
    connect(tmrTutorial, &QTimer::timeout, this, &frmSelBurraco::tmrTutorial_Timer);

    cmdBackMain = new Superficie(this);
    cmdBackMain->setObjectName(QStringLiteral("cmdBackMain"));
    cmdApriTavolo = new Superficie(this);
    cmdApriTavolo->setObjectName(QStringLiteral("cmdApriTavolo"));
    for (Superficie* p : {cmdBackMain, cmdApriTavolo})
        p->setCursor(Qt::PointingHandCursor);
    connect(cmdBackMain, &Superficie::Click, this, &frmSelBurraco::cmdBackMain_Click);
    connect(cmdApriTavolo, &Superficie::Click, this, &frmSelBurraco::cmdApriTavolo_Click);

    // Comes last because Carica dresses the two buttons made above.
    Carica();
}

frmSelBurraco::~frmSelBurraco()
{
    // After a close the object lives on until its deferred deletion, and a newer window may have
    // been registered by then. The comparison keeps the old one from clearing the new one's entry.
    if (Caricata() == this)
        FinestraUnica<frmSelBurraco>::Imposta(nullptr);
}

std::vector<QCheckBox*>& frmSelBurraco::Caselle(Gruppo gruppo)
{
    switch (gruppo) {
    case Gruppo::NumGioc:
        return cmdNumGioc;
    case Gruppo::Punti:
        return cmdPunti;
    case Gruppo::TempoMossa:
        return cmdTempoMossa;
    case Gruppo::ModGioco:
        return cmdModGioco;
    case Gruppo::Privato:
        return cmdPrivato;
    case Gruppo::Pinelle:
        break;
    }
    return cmdPinelle;
}

// ---- Loading and layout ----

double frmSelBurraco::LarghezzaCasella(const QCheckBox* casella) const
{
    // Measured with the window's own font, so Carica sets that font before it places the boxes.
    // The text is scaled from 96 DPI and 20 is added for the tick square: a caption 50 wide takes
    // 70 at 96 DPI and 95 at 144.
    const double testo = QFontMetricsF(font()).horizontalAdvance(casella->text());
    return testo * modDpiRes::LeggiDPI() / 96.0 + 20;
}

// Shares the width left over by the measured boxes into equal gaps, one before each box and one
// after the last. A quante of 0 measures the whole group; 4 with passo 2 measures boxes 0 and 2.
// In a window 300 wide, boxes of 70 and 80 leave 150, so each of the three gaps is 50.
double frmSelBurraco::CalcolaSpaziatura(const std::vector<QCheckBox*>& gruppo, int quante, int passo) const
{
    double w = width();
    int n = 0;
    const int ultima = (quante == 0 ? int(gruppo.size()) : quante) - 1;
    for (int i = 0; i <= ultima && i < int(gruppo.size()); i += std::max(1, passo)) {
        w -= LarghezzaCasella(gruppo[size_t(i)]);
        ++n;
    }
    return w / (n + 1);
}

// Makes the heading and the boxes but does not place them: the gaps depend on the widths of the
// whole row, so Carica sets the positions once the row is complete.
void frmSelBurraco::CreaRiga(Gruppo gruppo, const QString& nome, const std::vector<QString>& didascalie,
                             const QString& intestazione, int yIntestazione)
{
    Pulsanti::ScriviEtichetta(this, intestazione, 10, float(yIntestazione), 230, 30, 15, NeroOpaco, 2, Font);
    // The boxes take the window's own background: where a box grown for the font reaches into a
    // heading, the heading stays readable.
    QPalette colori = palette();
    colori.setColor(QPalette::Window, Colori::DaRGB(modGestione::ColoreSfondoFinestre));
    colori.setColor(QPalette::Button, Colori::DaRGB(modGestione::ColoreSfondoFinestre));
    colori.setColor(QPalette::WindowText, Qt::black);
    for (size_t i = 0; i < didascalie.size(); ++i) {
        auto* c = new QCheckBox(didascalie[i], this);
        c->setObjectName(nome + QLatin1Char('_') + QString::number(i));
        c->setAutoFillBackground(false);
        c->setPalette(colori);
        // Without keyboard focus a box cannot be toggled with the space bar.
        c->setFocusPolicy(Qt::NoFocus);
        modGestione::ApplicaFont(c, 0);
        // The index caught by the lambda must equal the box's place in its vector, because Click
        // uses it for both the box and its value. That holds as long as each group is filled by
        // one call.
        const int indice = int(i);
        connect(c, &QCheckBox::toggled, this, [this, gruppo, indice] { Click(gruppo, indice); });
        Caselle(gruppo).push_back(c);
    }
}

void frmSelBurraco::Carica()
{
    using namespace DefScritte;
    // The kind of room at loading decides whether the stake row exists and how tall the window is.
    // The row is not added later, so other code must cope with an empty cmdPinelle.
    const bool conPinelle = Generale::TipoStanza == TipoConPinelle;
    const int altezza = conPinelle ? AltezzaPinelle : AltezzaNormale;
    setFixedSize(Larghezza, altezza);
    SetBackColor(modGestione::ColoreSfondoFinestre);

    ArrotondaAngoli::RiquadroAngoliAlti(this, 0, 0, Larghezza, 40, modGestione::ColoreBordo);
    ArrotondaAngoli::RiquadroAngoliBassi(this, 0, float(altezza - 30), Larghezza, 30, modGestione::ColoreBordo);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, 0);
    Pulsanti::ScriviEtichetta(this, Generico::OpzioniTavolo, 0, 3, Larghezza, 28, 20, modGestione::ColoreTitoliARGB, 2,
                              Font);

    Pulsanti::ImpostaPulsante(cmdBackMain, PercorsoPulsanti, QStringLiteral("100x30r.png"), pulsanti::Annulla, 0,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f, Font, 20, altezza - 27);
    Pulsanti::ImpostaPulsante(cmdApriTavolo, PercorsoPulsanti, QStringLiteral("100x30r.png"), Generico::Conferma, 0,
                              Colori::BiancoOpacoARGB, 0, 0, 1, 2.0f / 3.0f, Font, 130, altezza - 27);

    // Must stay ahead of the placing below, since LarghezzaCasella measures with this font.
    modGestione::ApplicaFont(this, 0);

    CreaRiga(Gruppo::NumGioc, QStringLiteral("cmdNumGioc"), {QStringLiteral("due"), QStringLiteral("quattro")},
             DefScritte::frmSelBurraco::NumeroGiocatori.toUpper(), 40);
    CreaRiga(Gruppo::Punti, QStringLiteral("cmdPunti"),
             {QStringLiteral("1005"), QStringLiteral("2005"), QStringLiteral("1 smazzata"),
              QStringLiteral("3 smazzate"), QStringLiteral("5 smazzate")},
             QStringLiteral("CHIUSURA"), 90);
    CreaRiga(Gruppo::TempoMossa, QStringLiteral("cmdTempoMossa"),
             {QStringLiteral("30 sec"), QStringLiteral("1 min"), QStringLiteral("2 min")},
             QStringLiteral("DURATA DEL TURNO"), 170);
    CreaRiga(Gruppo::ModGioco, QStringLiteral("cmdModGioco"), {QStringLiteral("punti"), QStringLiteral("relax")},
             DefScritte::frmSelBurraco::GiocarePer.toUpper(), 220);
    CreaRiga(Gruppo::Privato, QStringLiteral("cmdPrivato"), {QStringLiteral("pubblico"), QStringLiteral("privato")},
             Generico::TipoTavolo.toUpper(), 270);
    if (conPinelle)
        CreaRiga(Gruppo::Pinelle, QStringLiteral("cmdPinelle"),
                 {QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("500")},
                 Generico::PuntiInPalio.toUpper(), 315);

    // A box is placed by its left and its top in the design; where the shared font needs more
    // than 11 pixels for a legible caption the box grows evenly about the same middle line.
    const auto posa = [this](QCheckBox* c, double sinistra, double alto) {
        // With the design height of 11, a box that needs 17 and has its top at 70 goes to 70 + 5.5
        // - 8.5 = 67. It covers 67 to 84, and its middle stays at 75.5.
        const double larghezza = LarghezzaCasella(c);
        const int altezzaCasella = std::max(AltezzaCasella, c->sizeHint().height());
        const double y = alto + AltezzaCasella / 2.0 - altezzaCasella / 2.0;
        c->setGeometry(int(std::lround(sinistra)), int(std::lround(y)), int(std::lround(larghezza)), altezzaCasella);
        // The right edge, from which the next box of the row is measured.
        return sinistra + larghezza;
    };
    // The boxes of a row one after the other, a gap before each.
    const auto fila = [&](std::vector<QCheckBox*>& gruppo, double alto) {
        const double gap = CalcolaSpaziatura(gruppo, 0, 1);
        double x = 0;
        for (QCheckBox* c : gruppo)
            x = posa(c, x + gap, alto);
    };
    fila(cmdNumGioc, 70);
    {
        // Two columns: points to reach on the left, hands on the right.
        const double gap = CalcolaSpaziatura(cmdPunti, 4, 2);
        // The gap was worked out from boxes 0 and 2 alone, one for each column. The hands start
        // one gap after the right edge of a points box: box 2 after box 0, boxes 3 and 4 after box
        // 1.
        const double destra0 = posa(cmdPunti[0], gap, 125);
        const double destra1 = posa(cmdPunti[1], gap, 150);
        posa(cmdPunti[2], destra0 + gap, 115);
        posa(cmdPunti[3], destra1 + gap, 135);
        posa(cmdPunti[4], destra1 + gap, 155);
    }
    fila(cmdTempoMossa, 200);
    fila(cmdModGioco, 250);
    fila(cmdPrivato, 300);
    if (conPinelle)
        fila(cmdPinelle, 345);

    // Needs the boxes in place, as it makes the first choices by ticking them.
    ApplicaRegoleStanza(true);
}

// ---- Choosing in a group ----

void frmSelBurraco::Click(Gruppo gruppo, int indice)
{
    // Runs for each toggle, also for those made by code. Ticking one box unticks others, and each
    // of these toggles enters Click again; aggiornando_ counts the depth so that the boxes are
    // redrawn once, at the outermost level, and not halfway through a rule.
    std::vector<QCheckBox*>& caselle = Caselle(gruppo);
    ++aggiornando_;
    if (caselle[size_t(indice)]->isChecked()) {
        switch (gruppo) {
        case Gruppo::NumGioc:
            // The value is stored before the other boxes are unticked. Their toggles come back
            // here unchecked, skip the switch and so cannot overwrite it.
            NumGioc = uint8_t(ValoriNumGioc[indice]);
            DeselezionaAltri(gruppo, indice);
            break;
        case Gruppo::Punti:
            Uscita = int16_t(ValoriPunti[indice]);
            DeselezionaAltri(gruppo, indice);
            break;
        case Gruppo::TempoMossa:
            TempoMossa = uint8_t(ValoriTempo[indice]);
            DeselezionaAltri(gruppo, indice);
            break;
        case Gruppo::ModGioco:
            SceltaModGioco(indice);
            break;
        case Gruppo::Privato:
            SceltaPrivato(indice);
            break;
        case Gruppo::Pinelle:
            PinelleInPalio = ValoriPinelle[indice];
            DeselezionaAltri(gruppo, indice);
            break;
        }
    }
    // An unticking click or a refused choice leaves the stored value; the boxes show it again
    // once the outermost rule is done, so what is seen is what a request sends.
    if (--aggiornando_ == 0)
        MostraScelte();
}

bool frmSelBurraco::ConsentitoInSala(int indice)
{
    // Index 0 is a rated game and 1 a relax game, the same numbers as TipoPartita. Room 2 refuses
    // 0, room 3 refuses 1, and other rooms take both.
    if (indice == 0)
        return Generale::StanzaCorrente != StanzaSoloRelax;
    return Generale::StanzaCorrente != StanzaSoloPunti;
}

void frmSelBurraco::SceltaModGioco(int indice)
{
    // Private tables are not rated, so the tick is refused without a message. As with the refusals
    // below, TipoPartita stays as it was and Click puts the old tick back.
    if (indice == 0 && flgPrivato)
        return;
    if (indice == 0 && Generale::StanzaCorrente == StanzaSoloRelax) {
        Messaggio(QStringLiteral("Impossibile aprire tavoli a punti nella ") + NomeStanzaCorrente(), this);
        return;
    }
    if (indice == 1 && Generale::StanzaCorrente == StanzaSoloPunti) {
        Messaggio(QStringLiteral("Impossibile aprire tavoli relax nella ") + NomeStanzaCorrente(), this);
        return;
    }
    TipoPartita = uint8_t(indice);
    DeselezionaAltri(Gruppo::ModGioco, indice);
}

void frmSelBurraco::SceltaPrivato(int indice)
{
    // Set before the mode is touched: SceltaModGioco refuses rated play while flgPrivato is true,
    // so going back to public could not restore it if the flag were cleared later.
    flgPrivato = indice == 1;
    DeselezionaAltri(Gruppo::Privato, indice);
    // Going private moves a rated choice to relax; going public in rooms 3 to 5 moves relax back
    // to rated. In room 3 the move to relax is refused with a message, so a private choice can
    // remain rated there; CreaTavoloPrivato tests for that.
    if (flgPrivato && TipoPartita == 0)
        Spunta(Gruppo::ModGioco, 1);
    else if (!flgPrivato && TipoPartita == 1 && Generale::StanzaCorrente >= 3 && Generale::StanzaCorrente <= 5)
        Spunta(Gruppo::ModGioco, 0);
}

void frmSelBurraco::Spunta(Gruppo gruppo, int indice)
{
    std::vector<QCheckBox*>& caselle = Caselle(gruppo);
    // An index past the end does nothing, which covers a missing stake row. A box that is already
    // ticked emits no toggle, so Click does not run for it.
    if (indice < int(caselle.size()))
        caselle[size_t(indice)]->setChecked(true);
}

void frmSelBurraco::DeselezionaAltri(Gruppo gruppo, int indice)
{
    std::vector<QCheckBox*>& caselle = Caselle(gruppo);
    // Without this test, a call for an unticked box could clear the whole row.
    if (!caselle[size_t(indice)]->isChecked())
        return;
    for (size_t i = 0; i < caselle.size(); ++i)
        if (int(i) != indice)
            caselle[i]->setChecked(false);
}

void frmSelBurraco::SpuntaModGioco(int indice)
{
    // Tests the room first, so that a rule applied by the program does not raise the message meant
    // for a player's own click.
    if (ConsentitoInSala(indice))
        Spunta(Gruppo::ModGioco, indice);
}

void frmSelBurraco::ImpostaPinelle(bool attiva)
{
    if (attiva && !cmdPinelle.empty()) {
        cmdPinelle[0]->setChecked(true);
        // Also when box 0 was ticked already: the stake is 100 from here on.
        Click(Gruppo::Pinelle, 0);
    } else {
        // A room of that kind entered after loading: the row does not exist, nothing is at stake.
        PinelleInPalio = attiva ? ValoriPinelle[0] : 0;
    }
}

// With azzera false the player's choices are kept, apart from what the room's rules force; with
// true the defaults are set first. A switch into or out of a room with stakes turns false into
// true. The raised counter holds back the redraw until the rules have all run.
void frmSelBurraco::ApplicaRegoleStanza(bool azzera)
{
    ++aggiornando_;
    switch (Generale::TipoStanza) {
    case 0:
        // A stake left above 0 shows that the window was last used in a room with stakes, so its
        // choices are dropped.
        if (PinelleInPalio > 0) {
            ImpostaPinelle(false);
            azzera = true;
        }
        break;
    case 1:
    case 2:
        if (TipoPartita == 1)
            SpuntaModGioco(0);
        if (PinelleInPalio > 0) {
            ImpostaPinelle(false);
            azzera = true;
        }
        break;
    case 3:
        // A stake of 0 means the rules for this kind of room have not been applied yet. Later
        // activations find 100 or more and leave the choices alone.
        if (PinelleInPalio == 0) {
            ImpostaPinelle(true);
            azzera = true;
        }
        break;
    default:
        break;
    }
    if (azzera) {
        // A tourist starts relax, everybody else rated, unless the room allows only the other.
        int modo = Generale::TipoUtente == Turista ? 1 : 0;
        // A tourist starts from 1; in room 3, which refuses relax, this becomes 1 - 1 = 0.
        if (!ConsentitoInSala(modo))
            modo = 1 - modo;
        // The defaults are two players, 1005 points, a 60 second turn and a public table.
        SpuntaModGioco(modo);
        Spunta(Gruppo::NumGioc, 0);
        Spunta(Gruppo::Punti, 0);
        Spunta(Gruppo::TempoMossa, 1);
        Spunta(Gruppo::Privato, 0);
    }
    // Comes after the defaults and runs at each activation, so it has the last word on the mode:
    // rated where AccessoStanza is 1, relax elsewhere, as far as the room allows. A private table
    // stays relax, since SceltaModGioco refuses to change it.
    if (Generale::AccessoStanza == 1 && TipoPartita == 1)
        SpuntaModGioco(0);
    else if (Generale::AccessoStanza != 1 && TipoPartita == 0)
        SpuntaModGioco(1);
    if (--aggiornando_ == 0)
        MostraScelte();
}

void frmSelBurraco::MostraScelte()
{
    const auto mostra = [](std::vector<QCheckBox*>& caselle, int scelta) {
        for (size_t i = 0; i < caselle.size(); ++i) {
            // Signals are blocked because setChecked would otherwise call Click, which ends by
            // calling this method again.
            const QSignalBlocker blocco(caselle[i]);
            caselle[i]->setChecked(int(i) == scelta);
        }
    };
    mostra(cmdNumGioc, IndiceDi(ValoriNumGioc, NumGioc));
    mostra(cmdPunti, IndiceDi(ValoriPunti, Uscita));
    mostra(cmdTempoMossa, IndiceDi(ValoriTempo, TempoMossa));
    mostra(cmdModGioco, TipoPartita);
    mostra(cmdPrivato, flgPrivato ? 1 : 0);
    mostra(cmdPinelle, IndiceDi(ValoriPinelle, PinelleInPalio));
}

void frmSelBurraco::AbilitaCoppia(bool abilitate)
{
    // A pair table is a public one for four, so the rows for players and privacy are locked while
    // the pair entry lasts.
    for (QCheckBox* c : cmdNumGioc)
        c->setEnabled(abilitate);
    for (QCheckBox* c : cmdPrivato)
        c->setEnabled(abilitate);
}

// ---- The requests ----

bool frmSelBurraco::TroppiTavoli(bool privato)
{
    // Returns true when no slot is free, and has then already told the player, so the caller just
    // stops.
    if (Generale::NumeroTavoliAperti < Generale::NumeroSlotTavoli)
        return false;
    if (privato)
        Messaggio(DefScritte::frmSelBurraco::NoPrivatiGia + QStringLiteral(" 10 ") +
                      DefScritte::frmSelBurraco::TavApertiContemporanei,
                  this);
    else
        Messaggio(DefScritte::frmBurraco::TroppiTavoli, this);
    return true;
}

void frmSelBurraco::MostraCaricamento()
{
    frmInizializza& caricamento = frmInizializza::Istanza();
    caricamento.lblTesto->setText(QStringLiteral("Caricamento del tavolo in corso..."));
    caricamento.CentraScritta();
}

void frmSelBurraco::cmdApriTavolo_Click()
{
    using Generale::AzioneClient;
    // Ten tables fill every slot: whatever the server answered could not be shown.
    if (TroppiTavoli(flgPrivato))
        return;
    // Sets the text without showing the window; CreaTavoloPrivato relies on it when it shows the
    // loading window later.
    MostraCaricamento();
    if (flgPrivato) {
        CreaTavoloPrivato();
        return;
    }
    const int16_t stanza = Generale::StanzaCorrente;
    if (flgCoppia) {
        // Set before the message is built, because the message carries it.
        Generale::ModoCoppia = 1;
        // The number of players is a fixed 4 here, whatever NumGioc holds.
        Generale::Invia(Messaggi::CreaTavoloCoppia(GiocoBurraco, int(Generale::ModoCoppia), int(Uscita),
                                                   int(TempoMossa), 4, int(TipoPartita), int(PinelleInPalio),
                                                   int(stanza), NickCompagno),
                        stanza);
        Generale::flgRichiestaInCorso = true;
        Generale::RichiestaGioco = GiocoBurraco;
        Generale::RichiestaTipo = 0;
        Generale::RichiestaNick = NickCompagno;
        Generale::RichiestaModo = Generale::ModoCoppia;
        // The pair entry ends with its request; the next opening is an ordinary one with both rows
        // unlocked.
        flgCoppia = false;
        AbilitaCoppia(true);
        Generale::Nascondi(this);
        return;
    }
    Generale::Invia(Messaggi::CreaTavolo(GiocoBurraco, int(Uscita), int(TempoMossa), int(NumGioc), int(TipoPartita),
                                         int(PinelleInPalio)),
                    stanza);
    Generale::flgAperturaTavolo = true;
    Generale::Nascondi(this);
    MostraCaricamento();
    Generale::Mostra(&frmInizializza::Istanza(), false, 0, nullptr);
    frmInizializza::Istanza().SetPercentuale(10);
}

void frmSelBurraco::CreaTavoloPrivato()
{
    // Tested here although SceltaPrivato prefers relax, because a room that refuses relax leaves
    // TipoPartita at 0.
    if (TipoPartita == 0) {
        Messaggio(DefScritte::frmSelBurraco::PrivatiSoloRelax, this);
        return;
    }
    const QString password = ChiediPassword(QStringLiteral("Scegli la password di accesso al tuo tavolo"));
    // Covers a cancel as well as an empty password: nothing is sent and the window stays as it is.
    if (password.isEmpty())
        return;
    // The window may have gone with a room change while the question was open.
    if (Caricata() != this)
        return;
    // Members may be read again from here on, but not between the question and the check above:
    // the object could have been destroyed in the meantime.
    Generale::Invia(Messaggi::CreaTavoloPrivato(GiocoBurraco, int(TipoPartita), int(Uscita), int(TempoMossa),
                                                int(NumGioc), password));
    Generale::Nascondi(this);
    Generale::Mostra(&frmInizializza::Istanza(), false, 0, nullptr);
    frmInizializza::Istanza().SetPercentuale(10);
}

void frmSelBurraco::EntrataCoppia()
{
    // The question lets events run, so the window guards itself with a QPointer; no member may be
    // touched before it has been tested.
    const QPointer<frmSelBurraco> questa(this);
    const QString nick = Generale::ChiediTesto(QStringLiteral("Inserisci il nick del tuo compagno di squadra"),
                                               QString(), false, nullptr);
    // A room change during the question unloads the window: the pair entry goes with it.
    if (nick.isEmpty() || !questa || Caricata() != this)
        return;
    NickCompagno = nick;
    // Makes the choices fit a pair table, four players and public, before the two rows are locked.
    if (NumGioc == 2)
        Spunta(Gruppo::NumGioc, 1);
    if (flgPrivato)
        Spunta(Gruppo::Privato, 0);
    AbilitaCoppia(false);
    // Sends the next confirm down the pair branch of cmdApriTavolo_Click; confirming or going back
    // clears it.
    flgCoppia = true;
    QWidget* lobby = FinestrePrincipali::frmListaUtenti();
    Generale::Mostra(this, lobby != nullptr, 0, lobby);
}

void frmSelBurraco::cmdBackMain_Click()
{
    // Going back gives up the pair entry. If the flag stayed set, the next table opened would be
    // asked for with the old partner.
    if (flgCoppia) {
        flgCoppia = false;
        AbilitaCoppia(true);
    }
    Generale::Nascondi(this);
    Generale::PortaInPrimoPiano(FinestrePrincipali::frmListaUtenti());
}

// ---- Activation, tutorial, unload ----

void frmSelBurraco::showEvent(QShowEvent* evento)
{
    // Centred at the first showing alone, so that a window the player has dragged keeps its place.
    if (!centrata_) {
        centrata_ = true;
        Finestre::CentraSulloSchermo(this);
    }
    Superficie::showEvent(evento);
    // Each showing counts as an activation, also where the window system activates nothing.
    Form_Activate();
}

void frmSelBurraco::changeEvent(QEvent* evento)
{
    Superficie::changeEvent(evento);
    // The event also comes when the window loses activation, which must not count. One showing can
    // lead to Form_Activate twice, so that method has to bear repeated calls.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmSelBurraco::Form_Activate()
{
    // Put off to the event loop because this may run inside showEvent, where hiding would cut into
    // the showing. With this as context, the call is dropped if the window is destroyed first.
    if (!Generale::flgLoggato)
        QTimer::singleShot(0, this, [this] { Generale::Nascondi(this); });
    setWindowTitle(DefScritte::frmSelBurraco::SelezionaTavolo + QStringLiteral(". ") +
                   DefScritte::Generico::ConnessoAs + QLatin1Char(' ') + Generale::NickUtente);
    ApplicaRegoleStanza(false);
    // A running timer is left alone; restarting it at each activation would keep pushing the
    // tutorial back.
    if (!flgTutorialMostrato && !tmrTutorial->isActive())
        tmrTutorial->start();
}

void frmSelBurraco::tmrTutorial_Timer()
{
    // The timer repeats by nature; stopping it makes each start fire once.
    tmrTutorial->stop();
    if (flgTutorialMostrato)
        return;
    // Set before the page is shown, so an activation in the meantime does not start the timer
    // again, and a page that fails is not tried a second time.
    flgTutorialMostrato = true;
    try {
        Generale::MostraPaginaTutorial(1, 0);
    } catch (...) {
        // A tutorial page that cannot be shown is no reason to trouble the user.
    }
}

void frmSelBurraco::closeEvent(QCloseEvent* evento)
{
    // Unloaded: the next use loads a fresh window for the room of that moment.
    if (Caricata() == this)
        FinestraUnica<frmSelBurraco>::Imposta(nullptr);
    // The object outlives this event until its deferred deletion, and the timer could still fire
    // in between.
    tmrTutorial->stop();
    // The lobby comes forward once the caller is done: bringing it forward lets events run, and a
    // room change that unloads this window has not switched room yet.
    if (!Generale::flgChiusura)
        QTimer::singleShot(0, qApp, [] {
            // Tested again because the program may have begun to close between the queueing and
            // this call. The context is qApp, since this window may be gone by then.
            if (!Generale::flgChiusura)
                Generale::PortaInPrimoPiano(FinestrePrincipali::frmListaUtenti());
        });
    Superficie::closeEvent(evento);
}

void frmSelBurraco::mousePressEvent(QMouseEvent* evento)
{
    // A drag starts in the top strip alone; the point is kept in window coordinates.
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaTrascina) {
        flgTrascina = true;
        trascinaDa_ = evento->position().toPoint();
    }
    Superficie::mousePressEvent(evento);
}

void frmSelBurraco::mouseMoveEvent(QMouseEvent* evento)
{
    // Moves the window by the pointer's distance from the pressed point. Pressed at (50,10) and
    // now at (60,15), a window at (200,100) goes to (210,105), which brings the pointer back over
    // (50,10). The pressed point therefore needs no update during the drag.
    if (flgTrascina && (evento->buttons() & Qt::LeftButton))
        move(pos() + evento->position().toPoint() - trascinaDa_);
    Superficie::mouseMoveEvent(evento);
}

void frmSelBurraco::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        flgTrascina = false;
    Superficie::mouseReleaseEvent(evento);
}
