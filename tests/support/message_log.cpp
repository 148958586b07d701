#include "tests/support/message_log.h"

namespace {

std::string texts;

int WINAPI NoteMessage(HWND, const char* text, const char*, UINT) {
    texts.append(texts.empty() ? "" : "|").append(text);
    return IDOK;
}

}  // namespace

MessageLog::MessageLog(const char* module)
    : messageBox(module, SystemFunction<decltype(MessageBoxA)>("user32", "MessageBoxA"), NoteMessage) {}

std::string MessageLog::Take() {
    return std::exchange(texts, {});
}

void ForgetMessages() {
    texts.clear();
}
