// A downloaded resource package: unzipped into a folder that must be the only place it changes, and never over a
// save or settings file.

#include <filesystem>

#include "Core/FileIo.h"
#include "Platform/Update/PackageFiles.h"
#include "tests/fuzz/Fixture.h"

namespace {

// Every path below the folder, as text.
std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder).string());
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const testing_support::TempDirectory root;
    const std::filesystem::path target = root.path() / "resources";
    std::filesystem::create_directories(target);
    engine::replaceFile((target / "Account.dat").string(), "save");
    const std::filesystem::path package = root.path() / "package.zip";
    engine::replaceFile(package.string(), fuzzing::Bytes(data, size));
    const std::vector<std::string> outside = Listing(root.path());

    const std::optional<std::string> error = UnzipPackage(package.string(), target.string() + "/", {}, {});

    // Nothing appears beside the folder, and the save is untouched, whatever the package held.
    std::vector<std::string> after = Listing(root.path());
    std::erase_if(after, [](const std::string& path) { return path.starts_with("resources/"); });
    std::vector<std::string> before = outside;
    std::erase_if(before, [](const std::string& path) { return path.starts_with("resources/"); });
    if (after != before ||
        engine::readWholeFile((target / "Account.dat").string()) != std::optional<std::string>("save"))
        __builtin_trap();
    (void)error;
    return 0;
}
