/*
 * Stores accounts and named JSON documents in one SQLite database and hashes passwords with
 * libsodium. The constructor takes the file for itself, creates the tables and loads every
 * document into m_documents, from which documents are then read. Saving compares against that
 * copy, writes the differences in one transaction and updates the copy last. Accounts are not
 * cached: each lookup queries the database.
 */
#include "sandbox/Database.h"

#include <sodium.h>
#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace sandbox {
namespace {

using Row = std::vector<std::string>;

// SQLite keeps only the latest error of a connection, so call this before using the connection
// again.
[[noreturn]] void fail(sqlite3* sqlite) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(sqlite));
}

// Runs a single statement, binding the parameters as text in order, and returns every column as
// text. Anything after the first statement in the SQL would be ignored.
std::vector<Row> run(sqlite3* sqlite, const char* sql, const Row& parameters = {}) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(sqlite, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sqlite);
    // Finalizes the statement on a throw too; one left open would keep sqlite3_close from closing
    // the database.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string& parameter : parameters) {
        // Placeholders count from 1. SQLITE_STATIC makes no copy of the text, which works because
        // the parameters outlive the statement.
        sqlite3_bind_text(statement, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);
    }
    std::vector<Row> rows;
    for (int step; (step = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (step != SQLITE_ROW) fail(sqlite);
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // A NULL, which a file made elsewhere may hold, reads as empty text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    return rows;
}

// The result carries its own salt and cost limits, so the same password hashes differently each
// time.
std::string hashPassword(const std::string& password, bool cheap) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash;
}

}  // namespace

Database::Database(const std::string& path, bool cheapHashing)
    : m_sqlite(nullptr, sqlite3_close), m_cheapHashing(cheapHashing) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    sqlite3* sqlite = nullptr;
    const int opened = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &sqlite);
    // Owned before the check, because a failed open can still leave a handle that holds the error
    // message and must be closed.
    m_sqlite.reset(sqlite);
    if (opened != SQLITE_OK) fail(sqlite);
    // Two sandboxes on one file would overwrite each other's roles.
    run(sqlite, "PRAGMA locking_mode = EXCLUSIVE");
    // In exclusive locking mode the lock outlasts the COMMIT, so a second process fails here
    // rather than at some later save.
    run(sqlite, "BEGIN EXCLUSIVE");
    run(sqlite, "CREATE TABLE IF NOT EXISTS accounts "
                "(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL)");
    run(sqlite, "CREATE TABLE IF NOT EXISTS documents (name TEXT NOT NULL PRIMARY KEY, json TEXT NOT NULL)");
    run(sqlite, "COMMIT");
    for (const Row& row : run(sqlite, "SELECT name, json FROM documents")) m_documents[row[0]] = row[1];
}

std::optional<Database::Account> Database::findAccount(const std::string& name) const {
    const auto rows = run(m_sqlite.get(), "SELECT id, password_hash FROM accounts WHERE name = ?", {name});
    if (rows.empty()) return std::nullopt;
    return Account{static_cast<uint32_t>(std::stoul(rows[0][0])), rows[0][1]};
}

uint32_t Database::addAccount(const std::string& name, const std::optional<std::string>& password) {
    // The name is UNIQUE, so adding one that exists throws.
    run(m_sqlite.get(), "INSERT INTO accounts (name, password_hash) VALUES (?, ?)",
        {name, password ? hashPassword(*password, m_cheapHashing) : ""});
    return static_cast<uint32_t>(sqlite3_last_insert_rowid(m_sqlite.get()));
}

bool Database::passwordMatches(const Account& account, const std::string& password) {
    // Salt and limits are read from the stored hash, so cheap and costly hashes both verify here.
    return crypto_pwhash_str_verify(account.passwordHash.c_str(), password.data(), password.size()) == 0;
}

void Database::saveDocuments(Documents documents) {
    // With a=1 and b=2 saved, passing a=1 and b=3 leaves only b to write. A document missing from
    // the argument is kept, not deleted.
    std::erase_if(documents, [this](const auto& document) {
        const auto saved = m_documents.find(document.first);
        return saved != m_documents.end() && saved->second == document.second;
    });
    if (documents.empty()) return;
    sqlite3* sqlite = m_sqlite.get();
    run(sqlite, "BEGIN");
    try {
        for (const auto& [name, json] : documents) run(sqlite, "REPLACE INTO documents VALUES (?, ?)", {name, json});
        run(sqlite, "COMMIT");
    } catch (...) {
        // Not through run(), which could throw and replace the error being passed on.
        sqlite3_exec(sqlite, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Only after the COMMIT: had a failed save changed the copy, the next save would skip
    // documents that never reached the database.
    for (auto& [name, json] : documents) m_documents[name] = std::move(json);
}

}  // namespace sandbox
