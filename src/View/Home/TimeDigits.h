/*
 * Packs the local clock into one number, two digits a unit, the year leftmost.
 */
#pragma once

#include "Core/Clock.h"

#include <ctime>

// The local time as decimal YYMMDDhhmm.
inline uint32_t TimeDigitsNow() {
    const time_t now = engine::WallClock::seconds();
    std::tm t{};
    localtime_r(&now, &t);
    // tm_mon counts from 0, so March, stored as 2, needs the added 1.
    return t.tm_year % 100 * 100000000U + (t.tm_mon + 1) * 1000000U + t.tm_mday * 10000U + t.tm_hour * 100U + t.tm_min;
}
