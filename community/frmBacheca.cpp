#include "community/frmBacheca.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/modGestione_Stile.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

const QString Font = QStringLiteral("Segoe UI");
// Dark red at half opacity.
constexpr uint32_t ColoreAnni = 0x80C00000u;
constexpr int Sezioni = 2;
constexpr int32_t LunghezzaTestata = 13;
constexpr int32_t LunghezzaVoce = 5;
// A year's band: its label, then its picture under it.
constexpr int AltezzaAnno = 50;

using Unica = FinestraUnica<frmBacheca>;

frmBacheca* Caricata()
{
    return Unica::Caricata();
}

} // namespace

// The board's data

int32_t DatiBacheca::TrovaAnno(int32_t anno) const
{
    for (size_t i = 0; i < RigheBacheca.size(); ++i)
        if (RigheBacheca[i].Anno == anno)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t DatiBacheca::LeggiTrofeo(int sezione, int32_t anno) const
{
    const int32_t i = TrovaAnno(anno);
    return i < 0 ? 0 : RigheBacheca[size_t(i)].Trofei.at(size_t(sezione));
}

void DatiBacheca::AggiungiTrofeo(int sezione, int32_t anno, int32_t tipo)
{
    const int32_t i = TrovaAnno(anno);
    if (i < 0) {
        RigaBacheca riga;
        riga.Anno = anno;
        riga.Trofei.at(size_t(sezione)) = tipo;
        RigheBacheca.push_back(riga);
    } else {
        RigheBacheca[size_t(i)].Trofei.at(size_t(sezione)) = tipo;
    }
}

DatiBacheca LeggiBacheca(const QByteArray& lista)
{
    DatiBacheca d;
    int32_t cursore = LunghezzaTestata;
    for (int sezione = 0; sezione < Sezioni; ++sezione) {
        const int n = Generale::LeggiByte(lista, cursore);
        // The whole section must be there before any of it is read.
        if (int64_t(cursore) + int64_t(LunghezzaVoce) * n > lista.size())
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        d.ContoMassimo = std::max(d.ContoMassimo, n);
        for (int i = 0; i < n; ++i) {
            const int32_t anno = Generale::LeggiLong(lista, cursore);
            if (anno > d.AnnoMassimo)
                d.AnnoMassimo = anno;
            if (anno < d.AnnoMinimo)
                d.AnnoMinimo = anno;
            d.AggiungiTrofeo(sezione, anno, Generale::LeggiByte(lista, cursore));
        }
    }
    return d;
}

// The window

frmBacheca::frmBacheca(QWidget* profilo) : QWidget(profilo)
{
    setObjectName(QStringLiteral("frmBacheca"));
    setAttribute(Qt::WA_DeleteOnClose);
    Finestre::ImpostaSenzaBordo(this, false);
    resize(Larghezza, Altezza);

    // The picture keeps the board's full size while the window's width slides.
    picBacheca = new Superficie(this);
    picBacheca->setObjectName(QStringLiteral("picBacheca"));
    picBacheca->setAttribute(Qt::WA_TransparentForMouseEvents);
    picBacheca->setGeometry(0, 0, Larghezza, Altezza);
    Disegna();
    setMask(picBacheca->mask());

    tmrScorri_.setInterval(IntervalloScorrimento);
    connect(&tmrScorri_, &QTimer::timeout, this, &frmBacheca::Passo);
}

frmBacheca::~frmBacheca()
{
    Scarica();
}

void frmBacheca::Scarica()
{
    // A board replaced by a newer one leaves the newer one's mark alone.
    if (!Caricata() || Caricata() == this)
        Generale::flgBachecaAperta = false;
}

void frmBacheca::closeEvent(QCloseEvent* evento)
{
    Scarica();
    QWidget::closeEvent(evento);
}

void frmBacheca::Disegna()
{
    picBacheca->Cls();
    modGestione::StileFinestra(picBacheca);
    FunzioniGDIp::DisegnaTesto(picBacheca, QStringLiteral("Trofei"), 0, 0, float(Larghezza), 40, 20,
                               modGestione::ColoreTitoliARGB, Font, 2, 0);
    picBacheca->Refresh();
}

void frmBacheca::SettaDati(const QString&, const QByteArray& lista)
{
    // Nothing of an earlier board survives a new reading, not even when this one fails.
    dati_ = DatiBacheca{};
    Disegna();
    dati_ = LeggiBacheca(lista);
    if (dati_.ContoMassimo > 0)
        DisegnaBacheca();
}

void frmBacheca::DisegnaBacheca()
{
    // Only the years that fit the board are drawn: the range comes from the server, and a far year
    // must not keep the program drawing labels nobody can see.
    const int64_t anni = int64_t(dati_.AnnoMassimo) - int64_t(dati_.AnnoMinimo);
    for (int64_t k = 0; k <= anni && 40 + AltezzaAnno * k < Altezza; ++k) {
        const auto anno = static_cast<int32_t>(int64_t(dati_.AnnoMassimo) - k);
        const auto y = static_cast<int>(AltezzaAnno * k);
        FunzioniGDIp::DisegnaTesto(picBacheca, QString::number(anno), 10, float(40 + y), 50, 20, 20, ColoreAnni, Font,
                                   2, 0);
        if (const int32_t tipo = dati_.LeggiTrofeo(0, anno); tipo > 0)
            FunzioniGDIp::DisegnaFile(picBacheca,
                                      DefScritte::PercorsoImmagini + QStringLiteral("titoli\\tr%1.png").arg(tipo), 20,
                                      60 + y, 32, 32, 0, 0, 0, 0);
    }
    picBacheca->Refresh();
}

void frmBacheca::ScorriFuori()
{
    verso_ = 1;
    tmrScorri_.start();
}

void frmBacheca::chiudiBacheca()
{
    verso_ = -1;
    tmrScorri_.start();
}

void frmBacheca::Passo()
{
    if (verso_ > 0) {
        const int larghezza = width() + PassoScorrimento;
        if (larghezza >= Larghezza) {
            resize(Larghezza, height());
            verso_ = 0;
            tmrScorri_.stop();
            return;
        }
        resize(larghezza, height());
        return;
    }
    if (verso_ < 0) {
        if (width() - PassoScorrimento > 0) {
            resize(width() - PassoScorrimento, height());
            return;
        }
        verso_ = 0;
        tmrScorri_.stop();
        Generale::Nascondi(this);
        // A board that arrives before this one is gone opens a new window.
        if (Caricata() == this)
            Unica::Imposta(nullptr);
        close();
        return;
    }
    tmrScorri_.stop();
}

void frmBacheca::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && evento->position().y() < AltezzaTrascina) {
        trascina_ = true;
        presa_ = evento->position().toPoint();
    }
    QWidget::mousePressEvent(evento);
}

