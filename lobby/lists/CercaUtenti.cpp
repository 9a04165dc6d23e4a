/*
 * Turns search and profile actions into server requests and paints who is selected, with that
 * user's avatar on the splitter bar. Naming a user on the bar cancels the running download and
 * raises a selection number, so ScaricaAvatar has to be called after the naming, not before. The
 * picture comes from the cache file when that decodes, otherwise from a download whose signals
 * lead to AvatarScaricato. At most one download is current, held in adAvatar_, and a result is
 * drawn just when both the download and the selection number still match.
 */
#include "lobby/lists/CercaUtenti.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Avatar.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/modGestione.h"
#include "lobby/lists/GrigliaUtenti.h"
#include "platform/DownloadAsincrono.h"
#include "platform/Griglia.h"
#include "ui/FunzioniGDIp.h"
#include "ui/Generale_Conferme.h"
#include "ui/Generale_Messaggi.h"
#include "ui/Pulsanti.h"
#include "ui/Superficie.h"
#include "ui/frmInputBox.h"

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include <optional>

namespace {

const QString SegoeUI = QStringLiteral("Segoe UI");

// Private messages never go to oneself: the own row names nobody on the bar.
QString Destinatario(const QString& nick)
{
    // Case is ignored, so the own nick typed as "ABC" or "abc" gives the same empty result, which
    // ScriviBarra shows as plain "Privata".
    return nick.compare(Generale::NickUtente, Qt::CaseInsensitive) == 0 ? QString() : nick;
}

} // namespace

CercaUtenti::CercaUtenti(const Controlli& controlli, GrigliaUtenti& utenti, QObject* genitore)
    : QObject(genitore), c_(controlli), utenti_(utenti)
{
    // textChanged also fires when code sets the text, not just on typing, so filling the box from
    // elsewhere moves the selection too.
    connect(&c_.txtCercaUtente, &QLineEdit::textChanged, this, [this] { txtCercaUtente_Change(); });
    connect(&c_.cmdCerca, &Superficie::Click, this, [this] { cmdCerca_Click(); });
    connect(&c_.cmdProfilo, &Superficie::Click, this, [this] { cmdProfilo_Click(); });
}

CercaUtenti::~CercaUtenti()
{
    // Disconnects and cancels while the members are still alive; the QObject base would delete the
    // child download only after they are gone.
    AnnullaDownload();
}

// Search and profiles

void CercaUtenti::txtCercaUtente_Change()
{
    utenti_.SelezionaUtente(c_.txtCercaUtente.text(), true);
}

void CercaUtenti::cmdCerca_Click()
{
    const QString testo = c_.txtCercaUtente.text();
    if (testo.isEmpty())
        return;
    Generale::Invia(Messaggi::CercaUtente(testo));
}

void CercaUtenti::TrovaUtente(int16_t stanza, int32_t idTavolo, uint8_t privato)
{
    // The request type comes first and the three numbers of the answer follow in the order room,
    // table, private flag.
    Generale::CreaConferma({int(TipoRichiesta::UtenteTrovato), int(stanza), idTavolo, int(privato)});
}

void CercaUtenti::cmdProfilo_Click()
{
    // User type 0 is the guest: the notice replaces the prompt, so no request leaves for one.
    if (Generale::TipoUtente == 0) {
        Generale::MostraMessaggio(DefScritte::frmListaUtenti::OpzioneNonPerOspiti, &c_.finestra, false, false, -1, 0);
        return;
    }
    const QString nick =
        Generale::ChiediTesto(DefScritte::frmListaUtenti::InserireNomeProfilo, Generale::NickUtente, false, nullptr);
    // An empty text, whether cleared or handed back by the prompt, sends nothing.
    if (!nick.isEmpty())
        Generale::Invia(Messaggi::RichiediProfilo(nick));
}

void CercaUtenti::RiepilogoUtente()
{
    if (Generale::TipoUtente == 0) {
        Generale::MostraMessaggio(DefScritte::frmListaUtenti::OpzioneNonPerOspiti, &c_.finestra, false, false, -1, 0);
        return;
    }
    const QString nick =
        Generale::ChiediTesto(DefScritte::frmListaUtenti::InserireNomeRiepilogo, Generale::NickUtente, false, nullptr);
    if (!nick.isEmpty())
        Generale::Invia(Messaggi::RiepilogoUtente(int(utenti_.OldIDGioco), nick));
}

void CercaUtenti::MostraProfilo(const QString& chi)
{
    // A menu command that cannot run ends without a word.
    try {
        const ModelloGriglia& g = c_.grdUtenti.Modello();
        const int32_t riga = g.Row();
        // Row 0 is the heading, so a row counts from 1 to Rows() - 1. With `chi` given, the grid's
        // row does not matter.
        if (chi.isEmpty() && (riga <= 0 || riga >= g.Rows()))
            return;
        const QString nick = chi.isEmpty() ? g.TextMatrix(riga, GrigliaUtenti::ColNick) : chi;
        if (!nick.isEmpty())
            Generale::Invia(Messaggi::RichiediProfilo(nick));
    } catch (...) {
    }
}

