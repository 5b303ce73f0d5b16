#pragma once

#include <map>
#include <memory>

#include "Core/Random.h"
#include "Data/Tables/TableSet.h"
#include "sandbox/Database.h"
#include "sandbox/Options.h"
#include "sandbox/Registry.h"
#include "sandbox/Role.h"

namespace sandbox {

// Everything the servers know. All roles are in memory, online or not, and are never deleted.
class World {
public:
    // What lets a client that has logged in onto a game server.
    struct Permit {
        std::string code;
        uint16_t server = 0;
        bool inWorld = false;  // a later handshake resumes
    };

    static constexpr int kDayStartsAtHour = 5;

    explicit World(const Options& options);

    // Seconds since 1970: the wall clock, unless a test has moved it.
    int64_t now() const;
    void setTime(int64_t seconds);
    // The game day, in local time, as yyyymmdd.
    uint32_t today() const;

    // A name that is taken gets a number.
    Role& createRole(uint32_t accountId, uint16_t server, const std::string& name);
    Role* findRole(uint32_t roleId);
    // Null for account 0, which owns the population.
    Role* findRoleOfAccount(uint32_t accountId, uint16_t server);
    Role* findRoleByName(std::string_view name);
    // In the order of their ids.
    std::vector<Role*> roles();
    // The roles that no account owns (Population.h), in the order of their ids.
    std::vector<Role*> population();

    // A feature's state that belongs to no one role. See Persist.h.
    template <class T>
    T& state() {
        return m_states.get<T>();
    }

    // Lets time pass for the roles online, ticks for all, and sends the online ones what has changed.
    void update();
    void save();

    Settings settings;
    const TableSet tables;
    engine::Random random;
    Database database;
    Registry registry;
    std::map<uint32_t, Permit> permits;  // by account; not saved
    uint16_t gamePort = 0;

private:
    void seed(const std::string& file);

    int64_t m_clockOffset = 0;
    int64_t m_tickedAt = 0;
    std::map<uint32_t, std::unique_ptr<Role>> m_roles;
    FeatureStates m_states;
};

}  // namespace sandbox
