#include "common/win/text.h"

#include <cstdarg>
#include <cstdio>

#include "common/win/module.h"

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(_vscprintf(format, arguments), 0), '\0');
    va_end(arguments);

    va_start(arguments, format);
    _vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

std::string LoadText(UINT id) {
    char text[5001];  // The installer's agreement is the longest.
    return {text, static_cast<size_t>(LoadString(ThisModule(), id, text, sizeof text))};
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    CharLowerBuff(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    CharUpperBuff(result.data(), static_cast<DWORD>(result.size()));
    return result;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return UpperCase(a) == UpperCase(b);
}
