#pragma once

#include <functional>

class PrayInterface;

inline constexpr int kTenDraws = 10;

// What every buy button does. Nothing while another purchase is pending; without the money it offers to get more, and
// runs `onAccept` when the player agrees. True when the request was sent.
bool BuyDraws(PrayInterface& pray, int draws, bool mayBeFree, std::function<void()> onAccept = {});
