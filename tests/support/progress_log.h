// Progress callbacks that keep a log.
#pragma once

#include <string>
#include <utility>

// A run of three steps reads "<3...>".
inline std::string progressLog;

inline void LogBegin(int steps) {
    progressLog += '<' + std::to_string(steps);
}
inline void LogStep() {
    progressLog += '.';
}
inline void LogEnd() {
    progressLog += '>';
}
inline std::string TakeProgressLog() {
    return std::exchange(progressLog, {});
}
