/*
 * Loads a file directly when its version equals the target's, and otherwise through a reader of
 * the file's version from which the target converts itself.
 */
#include "Model/Climb/FileVersion.h"

FileReadResult VersionSelectorBase::ReadFile(_IFileVersion& target, const std::string& path) const {
    using enum FileReadResult;
    _FILEVERSION version;
    if (!target.GetFileVersion(version, path)) return NoVersion;
    if (!target.IsCompatibleWith(version)) return Incompatible;
    if (version == target.GetVersion()) return target.ReadFromFile(path) ? Ok : Unreadable;

    const auto reader = GetVersionInterface(version);
    if (!reader) return NoReader;
    // The target has not been changed yet if this fails.
    if (!reader->ReadFromFile(path)) return Unreadable;
    return target.ConvertFrom(*reader) ? Ok : NotConverted;
}
