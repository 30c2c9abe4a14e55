#pragma once

// Small services that windows of every kind share: colours, gradients, images, metrics and menus.

#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

class CBitmap;
class CDC;
class CFont;
class CFrameWnd;
class CImageList;
class CMenu;
class CWnd;

namespace GAXUtil
{

// ---- Colours

/// The colour with its lightness multiplied by the factor, up to white.
ORVELUI_API COLORREF GetColourShade(COLORREF colour, double dFactor);

/// Brighter and paler for a factor above 1, and grey from 2 on; darker and richer for a factor below 1.
ORVELUI_API COLORREF GetColourTinted(COLORREF colour, double dFactor);

/// A mixture with the share `dShareOfFirst`, from 0 to 1, of the first colour. The channels are rounded down.
ORVELUI_API COLORREF GetColourBlend(COLORREF first, COLORREF second, double dShareOfFirst);

/// Half way between the window and the highlight colour.
ORVELUI_API COLORREF GetXPThemeBorderColour();

// ---- Drawing
//
// Some of these take either a `bool` or a direction last. `TRUE` is a direction: write `true`.

/// The way that a gradient runs, from its first colour to its second.
enum GradientDirection : int
{
    GradientUp = 0,
    GradientUpRight = 1,
    GradientRight = 2,
    GradientDownRight = 3,
    GradientDown = 4,
    GradientDownLeft = 5,
    GradientLeft = 6,
    GradientUpLeft = 7
};

/// Fills the rectangle from top to bottom, or else from left to right.
ORVELUI_API void DrawGradient(CDC& dc, const CRect& rc, COLORREF from, COLORREF to, bool bVertical);

/// A diagonal gradient fills only the half of the rectangle that it starts in. An unknown direction draws nothing.
ORVELUI_API void DrawGradient(CDC& dc, const CRect& rc, COLORREF first, COLORREF second, int nDirection);

/// A glossy band with a rounded outline: its first half runs from `upper` to `middle`, its second from `lower` to
/// `middle`.
ORVELUI_API void DrawGlass(CDC& dc, const CRect& rc, COLORREF border, COLORREF upper, COLORREF lower, COLORREF middle,
                           bool bVertical);
/// The same with the outline in the lower colour.
ORVELUI_API void DrawGlass(CDC& dc, const CRect& rc, COLORREF upper, COLORREF lower, COLORREF middle, bool bVertical);
/// The same in mixtures of two colours.
ORVELUI_API void DrawGlass(CDC& dc, const CRect& rc, COLORREF light, COLORREF dark, bool bVertical);
/// Up and left exchange `upper` and `middle`. A diagonal direction draws nothing.
ORVELUI_API void DrawGlass(CDC& dc, const CRect& rc, COLORREF upper, COLORREF lower, COLORREF middle, int nDirection);

/// The glass of a hot item, in the colours of the theme library or else of the system.
ORVELUI_API void DrawSystemGlass(CDC& dc, const CRect& rc, bool bVertical);

/// A title bar that runs from the buttons' shadow to their face colour, with a text at either end. It leaves the last
/// row of the rectangle unfilled, and the null pen selected.
ORVELUI_API void DrawGradientBar(CDC& dc, CRect rc, const CFont* pFont, const CString& strLeft,
                                 const CString& strRight);

/// Blends a smooth line into what is there. Both end points are drawn, at half strength.
ORVELUI_API void DrawAntiAliasLine(CDC& dc, int x0, int y0, int x1, int y1, COLORREF colour);

// ---- Images

/// Asks `AddDisabledImage` for the system's button colours.
constexpr COLORREF kSystemColours = 0xFFFFFFFF;

/// Appends an embossed copy of an image's silhouette to its list. Answers the new index, or -1.
ORVELUI_API int AddDisabledImage(CImageList& list, int nImage, COLORREF highlight = kSystemColours,
                                 COLORREF shadow = kSystemColours);

/// Creates a masked 24-bit list from a bitmap of the resource chain. A width of 0 makes one image of the whole bitmap.
ORVELUI_API bool CreateTrueColourImageList(CImageList& list, UINT nBitmapID, int nImageWidth, COLORREF mask);
/// The same from a given module.
ORVELUI_API bool CreateTrueColourImageList(CImageList& list, UINT nBitmapID, HINSTANCE hModule, int nImageWidth,
                                           COLORREF mask);

/// Turns a 32-bit DIB section into its shadow: pixels whose channels add up to at most the threshold become the grey
/// `nShade`, and lighter ones transparent. Any other bitmap is left alone.
ORVELUI_API void CreateShadowImage(CBitmap& bitmap, int nShade, int nThreshold);

/// Turns a 32-bit DIB section into greys of half the contrast, of which the darkest is `nLift`. Any other bitmap is
/// left alone.
ORVELUI_API void CreateDisabledImage(CBitmap& bitmap, int nLift);

// ---- Metrics

/// The room that a frame's bars would leave if the frame, with caption and menu, had this window rectangle. False for a
/// minimised frame.
ORVELUI_API bool CalcFrameWndWorkspaceSize(CFrameWnd& frame, CRect rcWindow, CSize* pSize);

/// For `WM_SIZING`: moves the dragged edges (`WMSZ_`) outwards until the workspace is 4 pixels larger than the minimum.
ORVELUI_API void AdjustFrameRectForMinWorkspaceSize(CFrameWnd& frame, CSize minimum, UINT nEdge, CRect* pRect);

/// Whether the primary screen is both wider and higher than this.
ORVELUI_API bool IsResolutionGreaterThan(int nWidth, int nHeight);

/// The screen's dots to the inch, read once. Pixel sizes that this library fixes are those of a 96 DPI screen, and grow
/// with this on a DPI-aware host.
ORVELUI_API int GetScreenDpi();
/// Makes `GetScreenDpi` answer this from now on, as for a test that lays out for another screen; 0 reads the screen
/// again.
ORVELUI_API void SetScreenDpi(int nDpi);
/// Pixels at a resolution for pixels designed at 96 DPI, rounded to the nearest.
ORVELUI_API int ScaleToDpi(int nPixels, int nDpi);
/// Pixels on this screen for pixels of a 96 DPI one.
ORVELUI_API int ScaleToScreen(int nPixels);

/// Scales pixels that were designed for dialog base units of 8 by 16. They pass through whole dialog units, so an odd
/// number comes out larger even when the base units are those.
ORVELUI_API void GetPixelForCurrentDPI(long& x, long& y);
ORVELUI_API void GetPixelForCurrentDPI(int& nValue, bool bHorizontal);

/// The first identifier after `nStart` that no child of the window has, going round from 32767 to 1; 0 when all are
/// taken.
ORVELUI_API UINT GetUniqueDlgCtrlId(const CWnd* pParent, UINT nStart);

// ---- Menus

enum UIAnimationType : int
{
    AnimationNone = 0,
    AnimationSlide = 1,
    AnimationFade = 2
};

/// How the user wants menus to appear.
ORVELUI_API UIAnimationType GetUIAnimationType();

/// These track a pop-up menu and then discard the clicks that are waiting, so that the click which closed the menu does
/// not reach the window under it. They answer 0 on failure and else 1, or with `TPM_RETURNCMD` the chosen command.
ORVELUI_API int TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, const CWnd* pOwner, LPCRECT pRect = nullptr);
ORVELUI_API int TrackPopupMenuEx(CMenu* pMenu, UINT nFlags, int x, int y, const CWnd* pOwner, TPMPARAMS* pParams);

} // namespace GAXUtil
