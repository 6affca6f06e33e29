#include "ui/about/registry.h"

#include <algorithm>

void MemoryRegistry::setValue(Handle root, const std::string &path, const std::string &name,
    std::uint32_t type, std::string data)
{
    m_keys[{root, path}][name] = Value {type, std::move(data)};
}

std::int32_t MemoryRegistry::open(
    Handle root, const std::string &path, std::uint32_t, std::uint32_t rights, Handle *key)
{
    const auto found = m_keys.find({root, path});
    if (found == m_keys.end())
        return ERROR_FILE_NOT_FOUND;
    if ((rights & ~KEY_READ) != 0)
        return ERROR_ACCESS_DENIED;
    *key = m_nextKey++;
    m_open.emplace(*key, found->first);
    return ERROR_SUCCESS;
}

std::int32_t MemoryRegistry::query(
    Handle key, const std::string &name, std::uint32_t *type, char *buffer, std::uint32_t *size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return ERROR_INVALID_HANDLE;
    const Values &values = m_keys.at(open->second);
    const auto found = values.find(name);
    if (found == values.end())
        return ERROR_FILE_NOT_FOUND;
    const std::string &data = found->second.data;
    *type = found->second.type;
    const bool fits = data.size() <= *size;
    *size = static_cast<std::uint32_t>(data.size());
    if (!fits)
        return ERROR_MORE_DATA;
    std::copy(data.begin(), data.end(), buffer);
    return ERROR_SUCCESS;
}

std::int32_t MemoryRegistry::close(Handle key)
{
    return m_open.erase(key) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
