// Reading the folder listings that FTP servers send, into entries with the Windows file
// attributes and file times that the library's listing keeps: the machine form (MLSD) and the two
// human forms of LIST that servers use (Unix "ls -l" and DOS). Also the search patterns of a find.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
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

// A whole answer, lines ended by CR LF or LF; names are UTF-8.
QList<Voce> Leggi(const QByteArray& risposta, bool mlsd, const QDateTime& adesso);

// Whether `nome` matches the search pattern: "*" any run of characters, "?" exactly one, and a
// pattern ending in ".*" also matches a name without a dot, so "*.*" matches every name. Letter
// case counts, as it does on the servers' own file systems.
bool Corrisponde(QStringView nome, QStringView schema);

} // namespace ElencoRemoto
