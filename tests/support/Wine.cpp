#include "support/Wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace gs::test {

bool runsUnderWine() {
#ifdef _WIN32
    // Wine's ntdll exports its own version; Windows' does not.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace gs::test
