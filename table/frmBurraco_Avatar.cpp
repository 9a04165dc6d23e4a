// The seat avatars of a table window: the player's picture read from the avatar cache or
// downloaded from the portal, drawn over the cloth under the seat frame's window, and shown or
// hidden by one rule. The server's avatar name becomes a file and an address only through
// Generale_Avatar, which refuses every name that could leave the cache or the address's path.
// Downloads write nothing: a downloaded picture is drawn from memory.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Tavoli.h"
#include "common/GiroPosti.h"
#include "common/ServiziPrincipali.h"
#include "platform/DownloadAsincrono.h"
#include "platform/Errore.h"
#include "platform/VbNumeri.h"
#include "table/FigureTavolo.h"
#include "table/frmBurraco.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Superficie.h"
#include "ui/frmMenu.h"

#include <QAction>
#include <QCache>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

// The seat frame's base size in pixels; the avatar box is its top-left 114 x 114 square, the
// photo lies in the frame's window at (21, 12), 92 x 92.
constexpr double LarghezzaBasePosto = 138;
constexpr double LatoBaseAvatar = 114;
constexpr double SinistraFoto = 21;
constexpr double AltoFoto = 12;
constexpr double LatoFoto = 92;

int Arrotonda(double valore)
{
    return Vb::CLng(valore);
}

bool NessunAvatarOpzione()
{
    const QAction* opzione = frmMenu::Predefinita().mnuOpzioniNoAvatar;
    return opzione && opzione->isChecked();
}

// What an avatar box shows: the cloth under it (one picture shared by the windows of a size and
// tint), the photo by the fingerprint of its content, the seat frame and its icons.
struct ChiaveRiquadro
{
    qint64 telo;
    QByteArray foto;
    QPoint dove;
    QSize dimensione;
    double larghezzaPosto;
    double altezzaPosto;
    uint32_t sfondo;
    uint8_t posto;
    uint8_t titolo;
    uint8_t tipo;
    uint8_t giocatori;
    bool operator==(const ChiaveRiquadro&) const = default;
};

size_t qHash(const ChiaveRiquadro& c, size_t seme = 0)
{
    return qHashMulti(seme, c.telo, c.foto, c.dove.x(), c.dove.y(), c.dimensione.width(), c.dimensione.height(),
                      c.larghezzaPosto, c.altezzaPosto, c.sfondo, c.posto, c.titolo, c.tipo, c.giocatori);
}

// Every table window of one size shows the same box at the same place over the same cloth for the
// same photo and seat: a box is drawn once and its picture shared, so turning the seats at a
// table's first deal only copies them.
QCache<ChiaveRiquadro, QImage>& Riquadri()
{
    static QCache<ChiaveRiquadro, QImage> riquadri(16 * 1024 * 1024);
    return riquadri;
}

} // namespace

qint64 frmBurraco::CostoRiquadriAvatar()
{
    return Riquadri().totalCost();
}

QAction* frmBurraco::InterruttoreAvatar(int assoluto) const
{
    const uint8_t slot = Generale::IndiceTavolo(carte_.IDTavolo);
    if (slot >= Generale::NumeroSlotTavoli || !Generale::MenuTavolo[slot])
        return nullptr;
    const size_t voce = size_t(GiroPosti::VoceMenu(assoluto));
    const auto& voci = Generale::MenuTavolo[slot]->mnuGiocatoriAvatarG;
    return voce < voci.size() ? voci[voce] : nullptr;
}

bool frmBurraco::AvatarVisibile(int luogo) const
{
    if (luogo < 0 || luogo > 3)
        return false;
    return carte_.AvatarCaricato[luogo] && !carte_.PostoDisconnesso[luogo] && !AvatarSpento(AssolutoDi(luogo));
}

void frmBurraco::MostraAvatar(uint8_t luogo)
{
    const bool visibile = AvatarVisibile(luogo);
    picAvatar[luogo]->setVisible(visibile);
    if (visibile)
        picAvatar[luogo]->raise();
}

void frmBurraco::AvatarAssente(uint8_t posto, uint8_t luogo)
{
    picAvatar[luogo]->hide();
    carte_.AvatarCaricato[luogo] = false;
    FileAvatar[posto].clear();
}

void frmBurraco::PostoOccupatoAvatar(uint8_t posto)
{
    if (posto > 3)
        return;
    RichiestaAvatar& richiesta = richiesteAvatar_[posto];
    ++richiesta.numero;
    richiesta.nick = NomiPosti[posto];
    RimuoviDownload(posto);
    // The switch is the new player's: shown unless the user hid this very player before.
    if (QAction* voce = InterruttoreAvatar(posto))
        voce->setChecked(NessunAvatarOpzione() || avatarNascosti_.contains(richiesta.nick.toLower()));
}

