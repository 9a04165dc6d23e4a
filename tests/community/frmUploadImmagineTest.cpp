// The avatar window on a member logged in to the scripted server: opening it, picking good, bad
// and far too large files (pictures made here), the crop laid out over the picture, the upload of
// the preview as message 30 (its header written here by hand, its JPEG decoded back), one upload
// at a time, and the own avatar of the cache replaced only when the server accepts the picture.
#include "community/frmUploadImmagine.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "connection/frmMain.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/InvioRifiutato.h"
#include "ui/frmMsgBox.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What the program's community services will forward to the avatar window.
class ServiziAvatar : public ServiziComunita
{
public:
    // Each override passes the call on to the function of the same name in ServiziUploadImmagine,
    // so code that asks ServiziComunita::Attuali() for the window reaches the real one.
    void MostraUploadImmagine() override { ServiziUploadImmagine::MostraUploadImmagine(); }
    void ChiudiUploadImmagine() override { ServiziUploadImmagine::ChiudiUploadImmagine(); }
    QWidget* FinestraUploadImmagine() override { return ServiziUploadImmagine::FinestraUploadImmagine(); }
};

// Message 30 as the tables give it: the length (8 + picture) little-endian, the room, the action.
QByteArray Caricamento(int16_t stanza, const QByteArray& jpeg)
{
    QByteArray m;
    // The length counts its own four bytes, the room and the action as well as the picture. A
    // picture of 1000 bytes gives 1008, written F0 03 00 00.
    const int32_t lunghezza = static_cast<int32_t>(jpeg.size()) + 8;
    for (int i = 0; i < 4; ++i)
        m.append(static_cast<char>((lunghezza >> (8 * i)) & 0xFF));
    m.append(static_cast<char>(stanza & 0xFF)).append(static_cast<char>(stanza >> 8));
    // The action is 30 (1E) in two bytes, low byte first. The zero is appended as a character,
    // because in a string literal it would end the text.
    m.append('\x1E').append('\x00');
    return m + jpeg;
}

// A real JPEG whose frame header is made to say `larghezza` x `altezza`: decoding it would need
// gigabytes.
QByteArray JpegEnorme(uint16_t larghezza, uint16_t altezza)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage piccola(8, 8, QImage::Format_RGB32);
    piccola.fill(Qt::green);
    EXPECT_TRUE(piccola.save(&buffer, "JPEG"));
    // FF C0 marks the frame header of a baseline JPEG. After the marker come two bytes of length
    // and one of precision, so the height stands at offsets 5 and 6 and the width at 7 and 8, high
    // byte first. The rest of the file stays a valid 8 x 8 picture.
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    EXPECT_GT(sof, 0);
    jpeg[sof + 5] = static_cast<char>(altezza >> 8);
    jpeg[sof + 6] = static_cast<char>(altezza & 0xFF);
    jpeg[sof + 7] = static_cast<char>(larghezza >> 8);
    jpeg[sof + 8] = static_cast<char>(larghezza & 0xFF);
    return jpeg;
}

// Scaling and JPEG compression shift colours a little, so each channel may differ by up to 23.
// Pure red and pure blue are 255 apart in two channels and cannot be confused.
bool Vicino(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
           std::abs(qBlue(a) - qBlue(b)) < 24;
}

class UploadImmagine : public AmbienteClient
{
protected:
    void SetUp() override
    {
        // The base sets up first, and the services are registered before the login so that they
        // are in place for whatever asks for them afterwards.
        AmbienteClient::SetUp();
        ServiziComunita::Registra(&servizi);
        ASSERT_TRUE(cartella.isValid());
        AccediInQuiete();
        // A failed ASSERT inside a called function ends only that function, so the set-up has to
        // look for it and stop by itself.
        if (HasFatalFailure())
            return;
        Attendi(50);
        // What the login still sends is given a moment to arrive and is then thrown away, so that
        // Inviato() in the tests returns the bytes of the upload alone.
        server.PrendiRicevuti();
        // 1000 x 500: red on the left half, blue on the right.
        QImage figura(1000, 500, QImage::Format_RGB32);
        // The border at x = 500 matches the first frame, which covers exactly the left 500 x 500
        // of the file, so its preview is one colour. PNG keeps the colours exact.
        figura.fill(Qt::blue);
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                figura.setPixel(x, y, qRgb(255, 0, 0));
        buona = cartella.filePath(QStringLiteral("mare.png"));
        ASSERT_TRUE(figura.save(buona));
        // The own avatar the cache held before.
        QFile vecchio(Generale::FileAvatarProprio());
        // The bytes are no picture, so they cannot be mistaken for an uploaded one. The file is
        // closed when this function returns, before a test reads it.
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write(Vecchio);
    }
    void TearDown() override
    {
        // The window goes while its services are still registered, and the services are
        // unregistered before the fixture that owns them is destroyed. The awaited picture is
        // global: left in place, it would make the first "Salva" of the next test be refused.
        frmUploadImmagine::Scarica();
        Generale::AvatarInAttesa.clear();
        QFile::remove(Generale::FileAvatarProprio());
        ServiziComunita::Registra(nullptr);
        AmbienteClient::TearDown();
    }

