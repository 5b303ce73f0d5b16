/*
 * Collects the jobs of all steps in one plan and runs them together against the output folder.
 */
#include "tools/pack/Steps.h"

namespace pack {

// Reads the bytes while planning, so the job writes just what was fingerprinted. The name has no
// folder, so files from nested folders land side by side.
Job copyJob(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string bytes = readFile(file);
    return {{file}, {name}, Fingerprint("copy").add(bytes), [=](const fs::path& folder) {
                writeFile(folder / name, bytes);
            }};
}

void planConfig(const fs::path& content, Plan& plan) {
    for (const fs::path& file : listFiles(content / "config", "", Depth::Tree))
        plan.attempt([&] { plan.add(copyJob(file)); });
}

Report packContent(const fs::path& content, const fs::path& output, TableForm tables) {
    const auto steps = {
        planArt, planConfig, planFonts, planLayouts, planSkeletons, planSounds,
    };
    Plan plan;
    for (const auto step : steps) plan.attempt([&] { step(content, plan); });
    // Called apart from the others because it takes a third argument.
    plan.attempt([&] { planTables(content, plan, tables); });
    return plan.run(output);
}

}  // namespace pack
