// The seat avatars of a set-up table window of a logged-in client, with the portal's avatar
// address on a small HTTP server of the test's own on 127.0.0.1: a picture of the avatar cache
// drawn at once, a download drawn from memory, the default picture for a tourist and for every
// kind of failed download, the names that never become a file or an address, no download while
// the own tables are taken back, the replies that come too late, a cached picture that does not
// decode, and the rule that shows or hides each box with the table's switches and the option
// "no avatars".
#include "cards/superficie/SuperficieCarte.h"
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Tavoli.h"
#include "connection/frmMain.h"
#include "platform/Finestre.h"
#include "platform/Percorsi.h"
#include "table/frmBurraco.h"
#include "tests/connection/AmbienteClient.h"
#include "tests/support/ServerHttpLocale.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A user record's kind byte: a member with the chat on and an avatar, and a tourist.
constexpr uint8_t ConAvatar = 0x80 | 0x40 | 2;
constexpr uint8_t Turista = 0x40 | 1;

const QColor Rosso(220, 20, 20);
const QColor Verde(20, 200, 20);
const QColor Blu(20, 20, 220);
const QColor Giallo(220, 220, 20);

QByteArray Figura(const QColor& colore, int lato = 80, const char* formato = "JPG")
{
    QImage immagine(lato, lato, QImage::Format_RGB32);
    immagine.fill(colore);
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, formato, 95);
    return dati;
}

