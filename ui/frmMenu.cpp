/*
 * Builds the program's pop-up menus and carries out their commands. The constructor creates the
 * menus once and binds the items through Collega, which gives them a common check handling and a
 * common catch for failures. The ticks of the options menu are themselves the settings:
 * OpzioniAttuali reads them back for the settings file and ApplicaOpzioni sets them from it. Most
 * commands are handed to the lobby, table, community or main services, while direct requests to
 * the server go through Invia. Table commands act on the table in IndiceForm, so that index must
 * be right before such an item is chosen.
 */
#include "ui/frmMenu.h"

#include "common/DefScritte.h"
#include "common/FinestraTavolo.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "common/ServiziComunita.h"
#include "common/ServiziLobby.h"
#include "common/ServiziPrincipali.h"
#include "common/ServiziTavoli.h"
#include "common/modGestione.h"
#include "platform/Errore.h"
#include "platform/InputDiSistema.h"
#include "platform/MessaggioDiSistema.h"
#include "ui/FinestraUnica.h"
#include "ui/FinestrePrincipali.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"
#include "ui/SegnalazioniUi.h"
#include "ui/frmInputBox.h"
#include "ui/frmReport.h"

#include <QAction>
#include <QMenu>

namespace Generale {

// One menu for each table slot; an entry reads as null once its menu has been destroyed.
QPointer<frmMenu> MenuTavolo[NumeroSlotTavoli];

} // namespace Generale

namespace {

const QString ACapo = QStringLiteral("\r\n");

using Generale::AzioneClient;
using enum Generale::AzioneClient;

// The kinds of Generale::TipoUtente that the menus tell apart.
constexpr uint8_t Ospite = 0;
constexpr uint8_t Turista = 1;
constexpr uint8_t Moderatore = 4;
constexpr uint8_t Staff = 5;

QWidget* Lobby()
{
    return FinestrePrincipali::frmListaUtenti();
}

void Messaggio(const QString& testo, QWidget* proprietario)
{
    Generale::MostraMessaggio(testo, proprietario, false, false, -1, 0);
}

// A request the link would drop is said so at once: the menu's requests are answered by the server,
// and without the answer the user would wait for nothing.
void Invia(const Messaggi::Messaggio& messaggio)
{
    if (!Generale::InvioPossibile(messaggio.Azione())) {
        Messaggio(Generale::TestoNonInviabile(), Lobby());
        return;
    }
    Generale::Invia(messaggio);
}

bool PuoModerare()
{
    // Reads login and kind at the moment of the call, so a log-out or a change of kind counts at
    // once, even for a menu that is already open.
    return Generale::flgLoggato && (Generale::TipoUtente == Moderatore || Generale::TipoUtente == Staff);
}

// Menu captions of a nick: an "&" would be taken for a shortcut mark.
QString ComeTesto(const QString& testo)
{
    // "A&B" becomes "A&&B", which Qt draws as "A&B".
    QString t = testo;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

ServiziLobby& Sala()
{
    return ServiziLobby::Attuali();
}

// The shared menu's mail item, while that menu lives.
class VoceMailDelMenu final : public Impostazioni::VoceMailDisattiva
{
public:
    // setChecked does not emit triggered, so showing the server's state here does not send a new
    // request.
    void MostraMailDisattiva(bool disattiva) override
    {
        if (voce)
            voce->setChecked(disattiva);
    }
    // The listener is static and can outlive the menu. The pointer turns null with the item, and a
    // late notice then does nothing.
    QPointer<QAction> voce;
};

} // namespace

frmMenu::frmMenu()
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Form1"));
    CostruisciOpzioni();
    CostruisciGiocatori();
    CostruisciTool();
    CostruisciStrumenti();
    CostruisciAltri();
    // Starts with the moderation items hidden. Once the user's kind is known, this has to be
    // called again with it.
    ImpostaStrumentiStaff(Ospite);
}

frmMenu& frmMenu::Predefinita()
{
    return FinestraUnica<frmMenu>::Istanza([] {
        auto* menu = new frmMenu;
        // The shared menu's mail item shows what the server last said of the user's messages.
        static VoceMailDelMenu voce;
        // The listener is created once, but its item is set each time this factory runs, so after
        // ScaricaPredefinita it follows the new menu and not the deleted one.
        voce.voce = menu->mnuMailDisattiva;
        Impostazioni::VoceMailDisattiva::Registra(&voce);
        // The state may have arrived before this menu existed, so it is read once here; later
        // changes come through the listener.
        menu->mnuMailDisattiva->setChecked(Impostazioni::MailDisattiva());
        return menu;
    });
}

void frmMenu::ScaricaPredefinita()
{
    delete FinestraUnica<frmMenu>::Caricata();
}

void frmMenu::Collega(QAction* voce, std::function<void()> gestore)
{
    // Only triggered is connected, so ticks set by code, as in ApplicaOpzioni, start no handler.
    // With this menu as the context object the connection ends when the menu is destroyed.
    connect(voce, &QAction::triggered, this, [voce, gestore = std::move(gestore)] {
        // The window layer has already flipped the check; the handlers decide what it becomes.
        if (voce->isCheckable())
            voce->setChecked(!voce->isChecked());
        // The item's name is read when a failure is reported, not when the item is bound, so the
        // Costruisci methods may set it afterwards. A failure in the ban command, for example, is
        // reported from "mnuToolBan_Click".
        try {
            gestore();
        } catch (...) {
            // A failure the handler's calls did not handle themselves must not end the program.
            const ErroreVB errore = PassaErrore(ComeErroreVB(std::current_exception()), voce->objectName() + "_Click");
            SegnalaErroreUi(false, errore.Sorgente, errore.Numero, errore.Descrizione, {QStringLiteral("0")});
        }
    });
}

QAction* frmMenu::Voce(QMenu* menu, const QString& testo, void (frmMenu::*gestore)())
{
    // The handler is a pointer to member called on this very menu, so with several table menus
    // alive each works with its own IndiceForm and its own ticks.
    QAction* voce = menu->addAction(testo);
    Collega(voce, [this, gestore] { (this->*gestore)(); });
    return voce;
}

