/*
 * Lets the user pick a picture, crop a square from it and send it to the server as a JPEG avatar.
 * CaricaFile checks and decodes the file, keeping the full picture in immagine_ and a copy scaled
 * to the window in visibile_; ritaglio_ holds the crop geometry that the mouse handlers and the
 * zoom timer change. During a gesture the preview is drawn from the scaled copy, and when it ends
 * it is redrawn from the full picture. The preview's pixels are what cmdUpload_Click encodes. A
 * new window must pass Disponi before it is shown, which Apri takes care of.
 */
#include "community/frmUploadImmagine.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/commonDialog.h"
#include "common/modGestione.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "ui/ArrotondaAngoli.h"
#include "ui/FinestraUnica.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/modGestione_Stile.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");
const QString Trebuchet = QStringLiteral("Trebuchet MS");
constexpr uint32_t Bianco = 0xFFFFFFFFu;
// The same white without the alpha byte, for SetBackColor; the painted captions take the one with
// alpha.
constexpr uint32_t BiancoRgb = 0xFFFFFFu;
constexpr int SinistraArea = 10;
constexpr int AltoArea = 50;
// Height in pixels of the strip along the top edge by which the window can be dragged.
constexpr int FasciaTrascinamento = 22;
// One zoom step every 50 ms, so 20 a second while a zoom button is held.
constexpr int PassoZoomMs = 50;
// The number and words of a file the reader cannot decode, in the error line of the message.
constexpr int32_t ImmagineNonValida = 481;

// The backslashes stay in the path as built here; Figura passes it through Percorsi::Risolvi
// before the file is opened.
QString CartellaPulsanti()
{
    return Generale::PercorsoApp + QStringLiteral("\\immagini\\pulsanti\\");
}

Superficie* Pulsante(QWidget* genitore, const QString& nome, const QString& didascalia, int x, int y)
{
    auto* pulsante = new Superficie(genitore);
    pulsante->setObjectName(nome);
    pulsante->setCursor(Qt::PointingHandCursor);
    Pulsanti::ImpostaPulsante(pulsante, DefScritte::PercorsoPulsanti, QStringLiteral("100x30.png"), didascalia, 15,
                              Bianco, 0, 0, 1, 2.0f / 3.0f, SegoeUI, x, y);
    // The caption is painted, not a widget text, so screen readers need it as the accessible name.
    pulsante->setAccessibleName(didascalia);
    return pulsante;
}

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    QFont font(Trebuchet);
    font.setPointSizeF(9.75);
    font.setBold(true);
    etichetta->setFont(font);
    etichetta->setAttribute(Qt::WA_TranslucentBackground);
    // Sized at once, since Disponi centres the labels by their width; hidden until a picture is
    // loaded.
    etichetta->adjustSize();
    etichetta->hide();
    return etichetta;
}

// A picture of the pictures folder, by its path under the program folder.
QImage Figura(const QString& percorso)
{
    return QImage(Percorsi::Risolvi(percorso));
}

} // namespace

frmUploadImmagine& frmUploadImmagine::Istanza()
{
    return FinestraUnica<frmUploadImmagine>::Istanza([] { return new frmUploadImmagine; });
}

frmUploadImmagine* frmUploadImmagine::Caricata()
{
    return FinestraUnica<frmUploadImmagine>::Caricata();
}

void frmUploadImmagine::Scarica()
{
    // Deleting a null pointer does nothing, so this works with no window too. A direct delete does
    // not go through closeEvent, which is why Apri brings the lobby forward by itself after
    // calling it.
    delete Caricata();
}

void frmUploadImmagine::Apri()
{
    // This must be read before Istanza, which creates the window and would make the answer always
    // false. A window already open is not laid out again, so it keeps its picture and its crop.
    const bool nuova = !Caricata();
    frmUploadImmagine& finestra = Istanza();
    if (nuova && !finestra.Disponi()) {
        // The message belongs to the lobby, because the unusable window is deleted right after it.
        Generale::MostraMessaggio(DefScritte::frmUploadImmagine::ImpossibileCaricareIncompleta,
                                  ServiziLobby::Attuali().Finestra(), false, false, -1, 0);
        Scarica();
        if (!Generale::flgChiusura)
            if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
                Generale::PortaInPrimoPiano(lobby);
        return;
    }
    Generale::Mostra(&finestra, true, 0, ServiziLobby::Attuali().Finestra());
}

