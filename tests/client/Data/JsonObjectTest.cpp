/*
 * Exercises a JsonObject through a full trip: values are added, generated as text, enciphered into
 * a file, loaded into a second object and read back as text. The fixture gives each test its own
 * folder and an object to load into, and Save writes a one-key document to the shared path. The
 * later tests cut the file or limit its size, then check what the load leaves behind.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "Core/FileIo.h"
#include "Data/JsonObject.h"
#include "Data/Tables/FileTool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

namespace {

struct JsonObjectTest : testing::Test {
    bool Save(const std::string& text) {
        JsonObject document;
        document.addDictString("k", text);
        return document.saveToFile(path);
    }

    testing_support::TempDirectory folder;
    std::string path = folder.path() / "save.dat";
    JsonObject loaded;
};

TEST_F(JsonObjectTest, EveryKindComesBackAsText) {
    JsonObject list, inner, document, empty;
    list.addArrayInteger(1);
    list.addArrayString("two");
    // Setting replaces an existing slot only: -5 takes the place of 1, while the indexes 2, one
    // past the end, and -1 are refused. An empty object reports success yet leaves "two" where it
    // was.
    EXPECT_TRUE(list.setArrayIntegerAtIndex(-5, 0));
    EXPECT_TRUE(list.setArrayObjectAtIndex(empty, 1));
    EXPECT_FALSE(list.setArrayIntegerAtIndex(5, 2));
    EXPECT_FALSE(list.setArrayIntegerAtIndex(5, -1));
    inner.addDictBoolean("B", true);
    inner.addDictDouble("C", 2.5);
    inner.addDictInt64("D", 5000000000);
    inner.addDictObject("L", list);
    inner.addDictObject("nothing", empty);
    document.addDictObject("A", inner);
    // Adding an object hands its content over, so the source is empty afterwards and cannot be
    // reused.
    EXPECT_EQ(inner.generateJsonString(), "");
    ASSERT_TRUE(document.saveToFile(path));

    ASSERT_EQ(loaded.loadFromFile(path), 0);
    const engine::Value& a = loaded.values()["A"];
    // Five keys were added but the one with the empty object is not written, which leaves B, C, D
    // and L.
    EXPECT_EQ(a.dictionary().size(), 4u);
    EXPECT_EQ(a["B"].text() + " " + a["C"].text() + " " + a["D"].text(), "1 2.500000 5000000000");
    ASSERT_EQ(a["L"].array().size(), 2u);
    EXPECT_EQ(a["L"].array()[0].text() + a["L"].array()[1].text(), "-5two");
}

TEST_F(JsonObjectTest, TheFileIsTheTextAndOneToEightZerosEnciphered) {
    // The quotes, braces and key take 11 characters, so the value fills up the rest. Blocks have 8
    // bytes: 17 gains 7 zeros, 23 gains 1, and 16, already whole, gains another 8.
    for (const size_t textLength : {16, 17, 23}) {
        const std::string value(textLength - 11, 'x');
        ASSERT_TRUE(Save(value));
        EXPECT_EQ(FileTool::ReadDeFile(path), "{ \"k\": \"" + value + "\" }" + std::string(24 - textLength, '\0'));
    }
}

TEST_F(JsonObjectTest, AMissingCutOrDamagedFileLeavesNothing) {
    EXPECT_EQ(loaded.loadFromFile(path), 1);
    ASSERT_TRUE(Save("a text of several blocks"));
    const std::string good = *engine::readWholeFile(path);
    // The good file has 35 characters padded to 40 bytes. The cuts leave 0, 16, 21 and 37 bytes,
    // so both whole and broken blocks are tried.
    for (const std::string& bad : {std::string(), good.substr(0, 16), good.substr(0, 21), good.substr(3)}) {
        const testing_support::LogCapture log;
        // Old content is put in first, so that an empty result proves the failed load cleared it.
        ASSERT_EQ(loaded.parseJson("{\"old\": 1}"), 0);
        ASSERT_TRUE(engine::replaceFile(path, bad));
        EXPECT_EQ(loaded.loadFromFile(path), -1);
        EXPECT_TRUE(loaded.values().dictionary().empty());
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST_F(JsonObjectTest, AFullDiskKeepsThePreviousFile) {
    ASSERT_TRUE(Save("first"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; once it is ignored, the write past 100 bytes fails
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = Save(std::string(200, 'x'));
    // The limit covers the whole process, so it is lifted before any check can write a report.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    ASSERT_EQ(loaded.loadFromFile(path), 0);
    EXPECT_EQ(loaded.values()["k"].text(), "first");
}

}  // namespace
