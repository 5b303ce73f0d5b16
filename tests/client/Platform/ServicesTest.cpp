/*
 * Checks the smaller platform services: analytics, the web view, text input and the Lua scripts.
 * Most tests call a service and compare the recorded host or analytics calls word for word. The
 * Scripts fixture opens a Lua state for each test and closes it afterwards, and reads values back
 * through evaluate().
 */
#include "Data/Tables/FileTool.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/FMLayerWebView.h"
#include "Platform/JNIUtil.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/SYTextView.h"
#include "Platform/Script/LuaSupport.h"
#include "Services/Files.h"
#include "kits/Analytics.h"
#include "tests/support/PlatformTest.h"

#include <fstream>

using namespace testing;
using namespace testing_support;

namespace {

using PlatformServices = PlatformTest;

TEST_F(PlatformServices, AnalyticsReportsBalancesAndRemembersTheStage) {
    Player::singleton()->SetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCurrency, 40);
    DataAnalysis& analysis = *DataAnalysis::singleton();
    analysis.dataLogin();
    // A gain reports the balance as it stands, 500 diamonds and not 600. A loss subtracts first:
    // 40 - 15 gives 25, and 500 - 501 gives -1, so the result must be signed.
    analysis.sendGetCoin("601", 100);
    analysis.sendGetDiamond("602", 100);
    analysis.sendLostDiamond("701", 501);
    analysis.sendLostArena("705", 15);
    analysis.sendBattleStart("1203");
    // Stage "0" is not reported and does not replace the remembered 1203. The first completion
    // without a name uses 1203 and clears it, so the second has none.
    analysis.sendBattleStart("0");
    analysis.sendBattleFail("7");
    analysis.sendBattleComplete("");
    analysis.sendBattleComplete("");
    analysis.sendPayInfo("order", 2);
    analysis.sendPayInfo("order", 99);
    EXPECT_THAT(kits::analyticsCalls().take(),
                ElementsAre("DCAccount::login(1234, 9)", "DCCoin::gain(601, 101, 100, 100)",
                            "DCCoin::gain(602, 102, 100, 500)", "DCCoin::lost(701, 102, 501, -1)",
                            "DCCoin::lost(705, 104, 15, 25)", "DCLevels::begin(1203)", "DCLevels::fail(7, FAIL)",
                            "DCLevels::complete(1203)", "DCLevels::complete()",
                            "DCVirtualCurrency::paymentSuccess(order, , 648, CNY, 1)"));
}

TEST_F(PlatformServices, WebViewIsPlacedInSurfacePixelsAndClosesWithItsLayer) {
    m_host.take();
    resizeSurface({2272, 1400});
    FMLayerWebView* view = FMLayerWebView::create();
    view->SetURL("http://notice");
    // The size doubles to 600 by 400 and y is turned to count from the top. The result fits a
    // stage 640 high, centred in 1400: 60 + (640 - 40 - 200) * 2 = 860.
    view->showWeb({10, 40, 300, 200});
    step();
    EXPECT_THAT(m_host.calls, ElementsAre("showNoticeViewJNI(http://notice|20|860|600|400)", "closeNoticeViewJNI()"));
}

TEST_F(PlatformServices, TextInputTakesAtMost200Characters) {
    SYTextView::singleton()->CreateTextView("级", {});
    // One character is already there, so 198 more and the first 区 reach 200, and the second is
    // dropped. Characters are counted, not bytes: the result takes 204 bytes in UTF-8.
    stage().keyboard().insertText(std::string(198, 'a') + "区区");
    stage().keyboard().blur();
    EXPECT_EQ(SYTextView::singleton()->getInputText(), "级" + std::string(198, 'a') + "区");
}

// A host without the emoji filter, as on a platform that has none, must not empty a typed name.
TEST_F(PlatformServices, TextStaysAsTypedWithoutTheHostsEmojiFilter) {
    m_host.take();
    EXPECT_EQ(filterEmojiChar("Mei 级"), "Mei 级");
    EXPECT_THAT(m_host.take(), ElementsAre("filterEmojiCharJNI(Mei 级)"));
}

class Scripts : public StageTest {
protected:
    Scripts() { LSInitLua(&m_lua); }
    ~Scripts() override { LSCloseLua(&m_lua); }

    std::string evaluate(const std::string& expression) {
        // Defines the global function value() anew each time, then calls it for one string. at(0)
        // throws if the call gave no result.
        LSDoString(&m_lua, ("function value() return tostring(" + expression + ") end").c_str());
        LSExecuteLuaFunction(&m_lua, "value", ">s", {}, m_results);
        return std::get<std::string>(m_results.at(0));
    }

    _LuaSupport m_lua;
    std::vector<LuaValue> m_results;
};

TEST_F(Scripts, CallsCheckTheirTypes) {
    ASSERT_EQ(LSDoString(&m_lua, "function f(b, i, f, s) return not b, i + 1, f * 2, s .. '!' end"), kLuaOk);
    const std::vector<LuaValue> arguments = {true, 1, 0.25, "a"};
    EXPECT_EQ(LSExecuteLuaFunction(&m_lua, "f", "bifs>bdfs", arguments, m_results), kLuaOk);
    EXPECT_EQ(m_results, (std::vector<LuaValue>{false, 2, 0.5, "a!"}));
    // In turn: a result of the wrong type, an unknown result letter, an unknown argument letter,
    // more letters than arguments, and fewer.
    for (const char* format : {"bifs>i", "bifs>x", "xifs", "bifss", "b"})
        EXPECT_NE(LSExecuteLuaFunction(&m_lua, "f", format, arguments, m_results), kLuaOk) << format;
    EXPECT_EQ(LSRunLoadedFiles(&m_lua), kLuaOk) << "nothing was left on the stack";
    EXPECT_EQ(LSDoString(&m_lua, nullptr), kLuaMissingArgument);
}

TEST_F(Scripts, OutsideTextsAreNeverRun) {
    // The quote and the backslash must end up in package.path as plain text, without being run as
    // Lua.
    ASSERT_EQ(LSAddSearchPath(&m_lua, "a\" hacked = 1 --\\"), kLuaOk);
    EXPECT_THAT(evaluate("package.path"), EndsWith(";a\" hacked = 1 --\\?.lua"));

    std::string list = "INT\tSTRING\nid\tfile\n1\tone.lua\n2\ttwo.lua\n";
    // Encrypted in place, because the script list is read in that form.
    FileTool::UnitEncrypt(list.data(), list.size());
    writeFile("script_lists.slk", list);
    writeFile("one.lua", "origin = 'shipped'");
    std::ofstream(GetFullPath("one.lua")) << "hacked = 1";
    std::ofstream(GetFullPath("two.lua")) << "hacked = 1";
    // Puts the folder with the changed copies ahead of the shipped files. Even so, one.lua must
    // come from the shipped ones, and two.lua, which exists only here, makes the load fail.
    engine::Files::instance().prependSearchPath(GetFullPath(""));
    EXPECT_NE(LSLoadAllFile(&m_lua), kLuaOk);
    EXPECT_EQ(evaluate("origin"), "shipped");
    EXPECT_EQ(evaluate("hacked"), "nil");
}

}  // namespace
