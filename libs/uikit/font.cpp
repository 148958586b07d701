// Fonts that are chosen by their size and weight, not by name.

#include "libs/uikit/uikit.h"

HFONT WINAPI CreateZelFont(BYTE italic, BYTE underline, int weight, int width, int height) {
    constexpr int anyFamilyHeight = 27;
    // The fields left out are zero, so no face is named and the system matches a font by the
    // others. Only a height of exactly 27 leaves the family open; other heights ask for FF_SWISS.
    const LOGFONT font{.lfHeight = height,
                       .lfWidth = width,
                       .lfWeight = weight,
                       .lfItalic = italic,
                       .lfUnderline = underline,
                       .lfCharSet = DEFAULT_CHARSET,
                       .lfQuality = PROOF_QUALITY,
                       .lfPitchAndFamily = static_cast<BYTE>(height == anyFamilyHeight ? FF_DONTCARE : FF_SWISS)};
    return CreateFontIndirect(&font);
}
