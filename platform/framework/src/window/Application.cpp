#include "Internals.h"

void TellThreadOfEnd(const CWnd&) {}
