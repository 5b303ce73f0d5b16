/*
 * Applies one shared cipher, built on first use, to buffers in place and to whole files.
 */
#include "Data/Tables/FileTool.h"

#include "Core/FileIo.h"
#include "Data/Tables/Rc5.h"

namespace {

const CRc5_CONF_321216& FileCipher() {
    static const CRc5_CONF_321216 cipher({MELQUIN_CIPHER_KEY}, MELQUIN_CIPHER_FIRST, MELQUIN_CIPHER_STEP);
    return cipher;
}

}  // namespace

void FileTool::UnitEncrypt(void* data, size_t length) {
    if (data) FileCipher().Encrypt(data, length);
}

void FileTool::UnitDeEncrypt(void* data, size_t length) {
    if (data) FileCipher().Decrypt(data, length);
}

std::optional<std::string> FileTool::ReadDeFile(const std::string& path) {
    auto bytes = engine::readWholeFile(path);
    // An empty file counts as a failure, so a result has at least one byte.
    if (!bytes || bytes->empty()) return std::nullopt;
    // The length does not change, so padding stays in the result.
    UnitDeEncrypt(bytes->data(), bytes->size());
    return bytes;
}
