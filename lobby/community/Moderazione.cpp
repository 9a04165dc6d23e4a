/*
 * Turns a menu click on a user into at most one message to the server. A prompted command first
 * checks the own kind, then asks for the nick and any value it needs, puts a yes/no question, and
 * hands the result to a sender or sends it directly. The stages share bersaglio_: MenuAperto fills
 * it, the nick prompt proposes it, the senders fall back on it when given no nick, and a command
 * empties it on the way out. An empty, cancelled or unreadable answer ends the command with
 * nothing sent.
 */
#include "lobby/community/Moderazione.h"

#include "common/DefScritte.h"
#include "common/Generale.h"
#include "common/Generale_Errori.h"
#include "common/Generale_Invio.h"
#include "common/MessaggiClient.h"
#include "platform/InputDiSistema.h"
#include "ui/Generale_Messaggi.h"

#include <QVariant>

namespace {

using Generale::AzioneClient;

constexpr uint8_t Moderatore = 4;
constexpr uint8_t Staff = 5;

// The server takes the days as a 16-bit signed number and the kind as one of its six kinds.
constexpr int32_t MassimoGiorni = 32767;
constexpr int32_t MassimoTipo = 5;

const QString ACapo = QStringLiteral("\r\n");

bool PuoModerare()
{
    // Being logged in counts as much as the kind: after a log-out the test fails even if
    // TipoUtente still holds 4 or 5.
    return Generale::flgLoggato && (Generale::TipoUtente == Moderatore || Generale::TipoUtente == Staff);
}

bool PuoAmministrare()
{
    return Generale::flgLoggato && Generale::TipoUtente == Staff;
}

// Checks the own kind for `comando`; a refusal is only noted, the menu never offers it.
bool Ammesso(bool soloStaff, const char* comando)
{
    // soloStaff selects the stricter test, so a moderator (4) passes with false and is refused
    // with true.
    if (soloStaff ? PuoAmministrare() : PuoModerare())
        return true;
    Generale::AnnotaSviluppo(QStringLiteral("Moderazione: %1 rifiutato, l'utente (tipo %2) non è %3.")
                                 .arg(QLatin1String(comando))
                                 .arg(Generale::TipoUtente)
                                 .arg(soloStaff ? QStringLiteral("staff") : QStringLiteral("moderatore né staff")));
    return false;
}

// A whole number of digits, blanks around it allowed, not above `massimo`.
std::optional<int32_t> LeggiIntero(const QString& risposta, int32_t massimo)
{
    const QString t = risposta.trimmed();
    // Six digits at most keep toInt within 32 bits, so the comparison with massimo sees the real
    // number. Leading zeros count towards the six: "000030" reads as 30, "0000030" is refused.
    if (t.isEmpty() || t.size() > 6)
        return std::nullopt;
    // Only ASCII digits pass, so a sign, a decimal point or an inner blank refuses the whole
    // answer: "-1" and "1 0" give nothing, " 10 " gives 10.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int32_t valore = t.toInt();
    if (valore > massimo)
        return std::nullopt;
    return valore;
}

void Invia(const Messaggi::Messaggio& messaggio)
{
    Generale::Invia(messaggio);
}

QString PerGiorni(int16_t giorni)
{
    // 0 is the indefinite term, not a ban of no days, so the question must spell it out; 7 gives
    // "per 7 giorni".
    return giorni == 0 ? QStringLiteral("a tempo indeterminato") : QStringLiteral("per %1 giorni").arg(giorni);
}

// A command uses the menu's user once: a later call with no menu before it finds nobody.
struct Consumato
{
    // A reference to the member itself, so the destructor empties bersaglio_ on whichever return
    // the command takes, a refusal or a cancelled prompt included.
    QString& bersaglio;
    ~Consumato() { bersaglio.clear(); }
};

} // namespace

std::optional<uint8_t> Moderazione::LeggiTipo(const QString& risposta)
{
    const auto valore = LeggiIntero(risposta, MassimoTipo);
    // The limit of 5 has already been applied, so narrowing to 8 bits loses nothing.
    return valore ? std::optional<uint8_t>(uint8_t(*valore)) : std::nullopt;
}