void frmBurraco::CaricaAvatar(uint8_t posto, const QString& nomeAvatar, bool predefinito)
{
    if (posto > 3)
        return;
    const uint8_t luogo = LuogoDi(posto);
    if (luogo > 3)
        return;
    try {
        // Until its picture is drawn the box shows nothing: never the picture of whoever sat
        // there before.
        carte_.AvatarCaricato[luogo] = false;
        picAvatar[luogo]->hide();
        AvatarPosti[posto] = {};
        PosaAvatar(luogo);

        QString file;
        if (predefinito) {
            file = Generale::FileAvatar(QLatin1String(Generale::AvatarPredefinito));
        } else {
            // A name that is not a plain file name is used for no file and no address.
            const std::optional<QString> cache = Generale::FileAvatarGiocatore(nomeAvatar);
            if (!cache) {
                AvatarAssente(posto, luogo);
                return;
            }
            file = *cache;
        }

        if (QFileInfo(file).isFile()) {
            const Generale::AvatarLetto avatar = Generale::LeggiFileAvatarConImpronta(file);
            if (!avatar.immagine.isNull()) {
                DisegnaAvatar(luogo, avatar, posto);
                carte_.AvatarCaricato[luogo] = true;
                MostraAvatar(luogo);
                FileAvatar[posto] = predefinito ? QString::fromLatin1(Generale::AvatarPredefinito)
                                                : nomeAvatar + QStringLiteral(".jpg");
                return;
            }
            // A cached picture that does not decode is no picture: it goes, and is downloaded
            // again. The program's own default picture is never deleted.
            if (predefinito) {
                AvatarAssente(posto, luogo);
                return;
            }
            Generale::CancellaAvatarGiocatore(nomeAvatar);
        } else if (predefinito) {
            AvatarAssente(posto, luogo);
            return;
        }

        // While the own tables are being taken back after a login nothing is downloaded.
        if (Generale::flgRecuperoTavoli) {
            AvatarAssente(posto, luogo);
            return;
        }
        FileAvatar[posto] = nomeAvatar + QStringLiteral(".jpg");
        ScaricaAvatar(posto, nomeAvatar);
    } catch (...) {
        AvatarAssente(posto, luogo);
    }
}

void frmBurraco::ScaricaAvatar(uint8_t posto, const QString& nomeAvatar)
{
    RimuoviDownload(posto);
    auto* download = new DownloadAsincrono(this);
    Generale::PreparaDownloadAvatar(*download);
    const uint32_t numero = richiesteAvatar_[posto].numero;
    const QPointer<DownloadAsincrono> questo(download);
    connect(download, &DownloadAsincrono::FileScaricato, this, [this, posto, numero, questo] {
        if (questo && ad1[posto] == questo)
            AvatarScaricato(posto, numero);
    });
    connect(download, &DownloadAsincrono::DownloadFallito, this, [this, posto, numero, questo](const QString&) {
        if (questo && ad1[posto] == questo)
            DownloadAvatarFallito(posto, numero);
    });
    ad1[posto] = download;
    download->ScaricaFile(Generale::IndirizzoAvatar(DefScritte::UrlScaricamenti, nomeAvatar));
}

void frmBurraco::RimuoviDownload(uint8_t posto)
{
    if (DownloadAsincrono* download = ad1[posto]) {
        download->disconnect(this);
        download->Annulla();
        download->deleteLater();
    }
    ad1[posto] = nullptr;
}

bool frmBurraco::RichiestaAttuale(uint8_t posto, uint32_t numero) const
{
    const RichiestaAvatar& richiesta = richiesteAvatar_[posto];
    return richiesta.numero == numero && !FileAvatar[posto].isEmpty() && !NomiPosti[posto].isEmpty() &&
           NomiPosti[posto].compare(richiesta.nick, Qt::CaseInsensitive) == 0;
}

void frmBurraco::AvatarScaricato(uint8_t posto, uint32_t numero)
{
    const QByteArray dati = ad1[posto] ? ad1[posto]->Contenuto() : QByteArray();
    RimuoviDownload(posto);
    if (!RichiestaAttuale(posto, numero))
        return;
    const Generale::AvatarLetto avatar = Generale::LeggiAvatarConImpronta(dati);
    // A picture that does not decode is a failed download.
    if (avatar.immagine.isNull()) {
        DownloadAvatarFallito(posto, numero);
        return;
    }
    const uint8_t luogo = LuogoDi(posto);
    try {
        DisegnaAvatar(luogo, avatar, posto);
        carte_.AvatarCaricato[luogo] = true;
        MostraAvatar(luogo);
    } catch (...) {
        AvatarAssente(posto, luogo);
    }
}

void frmBurraco::DownloadAvatarFallito(uint8_t posto, uint32_t numero)
{
    RimuoviDownload(posto);
    if (!RichiestaAttuale(posto, numero))
        return;
    const uint8_t luogo = LuogoDi(posto);
    Generale::AvatarLetto predefinita =
        Generale::AvatarConImpronta(ServiziPrincipali::Attuali().FiguraAvatarPredefinito());
    if (predefinita.immagine.isNull())
        predefinita =
            Generale::LeggiFileAvatarConImpronta(Generale::FileAvatar(QLatin1String(Generale::AvatarPredefinito)));
    if (predefinita.immagine.isNull()) {
        AvatarAssente(posto, luogo);
        return;
    }
    try {
        DisegnaAvatar(luogo, predefinita, posto);
        carte_.AvatarCaricato[luogo] = true;
        MostraAvatar(luogo);
        FileAvatar[posto] = QString::fromLatin1(Generale::AvatarPredefinito);
    } catch (...) {
        AvatarAssente(posto, luogo);
    }
}

