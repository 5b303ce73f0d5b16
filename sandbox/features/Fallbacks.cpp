// What the client asks unprompted, answered as for a role with nothing waiting.
// A feature that registers one of these requests takes it over.

#include "Model/Protocol/Chat.h"
#include "Model/Protocol/Setting.h"
#include "Model/Protocol/Sign.h"
#include "Model/Protocol/Social.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// The reply that follows the request in number, with `Size` bytes of zeros for fields.
template <class Request, size_t Size>
void answerWithZeros(Role& role, const Request& request) {
    const MSG_BASE head{request.category, static_cast<uint8_t>(request.protocol + 1)};
    std::array<uint8_t, sizeof head + Size> body{};
    std::ranges::copy(BytesOf(head), body.begin());
    role.send(body);
}

template <class Request>
void ignore(Role&, const Request&) {}

const Feature feature([](Registry& on) {
    on.fallback(answerWithZeros<MSG_CG_SIGN_SYNC_STATE_C2G, 0>);
    on.fallback(answerWithZeros<MSG_CG_MSG_GETPRIZEFLAG_C2G, 1>);
    on.fallback(ignore<MSG_CG_SETTING_DEVICE_TOKEN_C2G>);
});

}  // namespace
}  // namespace sandbox
