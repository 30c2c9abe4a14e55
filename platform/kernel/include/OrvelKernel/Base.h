#pragma once

// The export macro of the kernel library.

#include <OrvelFramework/Base.h>

#ifdef ORVELKERNEL_BUILDING
#define ORVELKERNEL_API __declspec(dllexport)
#else
#define ORVELKERNEL_API __declspec(dllimport)
#endif
