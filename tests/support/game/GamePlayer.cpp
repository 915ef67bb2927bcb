/*
 * Brings the game through its start, handles message boxes and looks up saved records. The waits
 * go through `WaitUntil` and `TapWhenReady`, so frames run in between, while the two readers look
 * at the present state and run none.
 */
#include "support/game/GamePlayer.h"

#include "app/AppPlayMgr.h"
#include "kernel/FrameworkException.h"
#include "kernel/record/FileBasedPrefs.h"
#include "kernel/record/FileBasedPrefsSaveFileModel.h"

namespace sorrelwick::test {

void GamePlayer::PassStartGate() {
    constexpr std::string_view Agree = "UserPrivacyAgreeWindow/Btn_Agree";
    const auto hasStarted = [] { return AppPlayMgr::Instance().HasStarted(); };

    // Either may come first: if consent is not asked for, the game starts and nothing is tapped.
    // The second wait serves both ways.
    WaitUntil("the start, or the question of consent", [&] { return hasStarted() || Sees(Agree); });
    if (!hasStarted())
        TapWhenReady(Agree);
    WaitUntil("the start of the game", hasStarted);
}

std::string GamePlayer::ReadMessageBox() {
    constexpr std::string_view Content = "MessageBox/Content";
    return Sees(Content) ? Read(Content) : "";
}

void GamePlayer::AnswerMessageBox(bool isOk) {
    TapWhenReady(isOk ? "MessageBox/Ok" : "MessageBox/No");
}

template <class T>
T GamePlayer::Saved(std::string_view key) {
    // Tests whether there is a value, not what it is, so a saved 0 or false is returned.
    if (const auto value = FileBasedPrefs::GetSaveFile().GetValueFromKey<T>(key))
        return *value;
    throw FrameworkException("There is no record \"{0}\" of that type.", key);
}

// The template's body is only in this file, so other files can link to just these types. A further
// type needs a line here.
template bool GamePlayer::Saved(std::string_view);
template int GamePlayer::Saved(std::string_view);
template float GamePlayer::Saved(std::string_view);
template std::string GamePlayer::Saved(std::string_view);

} // namespace sorrelwick::test
