/*
 * Names the text styles that can be overridden, in the order StyleOverrides reads and writes them.
 */
#include "branding/models/FontStyles.h"

namespace gs {

const std::vector<const char*>& FontStyles::keys() {
    static const std::vector<const char*> list{"small", "small_2", "medium", "name", "basic", "big", "title"};
    return list;
}

} // namespace gs