bool Simile(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

class AvatarTavolo : public AmbienteClient
{
protected:
    void SetUp() override
    {
        Finestre::ImpostaSchermoDiProva(QRect(0, 0, 1280, 984), QSize(1280, 1024));
        AmbienteClient::SetUp();
        AccediComeMembro();
        // The own open tables were asked for at the login; their answer (none) is taken as come.
        Generale::flgRecuperoTavoli = false;
        ASSERT_TRUE(http.Avvia());
        DefScritte::UrlScaricamenti = http.Indirizzo(QStringLiteral("/avatar/"));
        QDir(Generale::CartellaAvatar()).removeRecursively();
        cache = Generale::CartellaAvatar();
        frmMenu::Predefinita().mnuOpzioniNoAvatar->setChecked(false);
        Generale::AzzeraTavoli();
        tavolo = std::make_unique<frmBurraco>();
        tavolo->Carte().TempoMax = 30;
        tavolo->Carte().NumeroGiocatori = 4;
        tavolo->Carte().IDTavolo = 7;
        Generale::FinestreTavolo[0] = tavolo.get();
        Generale::IDTavoli[0] = 7;
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
        ASSERT_NE(Generale::MenuTavolo[0], nullptr);
    }

    void TearDown() override
    {
        tavolo.reset();
        delete Generale::MenuTavolo[0];
        Generale::AzzeraTavoli();
        Generale::flgRecuperoTavoli = false;
        frmMenu::Predefinita().mnuOpzioniNoAvatar->setChecked(false);
        AmbienteClient::TearDown();
        Finestre::ImpostaSchermoDiProva({}, {});
    }

    void Siedi(int posto, const QString& nick, const QString& avatar, uint8_t tipo = ConAvatar)
    {
        tavolo->AggiungiGiocatore(static_cast<int16_t>(posto), nick, 10, 255, 0, tipo, 0, 0, avatar);
    }

    void InCache(const QString& nome, const QByteArray& dati) const
    {
        QFile file(cache + nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dati);
    }

    // The box of a place is shown and counts as drawn.
    bool Mostrato(int luogo) const
    {
        return tavolo->Carte().AvatarCaricato[luogo] && !tavolo->picAvatar[size_t(luogo)]->isHidden();
    }

    // The colour in the middle of the photo of a place's box.
    QColor Foto(int luogo) const
    {
        const double s = tavolo->Misure().ScalaFinestra().LarghezzaPosto / 138;
        return tavolo->picAvatar[size_t(luogo)]->Immagine().pixelColor(int((21 + 46) * s), int((12 + 46) * s));
    }

    // Lets the downloads run until the seat has none left.
    bool Scaricato(int posto)
    {
        return AttendiFinche([this, posto] { return tavolo->DownloadAvatar(posto) == nullptr; });
    }

    // Switch 4 (seat 3) marked and unmarked on a table whose every box shows: only the box at
    // `luogo` follows it.
    void SwitchDelPosto3(int luogo)
    {
        for (int l = 0; l < 4; ++l)
            ASSERT_TRUE(Mostrato(l)) << l;
        Interruttore(3)->trigger();
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(Mostrato(l), l != luogo) << l;
        Interruttore(3)->trigger();
        for (int l = 0; l < 4; ++l)
            EXPECT_TRUE(Mostrato(l)) << l;
    }

    QAction* Interruttore(int posto) const { return Generale::MenuTavolo[0]->mnuGiocatoriAvatarG[size_t(posto + 1)]; }

    // A new window of `giocatori` players set up in slot 0 in place of the fixture's.
    void Riapri(uint8_t giocatori)
    {
        tavolo.reset();
        delete Generale::MenuTavolo[0];
        Generale::MenuTavolo[0] = nullptr;
        tavolo = std::make_unique<frmBurraco>();
        tavolo->Carte().TempoMax = 30;
        tavolo->Carte().NumeroGiocatori = giocatori;
        tavolo->Carte().IDTavolo = 7;
        Generale::FinestreTavolo[0] = tavolo.get();
        Generale::IDTavoli[0] = 7;
        server.Aspetta(Client(1, 41, Esa("07000000")));
        tavolo->Inizializza();
        ASSERT_TRUE(AttendiCopione());
    }

    // The compass picture ("south", "west", "north" or "east") that a seat frame, or an avatar box
    // drawn over one, carries in its corner: the one whose opaque pixels, scaled to the corner's box,
    // lie nearest to the picture's.
    QString Bussola(const ::Superficie* superficie) const
    {
        const QRect box = tavolo->Misure().IconePosto(0, 255, 0).front().riquadro;
        const QImage cornice = superficie->Immagine().convertToFormat(QImage::Format_ARGB32);
        QString migliore;
        double distanzaMinima = 1e18;
        for (const char* nome : {"south", "west", "north", "east"}) {
            const QImage bussola =
                QImage(Percorsi::Risolvi(DefScritte::PercorsoImmagini + QLatin1String(nome) + QStringLiteral(".png")))
                    .convertToFormat(QImage::Format_ARGB32)
                    .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (bussola.isNull())
                return QStringLiteral("no picture %1").arg(QLatin1String(nome));
            double distanza = 0;
            for (int y = 0; y < box.height(); ++y)
                for (int x = 0; x < box.width(); ++x) {
                    const QColor b = bussola.pixelColor(x, y);
                    if (b.alpha() < 200)
                        continue;
                    const QColor f = cornice.pixelColor(box.x() + x, box.y() + y);
                    distanza +=
                        std::abs(b.red() - f.red()) + std::abs(b.green() - f.green()) + std::abs(b.blue() - f.blue());
                }
            if (distanza < distanzaMinima) {
                distanzaMinima = distanza;
                migliore = QLatin1String(nome);
            }
        }
        return migliore;
    }

    ServerHttpLocale http;
    QString cache;
    std::unique_ptr<frmBurraco> tavolo;
};

TEST_F(AvatarTavolo, ACachedPictureIsDrawnAtOnceInItsFrameWithoutADownload)
{
    InCache(QStringLiteral("mario.jpg"), Figura(Rosso));
    Siedi(1, QStringLiteral("Mario"), QStringLiteral("mario"));
    EXPECT_TRUE(Mostrato(1));
    EXPECT_TRUE(Simile(Foto(1), Rosso)) << Foto(1).name().toStdString();
    EXPECT_EQ(tavolo->FileAvatarPosto(1), QStringLiteral("mario.jpg"));
    EXPECT_EQ(tavolo->DownloadAvatar(1), nullptr);
    // The box lies on the seat frame and shows the frame round the photo.
    const ::Superficie* riquadro = tavolo->picAvatar[1];
    const ::Superficie* cornice = tavolo->fraPosto[1];
    EXPECT_EQ(riquadro->pos(), cornice->pos());
    EXPECT_EQ(riquadro->Immagine().pixelColor(2, 2), cornice->Immagine().pixelColor(2, 2));
    Attendi(100);
    EXPECT_TRUE(http.Richieste().isEmpty());
}

TEST_F(AvatarTavolo, AMissingPictureIsDownloadedAndDrawnFromMemory)
{
    http.Imposta(QStringLiteral("/avatar/luigi-2.jpg"), Figura(Verde));
    Siedi(2, QStringLiteral("Luigi"), QStringLiteral("luigi-2"));
    // Nothing shows until the picture is there.
    EXPECT_TRUE(tavolo->picAvatar[2]->isHidden());
    EXPECT_EQ(tavolo->FileAvatarPosto(2), QStringLiteral("luigi-2.jpg"));
    ASSERT_TRUE(Scaricato(2));
    EXPECT_EQ(http.Richieste(), QStringList{QStringLiteral("/avatar/luigi-2.jpg")});
    EXPECT_TRUE(Mostrato(2));
    EXPECT_TRUE(Simile(Foto(2), Verde)) << Foto(2).name().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cache + QStringLiteral("luigi-2.jpg")));
}

