#pragma once

#include <cstdint>
#include <string>

// Thin calls into advapi32 with plain integer types, so that neither Qt nor <windows.h> has to
// meet the other in one file.
namespace Win32Registry {

std::int32_t Open(std::uintptr_t root, const std::string &path, std::uint32_t options,
    std::uint32_t rights, std::uintptr_t *key);
std::int32_t Query(std::uintptr_t key, const std::string &name, std::uint32_t *type, char *buffer,
    std::uint32_t *size);
std::int32_t Close(std::uintptr_t key);

} // namespace Win32Registry
