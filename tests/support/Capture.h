#pragma once

// Pixels: for assertions, and as PNG files for a person.

#include <windows.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Support
{
/// A copy of some pixels.
class Picture
{
public:
    /// What a function draws on a true-colour device context that starts filled with the background colour.
    static Picture Drawn(int nWidth, int nHeight, const std::function<void(HDC)>& draw,
                         COLORREF background = RGB(255, 255, 255));

    /// A bitmap that is not selected into a device context.
    static Picture Of(HBITMAP hBitmap);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    /// Throws for a point outside the picture.
    COLORREF At(int x, int y) const;
    COLORREF At(POINT pt) const { return At(pt.x, pt.y); }

    Picture Cropped(const RECT& rc) const;

    /// How many pixels have exactly this colour.
    int Count(COLORREF colour) const;

    /// The smallest rectangle round the pixels of a colour, or of every other colour. Empty if there are none.
    RECT BoundsOf(COLORREF colour) const;
    RECT BoundsOfAllBut(COLORREF colour) const;

    /// Writes NAME.png into the folder of the test results, and answers the file's path.
    std::string Save(const std::string& name) const;

    bool operator==(const Picture&) const = default;

private:
    Picture(int nWidth, int nHeight);
    RECT BoundsWhere(const std::function<bool(COLORREF)>& matches) const;

    int m_nWidth;
    int m_nHeight;
    std::vector<COLORREF> m_pixels;
};

/// A failed comparison saves both pictures and prints where.
void PrintTo(const Picture& picture, std::ostream* pStream);

/// What a visible window and its children show, in client coordinates. Painting that is due is done first; nothing is
/// invalidated, so a window that forgot to repaint shows its stale pixels.
Picture CaptureClient(HWND hWnd);

/// The same with the frame, in window coordinates.
Picture CaptureWindow(HWND hWnd);

/// This thread's visible windows, each where it is on the screen.
Picture CaptureScreen();
} // namespace Support