void frmBacheca::mouseMoveEvent(QMouseEvent* evento)
{
    if (trascina_ && (evento->buttons() & Qt::LeftButton))
        move(pos() + evento->position().toPoint() - presa_);
    QWidget::mouseMoveEvent(evento);
}

void frmBacheca::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        trascina_ = false;
    QWidget::mouseReleaseEvent(evento);
}

// The profile's side

namespace Bacheca {

QPoint PosizioneAccanto(const QRect& profilo)
{
    return {profilo.x() + profilo.width(), profilo.y() + (profilo.height() - frmBacheca::Altezza) / 2};
}

frmBacheca* Finestra()
{
    return Caricata();
}

void ApriBacheca(QWidget* profilo, const QString& NickProfilo, const QByteArray& datiBac)
{
    // A board that comes after its profile was closed has nobody to stand beside, and nothing
    // would close it: it is dropped.
    if (!profilo)
        return;
    Generale::flgBachecaAperta = true;
    try {
        frmBacheca* b = Caricata();
        if (!b || b->parentWidget() != profilo) {
            if (b)
                b->close();
            b = new frmBacheca(profilo);
            Unica::Imposta(b);
        }
        // A board that is being closed opens again.
        Generale::flgBachecaAperta = true;
        b->SettaDati(NickProfilo, datiBac);
        b->resize(1, frmBacheca::Altezza);
        b->move(PosizioneAccanto(profilo->geometry()));
        Generale::Mostra(b, true, 0, profilo);
        b->ScorriFuori();
    } catch (const ErroreVB& e) {
        Generale::MostraMessaggio(
            QStringLiteral("Impossibile aprire la bacheca.\r\nErrore N° %1\r\n%2").arg(e.Numero).arg(e.Descrizione),
            profilo, false, false, -1, 0);
    }
}

void ChiudiBacheca()
{
    if (frmBacheca* b = Caricata())
        b->chiudiBacheca();
    else
        Generale::flgBachecaAperta = false;
}

void SeguiProfilo(QWidget* profilo)
{
    if (!Generale::flgBachecaAperta || !profilo)
        return;
    if (frmBacheca* b = Caricata())
        b->move(PosizioneAccanto(profilo->geometry()));
}

} // namespace Bacheca
