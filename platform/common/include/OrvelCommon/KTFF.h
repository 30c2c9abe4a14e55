#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/Archive.h>

/// Fields that the records of every archive share. Each is stored or loaded, as the archive runs.
namespace KTFF
{

/// Opens a record with its version, and answers the version that the rest of the record has: when storing, the newest.
/// Loading a version outside the two throws CArchiveException::badSchema.
ORVELCOMMON_API int SerializeSchema(CArchive& ar, int nOldest, int nNewest);

/// A whole number or an enumerator in four bytes, whatever its size in memory.
template <class T>
void SerializeAsDWord(CArchive& ar, T& value)
{
    DWORD dwStored = ar.IsStoring() ? static_cast<DWORD>(value) : 0;
    if (ar.IsStoring())
        ar << dwStored;
    else
        ar >> dwStored;
    value = static_cast<T>(dwStored);
}

} // namespace KTFF
