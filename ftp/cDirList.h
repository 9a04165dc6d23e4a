// The entries of a remote folder listing in the order the server gave them, reached by position
// (from 1) or by file name without regard to letter case, so two names that differ only in case
// cannot both be held.
#pragma once

#include "ftp/cDirItem.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

class cDirList
{
public:
    // Adds an entry at the end under the key `sFilename`; the flags come from the Windows
    // attribute bits of `lAttrib`. A name already held (in any letter case) is error 457.
    void Add(uint32_t lAttrib, double dtCreationTime, double dtLastAccessTime, double dtLastWriteTime,
             int32_t lFileSize, const QString& sFilename);
    void Clear();
    // A position outside 1..Count is error 9; a name not held is error 5.
    const cDirItem& Item(int32_t Index) const;
    const cDirItem& Item(const QString& Index) const;
    int32_t Count() const { return static_cast<int32_t>(voci_.size()); }

    // Walks the entries in their order.
    QList<cDirItem>::const_iterator begin() const { return voci_.cbegin(); }
    QList<cDirItem>::const_iterator end() const { return voci_.cend(); }

private:
    QList<cDirItem> voci_;
    QHash<QString, qsizetype> indice_;
};
