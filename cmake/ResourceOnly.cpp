// The whole code of a DLL of resources: an entry that accepts every call, and needs no run-time library.

#include <windows.h>

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
