#include "cards/superficie/SuperficieCarte.h"

#include "cards/MisureTavolo.h"
#include "platform/Finestre.h"
#include "platform/Orologio.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many separate rectangles a new one joins the rectangle that grows least by taking
// it in, so a deal that moves every card keeps a few rectangles round the cards that changed
// rather than one round the whole table.
constexpr size_t MassimoZone = 32;
// The tallest band of a picture drawn in one call.
constexpr int RigheBanda = 64;

int64_t Area(const QRect& r)
{
    return int64_t(r.width()) * r.height();
}

} // namespace

SuperficieCarte::SuperficieCarte(QWidget* genitore)
    : QWidget(genitore), twipsX_(Finestre::TwipsPerPixelX()), twipsY_(Finestre::TwipsPerPixelY()),
      coloreSfondo_(Qt::black), eventi_(*this)
{
    // The surface paints every pixel itself; the pointer's moves without a button reach the
    // table's handlers too.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    sporche_.reserve(MassimoZone + 1);
    // A frame rarely holds more than a landing and a departure; a whole deal's worth is room to spare.
    momenti_.reserve(2 * 108);
    timerVoli_ = new QTimer(this);
    timerVoli_->setTimerType(Qt::PreciseTimer);
    timerVoli_->setInterval(16);
    connect(timerVoli_, &QTimer::timeout, this, [this] { AvanzaVoli(Adesso()); });
}

SuperficieCarte::~SuperficieCarte() = default;

void SuperficieCarte::ImpostaOrologio(std::function<int64_t()> orologio)
{
    orologio_ = std::move(orologio);
}

int64_t SuperficieCarte::Adesso() const
{
    return orologio_ ? orologio_() : Orologio::Millisecondi();
}

void SuperficieCarte::ImpostaScala(double twipsPerPixelX, double twipsPerPixelY)
{
    if (twipsPerPixelX <= 0 || twipsPerPixelY <= 0)
        return;
    twipsX_ = twipsPerPixelX;
    twipsY_ = twipsPerPixelY;
    for (ElementoSuperficie* e : ordine_)
        e->Ricalcola();
    Sporca(rect());
}

QRect SuperficieCarte::InPixel(const QRectF& twips) const
{
    return QRect(Carte::PixelDaTwips(twips.left(), twipsX_), Carte::PixelDaTwips(twips.top(), twipsY_),
                 Carte::PixelDaTwips(twips.width(), twipsX_), Carte::PixelDaTwips(twips.height(), twipsY_));
}

QPointF SuperficieCarte::InTwips(QPoint pixel) const
{
    return QPointF(Carte::TwipsDaPixel(pixel.x(), twipsX_), Carte::TwipsDaPixel(pixel.y(), twipsY_));
}

QPointF SuperficieCarte::PuntoTwips(const QPointF& pixel) const
{
    return InTwips(QPoint(int(std::floor(pixel.x())), int(std::floor(pixel.y()))));
}

void SuperficieCarte::ImpostaSfondo(const QPixmap& sfondo)
{
    ImpostaSfondo(sfondo.toImage());
}

void SuperficieCarte::ImpostaSfondo(const QImage& sfondo)
{
    ImpostaSfondo(sfondo, QImage(), QPoint());
}

void SuperficieCarte::ImpostaSfondo(const QImage& sfondo, const QImage& toppa, QPoint posizione)
{
    sfondo_ = sfondo;
    toppa_ = toppa;
    posizioneToppa_ = posizione;
    Sporca(rect());
}

void SuperficieCarte::ImpostaColoreSfondo(const QColor& colore)
{
    coloreSfondo_ = colore;
    Sporca(rect());
}

ElementoCarta& SuperficieCarte::NuovaCarta()
{
    carte_.emplace_back(new ElementoCarta(*this, int(carte_.size())));
    ElementoCarta* carta = carte_.back().get();
    ordine_.push_back(carta);
    Impila(carta, true);
    return *carta;
}

ElementoCornice& SuperficieCarte::NuovaCornice(bool sopraLeCarte)
{
    cornici_.emplace_back(new ElementoCornice(*this, sopraLeCarte));
    ElementoCornice* cornice = cornici_.back().get();
    ordine_.push_back(cornice);
    Impila(cornice, true);
    return *cornice;
}

