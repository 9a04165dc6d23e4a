// The self-update: the installer for the new version downloaded while the download window shows
// its progress, saved, checked against its detached signature and started; and web pages opened in
// the browser.
#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/ServiziLobby.h"
#include "common/Versione.h"
#include "common/modGestione.h"
#include "connection/Aggiornamento.h"
#include "connection/frmConnessione.h"
#include "connection/frmMain.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Shell.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

namespace D = DefScritte::dichiaro;

namespace Generale {

// Zero until an update starts, 1 while the step installer is requested, 2 once the full installer
// has been requested instead. Progress reports overwrite it with the total size, so a value of 1
// at a failure means no progress report has replaced it.
int64_t FaseAggiornamento = 0;

} // namespace Generale

namespace {

const QString CrLf = QStringLiteral("\r\n");
// How long the installer's signature may take to arrive, and its largest size.
constexpr int AttesaFirma = 60000;
constexpr int64_t DimensioneFirma = 4096;

} // namespace

void frmMain::AvviaAggiornamento(int16_t major, int16_t minor, int16_t revisione)
{
    using namespace Generale;
    try {
        // Nothing has been changed yet when this gives up: the phase and the session state are set
        // only after the link is closed.
        if (!ChiudiSocket())
            return;
        // The first attempt asks for the installer that goes from the running version to the new
        // one; AsyncMain_DownloadFallito falls back to the full one.
        const QString nome =
            Aggiornamento::NomePasso(Versione::Testo(), Aggiornamento::TestoVersione(major, minor, revisione));
        FaseAggiornamento = 1;
        StatoSessione::InizioAggiornamento();
        // The link is closed on purpose while the installer downloads: nothing to keep alive.
        tmrAggiornaLista()->stop();
        PreparaFinestraDownload();
        // Kept in the member because the signature's address is derived from it once the file has
        // arrived, so it must name the installer actually being downloaded.
        indirizzoAggiornamento_ = DefScritte::UrlScaricamenti + nome;
        AsyncMain.ScaricaFile(indirizzoAggiornamento_, 16);
    } catch (...) {
        // Without an owner: a closing box brings its owner forward, and the login window, never
        // shown before the update, must not show on the way out.
        MostraMessaggio(D::ErrAggiornamento + CrLf + D::ProvareRiavvio + CrLf +
                            DefScritte::frmMain::ErroreScaricareVersioneRecente,
                        nullptr, false, true, 60000, 0);
        ChiudiSferanza();
    }
}

void frmMain::PreparaFinestraDownload()
{
    // Runs once for each attempt, so a window left by the previous one is unloaded before the
    // texts and sizes are set.
    frmConnessione::Scarica();
    frmConnessione& finestra = frmConnessione::Istanza();
    finestra.setWindowTitle(QStringLiteral("Aggiornamento"));
    finestra.Label1->setText(D::DownloadAggiornamento);
    finestra.Label1->adjustSize();
    finestra.resize(finestra.Label1->width() + 20, finestra.height());
    // Follows the window's new width, with equal margins: a label of 200 makes the window 220, and
    // a bar at x 10 becomes 200 wide.
    finestra.ProgBar->resize(finestra.width() - 2 * finestra.ProgBar->x(), finestra.ProgBar->height());
    finestra.Label1->show();
    Generale::Mostra(&finestra, true, 0, this);
    finestra.lblByteRicevuti->setText(D::ByteRicevuti + QStringLiteral(" 0/?"));
    finestra.lblByteRicevuti->adjustSize();
    finestra.lblByteRicevuti->show();
}

void frmMain::AsyncMain_AvanzamentoDownload(int64_t ricevuti, int64_t totale)
{
    Generale::FaseAggiornamento = totale;
    // The window may be gone while the download goes on; it is not made again just to show
    // progress.
    if (frmConnessione* finestra = frmConnessione::Caricata()) {
        finestra->lblByteRicevuti->setText(D::ByteRicevuti + QLatin1Char(' ') + QString::number(ricevuti) +
                                           QLatin1Char('/') + QString::number(totale));
        finestra->lblByteRicevuti->adjustSize();
        // Without a total the counter still moves and the bar keeps its last value.
        if (const std::optional<int32_t> percento = Aggiornamento::Percentuale(ricevuti, totale))
            finestra->SetValore(*percento);
    }
    // Kept last: events running here may close windows or start the shutdown, and nothing is read
    // afterwards.
    Eventi::DoEvents();
}

