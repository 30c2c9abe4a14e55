#pragma once

#include <OrvelCommon/Base.h>

/// What `__try { return pfnBody(pContext); } __except (KTWndProcExceptionFilter(...)) { return 0; }` would do, if this
/// compiler had it.
LRESULT CallUnderFilter(LRESULT (*pfnBody)(const void*), const void* pContext, bool& bFaulted) asm("CallUnderFilter");
