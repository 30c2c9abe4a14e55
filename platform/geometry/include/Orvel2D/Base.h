#pragma once

// The export macro of the geometry library.

#include <OrvelFramework/Base.h>

#ifdef ORVEL2D_BUILDING
#define ORVEL2D_API __declspec(dllexport)
#else
#define ORVEL2D_API __declspec(dllimport)
#endif
