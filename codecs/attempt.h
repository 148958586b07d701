// libpng and libjpeg report an error by a long jump. This turns it back into a return value.
#pragma once

#include <csetjmp>

// Runs `work`; false if a jump to `recovery` ended it. A jump runs no destructors, so whatever needs one must be made
// before the call: neither `work` nor a callback may own anything while it calls the library.
template <typename Work>
[[nodiscard, gnu::noipa]] bool Attempt(std::jmp_buf& recovery, const Work& work) {
    if (setjmp(recovery))
        return false;
    work();
    return true;
}
