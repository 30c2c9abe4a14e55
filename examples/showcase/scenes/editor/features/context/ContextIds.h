#pragma once

// The context bar and its items, which are also their tooltips' strings.
#define ID_CONTEXT_BAR 0xE910
#define ID_CONTEXT_WIDTH 22001
#define ID_CONTEXT_HEIGHT 22002
#define ID_CONTEXT_VISIBLE 22003
#define ID_CONTEXT_OPACITY 22004
#define ID_CONTEXT_EVEN 22005
#define ID_CONTEXT_TURN 22006
#define ID_CONTEXT_OPACITY_VALUE 22007