    static QByteArray Cache()
    {
        // A missing file and an empty one both give an empty array, so the tests compare with
        // known contents.
        QFile file(Generale::FileAvatarProprio());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void ChiudiMessaggi()
    {
        // Messaggio({}) is asked again after each deletion until it finds none. The boxes are
        // deleted at once and not merely closed, so the same one is not found twice.
        for (frmMsgBox* box = Messaggio({}); box; box = Messaggio({}))
            delete box;
    }

    frmUploadImmagine& Aperta()
    {
        // The window is opened through the registered services, as the program does it. If one is
        // already loaded, the same one comes back with its picture.
        ServiziComunita::Attuali().MostraUploadImmagine();
        frmUploadImmagine* f = frmUploadImmagine::Caricata();
        EXPECT_NE(f, nullptr);
        return *f;
    }

    // The window with the good picture and "Salva" pressed: what went on the wire.
    QByteArray Salvato(frmUploadImmagine& f)
    {
        EXPECT_TRUE(f.CaricaFile(buona));
        // The button's signal is emitted directly, so "Salva" can be tried even while the button
        // is hidden.
        emit f.cmdUpload->Click();
        return Inviato();
    }

    static inline const QByteArray Vecchio = QByteArrayLiteral("vecchio avatar");
    ServiziAvatar servizi;
    QTemporaryDir cartella;
    QString buona;
};

TEST_F(UploadImmagine, OpensWithOnlyTheSearchAndCloseAndASecondOpeningKeepsItsState)
{
    frmUploadImmagine& f = Aperta();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.size(), QSize(800, 600));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Scegli un Avatar"));
    EXPECT_TRUE(f.picImmagine->isVisible());
    EXPECT_EQ(f.picImmagine->geometry(), QRect(10, 50, 660, 540));
    EXPECT_TRUE(f.cmdBrowse->isVisible());
    EXPECT_TRUE(f.cmdCancella->isVisible());
    EXPECT_TRUE(f.cmdTerminate->isVisible());
    for (QWidget* nascosto :
         {static_cast<QWidget*>(f.picCut), static_cast<QWidget*>(f.picPreview), static_cast<QWidget*>(f.lblPreview),
          static_cast<QWidget*>(f.lblZoom), static_cast<QWidget*>(f.cmdZoomMeno), static_cast<QWidget*>(f.cmdZoomPiu),
          static_cast<QWidget*>(f.cmdUpload)})
        EXPECT_FALSE(nascosto->isVisible()) << nascosto->objectName().toStdString();

    // "Salva" with no picture sends nothing.
    emit f.cmdUpload->Click();
    EXPECT_EQ(Inviato(), QByteArray());

    ASSERT_TRUE(f.CaricaFile(buona));
    // The same address means the second opening made no new window, and the file and frame checked
    // next are still those chosen before.
    EXPECT_EQ(&Aperta(), &f);
    EXPECT_EQ(f.FileCorrente(), buona);
    EXPECT_EQ(f.picCut->geometry(), QRect(0, 0, 330, 330));
    emit f.cmdCancella->Click();
    // The window is gone as soon as the signal returns, so f must not be used from here on; the
    // next line asks for a new one.
    EXPECT_EQ(frmUploadImmagine::Caricata(), nullptr);
    EXPECT_FALSE(Aperta().ImmagineCaricata()) << "a new opening starts with no picture";
}

