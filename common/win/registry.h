// Keys of the registry and their text values. A value's name is empty for the key's default value.
#pragma once

#include <optional>
#include <string>

#include "common/win/guards.h"

inline void CloseRegistryKey(HKEY key) {
    RegCloseKey(key);
}

using RegistryKey = Owned<HKEY, CloseRegistryKey>;

// Null when the key does not exist or the access is denied.
RegistryKey OpenKey(HKEY parent, const std::string& path, REGSAM access = KEY_READ);
// Opens the key for writing, creating it and those above it if need be. Null on failure.
RegistryKey CreateKey(HKEY parent, const std::string& path);
// With all its subkeys.
void DeleteKey(HKEY parent, const std::string& path);

// Nothing when the key is null, or the value is missing or is no text.
std::optional<std::string> ReadKeyText(const RegistryKey& key, const std::string& name);
// False for a null key too.
bool WriteKeyText(const RegistryKey& key, const std::string& name, const std::string& text);
