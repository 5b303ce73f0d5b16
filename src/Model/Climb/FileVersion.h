// Reading a record from a file that an earlier version of the game may have written.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>

struct _FILEVERSION {
    uint16_t mainNum = 0;
    uint16_t minorNum = 0;

    auto operator<=>(const _FILEVERSION&) const = default;
};

class _IFileVersion {
public:
    virtual ~_IFileVersion() = default;

    virtual _FILEVERSION GetVersion() const = 0;
    // The version stored in a file; false when there is none.
    virtual bool GetFileVersion(_FILEVERSION& version, const std::string& path) const = 0;
    virtual bool IsCompatibleWith(_FILEVERSION version) const = 0;
    virtual bool ConvertFrom(const _IFileVersion& other) = 0;
    // A failure leaves the record as it was.
    virtual bool ReadFromFile(const std::string& path) = 0;
    virtual bool WriteToFile(const std::string& path) const = 0;
};

class FileVersionBase : public _IFileVersion {
public:
    explicit FileVersionBase(_FILEVERSION version) : m_version(version) {}

    _FILEVERSION GetVersion() const override { return m_version; }
    bool IsCompatibleWith(_FILEVERSION version) const override { return m_version >= version; }

private:
    _FILEVERSION m_version;
};

enum class FileReadResult { Ok = 0, NoVersion = 1, NoReader = 2, Incompatible = 3, Unreadable = 4, NotConverted = 5 };

class _IFileVersionSelector {
public:
    virtual ~_IFileVersionSelector() = default;

    virtual FileReadResult ReadFile(_IFileVersion& target, const std::string& path) const = 0;
    // A new record that reads files of that version, or null.
    virtual std::unique_ptr<_IFileVersion> GetVersionInterface(_FILEVERSION version) const = 0;
};

class VersionSelectorBase : public _IFileVersionSelector {
public:
    FileReadResult ReadFile(_IFileVersion& target, const std::string& path) const override;
};
