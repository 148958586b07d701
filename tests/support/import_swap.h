// Stands in for a function of the system, as one module sees it.
#pragma once

#include "common/win/guards.h"

// While it lives, the module (null for the test program) calls `standIn` in place of the function that it imports.
class ImportSwap : Pinned {
public:
    template <typename Function>
    ImportSwap(const char* module, Function* imported, std::type_identity_t<Function>* standIn)
        : module(module), imported(reinterpret_cast<void*>(imported)), standIn(reinterpret_cast<void*>(standIn)) {
        Replace(this->imported, this->standIn);
    }
    ~ImportSwap() { Replace(standIn, imported); }

private:
    void Replace(void* from, void* to) const;

    const char* module;
    void *imported, *standIn;
};

// The function itself, and not this program's entry for it, which may be swapped.
template <typename Function>
Function* SystemFunction(const char* library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(LoadLibrary(library), name)));
}