TEST_F(UploadImmagine, AGoodPictureIsFittedFramedAndPreviewed)
{
    frmUploadImmagine& f = Aperta();
    ASSERT_TRUE(f.CaricaFile(buona));
    // The picture is shown at 0.66, so 1000 x 500 becomes 660 x 330 and the widget shrinks to that
    // size. The frame takes the full height, and 330 / 0.66 gives the 500 px of the file checked
    // below.
    EXPECT_EQ(f.picImmagine->geometry(), QRect(10, 50, 660, 330));
    EXPECT_EQ(f.picCut->geometry(), QRect(0, 0, 330, 330));
    EXPECT_EQ(f.Ritaglio().Sorgente(), QRect(0, 0, 500, 500));
    for (QWidget* visibile : {static_cast<QWidget*>(f.picCut), static_cast<QWidget*>(f.picPreview),
                              static_cast<QWidget*>(f.cmdUpload), static_cast<QWidget*>(f.cmdZoomMeno),
                              static_cast<QWidget*>(f.cmdZoomPiu), static_cast<QWidget*>(f.lblPreview)})
        EXPECT_TRUE(visibile->isVisible()) << visibile->objectName().toStdString();
    EXPECT_EQ(f.picPreview->size(), QSize(80, 80));
    EXPECT_GT(f.picPreview->x(), 670) << "between the work area and the window's right edge";
    EXPECT_FALSE(f.cmdZoomMeno->geometry().intersects(f.cmdZoomPiu->geometry()));
    EXPECT_GT(f.cmdZoomMeno->y(), f.picPreview->y() + 80);
    // The frame's part of the file is all red.
    const QImage anteprima = f.picPreview->Immagine();
    EXPECT_TRUE(Vicino(anteprima.pixel(5, 5), qRgb(255, 0, 0)));
    EXPECT_TRUE(Vicino(anteprima.pixel(75, 75), qRgb(255, 0, 0)));
    // The frame's inside lets the picture through: only its 5 px outline is the frame's.
    EXPECT_FALSE(f.picCut->mask().contains(QPoint(100, 100)));
    EXPECT_TRUE(f.picCut->mask().contains(QPoint(2, 100)));

    // Dragged right by 330 and let go: the preview is the blue half now.
    QTest::mousePress(f.picImmagine, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The frame moves by the pointer's distance, 430 - 100 = 330, and its right edge lands exactly
    // on 660, the last place allowed. In the file it then starts at 330 / 0.66 = 500, where the
    // blue begins.
    QTest::mouseMove(f.picImmagine, QPoint(430, 100));
    QTest::mouseRelease(f.picImmagine, Qt::LeftButton, Qt::NoModifier, QPoint(430, 100));
    EXPECT_EQ(f.picCut->geometry(), QRect(330, 0, 330, 330));
    EXPECT_TRUE(Vicino(f.picPreview->Immagine().pixel(40, 40), qRgb(0, 0, 255)));
}

TEST_F(UploadImmagine, HoldingThePlusButtonShrinksTheFrameAboutItsCentreUntilItIsLetGo)
{
    frmUploadImmagine& f = Aperta();
    ASSERT_TRUE(f.CaricaFile(buona));
    QTest::mousePress(f.cmdZoomPiu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(f.tmrZoom->isActive());
    // Each step takes 1 px from every side, so going from 330 to 320 needs five of them: the frame
    // has to shrink repeatedly during one press.
    ASSERT_TRUE(AttendiFinche([&] { return f.picCut->width() <= 320; }));
    QTest::mouseRelease(f.cmdZoomPiu, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(f.tmrZoom->isActive());
    const QRect cornice = f.picCut->geometry();
    EXPECT_EQ(cornice.width(), cornice.height());
    // The centre is checked without halves: with a side of 320 the frame starts at 5, and 5 * 2 +
    // 320 is 330 again.
    EXPECT_EQ(cornice.x() * 2 + cornice.width(), 330) << "centred";
    EXPECT_EQ(f.Ritaglio().Cornice(), cornice);
    // Long enough for a tick still on its way to show itself.
    Attendi(200);
    EXPECT_EQ(f.picCut->geometry(), cornice) << "nothing moves once the button is let go";
}

TEST_F(UploadImmagine, BadMissingAndHugeFilesAreNeverTakenAndThePictureBeforeStays)
{
    frmUploadImmagine& f = Aperta();
    ASSERT_TRUE(f.CaricaFile(buona));
    // A deep copy, so the comparison after each refused file is made against pixels the window
    // cannot change.
    const QImage anteprima = f.picPreview->Immagine().copy();

    QFile testo(cartella.filePath(QStringLiteral("lettera.png")));
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("Cara Ludovica, questa non è una figura.");
    testo.close();
    QFile troncata(cartella.filePath(QStringLiteral("troncata.png")));
    QFile intera(buona);
    ASSERT_TRUE(intera.open(QIODevice::ReadOnly) && troncata.open(QIODevice::WriteOnly));
    // Sixty bytes hold the PNG signature (8) and the header chunk (25) but not the complete pixel
    // data. The file looks like a picture of known size and fails only when it is decoded.
    troncata.write(intera.read(60));
    troncata.close();
    QFile enorme(cartella.filePath(QStringLiteral("enorme.jpg")));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    // At four bytes a pixel, 60000 x 40000 would take 9.6 GB. The message expected below names
    // these dimensions, so they have to be read from the header without decoding the picture.
    enorme.write(JpegEnorme(60000, 40000));
    enorme.close();

    struct Caso
    {
        QString file;
        QString messaggio; // a part of the message shown, empty for none
    } const casi[] = {
        {testo.fileName(), DefScritte::frmMain::ErroreN + QStringLiteral(" 481")},
        {troncata.fileName(), DefScritte::frmMain::ErroreN + QStringLiteral(" 481")},
        {enorme.fileName(), frmUploadImmagine::TestoImmagineTroppoGrande(60000, 40000)},
        {cartella.filePath(QStringLiteral("sparita.png")), QString()},
    };
    // Boxes are removed before each file, so the single message counted belongs to that file. The
    // missing file is refused without any message. After every refusal the earlier file, frame and
    // preview must still be there.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file.toStdString());
        ChiudiMessaggi();
        EXPECT_FALSE(f.CaricaFile(c.file));
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(TestiMessaggi().isEmpty()) << TestiMessaggi().join(u'|').toStdString();
        } else {
            ASSERT_EQ(TestiMessaggi().size(), 1);
            EXPECT_TRUE(TestiMessaggi()[0].contains(c.messaggio)) << TestiMessaggi()[0].toStdString();
        }
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FileCorrente(), buona);
        EXPECT_EQ(f.picCut->geometry(), QRect(0, 0, 330, 330));
        EXPECT_EQ(f.picPreview->Immagine(), anteprima);
    }
    ChiudiMessaggi();

    // A huge picture refused before any picture was taken leaves "Salva" hidden and inert.
    emit f.cmdCancella->Click();
    // A new window is needed because the one before still held the good picture, and with it a
    // visible "Salva".
    frmUploadImmagine& nuova = Aperta();
    EXPECT_FALSE(nuova.CaricaFile(enorme.fileName()));
    EXPECT_FALSE(nuova.cmdUpload->isVisible());
    emit nuova.cmdUpload->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    EXPECT_TRUE(Generale::AvatarInAttesa.isEmpty());
}