QAction* frmMenu::VoceSpunta(QMenu* menu, const QString& testo, void (frmMenu::*gestore)())
{
    QAction* voce = Voce(menu, testo, gestore);
    // May follow the binding, because Collega's handler asks isCheckable() at each click.
    voce->setCheckable(true);
    return voce;
}

QAction* frmMenu::VoceIndice(QMenu* menu, const QString& testo, void (frmMenu::*gestore)(int), int indice, bool spunta)
{
    QAction* voce = menu->addAction(testo);
    voce->setCheckable(spunta);
    // The index is captured by value, so one handler serves a whole group: the third background
    // item calls it with 2.
    Collega(voce, [this, gestore, indice] { (this->*gestore)(indice); });
    return voce;
}

void frmMenu::CostruisciOpzioni()
{
    using namespace DefScritte;
    mnuOpzioni = new QMenu(frmMain::Opzioni, this);
    mnuOpzioniSfondoTavolo = mnuOpzioni->addMenu(QStringLiteral("Sfondo tavolo"));
    // The position in this list is the number kept as Sfondo in the settings: "Verde scuro" is
    // stored as 2. Reordering the captions would change what existing settings files mean.
    const char* sfondi[] = {"Verde chiaro (default)", "Verde", "Verde scuro", "Verde oliva"};
    for (int i = 0; i < 4; ++i)
        mnuOpzioniSfondoTipo[i] = VoceIndice(mnuOpzioniSfondoTavolo, QString::fromUtf8(sfondi[i]),
                                             &frmMenu::mnuOpzioniSfondoTipo_Click, i, true);
    mnuOpzioniCarte = mnuOpzioni->addMenu(QStringLiteral("Disegno carte"));
    // Here too the position is the stored value: it becomes Generale::TipoCarte and is the number
    // passed to CaricaCarte.
    const char* mazzi[] = {"Standard", "Generiche", "Edizione speciale"};
    for (int i = 0; i < 3; ++i)
        mnuOpzioniCarteTipo[i] =
            VoceIndice(mnuOpzioniCarte, QString::fromUtf8(mazzi[i]), &frmMenu::mnuOpzioniCarteTipo_Click, i, true);
    // Ticks deck 0 until ApplicaOpzioni marks the stored one. The background group starts with no
    // tick, which OpzioniAttuali reads as 0.
    mnuOpzioniCarteTipo[0]->setChecked(true);
    mnuOpzioniDimCarte = Voce(mnuOpzioni, QStringLiteral("Dimensione carte"), &frmMenu::mnuOpzioniDimCarte_Click);
    mnuOpzioniRiordCarte =
        VoceSpunta(mnuOpzioni, QStringLiteral("Riordinamento carte"), &frmMenu::mnuOpzioniRiordCarte_Click);
    mnuOpzioniOrdineCarte =
        VoceSpunta(mnuOpzioni, QStringLiteral("Ordinamento carte giocate"), &frmMenu::mnuOpzioniOrdineCarte_Click);
    mnuOpzioniAvvisi = VoceSpunta(mnuOpzioni, QStringLiteral("Disattiva avvisi entrata/uscita dal tavolo"),
                                  &frmMenu::mnuOpzioniAvvisi_Click);
    mnuOpzioniNoAnim = VoceSpunta(mnuOpzioni, DefScritte::frmMenu::NoAnim, &frmMenu::mnuOpzioniNoAnim_Click);
    mnuOpzioniNoTrilli = VoceSpunta(mnuOpzioni, QStringLiteral("Disattiva trilli"), &frmMenu::mnuOpzioniNoTrilli_Click);
    mnuOpzioniNoSuoni = VoceSpunta(mnuOpzioni, DefScritte::frmMenu::NoSuono, &frmMenu::mnuOpzioniNoSuoni_Click);
    mnuOpzioniNoAvatar = VoceSpunta(mnuOpzioni, DefScritte::frmMenu::NoAvatar, &frmMenu::mnuOpzioniNoAvatar_Click);
    mnuOpzioniTutorial = VoceSpunta(mnuOpzioni, DefScritte::frmMenu::NoTutorial, &frmMenu::mnuOpzioniTutorial_Click);
    mnuOpzioniChat = mnuOpzioni->addMenu(DefScritte::frmMenu::DimensioniChat);
    // Hidden but still built, because ApplicaOpzioni and mnuOpzioniChatDim_Click use its items.
    mnuOpzioniChat->menuAction()->setVisible(false);
    // Gives 80, 100, 120 and 140 %. ApplicaOpzioni turns a percentage back into an index with (p -
    // 80) / 20 and the click handler repeats the formula, so the three have to change together.
    for (int i = 0; i < 4; ++i)
        mnuOpzioniChatDim[i] = VoceIndice(mnuOpzioniChat, QString::number(80 + 20 * i) + QLatin1Char('%'),
                                          &frmMenu::mnuOpzioniChatDim_Click, i, true);
    mnuOpzioniSalva = Voce(mnuOpzioni, QStringLiteral("Salva impostazioni"), &frmMenu::mnuOpzioniSalva_Click);
    mnuOpzioniSalva->setVisible(false);

    const std::pair<QAction*, const char*> nomi[] = {
        {mnuOpzioniDimCarte, "mnuOpzioniDimCarte"},       {mnuOpzioniRiordCarte, "mnuOpzioniRiordCarte"},
        {mnuOpzioniOrdineCarte, "mnuOpzioniOrdineCarte"}, {mnuOpzioniAvvisi, "mnuOpzioniAvvisi"},
        {mnuOpzioniNoAnim, "mnuOpzioniNoAnim"},           {mnuOpzioniNoTrilli, "mnuOpzioniNoTrilli"},
        {mnuOpzioniNoSuoni, "mnuOpzioniNoSuoni"},         {mnuOpzioniNoAvatar, "mnuOpzioniNoAvatar"},
        {mnuOpzioniTutorial, "mnuOpzioniTutorial"},       {mnuOpzioniSalva, "mnuOpzioniSalva"},
    };
    for (const auto& [voce, nome] : nomi)
        voce->setObjectName(QString::fromLatin1(nome));
    for (int i = 0; i < 4; ++i) {
        mnuOpzioniSfondoTipo[i]->setObjectName(QStringLiteral("mnuOpzioniSfondoTipo(%1)").arg(i));
        mnuOpzioniChatDim[i]->setObjectName(QStringLiteral("mnuOpzioniChatDim(%1)").arg(i));
    }
    for (int i = 0; i < 3; ++i)
        mnuOpzioniCarteTipo[i]->setObjectName(QStringLiteral("mnuOpzioniCarteTipo(%1)").arg(i));
}

