#include "ui/Superficie.h"

#include "platform/Colori.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <cstring>

Superficie::Superficie(QWidget* genitore, Qt::WindowFlags flag) : QWidget(genitore, flag)
{
    const QColor sistema = palette().color(QPalette::Window);
    sfondo_ = Colori::RGB(sistema.red(), sistema.green(), sistema.blue());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The picture is made at its first use: a window is built at the toolkit's default size and
    // given its own right after, and a picture of the default size would only be made to be thrown away.
}

namespace {

constexpr QImage::Format FormatoTela = QImage::Format_ARGB32_Premultiplied;

int PuntiPerMetro(double puntiPerPollice)
{
    return static_cast<int>(std::lround(puntiPerPollice / 0.0254));
}

} // namespace

QImage Superficie::NuovaTela(const QSize& dimensione, uint32_t sfondo, double puntiPerPollice)
{
    QImage immagine(dimensione.expandedTo(QSize(1, 1)), FormatoTela);
    // Text sized in points comes out as large on the picture as on the window.
    immagine.setDotsPerMeterX(PuntiPerMetro(puntiPerPollice));
    immagine.setDotsPerMeterY(PuntiPerMetro(puntiPerPollice));
    immagine.fill(Colori::DaRGB(sfondo & 0xFFFFFFu));
    return immagine;
}

double Superficie::PuntiPerPollice() const
{
    const QScreen* schermo = screen();
    return schermo ? schermo->logicalDotsPerInchX() : 96.0;
}

QImage Superficie::NuovaImmagine(const QSize& dimensione) const
{
    return NuovaTela(dimensione, sfondo_, PuntiPerPollice());
}

bool Superficie::Adotta(QImage tela, uint32_t sfondo)
{
    const int punti = PuntiPerMetro(PuntiPerPollice());
    if ((sfondo & 0xFFFFFFu) != sfondo_ || tela.size() != size().expandedTo(QSize(1, 1)) ||
        tela.format() != FormatoTela || tela.dotsPerMeterX() != punti || tela.dotsPerMeterY() != punti)
        return false;
    accantonata_.clear();
    immagine_ = std::move(tela);
    update();
    return true;
}

QImage& Superficie::Immagine()
{
    Adegua();
    return immagine_;
}

const QImage& Superficie::Immagine() const
{
    Adegua();
    return immagine_;
}

void Superficie::Accantona()
{
    if (immagine_.isNull() || immagine_.format() != FormatoTela)
        return;
    // The fastest packing: the picture is unpacked in a millisecond or two when it shows again.
    accantonata_ = qCompress(immagine_.constBits(), immagine_.sizeInBytes(), 1);
    dimensioneAccantonata_ = immagine_.size();
    puntiAccantonatiX_ = immagine_.dotsPerMeterX();
    puntiAccantonatiY_ = immagine_.dotsPerMeterY();
    immagine_ = QImage();
}

void Superficie::AccantonaPannello(QWidget* pannello)
{
    if (!pannello)
        return;
    if (auto* propria = qobject_cast<Superficie*>(pannello))
        propria->Accantona();
    for (Superficie* dentro : pannello->findChildren<Superficie*>())
        dentro->Accantona();
}

void Superficie::Riprendi() const
{
    const QByteArray punti = qUncompress(accantonata_);
    accantonata_.clear();
    QImage ripresa(dimensioneAccantonata_, FormatoTela);
    if (ripresa.isNull() || punti.size() != ripresa.sizeInBytes())
        return;
    std::memcpy(ripresa.bits(), punti.constData(), static_cast<size_t>(punti.size()));
    ripresa.setDotsPerMeterX(puntiAccantonatiX_);
    ripresa.setDotsPerMeterY(puntiAccantonatiY_);
    immagine_ = std::move(ripresa);
}

void Superficie::Adegua() const
{
    if (!accantonata_.isEmpty())
        Riprendi();
    const QSize dimensione = size().expandedTo(QSize(1, 1));
    if (dimensione == immagine_.size())
        return;
    QImage nuova = NuovaImmagine(dimensione);
    if (!immagine_.isNull()) {
        QPainter pittore(&nuova);
        pittore.setCompositionMode(QPainter::CompositionMode_Source);
        pittore.drawImage(0, 0, immagine_);
    }
    immagine_ = nuova;
}

void Superficie::SetBackColor(uint32_t colore)
{
    sfondo_ = colore & 0xFFFFFFu;
    Cls();
}

void Superficie::Cls()
{
    // A picture not made yet will be made in the back colour at its first use: made now, it would
    // often be made at the toolkit's default size, only to be made again at the window's own.
    if (!immagine_.isNull() || !accantonata_.isEmpty()) {
        Adegua();
        immagine_.fill(Colori::DaRGB(sfondo_));
    }
    update();
}

bool Superficie::CondividiSeUguale(const Superficie& altra)
{
    if (&altra == this || altra.size() != size())
        return false;
    QImage& mia = Immagine();
    const QImage& sua = altra.Immagine();
    if (sua.dotsPerMeterX() != mia.dotsPerMeterX() || sua.dotsPerMeterY() != mia.dotsPerMeterY() || sua != mia)
        return false;
    mia = sua;
    return true;
}

void Superficie::paintEvent(QPaintEvent* evento)
{
    QPainter pittore(this);
    pittore.drawImage(evento->rect(), Immagine(), evento->rect());
}

void Superficie::resizeEvent(QResizeEvent*)
{
    Adegua();
}

void Superficie::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        premuto_ = true;
    const QPoint punto = evento->position().toPoint();
    emit MouseDown(evento->button(), evento->modifiers(), punto.x(), punto.y());
}

void Superficie::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    emit MouseMove(evento->buttons(), evento->modifiers(), punto.x(), punto.y());
}

void Superficie::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    const bool cliccato = premuto_ && evento->button() == Qt::LeftButton && rect().contains(punto);
    if (evento->button() == Qt::LeftButton)
        premuto_ = false;
    emit MouseUp(evento->button(), evento->modifiers(), punto.x(), punto.y());
    if (cliccato)
        emit Click();
}

void Superficie::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit DblClick();
}
