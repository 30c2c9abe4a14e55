// Preloaded into Wine for tests, which send their input with SendInput.
//
// Moving the pointer makes the X server answer, some time later, with where the pointer was and with the state of its
// own keyboard. Wine takes both for news, and would move the pointer back and let go of the keys that a test holds.
// So the display's input events are dropped. It is built without headers, as 32-bit ones may not be installed.

enum
{
    RTLD_NOW = 2,
    KeyPress = 2,     // the first of the keyboard, pointer and focus events
    KeymapNotify = 11 // and the last
};

void* dlopen(const char* file, int mode);
void* dlsym(void* library, const char* name);

int XCheckIfEvent(void* display, int* event, void* predicate, void* argument)
{
    static int (*original)(void*, int*, void*, void*);
    if (!original)
        original = dlsym(dlopen("libX11.so.6", RTLD_NOW), "XCheckIfEvent");

    while (original(display, event, predicate, argument))
    {
        const int type = *event;
        if (type < KeyPress || type > KeymapNotify)
            return 1;
    }
    return 0;
}
