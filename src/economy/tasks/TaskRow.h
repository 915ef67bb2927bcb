#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace sorrelwick {

class Button;
class Image;
class Properties;
class SceneObject;
class Text;

/// The widgets of a task in a list, which daily tasks and grade tasks share.
///
/// Template keys: `reward`, `goal`, `process`, `processTxt`, and one node for each state: `getMoney` (a
/// button), `cantGetMoney` and `hasTaken`.
class TaskRow {
public:
    struct Content {
        std::string_view reward;
        std::string_view goal;
        std::string_view progressText;
        int degree = 0;
        int limit = 0;
        bool isTaken = false;
    };

    void Show(const Content& content) const;
    Button& ClaimButton() const { return *m_getMoney; }

    void Configure(const Properties& properties);

private:
    Ref<Text> m_reward, m_goal, m_processTxt;
    Ref<Image> m_process;
    Ref<Button> m_getMoney;
    Ref<SceneObject> m_cantGetMoney, m_hasTaken;
};

} // namespace sorrelwick
