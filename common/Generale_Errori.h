// The error reporter: every failure the client cannot handle on the spot ends here. The report
// (version, procedure, number, description, extra lines) is written with both packet traces to a
// log file in the user's cache folder and uploaded to the log server through the FTP control;
// the file is deleted once the server has confirmed it, and kept for the next report otherwise.
// Nothing is shown to the user.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace Generale {

// The report being written; empty after every upload attempt.
extern QString TestoSegnalazione;
// A report is being built and uploaded: the traces record nothing meanwhile.
extern bool flgSegnalazione;
// The log file is being written and uploaded.
extern bool flgInvioLog;

// Files a report and, when `riconnetti`, asks for a reconnection afterwards. `righe` are the
// extra lines, the failing statement's number first; the empty ones after it are left out. A
// report asked for while another runs (from an event that ran during its upload) is filed after
// it, and its reconnection made then; one that asks for a reconnection while a reconnection runs
// is dropped. Never fails.
void SegnalaErrore(bool riconnetti, const QString& procedura, int32_t numero, const QString& descrizione,
                   const QStringList& righe);

// Writes the log file, uploads it, then the logs kept from earlier failed uploads, and empties the
// report and the traces. Called by SegnalaErrore.
void InviaLog();

// The text with each character that a file name cannot hold (* \ / : < > | " ?) replaced by the
// one whose Windows-1252 code is 128 higher, and control characters left out.
QString PulisciNomeFile(const QString& testo);

// The account that receives the logs: section "InvioLog" of the settings file, keys "Host"
// ("name" or "name:port"), "Utente" and "Password".
struct AccountLog
{
    QString Host;
    QString Utente;
    QString Password;
};
AccountLog LeggiAccountLog();

// The log file that a report is written to, and the folder where logs wait for a later upload.
QString FileLog();

// The developer's log beside the reports in the user's cache folder: what the client met and let
// pass (a request that no window answers yet, a value it did not take), one line each with its
// time. It never reaches the terminal or the log server; beyond 1 MiB the file starts again, its
// previous content kept once as FileLogSviluppo() + ".1". Never fails.
void AnnotaSviluppo(const QString& nota);
QString FileLogSviluppo();

} // namespace Generale
