#include "resources/table/ITableConfigHelper.h"

#include "kernel/FrameworkException.h"

namespace sorrelwick {

ATableConfigCategory& ITableConfigHelper::Require(std::string_view table) const {
    if (ATableConfigCategory* category = FindCategory(table))
        return *category;
    throw FrameworkException("ConfigComponent not found key: sorrelwick::{0}", table);
}

} // namespace sorrelwick
