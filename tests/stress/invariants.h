// What must always hold of the editor's state. Both functions run on its thread, and fail the test.
#pragma once

// The layers, the undo steps and the floating selection are whole and fit each other.
void CheckImages();
// Between two commands, moreover, each image has its window and the display shows the layers.
void CheckEditorAtRest();
