/*
 * Keeps a listing as a list in arrival order plus a hash from the case-folded name to the position
 * in that list. Adding fills both and clearing empties both, so each stored position points at its
 * own entry. Lookups return references into the list, which the next Add or Clear may invalidate.
 */
#include "ftp/cDirList.h"

#include "ftp/ErrorePortolano.h"

namespace {

QString Chiave(const QString& nome)
{
    return nome.toCaseFolded();
}

} // namespace

void cDirList::Add(uint32_t lAttrib, double dtCreationTime, double dtLastAccessTime, double dtLastWriteTime,
                   int32_t lFileSize, const QString& sFilename)
{
    const QString chiave = Chiave(sFilename);
    // Checked before anything is stored, so a refused name leaves the list as it was: after
    // "Readme.txt", "README.TXT" throws.
    if (indice_.contains(chiave)) {
        throw ErrorePortolano(ErroriPortolano::ChiaveGiaPresente,
                              QStringLiteral("This key is already associated with an element of this collection"));
    }
    cDirItem voce;
    // Each flag tests one bit, so 0x11 sets ReadOnly and Directory.
    voce.ReadOnly = lAttrib & 0x1;
    voce.Hidden = lAttrib & 0x2;
    voce.System = lAttrib & 0x4;
    voce.Directory = lAttrib & 0x10;
    voce.Archive = lAttrib & 0x20;
    voce.Normal = lAttrib & 0x80;
    voce.Temporary = lAttrib & 0x100;
    voce.Compressed = lAttrib & 0x800;
    voce.Offline = lAttrib & 0x1000;
    voce.CreationTime = dtCreationTime;
    voce.LastAccessTime = dtLastAccessTime;
    voce.LastWriteTime = dtLastWriteTime;
    voce.FileSize = lFileSize;
    voce.Filename = sFilename;
    // The size before the append is the new entry's position, so this must come first: the third
    // entry is stored as 2 and read by Item(3).
    indice_.insert(chiave, voci_.size());
    voci_.append(voce);
}

void cDirList::Clear()
{
    voci_.clear();
    indice_.clear();
}

const cDirItem& cDirList::Item(int32_t Index) const
{
    if (Index < 1 || Index > Count())
        throw ErrorePortolano(ErroriPortolano::IndiceFuoriIntervallo, QStringLiteral("Subscript out of range"));
    return voci_.at(Index - 1);
}

const cDirItem& cDirList::Item(const QString& Index) const
{
    const auto trovata = indice_.constFind(Chiave(Index));
    if (trovata == indice_.cend())
        throw ErrorePortolano(ErroriPortolano::ChiamataNonValida, QStringLiteral("Invalid procedure call or argument"));
    return voci_.at(*trovata);
}
