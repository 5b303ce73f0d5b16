#include "Model/Chat/ChatMsgManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Player/Player.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Framework/GuiMgr.h"
#include "View/Mail/MailView.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Enough frames for every row in view to be filled, one a frame.
constexpr int kFillFrames = 8;

std::filesystem::path contentDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content";
}

class Town {
public:
    Town() {
        Files::instance().setContentDirectory(contentDirectory());
        Player::singleton()->SetRoleLevel(60);
        Stage::instance().root().addChild(GuiMgr::singleton());
    }
    ~Town() {
        Player::singleton()->Release();
        GuiMgr::singleton()->removeFromParent();
        GuiMgr::cleanupSingleton();
        Stage::shutDown();
    }
};

/// The chat with 30 lines on the faction and private tabs and 5,000 on the world list: the opening on the tab of the
/// argument, then the frames that fill the rows in view.
void OpenChat(benchmark::State& state) {
    const Town town;
    ChatMsgManager& chat = *Player::singleton()->GetChatMsgManager();
    for (int line = 0; line < 5000; ++line) {
        const auto channel = static_cast<eCHATMSG_TYPE>(line % 3);
        chat.InsertMsg(channel, eCHATMSG_SUB_TYPE::Player, 7 + line % 50, "Speaker", "Line " + std::to_string(line),
                       101000, eCHATMSG_LINK_TYPE::None, 0);
    }
    for ([[maybe_unused]] auto _ : state) {
        OpenChatMsgView()->ShowChanel(static_cast<eCHATMSG_TYPE>(state.range(0)));
        for (int i = 0; i < kFillFrames; ++i) Stage::instance().step();
        state.PauseTiming();
        int filled = 0;
        for (TableCell* cell : GuiMgr::Find<ChatMsgView>()->GetTable()->getVisibleCells())
            filled += static_cast<ChatMsgCell*>(cell)->GetRow() != nullptr ? 1 : 0;
        state.counters["rows_filled"] = filled;
        CloseChatMsgView();
        drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenChat)->Name("OpenScreen/Chat")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(50);

/// The mail list with 200 mails and the frame that shows the rows in view.
void OpenMail(benchmark::State& state) {
    const Town town;
    MailManager& mails = *Player::singleton()->GetMailManager();
    for (uint32_t id = 1; id <= 200; ++id) {
        mails.AddMail(Mail(_tagCLIENT_MAIL_INFO_PACKET{
            .flag = static_cast<MailFlag>(id % 3), .id = id, .titleId = 10539, .time = 202603041800}));
    }
    for ([[maybe_unused]] auto _ : state) {
        GuiMgr::Open<MailView>();
        Stage::instance().step();
        state.PauseTiming();
        state.counters["rows"] = static_cast<double>(GuiMgr::Find<MailView>()->GetShownMails().size());
        GuiMgr::Close<MailView>();
        drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenMail)->Name("OpenScreen/Mail")->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
