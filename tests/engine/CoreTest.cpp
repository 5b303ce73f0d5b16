/*
 * Checks the engine's basic services without a stage: object lifetimes, random numbers, file
 * lookup, settings and property lists. Tests that need files work in temporary directories, but
 * the settings test also points the shared Files object at its own.
 */
#include "Core/FileIo.h"
#include "Core/Object.h"
#include "Core/Random.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"
#include "Services/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace engine {
namespace {
using testing_support::LogCapture;
using testing_support::TempDirectory;

TEST(Object, LivesUntilThePoolAndEveryOwnerLetGo) {
    // A weak reference does not keep its object, so the pool is the sole owner here and draining
    // it destroys the object.
    const Weak<Object> unowned = make<Object>();
    Ref<Object> owner = make<Object>();
    const Weak<Object> owned = owner;
    int calls = 0;
    auto callback = guarded(owner, [&] { ++calls; });

    EXPECT_TRUE(unowned);
    drainPool();
    EXPECT_FALSE(unowned);
    callback();
    owner = nullptr;
    EXPECT_FALSE(owned);
    // The owner is gone by now, so the guarded callback does nothing and the count stays at 1 from
    // the call above.
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(Random, MatchesThePosixGenerator) {
    for (const uint32_t seed : {0U, 12345U, 0xFFFFFFFFU}) {
        Random random(seed);
        // Both generators start from the same seed, so a single differing step would put the whole
        // sequence apart.
        srand48(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(random.next(), lrand48());
    }
}

TEST(Files, SearchPathsWinOverTheContentInOrder) {
    const TempDirectory content, first, second;
    for (const char* name : {"a", "b", "c"}) replaceFile(content.path() / name, "content");
    for (const char* name : {"a", "b"}) replaceFile(second.path() / name, "second");
    replaceFile(first.path() / "a", "first");
    Files files;
    files.setContentDirectory(content.path());
    // The path prepended last is searched first: "a" exists in all three places, "b" in two and
    // "c" only in the content, so each name shows one more level of the order.
    files.prependSearchPath(second.path());
    files.prependSearchPath(first.path());

    EXPECT_EQ(files.read("a"), "first");
    EXPECT_EQ(files.read("b"), "second");
    EXPECT_EQ(files.read("c"), "content");
    EXPECT_EQ(files.read("d"), std::nullopt);
    EXPECT_EQ(files.read(""), std::nullopt);
}

TEST(Settings, SurviveARestartAndADamagedFile) {
    const TempDirectory data;
    Files::instance().setWritableDirectory(data.path());
    // Each call uses a new Settings object, so the values read below must come from what earlier
    // objects stored.
    Settings().setBool("music", true);
    Settings().setInt("server", -3);
    // These characters are markup in a property list, so they survive only if they are escaped on
    // writing and restored on reading.
    Settings().setString("version", "<1.0 & up>");

    EXPECT_TRUE(Settings().getBool("music"));
    EXPECT_EQ(Settings().getInt("server"), -3);
    EXPECT_EQ(Settings().getString("version"), "<1.0 & up>");

    // The file now ends inside a key. The read must give the caller's 7 instead of the stored -3.
    replaceFile(data.path() / Settings::kFileName, "<plist><dict><key>server");
    EXPECT_EQ(Settings().getInt("server", 7), 7);
}

TEST(PropertyList, ReadsNestedValuesAndNamesAMissingFile) {
    const auto list = parsePropertyList("<plist><dict><key>Port</key><integer>14000</integer>"
                                        "<key>Box</key><array><real>1.5</real><true/></array></dict></plist>");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)["Port"].toInt(), 14000);
    EXPECT_EQ((*list)["Box"].array().at(0).toFloat(), 1.5F);
    EXPECT_TRUE((*list)["Box"].array().at(1).toBool());
    // A missing key gives an empty value that can be indexed again, so a chain of lookups needs no
    // checks between.
    EXPECT_EQ((*list)["Absent"]["Deeper"].text(), "");

    LogCapture log;
    EXPECT_FALSE(loadPropertyList("nowhere.plist"));
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_NE(log.errors[0].find("nowhere.plist"), std::string::npos);
}

}  // namespace
}  // namespace engine
