#include "lobby/rooms/StanzeFinestra.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Invio.h"
#include "common/Generale_Tavoli.h"
#include "common/MessaggiClient.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "lobby/chat/ChatPubblica.h"
#include "lobby/lists/GrigliaTavoli.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "lobby/window/frmListaUtenti.h"
#include "platform/Colori.h"
#include "platform/Griglia.h"
#include "protocol/Generale_DatiServer.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Finestre.h"
#include "ui/Pulsanti.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
const char* const ProprietaStanza = "Tag";

const QString TestoSala = QStringLiteral(
    "Per giocare clicca sul pulsante 'Lista sale' in alto a destra e seleziona una delle sale da gioco.");
const QString CRLF = QStringLiteral("\r\n");
const QString ValidiClassifica = QStringLiteral("Tavoli validi per la classifica.");

// The height of one room button's row, and the panel's height around the rows.
constexpr int PassoPulsanti = 39;
// How much the panel grows at each step of its slide, and the wait between two steps.
constexpr int PassoScorrimento = 20;
constexpr int AttesaScorrimento = 10;

// A room by its number, never by its place in the list: the server may list fewer rooms than the
// highest number (the tournament room is 6 whatever comes before it).
const Generale::Stanza* Trova(int32_t stanza)
{
    const int32_t i = Generale::IndiceStanza(stanza);
    if (i < 0 || i >= static_cast<int32_t>(Generale::ElencoStanze.size()))
        return nullptr;
    return &Generale::ElencoStanze[static_cast<size_t>(i)];
}

QString NomeStanza(int32_t stanza)
{
    const Generale::Stanza* s = Trova(stanza);
    return s ? s->Nome : QString();
}

QString Didascalia(const Generale::Stanza& s)
{
    return s.Nome + QStringLiteral(" (") + QString::number(s.Utenti) + QLatin1Char(')');
}

} // namespace

StanzeFinestra::StanzeFinestra(frmListaUtenti& finestra, ChatPubblica& chat, GrigliaUtenti& utenti,
                               GrigliaTavoli& tavoli, QObject* genitore)
    : QObject(genitore ? genitore : &finestra), f_(finestra), vista_(&finestra), chat_(chat), utenti_(utenti),
      tavoli_(tavoli), tmrInfoAttese_(new QTimer(this))
{
    tmrInfoAttese_->setSingleShot(true);
    connect(tmrInfoAttese_, &QTimer::timeout, this, &StanzeFinestra::DimenticaInfo);
    connect(f_.cmdStanze, &Superficie::Click, this, &StanzeFinestra::cmdStanze_Click);
    connect(f_.cmdVaiStanza, &Superficie::Click, this, &StanzeFinestra::cmdVaiStanza_Click);
    for (size_t i = 0; i < f_.cmdListaStanze.size(); ++i)
        connect(f_.cmdListaStanze[i], &Superficie::Click, this, [this, i] { cmdListaStanze_Click(int(i)); });
}

StanzeFinestra::~StanzeFinestra()
{
    // The dispatcher must not reach a lobby that has gone.
    if (&StanzeLobby::Attuali() == this)
        StanzeLobby::Registra(nullptr);
}

bool StanzeFinestra::IsStanzaTornei()
{
    return Generale::StanzaCorrente == Tornei;
}

int16_t StanzeFinestra::StanzaDelPulsante(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(f_.cmdListaStanze.size()))
        return 0;
    return static_cast<int16_t>(f_.cmdListaStanze[size_t(indice)]->property(ProprietaStanza).toString().toInt());
}

int StanzeFinestra::IndicePulsante(int16_t stanza) const
{
    for (int i = 0; i < NumeroStanzeDisegnate && i < static_cast<int>(f_.cmdListaStanze.size()); ++i)
        if (StanzaDelPulsante(i) == stanza)
            return i;
    return -1;
}