TEST_F(AvatarTavolo, EveryFailedDownloadShowsTheDefaultPicture)
{
    ServerHttpLocale altro;
    ASSERT_TRUE(altro.Avvia());
    altro.Imposta(QStringLiteral("/x.jpg"), Figura(Blu));
    http.Imposta(QStringLiteral("/avatar/pagina.jpg"), "<html>non una foto</html>");
    http.Imposta(QStringLiteral("/avatar/enorme.jpg"), Figura(Blu) + QByteArray(Generale::ByteMassimiAvatar, 'x'));
    http.Imposta(QStringLiteral("/avatar/vasta.jpg"), Figura(Blu, Generale::LatoMassimoAvatar + 8, "PNG"));
    http.Rimanda(
        QStringLiteral("/avatar/altrove.jpg"),
        altro.Indirizzo(QStringLiteral("/x.jpg")).replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost")));
    const QImage& predefinita = frmMain::Istanza()->picDefaultAvatar;
    ASSERT_FALSE(predefinita.isNull());
    const char* casi[] = {"assente", "pagina", "enorme", "vasta", "altrove"};
    for (const char* caso : casi) {
        SCOPED_TRACE(caso);
        Siedi(3, QStringLiteral("Gino"), QString::fromLatin1(caso));
        ASSERT_TRUE(Scaricato(3));
        EXPECT_TRUE(Mostrato(3));
        EXPECT_EQ(tavolo->FileAvatarPosto(3), QStringLiteral("default.jpg"));
        EXPECT_EQ(tavolo->AvatarPosto(3), predefinita);
        tavolo->RimuoviGiocatore(3, false);
        EXPECT_TRUE(tavolo->picAvatar[3]->isHidden());
    }
    EXPECT_TRUE(altro.Richieste().isEmpty());
}

TEST_F(AvatarTavolo, ATouristGetsTheProgramsDefaultPictureWithoutADownload)
{
    Siedi(1, QStringLiteral("Turista"), QString(), Turista);
    EXPECT_TRUE(Mostrato(1));
    EXPECT_EQ(tavolo->FileAvatarPosto(1), QStringLiteral("default.jpg"));
    EXPECT_EQ(tavolo->AvatarPosto(1).size(), QSize(80, 80));
    Attendi(100);
    EXPECT_TRUE(http.Richieste().isEmpty());
}

TEST_F(AvatarTavolo, ANameThatIsNoPlainFileNameIsUsedForNoFileAndNoAddress)
{
    // A picture where "../fuori" would lead, which must stay unread and undeleted.
    const QString fuori = QDir(cache + QStringLiteral("..")).absoluteFilePath(QStringLiteral("fuori.jpg"));
    {
        QFile file(fuori);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("non un avatar");
    }
    const QString nomi[] = {QStringLiteral("../fuori"), QStringLiteral("a/b"),     QStringLiteral("..\\fuori"),
                            QStringLiteral("c:fuori"),  QStringLiteral("x?y#z"),   QStringLiteral(".fuori"),
                            QString(65, u'a'),          QStringLiteral("a%2e%2e"), QString::fromUtf16(u"a\0b", 3)};
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        Siedi(1, QStringLiteral("Strano"), nome);
        EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());
        EXPECT_FALSE(tavolo->Carte().AvatarCaricato[1]);
        EXPECT_TRUE(tavolo->FileAvatarPosto(1).isEmpty());
        EXPECT_EQ(tavolo->DownloadAvatar(1), nullptr);
    }
    Attendi(100);
    EXPECT_TRUE(http.Richieste().isEmpty());
    QFile file(fuori);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("non un avatar"));
    file.remove();
}

