#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// "1.0.0.0" when the host gives none.
std::string GNAppVersion();
void GNShowActivityIndicator();
void GNHideActivityIndicator();
int GNGetDeviceModel();
inline void GNOpenURL(const std::string& /*url*/) {}

// Local time, with tm_year as the full year and tm_mon counted from 1.
std::tm GNLocalTime(int64_t seconds);

// Both give a path in the writable directory; the second is for save files.
std::string GetFullPath(std::string_view name);
std::string GetArchiveFullPath(std::string_view name);
// Looks through the search paths.
bool FileExist(std::string_view name);

// What the host last reported; false until it has.
bool networkReachabilityForPlatform();
std::string getUDIDForPlatform();
void SetCopyTextContents(const std::string& text);
