#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

// The few registry calls the About dialog needs, with the meaning of their Win32 namesakes:
// key paths, value names and text data are bytes in the system's ANSI code page, results are
// Win32 error codes (0 for success). Kept free of Qt so the Windows backend builds without it.
class Registry {
public:
    using Handle = std::uintptr_t;

    virtual ~Registry() = default;

    // Opens the key at path below root; on success stores the new key in *key.
    virtual std::int32_t open(Handle root, const std::string &path, std::uint32_t options,
        std::uint32_t rights, Handle *key)
        = 0;
    // Reads value name of key into buffer, which holds *size bytes. Sets *type and, on success or
    // ERROR_MORE_DATA, *size to the byte count of the data.
    virtual std::int32_t query(
        Handle key, const std::string &name, std::uint32_t *type, char *buffer, std::uint32_t *size)
        = 0;
    virtual std::int32_t close(Handle key) = 0;
};

// Windows sign-extends the predefined root handles to the width of a pointer.
inline constexpr Registry::Handle HKEY_LOCAL_MACHINE = static_cast<Registry::Handle>(
    static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_DWORD = 4;

// Read-control, query value, enumerate sub-keys and notify: what a standard account may ask for
// below HKEY_LOCAL_MACHINE.
inline constexpr std::uint32_t KEY_READ = 0x20019;

inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_MORE_DATA = 234;

// A registry held in memory, for systems without one and for tests. Every key grants only
// KEY_READ, as HKEY_LOCAL_MACHINE does to a standard account.
class MemoryRegistry final : public Registry {
public:
    // Creates the key when needed and stores the value's type and raw bytes.
    void setValue(Handle root, const std::string &path, const std::string &name, std::uint32_t type,
        std::string data);
    std::size_t openKeyCount() const { return m_open.size(); }

    std::int32_t open(Handle root, const std::string &path, std::uint32_t options,
        std::uint32_t rights, Handle *key) override;
    std::int32_t query(Handle key, const std::string &name, std::uint32_t *type, char *buffer,
        std::uint32_t *size) override;
    std::int32_t close(Handle key) override;

private:
    struct Value {
        std::uint32_t type;
        std::string data;
    };
    using KeyId = std::pair<Handle, std::string>;
    using Values = std::map<std::string, Value>;

    std::map<KeyId, Values> m_keys;
    std::map<Handle, KeyId> m_open;
    Handle m_nextKey = 1;
};

// The registry the program reads: the system's on Windows, an empty MemoryRegistry elsewhere.
Registry &SystemRegistry();
