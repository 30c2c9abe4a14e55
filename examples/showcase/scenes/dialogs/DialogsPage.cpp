/*
 * Opens a library dialog for each button and reports the outcome in a result line. Where a handler
 * keeps a result, it writes it to the page's members only after OK, so a cancelled dialog leaves
 * them as they were. The pages of the options sheet and of the wizard hold references to one
 * shared struct and exchange their fields straight into it. The modeless progress dialog works
 * differently: it lives in m_pProgress between messages and advances with the page's timer.
 */
#include <app/SampleDrawings.h>
#include <app/Scene.h>
#include <scenes/dialogs/DialogsIds.h>

#include <OrvelUI/dialogs/BrowseFromURLDlg.h>
#include <OrvelUI/dialogs/GAXBrowseForFolder.h>
#include <OrvelUI/dialogs/GAXFilePreviewDialog.h>
#include <OrvelUI/dialogs/GAXGenericInputBox.h>
#include <OrvelUI/dialogs/GAXMessageBox.h>
#include <OrvelUI/dialogs/GAXNewNameDlg.h>
#include <OrvelUI/dialogs/GAXProgressDlg.h>
#include <OrvelUI/dialogs/GAXPropSheet.h>
#include <OrvelUI/dialogs/GAXRenameDlg.h>
#include <OrvelUI/dialogs/GAXSummaryPg.h>
#include <OrvelUI/dialogs/GAXTimedDlg.h>
#include <OrvelUI/dialogs/GAXWizardPropSheet.h>

#include <OrvelFramework/App.h>

#include <cmath>
#include <memory>

namespace Showcase
{
namespace
{
// Used by the page and by SelfFillingProgress alike; the two do not clash, since a timer id
// belongs to its window.
constexpr UINT_PTR kProgressTimer = 1;
// In milliseconds: 100 steps of 40 make a run last about 4 seconds.
constexpr UINT kProgressPeriod = 40;
constexpr int kProgressSteps = 100;
constexpr DWORD kQuestionHelpTopic = 1200;

// Turns a zero-based button index into its label, so texts must be in the order of the buttons.
// With {&Yes, &No, Help}, 1 gives "No" and -1 gives "nothing (Escape)".
CString NameOf(GAXMessageBox::ButtonID nButton, const std::vector<CString>& texts)
{
    if (nButton < 0 || nButton >= static_cast<int>(texts.size()))
        return L"nothing (Escape)";
    CString text = texts[nButton];
    text.Remove(L'&');
    return text;
}

/// A modal progress dialog that fills itself, a step at each tick, and closes when full.
class SelfFillingProgress : public GAXModalProgressDlg
{
public:
    explicit SelfFillingProgress(CWnd* pParent) : GAXModalProgressDlg(L"Printing", L"Sheet 1", kProgressSteps, pParent)
    {
    }

private:
    BOOL OnInitDialog() override
    {
        GAXModalProgressDlg::OnInitDialog();
        SetTimer(kProgressTimer, kProgressPeriod, nullptr);
        return TRUE;
    }

    void OnTimer(UINT_PTR)
    {
        // Counts before showing, so the first tick shows sheet 1, and the hundredth shows sheet
        // 100 and ends the dialog with IDOK.
        ++m_nStep;
        SetStep(m_nStep, CString::Formatted(L"Sheet %d", m_nStep));
        if (m_nStep >= kProgressSteps)
            EndDialog(IDOK);
    }

    int m_nStep = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfFillingProgress, GAXModalProgressDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

/// The settings that the options sheet edits.
struct Options
{
    CString strAuthor = L"Sam Carter";
    int nZoom = 100;
    bool bGrid = true;
    bool bBackup = false;
    int nInterval = 10;
};

// Edits the author in the caller's Options through a reference, so that object must outlive the
// page. Any text is taken, empty included.
class AuthorPage : public CPropertyPage
{
public:
    explicit AuthorPage(Options& options) : CPropertyPage(IDD_DIALOGS_PAGE_GENERAL), m_options(options) {}

private:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_DIALOGS_AUTHOR, m_options.strAuthor); }

