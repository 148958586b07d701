// The machine under Wine: a folder to work in, its files, and the host's own tools.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/win/guards.h"

using Bytes = std::vector<uint8_t>;

// Fails the test and ends its process at once, where it cannot go on.
[[noreturn]] void StopTest(const std::string& why);

// A new, empty folder of this process's own, which is the current directory until it is removed with all it holds.
class ScratchFolder : Pinned {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::string& Path() const { return path; }
    std::string Path(const std::string& name) const;

private:
    std::string previous, path;
};

// Both fail the test when they cannot do their work.
Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

// A Windows path as the host's tools know it.
std::string HostPath(const std::string& path);

// The most memory that this process has had in use, in bytes.
size_t PeakMemory();

// Runs a command line in the host's shell, in the current directory, and says whether it succeeded.
[[nodiscard]] bool RunOnHost(const std::string& command);