void frmMenu::CostruisciGiocatori()
{
    using namespace DefScritte;
    mnuGiocatori = new QMenu(QStringLiteral("Giocatori"), this);
    mnuGiocatori->menuAction()->setVisible(false);
    mnuGiocatoriEsciTavolo =
        Voce(mnuGiocatori, QStringLiteral("Esci dal tavolo"), &frmMenu::mnuGiocatoriEsciTavolo_Click);
    mnuGiocatoriEsciTavolo->setObjectName(QStringLiteral("mnuGiocatoriEsciTavolo"));
    mnuGiocatoriChat = mnuGiocatori->addMenu(frmListaUtenti::DisabilitaChat);
    mnuGiocatoriChatO =
        VoceSpunta(mnuGiocatoriChat, DefScritte::frmMenu::Osservatori, &frmMenu::mnuGiocatoriChatO_Click);
    mnuGiocatoriChatO->setObjectName(QStringLiteral("mnuGiocatoriChatO"));
    // Seats count from 1, and entry 0 is not filled. The items start hidden and without caption
    // until SettaGiocatore gives them a nick.
    for (int k = 1; k <= 9; ++k) {
        mnuGiocatoriChatG[k] = VoceIndice(mnuGiocatoriChat, QString(), &frmMenu::mnuGiocatoriChatG_Click, k, true);
        mnuGiocatoriChatG[k]->setVisible(false);
        mnuGiocatoriChatG[k]->setObjectName(QStringLiteral("mnuGiocatoriChatG(%1)").arg(k));
    }
    mnuGiocatoriChatTutti =
        VoceSpunta(mnuGiocatoriChat, DefScritte::frmMenu::Tutti, &frmMenu::mnuGiocatoriChatTutti_Click);
    mnuGiocatoriChatTutti->setObjectName(QStringLiteral("mnuGiocatoriChatTutti"));
    mnuGiocatoriAvatar = mnuGiocatori->addMenu(DefScritte::frmMenu::NoAvatar);
    for (int k = 1; k <= 9; ++k) {
        mnuGiocatoriAvatarG[k] =
            VoceIndice(mnuGiocatoriAvatar, QString(), &frmMenu::mnuGiocatoriAvatarG_Click, k, true);
        mnuGiocatoriAvatarG[k]->setVisible(false);
        mnuGiocatoriAvatarG[k]->setObjectName(QStringLiteral("mnuGiocatoriAvatarG(%1)").arg(k));
    }
    mnuGiocatoriAvatarTutti =
        VoceSpunta(mnuGiocatoriAvatar, DefScritte::frmMenu::Tutti, &frmMenu::mnuGiocatoriAvatarTutti_Click);
    mnuGiocatoriAvatarTutti->setObjectName(QStringLiteral("mnuGiocatoriAvatarTutti"));
}

void frmMenu::CostruisciTool()
{
    using namespace DefScritte;
    mnuTool = new QMenu(QStringLiteral("StrumentiStaff"), this);
    // One row of the table below: the member that receives the item, its object name, its caption
    // and its handler. The loop assigns through the pointer to member, so the first row fills
    // mnuToolProfilo. A row with a null handler becomes a separator.
    struct Definizione
    {
        QAction* frmMenu::*voce;
        const char* nome;
        QString testo;
        void (frmMenu::*gestore)();
    };
    // The order of the rows is the order on the menu. A new moderation item must also be listed in
    // ImpostaStrumentiStaff, or everyone who can open this menu will see it, and its handler
    // should go through Moderazione like the others.
    const Definizione voci[] = {
        {&frmMenu::mnuToolProfilo, "mnuToolProfilo", QStringLiteral("Visualizza profilo"),
         &frmMenu::mnuToolProfilo_Click},
        {&frmMenu::mnuToolTrillo, "mnuToolTrillo", QStringLiteral("Invia trillo"), &frmMenu::mnuToolTrillo_Click},
        {&frmMenu::mnuToolSep1, "mnuToolSep1", QString(), nullptr},
        {&frmMenu::mnuToolAmico, "mnuToolAmico", DefScritte::frmMenu::AggiungiAmici, &frmMenu::mnuToolAmico_Click},
        {&frmMenu::mnuToolNoAmico, "mnuToolNoAmico", DefScritte::frmMenu::TogliAmici, &frmMenu::mnuToolNoAmico_Click},
        {&frmMenu::mnuToolNemico, "mnuToolNemico", DefScritte::frmMenu::AggiungiNera, &frmMenu::mnuToolNemico_Click},
        {&frmMenu::mnuToolNoNemico, "mnuToolNoNemico", DefScritte::frmMenu::TogliNera, &frmMenu::mnuToolNoNemico_Click},
        {&frmMenu::mnuToolStealth, "mnuToolStealth", QStringLiteral("Stealth mode"), &frmMenu::mnuToolStealth_Click},
        {&frmMenu::mnuToolKick, "mnuToolKick", frmListaUtenti::CacciaTav, &frmMenu::mnuToolKick_Click},
        {&frmMenu::mnuToolNoChat, "mnuToolNoChat", frmListaUtenti::DisabilitaChat, &frmMenu::mnuToolNoChat_Click},
        {&frmMenu::mnuToolChat, "mnuToolChat", frmListaUtenti::AbilitaChat, &frmMenu::mnuToolChat_Click},
        {&frmMenu::mnuToolBan, "mnuToolBan", QStringLiteral("Banna"), &frmMenu::mnuToolBan_Click},
        {&frmMenu::mnuToolNoBan, "mnuToolNoBan", QStringLiteral("Rimuovi ban"), &frmMenu::mnuToolNoBan_Click},
        {&frmMenu::mnuToolModTipo, "mnuToolModTipo", QStringLiteral("Modifica tipo utente"),
         &frmMenu::mnuToolModTipo_Click},
        {&frmMenu::mnuToolChatPubblica, "mnuToolChatPubblica", QStringLiteral("Chat pubblica"),
         &frmMenu::mnuToolChatPubblica_Click},
        {&frmMenu::mnuToolGreatKick, "mnuToolGreatKick", QStringLiteral("Espelli dal sever di gioco"),
         &frmMenu::mnuToolGreatKick_Click},
    };
    for (const Definizione& d : voci) {
        this->*d.voce = d.gestore ? Voce(mnuTool, d.testo, d.gestore) : mnuTool->addSeparator();
        (this->*d.voce)->setObjectName(QString::fromLatin1(d.nome));
    }
    // The moderation commands act on the user the menu was opened on, not on whoever the row
    // holds once the list has been re-sorted under the open menu.
    connect(mnuTool, &QMenu::aboutToShow, this, [] { ModerazioneLobby::Attuali().MenuAperto(); });
}

