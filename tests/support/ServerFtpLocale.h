// The FTP server of the tests (tests/ftp/ServerFtp.py on Debian's pyftpdlib) on 127.0.0.1 over a
// temporary folder of its own: started on free ports when made, stopped by its process id when
// destroyed. Besides the plain server it offers one without MLSD and one that never answers.
#pragma once

#include "tests/support/CartellaTemporanea.h"

#include <QProcess>
#include <QString>

class ServerFtpLocale
{
public:
    ServerFtpLocale();
    ~ServerFtpLocale();
    ServerFtpLocale(const ServerFtpLocale&) = delete;
    ServerFtpLocale& operator=(const ServerFtpLocale&) = delete;

    bool Avviato() const { return porta_ != 0; }
    // Why the server did not start.
    QString Errore() const { return errore_; }

    // "127.0.0.1:<port>" of each listener.
    QString Host() const;
    QString HostSenzaMlsd() const;
    QString HostMuto() const;
    // A port of 127.0.0.1 where nothing listens.
    static QString HostRifiutato();

    static QString Utente() { return QStringLiteral("tessimora"); }
    static QString Password() { return QStringLiteral("segreta"); }

    // The served folder and the path of a file in it.
    QString Radice() const { return radice_.Percorso(); }
    QString File(const QString& nome) const { return radice_.File(nome); }
    CartellaTemporanea& Cartella() { return radice_; }

private:
    CartellaTemporanea radice_;
    QProcess processo_;
    quint16 porta_ = 0;
    quint16 portaSenzaMlsd_ = 0;
    quint16 portaMuta_ = 0;
    QString errore_;
};
