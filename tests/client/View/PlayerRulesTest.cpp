/*
 * Checks the rules behind the player's dialogs, mostly through static functions that need no open
 * view. Names, feedback, exchange codes and account names are tried just inside and just outside
 * their limits, where a count of characters and a count of bytes give different answers. A refusal
 * is a number, and 0 means accepted. The last test opens the head chooser itself, with an odd row
 * added to its table.
 */
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/FeedBackView.h"
#include "View/Player/PlayerChangeHeadPhotoView.h"
#include "View/Player/PlayerChangeNameView.h"
#include "View/Player/PlayerChangeSysConfigView.h"
#include "View/Player/PlayerExchangeCodeView.h"
#include "tests/client/View/ViewTest.h"

namespace {

using PlayerRules = ViewTest;

std::string Repeat(std::string_view piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(PlayerRules, NamesAreCountedInCharactersAndMustFitTheirField) {
    // Eight characters pass and nine do not, but the bytes must fit too: 8 * 3 = 24 do, 7 * 4 = 28
    // do not. The last name is short enough and is refused by a different rule, with its own
    // number.
    const std::pair<std::string, uint32_t> cases[] = {
        {"", 10263},
        {"Abcdefgh", 0},
        {"Abcdefghi", 10262},
        {Repeat("级", 8), 0},      // 24 bytes
        {Repeat("𠮷", 7), 10262},  // seven characters, but 28 bytes
        {"Anidiot", 10632},
    };
    for (const auto& [name, refusal] : cases)
        EXPECT_EQ(PlayerChangeNameView::JudgeNameIsCorrect(name), refusal) << name;
}

TEST_F(PlayerRules, RenamesCostMoreEachTimeUpToALastPrice) {
    // The first number is the renames already made, so the first one is free.
    const std::pair<uint32_t, uint32_t> prices[] = {{0, 0}, {1, 100}, {2, 500}, {3, 2500}, {200, 2500}};
    for (const auto& [renames, price] : prices) EXPECT_EQ(PlayerChangeNameView::RenamePrice(renames), price) << renames;
}

TEST_F(PlayerRules, FeedBackIsCheckedFieldByFieldInOrder) {
    const std::string at = "me@example.com";
    // The text is counted in characters: 200 of three bytes each pass. Where both phone and email
    // are wrong, the phone's number comes back, as it is checked first. An email of 96 + 5 = 101
    // is refused for its length, one without an @ for its form.
    const std::pair<FeedBackView::Fields, uint32_t> cases[] = {
        {{.text = Repeat("级", 200)}, 0},
        {{.text = Repeat("a", 201)}, 10617},
        {{.text = ""}, 10616},
        {{.text = "ok", .phone = Repeat("1", 50), .qq = Repeat("2", 20), .email = at}, 0},
        {{.text = "ok", .phone = Repeat("1", 51), .email = "nothing"}, 10618},
        {{.text = "ok", .qq = Repeat("2", 21)}, 10619},
        {{.text = "ok", .email = Repeat("m", 96) + "@x.cn"}, 10620},
        {{.text = "ok", .email = "me.example.com"}, 10629},
    };
    for (const auto& [fields, refusal] : cases)
        EXPECT_EQ(FeedBackView::CheckFields(fields), refusal) << fields.text.size() << " " << fields.email;
}

TEST_F(PlayerRules, ACodeOfTheServersLengthIsSentInCapitalsAndNoLongerThanItsField) {
    GameController& game = *GameController::singleton();
    game.SetGSServerCFGValue(kConstExchangeCodeLength, 12);
    EXPECT_EQ(PlayerExchangeCodeView::PrepareCode("melquinStart"), "MELQUINSTART");
    // Eleven letters where the server asks for twelve give no code at all.
    EXPECT_EQ(PlayerExchangeCodeView::PrepareCode("melquinStar"), std::nullopt);
    game.SetGSServerCFGValue(kConstExchangeCodeLength, 40);
    // All 40 letters match the server's length, but 16 are kept, which is what the field holds.
    EXPECT_EQ(PlayerExchangeCodeView::PrepareCode(Repeat("ab", 20)), Repeat("AB", 8));
    // The controller is a singleton, so the 40 would otherwise stay for whatever runs next.
    game.SetGSServerCFGValue(kConstExchangeCodeLength, 12);
}

TEST_F(PlayerRules, LongAccountNamesAreShortenedBetweenCharacters) {
    EXPECT_EQ(ShortAccountName("veteran"), "veteran");
    EXPECT_EQ(ShortAccountName("abcdefghi"), "abcdefghi");
    EXPECT_EQ(ShortAccountName("abcdefghij"), "abcdefghi...");
    // The limit is nine bytes, not nine characters: this name has 8 + 3 = 11. A cut after nine
    // would split the last character, so it falls back to eight.
    EXPECT_EQ(ShortAccountName("abcdefgh级"), "abcdefgh...");
}

TEST_F(PlayerRules, AHeadThatIsNotOfferedFallsBackToTheFirstHero) {
    EXPECT_EQ(FindOfferedHead(205000), 205000U);
    EXPECT_EQ(FindOfferedHead(999000), 101000U);
}

TEST_F(PlayerRules, AHeadOfAnUnknownKindIsLeftOutAndTheOthersStillShow) {
    const auto& heads = ParserManager::singleton()->player_heads();
    // Counted before the odd row goes in, so it is the number of heads that should still show.
    const size_t rows = heads.Size();
    _tagRES_ROLEHEAD odd{};
    odd.headCode = 202000;
    odd.kind = 2;
    const_cast<Parser<_tagRES_ROLEHEAD>&>(heads).Add(999, odd);
    ASSERT_TRUE(GuiMgr::Open<PlayerChangeHeadPhotoView>([](PlayerChangeHeadPhotoView& view) { view.InitView(); }));
    const PlayerChangeHeadPhotoView& chooser = *GuiMgr::Find<PlayerChangeHeadPhotoView>();
    // Available and locked together make up the old rows: the odd one is missing and no other was
    // lost with it.
    EXPECT_EQ(chooser.getAvailable().size() + chooser.getLocked().size(), rows);
    EXPECT_FALSE(chooser.getAvailable().empty());
}

}  // namespace