void SuperficieCarte::Scarica(ElementoCornice& cornice)
{
    if (cornice.Visible())
        Sporca(cornice.RettangoloDisegnato());
    voli_.erase(std::remove(voli_.begin(), voli_.end(), &cornice), voli_.end());
    ordine_.erase(std::remove(ordine_.begin(), ordine_.end(), &cornice), ordine_.end());
    cornici_.erase(std::remove_if(cornici_.begin(), cornici_.end(),
                                  [&](const std::unique_ptr<ElementoCornice>& c) { return c.get() == &cornice; }),
                   cornici_.end());
}

void SuperficieCarte::Vola(ElementoCarta& carta, QPoint da, int64_t durataMs)
{
    ElementoSuperficie& e = carta;
    const QRect prima = e.RettangoloDisegnato();
    e.inVolo_ = true;
    e.da_ = da;
    e.avanzamento_ = 0;
    e.durataVolo_ = std::max<int64_t>(1, durataMs);
    voli_.erase(std::remove(voli_.begin(), voli_.end(), &e), voli_.end());
    // Cards sent off together (a pile taken, a pozzetto) leave one after another, each when the
    // one before is half way, as a hand takes them; the first leaves at once.
    const int64_t adesso = Adesso();
    int64_t inizio = adesso;
    if (!voli_.empty())
        inizio = std::max(inizio, voli_.back()->inizioVolo_ + voli_.back()->durataVolo_ / 2);
    e.inizioVolo_ = inizio;
    e.partito_ = inizio <= adesso;
    voli_.push_back(&e);
    if (e.visibile_) {
        Sporca(prima);
        Sporca(e.RettangoloDisegnato());
    }
    if (!timerVoli_->isActive())
        timerVoli_->start();
    if (e.partito_ && VoloPartito)
        VoloPartito(carta.Index());
}

void SuperficieCarte::Atterra(ElementoSuperficie& e)
{
    if (!e.inVolo_)
        return;
    const QRect prima = e.RettangoloDisegnato();
    e.inVolo_ = false;
    voli_.erase(std::remove(voli_.begin(), voli_.end(), &e), voli_.end());
    if (e.visibile_) {
        Sporca(prima);
        Sporca(e.pixel_);
    }
    if (voli_.empty()) {
        timerVoli_->stop();
        if (AvanzamentoVolo)
            AvanzamentoVolo(0);
    }
    if (VoloArrivato && e.strato_ == ElementoSuperficie::Strato::Carte)
        VoloArrivato(static_cast<ElementoCarta&>(e).Index());
}

void SuperficieCarte::AvanzaVoli(int64_t adessoMs)
{
    double ultimo = 0;
    momenti_.clear();
    for (auto i = voli_.begin(); i != voli_.end();) {
        ElementoSuperficie& e = **i;
        const int indice = e.strato_ == ElementoSuperficie::Strato::Carte ? static_cast<ElementoCarta&>(e).Index() : -1;
        const QRect prima = e.RettangoloDisegnato();
        e.avanzamento_ = std::clamp(double(adessoMs - e.inizioVolo_) / double(e.durataVolo_), 0.0, 1.0);
        ultimo = e.avanzamento_;
        if (!e.partito_ && adessoMs >= e.inizioVolo_) {
            e.partito_ = true;
            momenti_.emplace_back(indice, true);
        }
        if (e.avanzamento_ >= 1) {
            e.inVolo_ = false;
            i = voli_.erase(i);
            momenti_.emplace_back(indice, false);
        } else {
            ++i;
        }
        const QRect dopo = e.RettangoloDisegnato();
        if (e.visibile_ && dopo != prima) {
            Sporca(prima);
            Sporca(dopo);
        }
    }
    if (voli_.empty()) {
        timerVoli_->stop();
        ultimo = 0;
    }
    if (AvanzamentoVolo)
        AvanzamentoVolo(ultimo);
    // Read by position: a notice that sends a card off again changes the flights, not this list.
    for (size_t k = 0; k < momenti_.size(); ++k) {
        const auto [indice, partito] = momenti_[k];
        if (indice < 0)
            continue;
        const auto& avviso = partito ? VoloPartito : VoloArrivato;
        if (avviso)
            avviso(indice);
    }
}

