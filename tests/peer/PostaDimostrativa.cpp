/*
 * Answers the mail requests 92, 93 and 94 out of mailboxes held in memory, one for each nick.
 * Rispondi notes the link a request came by, then lists, reads, deletes or sends from the user's
 * own mailbox. A sent mail passes through Consegna, which files one copy with the sender and one
 * with the recipient and signals the link last noted for the recipient. CasellaDi makes a mailbox
 * at its first use, so a reference to one holds only until the next call that may make another.
 */
#include "tests/peer/PostaDimostrativa.h"

#include "tests/peer/GenteDimostrativa.h"
#include "tests/peer/MessaggiDimostrativi.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Dimostrazione;

namespace {

QByteArray Adesso(int giorniFa = 0, int oreFa = 0)
{
    return QDateTime::currentDateTime()
        .addDays(-giorniFa)
        .addSecs(-3600 * oreFa)
        .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
        .toLatin1();
}

// The key of both hashes: nicks that differ only in case share one mailbox and one link.
QByteArray Chiave(const QByteArray& nick)
{
    return nick.toLower();
}

} // namespace

PostaDimostrativa::Casella& PostaDimostrativa::CasellaDi(const QByteArray& nick)
{
    const QByteArray chiave = Chiave(nick);
    if (const auto trovata = caselle_.find(chiave); trovata != caselle_.end())
        return *trovata;
    // A first look finds a few mails waiting, the newest unread, and one sent before; oldest first,
    // as every mail that comes later is added at the end.
    Casella& c = caselle_[chiave];
    const struct
    {
        const char* chi;
        const char* oggetto;
        const char* testo;
        int giorni;
        bool letto;
    } attese[] = {
        {"Clotilde", "Grazie", "Grazie per la bella partita di ieri.", 5, true},
        {"Tancredi", "Re: Torneo di domenica", "Mi sono iscritto anch'io.\r\nIn bocca al lupo!", 2, true},
        {"Margherita", "Partita di stasera", "Ciao!\r\nCi vediamo alle nove al solito tavolo?\r\nMargherita", 0, false},
    };
    // Each copy of a mail takes its own id from one counter shared by all mailboxes: the first
    // mailbox made gets 1000 to 1002 here and 1003 for the sent mail below.
    for (const auto& a : attese)
        c.ricevuti.push_back({prossimoId_++, a.chi, nick, Adesso(a.giorni, 3), a.oggetto, a.testo, a.letto});
    c.inviati.push_back({prossimoId_++, nick, "Gualtiero", Adesso(3, 1), "Torneo di domenica",
                         "Ti va di fare coppia al torneo di domenica?", true});
    return c;
}

QByteArray PostaDimostrativa::Lista(const std::vector<Mail>& mail)
{
    QByteArray p;
    // The count travels in one byte, so at most 255 mails go out: of 300, entries 299 down to 45
    // are sent and the 45 oldest are left out.
    const size_t n = std::min<size_t>(mail.size(), 255);
    Byte(p, int(n));
    // The newest first.
    for (size_t i = 0; i < n; ++i) {
        const Mail& m = mail[mail.size() - 1 - i];
        Long(p, m.id);
        Stringa(p, m.mittente);
        Stringa(p, m.destinatario);
        Stringa(p, m.data);
        Byte(p, m.letto ? 1 : 0);
        Stringa(p, m.oggetto);
    }
    return Messaggio(161, p);
}

void PostaDimostrativa::Consegna(const QByteArray& mittente, const QByteArray& destinatario, const QByteArray& oggetto,
                                 const QByteArray& testo)
{
    const QByteArray data = Adesso();
    // CasellaDi is called anew for each copy, because making the recipient's mailbox may move the
    // sender's within the hash.
    CasellaDi(mittente).inviati.push_back({prossimoId_++, mittente, destinatario, data, oggetto, testo, true});
    CasellaDi(destinatario).ricevuti.push_back({prossimoId_++, mittente, destinatario, data, oggetto, testo, false});
    const auto collegato = collegati_.constFind(Chiave(destinatario));
    // The stored function may hold a plain pointer to the link, so it is called only while vivo
    // still points to a living object.
    if (collegato != collegati_.constEnd() && collegato->vivo)
        collegato->invia(Esito(96, 0));
}

bool PostaDimostrativa::Rispondi(const QByteArray& nick, QObject* collegamento, const Invia& invia, int azione,
                                 const QByteArray& m)
{
    if (azione != 92 && azione != 93 && azione != 94)
        return false;
    if (nick.isEmpty())
        return true;
    // Noted at each mail request, so the newest link of a nick replaces the one before; a user who
    // has made no mail request yet gets no mail mark.
    collegati_[Chiave(nick)] = {collegamento, invia};
    Casella& casella = CasellaDi(nick);
    switch (azione) {
    case 92:
        invia(Lista(LeggiByte(m, 8) == 1 ? casella.ricevuti : casella.inviati));
        break;
    case 94: {
        const int32_t id = LeggiLong(m, 8);
        const bool leggi = LeggiByte(m, 12) == 1;
        for (std::vector<Mail>* cartella : {&casella.ricevuti, &casella.inviati}) {
            for (auto i = cartella->begin(); i != cartella->end(); ++i) {
                if (i->id != id)
                    continue;
                if (!leggi) {
                    cartella->erase(i);
                    invia(Esito(94, 0));
                    return true;
                }
                QByteArray p;
                Stringa(p, i->mittente);
                Stringa(p, i->destinatario);
                Stringa(p, i->data);
                Byte(p, i->letto ? 1 : 0);
                Stringa(p, i->oggetto);
                Stringa(p, i->testo);
                // Set after the flag has gone into the reply, so the first reading still reports
                // the mail as unread.
                i->letto = true;
                invia(Messaggio(162, p));
                return true;
            }
        }
        // Gone meanwhile, deleted from another link.
        invia(Esito(94, 1));
        break;
    }
    case 93: {
        qsizetype da = 8;
        const QByteArray destinatario = Testo(m, da).trimmed();
        const QByteArray oggetto = Testo(m, da);
        const QByteArray testo = Testo(m, da);
        if (destinatario.isEmpty()) {
            invia(Esito(93, 1));
            break;
        }
        const Gente* giocatore = CercaGente(destinatario);
        const QByteArray nome = giocatore ? QByteArray(giocatore->nick) : destinatario;
        std::printf("Messaggio di %s a %s: %s\n", nick.constData(), nome.constData(), oggetto.constData());
        std::fflush(stdout);
        Consegna(nick, nome, oggetto, testo);
        invia(Esito(93, 0));
        // Every other mail to a demonstration player gets its answer, the first one always.
        if (giocatore && inviatiAiGiocatori_++ % 2 == 0) {
            const QByteArray risposta = oggetto.startsWith("Re:") ? oggetto : "Re: " + oggetto;
            // The nicks and subject are captured by value and Consegna looks up the link when the
            // timer fires, so the answer is stored even if the user's link has gone.
            QTimer::singleShot(AttesaRisposta, this, [this, nick, nome, risposta] {
                Consegna(nome, nick, risposta, "Ricevuto, grazie!\r\nA presto al tavolo.\r\n" + nome);
            });
        }
        break;
    }
    default:
        break;
    }
    return true;
}
