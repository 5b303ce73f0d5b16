/*
 * Brings up the game state, keeps the roles in memory, moves time on and writes everything back.
 * The constructor depends on its order: handlers are installed, saved documents loaded, seed files
 * applied and the population filled in before the start is announced and the result saved. From
 * then on update() hands the elapsed seconds to the roles as ticks, and save() turns roles and
 * shared feature states into documents that the next constructor reads.
 */
#include "sandbox/World.h"

#include <ctime>
#include <filesystem>
#include <set>
#include <utility>

#include "Core/Clock.h"
#include "Core/FileIo.h"
#include "sandbox/Population.h"

namespace sandbox {
namespace {

constexpr uint32_t kFirstRoleId = 100001;
constexpr const char* kWorldDocument = "world";
constexpr std::string_view kRoleDocumentPrefix = "role ";

}  // namespace

World::World(const Options& options)
    : settings(options.settings), tables(TableFilesIn(options.tableDirectory)),
      random(options.underTest ? 1 : engine::WallClock::seed()), database(options.databaseFile, options.underTest) {
    Feature::installAll(registry);
    for (const auto& [name, json] : database.documents()) {
        const Value document = parseJson(json, "saved " + name);
        if (name == kWorldDocument) {
            m_states.load(document);
        } else {
            // The id is known only once the document is loaded, so the role enters the map
            // afterwards. std::move is just a cast, so role->id can still be read for the key.
            auto role = std::make_unique<Role>(*this);
            role->load(document);
            m_roles[role->id] = std::move(role);
        }
    }
    if (!options.seedDirectory.empty()) {
        const std::filesystem::directory_iterator folder(options.seedDirectory);
        // The set sorts the paths, because a directory is listed in no fixed order and seeds take
        // role ids in the order they are read.
        for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
            if (file.extension() == ".json") seed(file);
        }
    }
    populate(*this);
    registry.notifyStart(*this);
    // Ticks count from here, so the time before this start is not emitted as one.
    m_tickedAt = now();
    save();
}

void World::seed(const std::string& file) {
    const Value seeds = parseJson(engine::readWholeFile(file).value_or(""), file);
    for (const auto& [name, entry] : seeds.dictionary()) {
        std::optional<std::string> password;
        if (!entry["password"].text().empty()) password = entry["password"].text();
        // An existing account is used only if the seed's password fits it or, for a seed without a
        // password, if the account has none either.
        const auto account = database.findAccount(name);
        // Somebody may have registered the name before the seed was written.
        if (account && (password ? !Database::passwordMatches(*account, *password) : !account->passwordHash.empty())) {
            continue;
        }
        const uint32_t accountId = account ? account->id : database.addAccount(name, password);
        // Seeds are read at each start, so a role that an earlier start made is left as it is.
        if (findRoleOfAccount(accountId, kFirstServer)) continue;
        Role& role = createRole(accountId, kFirstServer, name);
        role.load(entry["role"]);
        role.raiseVipTo(entry["vip"].toUnsigned());
        role.finishGuide();
    }
}

int64_t World::now() const {
    return engine::WallClock::seconds() + m_clockOffset;
}

void World::setTime(int64_t seconds) {
    // Keeps a difference, so the clock runs on: set to 1000 while the wall clock says 400, it
    // reads 1010 ten seconds later.
    m_clockOffset = seconds - engine::WallClock::seconds();
}

uint32_t World::today() const {
    // 04:30 on 3 March becomes 23:30 on 2 March, so it still belongs to the day before.
    const std::time_t shifted = now() - kDayStartsAtHour * 3600;
    std::tm date{};
    localtime_r(&shifted, &date);
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

Role& World::createRole(uint32_t accountId, uint16_t server, const std::string& name) {
    std::string freeName = name;
    for (int number = 2; findRoleByName(freeName); ++number) {
        const std::string suffix = std::to_string(number);
        // Cuts from the original name each time, so a taken "Bob2" leads to "Bob3" and not to
        // "Bob23".
        size_t kept = std::min(name.size(), Role::kMaxNameBytes - suffix.size());
        while (kept > 0 && (name[kept] & 0xC0) == 0x80) --kept;  // not inside a UTF-8 character
        freeName = name.substr(0, kept) + suffix;
    }
    // The map is ordered by id, so its last key is the highest one in use.
    const uint32_t id = m_roles.empty() ? kFirstRoleId : m_roles.rbegin()->first + 1;
    Role& role = *(m_roles[id] = std::make_unique<Role>(*this));
    role.id = id;
    role.accountId = accountId;
    role.server = server;
    role.name = freeName;
    role.updatedAt = now();
    role.day = today();
    role.emit(RoleCreated{});
    return role;
}

Role* World::findRole(uint32_t roleId) {
    const auto found = m_roles.find(roleId);
    return found == m_roles.end() ? nullptr : found->second.get();
}

Role* World::findRoleOfAccount(uint32_t accountId, uint16_t server) {
    if (accountId == 0) return nullptr;
    for (const auto& [id, role] : m_roles) {
        if (role->accountId == accountId && role->server == server) return role.get();
    }
    return nullptr;
}

Role* World::findRoleByName(std::string_view name) {
    for (const auto& [id, role] : m_roles) {
        if (role->name == name) return role.get();
    }
    return nullptr;
}

std::vector<Role*> World::roles() {
    std::vector<Role*> all;
    all.reserve(m_roles.size());
    for (const auto& [id, role] : m_roles) all.push_back(role.get());
    return all;
}

std::vector<Role*> World::population() {
    std::vector<Role*> found = roles();
    std::erase_if(found, [](const Role* role) { return !role->isPopulation(); });
    return found;
}

void World::update() {
    for (const auto& [id, role] : m_roles) {
        if (role->isOnline()) role->catchUp();
    }
    const int64_t time = now();
    if (time < m_tickedAt) m_tickedAt = time;  // a test has turned the clock back
    if (time > m_tickedAt) {
        // With the last mark at 100 and the time at 130, the tick is 30 and the mark moves to 130.
        // Further updates within the same second emit nothing.
        const Tick tick{static_cast<uint32_t>(std::min<int64_t>(time - std::exchange(m_tickedAt, time), UINT32_MAX))};
        for (Role* role : roles()) role->emit(tick);
    }
    // Comes after the ticks, so that what they changed goes out in the same update.
    for (const auto& [id, role] : m_roles) role->sync();
}

void World::save() {
    Database::Documents documents{{kWorldDocument, toJson(m_states.save())}};
    for (const auto& [id, role] : m_roles) {
        documents[std::string(kRoleDocumentPrefix) + std::to_string(id)] = toJson(role->save());
    }
    database.saveDocuments(std::move(documents));
}

}  // namespace sandbox