    Options& m_options;
};

class ViewPage : public CPropertyPage
{
public:
    explicit ViewPage(Options& options) : CPropertyPage(IDD_DIALOGS_PAGE_VIEW), m_options(options) {}

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_DIALOGS_ZOOM, m_options.nZoom);
        // A range check must directly follow the exchange of its own control, as a failed check
        // puts the focus on the control exchanged last.
        DDV_MinMaxInt(pDX, m_options.nZoom, 10, 800);
        DDX_Check(pDX, IDC_DIALOGS_GRID, m_options.bGrid);
    }

    Options& m_options;
};

class SavePage : public CPropertyPage
{
public:
    explicit SavePage(Options& options) : CPropertyPage(IDD_DIALOGS_PAGE_SAVE), m_options(options) {}

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Check(pDX, IDC_DIALOGS_BACKUP, m_options.bBackup);
        DDX_Text(pDX, IDC_DIALOGS_INTERVAL, m_options.nInterval);
        // Checked whether or not the backup box is ticked.
        DDV_MinMaxInt(pDX, m_options.nInterval, 1, 120);
    }

    Options& m_options;
};

/// The size of a new drawing, asked for by the wizard.
struct NewDrawing
{
    CString strName = L"Untitled";
    // In millimetres, and inside the range SizePage checks, so the wizard can be finished without
    // typing.
    int nWidth = 210;
    int nHeight = 297;
};

class NamePage : public GAXWizardPropPage
{
public:
    explicit NamePage(NewDrawing& drawing) : GAXWizardPropPage(IDD_DIALOGS_WIZARD_NAME, 0), m_drawing(drawing)
    {
        // As the first page it offers no Back, and no Finish either, so the size page is seen
        // before a drawing is made.
        SetWizardButtons(PSWIZB_NEXT);
    }

private:
    // Runs each time the page comes to the front, when its controls exist; in the constructor
    // there is no window yet to take the hint.
    BOOL OnSetActive() override
    {
        SetHint(IDC_DIALOGS_HINT, L"The name appears on the drawing's tab and in its file name.");
        return GAXWizardPropPage::OnSetActive();
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_DIALOGS_DRAWING_NAME, m_drawing.strName); }

    NewDrawing& m_drawing;
};

class SizePage : public GAXWizardPropPage
{
public:
    explicit SizePage(NewDrawing& drawing) : GAXWizardPropPage(IDD_DIALOGS_WIZARD_SIZE, 0), m_drawing(drawing)
    {
        SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    }

private:
    BOOL OnSetActive() override
    {
        SetHint(IDC_DIALOGS_HINT, L"From 10 to 2000 mm each way.", L"Size: ");
        return GAXWizardPropPage::OnSetActive();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_DIALOGS_WIDTH, m_drawing.nWidth);
        // The limits are inclusive: 2000 is accepted, while 2001 is refused and keeps the user on
        // the page.
        DDV_MinMaxInt(pDX, m_drawing.nWidth, 10, 2000);
        DDX_Text(pDX, IDC_DIALOGS_HEIGHT, m_drawing.nHeight);
        DDV_MinMaxInt(pDX, m_drawing.nHeight, 10, 2000);
    }

    NewDrawing& m_drawing;
};

CString NameOfWizardEnd(INT_PTR nResult)
{
    switch (nResult)
    {
    case ID_WIZFINISH:
        return L"Finish";
    case IDCANCEL:
        return L"Cancel";
    case ID_WIZBACK:
        return L"Back";
    case ID_WIZNEXT:
        return L"Next";
    default:
        return CString::Formatted(L"%d", static_cast<int>(nResult));
    }
}

/// A drawing of a harbour, as its file keeps it.
KTFFSummaryInfo HarbourSummary()
{
    // Times count in units of 100 nanoseconds: 3600 seconds of 10,000,000 units each make
    // 36,000,000,000.
    constexpr std::uint64_t kHour = 36000000000ULL;
    constexpr std::uint64_t kSpring2026 = 134170128000000000ULL;
    KTFFSummaryInfo summary;
    summary.strTitle = L"Harbour at Dusk";
    summary.strSubject = L"Coast sketches";
    summary.strAuthor = L"Sam Carter";
    summary.strKeywords = L"boats; evening; sea";
    summary.strComments = L"Second pass on the water and the sky.";
    summary.strLastSavedBy = L"Robin Hale";
    summary.nRevisionNumber = 7;
    summary.nPageCount = 2;
    summary.nCreationTime = kSpring2026;
    // Saved 50 hours after creation and printed 26 hours after it, so the last save follows the
    // print.
    summary.nSaveTime = kSpring2026 + 50 * kHour;
    summary.nPrintTime = kSpring2026 + 26 * kHour;
    return summary;
}