TEST_F(AvatarTavolo, WhileTheOwnTablesAreTakenBackNothingIsDownloaded)
{
    Generale::flgRecuperoTavoli = true;
    http.Imposta(QStringLiteral("/avatar/luigi.jpg"), Figura(Verde));
    InCache(QStringLiteral("mario.jpg"), Figura(Rosso));
    Siedi(1, QStringLiteral("Luigi"), QStringLiteral("luigi"));
    Siedi(2, QStringLiteral("Mario"), QStringLiteral("mario"));
    Attendi(200);
    EXPECT_TRUE(http.Richieste().isEmpty());
    EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());
    EXPECT_FALSE(tavolo->Carte().AvatarCaricato[1]);
    // What the cache holds is still drawn.
    EXPECT_TRUE(Mostrato(2));
}

TEST_F(AvatarTavolo, AReplyForASeatWhosePlayerLeftIsDropped)
{
    http.Imposta(QStringLiteral("/avatar/mario.jpg"), Figura(Rosso));
    // The picture arrives after its player stood up: the free seat stays free.
    Siedi(1, QStringLiteral("Mario"), QStringLiteral("mario"));
    tavolo->RimuoviGiocatore(1, false);
    ASSERT_TRUE(Scaricato(1));
    EXPECT_EQ(http.Richieste().size(), 1);
    EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());
    EXPECT_FALSE(tavolo->Carte().AvatarCaricato[1]);
    EXPECT_TRUE(tavolo->AvatarPosto(1).isNull());

    // A failure for a seat whose player left draws no default picture either.
    Siedi(2, QStringLiteral("Gino"), QStringLiteral("assente"));
    tavolo->RimuoviGiocatore(2, false);
    ASSERT_TRUE(Scaricato(2));
    EXPECT_TRUE(tavolo->picAvatar[2]->isHidden());
    EXPECT_TRUE(tavolo->AvatarPosto(2).isNull());

    // A seat taken again at once shows its new player, never the picture asked for the one before.
    InCache(QStringLiteral("luigi.jpg"), Figura(Blu));
    Siedi(3, QStringLiteral("Mario"), QStringLiteral("mario"));
    tavolo->RimuoviGiocatore(3, false);
    Siedi(3, QStringLiteral("Luigi"), QStringLiteral("luigi"));
    Attendi(300);
    EXPECT_TRUE(Mostrato(3));
    EXPECT_TRUE(Simile(Foto(3), Blu)) << Foto(3).name().toStdString();
    EXPECT_EQ(tavolo->FileAvatarPosto(3), QStringLiteral("luigi.jpg"));
}

TEST_F(AvatarTavolo, AWindowClosedWhileAPictureDownloadsTakesTheDownloadWithIt)
{
    // The server sends a few bytes and then stays silent.
    http.Imposta(QStringLiteral("/avatar/lento.jpg"), Figura(Rosso), 200, 10);
    Siedi(1, QStringLiteral("Lento"), QStringLiteral("lento"));
    ASSERT_TRUE(AttendiFinche([this] { return !http.Richieste().isEmpty(); }));
    QPointer<const DownloadAsincrono> download(tavolo->DownloadAvatar(1));
    ASSERT_TRUE(download && download->InCorso());
    tavolo.reset();
    Attendi(100);
    EXPECT_TRUE(download.isNull());
}