void frmMenu::CostruisciStrumenti()
{
    using namespace DefScritte;
    mnuStrumenti = new QMenu(QStringLiteral("Strumenti"), this);
    mnuStrumentiCambiaImmagine =
        Voce(mnuStrumenti, DefScritte::frmMenu::CaricaAvatar, &frmMenu::mnuStrumentiCambiaImmagine_Click);
    mnuStrumentiCancAvatar =
        Voce(mnuStrumenti, DefScritte::frmMenu::CancellaAvatar, &frmMenu::mnuStrumentiCancAvatar_Click);
    mnuStrumentiCambiaPassword =
        Voce(mnuStrumenti, DefScritte::frmMenu::CambiaPasssword, &frmMenu::mnuStrumentiCambiaPassword_Click);
    mnuStrumentiGestisci = Voce(mnuStrumenti, QStringLiteral("Gestisci liste"), &frmMenu::mnuStrumentiGestisci_Click);
    mnuStrumentiAzzera = mnuStrumenti->addMenu(QStringLiteral("Azzera lista"));
    mnuStrumentiAzzeraAmici =
        Voce(mnuStrumentiAzzera, QStringLiteral("Amici"), &frmMenu::mnuStrumentiAzzeraAmici_Click);
    mnuStrumentiAzzeraNera = Voce(mnuStrumentiAzzera, QStringLiteral("Nera"), &frmMenu::mnuStrumentiAzzeraNera_Click);
    mnuStrumentiLog = Voce(mnuStrumenti, DefScritte::frmMenu::InviaReport, &frmMenu::mnuStrumentiLog_Click);
    mnuStrumentiSito = Voce(mnuStrumenti, DefScritte::frmMenu::VisitaSito, &frmMenu::mnuStrumentiSito_Click);
    const std::pair<QAction*, const char*> nomi[] = {
        {mnuStrumentiCambiaImmagine, "mnuStrumentiCambiaImmagine"},
        {mnuStrumentiCancAvatar, "mnuStrumentiCancAvatar"},
        {mnuStrumentiCambiaPassword, "mnuStrumentiCambiaPassword"},
        {mnuStrumentiGestisci, "mnuStrumentiGestisci"},
        {mnuStrumentiAzzeraAmici, "mnuStrumentiAzzeraAmici"},
        {mnuStrumentiAzzeraNera, "mnuStrumentiAzzeraNera"},
        {mnuStrumentiLog, "mnuStrumentiLog"},
        {mnuStrumentiSito, "mnuStrumentiSito"},
    };
    for (const auto& [voce, nome] : nomi)
        voce->setObjectName(QString::fromLatin1(nome));
}

void frmMenu::CostruisciAltri()
{
    using namespace DefScritte;
    mnuAiuto = new QMenu(frmMain::Aiuto, this);
    mnuAiutoAbout = Voce(mnuAiuto, DefScritte::frmMenu::InfoSu, &frmMenu::mnuAiutoAbout_Click);
    mnuAiutoAbout->setObjectName(QStringLiteral("mnuAiutoAbout"));

    // Never opened; the item has no handler.
    mnuComunicazioni = new QMenu(QStringLiteral("Comunicazioni"), this);
    mnuComunicazioniGestisci = mnuComunicazioni->addAction(DefScritte::frmMenu::GestisciCom);

    mnuClassifica = new QMenu(QStringLiteral("Classifica"), this);
    mnuClassificaConsulta = Voce(mnuClassifica, QStringLiteral("Consulta"), &frmMenu::mnuClassificaConsulta_Click);
    mnuClassificaAzzera = Voce(mnuClassifica, QStringLiteral("Azzera"), &frmMenu::mnuClassificaAzzera_Click);
    mnuClassificaConsulta->setObjectName(QStringLiteral("mnuClassificaConsulta"));
    mnuClassificaAzzera->setObjectName(QStringLiteral("mnuClassificaAzzera"));

    mnuMail = new QMenu(QStringLiteral("Messaggi"), this);
    mnuMailInvia = Voce(mnuMail, QStringLiteral("Invia messaggio"), &frmMenu::mnuMailInvia_Click);
    mnuMailVedi = Voce(mnuMail, QStringLiteral("Vedi messaggi"), &frmMenu::mnuMailVedi_Click);
    mnuMailDisattiva = VoceSpunta(mnuMail, QStringLiteral("Disattiva messaggi"), &frmMenu::mnuMailDisattiva_Click);
    mnuMailInvia->setObjectName(QStringLiteral("mnuMailInvia"));
    mnuMailVedi->setObjectName(QStringLiteral("mnuMailVedi"));
    mnuMailDisattiva->setObjectName(QStringLiteral("mnuMailDisattiva"));
}

// Options and the settings file.

