#pragma once

/// Marks a class, function or variable as part of the library's interface. Nothing else is exported.
#ifdef ORVELUI_BUILDING
#define ORVELUI_API __declspec(dllexport)
#else
#define ORVELUI_API __declspec(dllimport)
#endif
