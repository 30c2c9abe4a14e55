#pragma once

#include <OrvelCommon/KTFont.h>
#include <OrvelKernel/BaseBitmap.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

/// A node of the tree of named styles with which a host skins the library. Nothing is defined at first, and whatever
/// a style leaves undefined is drawn in the system's look. A style inherits nothing from its parent.
///
///     KTStyleClass::GetInstance()["toolbar"]["button"]["hover"].SetBackgroundColour(RGB(200, 220, 250));
///
/// A reference to a style stays good until the library is unloaded. For the user-interface thread only.
class ORVELCOMMON_API KTStyleClass
{
public:
    KTStyleClass(const KTStyleClass&) = delete;
    KTStyleClass& operator=(const KTStyleClass&) = delete;
    ~KTStyleClass();

    /// The root of the tree.
    static KTStyleClass& GetInstance();

    /// The child style under a key, which is compared exactly. There always is one.
    KTStyleClass& operator[](const char* pszKey);
    KTStyleClass& operator[](const CStringA& key) { return (*this)[key.GetString()]; }

    /// Whether the style has a background colour or a background bitmap.
    bool IsBackgroundAvailable() const { return m_look.background || m_look.pBackgroundBitmap; }
    /// Fills the rectangle with the colour and stretches the bitmap over that, as far as the style has them.
    void DrawBackground(CDC* pDC, CRect rc) const;

    // Each of these is null when the style does not define it.
    const COLORREF* background_colour() const { return PointerTo(m_look.background); }
    const COLORREF* font_colour() const { return PointerTo(m_look.text); }
    const COLORREF* border_colour() const { return PointerTo(m_look.border); }
    const KTFont* font() const { return PointerTo(m_look.font); }
    Kernel::CPtr<Kernel::CBaseBitmap> foreground_bitmap() const { return m_look.pForegroundBitmap; }

    KTStyleClass& SetBackgroundColour(COLORREF colour);
    /// The margins are the bitmap's frame, which does not stretch; see CBaseBitmap::StretchToDevice.
    KTStyleClass& SetBackgroundBitmap(Kernel::CPtr<Kernel::CBaseBitmap> pBitmap, const CRect& margins = CRect());
    KTStyleClass& SetFontColour(COLORREF colour);
    KTStyleClass& SetBorderColour(COLORREF colour);
    KTStyleClass& SetFont(const KTFont& font);
    KTStyleClass& SetForegroundBitmap(Kernel::CPtr<Kernel::CBaseBitmap> pBitmap);

    /// Undefines everything in this style and below it. Image caches borrow the handles of foreground bitmaps, so empty
    /// those caches as well.
    void Reset();

    /// The module whose English string table names the commands for skin look-ups: the executable, unless another has
    /// been set. Setting null goes back to the executable.
    static HINSTANCE GetEnglishResourceHandle();
    static void SetEnglishResourceHandle(HINSTANCE hModule);

private:
    struct Look
    {
        std::optional<COLORREF> background;
        std::optional<COLORREF> text;
        std::optional<COLORREF> border;
        std::optional<KTFont> font;
        Kernel::CPtr<Kernel::CBaseBitmap> pBackgroundBitmap;
        CRect backgroundMargins;
        Kernel::CPtr<Kernel::CBaseBitmap> pForegroundBitmap;
    };

    KTStyleClass();

    template <class T>
    static const T* PointerTo(const std::optional<T>& value)
    {
        return value ? &*value : nullptr;
    }

    Look m_look;
    std::map<std::string, std::unique_ptr<KTStyleClass>, std::less<>> m_children;
};
