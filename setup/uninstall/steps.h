// The steps of a removal.
#pragma once

// NotFound: the registry does not say where the program is, so its files stay.
enum class Step { Confirmation = 1, DeletionTick, Removed, NotFound, Canceled = 11 };

// Runs the removal in its dialog and returns the step that follows.
Step CmdCop();

// Deletes one more file, while CmdCop's dialog is open.
void disp();
