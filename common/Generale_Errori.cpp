#include "common/Generale_Errori.h"

#include "common/ControlloFTP.h"
#include "common/Generale.h"
#include "common/Generale_Tracce.h"
#include "common/Impostazioni.h"
#include "common/ServiziPrincipali.h"
#include "common/Versione.h"
#include "common/clsIni.h"
#include "platform/Cp1252.h"
#include "platform/Errore.h"
#include "platform/Eventi.h"
#include "platform/Percorsi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Generale {

QString TestoSegnalazione;
bool flgSegnalazione = false;
bool flgInvioLog = false;

namespace {

struct Segnalazione
{
    bool riconnetti = false;
    QString procedura;
    int32_t numero = 0;
    QString descrizione;
    QStringList righe;
};

// Reports asked for while one runs, filed after it. Bounded, so that a failure repeating in every
// event of a long upload cannot pile up without end.
constexpr qsizetype MassimoInAttesa = 10;
// Logs kept for a later upload while the log server cannot be reached; the oldest go first.
constexpr qsizetype MassimoConservati = 20;

QList<Segnalazione>& InAttesa()
{
    static QList<Segnalazione> inAttesa;
    return inAttesa;
}

QString& UltimoMomento()
{
    static QString momento;
    return momento;
}

QString CartellaLog()
{
    return Percorsi::CartellaCache();
}

QString Momento()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy_HH.mm.ss"));
}

// Two reports of the same second would have the same name on the server, and the second would
// replace the first: the later one waits for the next second.
QString MomentoNuovo()
{
    QString momento = Momento();
    while (momento == UltimoMomento()) {
        Eventi::Attendi(50);
        momento = Momento();
    }
    UltimoMomento() = momento;
    return momento;
}

void CompilaTesto(const Segnalazione& segnalazione)
{
    QStringList righe = {Versione::Testo(), segnalazione.procedura, QString::number(segnalazione.numero),
                         segnalazione.descrizione, segnalazione.righe.value(0)};
    for (qsizetype i = 1; i < segnalazione.righe.size(); ++i) {
        if (!segnalazione.righe.at(i).isEmpty())
            righe.append(segnalazione.righe.at(i));
    }
    TestoSegnalazione = righe.join(QLatin1Char('\n'));
}

bool ScriviLog(const QString& percorso)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString trattino = QStringLiteral("-") + crlf;
    const QString testo =
        TestoSegnalazione + crlf + trattino + RegistroRicevuti + crlf + trattino + RegistroInviati + crlf + trattino;
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Cp1252::CodificaApprossimata(testo));
    return file.commit();
}

// The name a log has on the server, which is also its name while it waits in the cache folder.
QString NomeRemoto(const QString& momento)
{
    return QStringLiteral("LogErr") + momento + QLatin1Char('_') + PulisciNomeFile(NickUtente) + QStringLiteral(".txt");
}

bool Carica(ControlloFTP& ftp, const AccountLog& account, const QString& locale, const QString& nome)
{
    QString errore;
    // Relative to the log account's folder, spelt as the Windows client spells it.
    if (ftp.Invia(locale.trimmed(), (QStringLiteral(".\\") + nome).trimmed(), account.Utente, account.Password,
                  &errore))
        return true;
    qWarning("Segnalazione d'errore %s non inviata al server dei log: %s", qUtf8Printable(nome),
             qUtf8Printable(errore.trimmed()));
    return false;
}

void Conserva(const QString& locale, const QString& nome)
{
    const QDir cartella(CartellaLog());
    QString destinazione = cartella.filePath(nome);
    for (int n = 2; QFile::exists(destinazione); ++n)
        destinazione = cartella.filePath(nome.chopped(4) + QStringLiteral("_%1.txt").arg(n));
    if (!QFile::rename(locale, destinazione))
        return;
    const QFileInfoList conservati = cartella.entryInfoList({QStringLiteral("LogErr*.txt")}, QDir::Files, QDir::Time);
    for (qsizetype i = MassimoConservati; i < conservati.size(); ++i)
        QFile::remove(conservati.at(i).filePath());
}

