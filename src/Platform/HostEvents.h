#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Export.h"

namespace kits {
struct PluginScript;
}

// What the host tells and asks the game. Any thread may call, even before the launch: effects wait, in order, for
// the main thread's next Deliver, and questions are answered from the state as of the last one.
namespace host_events {

void Post(std::function<void()> effect);

// Nothing connects until the host has reported a network.
MELQUIN_EXPORT void SetNetworkState(int connected);
bool IsNetworkReachable();

// Sets what the stand-in plugin framework will load.
MELQUIN_EXPORT void ScriptPlugins(const kits::PluginScript& script);
// Belongs before the launch, as the logos depend on the channel.
MELQUIN_EXPORT void InitPlugins();
// The opening video has ended.
MELQUIN_EXPORT void RemoveVideoMask();

void ResetVersion(std::string version);
void VideoCompleted();
void PurchaseResult(int32_t productId, int32_t status);
void RemovePayMask();
void ExitPlugins();
void SetToken(std::string token);
void SetSession(std::string token, std::string userId);
// Only the low 32 bits count: existing account names are made of them.
void SetSession(std::string token, int64_t userId);
void SendOrder(uint8_t value, std::string order);
void ChannelLoggedOut();

bool IsNoticeOpen();
bool IsFirstStart();
bool IsFunctionSupported(const std::string& name);

// Main thread: before the launch and at the start of every frame.
void Deliver();

}  // namespace host_events
