// Every include in src/ runs to its own layer or one below it:
// config < support < platform < branding < app < ui < main.
// Inside ui, the groups keep an order too: pictures, barcode < kit < dialogs < home, order, promo,
// technician < shell < probes; a group includes only its own files and those of groups before it, except
// that the shell reaches dialogs only through its table of the navigator's routes. The probes are aids for
// tests and benches: no file of the program includes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLayers{"config", "support", "platform", "branding", "app", "ui", "main"};
const std::map<std::string, int> kGroupRanks{{"pictures", 0}, {"barcode", 0}, {"kit", 1},   {"dialogs", 2},
                                             {"home", 3},     {"order", 3},   {"promo", 3}, {"technician", 3},
                                             {"shell", 4},    {"probes", 5}};

// The layer of a path relative to src/, or -1 when it names none (system and library headers).
int layerOf(const std::string& relative) {
    if (relative == "main.cpp") return static_cast<int>(kLayers.size()) - 1;
    const std::string first = relative.substr(0, relative.find('/'));
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == first) return static_cast<int>(i);
    return -1;
}

// The group of a path under ui/ ("ui/order/WidgetOrderState.h" is in "order"), empty elsewhere.
std::string groupOf(const std::string& relative) {
    if (relative.rfind("ui/", 0) != 0) return {};
    const auto end = relative.find('/', 3);
    return end == std::string::npos ? std::string() : relative.substr(3, end - 3);
}

// Why `file` may not include `included` (both relative to src/), or nothing when it may.
std::optional<std::string> violation(const std::string& file, const std::string& included) {
    const int own = layerOf(file);
    const int target = layerOf(included);
    if (target > own) return kLayers[own] + " includes " + kLayers[target];
    const std::string group = groupOf(file);
    const std::string other = groupOf(included);
    if (other == "probes" && group != "probes") return std::string("only tests and tools include the probes");
    if (group.empty() || other.empty() || group == other) return std::nullopt;
    const auto rank = kGroupRanks.find(group);
    const auto otherRank = kGroupRanks.find(other);
    if (rank == kGroupRanks.end() || otherRank == kGroupRanks.end())
        return "the group " + (rank == kGroupRanks.end() ? group : other) + " has no place in the order";
    if (otherRank->second >= rank->second) return "the group " + group + " includes " + other;
    if (group == "shell" && other == "dialogs" && file != "ui/shell/NavigatorRoutes.cpp")
        return std::string("the shell opens dialogs only by their routes");
    return std::nullopt;
}

std::vector<std::string> wrongIncludes(const fs::path& src) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            if (const auto why = violation(relative, match[1]))
                found.push_back(relative + ":" + std::to_string(number) + ": " + *why + " (" + match[1].str() + ")");
        }
    }
    return found;
}

TEST(IncludeLayers, AnIncludeAgainstTheLayerOrTheGroupOrderIsNamed) {
    const struct {
        const char* file;
        const char* included;
        bool allowed;
    } cases[] = {
        {"app/services/ServiceRabbit.cpp", "support/logger/Log.h", true},
        {"app/services/ServiceRabbit.cpp", "ui/kit/KitRules.h", false},
        {"ui/kit/KitLook.cpp", "branding/services/DesignHelpers.h", true},
        {"ui/kit/KitLook.cpp", "ui/shell/DesignTheme.h", false},
        {"ui/dialogs/WidgetAlert.cpp", "ui/kit/KitRules.h", true},
        {"ui/dialogs/WidgetAlert.cpp", "ui/home/HomeRules.h", false},
        {"ui/order/WidgetOrderState.cpp", "ui/dialogs/DialogConnectState.h", true},
        {"ui/home/ScreenHomeState.cpp", "ui/order/OrderRules.h", false}, // groups of one rank stay apart
        {"ui/shell/RootWindow.cpp", "ui/order/WidgetOrderState.h", true},
        {"ui/shell/RootWindow.cpp", "ui/dialogs/WidgetAlertPresenter.h", false},
        {"ui/shell/NavigatorRoutes.cpp", "ui/dialogs/DialogConnectState.h", true},
        {"ui/order/WidgetOrderState.cpp", "ui/technician/DialogStatus.h", false}, // opened by route name
        {"ui/shell/NavigatorRoutes.cpp", "ui/technician/DialogStatus.h", true},
        {"ui/newgroup/Thing.cpp", "ui/kit/KitRules.h", false},
        {"main.cpp", "ui/shell/RootWindow.h", true},
        {"ui/kit/WidgetBarcode.h", "ui/barcode/BarcodeSymbol.h", true},
        {"ui/shell/RootWindow.cpp", "ui/pictures/NetworkImageProvider.h", true},
        {"ui/pictures/NetworkImageProvider.cpp", "ui/kit/AssetUrl.h", false},
        {"ui/pictures/PictureDecoding.cpp", "ui/barcode/BarcodeSymbol.h", false}, // rooms of one rank stay apart
        {"ui/probes/SceneLog.cpp", "ui/shell/RootWindow.h", true},
        {"ui/probes/SceneLog.cpp", "ui/probes/ContextFrameWatch.h", true},
        {"ui/shell/RootWindow.cpp", "ui/probes/SceneLog.h", false},
        {"main.cpp", "ui/probes/LoopProbe.h", false},
        {"main/Program.cpp", "ui/probes/LoopProbe.h", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!violation(c.file, c.included), c.allowed) << c.file << " -> " << c.included;
}

TEST(IncludeLayers, NoFileOfTheTreeIncludesAgainstTheOrder) {
    const auto found = wrongIncludes(GS_SOURCE_DIR);
    std::string report;
    for (const auto& line : found) report += line + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

} // namespace
