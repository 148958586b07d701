// What the user is asked before an image closes.
#pragma once

// Offers a modified image, or one with a floating selection, for saving first. False when the user wants to keep it
// open, or it could not be saved.
bool AgreesToClose(int slot);