Impostazioni::Opzioni frmMenu::OpzioniAttuali() const
{
    // The ticks supply most values, but the deck, the card scale and the font percentage come from
    // globals and Ricordami from the main window. A handler that changes one of those must update
    // its source before it calls SaveOptions.
    Impostazioni::Opzioni o;
    o.NoAnimazioni = mnuOpzioniNoAnim->isChecked();
    o.NoSuoni = mnuOpzioniNoSuoni->isChecked();
    o.NoTrilli = mnuOpzioniNoTrilli->isChecked();
    o.NoAvatar = mnuOpzioniNoAvatar->isChecked();
    o.NoTutorial = mnuOpzioniTutorial->isChecked();
    o.NoAvvisiTavolo = mnuOpzioniAvvisi->isChecked();
    o.Carte = Generale::TipoCarte;
    o.Ricordami = ServiziPrincipali::Attuali().StatoRicordami();
    o.ScalaCarte = modGestione::ScalaCarte;
    o.RiordinaCarte = mnuOpzioniRiordCarte->isChecked();
    o.OrdineCarte = mnuOpzioniOrdineCarte->isChecked();
    // With no background ticked, 0 stands; if several were ticked, the lowest would count.
    o.Sfondo = 0;
    for (int i = 0; i < 4; ++i) {
        if (mnuOpzioniSfondoTipo[i]->isChecked()) {
            o.Sfondo = static_cast<int16_t>(i);
            break;
        }
    }
    o.PercentualeFont = Generale::PercentualeFont;
    return o;
}

void frmMenu::ApplicaOpzioni(const Impostazioni::Opzioni& o)
{
    // Only sets state: no handler runs, so loading the options neither saves them again nor shows
    // a message.
    mnuOpzioniNoAnim->setChecked(o.NoAnimazioni);
    mnuOpzioniNoSuoni->setChecked(o.NoSuoni);
    mnuOpzioniNoAvatar->setChecked(o.NoAvatar);
    mnuOpzioniTutorial->setChecked(o.NoTutorial);
    mnuOpzioniRiordCarte->setChecked(o.RiordinaCarte);
    mnuOpzioniOrdineCarte->setChecked(o.OrdineCarte);
    mnuOpzioniNoTrilli->setChecked(o.NoTrilli);
    mnuOpzioniAvvisi->setChecked(o.NoAvvisiTavolo);
    Generale::PercentualeFont = o.PercentualeFont;
    Generale::DimFontChat = Impostazioni::DimFontChat(Generale::DimFontBaseEffettiva(), o.PercentualeFont);
    // 120 gives (120 - 80) / 20 = 2, the third item. The division drops the remainder, so 90 gives
    // 0. The range test keeps a value such as 160, which gives 4, from reading past the four
    // items.
    const int voceFont = (o.PercentualeFont - 80) / 20;
    if (voceFont >= 0 && voceFont < 4)
        mnuOpzioniChatDim[voceFont]->setChecked(true);
    Generale::TipoCarte = o.Carte;
    // A stored number outside 0 to 2 leaves all three items unticked, while TipoCarte keeps it as
    // read. The background loop below treats its own number alike, except that nothing else holds
    // it, so the next save writes 0.
    for (int i = 0; i < 3; ++i)
        mnuOpzioniCarteTipo[i]->setChecked(i == o.Carte);
    for (int i = 0; i < 4; ++i)
        mnuOpzioniSfondoTipo[i]->setChecked(i == o.Sfondo);
    modGestione::ScalaCarte = o.ScalaCarte;
}

Impostazioni::Lettura frmMenu::CaricaOpzioni()
{
    const Impostazioni::Lettura lettura = Impostazioni::Leggi();
    ApplicaOpzioni(lettura.opzioni);
    // SaveOptions writes this name back together with the options, so it has to be taken over
    // here, or the next save would store whatever the global held before.
    Generale::UltimoUtente = lettura.Username;
    // Returned whole because not everything is applied here: Ricordami, for one, is left to the
    // caller.
    return lettura;
}

bool frmMenu::SaveOptions()
{
    // Both kinds of failure end in false and no exception leaves: a file that cannot be written is
    // only noted, while an exception is shown to the user. What is written is the state at this
    // moment, so callers make their change first.
    try {
        Sala().ResettaMenu();
        const bool scritte = Impostazioni::Scrivi(OpzioniAttuali(), Generale::UltimoUtente);
        if (!scritte)
            Generale::AnnotaSviluppo(
                QStringLiteral("Impostazioni: il file %1 non si può scrivere.").arg(Impostazioni::FileImpostazioni()));
        return scritte;
    } catch (...) {
        const ErroreVB errore = ComeErroreVB(std::current_exception());
        MessaggioDiSistema::Mostra(QString::number(errore.Numero) + QLatin1Char('\n') + errore.Descrizione,
                                   QString::fromLatin1(NomeProdotto));
        return false;
    }
}

void frmMenu::Spunta(QAction* voce)
{
    // This is where a tick really changes, since Collega has undone Qt's own flip. For an unticked
    // item that is clicked, Qt ticks it, Collega unticks it and this ticks it again. A handler
    // that omits this call leaves the tick as it was.
    voce->setChecked(!voce->isChecked());
}

void frmMenu::InvertiESalva(QAction* voce)
{
    Sala().ResettaMenu();
    Spunta(voce);
    // Must come after the flip: SaveOptions reads the ticks, so called earlier it would store the
    // old value.
    SaveOptions();
}

void frmMenu::mnuOpzioniSfondoTipo_Click(int Index)
{
    Sala().ResettaMenu();
    // The group is kept exclusive by hand. With Index 2 only the third item is ticked, and
    // choosing the item already ticked leaves it ticked.
    for (int i = 0; i < 4; ++i)
        mnuOpzioniSfondoTipo[i]->setChecked(i == Index);
    Messaggio(QStringLiteral("Sfondo caricato") + ACapo +
                  QStringLiteral("(il nuovo sfondo non viene applicato ai tavoli già aperti)"),
              nullptr);
    SaveOptions();
}

void frmMenu::mnuOpzioniCarteTipo_Click(int Index)
{
    Sala().ResettaMenu();
    // Kept so that a failed load can be undone. OpzioniAttuali takes the deck from TipoCarte, so
    // without putting it back the next change of any option would save the deck that did not load.
    const int16_t prima = Generale::TipoCarte;
    Generale::TipoCarte = static_cast<int16_t>(Index);
    for (int i = 0; i < 3; ++i)
        mnuOpzioniCarteTipo[i]->setChecked(i == Index);
    if (!ServiziTavoli::Attuali().CaricaCarte(Generale::TipoCarte)) {
        // A deck that is missing, or missing some faces, would leave a mix of two decks on the
        // table: the deck in use is loaded again whole, stays the choice and nothing is saved.
        Generale::TipoCarte = prima;
        for (int i = 0; i < 3; ++i)
            mnuOpzioniCarteTipo[i]->setChecked(i == prima);
        ServiziTavoli::Attuali().CaricaCarte(prima);
        Messaggio(QStringLiteral("Impossibile caricare le carte selezionate: i loro disegni mancano o non si "
                                 "leggono. Restano le carte di prima."),
                  nullptr);
        return;
    }
    Messaggio(DefScritte::frmMenu::CarteCaricate, nullptr);
    SaveOptions();
}

