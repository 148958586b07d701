// The floating selection: pixels that were lifted, pasted or typed, and move above the active layer until they are
// dropped. There is at most one, and it belongs to the active slot. While it floats it is drawn into the active layer
// and the display buffer, and the pixels that it covers are kept so that it can be taken off again.
#pragma once

#include <optional>

#include "app/paint/selection/selection_pixels.h"
#include "common/pixels/picture.h"
#include "common/win/guards.h"

// Both have the active image's depth. The reference copy is the selection as it was lifted or last applied; stretching,
// deforming, fading and the effects all start from it. Their bytes may be changed in place, and RepaintImage then shows
// the result; only the functions below give them other buffers.
inline Picture floatPicture, floatOrigPicture;

inline bool floatActive() {
    return static_cast<bool>(floatPicture);
}

// The place of its top-left corner in the image, which it keeps however the view is scrolled or zoomed.
inline Point floatPos;

// Where it floats, in image pixels and in the window pixels of its image window.
inline Rect floatRect() {
    return Rect::At(floatPos, floatPicture.Extent());
}
Rect selectionRect();

// Set while floatPicture's shape may differ from the reference copy's.
inline bool floatDeformed = false;

// How much of the background shows through, 0 to 254. floatPicture's pixels are darkened by as much.
inline int fadeLevel = 0;

enum class DropMode {
    Discard = 0,
    Keep = 1,
    Cut = 7,          // leaves the brush colour in its place
    BeforeUndo = 44,  // discards it without recording a step
};

// Ends the selection, records the step and repaints. Does nothing when none floats.
void DropSelection(DropMode mode);

// Releases the selection without drawing, recording or repainting, when its image is being closed.
void ForgetSelection();

// Floats a picture with its top-left corner at this image point, after dropping any earlier selection. False, after
// telling the user, when it is empty or memory is short.
bool StartSelectionEdit(Picture picture, Point position);

// The same in two halves, for a caller that has something to do in between which it cannot take back. Only the first
// can fail; the picture's bytes may still be changed before the second.
struct PreparedSelection {
    Picture picture, reference;
    Dib workBits;
};
std::optional<PreparedSelection> PrepareSelection(Picture picture);
void StartSelectionEdit(PreparedSelection selection, Point position);

// Takes the selection off the image for a scope and draws it again at the end, with whatever has become of it, and
// repaints. Inside the scope the layers and floatPicture's pixels may be changed. It nests, and does nothing without a
// selection.
class SelectionPause : Pinned {
public:
    SelectionPause();
    ~SelectionPause();
};

// Gives the selection other pixels, of any size, and keeps its top-left corner and its reference copy. It counts as
// deformed afterwards, and a fade ends, trackbar and all: so a fade and a deformation never combine. False, after
// telling the user and with nothing changed, when the picture is empty or memory is short.
bool ReplaceSelection(Picture picture);

// The same, but the picture becomes the reference copy too, and both trackbars go back to their start.
bool RestartSelection(Picture picture);

// Moves the selection, outside any pause, and repaints no more than it has to.
void MoveSelection(Point position);

// Draws the selection anew, at floatPos, and repaints its window. RepaintImage ends up here.
void RenderFloatingSelection();