TEST_F(AvatarTavolo, ACachedPictureThatDoesNotDecodeIsDeletedAndDownloadedAgain)
{
    InCache(QStringLiteral("mario.jpg"), QByteArray("\xFF\xD8\xFF rovinato", 12));
    http.Imposta(QStringLiteral("/avatar/mario.jpg"), Figura(Verde));
    Siedi(1, QStringLiteral("Mario"), QStringLiteral("mario"));
    EXPECT_FALSE(QFileInfo::exists(cache + QStringLiteral("mario.jpg")));
    // Never a black box counted as drawn meanwhile.
    EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());
    EXPECT_FALSE(tavolo->Carte().AvatarCaricato[1]);
    ASSERT_TRUE(Scaricato(1));
    EXPECT_EQ(http.Richieste(), QStringList{QStringLiteral("/avatar/mario.jpg")});
    EXPECT_TRUE(Mostrato(1));
    EXPECT_TRUE(Simile(Foto(1), Verde)) << Foto(1).name().toStdString();
}

TEST_F(AvatarTavolo, TheOptionNoAvatarsHidesEveryBoxAndMarksEverySwitch)
{
    for (const char* nome : {"a", "b", "c", "d"})
        InCache(QString::fromLatin1(nome) + QStringLiteral(".jpg"), Figura(Rosso));
    Siedi(0, QStringLiteral("Anna"), QStringLiteral("a"));
    Siedi(1, QStringLiteral("Bruno"), QStringLiteral("b"));
    Siedi(2, QStringLiteral("Carla"), QStringLiteral("c"));
    Siedi(3, QStringLiteral("Dario"), QStringLiteral("d"));
    tavolo->Disconnessione(2, true, false);

    frmMenu::Predefinita().mnuOpzioniNoAvatar->trigger();
    ASSERT_TRUE(frmMenu::Predefinita().mnuOpzioniNoAvatar->isChecked());
    for (int posto = 0; posto < 4; ++posto) {
        EXPECT_TRUE(tavolo->picAvatar[size_t(posto)]->isHidden()) << posto;
        EXPECT_TRUE(Interruttore(posto)->isChecked()) << posto;
    }
    frmMenu::Predefinita().mnuOpzioniNoAvatar->trigger();
    for (int posto = 0; posto < 4; ++posto) {
        // The disconnected player's stays hidden.
        EXPECT_EQ(Mostrato(posto), posto != 2) << posto;
        EXPECT_FALSE(Interruttore(posto)->isChecked()) << posto;
    }
    // With the option marked a player who sits down gets no avatar.
    frmMenu::Predefinita().mnuOpzioniNoAvatar->trigger();
    tavolo->RimuoviGiocatore(1, false);
    Siedi(1, QStringLiteral("Bruno"), QStringLiteral("b"));
    EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());
    EXPECT_FALSE(tavolo->Carte().AvatarCaricato[1]);
    EXPECT_TRUE(Interruttore(1)->isChecked());
}

TEST_F(AvatarTavolo, ASwitchActsOnTheBoxWhereItsSeatIsDrawn)
{
    for (const char* nome : {"a", "b", "c", "d"})
        InCache(QString::fromLatin1(nome) + QStringLiteral(".jpg"), Figura(Rosso));
    Siedi(0, QStringLiteral("Anna"), QStringLiteral("a"));
    Siedi(1, Generale::NickUtente, QStringLiteral("b"));
    Siedi(2, QStringLiteral("Carla"), QStringLiteral("c"));
    Siedi(3, QStringLiteral("Dario"), QStringLiteral("d"));
    tavolo->RuotaPosti();
    SwitchDelPosto3(2);
}

TEST_F(AvatarTavolo, AnObserversSwitchActsOnTheBoxOfItsSeat)
{
    for (const char* nome : {"a", "b", "c", "d"})
        InCache(QString::fromLatin1(nome) + QStringLiteral(".jpg"), Figura(Rosso));
    Siedi(0, QStringLiteral("Anna"), QStringLiteral("a"));
    Siedi(1, QStringLiteral("Bruno"), QStringLiteral("b"));
    Siedi(2, QStringLiteral("Carla"), QStringLiteral("c"));
    Siedi(3, QStringLiteral("Dario"), QStringLiteral("d"));
    tavolo->RuotaPosti();
    SwitchDelPosto3(3);
}