Superficie* StanzeFinestra::Pulsante(int indice)
{
    while (static_cast<int>(f_.cmdListaStanze.size()) <= indice) {
        const size_t i = f_.cmdListaStanze.size();
        auto* p = new Superficie(f_.picListaStanze);
        p->setObjectName(QStringLiteral("cmdListaStanze"));
        f_.cmdListaStanze.push_back(p);
        connect(p, &Superficie::Click, this, [this, i] { cmdListaStanze_Click(int(i)); });
    }
    return f_.cmdListaStanze[size_t(indice)];
}

void StanzeFinestra::DipingiPulsante(int indice, Stato stato)
{
    Superficie* p = Pulsante(indice);
    uint32_t sfondo = modGestione::ColoreTesto;
    if (stato == Stato::Corrente)
        sfondo = modGestione::ColoriTesto[0];
    else if (stato == Stato::Scelta)
        sfondo = modGestione::ColoriTesto[1];
    const Generale::Stanza* s = Trova(StanzaDelPulsante(indice));
    const QString didascalia = s ? Didascalia(*s) : QString();
    p->setAccessibleName(didascalia);
    Pulsanti::DisegnaPulsante(p, didascalia, sfondo, 10, PassoPulsanti * indice + 10,
                              f_.picListaStanze->width() * 15 / 16, 30, Generale::DimFontBaseEffettiva() * 1.5, -1,
                              SegoeUI);
}

void StanzeFinestra::ChiediInfo(int16_t stanza)
{
    // The answer names no room: it is matched to the requests in the order they went out. Before
    // the login the sender drops the request, so nothing is waited for.
    if (Generale::flgLoggato) {
        infoAttese_.push_back(stanza);
        if (!tmrInfoAttese_->isActive())
            tmrInfoAttese_->start(AttesaMassimaInfo);
    }
    Generale::Invia(Messaggi::InfoStanza(), stanza);
}

void StanzeFinestra::DimenticaInfo()
{
    // A question the server has not answered would take the next answer, and every one after it
    // would go to the question before its own: the questions still open are let go, the login's
    // with them, so that the next answer is matched to the next question.
    infoAttese_.clear();
    Generale::flgAttesaStanza = false;
    tmrInfoAttese_->stop();
}

void StanzeFinestra::Disponi(int16_t n)
{
    NumeroStanzeDisegnate = n;
    ++disposizioni_;
    Superficie* pannello = f_.picListaStanze;
    altezzaDisposta_ = PassoPulsanti * n + 95 + f_.txtInfoStanza->height();
    pannello->resize(pannello->width(), altezzaDisposta_);
    pannello->SetBackColor(modGestione::ColoreSfondoFinestre);
    ArrotondaAngoli::ArrotondaOggetto(pannello, 2, 2, modGestione::ColoreBordo, 1.5f);
    f_.txtInfoStanza->move(f_.txtInfoStanza->x(), PassoPulsanti * n + 15);
    Pulsanti::DisegnaPulsante(f_.cmdVaiStanza, QStringLiteral("Vai alla sala selezionata"), modGestione::ColoreTesto,
                              (pannello->width() - 240) / 2, f_.txtInfoStanza->geometry().bottom() + 1 + 10, 240, 30,
                              Generale::DimFontBaseEffettiva() * 1.2, -1, SegoeUI);
    // A new number of rooms starts every room's chat on an empty grid with its line counter at 0.
    chat_.PreparaGriglie(StanzeElencate(), true);
}

std::vector<int16_t> StanzeFinestra::StanzeElencate()
{
    // A room's chat grid goes by its number, and only the rooms listed have one: the numbers may
    // skip (1 to 3 and 6) and run high.
    std::vector<int16_t> stanze;
    stanze.reserve(Generale::ElencoStanze.size());
    for (const Generale::Stanza& s : Generale::ElencoStanze)
        stanze.push_back(s.ID);
    return stanze;
}

