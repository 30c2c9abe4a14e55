#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/Export.h>

#include <memory>

/// A bitmap that draws itself, and can be loaded with its classic greys turned into the user's button colours.
///
/// Copies share the bitmap, which goes with the last of them; loading another into one copy leaves the rest alone. An
/// empty wrapper has no size and draws nothing.
class ORVELUI_API GAXBitmap
{
public:
    /// What `Load` does with the colour table of a resource.
    enum MapType : unsigned
    {
        MapNone = 0,
        /// The system's own choice of button colours.
        MapSystem = 1,
        /// Light grey becomes the button face.
        MapFace = 2,
        /// Light grey, dark grey, white and black become the face, shadow, highlight and text of buttons.
        MapButtonColours = 3
    };

    GAXBitmap() = default;
    /// Wraps a bitmap that stays the caller's.
    GAXBitmap(CBitmap* pBitmap);
    GAXBitmap(UINT nResourceID, MapType mapType);
    GAXBitmap(const GAXBitmap&) = default;
    GAXBitmap& operator=(const GAXBitmap&) = default;
    virtual ~GAXBitmap();

    /// Replaces the bitmap with one from the resource chain; with one that has no handle, on failure. An unknown map
    /// type is refused at once and keeps the bitmap. `MapFace` and `MapButtonColours` keep to the colours that were in
    /// force at the process's first load.
    bool Load(UINT nResourceID, MapType mapType);

    /// Replaces the bitmap with one in the screen's format.
    BOOL CreateScreenBitmap(int nWidth, int nHeight);

    CSize GetSize() const;

    void Draw(CDC& dc, CPoint pt) const { Draw(dc, pt.x, pt.y); }
    void Draw(CDC& dc, int x, int y) const;

    /// Each of these leaves the device context's stretch mode at `COLORONCOLOR`.
    void Stretch(CDC& dc, const CRect& rcTarget) const;
    void Stretch(CDC& dc, const CRect& rcTarget, const CRect& rcSource) const;
    void Stretch(CDC& dc, int x, int y, int cx, int cy) const;
    void Stretch(CDC& dc, int x, int y, int cx, int cy, int xSource, int ySource, int cxSource, int cySource) const;

    /// An empty wrapper gives a bitmap without a handle as a reference, and null as a pointer.
    operator CBitmap&();
    operator CBitmap*() const { return m_pBitmap.get(); }

protected:
    /// The bitmap's dimensions and format; all zero without a bitmap.
    BITMAP GetData() const;

private:
    CBitmap& StartNewBitmap();

    std::shared_ptr<CBitmap> m_pBitmap;
};
