/*
 * Holds the hashes, ciphers, Base64 and payload wrapping to fixed expected outputs, then checks
 * how each reports bad input. The static functions of Encrypt take their keys with every call and
 * need no set-up. The instance of EncryptHelper keeps a current key pair instead, so its test runs
 * in a fixture and follows that pair from the settings to a replacement and then to nothing.
 */
#include "kernel/crypto/EncryptHelper.h"
#include "kernel/crypto/SecureString.h"
#include "support/RunFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

using namespace testing;
using namespace std::string_literals;

TEST(Crypto, HashesAgreeWithThePublishedVectors) {
    constexpr std::string_view Message = "what do ya want for nothing?";
    // Every digest is computed while the table is built, so a function that throws ends the test
    // before the first comparison. Expected digests are upper-case hex, and a change of case would
    // fail them all.
    const std::pair<std::string, std::string> cases[] = {
        {Encrypt::Md532(""), "D41D8CD98F00B204E9800998ECF8427E"},
        {Encrypt::Md532("abc"), "900150983CD24FB0D6963F7D28E17F72"},
        {Encrypt::Md532("abc", ""), Encrypt::Md532("abc『』")},
        {Encrypt::Sha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {Encrypt::Sha256("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {Encrypt::Sha512("abc"), "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
                                 "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
        {Encrypt::HmacMd5({}, {}), "74E6F7298A9C2D168935F58C001BAD88"},
        {Encrypt::HmacMd5(Message, "Jefe"), "750C783E6AB0B503EAA86E310A5DB738"},
        {Encrypt::HmacRipeMd160(Message, "Jefe"), "DDA6C0213A485A9E24F4742064A7F033B43C4069"},
        {Encrypt::HmacSha1(Message, "Jefe"), "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
        {Encrypt::HmacSha256(Message, "Jefe"),
         "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843"},
        {Encrypt::HmacSha384(Message, "Jefe"), "AF45D2E376484031617F78D2B58A6B1B9C7EF464F5A01B47"
                                               "E42EC3736322445E8E2240CA5E69E2C78B3239ECFAB21649"},
        {Encrypt::HmacSha512(Message, "Jefe"),
         "164B7A7BFCF819E2E395FBE73B56E0A387BD64222E831FD610270CD7EA250554"
         "9758BF75C05A994A6D034F65F8F0E6FDCAEAB1A34D4A6B4B636E070A38BCE737"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Crypto, CiphersAgreeWithTheOpensslCommand) {
    const std::string plain = "答题 quiz";
    // Checks both directions with the same keys. The pack lets one helper serve ciphers that take
    // a key and a vector as well as those that take a key alone. The plain text is 11 bytes in
    // UTF-8, so padding fills it to 16, one AES block or two DES blocks.
    const auto expectPair = [&](const std::string& cipher, auto encipher, auto decipher, auto... keys) {
        EXPECT_EQ(encipher(plain, keys...), cipher);
        EXPECT_EQ(decipher(cipher, keys...), plain);
    };
    expectPair("nnKrxnx02gXzFeLY7j3sVw==", Encrypt::AesStr, Encrypt::UnAesStr, "a key text of any length",
               "ten bytes!");
    // AesByte returns raw bytes, so the expected text is turned back into bytes first. The key is
    // shorter than a block and the vector longer, and both are accepted.
    expectPair(Encrypt::UnBase64("YEEirM0XzUJ6PGqUOwdKAQ=="), Encrypt::AesByte, Encrypt::UnAesByte, "short",
               "a vector of more than 16");
    // This pair takes a key of exactly 8 bytes; the test of failures shows that 9 are refused.
    expectPair("M0MzMkM4OEZBRkJEMkMwMUYzOEIzMThGM0M0MjZBNjI=", Encrypt::DESEnCode, Encrypt::DESDeCode,
               "8 bytes!");
    // Here a key longer than 8 bytes is accepted, while one of 5 fails below. The result is hex
    // with a hyphen between bytes.
    expectPair("12-C6-95-3A-6E-FF-27-78-8D-72-66-F7-44-E9-45-35", Encrypt::Des, Encrypt::UnDes,
               "longer than 8", "vector 8");
    expectPair("D42FC3FCB6CEB496053F2B589698D86C", Encrypt::Des3, Encrypt::UnDes3, "ten bytes!");
}

TEST(Crypto, FailuresAreNeverReturnedAsResults) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<CryptoError>(StrEq(text)); };
    EXPECT_THAT([] { Encrypt::Des("a", "short", "vector 8"); }, failsWith("转换出错！"));
    // The key and the vector are acceptable, so the refusal comes from the text, which is not hex.
    EXPECT_THAT([] { Encrypt::UnDes("ZZ", "8 bytes!", "vector 8"); }, failsWith("解密出错！"));
    EXPECT_THAT([] { Encrypt::Des3("a", "9 bytes!!"); }, failsWith("TripleDES加密出现错误"));
    // Valid hex, but only two bytes, which is no whole block.
    EXPECT_THAT([] { Encrypt::UnDes3("D42F", "ten bytes!"); }, failsWith("TripleDES解密出现错误"));
    EXPECT_THROW(Encrypt::UnAesStr("nnKrxnx02gXzFeLY7j3sVw==", "another key text", "ten bytes!"),
                 CryptoError);
    EXPECT_THROW(Encrypt::DESEnCode("a", "9 bytes!!"), CryptoError);
    // The exception to the rule of throwing: UnAesByte answers with an empty optional. The text
    // has 14 bytes, fewer than one block.
    EXPECT_EQ(Encrypt::UnAesByte("no whole block", "key", "vector"), std::nullopt);
}

TEST(Crypto, Base64CountsItsPaddingAndRefusesJunk) {
    for (const auto& [plain, text] :
         {std::pair{""s, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"f\0\0"s, "ZgAA"}}) {
        EXPECT_EQ(Encrypt::Base64(plain), text);
        // A line break behind the text must be ignored.
        EXPECT_EQ(Encrypt::UnBase64(text + "\r\n"s), plain);
    }
    // In turn: a group cut short, too much padding, a letter after padding, a second text after
    // padding, and two signs from outside the standard alphabet.
    for (const char* junk : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Z*==", "Zm9v----"})
        EXPECT_THROW(Encrypt::UnBase64(junk), CryptoError) << junk;
}

TEST(Crypto, TheOffsetHeaderRepeatsThePayloadBehindItsMarker) {
    // The header is 30 bytes plus the offset: 11 of marker, then what the payload holds at the
    // same positions. Five bytes of payload end underneath the marker, so the other 19 are zeros.
    EXPECT_EQ(EncryptHelper::OffsetByte("12345", 0), "sorrelwick!" + std::string(19, '\0') + "12345");
    const std::string payload = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string wrapped = EncryptHelper::OffsetByte(payload, 2);
    // With offset 2 the header has 32 bytes. Position 11 holds payload[11], which is 'l', and
    // position 31 holds '5'; the whole payload follows.
    EXPECT_EQ(wrapped, "sorrelwick!lmnopqrstuvwxyz012345" + payload);
    EXPECT_EQ(EncryptHelper::UnOffsetByte(wrapped, 2), payload);
    // Added to 30 in 32 bits, this offset would wrap round to 29 and look valid, so it must be
    // refused.
    EXPECT_THROW(EncryptHelper::UnOffsetByte(wrapped, UINT32_MAX), CryptoError);
    EXPECT_THROW(EncryptHelper::OffsetByte(payload, INT32_MAX), CryptoError);
}

TEST(Crypto, ASecureStringKeepsOnlyItsLatestText) {
    // The second text is shorter, so any rest of the first would show at its end.
    EXPECT_EQ(SecureString().SetValue("a longer secret").SetValue("short").GetValue(), "short");
}

using SharedKeyPair = RunFixture;

TEST_F(SharedKeyPair, StartsFromTheSettingsAndIsEmptiedAlsoAfterAFailure) {
    EncryptHelper& helper = EncryptHelper::Instance();
    EXPECT_EQ(helper.AesStr("a"), Encrypt::AesStr("a", "WeFoundTheMarble", "DoxPlumKit"));
    const auto decipherJunk = [&] {
        // Has to be a named local: the pair stays in use until this object is destroyed at the end
        // of the lambda, here while the exception passes through.
        const auto keys = helper.UseAesKey("a key text", "ten bytes!");
        EXPECT_EQ(helper.AesStr("a"), Encrypt::AesStr("a", "a key text", "ten bytes!"));
        helper.UnAesStr("junk");
    };
    EXPECT_THROW(decipherJunk(), CryptoError);
    // The pair from the settings does not come back; until keys are set anew, even enciphering
    // fails.
    EXPECT_THROW(helper.AesStr("a"), CryptoError);
}

} // namespace
} // namespace sorrelwick::test