TEST_F(AvatarTavolo, AnAvatarSwitchFollowsThePlayerNotTheSeat)
{
    InCache(QStringLiteral("b.jpg"), Figura(Rosso));
    InCache(QStringLiteral("e.jpg"), Figura(Blu));
    Siedi(1, QStringLiteral("Bruno"), QStringLiteral("b"));
    Interruttore(1)->trigger();
    EXPECT_TRUE(tavolo->picAvatar[1]->isHidden());

    // A new occupant of the seat starts with the avatar shown.
    tavolo->RimuoviGiocatore(1, false);
    Siedi(1, QStringLiteral("Elena"), QStringLiteral("e"));
    EXPECT_FALSE(Interruttore(1)->isChecked());
    EXPECT_TRUE(Mostrato(1));
    EXPECT_TRUE(Simile(Foto(1), Blu));

    // The player the user hid stays hidden at another seat.
    Siedi(3, QStringLiteral("BRUNO"), QStringLiteral("b"));
    EXPECT_TRUE(Interruttore(3)->isChecked());
    EXPECT_TRUE(tavolo->picAvatar[3]->isHidden());
    EXPECT_TRUE(tavolo->Carte().AvatarCaricato[3]);
}

// The same table opened and closed again and again, its avatars read from the cache, downloaded
// and defaulted each time as a window does: the boxes and the resampled pieces the first window
// left are what every later window finds, so what those caches hold stays as it was, and every
// window shows the same boxes; a player whose picture has changed is shown with the new one.
TEST_F(AvatarTavolo, TheSameTableOpenedTwentyTimesFindsThePicturesTheFirstOneKept)
{
    InCache(QStringLiteral("anna.jpg"), Figura(Rosso));
    http.Imposta(QStringLiteral("/avatar/bruno.jpg"), Figura(Verde));
    const auto costo = [] { return frmBurraco::CostoRiquadriAvatar() + FunzioniGDIp::CostoPezziRicampionati(); };
    // Caches near their limits (16 and 32 MB) would hide any growth behind their evictions: twenty
    // windows that found nothing again would add a few MB.
    constexpr qint64 Margine = 8 * 1024 * 1024;
    if (frmBurraco::CostoRiquadriAvatar() > 16 * 1024 * 1024 - Margine ||
        FunzioniGDIp::CostoPezziRicampionati() > 32 * 1024 * 1024 - Margine)
        GTEST_SKIP() << "the picture caches are already filled by earlier tests in this process";
    qint64 dopoIlPrimo = 0;
    qint64 altriLoghi = 0;
    QImage primi[4];
    constexpr int Volte = 20;
    for (int volta = 1; volta <= Volte; ++volta) {
        SCOPED_TRACE(volta);
        if (volta > 1) {
            ASSERT_NO_FATAL_FAILURE(Riapri(4));
        }
        // The last time Bruno has a new picture.
        if (volta == Volte)
            http.Imposta(QStringLiteral("/avatar/bruno.jpg"), Figura(Blu));
        Siedi(0, QStringLiteral("Anna"), QStringLiteral("anna"));
        Siedi(1, QStringLiteral("Bruno"), QStringLiteral("bruno"));
        Siedi(2, Generale::NickUtente, QStringLiteral("assente"));
        Siedi(3, QStringLiteral("Turista"), QString(), Turista);
        ASSERT_TRUE(Scaricato(1));
        ASSERT_TRUE(Scaricato(2));
        // The user's seat turned to the bottom: every box is drawn again at another place.
        tavolo->RuotaPosti();
        for (int luogo = 0; luogo < 4; ++luogo)
            ASSERT_TRUE(Mostrato(luogo)) << luogo;
        // Bruno's seat is drawn at place 3 once turned.
        if (volta == 1) {
            dopoIlPrimo = costo();
            EXPECT_TRUE(Simile(Foto(3), Verde)) << Foto(3).name().toStdString();
            for (int luogo = 0; luogo < 4; ++luogo)
                primi[luogo] = tavolo->picAvatar[size_t(luogo)]->Immagine();
            // The cloth carries one of three logos at random, each resampled to its box once: the
            // first window met one of them, a later one may meet the other two.
            const QSize logo = tavolo->Misure().RiquadroLogo().size();
            altriLoghi = 2 * qint64(logo.width()) * logo.height() * 4;
        } else if (volta < Volte) {
            EXPECT_LE(costo(), dopoIlPrimo + altriLoghi);
            for (int luogo = 0; luogo < 4; ++luogo)
                EXPECT_EQ(tavolo->picAvatar[size_t(luogo)]->Immagine(), primi[luogo]) << luogo;
        } else {
            EXPECT_TRUE(Simile(Foto(3), Blu)) << Foto(3).name().toStdString();
        }
    }
    EXPECT_GT(dopoIlPrimo, 0);
}