void StanzeFinestra::ScriviStanze(int16_t NStanze, bool)
{
    // The server answers in the order it was asked, and the room list answers a question asked
    // after every room information still awaited: those answers will never come (a new
    // connection starts with this list too).
    DimenticaInfo();
    DisegnaStanze(std::max<int16_t>(NStanze, 0));
}

void StanzeFinestra::DisegnaStanze(int16_t n)
{
    if (n != NumeroStanzeDisegnate)
        Disponi(n);
    else
        // The same number of rooms may list other ones: a room that has come gets its grid, one
        // that has gone loses it, and the others keep their lines.
        chat_.PreparaGriglie(StanzeElencate(), false);

    for (int i = 0; i < n; ++i) {
        Superficie* p = Pulsante(i);
        const Generale::Stanza* s =
            i < static_cast<int>(Generale::ElencoStanze.size()) ? &Generale::ElencoStanze[size_t(i)] : nullptr;
        p->setProperty(ProprietaStanza, QString::number(s ? s->ID : 0));
        DipingiPulsante(i, s && s->ID == Generale::StanzaCorrente ? Stato::Corrente : Stato::Altra);
        p->show();
        p->raise();
    }
    // Buttons of rooms no longer listed would stand over the information box.
    for (size_t i = size_t(n); i < f_.cmdListaStanze.size(); ++i) {
        f_.cmdListaStanze[i]->hide();
        f_.cmdListaStanze[i]->setProperty(ProprietaStanza, QString());
    }

    StanzaSelezionata = Generale::StanzaCorrente;
    // Only the list the user asked for with "Lista sale" opens the panel; the start-up's list and
    // a redraw after a reload only lay it out.
    if (listaChiesta_) {
        listaChiesta_ = false;
        Scorri();
    }
    ChiediInfo(Generale::StanzaCorrente);
    // The list is a fold-out: most of the time it is folded.
    if (f_.picListaStanze->isHidden())
        Superficie::AccantonaPannello(f_.picListaStanze);
}

void StanzeFinestra::Scorri()
{
    Superficie* pannello = f_.picListaStanze;
    const QPointer<StanzeFinestra> vivo(this);
    const uint32_t disposizione = disposizioni_;
    AltezzaListaStanze = pannello->height();
    pannello->resize(pannello->width(), 1);
    pannello->show();
    pannello->raise();
    // The slide yields to events: a hide meanwhile stands, as only the height changes here.
    while (AltezzaListaStanze - PassoScorrimento > pannello->height()) {
        pannello->resize(pannello->width(), pannello->height() + PassoScorrimento);
        Generale::Attendi(AttesaScorrimento, true);
        if (!vivo)
            return;
        // A list with another number of rooms has laid the panel out again meanwhile: its height
        // is the one to reach.
        if (disposizione != disposizioni_)
            AltezzaListaStanze = altezzaDisposta_;
    }
    pannello->resize(pannello->width(), AltezzaListaStanze);
}

void StanzeFinestra::RidisegnaStanze()
{
    if (NumeroStanzeDisegnate == 0 && !Generale::ElencoStanze.empty())
        DisegnaStanze(static_cast<int16_t>(Generale::ElencoStanze.size()));
}

void StanzeFinestra::PulisciInfoStanza()
{
    Superficie* info = f_.txtInfoStanza;
    info->Cls();
    info->setAccessibleName(QString());
    FunzioniGDIp::DisegnaFigura(info, f_.picListaStanze->Immagine(), 0, 0, info->width(), info->height(), info->x(),
                                info->y(), info->width(), info->height());
    info->Refresh();
}

void StanzeFinestra::cmdStanze_Click()
{
    if (f_.picListaStanze->isVisible()) {
        NascondiLista();
        listaChiesta_ = false;
        return;
    }
    PulisciInfoStanza();
    listaChiesta_ = true;
    Generale::Invia(Messaggi::ListaStanze());
}

