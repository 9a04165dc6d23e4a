// Reading the folder listings that FTP servers send, into entries with the Windows file
// attributes and file times that the library's listing keeps: the machine form (MLSD) and the two
// human forms of LIST that servers use (Unix "ls -l" and DOS). Also the search patterns of a find.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace ElencoRemoto {

inline constexpr uint32_t AttributoSolaLettura = 0x1;
inline constexpr uint32_t AttributoCartella = 0x10;
inline constexpr uint32_t AttributoNormale = 0x80;

// One entry as a find reports it. Times are file times: 100-nanosecond intervals since
// 1 January 1601, UTC.
struct Voce
{
    uint32_t Attributi = 0;
    int64_t Creazione = 0;
    int64_t UltimoAccesso = 0;
    int64_t UltimaScrittura = 0;
    uint64_t Dimensione = 0;
    QString Nome;
};

// The file time of a moment.
int64_t TempoFile(const QDateTime& momento);

// One line of an MLSD answer ("type=file;size=12;modify=20170305140709; nome.txt"). Nothing for
// the folder itself and its parent, which are not entries.
std::optional<Voce> LeggiRigaMlsd(QStringView riga);

// One line of a LIST answer in the Unix or the DOS form. Listed times carry no zone: they are taken
// as UTC, as servers that list in the Unix form usually give them; a Unix date without a year is
// the latest such date not after `adesso`. Nothing for a line that is no entry ("total 12").
std::optional<Voce> LeggiRigaList(QStringView riga, const QDateTime& adesso);

// A line longer than this holds no entry (names are a few hundred bytes at most), so it is not
// kept while it arrives.
inline constexpr qsizetype LunghezzaMassimaRiga = 64 * 1024;

// An answer read as it arrives, in pieces cut anywhere, lines ended by CR LF or LF; names are
// UTF-8. Each entry goes on as soon as its line is whole: only the line not yet ended is held, so
// a listing of any length costs what its receiver keeps of it.
class Lettore
{
public:
    // Gets each entry and the length of its line in bytes; false stops the reading.
    using Destinatario = std::function<bool(Voce&& voce, qsizetype lunghezzaRiga)>;

    Lettore(bool mlsd, QDateTime adesso, Destinatario destinatario);

    // False once the receiver has stopped the reading; what comes after is not read.
    bool Aggiungi(QByteArrayView dati);
    // The last line, also when the answer does not end it.
    bool Fine();

private:
    bool Riga(QByteArrayView riga);

    bool mlsd_;
    QDateTime adesso_;
    Destinatario destinatario_;
    QByteArray parziale_;
    bool troppoLunga_ = false;
    bool fermato_ = false;
};

// A whole answer.
QList<Voce> Leggi(const QByteArray& risposta, bool mlsd, const QDateTime& adesso);

// Whether `nome` matches the search pattern: "*" any run of characters, "?" exactly one, and a
// pattern ending in ".*" also matches a name without a dot, so "*.*" matches every name. Letter
// case counts, as it does on the servers' own file systems.
bool Corrisponde(QStringView nome, QStringView schema);

} // namespace ElencoRemoto
