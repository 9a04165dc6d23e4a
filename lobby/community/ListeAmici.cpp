#include "lobby/community/ListeAmici.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Liste.h"
#include "lobby/community/frmListe.h"
#include "platform/Errore.h"
#include "platform/Finestre.h"
#include "protocol/Generale_Ricezione.h"
#include "ui/Generale_Finestre.h"
#include "ui/Generale_Messaggi.h"

namespace {

constexpr int16_t TipoListaAmici = 158;
constexpr int16_t TipoModificaLista = 159;
constexpr uint8_t OpAzzera = 2;
constexpr uint8_t TipoTurista = 1;

QWidget* Sala()
{
    return ArrediLobby::Attuali().Finestra();
}

void Avviso(const QString& testo)
{
    Generale::MostraMessaggioDalServer(testo, Sala(), false, false, -1, 0);
}

} // namespace

ListeAmici::~ListeAmici()
{
    delete finestra_.data();
}

QString ListeAmici::Selezionato()
{
    // The menu's user first: a users list that comes meanwhile and refills the grid does not
    // redirect the command.
    const QString delMenu = ModerazioneLobby::Attuali().UtenteDelMenu();
    return delMenu.isEmpty() ? ElenchiLobby::Attuali().UtenteDellaRiga() : delMenu;
}

void ListeAmici::AggiornaUtenti()
{
    // Through the users grid, which remembers the user of its current row first: the answer,
    // where the change may have moved that user, selects them again.
    ElenchiLobby::Attuali().AggiornaUtenti();
}

void ListeAmici::DopoComando()
{
    if (Generale::TipoUtente == TipoTurista)
        AggiornaUtenti();
}

void ListeAmici::SvuotaListe()
{
    Generale::SvuotaListe();
    if (finestra_)
        finestra_->close();
}

void ListeAmici::MostraListe()
{
    if (finestra_) {
        finestra_->CaricaListe();
        Generale::PortaInPrimoPiano(finestra_);
        return;
    }
    finestra_ = new frmListe;
    Finestre::CentraSulloSchermo(finestra_);
    Generale::Mostra(finestra_, true, 0, Sala());
}

void ListeAmici::AddAmico()
{
    const QString nick = Selezionato();
    if (nick.isEmpty())
        return;
    if (Generale::NumeroAmici() >= MassimoAmici) {
        QString testo = DefScritte::frmListaUtenti::MaxAmici;
        // The key has no text of its own: without the language file the box would be empty.
        if (testo.isEmpty())
            testo = QStringLiteral("Hai raggiunto il numero massimo di 50 amici nella tua lista.");
        Generale::MostraMessaggio(testo, Sala(), false, false, -1, 0);
        return;
    }
    Generale::AggiungiAmico(nick);
    DopoComando();
}

void ListeAmici::RemoveAmico()
{
    const QString nick = Selezionato();
    if (nick.isEmpty() || Generale::NumeroAmici() == 0)
        return;
    Generale::TogliAmico(nick);
    DopoComando();
}

void ListeAmici::AddNemico()
{
    const QString nick = Selezionato();
    if (nick.isEmpty())
        return;
    Generale::AggiungiNemico(nick);
    DopoComando();
}

void ListeAmici::RemoveNemico()
{
    const QString nick = Selezionato();
    if (nick.isEmpty() || Generale::NumeroNemici() == 0)
        return;
    Generale::TogliNemico(nick);
    DopoComando();
}

void ListeAmici::GestisciPacchetti(int32_t LPacchetto, int16_t IdAzione, const QByteArray& lista)
{
    bool letto = false;
    try {
        letto = GestisciListe(IdAzione, lista);
    } catch (...) {
        throw PassaErrore(ComeErroreVB(std::current_exception()), QStringLiteral("GestisciPacchetti"));
    }
    if (!letto)
        PacchettiLobby::GestisciPacchetti(LPacchetto, IdAzione, lista);
}

bool ListeAmici::GestisciListe(int16_t IdAzione, const QByteArray& lista)
{
    int32_t cursore = Protocollo::LunghezzaTestata;
    if (IdAzione == TipoListaAmici) {
        const uint8_t quale = Generale::LeggiByte(lista, cursore);
        const uint8_t quanti = Generale::LeggiByte(lista, cursore);
        // Every nick is read before the list is touched: a list cut short changes nothing.
        QStringList nicks;
        nicks.reserve(quanti);
        for (int i = 0; i < quanti; ++i)
            nicks << Generale::LeggiStringa(lista, cursore);
        Generale::SostituisciLista(quale, nicks);
        return true;
    }
    if (IdAzione != TipoModificaLista)
        return false;
    const uint8_t quale = Generale::LeggiByte(lista, cursore);
    const uint8_t operazione = Generale::LeggiByte(lista, cursore);
    // A clear names nobody: its nick may be left out.
    const QString nick =
        operazione == OpAzzera && cursore >= lista.size() ? QString() : Generale::LeggiStringa(lista, cursore);
    switch (Generale::ApplicaModifica(quale, operazione, nick)) {
    case Generale::EsitoModifica::AmiciAzzerati:
        Avviso(QStringLiteral("Lista amici azzerata"));
        break;
    case Generale::EsitoModifica::NemiciAzzerati:
        Avviso(QStringLiteral("Lista nera azzerata"));
        break;
    default:
        break;
    }
    if (Generale::flgAttesaListe) {
        Generale::flgAttesaListe = false;
        if (finestra_)
            finestra_->CaricaListe();
    } else {
        AggiornaUtenti();
    }
    return true;
}
