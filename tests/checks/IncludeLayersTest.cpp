// Every include in src/ runs to its own layer or one below it:
// config < support < platform < branding < app < ui < main.
// Inside ui, the groups keep an order too: pictures, barcode < kit < dialogs < home, order, promo,
// technician < shell < probes; a group includes only its own files and those of groups before it, except
// that the shell reaches dialogs only through its table of the navigator's routes. The same order holds for
// the QML modules a group's files import and for the libraries a group's library links. The probes are aids
// for tests and benches: no file of the program includes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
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

// Why `group` may not use `other` ("includes", "imports", "links"), or nothing when other is itself or
// below it.
std::optional<std::string> groupViolation(const std::string& group, const std::string& verb, const std::string& other) {
    if (group == other) return std::nullopt;
    const auto rank = kGroupRanks.find(group);
    const auto otherRank = kGroupRanks.find(other);
    if (rank == kGroupRanks.end() || otherRank == kGroupRanks.end())
        return "the group " + (rank == kGroupRanks.end() ? group : other) + " has no place in the order";
    if (otherRank->second >= rank->second) return "the group " + group + " " + verb + " " + other;
    return std::nullopt;
}

// Why `file` may not include `included` (both relative to src/), or nothing when it may.
std::optional<std::string> violation(const std::string& file, const std::string& included) {
    const int own = layerOf(file);
    const int target = layerOf(included);
    if (target > own) return kLayers[own] + " includes " + kLayers[target];
    const std::string group = groupOf(file);
    const std::string other = groupOf(included);
    if (other == "probes" && group != "probes") return std::string("only tests and tools include the probes");
    if (group.empty() || other.empty()) return std::nullopt;
    if (auto why = groupViolation(group, "includes", other)) return why;
    if (group == "shell" && other == "dialogs" && file != "ui/shell/NavigatorRoutes.cpp")
        return std::string("the shell opens dialogs only by their routes");
    return std::nullopt;
}

// The group of a module of ours ("GuestScreen.Order" is "order"), empty for a name that is none.
std::string groupOfModule(const std::string& module) {
    const std::string prefix = "GuestScreen.";
    if (module.rfind(prefix, 0) != 0 || module.size() == prefix.size()) return {};
    std::string group = module.substr(prefix.size());
    group[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(group[0])));
    return group;
}

// Why the QML file `file` (relative to src/) may not import `module`, or nothing when it may.
std::optional<std::string> importViolation(const std::string& file, const std::string& module) {
    const std::string group = groupOfModule(module);
    if (group.empty()) return "no module of ours is named " + module;
    return groupViolation(groupOf(file), "imports", group);
}

// The group of a library of ours ("guest_ui_order" and its plugin "guest_ui_orderplugin" are "order"),
// empty for any other.
std::string groupOfLibrary(const std::string& library) {
    const std::string prefix = "guest_ui_";
    const std::string plugin = "plugin";
    if (library.rfind(prefix, 0) != 0) return {};
    std::string group = library.substr(prefix.size());
    if (group.size() > plugin.size() && group.compare(group.size() - plugin.size(), plugin.size(), plugin) == 0)
        group.resize(group.size() - plugin.size());
    return group;
}

// Why the library of `group` may not link `library`, or nothing when it may.
std::optional<std::string> linkViolation(const std::string& group, const std::string& library) {
    const std::string other = groupOfLibrary(library);
    if (other.empty()) return std::nullopt;
    return groupViolation(group, "links", other);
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

// The modules a QML file of ui/ imports, and those whose files it names by path ("../Dialogs/X.qml").
std::vector<std::string> wrongImports(const fs::path& src) {
    static const std::regex import(R"re(^\s*import\s+(GuestScreen[\w.]*))re");
    static const std::regex pathToModule(R"re("\.\./(\w+)/)re");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src / "ui")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".qml") continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::vector<std::string> modules;
            std::smatch match;
            if (std::regex_search(line, match, import)) modules.push_back(match[1]);
            for (auto it = std::sregex_iterator(line.begin(), line.end(), pathToModule); it != std::sregex_iterator();
                 ++it)
                modules.push_back("GuestScreen." + (*it)[1].str());
            for (const auto& module : modules)
                if (const auto why = importViolation(relative, module))
                    found.push_back(relative + ":" + std::to_string(number) + ": " + *why + " (" + module + ")");
        }
    }
    return found;
}

