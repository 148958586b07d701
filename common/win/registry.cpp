#include "common/win/registry.h"

RegistryKey OpenKey(HKEY parent, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    return RegistryKey(RegOpenKeyEx(parent, path.c_str(), 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey CreateKey(HKEY parent, const std::string& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyEx(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                          nullptr, &key, nullptr);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

void DeleteKey(HKEY parent, const std::string& path) {
    RegDeleteTree(parent, path.c_str());
}

std::optional<std::string> ReadKeyText(const RegistryKey& key, const std::string& name) {
    DWORD size = 0;
    const auto read = [&](char* buffer) {
        return RegGetValue(key.get(), nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, buffer, &size) == ERROR_SUCCESS;
    };
    if (!key || !read(nullptr))
        return std::nullopt;
    std::string text(size, '\0');
    if (!read(text.data()))
        return std::nullopt;
    return text.substr(0, text.find('\0'));
}

bool WriteKeyText(const RegistryKey& key, const std::string& name, const std::string& text) {
    return key && RegSetValueEx(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}
