#include "ui/about/win32registry.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Win32Registry {

std::int32_t Open(std::uintptr_t root, const std::string &path, std::uint32_t options,
    std::uint32_t rights, std::uintptr_t *key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(reinterpret_cast<HKEY>(root), path.c_str(),
        static_cast<DWORD>(options), static_cast<REGSAM>(rights), &opened);
    if (result == ERROR_SUCCESS)
        *key = reinterpret_cast<std::uintptr_t>(opened);
    return result;
}

std::int32_t Query(std::uintptr_t key, const std::string &name, std::uint32_t *type, char *buffer,
    std::uint32_t *size)
{
    DWORD valueType = 0;
    DWORD byteCount = *size;
    const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr,
        &valueType, reinterpret_cast<BYTE *>(buffer), &byteCount);
    *type = valueType;
    *size = byteCount;
    return result;
}

std::int32_t Close(std::uintptr_t key)
{
    return RegCloseKey(reinterpret_cast<HKEY>(key));
}

} // namespace Win32Registry
