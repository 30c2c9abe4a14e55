/*
 * Serializes a schema number, nNewest when storing, and throws badSchema for one outside nOldest
 * to nNewest.
 */
#include <OrvelCommon/KTFF.h>

int KTFF::SerializeSchema(CArchive& ar, int nOldest, int nNewest)
{
    int nSchema = nNewest;
    SerializeAsDWord(ar, nSchema);
    if (nSchema < nOldest || nSchema > nNewest)
        AfxThrowArchiveException(CArchiveException::badSchema);
    return nSchema;
}