void frmMenu::mnuOpzioniDimCarte_Click()
{
    Sala().ResettaMenu();
    // Nothing is saved here; the scale in modGestione::ScalaCarte reaches the file with the next
    // SaveOptions.
    ServiziTavoli::Attuali().MostraDimCarte();
}

void frmMenu::mnuOpzioniRiordCarte_Click()
{
    InvertiESalva(mnuOpzioniRiordCarte);
}

void frmMenu::mnuOpzioniOrdineCarte_Click()
{
    InvertiESalva(mnuOpzioniOrdineCarte);
}

void frmMenu::mnuOpzioniAvvisi_Click()
{
    InvertiESalva(mnuOpzioniAvvisi);
}

void frmMenu::mnuOpzioniNoAnim_Click()
{
    InvertiESalva(mnuOpzioniNoAnim);
}

void frmMenu::mnuOpzioniNoTrilli_Click()
{
    InvertiESalva(mnuOpzioniNoTrilli);
}

void frmMenu::mnuOpzioniNoSuoni_Click()
{
    InvertiESalva(mnuOpzioniNoSuoni);
}

void frmMenu::mnuOpzioniNoAvatar_Click()
{
    InvertiESalva(mnuOpzioniNoAvatar);
    // The option is already flipped and saved at this point, so a table that fails does not undo
    // it. Slots with ID -1 are passed over.
    for (int slot = 0; slot < Generale::NumeroSlotTavoli; ++slot) {
        if (Generale::IDTavoli[slot] == -1)
            continue;
        // A slot whose window has just gone is skipped; the others still follow the option.
        try {
            // 255 lies outside the seat numbers, 0 to 9, that the per-table handlers pass to the
            // same method.
            Generale::Tavolo(slot).DisattivaAvatar(255);
        } catch (const ErroreVB& errore) {
            Generale::AnnotaSviluppo(
                QStringLiteral("Avatar del tavolo %1 non aggiornati: errore %2.").arg(slot).arg(errore.Numero));
        }
    }
}

void frmMenu::mnuOpzioniTutorial_Click()
{
    // Does not go through InvertiESalva, but SaveOptions still calls ResettaMenu before it writes.
    Spunta(mnuOpzioniTutorial);
    SaveOptions();
}

void frmMenu::mnuOpzioniChatDim_Click(int Index)
{
    Sala().ResettaMenu();
    for (QAction* voce : mnuOpzioniChatDim)
        voce->setChecked(false);
    mnuOpzioniChatDim[Index]->setChecked(true);
    // Index 3 gives 140, the largest value, which fits in the uint8_t. The chat size is then
    // worked out from the base size and this percentage, not from the previous chat size, so
    // repeated choices do not add up.
    Generale::PercentualeFont = static_cast<uint8_t>(80 + 20 * Index);
    Generale::DimFontChat = Impostazioni::DimFontChat(Generale::DimFontBaseEffettiva(), Generale::PercentualeFont);
    // ApplicaOpzioni only sets the globals; a choice made from the menu is also handed to the
    // lobby.
    Sala().ImpostaFontChat(Generale::DimFontChat);
    SaveOptions();
}

void frmMenu::mnuOpzioniSalva_Click()
{
    SaveOptions();
}

// The per-table switches.

void frmMenu::mnuGiocatoriEsciTavolo_Click()
{
    Generale::Tavolo(IndiceForm).AttivaChiudiTavolo();
}

void frmMenu::mnuGiocatoriChatO_Click()
{
    // Only the tick changes: nothing is sent or saved, so the tick itself is the state that others
    // have to read. The same holds for the two chat handlers below.
    Spunta(mnuGiocatoriChatO);
}

void frmMenu::mnuGiocatoriChatG_Click(int Index)
{
    Spunta(mnuGiocatoriChatG[Index]);
}

void frmMenu::mnuGiocatoriChatTutti_Click()
{
    // Leaves the items of the single players as they are, unlike the avatar command for all, which
    // sets each of them.
    Spunta(mnuGiocatoriChatTutti);
}

void frmMenu::mnuGiocatoriAvatarG_Click(int Index)
{
    // Flipped before the table is called, so that a table looking at this item finds the new
    // state.
    Spunta(mnuGiocatoriAvatarG[Index]);
    Generale::Tavolo(IndiceForm).DisattivaAvatar(static_cast<int16_t>(Index));
}

void frmMenu::mnuGiocatoriAvatarTutti_Click()
{
    Spunta(mnuGiocatoriAvatarTutti);
    // Read after the flip. The seats are all set to this one value rather than flipped one by one,
    // so a mixed group becomes uniform.
    const bool spunta = mnuGiocatoriAvatarTutti->isChecked();
    // Items and the window's seats by game kind; Burraco (2) is the only one this client plays, and
    // the kinds without a player count of their own change nothing.
    int ultimo = 0;
    int scarto = 0;
    // ultimo is the last item to set and scarto turns an item number into a seat number. Kind 4
    // sets items 1 and 2 for seats 1 and 2; kind 5 sets the same items for seats 0 and 1. For
    // kinds 1 and 2 the table itself gives the number of players.
    switch (CheGioco) {
    case 1:
    case 2:
        ultimo = Generale::Tavolo(IndiceForm).NumeroGiocatori;
        break;
    case 3:
        ultimo = 4;
        break;
    case 4:
        ultimo = 2;
        break;
    case 5:
        ultimo = 2;
        scarto = -1;
        break;
    default:
        return;
    }
    // The limit of 9 protects the item array should the table report more players than there are
    // items.
    for (int k = 1; k <= ultimo && k <= 9; ++k) {
        mnuGiocatoriAvatarG[k]->setChecked(spunta);
        Generale::Tavolo(IndiceForm).DisattivaAvatar(static_cast<int16_t>(k + scarto));
    }
}

