/*
 * Joins a numbered text and an optional second line, cuts the result to 299 characters and shows
 * it.
 */
#include "libs/msgtext/msgtext.h"

#include "common/win/text.h"
#include "common/win/window.h"

int WINAPI ZelMessages(HWND owner, UINT id, const char* extra, UINT style) {
    constexpr size_t longestText = 299;
    std::string text = LoadText(id);
    if (extra)
        text.append("\n").append(extra);
    return ShowMessage(owner, text.substr(0, longestText), "Korvelt - message", style);
}
