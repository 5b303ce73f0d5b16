#include "tests/fuzz/Fixture.h"

#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Scene/Stage.h"
#include "Services/Files.h"

namespace fuzzing {

FileFixture::FileFixture() {
    engine::setLogThreshold(engine::LogLevel::Error);
    engine::Files& files = engine::Files::instance();
    files.setContentDirectory(testing_support::contentDirectory());
    files.setWritableDirectory(m_folder.path() / "data");
    files.setSearchPaths({m_folder.path()});
}

FileFixture::~FileFixture() {
    engine::Stage::shutDown();
}

void FileFixture::write(std::string_view name, std::string_view bytes) const {
    engine::replaceFile((m_folder.path() / name).string(), bytes);
}

}  // namespace fuzzing

// The font library keeps what it reads about the system's fonts for the life of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
