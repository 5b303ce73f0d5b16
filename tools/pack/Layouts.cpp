#include "tools/pack/Steps.h"

namespace pack {

void planLayouts(const fs::path& content, Plan& plan) {
    for (const fs::path& file : listFiles(content / "layouts", ".json", Depth::Tree))
        plan.attempt([&] { plan.add(copyJob(file)); });
}

}  // namespace pack
