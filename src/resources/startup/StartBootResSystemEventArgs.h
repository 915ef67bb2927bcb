#pragma once

namespace sorrelwick {

struct StartBootResSystemEventArgs {
    int resState = 0;
};

} // namespace sorrelwick
