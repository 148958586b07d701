// The help viewer and the topics of korhelp.hlp.
#pragma once

#include <windows.h>

enum class HelpTopic {
    Contents = 256,
    RectangleProperties = 2203,
    Text = 2209,
    NewImage = 5000,
    ImageCompression = 5007,
    GeneralOptions = 5008,
    PageSetup = 5012,
    GridOptions = 5208,
    ColorMap = 5301,
    CustomPalette = 5302,
    Colorize = 5303,
    ColorDepth = 5307,
    Gray = 5312,
    ColorAdjust = 5316,
    SwapColors = 5317,
    CompareImages = 5402,
    Resize = 5404,
    AttachSize = 5409,
    Buttonize = 5416,
    SliderEffects = 5420,
    UserFilters = 5480,
    BitsRgbAndBlur = 5482,
    ScreenCapture = 5500,
    Animation = 5501,
    NewPenData = 5502,
    UsedPenData = 5509,
    NewLayer = 5550,
    NewMask = 5600,
    ColorMask = 5606,
};

void ShowHelp(HelpTopic topic);
// Ends the viewer, if ShowHelp has started it.
void CloseHelp();

// Made before a dialog opens that is to close the viewer only if it has been asked for help itself.
class HelpWatch {
public:
    HelpWatch();
    void CloseIfAsked() const;

private:
    int requestsBefore;
};

// The record of a dialog's Help button: {IDHELP, CmdShowHelp<HelpTopic::Resize>}.
template <HelpTopic topic>
LRESULT CmdShowHelp(HWND, WORD, WORD, HWND) {
    ShowHelp(topic);
    return 0;
}
