// korvelt.cfg in the program folder: what the editor remembers from one run to the next.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// From and to the globals that hold the settings. A field that is out of range, or lies beyond the end of the bytes,
// leaves its global as it is.
void DecodeSettings(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodeSettings();

enum class SettingsAccess { Read, Write };

// Says nothing when it fails.
void SaveLoadSettings(SettingsAccess access);
