// What players write to the game, kept for whoever runs the sandbox.

#include "Model/Protocol/Setting.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Everything players have written to the game.
struct FeedBack {
    static constexpr const char* kName = "feedback";
    struct Entry {
        uint32_t roleId = 0;
        uint32_t kind = 0;
        std::string text;
        std::string phone;
        std::string qq;
        std::string email;
        // The visitor is handed each member by reference under its key, so the same function can
        // serve any visitor that takes a name and a value. A member left out here is never shown
        // to a visitor.
        void fields(auto& field) {
            field("roleId", roleId);
            field("kind", kind);
            field("text", text);
            field("phone", phone);
            field("qq", qq);
            field("email", email);
        }
    };
    std::vector<Entry> entries;
    void fields(auto& field) { field("entries", entries); }
};

// Each request adds one entry at the end, so entries stay in order of arrival and a text sent
// twice is held twice. Nothing is checked, and the role gets no reply. The role's id is taken from
// the role itself, not from the request.
void keepFeedBack(Role& role, const MSG_CG_SETTING_FEEDBACK_ADD_C2G& request) {
    role.world.state<FeedBack>().entries.push_back({.roleId = role.id,
                                                    .kind = request.kind,
                                                    .text = request.text.str(),
                                                    .phone = request.phone.str(),
                                                    .qq = request.qq.str(),
                                                    .email = request.email.str()});
}

const Feature feature([](Registry& on) { on.request(keepFeedBack); });

}  // namespace
}  // namespace sandbox
