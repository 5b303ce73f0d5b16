/*
 * Runs small scripts against a fresh TimeLostManager and compares the outcome with a table. In the
 * first test a script opens waits, then feeds in replies, tickets and elapsed time; every
 * completion that runs leaves its mark in one list, so the order of endings is checked as well as
 * their number. The second test covers the other store in the same class, the recorded requests,
 * and reads it back by taking them twice. Nothing here depends on a real clock, since time moves
 * only through Advance.
 */
#include "Model/Player/TimeLostManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;
using OnTimeOut = TimeLostManager::OnTimeOut;

// The three keys share their low byte and differ in the high one, so a match on half a key would
// end the wrong wait.
constexpr MsgKey kReply = 0x0110, kRefusal = 0x0210, kOther = 0x0310;

// One thing that happens to the waits, named by a letter.
struct Step {
    // Open, Name and Reply read the keys, Pass reads the seconds, and Open, Name and End find
    // their wait by its letter. Forget reads nothing, as it concerns all waits at once.
    enum Kind { Open, Name, Reply, End, Pass, Forget } kind;
    char wait = 0;
    std::vector<MsgKey> keys = {};
    float seconds = 0;
    OnTimeOut timeOut = OnTimeOut::Complete;
};

Step Opens(char wait, std::vector<MsgKey> keys, OnTimeOut timeOut = OnTimeOut::Complete) {
    return {.kind = Step::Open, .wait = wait, .keys = std::move(keys), .timeOut = timeOut};
}
Step Replies(MsgKey key) {
    return {.kind = Step::Reply, .keys = {key}};
}
Step Passes(float seconds) {
    return {.kind = Step::Pass, .seconds = seconds};
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> completed;  // "x" a completion; "timed out" for each wait that ran out
    // Whether a wait is still open after the last step, as when two waits share a reply that came
    // once.
    bool waiting = false;
};

TEST(TimeLostManagerTest, EachWaitEndsOnlyByWhatItNames) {
    // Each wait gets 15 seconds from its own opening, and reaching 15 exactly counts as running
    // out. In the time-out case 'a' opens at 0 and ends at 5 + 10 = 15; 'b' opens at 5, so it has
    // used 14.5 after the next step and ends with the last half second. The late reply then finds
    // nothing to end.
    const std::vector<Case> cases = {
        {"a reply ends only its own wait",
         {Opens('a', {kReply}), Opens('b', {kOther}), Replies(kOther), Replies(kOther), Replies(kReply)},
         {"b", "a"}},
        {"the refusal ends it as the reply does",
         {Opens('a', {kReply, kRefusal}), Replies(kRefusal), Replies(kReply)},
         {"a"}},
        {"of two waits for one reply the older ends first",
         {Opens('a', {kReply}), Opens('b', {kReply}), Replies(kReply)},
         {"a"},
         true},
        {"a reply just before the limit", {Opens('a', {kReply}), Passes(14.9F), Replies(kReply)}, {"a"}},
        {"a time-out completes unless told to skip",
         {Opens('a', {kReply}), Passes(5), Opens('b', {kOther}, OnTimeOut::Skip), Passes(10), Passes(4.5F),
          Passes(0.5F), Replies(kOther)},
         {"timed out", "a", "timed out"}},
        {"two waits that run out together",
         {Opens('a', {kReply}), Opens('b', {kOther}), Passes(15)},
         {"timed out", "a", "timed out", "b"}},
        {"a wait opened before its request is named later",
         {Opens('a', {}), Replies(kReply), {.kind = Step::Name, .wait = 'a', .keys = {kReply}}, Replies(kReply)},
         {"a"}},
        {"a ticket ends its own wait",
         {Opens('a', {kReply}),
          Opens('b', {kReply}),
          {.kind = Step::End, .wait = 'b'},
          {.kind = Step::End, .wait = 'b'}},
         {"b"},
         true},
        {"forgotten waits never complete",
         {Opens('a', {kReply}), {.kind = Step::Forget}, Replies(kReply), Passes(20)},
         {}},
    };
    for (const Case& example : cases) {
        TimeLostManager waits;
        std::map<char, TimeLostManager::Ticket> tickets;
        std::vector<std::string> completed;
        // No value means that no wait matched; a value may still hold an empty completion, which
        // must not be called.
        const auto run = [&](const std::optional<TimeLostManager::Completion>& completion) {
            if (completion && *completion) (*completion)();
        };
        for (const Step& step : example.steps) {
            switch (step.kind) {
            case Step::Open:
                // The letter is copied into the callback, which adds it as a one-character string
                // when the wait completes.
                tickets[step.wait] = waits.OpenTimeLostView(
                    step.keys, [&, wait = step.wait] { completed.emplace_back(1, wait); }, 15, step.timeOut);
                break;
            case Step::Name: waits.AwaitReplies(tickets[step.wait], step.keys); break;
            case Step::Reply: run(waits.CloseTimeLostView(step.keys.front())); break;
            // The ticket stays in the map after use, so a second End passes a spent ticket and
            // must yield nothing.
            case Step::End: run(waits.CloseTimeLostView(tickets[step.wait])); break;
            case Step::Pass:
                for (const TimeLostManager::Completion& completion : waits.Advance(step.seconds)) {
                    // Marked before the completion runs, which gives "timed out", "a", "timed
                    // out", "b" for two waits ending together. A skipping wait leaves the mark
                    // alone.
                    completed.emplace_back("timed out");
                    if (completion) completion();
                }
                break;
            case Step::Forget: waits.Forget(); break;
            }
        }
        EXPECT_THAT(completed, ElementsAreArray(example.completed)) << example.name;
        EXPECT_EQ(waits.IsWaiting(), example.waiting) << example.name;
    }
}

TEST(TimeLostManagerTest, KeepsTheLastRequestOfEachKindUntilItIsAnsweredTakenOrReleased) {
    // Category, protocol, then a byte that tells the copies apart.
    const std::vector<uint8_t> exitA = {12, 6, 'a'}, exitB = {12, 6, 'b'}, tower = {41, 0, 't'}, team = {10, 0, 'l'};
    using Kept = std::vector<std::vector<uint8_t>>;
    // Category and protocol together make the kind. Recording exitA, tower, exitB leaves tower,
    // exitB: the newer copy goes to the end and does not inherit the older one's place. A single
    // byte has no protocol, so it is not kept.
    const struct {
        const char* name;
        std::function<void(TimeLostManager&)> happen;
        Kept left;
    } cases[] = {
        {"in the order recorded, the last of a kind in place of the first",
         [&](TimeLostManager& kept) {
             for (const auto& request : {exitA, tower, exitB}) kept.RecordMsg(request);
         },
         {tower, exitB}},
        {"an answer lets go of its kind only",
         [&](TimeLostManager& kept) {
             for (const auto& request : {exitA, tower, team}) kept.RecordMsg(request);
             kept.ForgetMsg(MakeMsgKey(MsgCategory::Tower, 0));
         },
         {exitA, team}},
        {"the role's release forgets them",
         [&](TimeLostManager& kept) {
             kept.RecordMsg(exitA);
             kept.Release();
         },
         {}},
        {"too short to have a kind", [](TimeLostManager& kept) { kept.RecordMsg(std::vector<uint8_t>{12}); }, {}},
    };
    for (const auto& example : cases) {
        TimeLostManager kept;
        example.happen(kept);
        EXPECT_EQ(kept.TakeRecordedMsgs(), example.left) << example.name;
        // Taking empties the store, so a second take must find nothing.
        EXPECT_EQ(kept.TakeRecordedMsgs(), Kept()) << example.name << ": taken once";
    }
}

}  // namespace
