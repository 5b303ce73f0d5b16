#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The text of a message. One that the table lacks is logged as an error and shows as its id.
/// The reference stays good for the rest of the run. Main thread only.
const std::string& GetMSG(uint32_t id);

/// The same for a key such as "MSG10021_ok": three characters, the id, then anything.
const std::string& GetMSG(std::string_view key);
