// Notes the message boxes of a module in this process instead of showing them.
#pragma once

#include <string>

#include "tests/support/import_swap.h"

class MessageLog {
public:
    // Null is the test program.
    explicit MessageLog(const char* module);

    // The texts since the last call, with a bar between them.
    std::string Take();

private:
    ImportSwap messageBox;
};

// Drops the texts that no log has taken.
void ForgetMessages();
