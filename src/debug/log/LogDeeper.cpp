/*
 * Buffers console lines as text and appends them to a file on each update, and separately keeps a
 * short list of error lines that can be drawn on the screen. `InitLogDeeper` picks the file and
 * hooks up the tap and the update event; from then on `HandleLog` fills the buffer and `Flush`
 * empties it. `Log2Screen` and the GUI hook do not depend on that start, and `EndLogDeeper` leaves
 * them as they are.
 */
#include "debug/log/LogDeeper.h"

#include "kernel/file/FilePath.h"
#include "platform/gui/Gui.h"
#include "platform/loop/DateTime.h"
#include "platform/storage/Files.h"

namespace sorrelwick {
namespace {

constexpr std::size_t MostScreenLines = 21;
constexpr float ScreenScale = 2;

std::string WithoutColors(std::string text) {
    for (const std::string_view tag :
         {"<color=red>", "<color=green>", "<color=blue>", "<color=cyan>", "</color>"})
        for (std::size_t at = text.find(tag); at != text.npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    return text;
}

std::string DatedFileName() {
    const DateTime now = DateTime::LocalNow();
    return Format("[DeepLog]-{0:d2}-{1:d2}-{2:d2}-{3:d2}-{4:d2}-{5:d2}.txt", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
}

} // namespace

void LogDeeper::InitLogDeeper(bool dump2File, bool dumpError2Screen, bool screenShowStack,
                              bool newFileEachTime) {
    // Must come before the path changes, so that text still waiting from an earlier start goes to
    // its own file.
    EndLogDeeper();
    m_dump2File = dump2File;
    m_dump2Screen = dumpError2Screen;
    m_screenShowStack = screenShowStack;
    m_hasFailed = false;
    m_outpath = FilePath::PersistentDataPath4Log() + (newFileEachTime ? DatedFileName() : "DeepLog");
    try {
        if (dump2File && !newFileEachTime && Files::Exists(m_outpath))
            Files::Remove(m_outpath);
    } catch (const FileError& failure) {
        // Counts as the one reported failure, so `Flush` stays silent if writing fails too.
        m_hasFailed = true;
        Console::Error(failure.what());
    }

    UniUpdater::Instance().Uni_Update += {this, &LogDeeper::OnUpdate};
    m_tap.emplace(ConsoleTap::Listener{this, &LogDeeper::HandleLog});
}

void LogDeeper::EndLogDeeper() {
    // The tap goes first, so nothing can join the buffer after the last flush.
    m_tap.reset();
    UniUpdater::Instance().Uni_Update -= {this, &LogDeeper::OnUpdate};
    Flush();
}

void LogDeeper::EnableOnGUI() {
    // Removing the handler first keeps a second call from drawing the lines twice.
    DisableOnGUI();
    UniUpdater::Instance().Uni_OnGUI += {this, &LogDeeper::OnGUI};
}

void LogDeeper::DisableOnGUI() {
    UniUpdater::Instance().Uni_OnGUI -= {this, &LogDeeper::OnGUI};
}

void LogDeeper::Log2Screen(LogType type, bool dump2Screen, std::initializer_list<FormatArgument> objs) {
    const bool isError = type == LogType::Error || type == LogType::Exception;
    // Assertions pass even when `dump2Screen` is false; plain logs and warnings never do.
    if (type != LogType::Assert && !(isError && dump2Screen))
        return;

    auto& lines = Instance().m_lines;
    if (lines.size() == MostScreenLines)
        lines.pop_front();
    std::string& line = lines.emplace_back();
    for (const FormatArgument& object : objs)
        line += (&object == objs.begin() ? "" : ", ") + object.ToString();
}

void LogDeeper::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    if (!m_dump2File)
        return;
    const DateTime now = DateTime::LocalNow();
    m_writeTxt += Format("[{0}] [{1:d2}:{2:d2}:{3:d2}] {4}\n", ConsoleTap::NameOf(type), now.hour, now.minute,
                         now.second, WithoutColors(logString));
    if (type != LogType::Log && type != LogType::Warning)
        m_writeTxt += stackTrace + '\n';
}

void LogDeeper::Flush() {
    if (m_writeTxt.empty())
        return;
    try {
        Files::Append(m_outpath, m_writeTxt);
    } catch (const FileError& failure) {
        // Only the first failure after a start is reported, though the waiting entries are lost
        // each time.
        if (!std::exchange(m_hasFailed, true))
            Console::Error(failure.what());
    }
    // This also drops the report of a failure, which would otherwise cause the next.
    m_writeTxt.clear();
}

void LogDeeper::OnGUI() {
    if (m_lines.empty())
        return;
    Gui& gui = Gui::Current();
    gui.Sheet(ScreenScale, {.text = {255, 0, 0}}, [&] {
        for (const std::string& line : m_lines)
            gui.Label(line);
    });
}

} // namespace sorrelwick
