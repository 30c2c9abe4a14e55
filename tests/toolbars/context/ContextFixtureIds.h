#pragma once

// A 12 by 10 picture, blue on magenta, for the context bar's picture item.
#define IDB_CONTEXT_PICTURE 9300