TEST_F(UploadImmagine, SalvaSendsThePreviewAsAJpegAndTheCacheWaitsForTheAnswer)
{
    frmUploadImmagine& f = Aperta();
    const QByteArray inviato = Salvato(f);
    ASSERT_GT(inviato.size(), 8);
    const QByteArray jpeg = inviato.mid(8);
    // The expected message is built from the received picture and a header written by hand, so one
    // comparison checks the length, the room and the action together.
    EXPECT_EQ(inviato, Caricamento(1, jpeg));
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "a JPEG";
    const QImage decodificata = QImage::fromData(jpeg, "JPEG");
    ASSERT_FALSE(decodificata.isNull());
    EXPECT_EQ(decodificata.size(), QSize(80, 80));
    EXPECT_TRUE(Vicino(decodificata.pixel(40, 40), qRgb(255, 0, 0)));
    // The bytes kept while waiting are the very ones sent, not a second encoding, so what later
    // enters the cache is what the server accepted.
    EXPECT_EQ(Generale::AvatarInAttesa, jpeg);
    EXPECT_EQ(Cache(), Vecchio) << "nothing of the cache changes before the answer";
    EXPECT_TRUE(f.isVisible());
}

TEST_F(UploadImmagine, ASecondSalvaWhileTheFirstWaitsIsRefused)
{
    frmUploadImmagine& f = Aperta();
    const QByteArray primo = Salvato(f);
    ASSERT_FALSE(primo.isEmpty());
    emit f.cmdUpload->Click();
    EXPECT_EQ(Inviato(), QByteArray());
    ASSERT_EQ(TestiMessaggi(), QStringList{frmUploadImmagine::TestoCaricamentoInCorso()});
    // The refused second press must not touch the picture already awaited; mid(8) drops the header
    // to compare the JPEG alone.
    EXPECT_EQ(Generale::AvatarInAttesa, primo.mid(8));

    // Refused: the window stays, the cache keeps the old avatar, and the next "Salva" goes out.
    ChiudiMessaggi();
    // Message 62 answers the upload with one byte: 01 refuses the picture, 00 accepts it.
    server.Invia(Server(62, Esa("01")));
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_EQ(TestiMessaggi(), QStringList{DefScritte::dichiaro::ErrCaricaAvatar + QStringLiteral("\r\n") +
                                           DefScritte::dichiaro::SalvaDiNuovoAvatar});
    EXPECT_EQ(frmUploadImmagine::Caricata(), &f);
    EXPECT_EQ(Cache(), Vecchio);
    EXPECT_TRUE(Generale::AvatarInAttesa.isEmpty());
    emit f.cmdUpload->Click();
    // The frame has not moved, so the preview is encoded to the same bytes and the whole message
    // equals the first.
    EXPECT_EQ(Inviato(), primo);
}

