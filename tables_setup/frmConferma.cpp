#include "tables_setup/frmConferma.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "lobby/tournaments/AvvisiTornei.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "platform/VbNumeri.h"
#include "protocol/Generale_DatiServer.h"
#include "protocol/Generale_Invio.h"
#include "table/frmBurraco.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Generale_Tutorial.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

using enum Generale::AzioneClient;
namespace TC = DefScritte::frmConferma;

const QString CRLF = QStringLiteral("\r\n");
const QString Font = QStringLiteral("Segoe UI");

// The window's base size, and the narrowest the question text is laid out in.
constexpr int LarghezzaBase = 300;
constexpr int AltezzaBase = 200;
constexpr int LarghezzaTesto = 280;

const QVariant& Valore(const QVariantList& valori, int indice)
{
    if (indice < 0 || indice >= valori.size())
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    return valori[indice];
}

int32_t Intero(const QVariantList& valori, int indice)
{
    return Vb::CLng(Vb::CDblValore(Valore(valori, indice)));
}

bool Vero(const QVariantList& valori, int indice)
{
    const QVariant& v = Valore(valori, indice);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return Vb::CDblValore(v) != 0;
}

QString Testo(const QVariantList& valori, int indice)
{
    return Vb::CStrValore(Valore(valori, indice));
}

// What the user reads when an answer's table has closed meanwhile: the sentence the server's own
// refusal of a table that has gone begins with.
const QString TestoTavoloChiuso = QStringLiteral("Il tavolo non è più disponibile.");
// And when the found user sits at no table.
const QString TestoNessunTavolo = QStringLiteral("L'utente cercato non è a nessun tavolo.");

int AltezzaPer(const QLabel* etichetta, int larghezza)
{
    return etichetta->heightForWidth(larghezza);
}

} // namespace

frmConferma::frmConferma()
{
    setObjectName(QStringLiteral("frmConferma"));
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);

    // The base layout, before any text.
    resize(LarghezzaBase, AltezzaBase);
    SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaForm(this, 2, 2, modGestione::ColoreSfondoFinestre);

    const int base = Generale::DimFontBaseEffettiva();
    lblAttenzione = new QLabel(this);
    lblAttenzione->setObjectName(QStringLiteral("lblAttenzione"));
    lblAttenzione->setTextFormat(Qt::PlainText);
    lblAttenzione->setAlignment(Qt::AlignCenter);
    modGestione::ApplicaFont(lblAttenzione, 0);
    QFont titolo = lblAttenzione->font();
    titolo.setPointSizeF(base * 1.5);
    lblAttenzione->setFont(titolo);
    QPalette colori = lblAttenzione->palette();
    colori.setColor(QPalette::WindowText, Colori::DaRGB(modGestione::ColoreTitoli));
    lblAttenzione->setPalette(colori);
    lblAttenzione->setGeometry(0, 5, width(), 3 * base);
    // The title band drags the window.
    lblAttenzione->installEventFilter(this);

    lblVaria = new QLabel(QStringLiteral("Vuoi davvero abbandonare la partita?"), this);
    lblVaria->setObjectName(QStringLiteral("lblVaria"));
    // Nicks, room and tournament names come from other users and from the server: never markup.
    lblVaria->setTextFormat(Qt::PlainText);
    lblVaria->setWordWrap(true);
    lblVaria->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    modGestione::ApplicaFont(lblVaria, 0);
    lblVaria->move(10, lblAttenzione->y() + lblAttenzione->height() + 20);
    lblVaria->resize(LarghezzaTesto, AltezzaPer(lblVaria, LarghezzaTesto));

    cmdConferma = new Superficie(this);
    cmdConferma->setObjectName(QStringLiteral("cmdConferma"));
    cmdConferma->setCursor(Qt::PointingHandCursor);
    cmdCancella = new Superficie(this);
    cmdCancella->setObjectName(QStringLiteral("cmdCancella"));
    cmdCancella->setCursor(Qt::PointingHandCursor);
    ImpostaPulsanti(DefScritte::Generico::Conferma, QStringLiteral("Cancella"));
    connect(cmdConferma, &Superficie::Click, this, &frmConferma::cmdConferma_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmConferma::cmdCancella_Click);

    tmrUrgente = new QTimer(this);
    tmrUrgente->setInterval(1000);
    connect(tmrUrgente, &QTimer::timeout, this, &frmConferma::tmrUrgente_Timer);
}

frmConferma::~frmConferma() = default;