void frmMain::AsyncMain_DownloadFallito()
{
    using namespace Generale;
    if (!flgAggiornamento)
        return;
    // Only a first attempt still in phase 1 gets a second one with the full installer. Phase 2 is
    // set before the new request, so its own failure ends in the message instead of looping.
    if (FaseAggiornamento == 1) {
        FaseAggiornamento = 2;
        PreparaFinestraDownload();
        indirizzoAggiornamento_ = DefScritte::UrlScaricamenti + Aggiornamento::NomeCompleto();
        AsyncMain.ScaricaFile(indirizzoAggiornamento_, 16);
        return;
    }
    FallimentoAggiornamento();
}

void frmMain::FallimentoAggiornamento()
{
    Generale::MostraMessaggio(D::ImpossibileAggiornare + CrLf + D::ScaricareVersioneRecente + CrLf +
                                  modGestione::UrlSito,
                              nullptr, false, false, 0, 0);
}

// Downloads the signature with events running and hands back its bytes. False covers both a
// failure and an interruption by the shutdown, so the caller asks its own guard which one it was.
bool frmMain::ScaricaFirma(const QString& indirizzo, QByteArray& firma)
{
    // A separate downloader, so that its signals do not reach the handlers of the installer's
    // download. The lambdas write to locals by reference, and their connections end with this
    // object on return.
    DownloadAsincrono scaricamento;
    scaricamento.ImpostaLimiti(DimensioneFirma, Tempo(AttesaFirma), Tempo(AttesaFirma));
    bool finito = false;
    bool riuscito = false;
    connect(&scaricamento, &DownloadAsincrono::FileScaricato, this, [&] { finito = riuscito = true; });
    connect(&scaricamento, &DownloadAsincrono::DownloadFallito, this, [&] { finito = true; });
    scaricamento.ScaricaFile(indirizzo, 16);
    // Attesa also returns true when the time runs out, so success is told by riuscito alone. The
    // extra second lets the download's own limit expire first.
    if (!Attesa([&] { return finito; }, Tempo(AttesaFirma) + 1000) || !riuscito)
        return false;
    const QString file = Aggiornamento::FileLocale() + QStringLiteral(".sig");
    if (!scaricamento.SalvaFile(file))
        return false;
    QFile letto(file);
    if (!letto.open(QIODevice::ReadOnly))
        return false;
    firma = letto.read(DimensioneFirma);
    letto.close();
    QFile::remove(file);
    return true;
}

void frmMain::AsyncMain_FileScaricato()
{
    using namespace Generale;
    if (!flgAggiornamento)
        return;
    if (frmConnessione* finestra = frmConnessione::Caricata()) {
        for (QLabel* etichetta : {finestra->lblByteRicevuti, finestra->Label1}) {
            etichetta->setText(DefScritte::frmMain::DownloadCompletato);
            etichetta->adjustSize();
        }
    }
    const QString locale = Aggiornamento::FileLocale();
    // Saved before the check because the signature is verified against the file on disk.
    if (!AsyncMain.SalvaFile(locale)) {
        FallimentoAggiornamento();
        return;
    }
    if (!Pausa(Tempo(2000)))
        return;
    // Only an installer signed with the portal's key runs; without a key nothing runs at all.
    QByteArray firma;
    const Guardia guardia(this);
    const bool firmata = ScaricaFirma(Aggiornamento::IndirizzoFirma(indirizzoAggiornamento_), firma);
    // Asked before the result: after a shutdown the false from ScaricaFirma must not bring up the
    // failure message.
    if (guardia.Interrotta())
        return;
    if (!firmata || !Aggiornamento::FirmaValida(locale, firma)) {
        // The refused installer is deleted before the message, so it does not stay on disk while
        // the box is open.
        QFile::remove(locale);
        FallimentoAggiornamento();
        return;
    }
    Shell::AvviaProgramma(locale);
    ChiudiSferanza();
}

void frmMain::OpenBrowser(const QString& URL)
{
    QString indirizzo = URL;
    // An address already starting with "http" in either case, "https" included, is left alone; one
    // starting with "www" gets the prefix.
    if (!indirizzo.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        indirizzo = QStringLiteral("http://") + indirizzo;
    if (Shell::ApriPagina(indirizzo))
        return;
    Generale::MostraMessaggio(QStringLiteral("Non riesco ad aprire automaticamente la pagina ") + indirizzo + CrLf +
                                  QStringLiteral("Devi inserire manualmente l'indirizzo nel tuo browser."),
                              ServiziLobby::Attuali().Finestra(), false, false, -1, 0);
}
