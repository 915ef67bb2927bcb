#pragma once

// The arguments of direct callbacks, which do not travel on the event bus.

namespace sorrelwick {

struct BoolEventArgs {
    bool isTrue = false;
};

struct IntEventArgs {
    int intArg = 0;
};

struct IntIntEventArgs {
    int intArg = 0;
    int intArg2 = 0;
};

struct UpdateEventArgs {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};

} // namespace sorrelwick