void frmConferma::ImpostaPulsanti(const QString& conferma, const QString& cancella)
{
    const auto imposta = [this](Superficie* pulsante, const QString& didascalia, double sinistra) {
        Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 20,
                                  Colori::BiancoOpacoARGB, 0, 0, 0.75f, 2.0f / 3.0f, Font, sinistra, height() - 35);
        // The caption is painted: it is also the button's name for the screen readers.
        pulsante->setAccessibleName(didascalia);
    };
    imposta(cmdConferma, conferma, width() - 90);
    imposta(cmdCancella, cancella, width() - 180);
}

std::pair<QString, QString> frmConferma::Didascalie(int richiesta)
{
    switch (static_cast<TipoRichiesta>(richiesta)) {
    case TipoRichiesta::UtenteTrovato:
        return {QStringLiteral("Raggiungi"), QStringLiteral("Chiudi")};
    case TipoRichiesta::FaseTorneo:
    case TipoRichiesta::Segnalazione:
    case TipoRichiesta::Rivincita:
    case TipoRichiesta::Richiesta13:
    case TipoRichiesta::CambioSala:
        return {QStringLiteral("Sì"), QStringLiteral("No")};
    case TipoRichiesta::InvitoSquadra:
        return {QStringLiteral("Accetta"), QStringLiteral("Rifiuta")};
    default:
        return {DefScritte::Generico::Conferma, QStringLiteral("Cancella")};
    }
}

QString frmConferma::NomeStanza(int32_t stanza)
{
    // The room of that number; a room the list does not hold has no name.
    const int32_t indice = Generale::IndiceStanza(stanza);
    if (indice < 0 || indice >= static_cast<int32_t>(Generale::ElencoStanze.size()))
        return {};
    return Generale::ElencoStanze[static_cast<size_t>(indice)].Nome;
}

QString frmConferma::NomeTorneo(int32_t id)
{
    if (frmListaUtenti* lobby = frmListaUtenti::Istanza(); lobby && lobby->AvvisiTorneo)
        return lobby->AvvisiTorneo->Nome_Torneo(id);
    // Without the lobby no tournament is known: the name an unknown one gets.
    return QStringLiteral("ID ") + QString::number(id);
}

