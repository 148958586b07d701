// Text as a picture whose mask leaves the background out.
#pragma once

#include <string>

#include "common/pixels/picture.h"

// The room that the lines of a text take, with some to spare for the slant of an italic font.
Size MeasureText(const std::string& text, HFONT font);

// Fills the picture with the text in `ink` on masked `paper`, both as FillPixels writes them. False when memory is
// short.
[[nodiscard]] bool DrawTextPicture(const std::string& text, HFONT font, Bgr ink, Bgr paper, Picture& picture);

// Masks the strokes of the letters, so that little more than an outline drawn round them will show. Single pixels stay,
// and in a palette picture so do pairs and the first pixel of each run.
void HollowText(Picture& picture);
