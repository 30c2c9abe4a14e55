#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/FileDialog.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelFramework/PropertySheet.h>
#include <OrvelFramework/Wnd.h>

/// Decides what the guard does about a structured exception, and answers as a filter does.
///
/// It accepts and reports the faults of the processor, such as an access violation or a division by zero; anything
/// else, a stack overflow too, is left to the handlers further out. A handler that faults at every paint would keep the
/// program from ever being idle, so the flag is set when it has been handed in with `KT_FAULT_LIMIT` faults running.
ORVELCOMMON_API int KTWndProcExceptionFilter(DWORD dwCode, EXCEPTION_POINTERS* pPointers, bool& bFaulted);

inline constexpr int KT_FAULT_LIMIT = 16;

/// Is told of each fault that the filter accepts, with the address of the instruction.
using KTFaultObserver = void (*)(DWORD dwCode, const void* pAddress);

/// Installs the process's observer, or none, and answers the one that it replaces.
ORVELCOMMON_API KTFaultObserver KTSetFaultObserver(KTFaultObserver pfnObserver);

/// Answers `pfnBody(pContext)`, or 0 after a fault that the filter accepts. The frames between the fault and the guard
/// are abandoned without their destructors; the `FaultSafeScope`s in them are ended first, innermost first. The
/// framework's own records of the thread (data exchange, paints, window creations, the screen's lock) are such scopes,
/// and the current message is put back too. C++ exceptions pass through.
ORVELCOMMON_API LRESULT KTCallGuarded(LRESULT (*pfnBody)(const void*), const void* pContext, bool& bFaulted);

/// A window class whose message handling runs under a guard, so that a fault in a handler does not end the host: the
/// message answers 0. Once the filter has set the flag, which all windows of one instantiation share, they bypass their
/// handlers for the rest of the process's life.
template <class Base>
class KTWndT : public Base
{
public:
    using Base::Base;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

template <class Base>
LRESULT KTWndT<Base>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    static bool s_bFaulted = false;
    if (s_bFaulted)
        return ::DefWindowProcW(this->m_hWnd, message, wParam, lParam);

    const auto handle = [&] { return Base::WindowProc(message, wParam, lParam); };
    return KTCallGuarded([](const void* p) { return (*static_cast<decltype(&handle)>(p))(); }, &handle, s_bFaulted);
}

// These live in the common library, so that the host and every library share one flag for each.
extern template class ORVELCOMMON_API KTWndT<CWnd>;
extern template class ORVELCOMMON_API KTWndT<CMiniFrameWnd>;
extern template class ORVELCOMMON_API KTWndT<CDialog>;
extern template class ORVELCOMMON_API KTWndT<CPropertySheet>;
extern template class ORVELCOMMON_API KTWndT<CPropertyPage>;
extern template class ORVELCOMMON_API KTWndT<CFileDialog>;
