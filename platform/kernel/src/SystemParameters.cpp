#include <OrvelKernel/SystemParameters.h>

namespace Kernel
{
namespace
{

template <class T>
T Parameter(UINT nAction, T fallback)
{
    T value = fallback;
    return ::SystemParametersInfoW(nAction, 0, &value, 0) ? value : fallback;
}

} // namespace

UINT SPIGetUINTParameter(int nAction)
{
    return Parameter<UINT>(nAction, 0);
}

NONCLIENTMETRICSW SPIGetNonClientMetrics()
{
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) ? metrics
                                                                                         : NONCLIENTMETRICSW{};
}

CRect SPIGetWorkArea()
{
    return Parameter(SPI_GETWORKAREA, RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)});
}

bool SPIGetMenuAnimation(bool bDefault)
{
    return Parameter<BOOL>(SPI_GETMENUANIMATION, bDefault);
}

bool SPIGetMenuFade(bool bDefault)
{
    return Parameter<BOOL>(SPI_GETMENUFADE, bDefault);
}

bool SPIGetDragFullWindows(bool bDefault)
{
    return Parameter<BOOL>(SPI_GETDRAGFULLWINDOWS, bDefault);
}

bool SPIGetKeyboardCues(bool bDefault)
{
    return Parameter<BOOL>(SPI_GETKEYBOARDCUES, bDefault);
}

} // namespace Kernel
