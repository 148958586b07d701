#include "tests/support/thread_census.h"

#include <windows.h>

#include <tlhelp32.h>

#include "common/win/guards.h"

namespace {

// Threads other than the first that have started and not yet begun to end. The loader calls each thread callback of
// the program on the thread itself: once it runs Windows code, and again as it ends.
LONG runningThreads = 0;

void NTAPI CountThreads(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_THREAD_ATTACH)
        InterlockedIncrement(&runningThreads);
    else if (reason == DLL_THREAD_DETACH)
        InterlockedDecrement(&runningThreads);
}

// The linker keeps every callback in these sections; `used` keeps one that nothing names from being dropped before.
extern "C" __attribute__((used, section(".CRT$XLK"))) const PIMAGE_TLS_CALLBACK countThreads = CountThreads;

int OtherThreads() {
    const DWORD process = GetCurrentProcessId(), self = GetCurrentThreadId();
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{.dwSize = sizeof entry};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        count += entry.th32OwnerProcessID == process && entry.th32ThreadID != self;
    return count;
}

}  // namespace

// A thread that has been created but not yet counted is starting; one that is no longer counted but still listed is
// ending. One that ended without a word, as a terminated thread does, stays counted, and so never holds up the wait.
void WaitForOtherThreadsToSettle() {
    constexpr ULONGLONG patience = 5'000;  // milliseconds
    const ULONGLONG deadline = GetTickCount64() + patience;
    while (OtherThreads() > InterlockedCompareExchange(&runningThreads, 0, 0) && GetTickCount64() < deadline)
        Sleep(1);
}
