/*
 * Collects jobs and claimed names, then brings the output folder in line with them while redoing
 * as little as possible. Planning goes through add, claim and attempt, which leave jobs, names and
 * error texts behind; run then compares each job's fingerprint with the ledger of the last run,
 * deletes recorded outputs that are no longer claimed and makes the stale ones in parallel. The
 * ledger is written before and after the work, so it tells finished outputs from interrupted ones.
 */
#include "tools/pack/Plan.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <thread>

namespace pack {
namespace {

constexpr const char* kLedgerName = ".packed";
// Can never equal a fingerprint, since those hold only hexadecimal digits.
constexpr const char* kUnfinished = "unfinished";

/// Output name -> fingerprint of the job that last made it.
using Ledger = std::map<std::string, std::string>;

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    if (!fs::exists(folder / kLedgerName)) return ledger;
    for (const std::string& line : split(readFile(folder / kLedgerName), '\n')) {
        const std::vector<std::string> cells = split(line, '\t');
        // A line that is not exactly a name and a fingerprint is skipped, so its output counts as
        // not yet made.
        if (cells.size() == 2) ledger[cells[0]] = cells[1];
    }
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, fingerprint] : ledger) text += name + '\t' + fingerprint + '\n';
    writeFile(folder / kLedgerName, text);
}

void record(Ledger& ledger, const Job& job, const std::string& state) {
    for (const std::string& name : job.outputs) ledger[name] = state;
}

bool isCurrent(const Job& job, const Ledger& ledger, const fs::path& folder) {
    // Each output must be recorded under this fingerprint and still exist; one deleted file makes
    // the whole job due.
    return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& name) {
        const auto entry = ledger.find(name);
        return entry != ledger.end() && entry->second == job.fingerprint.hex() && fs::exists(folder / name);
    });
}

/// The error, or an empty text.
std::string tryToMake(const Job& job, const fs::path& folder) {
    try {
        job.make(folder);
        return {};
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return SourceError(job.place, error.what()).what();
    }
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may report 0, hence the lower bound of one thread. Destroying the
    // jthreads joins them, so the function returns when the work is done; next is declared first
    // so that it outlives them.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr uint64_t kMixer = 0x100000001b3;
    // The earlier hash is multiplied before the new one is mixed in, so the order of the additions
    // counts.
    m_hash = m_hash * kMixer ^ std::hash<std::string_view>()(bytes);
    return *this;
}

std::string Fingerprint::hex() const {
    // A 64-bit value needs at most 16 hexadecimal digits. to_chars adds no terminator, so the end
    // of the text comes from ptr.
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), m_hash, 16).ptr};
}

void Plan::add(Job job) {
    for (const std::string& name : job.outputs) {
        // Refusing a leading dot also keeps jobs from overwriting the ledger.
        if (name.empty() || name.starts_with('.') || name.find('/') != std::string::npos)
            throw SourceError(job.place, "'" + name + "' is not a plain file name");
        claim(name, job.place);
    }
    m_jobs.push_back(std::move(job));
}

void Plan::claim(const std::string& name, const Place& place) {
    const auto [earlier, isNew] = m_claims.emplace(name, place);
    if (!isNew) throw SourceError(place, name + " is already made by " + earlier->second.describe());
}

void Plan::attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        m_errors.emplace_back(error.what());
    }
}

Report Plan::run(const fs::path& folder) {
    Report report;
    report.errors = m_errors;
    // A plan with mistakes is incomplete: following it would remove good outputs.
    if (!report.errors.empty()) return report;

    fs::create_directories(folder);
    Ledger ledger = readLedger(folder);
    report.removed = static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (m_claims.contains(entry.first)) return false;
        fs::remove(folder / entry.first);
        return true;
    }));

    std::vector<const Job*> due;
    for (const Job& job : m_jobs) {
        if (isCurrent(job, ledger, folder))
            ++report.kept;
        else
            due.push_back(&job);
    }
    if (due.empty() && report.removed == 0) return report;

    // Should this run be interrupted, the next one must not trust half-written files.
    for (const Job* job : due) record(ledger, *job, kUnfinished);
    writeLedger(folder, ledger);

    std::vector<std::string> errors(due.size());
    // Each call writes only its own element of errors, so no lock is needed.
    inParallel(due.size(), [&](size_t index) { errors[index] = tryToMake(*due[index], folder); });
    for (size_t index = 0; index < due.size(); ++index) {
        // A failed job keeps its unfinished mark and is due again next time.
        if (errors[index].empty()) {
            record(ledger, *due[index], due[index]->fingerprint.hex());
            ++report.made;
        } else {
            report.errors.push_back(errors[index]);
        }
    }
    writeLedger(folder, ledger);
    return report;
}

}  // namespace pack
