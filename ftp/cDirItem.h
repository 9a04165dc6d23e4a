// One entry of a remote folder listing, as the find reported it: the nine attribute flags that
// are kept, the three times as local dates (days since 30 December 1899, the time of day as the
// fraction), the low 32 bits of the size and the name.
#pragma once

#include <QString>

#include <cstdint>

struct cDirItem
{
    bool ReadOnly = false;
    bool Hidden = false;
    bool System = false;
    bool Directory = false;
    bool Archive = false;
    bool Normal = false;
    bool Temporary = false;
    bool Compressed = false;
    bool Offline = false;
    double CreationTime = 0;
    double LastAccessTime = 0;
    double LastWriteTime = 0;
    int32_t FileSize = 0;
    QString Filename;
};
