#include "common/win/choose_color.h"

#include <commdlg.h>

#include "common/win/window.h"

std::optional<COLORREF> AskColor(HWND owner, COLORREF initial, COLORREF customColors[16]) {
    CHOOSECOLOR box{.lStructSize = sizeof box,
                    .hwndOwner = owner,
                    .rgbResult = initial,
                    .lpCustColors = customColors,
                    .Flags = CC_FULLOPEN | CC_RGBINIT};
    const OtherWindowsWait wait(owner);
    return ChooseColor(&box) ? std::optional(box.rgbResult) : std::nullopt;
}
