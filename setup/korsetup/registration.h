// Makes the installed program known to Windows. Each function says whether all of its entries could be made.
#pragma once

#include <string>

[[nodiscard]] bool RegisterExtensions(const std::string& programFolder);
// The keys by which the editor and the uninstaller find their files. Names each key that fails in a message box.
[[nodiscard]] bool RegisterApplication(const std::string& programFolder, const std::string& startMenuFolder);
[[nodiscard]] bool CreateShortcuts(const std::string& programFolder, const std::string& startMenuFolder);
