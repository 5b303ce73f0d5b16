#pragma once

#include <cstdint>
#include <string>

struct _PAY_ORDER_INFO {
    std::string id;
    std::string pName;
    float price = 0;
    uint32_t time = 0;  // of creation, in seconds since 1970
};