void frmConferma::SettaParametri(int CheRichiesta, const QVariantList& parametriRichiesta)
{
    using namespace DefScritte;
    const QVariantList& p = parametriRichiesta;
    Richiesta_ = CheRichiesta;
    lblAttenzione->setText(dichiaro::Attenzione);

    QString testo = lblVaria->text();
    switch (static_cast<TipoRichiesta>(CheRichiesta)) {
    case TipoRichiesta::Abbandono:
        IDRiferimento = Intero(p, 0);
        testo = TC::VuoiAbbandonare;
        if (!Vero(p, 1))
            testo += CRLF + Generico::RicordaTetto;
        break;
    case TipoRichiesta::InvitoSquadra: {
        Gioco = static_cast<uint8_t>(Intero(p, 0));
        NickRichiedente = Testo(p, 1);
        UscitaOfferta = static_cast<int16_t>(Intero(p, 2));
        TempoOfferto = static_cast<uint8_t>(Intero(p, 3));
        Opzione = static_cast<uint8_t>(Intero(p, 4));
        IDRiferimento = Intero(p, 5);
        PinelleOfferte = Intero(p, 6);
        testo = TC::VuoiEntrareSquadra + QLatin1Char(' ') + NickRichiedente + QLatin1Char(' ') + TC::PerPartitaBurraco +
                QLatin1Char(' ') + QString::number(UscitaOfferta) + QLatin1Char(' ') + TC::ETempoMossaDi +
                QLatin1Char(' ');
        switch (TempoOfferto) {
        case 30:
            testo += QStringLiteral("30 ") + Generico::Secondi + QLatin1Char('?');
            break;
        case 60:
            testo += QStringLiteral("1 ") + Generico::Minuto + QLatin1Char('?');
            break;
        case 120:
            testo += QStringLiteral("2 ") + Generico::Minuti + QLatin1Char('?');
            break;
        default:
            break;
        }
        testo += CRLF + QStringLiteral("La partita si terrà in ") + NomeStanza(IDRiferimento);
        if (PinelleOfferte > 0)
            testo += CRLF + modGestione::Formatta(Generico::PuntiInPalio + QStringLiteral(": %d"), {PinelleOfferte});
        testo += CRLF + (Opzione != 0 ? Generico::NonClass : Generico::DaClass);
        break;
    }
    case TipoRichiesta::RichiestaInviata:
        // Whatever the game, the user learns which request went and with whom: a window with only
        // its cancel button must never ask the leave question it was designed with.
        testo = TC::RichiestaEntrareCon + QLatin1Char(' ') + Testo(p, 1) + QLatin1Char(' ') + TC::StataAnnullata;
        cmdConferma->hide();
        break;
    case TipoRichiesta::AttesaCoppia:
        testo = TC::RichiestaPendente + QLatin1Char(' ') + Generale::RichiestaNick + QLatin1Char('.') + CRLF +
                TC::AnnullaRichiesta + CRLF + TC::VuoiContinuare;
        break;
    case TipoRichiesta::UscitaProgramma:
        flgLogout = Vero(p, 0);
        testo = Generico::StaiPerUscire + CRLF + Generico::EventualiPartite + CRLF + Generico::RicordaTetto;
        break;
    case TipoRichiesta::FaseTorneo: {
        IDRiferimento = Intero(p, 0);
        const int32_t fase = Intero(p, 1);
        const QString nome = NomeTorneo(IDRiferimento);
        if (fase == 1)
            testo = TextTornei::StaIniziandoTorneo + QLatin1Char(' ') + nome;
        else
            testo = TextTornei::StaIniziandoFase + QLatin1Char(' ') + QString::number(fase) + QLatin1Char(' ') +
                    TextTornei::DelTorneo + QLatin1Char(' ') + nome;
        testo += CRLF + Generico::VerraiPortatoAlTavolo + CRLF + TextTornei::ConfermiPartecipazione;
        ContaSecondi = 0;
        tmrUrgente->start();
        break;
    }
    case TipoRichiesta::Segnalazione:
        IDRiferimento = Intero(p, 0);
        testo = QStringLiteral("L'uso immotivato della segnalazione viene sanzionato.") + CRLF + CRLF +
                QStringLiteral("Rispondere alle provocazioni è sanzionabile come la provocazione.") + CRLF + CRLF +
                QStringLiteral("Vuoi proseguire con la segnalazione?");
        ContaSecondi = 0;
        tmrUrgente->start();
        break;
    case TipoRichiesta::Rivincita:
        IDRiferimento = Intero(p, 0);
        testo = QStringLiteral("Vuoi giocare la rivincita?");
        ContaSecondi = 0;
        tmrUrgente->start();
        break;
    case TipoRichiesta::Richiesta13:
    case TipoRichiesta::CambioSala:
        if (CheRichiesta == static_cast<int>(TipoRichiesta::CambioSala)) {
            StanzaDestinazione = Intero(p, 0);
            IDRiferimento = Intero(p, 1);
        } else {
            IDRiferimento = Intero(p, 0);
        }
        testo = QStringLiteral("Hai un tavolo aperto in questa sala.") + CRLF +
                QStringLiteral("Se cambi sala il tavolo verrà chiuso.") + CRLF +
                QStringLiteral("Confermi il cambio di sala?");
        break;
    case TipoRichiesta::UtenteTrovato:
        StanzaDestinazione = Intero(p, 0);
        IDRiferimento = Intero(p, 1);
        Opzione = static_cast<uint8_t>(Intero(p, 2));
        testo = QStringLiteral("L'utente cercato è nella ") + NomeStanza(StanzaDestinazione) + CRLF;
        if (IDRiferimento < 1)
            testo += QStringLiteral("ed è libero.");
        else if (Opzione != 0)
            testo += QStringLiteral("ad un tavolo privato.");
        else
            testo += QStringLiteral("al ") + Generico::TavoloN + QLatin1Char(' ') + QString::number(IDRiferimento);
        break;
    default:
        break;
    }
    ScriviTesto(testo);
    AdattaFinestra();
}

void frmConferma::ScriviTesto(const QString& testo)
{
    QString righe = testo;
    righe.replace(CRLF, QLatin1String("\n"));
    lblVaria->setText(righe);
    lblVaria->resize(lblVaria->width(), AltezzaPer(lblVaria, lblVaria->width()));
}