// The build's list of what each group's library links, one "group: library library ..." a line.
std::map<std::string, std::vector<std::string>> groupLinks(const fs::path& listing) {
    std::map<std::string, std::vector<std::string>> links;
    std::ifstream file(listing);
    std::string line;
    while (std::getline(file, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        auto& libraries = links[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string library; rest >> library;) libraries.push_back(library);
    }
    return links;
}

std::string lines(const std::vector<std::string>& found) {
    std::string report;
    for (const auto& line : found) report += line + "\n";
    return report;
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
        {"ui/shell/NavigatorRoutes.cpp", "ui/technician/TechnicianRoutes.h", true},
        {"ui/kit/DebugOverlayState.cpp", "ui/technician/TechnicianRoutes.h", false}, // asked for by a request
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
    EXPECT_TRUE(found.empty()) << lines(found);
}

TEST(IncludeLayers, AQmlImportAgainstTheGroupOrderIsNamed) {
    const struct {
        const char* file;
        const char* module;
        bool allowed;
    } cases[] = {
        {"ui/kit/Sizes.qml", "GuestScreen.Kit", true},
        {"ui/kit/Sizes.qml", "GuestScreen.Shell", false},
        {"ui/dialogs/WidgetAlert.qml", "GuestScreen.Kit", true},
        {"ui/dialogs/WidgetAlert.qml", "GuestScreen.Home", false},
        {"ui/home/ScreenHome.qml", "GuestScreen.Dialogs", true},
        {"ui/home/ScreenHome.qml", "GuestScreen.Order", false}, // groups of one rank stay apart
        {"ui/technician/ScreenDebug.qml", "GuestScreen.Technician", true},
        {"ui/shell/HomePage.qml", "GuestScreen.Promo", true},
        {"ui/shell/Main.qml", "GuestScreen", false}, // the one module of old
        {"ui/promo/WidgetPromo.qml", "GuestScreen.Extras", false},
        {"ui/newgroup/Thing.qml", "GuestScreen.Kit", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!importViolation(c.file, c.module), c.allowed) << c.file << " -> " << c.module;
}

TEST(IncludeLayers, NoQmlFileOfTheTreeImportsAgainstTheOrder) {
    const auto found = wrongImports(GS_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << lines(found);
}

TEST(IncludeLayers, ALinkAgainstTheGroupOrderIsNamed) {
    const struct {
        const char* group;
        const char* library;
        bool allowed;
    } cases[] = {
        {"kit", "guest_core", true},
        {"kit", "Qt6::Quick", true},
        {"kit", "guest_ui_dialogs", false},
        {"dialogs", "guest_ui_kitplugin", true},
        {"order", "guest_ui_dialogs", true},
        {"order", "guest_ui_promo", false}, // groups of one rank stay apart
        {"technician", "guest_ui_shellplugin", false},
        {"shell", "guest_ui_technician", true},
        {"shell", "guest_ui_newgroup", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!linkViolation(c.group, c.library), c.allowed) << c.group << " -> " << c.library;
}

TEST(IncludeLayers, NoGroupOfTheBuildLinksAgainstTheOrder) {
    const auto links = groupLinks(GS_UI_GROUP_LINKS);
    std::vector<std::string> found;
    for (const auto& [group, rank] : kGroupRanks)
        if (!links.contains(group)) found.push_back(group + ": not in " GS_UI_GROUP_LINKS);
    // A listing the check cannot read would pass it: the shell's line must name the kit.
    const auto shell = links.find("shell");
    if (shell != links.end() && std::ranges::count(shell->second, "guest_ui_kit") == 0)
        found.push_back("shell: the kit not found among its libraries in " GS_UI_GROUP_LINKS);
    for (const auto& [group, libraries] : links)
        for (const auto& library : libraries)
            if (const auto why = linkViolation(group, library))
                found.push_back(group + ": " + *why + " (" + library + ")");
    EXPECT_TRUE(found.empty()) << lines(found);
}

} // namespace
