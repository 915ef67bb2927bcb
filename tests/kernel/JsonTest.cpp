/*
 * Checks reading and writing of JSON by comparing whole texts. Chest has a member of each kind
 * under test, and Defaults is the text of a freshly made one, so a change to its members has to be
 * repeated in the describe list, in Defaults and in the round-trip text. Failures are checked by
 * their exact message, and JsonValue is also tested alone.
 */
#include "kernel/json/JsonHelper.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace sorrelwick::test {
namespace {

using namespace testing;
using namespace std::string_literals;

// Rare is 5 so that its value differs from its position, which shows that the value is what gets
// written.
enum class Rarity { Common, Rare = 5 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare)

struct Prize {
    int amount = -1;
};
BOOST_DESCRIBE_STRUCT(Prize, (), (amount))

struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

struct Chest : Prize {
    std::string name = "chest";
    // An empty optional is written as null, which keeps it apart from a note that is an empty
    // text.
    std::optional<std::string> note;
    bool isOpen = false;
    float odds = 0;
    std::uint64_t serial = 0;
    Rarity rarity = Rarity::Common;
    std::shared_ptr<Prize> bonus;
    // Starts with one prize, so that a reader which appends to the list instead of replacing it
    // would be noticed.
    std::vector<Prize> prizes{{1}};
    std::map<std::string, int> keys;
    Nothing nothing;

    // Left out of the describe list, so it never shows up in the JSON. It counts how often
    // FromJson calls EndInit.
    int timesInitialized = 0;
    void EndInit() { ++timesInitialized; }
};
BOOST_DESCRIBE_STRUCT(Chest, (Prize),
                      (name, note, isOpen, odds, serial, rarity, bonus, prizes, keys, nothing))

constexpr std::string_view Defaults =
    R"({"amount":-1,"name":"chest","note":null,"isOpen":false,"odds":0,"serial":0,)"
    R"("rarity":0,"bonus":null,"prizes":[{"amount":1}],"keys":{},"nothing":{}})";

TEST(Json, RecordsRoundTripInDeclarationOrder) {
    // The serial is the largest 64-bit value, which a double cannot hold exactly, so it must not
    // pass through one.
    const std::string text =
        R"({"amount":3,"name":"宝箱\"\n","note":"","isOpen":true,"odds":0.1,"serial":18446744073709551615,"rarity":5,)"
        R"("bonus":{"amount":4},"prizes":[{"amount":5},{"amount":6}],"keys":{"a":1,"b":2},"nothing":{}})";
    const Chest chest = JsonHelper::FromJson<Chest>(text).value();
    EXPECT_EQ(chest.timesInitialized, 1);
    EXPECT_EQ(chest.odds, 0.1f);
    EXPECT_EQ(JsonHelper::ToJson(chest), text);

    const Chest clone = JsonHelper::Clone(chest);
    EXPECT_EQ(JsonHelper::ToJson(clone), text);
    // The clone is deep: equal text, but a bonus object of its own.
    EXPECT_NE(clone.bonus, chest.bonus);
    EXPECT_EQ(JsonHelper::FromJson<Chest>(R"({"rarity":"Rare"})")->rarity, Rarity::Rare);
}

TEST(Json, AbsentNullAndUnknownMembersChangeNothing) {
    // Names match by exact case, so "Amount" counts as unknown. A null leaves the default in
    // place, even for the list that starts filled.
    for (const char* text : {"{}", R"({"amount":null,"name":null,"bonus":null,"prizes":null,"nothing":null})",
                             R"({"Amount":1,"other":[{"amount":2}]})"})
        EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<Chest>(text)), Defaults) << text;
    // Blank text and a bare null give no record at all, not one with defaults.
    for (const char* text : {"", " \n", "null"})
        EXPECT_FALSE(JsonHelper::FromJson<Chest>(text)) << text;
}

TEST(Json, BadInputFailsWithItsPlaceAndIsNeverQuoted) {
    // Byte positions count from 1: in "{} x" the x is byte 4, and the unclosed text of 15 bytes
    // fails at 16. 2147483648 is one more than an int holds, and 1e39 fits a double but not a
    // float. The `s` literal keeps its zero byte, so the parser must look beyond it.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"amount":"1"})", "amount: expected an integer"},
        {R"({"amount":1.5})", "amount: expected an integer"},
        {R"({"amount":2147483648})", "amount: the number is out of range"},
        {R"({"serial":-1})", "serial: the number is out of range"},
        {R"({"odds":1e39})", "odds: the number is out of range"},
        {R"({"odds":true})", "odds: expected a number"},
        {R"({"isOpen":1})", "isOpen: expected true or false"},
        {R"({"name":1})", "name: expected a text"},
        {R"({"rarity":"Epic"})", "rarity: expected the name of an enumerator"},
        {R"({"prizes":{}})", "prizes: expected an array"},
        {R"({"prizes":[{"amount":[]}]})", "prizes: amount: expected an integer"},
        {"[]", "expected an object"},
        {R"({"name":"secret)", "malformed JSON at byte 16"},
        {"{} x", "malformed JSON at byte 4"},
        {"{}\0x"s, "malformed JSON at byte 3"},
        {std::string(100'000, '['), "JSON is nested too deeply"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { JsonHelper::FromJson<Chest>(each.first); },
                    ThrowsMessage<JsonError>(StrEq(each.second)));
}

TEST(Json, WhateverIsWrittenCanBeReadAgain) {
    const std::string numbers =
        JsonHelper::ToJson(std::vector<float>{3, 12.5f, 100000, 1e-9f, 3.4028235e38f, -INFINITY, NAN});
    // JSON has no numbers for infinity and NaN, so they are written as texts that a float can be
    // read from again.
    EXPECT_EQ(numbers, R"([3,12.5,100000,1e-09,3.4028235e+38,"-Infinity","NaN"])");
    // Compares texts because NaN is not equal to itself.
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<std::vector<float>>(numbers)), numbers);
    EXPECT_EQ(JsonValue::Parse(JsonValue("a\xFF\0"s).ToString()).AsString(), "a\uFFFD\0"s);
    // Objects of every size side by side and inside each other.
    const std::string shapes = R"([{"a":1,"b":{"c":[{},{"d":2,"e":3}]},"f":4},{},{"g":{"h":[5,{"i":6}]}}])";
    EXPECT_EQ(JsonValue::Parse(shapes).ToString(), shapes);
}

TEST(Json, AnObjectKeepsTheOrderItWasBuiltIn) {
    JsonValue object = JsonValue::Object({{"z", 1}, {"a", "text"}});
    // Setting "z" again changes its value but not its place, and the first Add turns an empty
    // JsonValue into an array.
    object.Set("list", JsonValue().Add(true).Add(nullptr)).Set("z", 2.5);
    EXPECT_EQ(object.ToString(), R"({"z":2.5,"a":"text","list":[true,null]})");
    // A lookup in a text or in null gives null, so a chain of lookups needs no checks between.
    EXPECT_TRUE(object["a"]["b"]["c"].IsNull());
}

} // namespace
} // namespace sorrelwick::test
