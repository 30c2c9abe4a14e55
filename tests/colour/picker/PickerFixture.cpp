/*
 * Routes the grid's request for the current colour to Form's handler.
 */
#include "PickerFixture.h"

namespace PickerTests
{
BEGIN_MESSAGE_MAP(Form, CWnd)
    ON_MESSAGE(WM_CUSTOMCOLOURGETCURRENT, &Form::OnGetCurrent)
END_MESSAGE_MAP()
} // namespace PickerTests
