#pragma once

#include <OrvelFramework/Base.h>

#include <objidl.h>

#include <vector>

/// Data offered to a drag or the clipboard. Cached global blocks belong to the source once handed over; each is
/// given out as a copy. Its IDataObject lives as long as OLE holds references to it, also after the source is gone.
///
///     COleDataSource source;
///     source.CacheGlobalData(nFormat, hBlock);
///     ::DoDragDrop(source.GetDataObject(), pDropSource, DROPEFFECT_MOVE, &dwEffect);
class ORVELFRAMEWORK_API COleDataSource
{
public:
    COleDataSource();
    ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    /// Takes the block, replacing one cached before in the same format.
    void CacheGlobalData(CLIPFORMAT nFormat, HGLOBAL hGlobal);
    /// Frees every cached block.
    void Empty();

    /// The source's data object, without a reference added.
    IDataObject* GetDataObject() const;

private:
    class DataObject;
    DataObject* m_pDataObject;
};

/// A data object received from a drop or the clipboard, read by format. An object attached with bAutoRelease is
/// released by Release, by the next Attach and by destruction; Detach hands it back without a release.
class ORVELFRAMEWORK_API COleDataObject
{
public:
    COleDataObject() = default;
    ~COleDataObject() { Release(); }
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    void Attach(IDataObject* pDataObject, BOOL bAutoRelease = TRUE);
    /// Answers the object and forgets it, without a release.
    IDataObject* Detach();
    void Release();
    IDataObject* GetIDataObject() const { return m_pDataObject; }

    BOOL IsDataAvailable(CLIPFORMAT nFormat) const;
    /// A copy of the block, for the caller to free with GlobalFree; null when the format is not offered as one.
    HGLOBAL GetGlobalData(CLIPFORMAT nFormat) const;

private:
    IDataObject* m_pDataObject = nullptr;
    bool m_bAutoRelease = false;
};
