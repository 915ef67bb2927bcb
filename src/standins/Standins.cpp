#include "standins/Standins.h"

#include "standins/base/Journal.h"

namespace sorrelwick::standins {

void InstallStandins() {
    Journal::Begin();
}

} // namespace sorrelwick::standins
