#pragma once

#include "platform/template/Template.h"
#include "support/Player.h"
#include "support/RunFixture.h"

namespace sorrelwick::test {

class ControlsFixture : public RunFixture {
protected:
    /// Shows the nodes, given as the members of a "children" table, on a canvas of their own.
    void Show(const std::string& nodes) {
        Template::Parse(R"({"Canvas": {}, "GraphicRaycaster": {}, "children": {)" + nodes + "}}",
                        "Screen.json")
            .Instantiate();
        Step();
    }

    /// Has a signal write a word in the diary.
    template <class... Args>
    void Note(Signal<Args...>& signal, const std::string& word) {
        signal += {this, [this, word](Args...) { m_diary += word + ' '; }};
    }
    std::string ReadDiary() { return std::exchange(m_diary, {}); }

    Player player{*this};

private:
    std::string m_diary;
};

} // namespace sorrelwick::test