void frmConferma::AdattaFinestra()
{
    const QRect lavoro = Finestre::AreaDiLavoro();
    const auto larghezza = [this](int w) { lblVaria->resize(w, AltezzaPer(lblVaria, w)); };
    if (lblVaria->width() + 20 < LarghezzaBase)
        larghezza(LarghezzaTesto);
    // A long text widens in steps until its block is at least 16:9 wide, never past the work area.
    while (lblVaria->height() * 16 / 9 > lblVaria->width()) {
        larghezza(lblVaria->width() + 20);
        if (lavoro.width() < lblVaria->width() + 40) {
            larghezza(lavoro.width() - 40);
            break;
        }
    }
    int w = lblVaria->width() + 30;
    if (w < LarghezzaBase) {
        larghezza(LarghezzaBase - 30);
        w = LarghezzaBase;
    }
    resize(w, lblAttenzione->height() + lblVaria->height() + cmdConferma->height() + 60);
    modGestione::StileFinestra(this);
    const auto [conferma, cancella] = Didascalie(Richiesta_);
    ImpostaPulsanti(conferma, cancella);
    lblAttenzione->resize(width(), lblAttenzione->height());
    // The rematch is asked while the game's scores are on screen, for ten seconds only: beside
    // them, so that the player reads them and answers in time.
    if (Richiesta_ == static_cast<int>(TipoRichiesta::Rivincita)) {
        if (const QWidget* risultato = RisultatoTavolo(); risultato && risultato->isVisible()) {
            move(Finestre::Accanto(size(), risultato->frameGeometry(), lavoro, DistanzaRisultato));
            return;
        }
    }
    // In the middle of the work area, wherever the panels put it.
    move(lavoro.left() + (lavoro.width() - width()) / 2, lavoro.top() + (lavoro.height() - height()) / 2);
}

void frmConferma::SetProprietario(QWidget* chi)
{
    Proprietario = chi;
}

QWidget* frmConferma::FinestraTavolo() const
{
    const uint8_t slot = Generale::IndiceTavolo(IDRiferimento);
    if (slot >= Generale::NumeroSlotTavoli)
        return nullptr;
    return Generale::FinestreTavolo[slot].data();
}

QWidget* frmConferma::RisultatoTavolo() const
{
    const uint8_t slot = Generale::IndiceTavolo(IDRiferimento);
    if (slot >= Generale::NumeroSlotTavoli)
        return nullptr;
    return Generale::GratzTavolo[slot].data();
}

void frmConferma::TavoloChiuso(const QString& seguito)
{
    // Its window is gone, so the lobby holds the word.
    Generale::MostraMessaggio(seguito.isEmpty() ? TestoTavoloChiuso : TestoTavoloChiuso + CRLF + seguito,
                              FinestrePrincipali::frmListaUtenti(), false, false, -1, 0);
}

void frmConferma::RispostaInvito(uint8_t risposta) const
{
    Generale::Invia(Messaggi::RispostaInvito(Gioco, 0, Generale::ModoCoppia, UscitaOfferta, TempoOfferto, 4, Opzione,
                                             PinelleOfferte, risposta, static_cast<int16_t>(IDRiferimento),
                                             NickRichiedente));
}

void frmConferma::UtenteTrovato()
{
    using namespace Generale;
    if (IDRiferimento < 1) {
        // The user sits at no table: there is nothing to reach, and a request for table 0 would
        // only come back as a table no longer available.
        MostraMessaggio(TestoNessunTavolo, FinestrePrincipali::frmListaUtenti(), false, false, -1, 0);
        return;
    }
    if (Opzione != 0) {
        MostraMessaggio(QStringLiteral("Devi conoscere la password di accesso al tavolo.") + CRLF +
                            QStringLiteral("Se la conosci clicca su 'Vai al tavolo privato' per raggiungere "
                                           "l'utente cercato"),
                        FinestrePrincipali::frmListaUtenti(), false, false, -1, 0);
        return;
    }
    if (StanzaDestinazione == StanzaCorrente || !TavoliAperti()) {
        Invia(Messaggi::VaiTavolo(IDRiferimento), static_cast<int16_t>(StanzaDestinazione));
        return;
    }
    // Another room while a table is open here: the room change is asked first.
    CreaConferma({static_cast<int>(TipoRichiesta::CambioSala), StanzaDestinazione, IDRiferimento});
}

