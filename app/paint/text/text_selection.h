// Makes a text the floating selection of the active image.
#pragma once

#include <windows.h>

#include <string>

// The border is drawn in the pen colour. Transparent text is hollow, has a border, and takes no colour sweep.
struct TextEffects {
    bool animColors = false, addBorder = false, transparentText = false;
};

// The text floats in the brush colour at the top left of the view, and its background becomes the image's transparent
// colour. False for a text that takes no room, or, after telling the user, when memory is short.
bool RenderTextToPaste(const std::string& text, HFONT font, const TextEffects& effects);
