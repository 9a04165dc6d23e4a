// The avatar window: a member picks a picture file, sees it fitted into the work area, marks a
// square part of it with a crop frame (dragged inside, resized by an edge, zoomed by holding a
// button) and sees that part as the 80 x 80 preview, which "Salva" encodes and uploads as the
// member's avatar. One window at a time; it closes on "Cancella", on its close image and when the
// server accepts the picture.
#pragma once

#include "community/RitaglioAvatar.h"
#include "ui/Superficie.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QLabel;
class QTimer;

class frmUploadImmagine : public Superficie
{
    Q_OBJECT

public:
    // The one window, made on first use; Caricata gives it while it exists, Scarica deletes it.
    static frmUploadImmagine& Istanza();
    static frmUploadImmagine* Caricata();
    static void Scarica();
    // The menu's opening: the window as it is (made when missing), shown owned by the lobby.
    static void Apri();

    static constexpr int Larghezza = 800;
    static constexpr int Altezza = 600;
    static constexpr int LatoAnteprima = 80;
    // A picture file is read only up to these: a larger file, or one that says it is wider or
    // higher than LatoMassimoFile or has more than PixelMassimiFile pixels, is refused with a
    // message before anything of it is decoded, and the decoder never allocates more than
    // MegabyteDecodifica.
    static constexpr qint64 ByteMassimiFile = 64LL * 1024 * 1024;
    static constexpr int LatoMassimoFile = 12000;
    static constexpr qint64 PixelMassimiFile = 50LL * 1000 * 1000;
    static constexpr int MegabyteDecodifica = 256;

    // Reads the picture file and, when it is a picture within bounds, makes it the current one
    // and lays out the crop; otherwise says why and keeps the picture shown before. True when
    // the file was taken.
    bool CaricaFile(const QString& percorso);
    QString FileCorrente() const { return file_; }
    bool ImmagineCaricata() const { return !immagine_.isNull(); }
    const RitaglioAvatar& Ritaglio() const { return ritaglio_; }

    // What the window shows when the file is refused, and when a second upload is asked while
    // the first waits for the server.
    static QString TestoImmagineTroppoGrande(int larghezza, int altezza);
    static QString TestoFileTroppoGrande();
    static QString TestoCaricamentoInCorso();

    void cmdBrowse_Click();
    void cmdUpload_Click();
    void cmdCancella_Click();

    Superficie* picImmagine;
    Superficie* picCut;
    Superficie* picPreview;
    QLabel* lblPreview;
    QLabel* lblZoom;
    Superficie* cmdZoomMeno;
    Superficie* cmdZoomPiu;
    Superficie* cmdBrowse;
    Superficie* cmdUpload;
    Superficie* cmdCancella;
    Superficie* cmdTerminate;
    QTimer* tmrZoom;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    frmUploadImmagine();
    bool Disponi();
    void Messaggio(const QString& testo);
    void MostraCornice();
    void MostraRitaglio();
    void DisegnaAnteprimaVeloce();
    void DisegnaAnteprima();
    void ImpostaPulsanteZoom(Superficie* pulsante, const QString& stato, const QString& nome);
    void InizioZoom(int direzione, Superficie* pulsante, const QString& nome);
    void FineZoom(Superficie* pulsante, const QString& nome);

    void picCut_MouseDown(Qt::MouseButton pulsante, int x, int y);
    void picCut_MouseMove(Qt::MouseButtons pulsanti, int x, int y);
    void picCut_MouseUp(Qt::MouseButton pulsante);
    void picImmagine_MouseDown(Qt::MouseButton pulsante, int x, int y);
    void picImmagine_MouseMove(Qt::MouseButtons pulsanti, int x, int y);
    void picImmagine_MouseUp(Qt::MouseButton pulsante);
    void Form_MouseDown(Qt::MouseButton pulsante, int x, int y);
    void Form_MouseMove(Qt::MouseButtons pulsanti, int x, int y);

    QString file_;
    QImage immagine_;   // the file, decoded once
    QImage visibile_;   // the file as displayed in the work area
    QImage sfondoArea_; // the window background behind the work area
    QSize area_;
    RitaglioAvatar ritaglio_;
    int direzioneZoom_ = 0;
    bool trascinaFinestra_ = false;
    QPoint inizioTrascina_;
};

// What the rest of the program asks of the avatar window; the program's community services
// forward these members here.
namespace ServiziUploadImmagine {
void MostraUploadImmagine();
void ChiudiUploadImmagine();
QWidget* FinestraUploadImmagine();
} // namespace ServiziUploadImmagine
