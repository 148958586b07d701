#include "app/shell/frame/startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return RunEditor(commandLine);
}
