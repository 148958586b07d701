// Adding a layer to the active image, removing one and merging them all, which change its history as well as its
// layers.
#pragma once

#include "app/shell/document/slots.h"

enum class NewLayer { Blank, Duplicate, Inserted };

// Adds a layer on top of a 24-bit image and records the step, or tells the user why not. The active layer stays.
// An inserted layer takes `image`, of 24 bits and any size, in its top-left corner and is masked elsewhere.
bool AddLayer(NewLayer kind, const Dib* image = nullptr);

// Removes an upper layer. No step is recorded, and the caller shows the change.
void DeleteLayer(int index);

// Blends all layers into the main one, sets every percent to 0 and records the step. False when every percent is 0
// already, or when the step could not be recorded.
bool MergeLayers();
