#pragma once

// What analytics, the channels and the order reminder hear when the town opens.
namespace HomeReports {
void OnCreate();
void OnEnter(bool firstOfLogin);
}  // namespace HomeReports