QString frmUploadImmagine::TestoImmagineTroppoGrande(int larghezza, int altezza)
{
    // %3 appears twice and the one argument fills both places, as the largest side is the same for
    // width and height.
    return QStringLiteral("L'immagine scelta misura %1 x %2 pixel: è troppo grande per essere aperta. "
                          "Scegli un'immagine di al massimo %3 x %3 pixel.")
        .arg(larghezza)
        .arg(altezza)
        .arg(LatoMassimoFile);
}

QString frmUploadImmagine::TestoFileTroppoGrande()
{
    return QStringLiteral("Il file scelto è troppo grande per essere aperto: scegli un'immagine di al massimo %1 MB.")
        .arg(ByteMassimiFile / (1024 * 1024));
}

QString frmUploadImmagine::TestoCaricamentoInCorso()
{
    return QStringLiteral("L'avatar salvato prima attende ancora la risposta del server: riprova tra poco.");
}

// Creates the children and connects them; sizes and places that depend on the button pictures wait
// for Disponi, which can fail.
frmUploadImmagine::frmUploadImmagine()
{
    setObjectName(QStringLiteral("frmUploadImmagine"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Scegli un Avatar"));
    Finestre::ImpostaSenzaBordo(this, false);
    resize(Larghezza, Altezza);
    Finestre::CentraSulloSchermo(this);

    picImmagine = new Superficie(this);
    picImmagine->setObjectName(QStringLiteral("picImmagine"));
    // The crop frame is a child of the picture, so its geometry is in the picture's own
    // coordinates, the same that ritaglio_.Cornice gives.
    picCut = new Superficie(picImmagine);
    picCut->setObjectName(QStringLiteral("picCut"));
    picCut->hide();
    picPreview = new Superficie(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->hide();
    lblPreview = Etichetta(this, QStringLiteral("lblPreview"), QStringLiteral("Anteprima Avatar"));
    lblZoom = Etichetta(this, QStringLiteral("lblZoom"), QStringLiteral("Zoom"));
    cmdZoomMeno = new Superficie(this);
    cmdZoomMeno->setObjectName(QStringLiteral("cmdZoomMeno"));
    cmdZoomMeno->hide();
    cmdZoomPiu = new Superficie(this);
    cmdZoomPiu->setObjectName(QStringLiteral("cmdZoomPiu"));
    cmdZoomPiu->hide();
    cmdTerminate = new Superficie(this);
    cmdTerminate->setObjectName(QStringLiteral("cmdTerminate"));
    cmdTerminate->setCursor(Qt::PointingHandCursor);
    cmdBrowse = Pulsante(this, QStringLiteral("cmdBrowse"), QStringLiteral("Cerca"), Larghezza - 120, 60);
    cmdUpload = Pulsante(this, QStringLiteral("cmdUpload"), QStringLiteral("Salva"), Larghezza - 120, Altezza - 95);
    cmdUpload->hide();
    cmdCancella =
        Pulsante(this, QStringLiteral("cmdCancella"), QStringLiteral("Cancella"), Larghezza - 120, Altezza - 60);
    tmrZoom = new QTimer(this);
    tmrZoom->setInterval(PassoZoomMs);

    connect(cmdBrowse, &Superficie::Click, this, &frmUploadImmagine::cmdBrowse_Click);
    connect(cmdUpload, &Superficie::Click, this, &frmUploadImmagine::cmdUpload_Click);
    connect(cmdCancella, &Superficie::Click, this, &frmUploadImmagine::cmdCancella_Click);
    connect(cmdTerminate, &Superficie::Click, this, &frmUploadImmagine::cmdCancella_Click);
    connect(cmdTerminate, &Superficie::MouseDown, this,
            [this] { ImpostaPulsanteZoom(cmdTerminate, QStringLiteral("down"), QStringLiteral("chiudi.gif")); });
    connect(cmdTerminate, &Superficie::MouseUp, this,
            [this] { ImpostaPulsanteZoom(cmdTerminate, QStringLiteral("up"), QStringLiteral("chiudi.gif")); });

    connect(picCut, &Superficie::MouseDown, this,
            [this](Qt::MouseButton p, Qt::KeyboardModifiers, int x, int y) { picCut_MouseDown(p, x, y); });
    connect(picCut, &Superficie::MouseMove, this,
            [this](Qt::MouseButtons p, Qt::KeyboardModifiers, int x, int y) { picCut_MouseMove(p, x, y); });
    connect(picCut, &Superficie::MouseUp, this,
            [this](Qt::MouseButton p, Qt::KeyboardModifiers, int, int) { picCut_MouseUp(p); });
    connect(picImmagine, &Superficie::MouseDown, this,
            [this](Qt::MouseButton p, Qt::KeyboardModifiers, int x, int y) { picImmagine_MouseDown(p, x, y); });
    connect(picImmagine, &Superficie::MouseMove, this,
            [this](Qt::MouseButtons p, Qt::KeyboardModifiers, int x, int y) { picImmagine_MouseMove(p, x, y); });
    connect(picImmagine, &Superficie::MouseUp, this,
            [this](Qt::MouseButton p, Qt::KeyboardModifiers, int, int) { picImmagine_MouseUp(p); });
    // Without tracking, Qt sends move events only while a button is held, and the pointer could
    // not change shape when it merely passes over the frame.
    picImmagine->setMouseTracking(true);
    picCut->setMouseTracking(true);

    // The sign goes unchanged to ritaglio_.Zoom at every tick: minus passes +1 and plus -1.
    connect(cmdZoomMeno, &Superficie::MouseDown, this,
            [this] { InizioZoom(+1, cmdZoomMeno, QStringLiteral("meno.gif")); });
    connect(cmdZoomMeno, &Superficie::MouseUp, this, [this] { FineZoom(cmdZoomMeno, QStringLiteral("meno.gif")); });
    connect(cmdZoomPiu, &Superficie::MouseDown, this,
            [this] { InizioZoom(-1, cmdZoomPiu, QStringLiteral("piu.gif")); });
    connect(cmdZoomPiu, &Superficie::MouseUp, this, [this] { FineZoom(cmdZoomPiu, QStringLiteral("piu.gif")); });
    // The frame and the preview are redrawn only when Zoom returns true.
    connect(tmrZoom, &QTimer::timeout, this, [this] {
        if (ritaglio_.Zoom(direzioneZoom_)) {
            MostraCornice();
            DisegnaAnteprimaVeloce();
        }
    });

    connect(this, &Superficie::MouseDown, this,
            [this](Qt::MouseButton p, Qt::KeyboardModifiers, int x, int y) { Form_MouseDown(p, x, y); });
    connect(this, &Superficie::MouseMove, this,
            [this](Qt::MouseButtons p, Qt::KeyboardModifiers, int x, int y) { Form_MouseMove(p, x, y); });
    connect(this, &Superficie::MouseUp, this, [this] { trascinaFinestra_ = false; });
}

bool frmUploadImmagine::Disponi()
{
    // Without its button pictures the window cannot be used.
    const QStringList servono{QStringLiteral("100x30.png"), QStringLiteral("up\\chiudi.gif"),
                              QStringLiteral("up\\piu.gif"), QStringLiteral("up\\meno.gif")};
    // Checked before anything is laid out. The "down" pictures are not in the list: if one is
    // missing, ImpostaPulsanteZoom keeps the picture already on the button.
    for (const QString& nome : servono)
        if (Figura(CartellaPulsanti() + nome).isNull())
            return false;

    // The zoom buttons take their size from their pictures here, and the placing further down
    // reads those widths.
    ImpostaPulsanteZoom(cmdZoomPiu, QStringLiteral("up"), QStringLiteral("piu.gif"));
    ImpostaPulsanteZoom(cmdZoomMeno, QStringLiteral("up"), QStringLiteral("meno.gif"));
    modGestione::StileFinestra(this);
    Pulsanti::ScriviTesto(this, DefScritte::frmMenu::CaricaAvatar, 0, 0, Larghezza, 30, 30,
                          modGestione::ColoreTitoliARGB, 2, SegoeUI);
    ImpostaPulsanteZoom(cmdTerminate, QStringLiteral("up"), QStringLiteral("chiudi.gif"));
    cmdTerminate->move(Larghezza - cmdTerminate->width() - 5, 5);

    // The area runs from x 10 to 10 pixels before the browse button: that button is at Larghezza -
    // 120, so the area is Larghezza - 140 wide. In height it goes from 50 to 10 above the bottom
    // edge.
    area_ = QSize(cmdBrowse->x() - 20, Altezza - 60);
    picImmagine->setGeometry(SinistraArea, AltoArea, area_.width(), area_.height());
    sfondoArea_ = Immagine().copy(picImmagine->geometry());
    FunzioniGDIp::CopiaSfondo(picImmagine, Immagine());

    picCut->setGeometry(0, 0, LatoAnteprima, LatoAnteprima);
    MostraRitaglio();

    picPreview->SetBackColor(0x000000u);
    // Centres the preview between the right edge of the area and that of the window: the area ends
    // at Larghezza - 130, so the centre falls at about Larghezza - 65. The labels and the zoom
    // buttons are centred on the same line.
    picPreview->setGeometry((SinistraArea + area_.width()) / 2 + (Larghezza - LatoAnteprima) / 2, Altezza / 2,
                            LatoAnteprima, LatoAnteprima);
    picPreview->Cls();
    const int centro = picPreview->x() + LatoAnteprima / 2;
    lblPreview->move(centro - lblPreview->width() / 2, picPreview->y() - 5 - lblPreview->height());
    lblZoom->move(centro - lblZoom->width() / 2, picPreview->y() + LatoAnteprima + 5);
    const int altoZoom = lblZoom->y() + lblZoom->height() + 5;
    cmdZoomMeno->move(lblZoom->x(), altoZoom);
    cmdZoomPiu->move(lblZoom->x() + lblZoom->width() - cmdZoomPiu->width(), altoZoom);
    // A caption narrower than the two buttons would put one over the other: they stand apart,
    // centred under it.
    if (cmdZoomPiu->x() < cmdZoomMeno->x() + cmdZoomMeno->width() + 4) {
        // Two buttons of 20 pixels make 20 + 4 + 20 = 44, so the first starts 22 to the left of
        // the centre.
        const int insieme = cmdZoomMeno->width() + 4 + cmdZoomPiu->width();
        cmdZoomMeno->move(centro - insieme / 2, altoZoom);
        cmdZoomPiu->move(cmdZoomMeno->x() + cmdZoomMeno->width() + 4, altoZoom);
    }
    update();
    return true;
}

// Serves the close button as well as the two zoom ones; stato is the subfolder, "up" or "down". A
// picture that cannot be read leaves the button as it is.
void frmUploadImmagine::ImpostaPulsanteZoom(Superficie* pulsante, const QString& stato, const QString& nome)
{
    const QImage figura = Figura(CartellaPulsanti() + stato + QLatin1Char('\\') + nome);
    if (figura.isNull())
        return;
    if (pulsante->size() != figura.size())
        pulsante->resize(figura.size());
    // Cleared first, or the previous state would show through the transparent parts of the new
    // picture.
    pulsante->Cls();
    FunzioniGDIp::DisegnaFigura(pulsante, figura, 0, 0, 0, 0, 0, 0, 0, 0);
    pulsante->Refresh();
}

void frmUploadImmagine::Messaggio(const QString& testo)
{
    Generale::MostraMessaggio(testo, this, false, false, -1, 0);
}

void frmUploadImmagine::cmdBrowse_Click()
{
    const QString scelto = commonDialog::ApriFile(QDir::homePath(), DefScritte::frmUploadImmagine::FormatoImmagini,
                                                  QStringLiteral("Apri file"), this);
    // A cancelled dialog gives an empty path and leaves the current picture in place.
    if (scelto.isEmpty())
        return;
    CaricaFile(scelto);
}

// The checks go from the cheapest to the dearest: existence, opening, bytes, declared size,
// decoding, fit. Each failure returns false before any member is changed, so the picture shown
// before stays usable.
bool frmUploadImmagine::CaricaFile(const QString& percorso)
{
    using namespace DefScritte;
    // Returns false in every case, so a failed check can show its message and leave in one
    // statement.
    auto errore = [this](int32_t numero, const QString& descrizione) {
        Messaggio(DefScritte::frmUploadImmagine::ErrCaricamentoFile + QStringLiteral("\r\n") + frmMain::ErroreN +
                  QStringLiteral(" %1\r\n").arg(numero) + descrizione);
        return false;
    };
    QFile file(percorso);
    // A file that went away between the dialog and the read ends quietly.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return errore(75, file.errorString());
    // Compared before the decoder is given the file, so the length alone is enough to refuse it.
    if (file.size() > ByteMassimiFile) {
        Messaggio(TestoFileTroppoGrande());
        return false;
    }
    QImageReader lettore(&file);
    // The limit is in megabytes and makes read fail for a picture that needs more memory, whatever
    // its header said. In Qt this setting is static: it holds for every QImageReader of the
    // program from here on.
    lettore.setAllocationLimit(MegabyteDecodifica);
    // Applies the orientation stored in the file, as in photos taken upright. The declared size is
    // the one before turning: a file of 4000 x 3000 may be read as 3000 x 4000, so the fit below
    // uses the size of the decoded picture.
    lettore.setAutoTransform(true);
    const QSize dichiarata = lettore.size();
    if (!dichiarata.isValid() || dichiarata.isEmpty())
        return errore(ImmagineNonValida, lettore.errorString());
    // The header is all that is read of a picture too large: it is never decoded.
    if (dichiarata.width() > LatoMassimoFile || dichiarata.height() > LatoMassimoFile ||
        static_cast<qint64>(dichiarata.width()) * dichiarata.height() > PixelMassimiFile) {
        Messaggio(TestoImmagineTroppoGrande(dichiarata.width(), dichiarata.height()));
        return false;
    }
    QImage letta = lettore.read();
    if (letta.isNull())
        return errore(ImmagineNonValida, lettore.errorString());
    // The fit is tried on a local object: a picture it refuses leaves the crop of the one on
    // screen untouched.
    RitaglioAvatar ritaglio;
    if (!ritaglio.Adatta(letta.size(), area_))
        return errore(ImmagineNonValida, QStringLiteral("Immagine troppo sottile per ritagliarne un avatar."));

    // Only a picture read whole replaces the one shown.
    file_ = percorso;
    immagine_ = letta.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ritaglio_ = ritaglio;
    const QSize figura = ritaglio_.Figura();
    // Figura is already the fitted size, so the picture is scaled to exactly those pixels, with no
    // second calculation of its proportions.
    visibile_ = immagine_.scaled(figura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The surface shrinks from the whole area to the picture, so mouse positions on it are picture
    // positions with no offset to subtract.
    picImmagine->setGeometry(SinistraArea, AltoArea, figura.width(), figura.height());
    picImmagine->Cls();
    FunzioniGDIp::DisegnaFigura(picImmagine, visibile_, 0, 0, 0, 0, 0, 0, 0, 0);
    // These start hidden because they have no use without a picture; later loads simply show them
    // again.
    for (QWidget* w :
         {static_cast<QWidget*>(picImmagine), static_cast<QWidget*>(picCut), static_cast<QWidget*>(cmdUpload),
          static_cast<QWidget*>(picPreview), static_cast<QWidget*>(lblPreview), static_cast<QWidget*>(lblZoom),
          static_cast<QWidget*>(cmdZoomMeno), static_cast<QWidget*>(cmdZoomPiu)})
        w->show();
    MostraCornice();
    DisegnaAnteprima();
    picImmagine->Refresh();
    return true;
}

// The shape leaves picCut only a border of Spessore pixels. Presses inside the frame therefore
// reach picImmagine, which moves the crop, and those on the border reach picCut, which resizes it.
void frmUploadImmagine::MostraRitaglio()
{
    picCut->SetBackColor(BiancoRgb);
    picCut->Cls();
    ArrotondaAngoli::SagomaCorniceSpessa(picCut, RitaglioAvatar::Spessore);
    picCut->Refresh();
}

void frmUploadImmagine::MostraCornice()
{
    const QRect cornice = ritaglio_.Cornice();
    // The shape depends on the size alone, so a frame that only moved keeps it, and the reshaping
    // is spared at each step of a drag.
    const bool lato = picCut->size() != cornice.size();
    picCut->setGeometry(cornice);
    if (lato)
        MostraRitaglio();
}

void frmUploadImmagine::DisegnaAnteprimaVeloce()
{
    if (visibile_.isNull())
        return;
    // During a gesture: the displayed pixels, stretched.
    QPainter pittore(&picPreview->Immagine());
    pittore.drawImage(QRect(0, 0, LatoAnteprima, LatoAnteprima), visibile_, ritaglio_.Cornice());
    // The painter is closed before the refresh, so the drawing on the image is finished when the
    // surface is repainted.
    pittore.end();
    picPreview->Refresh();
}

// Cuts the crop from the full picture through Sorgente, while the quick version uses Cornice on
// the scaled copy. Gestures finish here because the upload takes the preview's pixels: without
// this step the avatar would be made from the coarser ones.
void frmUploadImmagine::DisegnaAnteprima()
{
    // Clears to the black set in Disponi, which is what shows under the transparent parts of a
    // picture.
    picPreview->Cls();
    if (!immagine_.isNull()) {
        const QRect sorgente = ritaglio_.Sorgente();
        const QImage pezzo = immagine_.copy(sorgente).scaled(LatoAnteprima, LatoAnteprima, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
        QPainter pittore(&picPreview->Immagine());
        pittore.drawImage(0, 0, pezzo);
    }
    picPreview->Refresh();
}

void frmUploadImmagine::picCut_MouseDown(Qt::MouseButton, int x, int y)
{
    ritaglio_.PremiBordo(x, y);
}

void frmUploadImmagine::picCut_MouseMove(Qt::MouseButtons pulsanti, int x, int y)
{
    // With no button held the move only chooses the pointer: horizontal or vertical arrows by the
    // side it is on, or the one it already had when the answer is Invariato.
    if (pulsanti == Qt::NoButton) {
        switch (ritaglio_.PuntatoreSu(x, y)) {
        case RitaglioAvatar::Puntatore::SinistraDestra:
            picCut->setCursor(Qt::SizeHorCursor);
            break;
        case RitaglioAvatar::Puntatore::SuGiu:
            picCut->setCursor(Qt::SizeVerCursor);
            break;
        case RitaglioAvatar::Puntatore::Invariato:
            break;
        }
        return;
    }
    if (!(pulsanti & Qt::LeftButton))
        return;
    if (ritaglio_.MuoviBordo(x, y)) {
        MostraCornice();
        DisegnaAnteprimaVeloce();
    }
}

void frmUploadImmagine::picCut_MouseUp(Qt::MouseButton pulsante)
{
    // The border is let go whichever button was released, so no resize can outlive its gesture.
    ritaglio_.RilasciaBordo();
    if (pulsante == Qt::LeftButton)
        DisegnaAnteprima();
}

void frmUploadImmagine::picImmagine_MouseDown(Qt::MouseButton, int x, int y)
{
    ritaglio_.PremiDentro(x, y);
}

void frmUploadImmagine::picImmagine_MouseMove(Qt::MouseButtons pulsanti, int x, int y)
{
    const Qt::CursorShape forma = ritaglio_.Dentro(x, y) ? Qt::SizeAllCursor : Qt::ArrowCursor;
    // The pointer is set only when its shape changes, not at each of the many moves.
    if (picImmagine->cursor().shape() != forma)
        picImmagine->setCursor(forma);
    // Trascina comes last because it changes the crop: the tests before it make sure that a drag
    // has begun and the left button is still down.
    if (ritaglio_.Spostando() && (pulsanti & Qt::LeftButton) && ritaglio_.Trascina(x, y)) {
        MostraCornice();
        DisegnaAnteprimaVeloce();
    }
}

void frmUploadImmagine::picImmagine_MouseUp(Qt::MouseButton pulsante)
{
    // A press outside the frame starts no drag, so its release has nothing to redraw.
    if (!ritaglio_.Spostando())
        return;
    ritaglio_.Rilascia();
    if (pulsante == Qt::LeftButton)
        DisegnaAnteprima();
}

void frmUploadImmagine::InizioZoom(int direzione, Superficie* pulsante, const QString& nome)
{
    ImpostaPulsanteZoom(pulsante, QStringLiteral("down"), nome);
    direzioneZoom_ = direzione;
    // The first step comes when the interval has passed, not at the press: holding the button for
    // 220 ms gives 4 steps, and a click shorter than 50 ms gives none.
    tmrZoom->start();
}

void frmUploadImmagine::FineZoom(Superficie* pulsante, const QString& nome)
{
    ImpostaPulsanteZoom(pulsante, QStringLiteral("up"), nome);
    // The timer stops before the final preview is drawn, so the finer picture is the last one left
    // on screen.
    tmrZoom->stop();
    DisegnaAnteprima();
}

void frmUploadImmagine::Form_MouseDown(Qt::MouseButton pulsante, int x, int y)
{
    if (pulsante == Qt::LeftButton && y < FasciaTrascinamento) {
        trascinaFinestra_ = true;
        inizioTrascina_ = QPoint(x, y);
    }
}

void frmUploadImmagine::Form_MouseMove(Qt::MouseButtons pulsanti, int x, int y)
{
    // Positions are relative to the window, which follows the pointer. Grabbed at (100, 10) and
    // moved to (130, 15), the window shifts by (30, 5) and the pointer is at (100, 10) again, so
    // the starting point never needs updating.
    if (trascinaFinestra_ && (pulsanti & Qt::LeftButton))
        move(pos() + QPoint(x, y) - inizioTrascina_);
}

void frmUploadImmagine::cmdUpload_Click()
{
    using namespace DefScritte::dichiaro;
    // Only a picture that was read whole is ever saved.
    if (immagine_.isNull())
        return;
    // A non-empty AvatarInAttesa means that an earlier avatar still waits for its answer; a second
    // one would overwrite it, so one upload at a time is accepted.
    if (!Generale::AvatarInAttesa.isEmpty()) {
        Messaggio(TestoCaricamentoInCorso());
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&buffer, "jpeg");
    scrittore.setQuality(90);
    // JPEG has no transparency, so the square is converted to a format without alpha before it is
    // written.
    const QImage anteprima =
        picPreview->Immagine().copy(0, 0, LatoAnteprima, LatoAnteprima).convertToFormat(QImage::Format_RGB32);
    // A failed write, an empty result and a file above the avatar limit end with the same message,
    // before anything is marked as waiting.
    if (!scrittore.write(anteprima) || jpeg.isEmpty() || jpeg.size() > Generale::ByteMassimiAvatar) {
        Messaggio(ErrCaricaAvatar + QStringLiteral("\r\n") + SalvaDiNuovoAvatar);
        return;
    }
    // A picture the link would drop would leave every later try "in progress" until the next login.
    if (!Generale::InvioPossibile(Generale::AzioneClient::PacInviaAvatar)) {
        Messaggio(Generale::TestoNonInviabile());
        return;
    }
    // The cache keeps the avatar the server has: this picture goes there only when it is accepted.
    Generale::AvatarInAttesa = jpeg;
    Generale::Invia(Messaggi::InviaAvatar(jpeg));
}

void frmUploadImmagine::cmdCancella_Click()
{
    // Goes through closeEvent. An avatar already sent is not withdrawn: AvatarInAttesa stays as it
    // is.
    close();
}

void frmUploadImmagine::closeEvent(QCloseEvent* evento)
{
    // A zoom button still held would otherwise keep the timer ticking until the window is deleted.
    tmrZoom->stop();
    // The closed window is deleted later: an opening from now on makes a new one.
    if (Caricata() == this)
        FinestraUnica<frmUploadImmagine>::Imposta(nullptr);
    // The lobby is brought forward only while the program keeps running, not when it is shutting
    // down.
    if (!Generale::flgChiusura)
        if (QWidget* lobby = ServiziLobby::Attuali().Finestra())
            Generale::PortaInPrimoPiano(lobby);
    Superficie::closeEvent(evento);
}

namespace ServiziUploadImmagine {

void MostraUploadImmagine()
{
    frmUploadImmagine::Apri();
}

void ChiudiUploadImmagine()
{
    // Closes instead of deleting, so that closeEvent stops the timer and gives the focus back to
    // the lobby.
    if (frmUploadImmagine* finestra = frmUploadImmagine::Caricata())
        finestra->close();
}

QWidget* FinestraUploadImmagine()
{
    // Null when no window is open, so callers must test it before use.
    return frmUploadImmagine::Caricata();
}

} // namespace ServiziUploadImmagine
