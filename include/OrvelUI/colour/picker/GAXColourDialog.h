#pragma once

#include <OrvelUI/colour/picker/GAXColourWheelWnd.h>
#include <OrvelUI/colour/picker/GAXCustomColourWnd.h>

#include <OrvelCommon/KTDialog.h>

/// The library's colour picker, "Adjust Color": a colour wheel, edits for red, green and blue, for hue, saturation
/// and lightness and for an HTML code such as #FF8000, swatches of the current and the old colour and, if asked for,
/// the custom-colour grid. A change to any of them brings all the others into step.
///
///     GAXColourDialog dialog(m_colour, this, L"Fill Colour", true);
///     for (const COLORREF colour : m_customColours)
///         dialog.AddColour(colour);
///     if (dialog.DoModal() == IDOK)
///         m_colour = dialog.GetColour();
///
/// Red, green and blue run from 0 to 255, hue from 0 to 359 degrees, saturation and lightness from 0 to 100; a number
/// out of range is limited and written back, and text that is not a number counts as 0. An HTML code counts once it
/// has six hexadecimal digits.
///
/// While it runs, the dialog sends each new colour to the notify window, if there is one, with WM_COLOURDLGCHANGED
/// (wParam the colour). After Cancel `GetColour` still answers the last colour chosen; the host decides.
class ORVELUI_API GAXColourDialog : public KTResourceDialog
{
public:
    /// A null or empty title keeps the template's.
    GAXColourDialog(COLORREF colour, CWnd* pParent, const wchar_t* pszTitle, bool bCustomColours);
    ~GAXColourDialog() override;

    void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    COLORREF GetColour() const { return m_colour; }
    /// While the dialog runs, this shows the colour everywhere. Before, it only becomes the colour to start with.
    void SetColour(COLORREF colour);

    /// Before the dialog runs: appends a custom colour, which is selected when it is the dialog's colour.
    void AddColour(COLORREF colour);
    /// Walk the custom colours, also after the dialog; null past the end.
    unsigned long* GetFirstColour() { return m_customColours.GetFirstColour(); }
    unsigned long* GetNextColour() { return m_customColours.GetNextColour(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnChangeRGB();
    void OnChangeHSV();
    void OnChangeHtmlcode();
    LRESULT OnColourChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnCustomColourSelChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCurrentColour(WPARAM wParam, LPARAM lParam);
    /// Makes wParam the colour, without showing it in the edits, and adds it to the custom colours.
    LRESULT OnAddCustomColour(WPARAM wParam, LPARAM lParam);
    /// Repaints the current colour's swatch.
    void UpdateColourCtrl();

    DECLARE_MESSAGE_MAP()

    GAXColourWheelWnd m_wheel;
    GAXCustomColourWnd m_customColours;
    COLORREF m_colour;
    COLORREF m_oldColour;
    CString m_strTitle;
    bool m_bCustomColours;
    CString m_strHtmlCode;
    CString m_strBlue;
    CString m_strGreen;
    CString m_strHue;
    CString m_strLightness;
    CString m_strRed;
    CString m_strSaturation;
    CWnd* m_pNotifyWnd = nullptr;

private:
    /// The control's place in client coordinates.
    CRect PlaceOf(UINT nID) const;
    void HideCustomColours();
    void SetRGBTexts(COLORREF colour);
    void SetHtmlCode(COLORREF colour);
    /// Writes the edits, repaints the swatch and tells the notify window.
    void ShowColour();
};
