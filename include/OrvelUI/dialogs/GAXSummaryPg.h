#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTFFDocument.h>
#include <OrvelCommon/KTPropertySheet.h>

/// A document-properties page that shows a document's statistics: when it was made, saved and printed or published,
/// who saved it last, its revision number and its page count. The summary belongs to the caller and must outlive the
/// page's window. A page made through its runtime class has none, and shows empty fields.
class ORVELUI_API GAXStatsPg : public KTResourcePage
{
    DECLARE_DYNCREATE(GAXStatsPg)

public:
    /// With neither flag the printed row is hidden; published shows the publishing date in its place.
    GAXStatsPg(const KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished);

    /// Fills the statistics controls of any dialog that has them. Without a summary they are left empty.
    static void DoInitDialog(CDialog* pDlg, const KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished);

    BOOL OnInitDialog() override;

protected:
    GAXStatsPg();

    /// The controls are filled and read by hand.
    void DoDataExchange(CDataExchange*) override {}

    const KTFFSummaryInfo* m_pSummary = nullptr;
    bool m_bShowPrinted = true;
    bool m_bPublished = false;

    DECLARE_MESSAGE_MAP()
};

/// A document-properties page that edits a document's title, subject, author, keywords and comments. OK or Apply
/// writes each changed field back through the summary's setters. Without a summary it shows empty fields and writes
/// nothing.
class ORVELUI_API GAXSummaryPg : public KTResourcePage
{
    DECLARE_DYNCREATE(GAXSummaryPg)

public:
    explicit GAXSummaryPg(KTFFSummaryInfo* pSummary);
    /// With a template of the host's that has the same controls.
    GAXSummaryPg(KTFFSummaryInfo* pSummary, UINT nIDTemplate);

    /// Whether OK or Apply changed a field. Letter case counts.
    bool DataChanged() const { return m_bDataChanged; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    GAXSummaryPg();

    void DoDataExchange(CDataExchange*) override {}

    KTFFSummaryInfo* m_pSummary = nullptr;
    bool m_bDataChanged = false;

    DECLARE_MESSAGE_MAP()
};

/// The summary and the statistics on one page.
class ORVELUI_API GAXSummaryStatsPg : public GAXSummaryPg
{
    DECLARE_DYNCREATE(GAXSummaryStatsPg)

public:
    GAXSummaryStatsPg(KTFFSummaryInfo* pSummary, bool bShowPrinted, bool bPublished);

    BOOL OnInitDialog() override;

protected:
    GAXSummaryStatsPg();

    void DoDataExchange(CDataExchange*) override {}

    bool m_bShowPrinted = true;
    bool m_bPublished = false;

    DECLARE_MESSAGE_MAP()
};