void StanzeFinestra::cmdListaStanze_Click(int indice)
{
    if (StanzaSelezionata == 0)
        StanzaSelezionata = Generale::StanzaCorrente;
    const int16_t r = StanzaDelPulsante(indice);
    if (r == 0)
        return;
    if (r != StanzaSelezionata) {
        if (StanzaSelezionata != Generale::StanzaCorrente) {
            const int precedente = IndicePulsante(StanzaSelezionata);
            if (precedente >= 0)
                DipingiPulsante(precedente, Stato::Altra);
        }
        if (r != Generale::StanzaCorrente)
            DipingiPulsante(indice, Stato::Scelta);
    }
    StanzaSelezionata = r;
    ChiediInfo(r);
}

void StanzeFinestra::ScriviInfoStanza(uint8_t accesso, int32_t tipo, int32_t limite)
{
    // The room this answers: the login's own request goes out before any of the panel's.
    int16_t stanza = 0;
    if (Generale::flgAttesaStanza) {
        stanza = Generale::StanzaCorrente;
        Generale::AccessoStanza = accesso;
        Generale::TipoStanza = tipo;
        Generale::flgAttesaStanza = false;
    } else if (!infoAttese_.empty()) {
        stanza = infoAttese_.front();
        infoAttese_.pop_front();
    }
    // The next question is waited for from now.
    if (infoAttese_.empty())
        tmrInfoAttese_->stop();
    else
        tmrInfoAttese_->start(AttesaMassimaInfo);
    // An answer for a room the user has since left in the panel would label the chosen room with
    // another's rules: the chosen room's own answer is still to come.
    if (stanza != 0 && stanza == StanzaSelezionata)
        ScriviRegole(stanza, tipo, limite);
}

void StanzeFinestra::ScriviRegole(int16_t stanza, int32_t tipo, int32_t limite)
{
    Superficie* info = f_.txtInfoStanza;
    info->SetBackColor(modGestione::ColoreSfondoFinestre);
    const QString nome = NomeStanza(stanza);
    QString t = nome + CRLF + CRLF + QStringLiteral("Aperta a tutti gli utenti");
    if (tipo == 1) {
        t += QStringLiteral(" di livello ") + QString::number(limite) + QStringLiteral(" o superiore.") + CRLF +
             ValidiClassifica;
    } else if (tipo == 2) {
        t = nome + CRLF + CRLF + QStringLiteral("Per chi ha il Cuore nelle statistiche degli abbandoni.") + CRLF +
            ValidiClassifica;
    } else if (tipo == 3) {
        t += QLatin1Char('.') + CRLF + DefScritte::Generico::InfoStanzaTavoliPunti;
    }
    if (stanza == Tornei)
        t += QLatin1Char('.') + CRLF + ValidiClassifica;
    // Painted text says nothing to a screen reader (nor to a test): the box also names it.
    info->setAccessibleName(t);
    Pulsanti::ScriviEtichetta(info, t, 0, 0, info->width(), info->height(), 16, Colori::NeroOpacoARGB, 3, SegoeUI);
}

void StanzeFinestra::cmdVaiStanza_Click()
{
    if (StanzaSelezionata > 0 && StanzaSelezionata != Generale::StanzaCorrente) {
        if (Generale::TavoliAperti())
            Generale::CreaConferma({static_cast<int>(TipoRichiesta::Richiesta13), int(StanzaSelezionata)});
        else
            Generale::Invia(Messaggi::VaiStanza(int(StanzaSelezionata)));
    }
    NascondiLista();
}

void StanzeFinestra::NascondiLista()
{
    f_.picListaStanze->hide();
    Superficie::AccantonaPannello(f_.picListaStanze);
}

