/*
 * Runs a fuzz target under libFuzzer from within a GoogleTest test. main keeps the arguments, Fuzz
 * writes the seeds into the corpus folder if there is one and starts libFuzzer's loop, and the
 * loop calls RunInput for each input. The fixture and the target travel through the global
 * session, which must be filled before the loop starts. The custom mutator mixes libFuzzer's byte
 * changes with changes that follow the structure of JSON.
 */
#include "fuzz/Fuzz.h"
#include "platform/storage/Files.h"

#include <cstdlib>
#include <random>

extern "C" {
int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t* data, std::size_t size));
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
}

namespace sorrelwick::test {
namespace {

/// libFuzzer's callback takes no context.
struct Session {
    std::vector<std::string> arguments;
    RunFixture* run = nullptr;
    ActionOf<FuzzInput> target;
} session;

int RunInput(const std::uint8_t* data, std::size_t size) {
    detail::TryInput(*session.run, session.target, {reinterpret_cast<const char*>(data), size});
    // libFuzzer knows nothing of failed expectations, so an abort turns one into a crash whose
    // input it saves.
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}

// clang-format off
constexpr std::string_view OddNumbers[] = {
    "0", "-1", "1", "2", "0.5", "-500", "1000", "65536", "-99999", "999999", "1e9", "2147483647", "-2147483647",
    "-2147483648", "9223372036854775807", "1e-6", "1e-40", "3e38", "-3e38", "1e308"};
constexpr std::string_view OddValues[] = {
    "null", "true", "false", "[]", "{}", "[null]", "[{}]", "7", R"("")", R"("2147483647")", R"("-2147483648")",
    R"("1e30")", R"("nan")", R"("inf")", R"(".")", R"("..")", R"("/")", R"("\u0000")"};
// clang-format on

/// The length of the JSON value or member that `text` starts with.
std::size_t ValueLength(std::string_view text) {
    // The end is a comma or closing bracket outside any bracket opened here. For [1,2],3 the inner
    // comma is met at depth 1 and passed over, and the comma after the bracket gives 5. Text that
    // never closes counts to its end.
    int depth = 0;
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted && c == '\\')
            ++i;
        else if (c == '"')
            isQuoted = !isQuoted;
        else if (!isQuoted && (c == '[' || c == '{'))
            ++depth;
        else if (!isQuoted && (c == ',' ? depth == 0 : (c == ']' || c == '}') && depth-- == 0))
            return i;
    }
    return text.size();
}

/// Changed bytes seldom leave JSON whole. This swaps one value for an odd one or for another of the text, or
/// copies a member into another object.
std::string WithJsonChanged(const std::string& text, std::minstd_rand& random) {
    // Picks the value or member after a random mark. If no mark follows the chosen spot, the
    // result is an empty piece at the end of the text. The text must not be empty, or size() - 1
    // would wrap round.
    const auto pieceAfter = [&](const char* marks) {
        const std::size_t mark = text.find_first_of(marks, random() % (text.size() + 1));
        std::string_view rest = std::string_view(text).substr(std::min(mark, text.size() - 1) + 1);
        rest.remove_prefix(rest.starts_with(' '));
        return rest.substr(0, ValueLength(rest));
    };
    // The piece must be a view into text itself, as its offset comes from subtracting pointers.
    const auto replace = [&](std::string_view piece, std::string_view with) {
        return std::string(text).replace(piece.data() - text.data(), piece.size(), with);
    };
    // Tries up to 20 pieces for one that starts with a digit or minus, then settles for the last.
    const auto number = [&] {
        std::string_view piece;
        for (int tries = 0; tries == 0 || (tries < 20 && piece.find_first_of("-0123456789") != 0); ++tries)
            piece = pieceAfter(":[,");
        return piece;
    };
    // Numbers get two of the five cases. Case 1 inserts: its first piece is cut to length 0 and
    // marks only the place.
    switch (random() % 5) {
        case 0: return replace(pieceAfter(":["), pieceAfter(":["));
        case 1: return replace(pieceAfter("{,").substr(0, 0), std::string(pieceAfter("{,")) + ",");
        case 2: return replace(pieceAfter(":["), OddValues[random() % std::size(OddValues)]);
        default: return replace(number(), OddNumbers[random() % std::size(OddNumbers)]);
    }
}

} // namespace

void Fuzz(RunFixture& run, const Seeds& seeds, const ActionOf<FuzzInput>& target) {
    // An earlier failure would make RunInput abort on the first input and blame it.
    ASSERT_FALSE(testing::Test::HasFailure());
    // Without a corpus folder, the arguments name inputs to run again.
    if (const std::string& last = session.arguments.back(); Files::FolderExists(last))
        for (std::size_t index = 0; index < seeds.size(); ++index)
            Files::WriteAtomically(last + "/seed-" + std::to_string(index), seeds[index]);

    std::vector<char*> arguments;
    for (std::string& argument : session.arguments)
        arguments.push_back(argument.data());
    int argc = static_cast<int>(arguments.size());
    char** argv = arguments.data();

    session.run = &run;
    session.target = target;
    LLVMFuzzerRunDriver(&argc, &argv, &RunInput);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    const std::string text(data, data + size);
    if (text.find("\":") == text.npos || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    // copy cuts the text at maxSize and returns the new length, which libFuzzer expects.
    return WithJsonChanged(text, random).copy(reinterpret_cast<char*>(data), maxSize);
}

/// libFuzzer exits in the middle of the run, and fontconfig holds its live memory by offsets, not pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

} // namespace sorrelwick::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has taken out its own flags by now, so the rest is for libFuzzer.
    sorrelwick::test::session.arguments.assign(argv, argv + argc);
    return RUN_ALL_TESTS();
}
