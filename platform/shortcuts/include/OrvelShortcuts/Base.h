#pragma once

// The export macro of the keyboard-shortcut library.

#include <OrvelFramework/Base.h>

#ifdef ORVELACC_BUILDING
#define ORVELACC_API __declspec(dllexport)
#else
#define ORVELACC_API __declspec(dllimport)
#endif
