/*
 * Loads the FTP library at run time, makes one control through its class object and turns the
 * control's event callbacks into the single true or false of an upload. The constructor never
 * reports a failed load by throwing: it keeps the reason as text, and Invia hands that text back.
 * FTPMain decides which control is used, the registered one first and otherwise one owned here and
 * made at need.
 */
#include "common/ControlloFTP.h"

#include "platform/Percorsi.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace {

// Loaded once for the run and never unloaded: controls and their code live as long as the program.
QLibrary* Libreria(QString& errore)
{
    static QLibrary* libreria = nullptr;
    if (!libreria) {
        libreria =
            new QLibrary(Percorsi::CartellaProgramma() + QLatin1Char('/') + QLatin1String(Portolano::NomeLibreria));
        // Unresolved symbols make the load itself fail, where errorString can tell why, instead of
        // a later call.
        libreria->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    // After a failed load the QLibrary object stays, so the next call tries the load again.
    if (!libreria->isLoaded() && !libreria->load()) {
        errore = libreria->errorString();
        return nullptr;
    }
    return libreria;
}

std::unique_ptr<ControlloFTP>& ControlloProprio()
{
    static std::unique_ptr<ControlloFTP> controllo;
    return controllo;
}

ControlloFTP*& ControlloRegistrato()
{
    static ControlloFTP* controllo = nullptr;
    return controllo;
}

} // namespace

ControlloFTP::ControlloFTP(QWidget* contenitore)
{
    QLibrary* libreria = Libreria(errore_);
    if (!libreria)
        return;
    auto getClassObject = reinterpret_cast<decltype(&DllGetClassObject)>(libreria->resolve("DllGetClassObject"));
    void* fabbrica = nullptr;
    if (!getClassObject ||
        getClassObject(Portolano::CLSID_MyFTP, Portolano::IID_FabbricaClassi, &fabbrica) != Portolano::S_OK) {
        errore_ = QStringLiteral("%1 non offre la classe MyFTP").arg(libreria->fileName());
        return;
    }
    void* controllo = nullptr;
    if (static_cast<IFabbricaClassi*>(fabbrica)->CreaIstanza(Portolano::IID_MyFTP, &controllo) != Portolano::S_OK) {
        errore_ = QStringLiteral("%1 non crea il controllo MyFTP").arg(libreria->fileName());
        return;
    }
    controllo_ = static_cast<IMyFTP*>(controllo);
    controllo_->Consiglia(this);
    if (contenitore)
        controllo_->Faccia(contenitore);
}

ControlloFTP::~ControlloFTP()
{
    if (controllo_) {
        // The events are cut off before the release, so that they do not reach an object being
        // destroyed.
        controllo_->Consiglia(nullptr);
        controllo_->Rilascia();
    }
}

bool ControlloFTP::Invia(const QString& locale, const QString& remoto, const QString& utente, const QString& password,
                         QString* errore)
{
    if (!controllo_) {
        if (errore)
            *errore = errore_;
        return false;
    }
    // Both outcomes are reset before Uppa because the callbacks only ever set them: a leftover
    // from the previous upload would count for this one. They are read as soon as Uppa returns.
    completato_ = false;
    erroreInvio_.clear();
    controllo_->Uppa(locale, remoto, utente, password);
    // A reported error outweighs a completion, whichever came first.
    const bool riuscito = completato_ && erroreInvio_.isEmpty();
    if (errore)
        *errore = riuscito ? QString() : erroreInvio_;
    return riuscito;
}

void ControlloFTP::NotificaErrore(const QString& Tipo)
{
    // A failure with no text of its own still counts as one.
    erroreInvio_ = Tipo.isEmpty() ? QStringLiteral("errore senza descrizione") : Tipo;
}

void ControlloFTP::UploadCompleto()
{
    completato_ = true;
}

namespace Generale {

ControlloFTP& FTPMain()
{
    // CaricaFTP may register a control, so the registration is looked at again after it.
    if (!ControlloRegistrato())
        CaricaFTPMain::Attuali().CaricaFTP();
    if (ControlloRegistrato())
        return *ControlloRegistrato();
    // A library that could not be loaded is tried again at the next use.
    if (!ControlloProprio() || !ControlloProprio()->Pronto()) {
        // The static's initialiser runs once, so the clean-up is queued once however often the
        // control is remade.
        static const bool finePreparata = [] {
            // The control holds Qt objects: it goes before the application does.
            qAddPostRoutine([] { ControlloProprio().reset(); });
            return true;
        }();
        Q_UNUSED(finePreparata);
        ControlloProprio() = std::make_unique<ControlloFTP>();
    }
    return *ControlloProprio();
}

void RegistraFTPMain(ControlloFTP* controllo)
{
    ControlloRegistrato() = controllo;
    // Registering a control destroys the own one, and references FTPMain gave to it end here;
    // nullptr leaves it alone.
    if (controllo)
        ControlloProprio().reset();
}

} // namespace Generale
