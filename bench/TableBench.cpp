/*
 * Compares the game's table loader with the bare minimum of work on the same 10,000 question rows.
 * `PackedTable` enciphers the lines, packs them into a zip and reads them back through
 * `TableConfigHelper`; `BareTable` decodes, deciphers and parses them with OpenSSL and the JSON
 * library directly. Both prepare their input once in the constructor, so the timed `Read` calls
 * leave that out.
 */
#include "bundle/Zip.h"
#include "kernel/crypto/EncryptHelper.h"
#include "platform/loop/Application.h"
#include "platform/loop/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "resources/Assets.h"
#include "resources/RegisterResources.h"
#include "resources/bundles/Versions.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/TableConfigHelper.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <chrono>

namespace sorrelwick::bench {
namespace {

constexpr std::size_t QuestionCount = 10'000;

// Writes one JSON object per row, with Ids from 1. Each ends in a newline, the last included,
// because `BareTable::Read` counts only rows that a newline closes.
std::string QuestionLines() {
    std::string lines;
    for (std::size_t id = 1; id <= QuestionCount; ++id)
        lines += fmt::format(R"({{"Id":{0},"QuestionType":0,"QuestionDesc":"第{0}题：太阳从哪个方向升起？",)"
                             R"("AssetPath":"","RightAnswer":"东方","WrongAnswer1":"西方",)"
                             R"("WrongAnswer2":"南方","WrongAnswer3":"北方"}})"
                             "\n",
                             id);
    return lines;
}

/// A run whose table asset, in a real bundle, holds the lines as its question table.
class PackedTable {
public:
    explicit PackedTable(const std::string& lines) {
        Folders::SetWritable(m_folder.Path());
        const std::string body =
            Encrypt::AesStr(lines, Settings::GetString("tableAesKey"), Settings::GetString("tableAesIv"));
        const TableJsonConfig asset{{{m_name, EncryptHelper::OffsetByte(body, m_name.size())}}};
        const std::string path = TableConfigHelper::GetTableConfigObjectPath();
        // The file's name matches the bundle's name in `versions`, and its folder the `basePath`
        // set below.
        Files::WriteAtomically(m_folder / "tables", pack::MakeZip({{path, bundles::ToBytes(asset)}}));

        auto versions = std::make_shared<bundles::Versions>();
        // The path is split at its last slash: `a/b/c` gives the folder `a/b` and the asset `c`.
        versions->dirs = {path.substr(0, path.rfind('/'))};
        versions->assets = {{path.substr(path.rfind('/') + 1)}};
        versions->bundles = {{"tables"}};
        Assets::Settings().basePath = m_folder / "";
        Assets::ReloadVersions(versions);
        RegisterResources();
        m_tables.InitLoad();
    }

    std::size_t Read() {
        m_tables.SingleLoad(m_name);
        return m_tables.GetCategory(m_name)->GetAll().size();
    }

private:
    const std::string m_name = TableName<QuestionTableConfig>();
    test::TempFolder m_folder;
    Application m_application{std::make_unique<SteppedClock>()};
    TableConfigHelper m_tables;
};

/// The least that reading the same lines can cost: Base64, AES and a parse of each, keeping nothing.
class BareTable {
public:
    explicit BareTable(const std::string& lines) : m_body(Encrypt::Base64(Aes(lines, true))) {}

    std::size_t Read() const {
        std::string cipher(m_body.size(), '\0');
        const int size = EVP_DecodeBlock(Bytes(cipher), Bytes(m_body), static_cast<int>(m_body.size()));
        // `EVP_DecodeBlock` counts the bytes that `=` padding stands for, so the size may be up to
        // two too large. Ciphertext is whole blocks, so rounding down restores it: 32 bytes become
        // 44 characters, decode as 33, and are cut to 32.
        cipher.resize(size - size % BlockSize);

        std::size_t rows = 0;
        const std::string text = Aes(cipher, false);
        // The parser reads each line in place, up to but not including the newline. Adding
        // `is_object` counts the row, and the parsed value is dropped at once.
        for (std::size_t start = 0, end = 0; (end = text.find('\n', start)) != text.npos; start = end + 1)
            rows += nlohmann::json::parse(&text[start], &text[end]).is_object();
        return rows;
    }

private:
    static constexpr int BlockSize = 16;

    static unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
    static const unsigned char* Bytes(const std::string& text) {
        return reinterpret_cast<const unsigned char*>(text.data());
    }

    // Works in the direction that the flag gives. Both directions must use the same key and
    // initial vector, and one array serves as both.
    static std::string Aes(const std::string& input, bool encipher) {
        constexpr unsigned char Key[BlockSize] = {};
        // Enciphering pads by 1 to 16 bytes, so an input of 32 needs 48. The final call writes
        // after `body`, and the resize drops what was not used.
        std::string output(input.size() + BlockSize, '\0');
        int body = 0, tail = 0;
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        EVP_CipherInit(context, EVP_aes_128_cbc(), Key, Key, encipher);
        EVP_CipherUpdate(context, Bytes(output), &body, Bytes(input), static_cast<int>(input.size()));
        EVP_CipherFinal(context, Bytes(output) + body, &tail);
        EVP_CIPHER_CTX_free(context);
        output.resize(body + tail);
        return output;
    }

    std::string m_body;
};

/// The two take turns, so that a busy machine slows both alike. `ratio` should stay below 1.5.
void ReadQuestionTable(benchmark::State& state) {
    const std::string lines = QuestionLines();
    PackedTable packed(lines);
    const BareTable bare(lines);
    const auto millisecondsFor = [&](auto& table) {
        const auto start = std::chrono::steady_clock::now();
        // A reader that lost rows would look faster than it is, so the count is checked on each
        // read.
        if (table.Read() != QuestionCount)
            state.SkipWithError("Rows went missing.");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };

    double ours = 0, theirs = 0;
    for (auto _ : state) {
        ours += millisecondsFor(packed);
        theirs += millisecondsFor(bare);
    }
    state.counters["loader_ms"] = {ours, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {theirs, benchmark::Counter::kAvgIterations};
    // This is the ratio of the totals: 300 ms against 200 ms over ten iterations gives means of 30
    // and 20, and a ratio of 1.5.
    state.counters["ratio"] = ours / theirs;
}
BENCHMARK(ReadQuestionTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorrelwick::bench