// The seats turned so that the user's own is at the bottom: every place shows the frame (the
// compass of its seat) and the photo of the seat now drawn there; a disconnected seat's frame,
// which keeps its mark and shows no photo, too.
struct CasoGiro
{
    const char* nome;
    uint8_t giocatori;
    uint8_t proprio; // the user's absolute seat
};

void PrintTo(const CasoGiro& c, std::ostream* os)
{
    *os << c.nome;
}

class AvatarGirati : public AvatarTavolo, public ::testing::WithParamInterface<CasoGiro>
{
};

TEST_P(AvatarGirati, EachPlaceShowsTheFrameAndThePhotoOfTheSeatTurnedThere)
{
    const CasoGiro& c = GetParam();
    if (c.giocatori != tavolo->Carte().NumeroGiocatori) {
        ASSERT_NO_FATAL_FAILURE(Riapri(c.giocatori));
    }
    const int n = c.giocatori;
    const QColor colori[] = {Rosso, Verde, Blu, Giallo};
    const char* const nomi[] = {"anna", "bruno", "carla", "dario"};
    const QStringList bussole = n == 4 ? QStringList{"south", "west", "north", "east"} : QStringList{"south", "north"};
    for (int a = 0; a < n; ++a) {
        InCache(QLatin1String(nomi[a]) + QStringLiteral(".jpg"), Figura(colori[a]));
        Siedi(a, a == c.proprio ? Generale::NickUtente : QLatin1String(nomi[a]), QLatin1String(nomi[a]));
    }
    ASSERT_EQ(tavolo->Carte().Posto, c.proprio);
    // The seat on the user's left has lost its link: its frame says so, with no photo over it.
    const int disconnesso = (c.proprio + 1) % n;
    tavolo->Disconnessione(static_cast<uint8_t>(disconnesso), true, false);
    // Before the turning every seat is drawn at its own place.
    for (int a = 0; a < n; ++a)
        ASSERT_EQ(Bussola(tavolo->fraPosto[size_t(a)]), bussole[a]) << a;

    tavolo->RuotaPosti();
    ASSERT_TRUE(tavolo->Carte().Fase.PostiRuotati());
    for (int a = 0; a < n; ++a) {
        const int luogo = (a + n - c.proprio) % n;
        SCOPED_TRACE(QStringLiteral("seat %1 at place %2").arg(a).arg(luogo).toStdString());
        EXPECT_EQ(Bussola(tavolo->fraPosto[size_t(luogo)]), bussole[a]);
        EXPECT_EQ(tavolo->Carte().PostoDisconnesso[luogo], a == disconnesso);
        if (a == disconnesso) {
            EXPECT_TRUE(tavolo->picAvatar[size_t(luogo)]->isHidden());
            continue;
        }
        EXPECT_TRUE(Mostrato(luogo));
        EXPECT_TRUE(Simile(Foto(luogo), colori[a])) << Foto(luogo).name().toStdString();
        EXPECT_EQ(tavolo->picAvatar[size_t(luogo)]->pos(), tavolo->fraPosto[size_t(luogo)]->pos());
        // The box over the frame's corner shows the same compass.
        EXPECT_EQ(Bussola(tavolo->picAvatar[size_t(luogo)]), bussole[a]);
    }
}

const CasoGiro casiGiro[] = {
    {"quattro_posto0", 4, 0}, {"quattro_posto1", 4, 1}, {"quattro_posto2", 4, 2},
    {"quattro_posto3", 4, 3}, {"due_posto0", 2, 0},     {"due_posto1", 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Giro, AvatarGirati, ::testing::ValuesIn(casiGiro),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