void SuperficieCarte::Impila(ElementoSuperficie* elemento, bool davanti)
{
    const auto dove = std::find(ordine_.begin(), ordine_.end(), elemento);
    if (dove == ordine_.end())
        return;
    ordine_.erase(dove);
    const auto strato = elemento->strato_;
    // In front of its own kind means before the first item of a kind painted later; behind, before
    // the first item of its own kind or of a later one.
    const auto posto = davanti ? std::find_if(ordine_.begin(), ordine_.end(),
                                              [&](const ElementoSuperficie* e) { return e->strato_ > strato; })
                               : std::find_if(ordine_.begin(), ordine_.end(),
                                              [&](const ElementoSuperficie* e) { return e->strato_ >= strato; });
    ordine_.insert(posto, elemento);
}

int SuperficieCarte::CartaSotto(QPointF twips) const
{
    for (auto i = ordine_.rbegin(); i != ordine_.rend(); ++i) {
        const ElementoSuperficie* e = *i;
        if (e->strato_ != ElementoSuperficie::Strato::Carte || !e->visibile_)
            continue;
        // The platform's rectangle: the left and top edges belong to the picture, the right and
        // bottom ones to what follows.
        if (twips.x() >= e->left_ && twips.x() < e->left_ + e->width_ && twips.y() >= e->top_ &&
            twips.y() < e->top_ + e->height_)
            return static_cast<const ElementoCarta*>(e)->Index();
    }
    return EventiCarta::Tavolo;
}

QPointF SuperficieCarte::Origine(int indice) const
{
    const ElementoCarta& carta = Carta(indice);
    return QPointF(carta.Left(), carta.Top());
}

bool SuperficieCarte::Attivo(int indice) const
{
    if (indice < 0 || indice >= NumeroCarte())
        return false;
    const ElementoCarta& carta = Carta(indice);
    return carta.Visible() && carta.Enabled();
}

void SuperficieCarte::Cambiato(const ElementoSuperficie& elemento, const QRect& prima, bool eraVisibile)
{
    if (eraVisibile)
        Sporca(prima);
    if (elemento.visibile_)
        Sporca(elemento.RettangoloDisegnato());
}

void SuperficieCarte::Sporca(const QRect& zona)
{
    const QRect z = zona & rect();
    if (z.isEmpty())
        return;
    update(z);
    for (const QRect& r : sporche_)
        if (r.contains(z))
            return;
    sporche_.erase(std::remove_if(sporche_.begin(), sporche_.end(), [&](const QRect& r) { return z.contains(r); }),
                   sporche_.end());
    if (sporche_.size() < MassimoZone) {
        sporche_.push_back(z);
        return;
    }
    const auto crescita = [&](const QRect& r) { return Area(r | z) - Area(r); };
    const auto vicina = std::min_element(sporche_.begin(), sporche_.end(),
                                         [&](const QRect& a, const QRect& b) { return crescita(a) < crescita(b); });
    const QRect unita = *vicina | z;
    *vicina = unita;
    sporche_.erase(std::remove_if(sporche_.begin(), sporche_.end(),
                                  [&](const QRect& r) { return r != unita && unita.contains(r); }),
                   sporche_.end());
    // The widget's own region takes the joined rectangle too, so that it stays a few rectangles
    // and not every card's edge.
    update(unita);
}

