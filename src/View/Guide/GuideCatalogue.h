#pragma once

#include "Common/Engine.h"
#include "View/Guide/GuideStep.h"

#include <optional>
#include <span>
#include <string_view>

// What is fixed about a guide step.
struct _GUIDE_STEP_INFO {
    enum Flag : uint8_t {
        kActive = 1 << 0,        // may start without being activated first
        kTap = 1 << 1,           // its end taps the screen at the guide point
        kKeep = 1 << 2,          // the overlay goes on swallowing touches until the next step
        kBlockedByAny = 1 << 3,  // waits while any guide-limit screen is open
        kConditional = 1 << 4,   // waits for AdditionalStepActiveCondition
    };

    GuideStep id;
    std::string_view name;   // also the name of its row in "newbie_guide_param"
    std::string_view owner;  // the class name of the screen that shows it
    uint8_t flags = 0;
    std::optional<Vec2> point = {};
    std::span<const std::string_view> blockedBy = {};  // guide-limit screens, by class name

    constexpr bool Has(Flag flag) const { return (flags & flag) != 0; }
};

// Every step, by type and number.
std::span<const _GUIDE_STEP_INFO> GuideCatalogue();
const _GUIDE_STEP_INFO* FindGuideStep(GuideStep step);
