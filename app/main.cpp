#include "app/shell/frame/startup.h"
#include "common/pixels/page_buffer.h"

// The libraries' pictures come and go with the editor's, so they share its spare pages.
extern "C" __declspec(dllexport) const void* KorveltSparePages() {
    return SparePages::Shared();
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return RunEditor(commandLine);
}
