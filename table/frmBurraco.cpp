#include "table/frmBurraco.h"

#include "cards/SuperficieCarte.h"
#include "table/MultiRowLabel.h"
#include "ui/Superficie.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace TavoloFinestra {

PortaSuperficie::PortaSuperficie(QWidget* finestra) : tela_(new SuperficieCarte(finestra)) {}

PortaSuperficie::~PortaSuperficie() = default;

} // namespace TavoloFinestra

namespace {

QLabel* Etichetta(QWidget* genitore, const QString& testo)
{
    auto* etichetta = new QLabel(testo, genitore);
    // Names and texts from the server are shown as they are, never read as markup.
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    etichetta->hide();
    return etichetta;
}

::Superficie* Riquadro(QWidget* genitore)
{
    auto* riquadro = new Superficie(genitore);
    riquadro->hide();
    return riquadro;
}

} // namespace

frmBurraco::frmBurraco(QWidget* genitore)
    : QWidget(genitore), TavoloFinestra::PortaSuperficie(this), TavoloSuSuperficie(*tela_)
{
    setWindowTitle(QStringLiteral("Burraco"));
    for (auto& elemento : DatiPosti)
        for (uint8_t& dato : elemento)
            dato = 255;
    CreaControlli();
}

frmBurraco::~frmBurraco() = default;

void frmBurraco::CreaControlli()
{
    picTitolo = Riquadro(this);
    cmdEsci = Riquadro(this);
    cmdLobby = Riquadro(this);
    cmdMenu = Riquadro(this);
    cmdChiamaBot = Riquadro(this);
    cmdTerminate = Etichetta(this, QString());
    cmdMinimize = Etichetta(this, QString());
    imgChatInfo = Riquadro(this);
    imgChat = Riquadro(this);
    txtInfo = new QTextEdit(imgChatInfo);
    txtChat = new QTextEdit(imgChat);
    txtChatOut = new QLineEdit(imgChat);
    imgTabChat = Etichetta(imgChat, QString());
    imgTabInfo = Etichetta(imgChat, QString());
    imgPerSeme = Etichetta(this, QString());
    imgPerValore = Etichetta(this, QString());
    lblTitolo = Etichetta(this, QStringLiteral("Titolo"));
    lblTempo = Etichetta(this, QStringLiteral("Tempo"));
    picTempo = Riquadro(this);
    lblTempo2 = Etichetta(picTempo, QStringLiteral("Tempo"));
    lblNoChat = Etichetta(this, QStringLiteral("Nascondi chat"));
    for (QLabel*& punti : lblPunti)
        punti = Etichetta(this, QStringLiteral("Punti a terra:"));
    lblVediScarti = Etichetta(this, QStringLiteral("visualizza gli scarti"));
    lblVediScarti->setEnabled(false);
    lblSegnala = Etichetta(this, QStringLiteral("Segnala abuso chat"));
    lblParametri = Etichetta(this, QStringLiteral("Parametri"));
    lblOsservatori = Etichetta(this, QStringLiteral("Osservatori"));
    for (size_t i = 0; i < fraPosto.size(); ++i) {
        fraPosto[i] = Riquadro(this);
        const int luogo = static_cast<int>(i);
        connect(fraPosto[i], &Superficie::Click, this, [this, luogo] { fraPosto_Click(luogo); });
        picAvatar[i] = Riquadro(this);
        imgAnzianita[i] = Etichetta(fraPosto[i], QString());
        lblGioc1[i] = Etichetta(fraPosto[i], QStringLiteral("Giocatore1"));
        lblGioc1[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblGioc2[i] = Etichetta(fraPosto[i], QStringLiteral("Giocatore1"));
        // Every seat's label exists from the start; the set-up uses those of its players.
        EtichettePosti[i] = std::make_unique<MultiRowLabel>();
        EtichettePosti[i]->Init(lblGioc1[i], lblGioc2[i], nullptr);
    }
    tmrChiudiTavolo = new QTimer(this);
    tmrChiudiTavolo->setSingleShot(true);
    tmrChiudiTavolo->setInterval(100);
    connect(tmrChiudiTavolo, &QTimer::timeout, this, &frmBurraco::tmrChiudiTavolo_Timer);
    tmrTurno = new QTimer(this);
    tmrTurno->setInterval(500);
}

void frmBurraco::Inizializza() {}

void frmBurraco::MostraTutorial() {}

void frmBurraco::AttivaChiudiTavolo()
{
    tmrChiudiTavolo->start();
}

void frmBurraco::DisegnaPosto(int32_t, float, float, uint8_t, bool) {}

void frmBurraco::PosaAvatar(int32_t) {}

void frmBurraco::ImpostaEtichette(bool) {}

void frmBurraco::ScriviTitolo(bool aggiungi, const QString& testo)
{
    TestoTitolo = aggiungi ? TestoTitolo + testo : testo;
}

void frmBurraco::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    tela_->setGeometry(rect());
    tela_->lower();
}

void frmBurraco::DisegnaSfondo() {}
void frmBurraco::PosizionaPulsanti() {}
void frmBurraco::PosizionaPannelli() {}
void frmBurraco::CreaPosti() {}
void frmBurraco::PosizionaPosti() {}
void frmBurraco::CreaMenuTavolo() {}
void frmBurraco::PreparaMazzoIniziale() {}

void frmBurraco::PosaTwips(QWidget*, double, double, std::optional<double>, std::optional<double>) const {}

double frmBurraco::TwipsX() const
{
    return tela_->TwipsPerPixelX();
}

double frmBurraco::TwipsY() const
{
    return tela_->TwipsPerPixelY();
}

void frmBurraco::AggiornaInfo() {}