void frmBurraco::DisegnaAvatar(uint8_t postoRelativo, const Generale::AvatarLetto& avatar, uint8_t posto)
{
    if (posto == 255)
        posto = postoRelativo;
    if (postoRelativo > 3 || posto > 3)
        throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
    AvatarPosti[posto] = avatar;
    const QImage& immagine = avatar.immagine;
    // Before the set-up the window has no scale and no cloth to draw on.
    if (!geometria_)
        return;
    PosaAvatar(postoRelativo);
    ::Superficie* riquadro = picAvatar[postoRelativo];
    const ::Superficie* cornice = fraPosto[postoRelativo];
    const Geometria::Scala& scala = geometria_->ScalaFinestra();
    QCache<ChiaveRiquadro, QImage>& riquadri = Riquadri();
    const ChiaveRiquadro chiave{.telo = immagine_.cacheKey(),
                                .foto = avatar.impronta,
                                .dove = cornice->pos(),
                                .dimensione = riquadro->Immagine().size(),
                                .larghezzaPosto = scala.LarghezzaPosto,
                                .altezzaPosto = scala.AltezzaPosto,
                                .sfondo = riquadro->BackColor(),
                                .posto = posto,
                                .titolo = DatiPosti[0][posto],
                                .tipo = DatiPosti[2][posto],
                                .giocatori = carte_.NumeroGiocatori};
    // A photo is found again by its content: each window decodes its own copy of it.
    const bool condivisibile = FunzioniGDIp::Attivo() && (immagine.isNull() || !avatar.impronta.isEmpty());
    if (const QImage* fatto = condivisibile ? riquadri.object(chiave) : nullptr) {
        riquadro->Immagine() = *fatto;
        riquadro->Refresh();
        return;
    }
    const double s = scala.LarghezzaPosto / LarghezzaBasePosto;
    const int lato = Arrotonda(LatoBaseAvatar * s);
    riquadro->Cls();
    // The cloth under the frame, so that the box looks transparent around the photo.
    DisegnaFondo(riquadro, QRect(cornice->x(), cornice->y(), lato, lato));
    if (!immagine.isNull()) {
        const int larghezza = std::min(immagine.width(), Generale::LatoAvatar);
        const int altezza = std::min(immagine.height(), Generale::LatoAvatar);
        FunzioniGDIp::DisegnaFiguraPropria(riquadro, immagine, Arrotonda(SinistraFoto * s), Arrotonda(AltoFoto * s),
                                           Arrotonda(LatoFoto * s), Arrotonda(LatoFoto * s), 0, 0, larghezza, altezza);
    }
    // The frame over the photo: its window shows the photo, its border lies over the edges.
    FunzioniGDIp::DisegnaFile(riquadro, DefScritte::PercorsoImmagini + FigureTavolo::Posto, 0, 0,
                              Arrotonda(scala.LarghezzaPosto), Arrotonda(scala.AltezzaPosto), 0, 0, 0, 0);
    DisegnaIconePosto(riquadro, posto);
    if (condivisibile)
        riquadri.insert(chiave, new QImage(riquadro->Immagine()),
                        std::max<qint64>(1, riquadro->Immagine().sizeInBytes()));
    riquadro->Refresh();
}

void frmBurraco::DisattivaAvatar(int16_t diChi)
{
    int passo = 0;
    try {
        passo = 1;
        const int giocatori = std::min<int>(carte_.NumeroGiocatori, 4);
        if (diChi == 255) {
            passo = 2;
            const bool nessuno = NessunAvatarOpzione();
            // Every switch takes the option's mark, so the per-player wishes go with it.
            if (!nessuno)
                avatarNascosti_.clear();
            for (int luogo = 0; luogo < giocatori; ++luogo) {
                if (QAction* voce = InterruttoreAvatar(AssolutoDi(luogo)))
                    voce->setChecked(nessuno);
                MostraAvatar(static_cast<uint8_t>(luogo));
            }
            return;
        }
        passo = 3;
        const int posto = diChi - 1;
        if (posto < 0 || posto >= giocatori)
            throw ErroreVB::Standard(Errori::IndiceFuoriIntervallo);
        // The switch stands for the player sitting there now, and stays with that player.
        const QString nick = NomiPosti[size_t(posto)].toLower();
        if (!nick.isEmpty()) {
            avatarNascosti_.removeAll(nick);
            if (AvatarSpento(posto))
                avatarNascosti_ << nick;
        }
        passo = 4;
        MostraAvatar(LuogoDi(posto));
    } catch (...) {
        const ErroreVB e = ComeErroreVB(std::current_exception());
        SegnalaErrore(false, QStringLiteral("DisattivaAvatarBurraco"), e.Numero, e.Descrizione,
                      {QString::number(passo)});
    }
}