TEST_F(UploadImmagine, APictureTheLinkCannotTakeIsNotAwaitedAndTheNextSalvaGoes)
{
    frmUploadImmagine& f = Aperta();
    // The link, as the send path sees it, takes nothing now.
    InvioRifiutato::Registra();
    EXPECT_EQ(Salvato(f), QByteArray());
    // The picture is set aside only if it could be sent. Were it still awaited, no answer would
    // ever clear it and later presses of "Salva" would be refused as a second upload.
    EXPECT_EQ(TestiMessaggi(), QStringList{Generale::TestoNonInviabile()});
    EXPECT_TRUE(Generale::AvatarInAttesa.isEmpty()) << "no answer is awaited";
    EXPECT_TRUE(f.isVisible());
    ChiudiMessaggi();
    // This puts the real send path back in place of the refusing one, so the same window can send
    // without the picture being chosen again.
    Protocollo::Registra();
    emit f.cmdUpload->Click();
    EXPECT_GT(Inviato().size(), 8);
    EXPECT_TRUE(TestiMessaggi().isEmpty());
}

TEST_F(UploadImmagine, AnAcceptedPictureBecomesTheOwnAvatarAndClosesTheWindow)
{
    frmUploadImmagine& f = Aperta();
    const QByteArray jpeg = Salvato(f).mid(8);
    ASSERT_FALSE(jpeg.isEmpty());
    server.Invia(Server(62, Esa("00")));
    ASSERT_TRUE(AttendiFinche([] { return frmUploadImmagine::Caricata() == nullptr; }));
    EXPECT_EQ(TestiMessaggi(), QStringList{DefScritte::dichiaro::AvatarCaricato});
    EXPECT_EQ(Cache(), jpeg);
    EXPECT_TRUE(Generale::AvatarInAttesa.isEmpty());

    // A second answer answers nothing: no message, the cache as it is.
    ChiudiMessaggi();
    // The window is opened again so that an answer nobody awaits would have something to close.
    // Since nothing should happen, the test can only wait a fixed time and then look.
    Aperta();
    server.Invia(Server(62, Esa("00")));
    Attendi(300);
    EXPECT_TRUE(TestiMessaggi().isEmpty());
    EXPECT_NE(frmUploadImmagine::Caricata(), nullptr);
    EXPECT_EQ(Cache(), jpeg);
}

TEST_F(UploadImmagine, AnAcceptanceAfterTheWindowClosedStillReplacesTheCache)
{
    frmUploadImmagine& f = Aperta();
    const QByteArray jpeg = Salvato(f).mid(8);
    // The awaited picture is kept in Generale and not in the window, so closing the window does
    // not cancel the upload. The JPEG to compare with is copied before f disappears.
    emit f.cmdCancella->Click();
    ASSERT_EQ(frmUploadImmagine::Caricata(), nullptr);
    server.Invia(Server(62, Esa("00")));
    ASSERT_TRUE(AttendiFinche([] { return !TestiMessaggi().isEmpty(); }));
    EXPECT_EQ(Cache(), jpeg);
}

} // namespace
