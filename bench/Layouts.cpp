/*
 * Times a full load of one layout by emptying the layout cache before each load, so that the sheet
 * is not simply handed back.
 */
#include "Widgets/Layouts.h"
#include "Services/Files.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace engine;

// Counts the widget itself and then its descendants, so a lone widget gives 1.
int countWidgets(const Widget& widget) {
    int count = 1;
    for (const Widget* child : widget.getChildWidgets()) count += countWidgets(*child);
    return count;
}

/// Reads, parses, builds and frees the sheet of every widget, with its pictures and fonts cached.
void LoadLayout(benchmark::State& state) {
    Files::instance().setContentDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content");
    Layouts& layouts = Layouts::instance();
    // This untimed load warms the pictures and fonts, and shows whether the content is there.
    const Panel* first = layouts.load("WidgetSheet.json");
    if (!first) return state.SkipWithError("the content is not packed");
    state.counters["widgets"] = countWidgets(*first);
    for (auto _ : state) {
        layouts.purgeCache();
        benchmark::DoNotOptimize(layouts.load("WidgetSheet.json"));
        drainPool();
    }
}
BENCHMARK(LoadLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
