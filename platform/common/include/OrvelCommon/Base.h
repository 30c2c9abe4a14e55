#pragma once

// What every header of the common library starts from: the framework's base, and the export macro.

#include <OrvelFramework/Base.h>

#ifdef ORVELCOMMON_BUILDING
#define ORVELCOMMON_API __declspec(dllexport)
#else
#define ORVELCOMMON_API __declspec(dllimport)
#endif