void frmMenu::SettaGiocatore(int k, const QString& nick)
{
    // Numbers without an item are ignored, so the arrays are not read outside 1 to 9.
    if (k < 1 || k > 9)
        return;
    // Sets caption and visibility in both submenus; the ticks of the seat stay as they were.
    for (QAction* voce : {mnuGiocatoriChatG[k], mnuGiocatoriAvatarG[k]}) {
        voce->setText(ComeTesto(nick));
        voce->setVisible(true);
    }
}

// The user tools menu.

void frmMenu::ImpostaStrumentiStaff(uint8_t tipoUtente)
{
    // The order of the two loops matters. For a moderator the first shows all nine items and the
    // second hides three again, leaving six; staff keep all nine. The other way round, the first
    // loop would show moderators the three items meant for staff.
    const bool visibili = tipoUtente == Moderatore || tipoUtente == Staff;
    for (QAction* voce : {mnuToolBan, mnuToolChat, mnuToolChatPubblica, mnuToolStealth, mnuToolGreatKick, mnuToolKick,
                          mnuToolModTipo, mnuToolNoBan, mnuToolNoChat})
        voce->setVisible(visibili);
    // Banning an account and changing a user's kind are the staff's alone.
    for (QAction* voce : {mnuToolBan, mnuToolNoBan, mnuToolModTipo})
        voce->setVisible(tipoUtente == Staff);
}

void frmMenu::ApriSotto(QMenu* menu, const QWidget* controllo)
{
    if (!menu || !controllo)
        return;
    // (0, height) is the lower left corner of the control, so the menu drops down right below it.
    // popup returns at once without waiting for a choice.
    menu->popup(controllo->mapToGlobal(QPoint(0, controllo->height())));
}

bool frmMenu::ApriStrumentiUtente(const QPoint& puntoSchermo)
{
    // Guests get no user menu, and false tells the caller that nothing was opened.
    if (Generale::TipoUtente == Ospite)
        return false;
    // popup emits aboutToShow, so MenuAperto runs before any item can be chosen. The user meant
    // must therefore be selected in the list before this call.
    mnuTool->popup(puntoSchermo);
    return true;
}

void frmMenu::Moderazione(const std::function<void()>& comando)
{
    // The items are hidden from everybody else, and the command asks again: a stale menu or a
    // kind changed after the login must not reach the server.
    if (!PuoModerare()) {
        // The refusal is noted without a message to the user, and the command is not run.
        Generale::AnnotaSviluppo(
            QStringLiteral("Comando di moderazione rifiutato: l'utente non è moderatore né staff."));
        return;
    }
    comando();
}

void frmMenu::ChiediZeroUno(const QString& prompt, const QString& titolo, Generale::AzioneClient azione)
{
    // Starts with "0". An empty answer counts as a cancel and ends quietly, while anything other
    // than 0 or 1, such as "2", gets a message and is not asked again.
    const QString risposta = InputDiSistema::Chiedi(prompt, titolo, QStringLiteral("0"));
    if (risposta.isEmpty())
        return;
    if (risposta != QLatin1String("0") && risposta != QLatin1String("1")) {
        Messaggio(QStringLiteral("Il valore inserito non è valido."), this);
        return;
    }
    // The answer may have come after a log-out or a change of kind.
    if (!PuoModerare())
        return;
    // Any action other than PacStealth sends the public chat request, so a third use of this
    // method needs its own branch here. The conversion in the first branch gives both a common
    // type.
    Invia(azione == PacStealth ? Messaggi::Messaggio(Messaggi::Stealth(risposta)) : Messaggi::ChatPubblica(risposta));
}

// This command and the five after it do not go through Moderazione: they are meant for every user
// who can open the menu, not just for moderators and staff.
void frmMenu::mnuToolProfilo_Click()
{
    Sala().MostraProfilo();
}

void frmMenu::mnuToolTrillo_Click()
{
    Sala().InviaTrillo();
}

void frmMenu::mnuToolAmico_Click()
{
    Sala().AddAmico();
}

void frmMenu::mnuToolNoAmico_Click()
{
    Sala().RemoveAmico();
}

void frmMenu::mnuToolNemico_Click()
{
    Sala().AddNemico();
}

void frmMenu::mnuToolNoNemico_Click()
{
    Sala().RemoveNemico();
}

void frmMenu::mnuToolStealth_Click()
{
    // Moderazione runs the lambda before it returns and does not keep it, so capturing this raises
    // no question of lifetime.
    Moderazione([this] {
        ChiediZeroUno(QStringLiteral("Attiva o diattiva stealth mode (0=disattiva, 1=attiva)"),
                      QStringLiteral("Stealth mode"), PacStealth);
    });
}

void frmMenu::mnuToolKick_Click()
{
    Moderazione([] { Sala().KickTavolo(); });
}

void frmMenu::mnuToolNoChat_Click()
{
    Moderazione([] { Sala().BannaChat(); });
}

void frmMenu::mnuToolChat_Click()
{
    Moderazione([] { Sala().DebannaChat(); });
}

void frmMenu::mnuToolBan_Click()
{
    Moderazione([] { Sala().Bannalo(); });
}

void frmMenu::mnuToolNoBan_Click()
{
    Moderazione([] { Sala().Debannalo(); });
}

void frmMenu::mnuToolModTipo_Click()
{
    Moderazione([] { Sala().ModificaTipoUtente(); });
}

void frmMenu::mnuToolChatPubblica_Click()
{
    Moderazione([this] {
        ChiediZeroUno(DefScritte::TestoChatPubblica, DefScritte::frmListaUtenti::DisabilitaChat, PacChatPubblica);
    });
}

void frmMenu::mnuToolGreatKick_Click()
{
    Moderazione([] { Sala().KickServer(QString(), QString()); });
}

// The account's tools.

