// Keeps the disk out of a test that reads very many files: under Wine, opening one costs more than decoding it.
#pragma once

#include "tests/support/host.h"
#include "tests/support/import_swap.h"

// While it lives, whatever file this program opens holds these bytes. The test fails if one is left open.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();

    void Hold(Bytes bytes);

private:
    ImportSwap open, measure, read, close;
};
