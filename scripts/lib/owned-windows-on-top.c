// Preloaded into Wine, whose virtual desktop has no window manager.
//
// There, Wine raises a window whenever the focus moves in it, and so buries the floating frames that it owns. Windows
// and window managers keep those above their owner, and so does this. It is built without headers, as 32-bit ones may
// not be installed.

typedef unsigned long Window;

typedef struct
{
    int x, y, width, height, border_width;
    Window sibling;
    int stack_mode;
} XWindowChanges;

enum
{
    RTLD_NOW = 2,
    CWSibling = 1 << 5,
    CWStackMode = 1 << 6,
    Above = 0,
    Below = 1,
    MaxOwners = 16
};

void* dlopen(const char* file, int mode);
void* dlsym(void* library, const char* name);

static int (*configure)(void* display, Window, unsigned mask, XWindowChanges*);
static int (*query_tree)(void* display, Window, Window* root, Window* parent, Window** children, unsigned* count);
static int (*get_owner)(void* display, Window, Window* owner);
static int (*release)(void*);
static void* (*set_error_handler)(void*);

static void find_functions(void)
{
    void* library = dlopen("libX11.so.6", RTLD_NOW);
    query_tree = dlsym(library, "XQueryTree");
    get_owner = dlsym(library, "XGetTransientForHint");
    release = dlsym(library, "XFree");
    set_error_handler = dlsym(library, "XSetErrorHandler");
    configure = dlsym(library, "XConfigureWindow");
}

static int ignore_error(void* display, void* error)
{
    return 0;
}

// Another process's window may have gone since it was listed, and asking about it would then end this one.
static int is_owned_by(void* display, Window window, Window owner)
{
    void* handler = set_error_handler(ignore_error);
    int owned = 0;
    for (int depth = 0; !owned && depth < MaxOwners && get_owner(display, window, &window); ++depth)
        owned = window == owner;
    set_error_handler(handler);
    return owned;
}

// Raises the windows that a window owns, in their order, and answers the lowest of them, or 0. From the top down, so
// that none is covered for a moment: Wine takes what is exposed to lie in front.
static Window raise_owned(void* display, Window owner)
{
    Window root, parent, *windows = 0, lowest = 0;
    unsigned count = 0;
    if (!query_tree(display, owner, &root, &parent, &windows, &count))
        return 0;
    release(windows);
    if (!query_tree(display, parent, &root, &parent, &windows, &count))
        return 0;

    while (count-- > 0)
    {
        if (!is_owned_by(display, windows[count], owner))
            continue;
        XWindowChanges place = {.sibling = lowest, .stack_mode = lowest ? Below : Above};
        configure(display, windows[count], lowest ? CWSibling | CWStackMode : CWStackMode, &place);
        lowest = windows[count];
    }
    release(windows);
    return lowest;
}

int XConfigureWindow(void* display, Window window, unsigned mask, XWindowChanges* changes)
{
    if (!configure)
        find_functions();

    const Window lowest = mask == CWStackMode && changes->stack_mode == Above ? raise_owned(display, window) : 0;
    if (!lowest)
        return configure(display, window, mask, changes);

    XWindowChanges beneath = {.sibling = lowest, .stack_mode = Below};
    return configure(display, window, CWSibling | CWStackMode, &beneath);
}
