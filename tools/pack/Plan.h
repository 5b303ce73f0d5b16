#pragma once

#include "tools/pack/Source.h"

#include <cstdint>
#include <functional>
#include <map>

namespace pack {

/// A hash of everything that decides a job's outputs. Start it with a revision of the step ("art 1"), and raise that
/// when the step makes something else of the same sources.
class Fingerprint {
public:
    explicit Fingerprint(std::string_view revision) { add(revision); }
    Fingerprint& add(std::string_view bytes);
    std::string hex() const;

private:
    uint64_t m_hash = 0;
};

struct Job {
    Place place;
    std::vector<std::string> outputs;  ///< plain file names
    Fingerprint fingerprint;
    /// Writes the outputs into the folder, or throws. Runs on any thread, beside other jobs.
    std::function<void(const fs::path& folder)> make;
};

struct Report {
    int made = 0;
    int kept = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Everything that the content asks for; run() makes the part of it that is out of date.
class Plan {
public:
    /// Throws when another job already makes one of the outputs.
    void add(Job job);
    /// Takes a name that must be unique; throws when it is taken.
    void claim(const std::string& name, const Place& place);
    bool isClaimed(const std::string& name) const { return m_claims.contains(name); }

    /// Runs `step`, and notes what it throws instead of passing it on, so that one run reports every mistake.
    void attempt(const std::function<void()>& step);

    /// Also removes what an earlier run made and this plan does not; other files in the folder are left alone.
    Report run(const fs::path& folder);

private:
    std::vector<Job> m_jobs;
    std::map<std::string, Place> m_claims;
    std::vector<std::string> m_errors;
};

}  // namespace pack
