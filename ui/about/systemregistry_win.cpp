#include "ui/about/registry.h"
#include "ui/about/win32registry.h"

namespace {

class Win32Backend final : public Registry {
public:
    std::int32_t open(Handle root, const std::string &path, std::uint32_t options,
        std::uint32_t rights, Handle *key) override
    {
        return Win32Registry::Open(root, path, options, rights, key);
    }
    std::int32_t query(Handle key, const std::string &name, std::uint32_t *type, char *buffer,
        std::uint32_t *size) override
    {
        return Win32Registry::Query(key, name, type, buffer, size);
    }
    std::int32_t close(Handle key) override { return Win32Registry::Close(key); }
};

} // namespace

Registry &SystemRegistry()
{
    static Win32Backend registry;
    return registry;
}