void SuperficieCarte::Dipingi(QPainter& pittore, const QRect& zona)
{
    const QRect r = zona & rect();
    if (r.isEmpty())
        return;
    const QRect coperta = r & sfondo_.rect();
    if (coperta != r)
        pittore.fillRect(r, coloreSfondo_);
    for (int riga = 0; riga < coperta.height(); riga += RigheBanda) {
        const QRect banda(coperta.left(), coperta.top() + riga, coperta.width(),
                          std::min(RigheBanda, coperta.height() - riga));
        pittore.drawImage(banda.topLeft(), sfondo_, banda);
    }
    const QRect toppa = coperta & QRect(posizioneToppa_, toppa_.size());
    for (int riga = 0; riga < toppa.height(); riga += RigheBanda) {
        const QRect banda(toppa.left(), toppa.top() + riga, toppa.width(), std::min(RigheBanda, toppa.height() - riga));
        pittore.drawImage(banda.topLeft(), toppa_, banda.translated(-posizioneToppa_));
    }
    // Only the part of each item inside the rectangle is copied, so nothing is clipped or scaled.
    for (const ElementoSuperficie* e : ordine_) {
        if (!e->visibile_)
            continue;
        const QRect dove = e->RettangoloDisegnato();
        const QRect parte = dove & r;
        if (parte.isEmpty())
            continue;
        const QPixmap& figura = e->Figura();
        if (figura.isNull())
            continue;
        // In bands of a few rows: the painter hands a taller picture to its worker threads, and
        // for a card the hand-over costs several times the copy.
        const QRect origine = parte.translated(-dove.topLeft());
        for (int riga = 0; riga < parte.height(); riga += RigheBanda) {
            const int righe = std::min(RigheBanda, parte.height() - riga);
            pittore.drawPixmap(QPoint(parte.left(), parte.top() + riga), figura,
                               QRect(origine.left(), origine.top() + riga, origine.width(), righe));
        }
    }
}

void SuperficieCarte::DipingiCambiamenti(QPainter& pittore)
{
    for (const QRect& r : sporche_)
        Dipingi(pittore, r);
    sporche_.clear();
}

void SuperficieCarte::paintEvent(QPaintEvent* evento)
{
    QPainter pittore(this);
    // Each rectangle of the region is painted clipped to itself: the painter's clip is otherwise
    // the whole region, and a clip of many rectangles costs every picture drawn a slow path,
    // several times the cost of the copy.
    for (const QRect& r : evento->region()) {
        pittore.setClipRect(r);
        Dipingi(pittore, r);
    }
    sporche_.clear();
}

void SuperficieCarte::mousePressEvent(QMouseEvent* evento)
{
    eventi_.Premuto(EventiCarta::PulsanteVb(evento->button()), EventiCarta::TastiVb(evento->modifiers()),
                    PuntoTwips(evento->position()));
}

void SuperficieCarte::mouseReleaseEvent(QMouseEvent* evento)
{
    eventi_.Rilasciato(EventiCarta::PulsanteVb(evento->button()), EventiCarta::TastiVb(evento->modifiers()),
                       PuntoTwips(evento->position()));
}

void SuperficieCarte::mouseDoubleClickEvent(QMouseEvent* evento)
{
    eventi_.DoppioClic(EventiCarta::PulsanteVb(evento->button()), EventiCarta::TastiVb(evento->modifiers()),
                       PuntoTwips(evento->position()));
}

void SuperficieCarte::mouseMoveEvent(QMouseEvent* evento)
{
    eventi_.Mosso(EventiCarta::PulsantiVb(evento->buttons()), EventiCarta::TastiVb(evento->modifiers()),
                  PuntoTwips(evento->position()));
}

void SuperficieCarte::hideEvent(QHideEvent* evento)
{
    eventi_.Annulla();
    QWidget::hideEvent(evento);
}

bool SuperficieCarte::event(QEvent* evento)
{
    if (evento->type() == QEvent::ToolTip) {
        const auto* aiuto = static_cast<QHelpEvent*>(evento);
        const int indice = CartaSotto(PuntoTwips(aiuto->pos()));
        // Like the mouse, a disabled picture shows no tip.
        if (indice >= 0 && Carta(indice).Enabled() && !Carta(indice).ToolTipText().isEmpty())
            QToolTip::showText(aiuto->globalPos(), Carta(indice).ToolTipText(), this, Carta(indice).RettangoloPixel());
        else {
            QToolTip::hideText();
            evento->ignore();
        }
        return true;
    }
    // Another window took the mouse in the middle of a press: its release will not come here.
    if (evento->type() == QEvent::WindowDeactivate)
        eventi_.Annulla();
    return QWidget::event(evento);
}
