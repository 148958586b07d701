// Adding a layer to the active image and removing one, which change its history as well as its layers.
#pragma once

#include "app/shell/document/slots.h"

enum class NewLayer { Blank, Duplicate, Inserted };

// Adds a layer on top of a 24-bit image and records the step, or tells the user why not. The active layer stays.
// An inserted layer takes `image`, of 24 bits and any size, in its top-left corner and is masked elsewhere.
bool AddLayer(NewLayer kind, const Dib* image = nullptr);

// Removes an upper layer. No step is recorded, and the caller shows the change.
void DeleteLayer(int index);
