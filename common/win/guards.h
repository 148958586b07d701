// Scope guards: what one of these takes, it gives back on every way out.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

// Base of the guards that stay where they were made.
struct Pinned {
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// A handle that is null or is given to `release` in the end.
template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

inline void DeleteGdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void DeleteDeviceContext(HDC dc) {
    DeleteDC(dc);
}
inline void FreeGlobalBlock(HGLOBAL block) {
    GlobalFree(block);
}
inline void CloseKernelHandle(HANDLE handle) {
    CloseHandle(handle);
}

template <typename Handle>
using GdiObject = Owned<Handle, DeleteGdiObject>;
using OwnedDC = Owned<HDC, DeleteDeviceContext>;
using GlobalBlock = Owned<HGLOBAL, FreeGlobalBlock>;
using KernelHandle = Owned<HANDLE, CloseKernelHandle>;

template <typename Action>
class ScopeExit : Pinned {
public:
    ScopeExit(Action action) : action(std::move(action)) {}
    ~ScopeExit() { action(); }

private:
    Action action;
};

// Gives a variable a value for the length of a scope.
template <typename T>
class ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable(variable), previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable = std::move(previous); }

    const T& Previous() const { return previous; }

private:
    T& variable;
    T previous;
};

// Holds a busy flag up, against re-entry through nested messages:
//     BusyGuard guard(layoutBusy);
//     if (guard.Nested()) return;
class BusyGuard {
public:
    explicit BusyGuard(bool& flag) : busy(flag, true) {}
    bool Nested() const { return busy.Previous(); }

private:
    ScopedValue<bool> busy;
};

// The contents of a global block; null when the handle is, or when it does not lock.
template <typename T>
class Locked : Pinned {
public:
    explicit Locked(HGLOBAL block) : block(block), data(block ? static_cast<T*>(GlobalLock(block)) : nullptr) {}
    ~Locked() {
        if (data)
            GlobalUnlock(block);
    }

    explicit operator bool() const { return data != nullptr; }
    T* get() const { return data; }
    T* operator->() const { return data; }
    T& operator*() const { return *data; }

private:
    HGLOBAL block;
    T* data;
};

// The client area of a window, or the screen for null.
class WindowDC : Pinned {
public:
    explicit WindowDC(HWND window) : window(window), dc(GetDC(window)) {}
    ~WindowDC() { ReleaseDC(window, dc); }
    operator HDC() const { return dc; }

private:
    HWND window;
    HDC dc;
};

class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window) : window(window) { BeginPaint(window, &paint); }
    ~PaintDC() { EndPaint(window, &paint); }
    operator HDC() const { return paint.hdc; }

private:
    HWND window;
    PAINTSTRUCT paint{};
};

// A memory context that draws on a bitmap.
class BitmapDC : Pinned {
public:
    explicit BitmapDC(HBITMAP bitmap) : dc(CreateCompatibleDC(nullptr)), previous(SelectObject(dc, bitmap)) {}
    ~BitmapDC() {
        SelectObject(dc, previous);
        DeleteDC(dc);
    }
    operator HDC() const { return dc; }

private:
    HDC dc;
    HGDIOBJ previous;
};

// Selects a pen, brush or font. Declare it after the object, so that it is deselected before it is deleted.
class Selected : Pinned {
public:
    Selected(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc, previous); }

private:
    HDC dc;
    HGDIOBJ previous;
};

// Selects and realizes a palette; does nothing for null.
class SelectedPalette : Pinned {
public:
    SelectedPalette(HDC dc, HPALETTE palette, bool background = false)
        : dc(dc), previous(palette ? SelectPalette(dc, palette, background) : nullptr) {
        if (previous)
            RealizePalette(dc);
    }
    ~SelectedPalette() {
        if (previous)
            SelectPalette(dc, previous, TRUE);
    }

private:
    HDC dc;
    HPALETTE previous;
};

// Puts back everything that is selected or set in a context during a scope: objects, colours, modes and clipping.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : dc(dc), level(SaveDC(dc)) {}
    ~SavedDC() { RestoreDC(dc, level); }

private:
    HDC dc;
    int level;
};
