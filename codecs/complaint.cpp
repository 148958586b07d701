/*
 * Passes a codec's text on to ShowMessage with an OK button and the given icon.
 */
#include "codecs/complaint.h"

#include "common/win/window.h"

void Complain(const std::string& text, UINT icon) {
    ShowMessage(nullptr, text, nullptr, MB_OK | icon);
}
