/*
 * Plans the copying of each layout file and checks the layouts beforehand, so that mistakes
 * surface while packing. The theme is compiled first, style by style, since the layouts are
 * compiled against it; if it has mistakes, the layouts are still planned for copying but not
 * checked. Findings gathers errors and file uses, compares the uses with the plan's claims and
 * hands what is wrong to Plan::attempt.
 */
#include "Widgets/LayoutPlan.h"
#include "tools/pack/Steps.h"

#include <set>

namespace pack {
namespace {

/// What compiling one file has found.
struct Findings {
    std::vector<engine::LayoutError> errors;
    std::vector<engine::LayoutPlan::Use> uses;

    /// A style or a repeated widget can make one mistake many times; it is reported once.
    void report(const fs::path& file, const fs::path& themeFile, Plan& plan) {
        for (const auto& [name, line, inTheme] : uses) {
            // A use may name a whole output file or a frame, which is claimed under a prefixed
            // name in the same table.
            if (!plan.isClaimed(name) && !plan.isClaimed("the frame " + name))
                errors.push_back({line, "nothing makes the file " + name, inTheme});
        }
        std::set<std::pair<int, std::string>> reported;
        for (const engine::LayoutError& error : errors) {
            if (!reported.emplace(error.line, error.message).second) continue;
            const bool borrowed = error.inTheme && file != themeFile;
            const std::string message = borrowed ? error.message + ", as used by " + file.string() : error.message;
            // Thrown inside attempt so that the plan notes the error and the loop goes on.
            plan.attempt([&] { throw SourceError({error.inTheme ? themeFile : file, error.line}, message); });
        }
    }
};

std::optional<engine::Theme> checkTheme(const fs::path& file, Plan& plan) {
    Findings findings;
    auto theme = fs::exists(file) ? engine::Theme::parse(readFile(file), findings.errors) : engine::Theme();
    if (theme) {
        for (const std::string& style : theme->styleNames())
            theme->compileStyle(style, findings.errors, &findings.uses);
    }
    // report adds errors for unclaimed files, so it has to run before errors is tested.
    findings.report(file, file, plan);
    return findings.errors.empty() ? theme : std::nullopt;
}

}  // namespace

// Runs after the pictures and fonts have been planned.
void planLayouts(const fs::path& content, Plan& plan) {
    const fs::path themeFile = content / "layouts" / "theme.json";
    const std::optional<engine::Theme> theme = checkTheme(themeFile, plan);
    for (const fs::path& file : listFiles(content / "layouts", ".json", Depth::Tree)) {
        plan.attempt([&] { plan.add(copyJob(file)); });
        if (!theme || file == themeFile) continue;
        Findings findings;
        theme->compile(readFile(file), findings.errors, &findings.uses);
        findings.report(file, themeFile, plan);
    }
}

}  // namespace pack