std::optional<int16_t> Moderazione::LeggiGiorni(const QString& risposta)
{
    const auto valore = LeggiIntero(risposta, MassimoGiorni);
    // 32767 is the largest value of int16_t, so the cast keeps the number; an answer of 32768 has
    // been refused before it.
    return valore ? std::optional<int16_t>(int16_t(*valore)) : std::nullopt;
}

void Moderazione::MenuAperto()
{
    // The nick is copied rather than the row number, which would point at another user once the
    // grid is sorted again.
    bersaglio_ = ElenchiLobby::Attuali().UtenteDellaRiga();
}

QString Moderazione::Destinatario(const QString& chi) const
{
    // A nick passed in wins over the menu's user. The prompted commands pass the one typed, which
    // may differ from the one proposed.
    return chi.isEmpty() ? bersaglio_ : chi;
}

// The senders.

void Moderazione::BanUtente(const QString& chi, uint8_t effetto, int16_t tempo)
{
    const QString nick = Destinatario(chi);
    // The nick is tested first, so a call with nobody to act on ends without a refusal being
    // noted.
    if (nick.isEmpty() || !Ammesso(true, "BanUtente"))
        return;
    Invia(Messaggi::BanUtente(effetto, tempo, nick));
}

void Moderazione::BanCPU(const QString& chi, uint8_t effetto)
{
    const QString nick = Destinatario(chi);
    if (nick.isEmpty() || !Ammesso(true, "BanCPU"))
        return;
    Invia(Messaggi::BanCPU(effetto, nick));
}

void Moderazione::BanChat(const QString& chi, uint8_t effetto, int16_t tempo)
{
    const QString nick = Destinatario(chi);
    if (nick.isEmpty() || !Ammesso(false, "BanChat"))
        return;
    Invia(Messaggi::BanChat(effetto, tempo, nick));
}

void Moderazione::KickServer(const QString& chi, const QString&)
{
    // The menu's kick comes with no prompt: the question is the only thing between the click and
    // a user thrown off, so it names whom.
    const QString nick = Destinatario(chi);
    // Cleared before the question, not after: nick is already a copy, and a refusal or a "no" also
    // uses up the menu's user.
    bersaglio_.clear();
    if (nick.isEmpty() || !Ammesso(false, "KickServer"))
        return;
    if (!Conferma(QStringLiteral("Vuoi espellere l'utente %1 dal server di gioco?").arg(nick),
                  QStringLiteral("Espelli dal sever di gioco"), false))
        return;
    // Sent directly, so the check inside Conferma is the last one before the message goes.
    Invia(Messaggi::KickServer(nick));
}

void Moderazione::KickTavolo() {}

// The commands with prompts.

void Moderazione::Bannalo()
{
    // Declared first so that it is destroyed at the end of the command: ChiediNick still has to
    // read bersaglio_ as its proposal.
    const Consumato consumato{bersaglio_};
    const QString titolo = QStringLiteral("Ban utente");
    if (!Ammesso(true, "Bannalo"))
        return;
    const QString nick = ChiediNick(QStringLiteral("Quale utente vuoi bannare?"), titolo);
    if (nick.isEmpty())
        return;
    const auto giorni = ChiediGiorni(DefScritte::frmListaUtenti::PerQuantiGiorni + ACapo +
                                         QStringLiteral("NOTA BENE: per bannare a tempo indeterminato inserire 0"),
                                     titolo);
    // Tests whether there is an answer, not its value: 0 days is a valid answer and goes on as an
    // indefinite ban.
    if (!giorni)
        return;
    // The two-argument arg fills both places in one pass, so a "%2" inside the nick stays as
    // typed. Effect 1 is the ban.
    if (Conferma(QStringLiteral("Vuoi bannare l'utente %1 %2?").arg(nick, PerGiorni(*giorni)), titolo, true))
        BanUtente(nick, 1, *giorni);
}

void Moderazione::Debannalo()
{
    const Consumato consumato{bersaglio_};
    const QString titolo = QStringLiteral("Attiva utente");
    if (!Ammesso(true, "Debannalo"))
        return;
    const QString nick = ChiediNick(QStringLiteral("Quale utente vuoi riattivare?"), titolo);
    // Effect 0 enables the account again; the 0 days that go with it are no term here.
    if (!nick.isEmpty() && Conferma(QStringLiteral("Vuoi riattivare l'utente %1?").arg(nick), titolo, true))
        BanUtente(nick, 0, 0);
}

