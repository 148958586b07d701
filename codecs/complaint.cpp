#include "codecs/complaint.h"

void Complain(const std::string& text, UINT icon) {
    MessageBox(nullptr, text.c_str(), nullptr, MB_OK | icon);
}
