/*
 * Writes a database file with plain SQLite and checks that the sandbox reads a NULL document as
 * empty text.
 */
#include "sandbox/Database.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A file written by another program need not keep the sandbox's NOT NULL columns.
TEST(SandboxDatabase, ANullInAFileMadeElsewhereReadsAsEmptyText) {
    const testing_support::TempDirectory folder;
    const std::string path = folder.path() / "world.db";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE documents (name TEXT PRIMARY KEY, json TEXT);"
                           "INSERT INTO documents VALUES ('world', NULL), ('role 1', '{}');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed first, so that the sandbox's connection is the only one on the file.
    sqlite3_close(raw);

    const sandbox::Database database(path, true);
    // SQLite hands a NULL text over as a null pointer, which must not reach a string's
    // constructor.
    const sandbox::Database::Documents expected{{"role 1", "{}"}, {"world", ""}};
    EXPECT_EQ(database.documents(), expected);
}

}  // namespace
