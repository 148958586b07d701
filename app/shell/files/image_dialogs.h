// The file dialogs for images, which show a preview of the selected file.
#pragma once

#include <optional>

#include "app/shell/document/image_format.h"
#include "app/shell/files/file_dialog.h"

// Both start with the filter and in the folder that were used last.
FileDialog ImageOpenDialog(HWND owner);
FileDialog ImageSaveDialog(HWND owner, const std::string& proposedPath);

// These run a dialog and remember its filter and folder for the next one.
ChosenFiles ChooseFilesToOpen(const FileDialog& dialog);
std::optional<std::string> ChooseFileToSave(const FileDialog& dialog);

// The format of a file that was just chosen: the filter's, or with the filter for all formats that of its extension,
// and failing that `otherwise`.
FormatId ChosenFormat(const std::string& path, FormatId otherwise = FormatId::Bmp);
