// The avatar upload against the demonstration server: a member picks a picture in the avatar
// window and presses "Salva"; the server takes the picture, the window closes with the
// confirmation, the own avatar of the cache is the picture sent, and the server serves that same
// picture from the member's avatar address.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziComunita.h"
#include "community/frmUploadImmagine.h"
#include "connection/frmMain.h"
#include "protocol/Generale_Invio.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/e2e/AvvioDimostrativo.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class ServiziAvatar : public ServiziComunita
{
public:
    void MostraUploadImmagine() override { ServiziUploadImmagine::MostraUploadImmagine(); }
    void ChiudiUploadImmagine() override { ServiziUploadImmagine::ChiudiUploadImmagine(); }
    QWidget* FinestraUploadImmagine() override { return ServiziUploadImmagine::FinestraUploadImmagine(); }
};

// The body of a plain HTTP GET of `indirizzo`, empty unless the answer is 200.
QByteArray Scarica(const QString& indirizzo)
{
    const QUrl url(indirizzo);
    QTcpSocket s;
    s.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!s.waitForConnected(5000))
        return {};
    s.write("GET " + url.path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray risposta;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000))
        risposta += s.readAll();
    risposta += s.readAll();
    if (!risposta.startsWith("HTTP/1.1 200"))
        return {};
    return risposta.mid(risposta.indexOf("\r\n\r\n") + 4);
}

class AvatarDimostrativo : public ConDimostrativo
{
protected:
    void SetUp() override
    {
        ConDimostrativo::SetUp();
        ServiziComunita::Registra(&servizi_);
    }

    void TearDown() override
    {
        frmUploadImmagine::Scarica();
        QFile::remove(Generale::FileAvatarProprio());
        ServiziComunita::Registra(nullptr);
        ConDimostrativo::TearDown();
    }

    ServiziAvatar servizi_;
};

TEST_F(AvatarDimostrativo, TheServerTakesThePictureAndServesItFromTheMembersAvatarAddress)
{
    ASSERT_NO_FATAL_FAILURE(AccediComeMembro({.copione = false}));
    QFile::remove(Generale::FileAvatarProprio());

    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QImage figura(300, 200, QImage::Format_RGB32);
    figura.fill(qRgb(30, 160, 90));
    const QString file = cartella.filePath(QStringLiteral("ritratto.jpg"));
    ASSERT_TRUE(figura.save(file));

    ServiziComunita::Attuali().MostraUploadImmagine();
    frmUploadImmagine* f = frmUploadImmagine::Caricata();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    ASSERT_TRUE(f->CaricaFile(file));
    emit f->cmdUpload->Click();

    ASSERT_TRUE(AttendiFinche([] { return frmUploadImmagine::Caricata() == nullptr; }))
        << TestiMessaggi().join(u'|').toStdString();
    EXPECT_EQ(TestiMessaggi(), QStringList{DefScritte::dichiaro::AvatarCaricato});
    QFile cache(Generale::FileAvatarProprio());
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    const QByteArray jpeg = cache.readAll();
    const QImage salvata = QImage::fromData(jpeg, "JPEG");
    EXPECT_EQ(salvata.size(), QSize(80, 80));
    EXPECT_EQ(Scarica(indirizzi_.avatar + QStringLiteral("ludovica.jpg")), jpeg);
}

} // namespace