bool frmMenu::PuoCambiareAvatar()
{
    // Shows the reason for a refusal itself, so callers only have to stop on false. Kinds 0 and 1
    // are refused, each with its own text; the others pass.
    if (Generale::TipoUtente == Ospite) {
        Messaggio(DefScritte::frmListaUtenti::OpzioneNonPerOspiti, Lobby());
        return false;
    }
    if (Generale::TipoUtente == Turista) {
        Messaggio(DefScritte::frmMenu::OpzioneNonPerTuristi + ACapo + DefScritte::dichiaro::AbbonatiNoLimitazioni,
                  Lobby());
        return false;
    }
    return true;
}

void frmMenu::mnuStrumentiCambiaImmagine_Click()
{
    Sala().SetTimerLista(-2);
    Sala().ResettaMenu();
    // Asked before the user's kind, so that someone who is not logged in is told about the login
    // and not about the limits of guests.
    if (!Generale::flgLoggato) {
        Messaggio(DefScritte::frmMain::NoFattoLogin, ServiziPrincipali::Attuali().Finestra());
        return;
    }
    if (PuoCambiareAvatar())
        ServiziComunita::Attuali().MostraUploadImmagine();
}

void frmMenu::mnuStrumentiCancAvatar_Click()
{
    Sala().SetTimerLista(-2);
    Sala().ResettaMenu();
    if (!Generale::flgLoggato) {
        Messaggio(DefScritte::Generico::NonHaiLogin, ServiziPrincipali::Attuali().Finestra());
        return;
    }
    if (PuoCambiareAvatar())
        Invia(Messaggi::CancellaAvatar());
}

void frmMenu::mnuStrumentiCambiaPassword_Click()
{
    Sala().ResettaMenu();
    if (!Generale::flgLoggato) {
        Messaggio(DefScritte::Generico::NonHaiLogin, ServiziPrincipali::Attuali().Finestra());
        return;
    }
    // The visitor is recognised by nick here, not by TipoUtente as for the avatar commands, so a
    // Turista, refused there, can go on to change the password.
    if (Generale::NickUtente == ServiziPrincipali::Attuali().UtenteVisitatore()) {
        Messaggio(DefScritte::frmListaUtenti::OpzioneNonPerOspiti, Lobby());
        return;
    }
    ServiziTavoli::Attuali().CambiaPassword();
}

void frmMenu::mnuStrumentiGestisci_Click()
{
    Sala().ResettaMenu();
    Sala().MostraListe();
}

void frmMenu::mnuStrumentiAzzeraAmici_Click()
{
    Sala().ResettaMenu();
    // Kinds 0 and 1 end here without a message, unlike the avatar commands, which explain the
    // refusal.
    if (Generale::TipoUtente < 2)
        return;
    // The first argument chooses the list: 0 for the friends here, 1 for the black list in the
    // next handler. The rest of the two requests is the same.
    Invia(Messaggi::ModificaLista(0, 2, QString()));
}

void frmMenu::mnuStrumentiAzzeraNera_Click()
{
    Sala().ResettaMenu();
    if (Generale::TipoUtente < 2)
        return;
    Invia(Messaggi::ModificaLista(1, 2, QString()));
}

void frmMenu::mnuStrumentiLog_Click()
{
    Sala().ResettaMenu();
    // The lambda only supplies the shared report window when it has to be created.
    Generale::Mostra(&FinestraUnica<frmReport>::Istanza([] { return new frmReport; }), false, 0, nullptr);
}

void frmMenu::mnuStrumentiSito_Click()
{
    Sala().ResettaMenu();
    ServiziPrincipali::Attuali().OpenBrowser(DefScritte::UrlPagine);
}

// Help, ranking and messages.

void frmMenu::mnuAiutoAbout_Click()
{
    Sala().ResettaMenu();
    // QStringLiteral needs the version macro to expand to a string literal; without a definition
    // from the build this does not compile.
    Messaggio(DefScritte::frmMenu::InfoApp + ACapo + DefScritte::frmMenu::Versione + QLatin1Char(' ') +
                  QStringLiteral(TESSIMORA_VERSIONE) + ACapo + ACapo +
                  QStringLiteral("Sviluppato dal gruppo di Tessimora."),
              Lobby());
}

void frmMenu::mnuClassificaConsulta_Click()
{
    Sala().ResettaMenu();
    ServiziPrincipali::Attuali().OpenBrowser(modGestione::IndirizzoClassifiche);
}

void frmMenu::mnuClassificaAzzera_Click()
{
    using DefScritte::Generico::No;
    using DefScritte::Generico::Yes;
    Sala().ResettaMenu();
    if (Generale::TipoUtente == Ospite) {
        Messaggio(DefScritte::frmListaUtenti::OpzioneNonPerOspiti, Lobby());
        return;
    }
    const QString domanda = DefScritte::Generico::VuoiAzzerareClassifica + QStringLiteral(" (") + Yes +
                            QLatin1Char('/') + No + QLatin1Char(')');
    // Repeats until the answer is one of the two words, compared without regard to case. The box
    // starts with the word for no, so pressing Enter straight away cancels. An empty answer means
    // the box was cancelled, closed or could not be shown, and must end the loop, or the question
    // would come back without end.
    for (;;) {
        const QString risposta = Generale::ChiediTesto(domanda, No, false, Lobby()).toLower();
        if (risposta == No.toLower()) {
            Messaggio(DefScritte::Generico::OperazioneAnnullata, Lobby());
            return;
        }
        if (risposta == Yes.toLower()) {
            Invia(Messaggi::AzzeraClassifica(2));
            return;
        }
        if (risposta.isEmpty())
            return;
    }
}

void frmMenu::mnuMailInvia_Click()
{
    Sala().ResettaMenu();
    ServiziComunita::Attuali().MostraInviaMail();
}

void frmMenu::mnuMailVedi_Click()
{
    Sala().ResettaMenu();
    ServiziComunita::Attuali().MostraVediMail();
}

void frmMenu::mnuMailDisattiva_Click()
{
    // Collega has already put the tick back, so isChecked() below gives the state before the
    // click: a ticked item sends 1, an unticked one 0. On the shared menu the tick then moves
    // through the listener registered in Predefinita.
    Sala().ResettaMenu();
    // The check follows the server's answer, not the click.
    Invia(Messaggi::DisattivaMessaggi(mnuMailDisattiva->isChecked() ? 1 : 0));
}