void frmConferma::cmdConferma_Click()
{
    using namespace Generale;
    if (risposto_)
        return;
    risposto_ = true;
    try {
        switch (static_cast<TipoRichiesta>(Richiesta_)) {
        case TipoRichiesta::Abbandono:
            if (auto* tavolo = qobject_cast<frmBurraco*>(FinestraTavolo()))
                tavolo->Esci();
            else
                TavoloChiuso(QString());
            break;
        case TipoRichiesta::InvitoSquadra:
            RispostaInvito(0);
            break;
        case TipoRichiesta::AttesaCoppia:
            Invia(Messaggi::AnnullaRichiesta(RichiestaGioco, RichiestaTipo, RichiestaModo, RichiestaNick));
            flgRichiestaInCorso = false;
            ServiziTavoli::Attuali().EntrataCoppia();
            break;
        case TipoRichiesta::UscitaProgramma: {
            // The log-out closes every window, this question too: it runs once this click is over,
            // not under the question's own click.
            const bool logOut = flgLogout;
            QTimer::singleShot(0, qApp, [logOut] { ServiziTavoli::Attuali().ConfermaUscita(true, logOut); });
            break;
        }
        case TipoRichiesta::FaseTorneo:
            tmrUrgente->stop();
            Invia(Messaggi::ConfermaFase(IDRiferimento, 1));
            break;
        case TipoRichiesta::Segnalazione:
            // A report of a table whose window has gone is not made: there is no chat left to report,
            // and the user learns that it did not go.
            if (QWidget* tavolo = FinestraTavolo())
                SegnalaUtente(IDRiferimento, tavolo);
            else
                TavoloChiuso(QStringLiteral("La segnalazione non è stata inviata."));
            break;
        case TipoRichiesta::Rivincita:
            Invia(Messaggi::RispostaRivincita(IDRiferimento, 1));
            break;
        case TipoRichiesta::Richiesta13:
            Invia(Messaggi::VaiStanza(IDRiferimento));
            break;
        case TipoRichiesta::UtenteTrovato:
            UtenteTrovato();
            break;
        case TipoRichiesta::CambioSala:
            Invia(Messaggi::VaiTavolo(IDRiferimento), static_cast<int16_t>(StanzaDestinazione));
            break;
        default:
            break;
        }
    } catch (...) {
        // A table window gone or a message refused: the rest of the answer is skipped.
    }
    close();
}

void frmConferma::cmdCancella_Click()
{
    using namespace Generale;
    if (risposto_)
        return;
    risposto_ = true;
    try {
        switch (static_cast<TipoRichiesta>(Richiesta_)) {
        case TipoRichiesta::InvitoSquadra:
            RispostaInvito(1);
            break;
        case TipoRichiesta::FaseTorneo:
            tmrUrgente->stop();
            Invia(Messaggi::ConfermaFase(IDRiferimento, 0));
            break;
        case TipoRichiesta::Rivincita:
            // The table forgets that its player still owes an answer: leaving it sends no second no.
            if (auto* tavolo = qobject_cast<frmBurraco*>(FinestraTavolo()))
                tavolo->RivincitaRifiutata();
            Invia(Messaggi::RispostaRivincita(IDRiferimento, 0));
            break;
        default:
            break;
        }
    } catch (...) {
    }
    close();
}

void frmConferma::tmrUrgente_Timer()
{
    try {
        ++ContaSecondi;
        // Unanswered, the question goes by itself and sends nothing.
        if (ContaSecondi > SecondiUrgente ||
            (Richiesta_ == static_cast<int>(TipoRichiesta::Rivincita) && ContaSecondi > SecondiRivincita)) {
            tmrUrgente->stop();
            risposto_ = true;
            close();
            return;
        }
        // Every second in front again, but never with the keyboard: a line being typed in another
        // window goes on there, and a key meant for it never answers this question.
        Finestre::PortaDavantiSenzaAttivare(this, Proprietario.data());
    } catch (...) {
        // The next tick comes all the same.
    }
}

void frmConferma::closeEvent(QCloseEvent* evento)
{
    tmrUrgente->stop();
    Superficie::closeEvent(evento);
}

bool frmConferma::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == lblAttenzione) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            Trascina = static_cast<QMouseEvent*>(evento)->position().toPoint();
            flgTrascina = true;
            return true;
        case QEvent::MouseMove:
            if (flgTrascina)
                move(pos() + static_cast<QMouseEvent*>(evento)->position().toPoint() - Trascina);
            return true;
        case QEvent::MouseButtonRelease:
            flgTrascina = false;
            return true;
        default:
            break;
        }
    }
    return Superficie::eventFilter(oggetto, evento);
}

std::unique_ptr<FinestraConferma> ConfermeTavoli::Nuova()
{
    return std::make_unique<frmConferma>();
}
