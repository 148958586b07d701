#include "tests/support/host.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>

#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "tests/support/import_swap.h"

void StopTest(const std::string& why) {
    ADD_FAILURE() << why;
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

ScratchFolder::ScratchFolder() : previous(CurrentFolder()) {
    // Tests run side by side: the process's id keeps their names apart, and the number steps past a folder that an
    // earlier process of the same id left behind.
    for (int number = 0;; ++number) {
        path = JoinPath(TemporaryFolder(), Format("kv%lu-%d", GetCurrentProcessId(), number));
        if (CreateDirectory(path.c_str(), nullptr))
            break;
        if (const DWORD error = GetLastError(); error != ERROR_ALREADY_EXISTS)
            StopTest(Format("cannot make the scratch folder %s: error %lu", path.c_str(), error));
    }
    if (!SetCurrentDirectory(path.c_str()))
        StopTest("cannot work in the scratch folder " + path);
}

ScratchFolder::~ScratchFolder() {
    SetCurrentDirectory(previous.c_str());
    EXPECT_TRUE(RunOnHost("rm -rf '" + HostPath(path) + "'"));
}

std::string ScratchFolder::Path(const std::string& name) const {
    return JoinPath(path, name);
}

Bytes ReadBytes(const std::string& path) {
    const std::optional<PageBuffer> contents = ReadWholeFile(path);
    EXPECT_TRUE(contents) << "cannot read " << path;
    return contents ? Bytes(contents->Bytes().begin(), contents->Bytes().end()) : Bytes{};
}

void WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
    FileWriter file(path);
    file.Write(bytes);
    EXPECT_TRUE(file.Close()) << "cannot write " << path;
}

std::string HostPath(const std::string& path) {
    wchar_t wide[4 * MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, std::size(wide));
    char* const name = SystemFunction<char*(const wchar_t*)>("kernel32.dll", "wine_get_unix_file_name")(wide);
    const std::string result = name ? name : "";
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

bool RunOnHost(const std::string& command) {
    const std::string line = "cd '" + HostPath(CurrentFolder()) + "' && " + command;
    const char* const arguments[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    return SystemFunction<LONG WINAPI(const char* const*, int wait)>("ntdll.dll", "__wine_unix_spawnvp")(arguments,
                                                                                                         1) == 0;
}
