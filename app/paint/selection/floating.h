// The floating selection: pixels that were lifted, pasted or typed, and move above the active layer until they are
// dropped. There is at most one, and it belongs to the active slot. While it floats it is drawn into the active layer
// and the display buffer, and the pixels that it covers are kept so that it can be taken off again.
#pragma once

#include "common/pixels/picture.h"
#include "common/win/guards.h"

// Both have the active image's depth, and a mask that is 0 inside the selection. The reference copy is the selection as
// it was lifted or last applied; stretching, deforming, fading and the effects all start from it.
inline Picture floatPicture, floatOrigPicture;

inline bool floatActive() {
    return static_cast<bool>(floatPicture);
}

// Where it floats, in the window pixels of its image window.
inline Rect selectionRect;

// How much of the background shows through, 0 to 254.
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

// Takes the selection off the image for a scope and draws it again at the end, with whatever has become of it, and
// repaints. Inside the scope the layers and floatPicture's pixels may be changed. It nests, and does nothing without a
// selection.
class SelectionPause : Pinned {
public:
    SelectionPause();
    ~SelectionPause();
};

// Gives the selection other pixels, of any size, and keeps its top-left corner and its reference copy. False, after
// telling the user and with nothing changed, when the picture is empty or memory is short.
bool ReplaceSelection(Picture picture);

// Moves the selection to where selectionRect now lies in the image, and repaints. RepaintImage ends up here.
void RenderFloatingSelection();

// The active image's window has been laid out anew: brings selectionRect into line with the new view.
void PlaceSelectionInView();
