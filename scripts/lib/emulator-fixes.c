// Preloaded into Wine under the emulator, which takes MAP_FIXED_NOREPLACE for a mere hint. Wine would keep the
// misplaced mappings and spend most of a minute looking for address space. It is built without 32-bit headers.

enum
{
    SYS_munmap = 91,
    SYS_mmap2 = 192,
    EEXIST = 17,
    MAP_FIXED_NOREPLACE = 0x100000,
    PAGE_SHIFT = 12
};

long syscall(long number, ...);
int* __errno_location(void);

long mmap64(long address, unsigned long length, int protection, int flags, int file, long long offset)
{
    const long result = syscall(SYS_mmap2, address, length, protection, flags, file, (long)(offset >> PAGE_SHIFT));
    if (!(flags & MAP_FIXED_NOREPLACE) || result == -1 || result == address)
        return result;

    syscall(SYS_munmap, result, length);
    *__errno_location() = EEXIST;
    return -1;
}

long mmap(long address, unsigned long length, int protection, int flags, int file, long offset)
{
    return mmap64(address, length, protection, flags, file, offset);
}
