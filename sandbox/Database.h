#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace sandbox {

// Accounts, and the documents in which roles and the world are kept. Every failure throws.
class Database {
public:
    struct Account {
        uint32_t id = 0;
        std::string passwordHash;
    };
    using Documents = std::map<std::string, std::string>;

    // An empty path gives a database in memory.
    Database(const std::string& path, bool cheapHashing);

    std::optional<Account> findAccount(const std::string& name) const;
    // An account without a password matches none.
    uint32_t addAccount(const std::string& name, const std::optional<std::string>& password);
    static bool passwordMatches(const Account& account, const std::string& password);

    const Documents& documents() const { return m_documents; }
    // Writes those that have changed, all or none.
    void saveDocuments(Documents documents);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_sqlite;
    bool m_cheapHashing;
    Documents m_documents;
};

}  // namespace sandbox