/// Two drawings and a text file, in a folder of the temporary folder, for the open dialog to start in.
constexpr SampleDrawing kSampleDrawings[] = {
    {L"Harbour.ovd", L"Harbour at Dusk", CSize(160, 100), RGB(250, 170, 90), RGB(30, 70, 120)},
    {L"Lighthouse.ovd", L"Lighthouse", CSize(70, 120), RGB(150, 200, 240), RGB(90, 90, 80)},
};

/// One button for each of the library's dialogs, and a line that tells what the host got back.
class DialogsPage : public CDialog
{
protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Tell(L"Choose a dialog.");
        return TRUE;
    }

private:
    // Returns void, which lets a void handler report and leave in one statement, as in return
    // Tell(...).
    void Tell(const CString& text) { SetDlgItemText(IDC_DIALOGS_RESULT, text); }

    void OnQuestion()
    {
        // The order follows the buttons of the box: Yes is 0, No is 1, and the added help button
        // comes last.
        const std::vector<CString> texts{L"&Yes", L"&No", L"Help"};
        CString question;
        question.LoadString(IDS_DIALOGS_QUESTION);
        GAXMessageBox box(question, GAXMessageBox::YesNo, L"Save Drawing", GAXMessageBox::Button2, this);
        box.AddCheckBox(L"&Always answer this way");
        box.AddHelpButton(kQuestionHelpTopic);
        const GAXMessageBox::ButtonID nAnswer = box.Display();
        Tell(CString::Formatted(L"The answer was %s, and the box was %s.", NameOf(nAnswer, texts).GetString(),
                                box.IsChecked() ? L"ticked" : L"not ticked"));
    }

    void OnTimed()
    {
        GAXTimedDlg dialog(L"Keep these display settings?", GAXMessageBox::YesNo, GAXMessageBox::Button2, 5, true);
        const GAXMessageBox::ButtonID nAnswer = dialog.Display();
        // Only two labels are given, so an index other than 0 or 1 is reported as nothing
        // (Escape).
        Tell(CString::Formatted(L"The timed answer was %s.", NameOf(nAnswer, {L"Yes", L"No"}).GetString()));
    }

    void OnNewName()
    {
        // The dialog gets the list of layers so that it can turn down a name already in it.
        GAXNewNameDlg dialog(IDD_DIALOGS_NEW_LAYER, IDC_DIALOGS_LAYER_NAME,
                             L"There is a layer of that name already. Choose another.", &m_layers, this);
        // With the two starting layers the suggestion is "Layer 3".
        dialog.SetDefaultName(CString::Formatted(L"Layer %d", static_cast<int>(m_layers.size()) + 1));
        if (dialog.DoModal() != IDOK)
            return Tell(L"No layer was added.");
        m_layers.push_back(dialog.GetNewName());
        Tell(L"Added the layer \"" + dialog.GetNewName() + L"\".");
    }

    void OnRename()
    {
        // Captures nothing, so it can serve as a plain function pointer. "Sea/Sky" fails because
        // FindOneOf finds the slash at index 3; without a slash it returns -1.
        const auto validate = [](const CString& name, void*) {
            return !name.IsEmpty() && name != L"Untitled" && name.FindOneOf(L"/\\") < 0;
        };
        // back() needs a list that is not empty: m_layers starts with two names, and the handlers
        // only add or replace.
        GAXRenameDlg dialog(L"Rename Layer", m_layers.back(), this,
                            L"A layer cannot be called that. Leave out slashes, and do not call it Untitled.",
                            validate);
        if (dialog.DoModal() != IDOK)
            return Tell(L"The layer kept its name.");
        m_layers.back() = dialog.m_strName;
        Tell(L"The layer is called \"" + dialog.m_strName + L"\".");
    }

    void OnInput()
    {
        GAXGenericInputBox box(L"Add Guide", L"Where should the guide go?\nGive a distance from the left edge.", this);
        box.SetValue(m_strGuide);
        // With OK off for an empty box, m_strGuide cannot be replaced by an empty string.
        box.SetDisableOKOnEmpty(true);
        if (box.DoModal() != IDOK)
            return Tell(L"No guide was added.");
        m_strGuide = box.GetValue();
        Tell(L"A guide goes at " + m_strGuide + L".");
    }

    void OnProgress()
    {
        // A non-null pointer means that an export is running, so a second click starts nothing.
        if (m_pProgress)
            return;
        m_pProgress = std::make_unique<GAXProgressDlg>(L"Exporting", L"Page 1", kProgressSteps, this);
        m_nStep = 0;
        SetTimer(kProgressTimer, kProgressPeriod, nullptr);
        Tell(L"Exporting...");
    }

    void OnTimer(UINT_PTR)
    {
        // KillTimer does not remove a WM_TIMER already in the queue, so a late tick may come when
        // the dialog is gone.
        if (!m_pProgress)
            return;
        ++m_nStep;
        m_pProgress->SetStep(m_nStep, CString::Formatted(L"Page %d", m_nStep));
        if (m_nStep < kProgressSteps)
            return;
        KillTimer(kProgressTimer);
        m_pProgress.reset();
        Tell(CString::Formatted(L"Exported %d pages.", kProgressSteps));
    }

    void OnModalProgress()
    {
        // The last tick ends the dialog with IDOK; any other result is told as a stop.
        SelfFillingProgress progress(this);
        Tell(progress.DoModal() == IDOK ? L"Printed every sheet." : L"Printing was stopped.");
    }

    void OnOptions()
    {
        // Static, so the active page is remembered from one opening of the sheet to the next while
        // the program runs.
        static GAXPropSheet::ActivePageMemory s_memory;
        // The pages write into the draft when they are left or accepted, which may happen before a
        // Cancel; m_options is replaced only on OK. The draft is declared before the pages that
        // refer to it, and so outlives them.
        Options draft = m_options;
        AuthorPage general(draft);
        ViewPage view(draft);
        SavePage save(draft);
        GAXPropSheet sheet(L"Options", this);
        sheet.SetResizeable(true);
        sheet.HideButtons(false, false, true);
        sheet.RememberActivePage(&s_memory);
        sheet.AddPage(&general);
        sheet.AddPage(&view);
        sheet.AddPage(&save);
        if (sheet.DoModal() != IDOK)
            return Tell(L"The options were left as they were.");
        m_options = draft;
        Tell(CString::Formatted(L"Author %s, zoom %d%%, closed on page %d.", m_options.strAuthor.GetString(),
                                m_options.nZoom, sheet.GetFinalActiveIndex() + 1));
    }

    void OnWizard()
    {
        NewDrawing drawing;
        NamePage name(drawing);
        SizePage size(drawing);
        GAXWizardPropSheet wizard(L"New Drawing", this);
        wizard.AddPage(&name);
        wizard.AddPage(&size);
        wizard.SetWizardMode();
        const INT_PTR nResult = wizard.DoModal();
        // In wizard mode success is ID_WIZFINISH, not IDOK.
        if (nResult != ID_WIZFINISH)
            return Tell(L"The wizard ended with " + NameOfWizardEnd(nResult) + L", and made no drawing.");
        Tell(CString::Formatted(L"The wizard ended with %s: \"%s\", %d by %d mm.", NameOfWizardEnd(nResult).GetString(),
                                drawing.strName.GetString(), drawing.nWidth, drawing.nHeight));
    }

    void OnFolder()
    {
        // The same section and value name must serve both calls, or the saved folder would not be
        // found again. It is saved only after a choice, so Cancel keeps the earlier one.
        constexpr wchar_t kSection[] = L"Dialogs";
        constexpr wchar_t kValue[] = L"Drawings Folder";
        GAXBrowseForFolder browser(m_hWnd, nullptr, IDS_DIALOGS_FOLDER_TITLE);
        browser.SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
        browser.RestoreUserState(kSection, kValue);
        if (!browser.SelectFolder())
            return Tell(L"No folder was chosen.");
        browser.SaveUserState(kSection, kValue);
        Tell(L"New drawings go into " + browser.GetSelectedFolder() + L".");
    }

    void OnURL()
    {
        BrowseFromURLDlg dialog(this);
        if (dialog.DoModal() != IDOK)
            return Tell(L"No address was chosen.");
        // CString(L"empty") gives both branches of the conditional the same type.
        Tell(L"The address is " + (dialog.GetURL().IsEmpty() ? CString(L"empty") : dialog.GetURL()) + L".");
    }

    void OnProperties()
    {
        KTFFSummaryInfo draft = m_document;
        GAXSummaryPg summary(&draft);
        GAXStatsPg statistics(&draft, true, false);
        CPropertySheet sheet(L"Harbour at Dusk Properties", this);
        // Set before DoModal, this leaves out the Apply button, so edits reach m_document only
        // through OK.
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&summary);
        sheet.AddPage(&statistics);
        // OK without any change counts as no change, and the draft is dropped.
        if (sheet.DoModal() != IDOK || !summary.DataChanged())
            return Tell(L"The document's summary was left as it was; the author is " + m_document.strAuthor + L".");
        m_document = draft;
        Tell(L"The summary was changed; the author is " + m_document.strAuthor + L".");
    }

    void OnOpen()
    {
        // Kept in a named variable because lpstrInitialDir only points at the text, which must
        // last until DoModal returns.
        const CString folder = WriteSampleDrawings(L"OrvelShowcaseDrawings", kSampleDrawings, L"Notes.txt",
                                                   "A text file has no stored preview.");
        GAXFilePreviewDialog dialog(this, TRUE, L"ovd", nullptr, OFN_HIDEREADONLY,
                                    L"Drawings (*.ovd)|*.ovd|All Files (*.*)|*.*||");
        dialog.m_ofn.lpstrInitialDir = folder;
        if (dialog.DoModal() != IDOK)
            return Tell(L"No drawing was opened.");
        Tell(L"Opened " + dialog.GetPathName() + L".");
    }

    std::vector<CString> m_layers{L"Background", L"Sketch"};
    KTFFSummaryInfo m_document = HarbourSummary();
    Options m_options;
    CString m_strGuide = L"12 mm";
    std::unique_ptr<GAXProgressDlg> m_pProgress;
    int m_nStep = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DialogsPage, CDialog)
    ON_BN_CLICKED(IDC_DIALOGS_QUESTION, &DialogsPage::OnQuestion)
    ON_BN_CLICKED(IDC_DIALOGS_TIMED, &DialogsPage::OnTimed)
    ON_BN_CLICKED(IDC_DIALOGS_NEW_NAME, &DialogsPage::OnNewName)
    ON_BN_CLICKED(IDC_DIALOGS_RENAME, &DialogsPage::OnRename)
    ON_BN_CLICKED(IDC_DIALOGS_INPUT, &DialogsPage::OnInput)
    ON_BN_CLICKED(IDC_DIALOGS_PROGRESS, &DialogsPage::OnProgress)
    ON_BN_CLICKED(IDC_DIALOGS_MODAL_PROGRESS, &DialogsPage::OnModalProgress)
    ON_BN_CLICKED(IDC_DIALOGS_OPTIONS, &DialogsPage::OnOptions)
    ON_BN_CLICKED(IDC_DIALOGS_WIZARD, &DialogsPage::OnWizard)
    ON_BN_CLICKED(IDC_DIALOGS_FOLDER, &DialogsPage::OnFolder)
    ON_BN_CLICKED(IDC_DIALOGS_URL, &DialogsPage::OnURL)
    ON_BN_CLICKED(IDC_DIALOGS_PROPERTIES, &DialogsPage::OnProperties)
    ON_BN_CLICKED(IDC_DIALOGS_OPEN, &DialogsPage::OnOpen)
    ON_WM_TIMER()
END_MESSAGE_MAP()

const Scene scene(L"dialogs", L"Standard &Dialogs", [] { return CreatePageFrame<DialogsPage>(IDD_DIALOGS); });
} // namespace
} // namespace Showcase
