// Preloaded into 32-bit Wine under the emulator, which leaves the processor's trap number out of a signal's context.
// Wine tells one fault from another by it. This is built without headers, as 32-bit ones may not be installed.

#ifdef __i386__

enum
{
    SIGILL = 4,
    SIGTRAP = 5,
    SIGFPE = 8,
    SIGSEGV = 11,
    SA_SIGINFO = 4,
    SI_KERNEL = 0x80,
    CODE_IN_INFO = 2,    // indices of words in siginfo_t
    TRAP_IN_CONTEXT = 17 // and in ucontext_t
};

enum
{
    DIVIDE_ERROR = 0,
    BREAKPOINT = 3,
    INVALID_OPCODE = 6,
    PROTECTION_FAULT = 13,
    PAGE_FAULT = 14
};

typedef void Handler(int signal, int* info, int* context);

struct Action
{
    Handler* handler;
    unsigned long mask[32];
    int flags;
    void (*restorer)(void);
};

int __sigaction(int signal, const struct Action* action, struct Action* previous);

static Handler* handlers[SIGSEGV + 1];

static void supply_trap_number(int signal, int* info, int* context)
{
    if (signal == SIGSEGV)
        context[TRAP_IN_CONTEXT] = info[CODE_IN_INFO] == SI_KERNEL ? PROTECTION_FAULT : PAGE_FAULT;
    else
        context[TRAP_IN_CONTEXT] = signal == SIGILL ? INVALID_OPCODE : signal == SIGTRAP ? BREAKPOINT : DIVIDE_ERROR;
    handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* previous)
{
    const int is_fault = signal == SIGILL || signal == SIGTRAP || signal == SIGFPE || signal == SIGSEGV;
    if (!is_fault || !action || !(action->flags & SA_SIGINFO))
        return __sigaction(signal, action, previous);

    struct Action wrapped = *action;
    handlers[signal] = action->handler;
    wrapped.handler = supply_trap_number;
    return __sigaction(signal, &wrapped, previous);
}

#endif
