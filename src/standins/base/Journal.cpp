/*
 * Keeps a run's calls in a text file, one JSON object to a line. Begin and Record change the file
 * through ChangeFile, which holds a lock and turns file errors into a single warning; Read parses
 * the lines back, and CallsOf filters them for one back end.
 */
#include "standins/base/Journal.h"

#include "platform/core/Console.h"
#include "platform/core/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <mutex>
#include <sstream>

namespace sorrelwick::standins {
namespace {

struct JournalFile {
    std::mutex mutex;
    bool hasFailed = false;
};

// Runs one change to the file under the lock, so lines written from several threads do not mix.
// Errors other than FileError pass through to the caller.
template <class Change>
void ChangeFile(Change change) {
    JournalFile& file = RunState::Get<JournalFile>();
    const std::lock_guard lock(file.mutex);
    try {
        change(Journal::Path());
    } catch (const FileError& error) {
        // The exchange sets the flag and yields its old value, so the first failure warns and
        // later ones are silent. Later changes are still tried.
        if (!std::exchange(file.hasFailed, true))
            Console::Warning(std::string("The stand-ins' journal cannot be written: ") + error.what());
    }
}

} // namespace

// Cuts the brackets off the array's text: [1,"a"] becomes call(1,"a"). An empty array is the two
// characters [], which leaves nothing between the parentheses.
std::string JournalEntry::ToString() const {
    const std::string list = arguments.ToString();
    return call + '(' + list.substr(1, list.size() - 2) + ')';
}

std::string Journal::Path() {
    return Folders::Writable() + "/Log/standins.jsonl";
}

void Journal::Begin() {
    ChangeFile(&Files::Remove);
}

void Journal::Record(const JournalEntry& entry) {
    const JsonValue line =
        JsonValue::Object({{"backEnd", entry.backEnd}, {"call", entry.call}, {"arguments", entry.arguments}});
    // Read splits the file at line breaks, so an entry must fill exactly one line.
    ChangeFile([&](const std::string& path) { Files::Append(path, line.ToString() + '\n'); });
}

std::vector<JournalEntry> Journal::Read() {
    std::vector<JournalEntry> entries;
    // A missing file reads as empty text and gives an empty list.
    std::istringstream lines(Files::ReadIfExists(Path()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const JsonValue json = JsonValue::Parse(line);
        entries.push_back({json["backEnd"].AsString(), json["call"].AsString(), json["arguments"]});
    }
    return entries;
}

std::vector<std::string> Journal::CallsOf(std::string_view backEnd) {
    std::vector<std::string> calls;
    for (const JournalEntry& entry : Read())
        if (entry.backEnd == backEnd)
            calls.push_back(entry.ToString());
    return calls;
}

} // namespace sorrelwick::standins