// Logs that earlier uploads could not deliver, oldest first, until one fails again.
void CaricaConservati(ControlloFTP& ftp, const AccountLog& account)
{
    const QFileInfoList conservati =
        QDir(CartellaLog()).entryInfoList({QStringLiteral("LogErr*.txt")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : conservati) {
        if (!Carica(ftp, account, file.filePath(), file.fileName()))
            return;
        QFile::remove(file.filePath());
    }
}

void Archivia(const Segnalazione& segnalazione)
{
    try {
        CompilaTesto(segnalazione);
        InviaLog();
    } catch (...) {
        TestoSegnalazione.clear();
    }
}

} // namespace

QString FileLog()
{
    return CartellaLog() + QStringLiteral("/temp.txt");
}

QString FileLogSviluppo()
{
    return CartellaLog() + QStringLiteral("/sviluppo.log");
}

void AnnotaSviluppo(const QString& nota)
{
    // A request made in a loop must not fill the user's disk: one older file is enough to read.
    constexpr qint64 MassimaLunghezza = 1 << 20;
    const QString percorso = FileLogSviluppo();
    if (QFileInfo(percorso).size() > MassimaLunghezza) {
        QFile::remove(percorso + QStringLiteral(".1"));
        QFile::rename(percorso, percorso + QStringLiteral(".1"));
    }
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString riga =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + nota + QLatin1Char('\n');
    file.write(riga.toUtf8());
}

AccountLog LeggiAccountLog()
{
    clsIni impostazioni;
    impostazioni.setFilename(Impostazioni::FileImpostazioni());
    impostazioni.setApplicationKey(QStringLiteral("InvioLog"));
    return {impostazioni.GetValue(QStringLiteral("Host"), {}), impostazioni.GetValue(QStringLiteral("Utente"), {}),
            impostazioni.GetValue(QStringLiteral("Password"), {})};
}

QString PulisciNomeFile(const QString& testo)
{
    static const QString vietati = QStringLiteral("*\\/:<>|\"?");
    QString pulito;
    pulito.reserve(testo.size());
    for (const QChar c : testo) {
        // A line break or another control character in a remote name could end the command it travels in.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        pulito.append(vietati.contains(c) ? QChar(c.unicode() + 128) : c);
    }
    return pulito;
}

void InviaLog()
{
    flgInvioLog = true;
    try {
        const QString momento = MomentoNuovo();
        const QString locale = FileLog();
        if (ScriviLog(locale)) {
            const AccountLog account = LeggiAccountLog();
            ControlloFTP& ftp = FTPMain();
            if (ftp.Controllo())
                ftp.Controllo()->setHostFTP(account.Host);
            const QString nome = NomeRemoto(momento);
            // The log is gone only once the server has it; otherwise it waits for the next report.
            if (Carica(ftp, account, locale, nome)) {
                QFile::remove(locale);
                CaricaConservati(ftp, account);
            } else {
                Conserva(locale, nome);
            }
        } else {
            qWarning("Segnalazione d'errore non scritta in %s", qUtf8Printable(locale));
        }
    } catch (...) {
    }
    TestoSegnalazione.clear();
    RegistroRicevuti.clear();
    RegistroInviati.clear();
    flgInvioLog = false;
}

void SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                   const QStringList& righe)
{
    try {
        if (riconnetti && flgRiconnessione)
            return;
        Segnalazione segnalazione{riconnetti, procedura, numero, descrizione, righe};
        if (flgInvioLog || flgSegnalazione) {
            if (InAttesa().size() < MassimoInAttesa)
                InAttesa().append(segnalazione);
            return;
        }
        flgSegnalazione = true;
        bool riconnessione = false;
        for (;;) {
            Archivia(segnalazione);
            riconnessione = riconnessione || segnalazione.riconnetti;
            if (InAttesa().isEmpty())
                break;
            segnalazione = InAttesa().takeFirst();
        }
        flgSegnalazione = false;
        // One reconnection for all the reports that asked for one, unless one has started meanwhile.
        if (riconnessione && !flgRiconnessione)
            ServiziPrincipali::Attuali().RiconnettiSferanza(0, QString());
    } catch (...) {
        flgSegnalazione = false;
    }
}

} // namespace Generale
