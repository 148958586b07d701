// Copying, moving, renaming and deleting one file through the shell, which can undo them. Each asks the user what it
// needs to know, reports a failure, and returns whether it was done.
#pragma once

#include <string>

bool CopyImageFile(const std::string& path);
bool MoveImageFile(const std::string& path);
bool RenameImageFile(const std::string& path);
bool DeleteImageFile(const std::string& path);