void Moderazione::BannaChat()
{
    const Consumato consumato{bersaglio_};
    using namespace DefScritte::frmListaUtenti;
    if (!Ammesso(false, "BannaChat"))
        return;
    const QString nick = ChiediNick(AChiTogliChat, DisabilitaChat);
    if (nick.isEmpty())
        return;
    const auto giorni = ChiediGiorni(PerQuantiGiorni + ACapo + NoChatTempoIndeterm, DisabilitaChat);
    if (!giorni)
        return;
    // For the chat ban 0 takes the chat away.
    if (Conferma(QStringLiteral("Vuoi togliere la chat all'utente %1 %2?").arg(nick, PerGiorni(*giorni)),
                 DisabilitaChat, false))
        BanChat(nick, 0, *giorni);
}

void Moderazione::DebannaChat()
{
    const Consumato consumato{bersaglio_};
    using namespace DefScritte::frmListaUtenti;
    if (!Ammesso(false, "DebannaChat"))
        return;
    const QString nick = ChiediNick(AChiAbilitiChat, AbilitaChat);
    // The chat's effect runs the other way from the account ban's: 1 gives the chat back, where 1
    // in BanUtente bans.
    if (!nick.isEmpty() && Conferma(QStringLiteral("Vuoi ridare la chat all'utente %1?").arg(nick), AbilitaChat, false))
        BanChat(nick, 1, 0);
}

void Moderazione::ModificaTipoUtente()
{
    const Consumato consumato{bersaglio_};
    const QString titolo = QStringLiteral("Modifica tipo utente");
    if (!Ammesso(true, "ModificaTipoUtente"))
        return;
    const QString nick = ChiediNick(QStringLiteral("Inserisci il nome dell'utente"), titolo);
    if (nick.isEmpty())
        return;
    const QString risposta = InputDiSistema::Chiedi(
        QStringLiteral("Inserisci il nuovo tipo dell'utente (0=ospite 1=turista 2=giocatore 3=organizzatore "
                       "4=moderatore 5=staff)"),
        titolo, QString());
    // Cancelling and leaving the box empty both end the command silently; only an answer that
    // cannot be read gets the message below.
    if (risposta.isEmpty())
        return;
    const auto tipo = LeggiTipo(risposta);
    if (!tipo) {
        Rifiuta(QStringLiteral("Il tipo utente deve essere un numero intero da 0 a 5."));
        return;
    }
    if (!Conferma(QStringLiteral("Vuoi cambiare il tipo dell'utente %1 in %2?").arg(nick).arg(*tipo), titolo, true))
        return;
    // No sender stands in between as with the bans, so this relies on the kind having been checked
    // again by Conferma just above.
    Invia(Messaggi::ModificaTipoUtente(uint8_t{*tipo}, nick));
}

// The prompts.

QString Moderazione::ChiediNick(const QString& prompt, const QString& titolo) const
{
    // Whatever the prompts wait for, the menu's user stays the one proposed.
    return InputDiSistema::Chiedi(prompt, titolo, bersaglio_).trimmed();
}

std::optional<int16_t> Moderazione::ChiediGiorni(const QString& prompt, const QString& titolo) const
{
    // The box opens with "0", so confirming it untouched means an indefinite term.
    const QString risposta = InputDiSistema::Chiedi(prompt, titolo, QStringLiteral("0"));
    // Only a truly empty answer is silent. Blanks alone get past this test, are trimmed to nothing
    // by LeggiGiorni and bring up the refusal.
    if (risposta.isEmpty())
        return std::nullopt;
    const auto giorni = LeggiGiorni(risposta);
    if (!giorni)
        Rifiuta(QStringLiteral("Il numero di giorni deve essere un numero intero da 0 a %1.").arg(MassimoGiorni));
    return giorni;
}

bool Moderazione::Conferma(const QString& domanda, const QString& titolo, bool soloStaff) const
{
    // The kind is checked after the answer and only on a yes, so declining never notes a refusal.
    return InputDiSistema::Conferma(domanda, titolo) && Ammesso(soloStaff, "la conferma");
}

void Moderazione::Rifiuta(const QString& testo) const
{
    Generale::MostraMessaggio(testo, ArrediLobby::Attuali().Finestra(), false, false, -1, 0);
}
