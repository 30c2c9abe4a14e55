// Preloaded into 32-bit Wine under the emulator, for two things that the emulator does not do as the kernel does.
// It is built without headers, as 32-bit ones may not be installed.

#ifdef __i386__

enum
{
    SYS_munmap = 91,
    SYS_mmap2 = 192,
    EEXIST = 17,
    EINVAL = 22,
    MAP_FIXED_NOREPLACE = 0x100000,
    PAGE_SHIFT = 12
};

long syscall(long number, ...);
int* __errno_location(void);

static long fail(int error)
{
    *__errno_location() = error;
    return -1;
}

// The emulator takes MAP_FIXED_NOREPLACE for a mere hint. Wine would keep the misplaced mappings and then spend most
// of a minute looking for address space.
long mmap64(long address, unsigned long length, int protection, int flags, int file, long long offset)
{
    if (offset & ((1 << PAGE_SHIFT) - 1))
        return fail(EINVAL);

    const long result = syscall(SYS_mmap2, address, length, protection, flags, file, (long)(offset >> PAGE_SHIFT));
    if (!(flags & MAP_FIXED_NOREPLACE) || result == -1 || result == address)
        return result;

    syscall(SYS_munmap, result, length);
    return fail(EEXIST);
}

long mmap(long address, unsigned long length, int protection, int flags, int file, long offset)
{
    return mmap64(address, length, protection, flags, file, offset);
}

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

// The emulator leaves out the processor's trap number, by which Wine tells one fault from another.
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
