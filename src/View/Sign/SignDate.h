#pragma once

#include <cstdint>

// The stored date of the last sign-in, written in decimal as yyyymmddhh.
struct SignDate {
    uint32_t month;
    uint32_t day;
    uint32_t hour;
};

constexpr SignDate ReadSignDate(uint32_t digits) {
    return {.month = digits % 1000000 / 10000, .day = digits % 10000 / 100, .hour = digits % 100};
}