// The selected user

void CercaUtenti::MostraUtenteSelezionato(const QString& nick)
{
    Superficie& intestazione = c_.picInfoUtente;
    // The window's picture is copied back first, because the new title is painted over it and
    // would otherwise overlap the last one.
    FunzioniGDIp::CopiaSfondo(&intestazione, c_.finestra.Immagine());
    const QString titolo = DefScritte::Generico::InfoUtente + QLatin1Char(' ') + nick;
    Pulsanti::ScriviEtichetta(&intestazione, titolo, 0, 0, float(intestazione.width()), 26, 20,
                              modGestione::ColoreTitoliARGB, 2, SegoeUI);
    intestazione.setAccessibleName(titolo);
    intestazione.Refresh();
    ScriviBarra(nick);
}

void CercaUtenti::MostraDestinatario(const QString& nick)
{
    // Before the first painting sullaBarra_ holds no value, which differs from an empty nick too,
    // so the first call paints even for nobody.
    if (sullaBarra_ != Destinatario(nick))
        ScriviBarra(nick);
}

void CercaUtenti::ScriviBarra(const QString& nick)
{
    // Whatever was asked for the user named before is not drawn for this one.
    ++selezione_;
    // Has to precede the painting: a picture arriving for the previous user would land on the new
    // caption.
    AnnullaDownload();
    const QString chi = Destinatario(nick);
    sullaBarra_ = chi;
    vista_->ScriviDivisore(chi.isEmpty() ? QStringLiteral("Privata") : QStringLiteral("Privata con ") + chi);
}

void CercaUtenti::ScaricaAvatar(const QString& nome)
{
    AnnullaDownload();
    const QString avatar = nome.isEmpty() ? QStringLiteral("default") : nome;
    const bool predefinito = avatar.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0;
    // The server's name becomes a file and an address only when it is a plain file name.
    std::optional<QString> file;
    if (predefinito)
        file = Generale::FileAvatar(QLatin1String(Generale::AvatarPredefinito));
    else
        file = Generale::FileAvatarGiocatore(avatar);
    if (!file)
        return;
    // Cache first: a file that decodes is drawn at once and no download starts.
    if (QFileInfo(*file).isFile()) {
        const QImage figura = Generale::LeggiFileAvatar(*file);
        if (!figura.isNull()) {
            DisegnaAvatar(figura);
            return;
        }
        // A cached picture that does not decode is no picture: it goes, and is asked for again.
        if (!predefinito)
            Generale::CancellaAvatarGiocatore(avatar);
    }

    auto* download = new DownloadAsincrono(this);
    Generale::PreparaDownloadAvatar(*download);
    const uint32_t selezione = selezione_;
    // The guarded pointer turns null if the download is deleted, and comparing it with adAvatar_
    // rejects signals from one that has been replaced.
    const QPointer<DownloadAsincrono> questo(download);
    connect(download, &DownloadAsincrono::FileScaricato, this, [this, selezione, questo] {
        if (questo && adAvatar_ == questo)
            AvatarScaricato(selezione);
    });
    // A failed download leaves the avatar's place as it is.
    connect(download, &DownloadAsincrono::DownloadFallito, this, [this, questo](const QString&) {
        if (questo && adAvatar_ == questo)
            AnnullaDownload();
    });
    // Stored before the start, so that a signal emitted during ScaricaFile already finds its
    // download to be the current one.
    adAvatar_ = download;
    download->ScaricaFile(Generale::IndirizzoAvatar(DefScritte::UrlScaricamenti, avatar));
}

void CercaUtenti::AvatarScaricato(uint32_t selezione)
{
    // The bytes are taken before AnnullaDownload, which clears adAvatar_ and schedules the
    // download for deletion.
    const QByteArray dati = adAvatar_ ? adAvatar_->Contenuto() : QByteArray();
    AnnullaDownload();
    if (selezione != selezione_)
        return;
    const QImage figura = Generale::LeggiAvatar(dati);
    if (!figura.isNull())
        DisegnaAvatar(figura);
}

void CercaUtenti::DisegnaAvatar(const QImage& figura)
{
    Superficie& barra = c_.picDivisore;
    // On a bar 600 pixels wide the picture starts at 566 and ends at 598, leaving 2 pixels free at
    // the right.
    FunzioniGDIp::DisegnaFiguraPropria(&barra, figura, barra.width() - DaDestraAvatar, AltoAvatar, LatoAvatar,
                                       LatoAvatar, 0, 0, 0, 0);
    barra.Refresh();
}

void CercaUtenti::AnnullaDownload()
{
    if (DownloadAsincrono* download = adAvatar_) {
        // The member is cleared and the signals cut before Annulla, so cancelling cannot come back
        // into this object. deleteLater is needed because this can run inside one of the
        // download's own signals.
        adAvatar_ = nullptr;
        download->disconnect(this);
        download->Annulla();
        download->deleteLater();
    }
}
