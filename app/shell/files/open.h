// Reading files for the commands that bring images in.
#pragma once

#include <string>

#include "app/shell/files/image_files.h"

// ReadImageFile, after which the user is told what is wrong with a BMP or a GIF file.
LoadedImage ReadAndComplain(const std::string& path, FormatId format);
