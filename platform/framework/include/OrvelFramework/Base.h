#pragma once

// What every header of the framework starts from: Windows itself, and the export macro.

#include <windows.h>

#include <commctrl.h>
#include <tchar.h>

#ifdef ORVELFRAMEWORK_BUILDING
#define ORVELFRAMEWORK_API __declspec(dllexport)
#else
#define ORVELFRAMEWORK_API __declspec(dllimport)
#endif