void StanzeFinestra::DipingiHall()
{
    const QRectF& c = f_.Disposizione().cornici.at(QStringLiteral("dettaglio"));
    FunzioniGDIp::DisegnaCornice(&f_, c.x(), c.y(), c.width(), c.height());
    Pulsanti::ScriviEtichetta(&f_, TestoSala, f_.RapportoX * 41, f_.RapportoY * 657 - 165, f_.RapportoX * 285, 110, 18,
                              Colori::NeroOpacoARGB, 3, SegoeUI);
}

void StanzeFinestra::ScaricaOpzioniTavolo()
{
    // A table creation under way is abandoned: its rules were the room's the user leaves. None is
    // made only to be closed.
    if (QWidget* opzioni = ServiziTavoli::Attuali().OpzioniTavoloCaricate())
        opzioni->close();
}

void StanzeFinestra::CambiaStanza(int16_t NewID, uint8_t accesso, int32_t tipo)
{
    if (NewID == Generale::StanzaCorrente)
        return;
    if (NewID == Hall)
        DipingiHall();
    else if (NewID != Tornei)
        // Every entry to a table room, from the Hall or through the tournament room, covers what the
        // Hall hint left around the parameters box, from the place the load gave it.
        f_.IncassaParametri();

    const int16_t precedente = Generale::StanzaCorrente;
    ScaricaOpzioniTavolo();
    Generale::StanzaCorrente = NewID;
    if (accesso != ValoreInvariato)
        Generale::AccessoStanza = accesso;
    if (tipo != ValoreInvariato)
        Generale::TipoStanza = tipo;
    ScriviStanza(NomeStanza(NewID));
    NascondiLista();
    listaChiesta_ = false;
    if (NewID == Tornei || precedente == Tornei)
        Modifica_Sala();
    SetChat();
    if (NewID == Tornei) {
        vista_->RichiediTornei();
    } else {
        utenti_.flgCambioStanza = true;
        utenti_.AggiornaUtenti();
        tavoli_.AggiornaTavoli();
    }
}

void StanzeFinestra::Modifica_Sala()
{
    if (IsStanzaTornei()) {
        f_.picSfondoTornei->show();
        ServiziLobby::Attuali().AggiornaOrario();
    } else {
        f_.picSfondoTornei->hide();
        Superficie::AccantonaPannello(f_.picSfondoTornei);
    }
    // The refresh button stays usable over the tournament panel.
    f_.cmdAggiorna->raise();
}

void StanzeFinestra::ScriviStanza(const QString& cosa)
{
    RidisegnaStanze();
    Superficie* strip = f_.picStanza;
    strip->Cls();
    FunzioniGDIp::DisegnaFigura(strip, f_.Immagine(), 0, 0, strip->width(), strip->height(), strip->x(), strip->y(),
                                strip->width(), strip->height());
    strip->setAccessibleName(QStringLiteral("Sei nella ") + cosa);
    Pulsanti::ScriviEtichetta(strip, strip->accessibleName(), 0, 0, strip->width(), strip->height(), 20,
                              modGestione::ColoreTitoliARGB, 2, SegoeUI);
    if (chat_.GriglieMancanti() && NumeroStanzeDisegnate > 0)
        chat_.PreparaGriglie(StanzeElencate(), false);
}

void StanzeFinestra::SetChat()
{
    const int16_t corrente = Generale::StanzaCorrente;
    f_.txtChat[0]->hide();
    chat_.MostraSoloStanza(corrente);
    vista_->DisponiChat();
    f_.picListaStanze->raise();

    // The tournament panel covers the left of the window.
    if (corrente == Tornei)
        return;
    const bool hall = corrente == Hall;
    for (QWidget* w : std::initializer_list<QWidget*>{f_.grdLista, f_.cmdApriTavolo, f_.cmdVaiTavolo, f_.cmdEntraCoppia,
                                                      f_.grdInfo, f_.txtParam})
        w->setVisible(!hall);
    f_.cmdContatti->setVisible(hall);
    f_.cmdAggiorna->show();
}
