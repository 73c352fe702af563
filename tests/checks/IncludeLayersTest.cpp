// Every include in src/ runs to its own layer or one below it:
// config < support < platform < branding < app < ui < main.
// Inside ui, the groups keep an order too: pictures, barcode < kit < dialogs < home, order, promo,
// technician < shell < probes; a group includes only its own files and those of groups before it, except
// that the shell reaches dialogs only through its table of the navigator's routes. The same order holds for
// the QML modules a group's files import and for the libraries a group's library links. The probes are aids
// for tests and benches: no file of the program includes them.
// Inside app, the folders keep an order too: tools < models < api/models < api < services < app's own
// files; and no two files of app include each other, directly or around a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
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

// Inside app: tools < models < api/models < api < services < app's own files (start-up, registrations).
// Tools are pure helpers with their own value types, so the models can use them.
const std::map<std::string, int> kAppFolderRanks{{"tools", 0}, {"models", 1},   {"api/models", 2},
                                                 {"api", 3},   {"services", 4}, {"", 5}};

// The folder of a path under app/ ("app/api/models/AuthData.h" is in "api/models", "app/Di.cpp" in ""),
// none elsewhere.
std::optional<std::string> appFolderOf(const std::string& relative) {
    if (relative.rfind("app/", 0) != 0) return std::nullopt;
    const auto slash = relative.rfind('/');
    return slash < 4 ? std::string() : relative.substr(4, slash - 4);
}

std::string appFolderName(const std::string& folder) { return folder.empty() ? "app" : "app/" + folder; }

// Why a file of app may not include `included`, or nothing when it may or either lies outside app.
std::optional<std::string> appFolderViolation(const std::string& file, const std::string& included) {
    const auto folder = appFolderOf(file);
    const auto other = appFolderOf(included);
    if (!folder || !other || *folder == *other) return std::nullopt;
    const auto rank = kAppFolderRanks.find(*folder);
    const auto otherRank = kAppFolderRanks.find(*other);
    if (rank == kAppFolderRanks.end() || otherRank == kAppFolderRanks.end())
        return "the folder " + appFolderName(rank == kAppFolderRanks.end() ? *folder : *other) +
               " has no place in the order";
    if (otherRank->second >= rank->second) return appFolderName(*folder) + " includes " + appFolderName(*other);
    return std::nullopt;
}

struct Include {
    std::string file; // relative to src/
    int line;
    std::string included;
};

std::vector<Include> includesIn(const fs::path& src) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include)) found.push_back({relative, number, match[1]});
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

using Rule = std::optional<std::string> (*)(const std::string& file, const std::string& included);

std::vector<std::string> wrongIncludes(const fs::path& src, Rule rule) {
    std::vector<std::string> found;
    for (const Include& include : includesIn(src))
        if (const auto why = rule(include.file, include.included))
            found.push_back(include.file + ":" + std::to_string(include.line) + ": " + *why + " (" + include.included +
                            ")");
    return found;
}

// A header and its source are one unit ("app/services/ServiceRabbit").
std::string unitOf(const std::string& path) { return path.substr(0, path.rfind('.')); }

// A circle of units that include each other, first unit repeated at the end; empty when there is none.
std::vector<std::string> includeCircle(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& include : includes)
        if (unitOf(include.file) != unitOf(include.included))
            edges[unitOf(include.file)].insert(unitOf(include.included));
    std::map<std::string, int> state; // 1 on the path being walked, 2 done
    std::vector<std::string> path;
    std::vector<std::string> circle;
    const auto walk = [&](const auto& self, const std::string& unit) -> void {
        state[unit] = 1;
        path.push_back(unit);
        for (const std::string& next : edges[unit]) {
            if (!circle.empty()) return;
            if (state[next] == 1) {
                circle.assign(std::find(path.begin(), path.end(), next), path.end());
                circle.push_back(next);
            } else if (state[next] == 0) {
                self(self, next);
            }
        }
        path.pop_back();
        state[unit] = 2;
    };
    for (const auto& [unit, targets] : edges)
        if (circle.empty() && state[unit] == 0) walk(walk, unit);
    return circle;
}

std::vector<Include> appIncludes(const fs::path& src) {
    std::vector<Include> found;
    for (const Include& include : includesIn(src))
        if (appFolderOf(include.file) && appFolderOf(include.included)) found.push_back(include);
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
    const auto found = wrongIncludes(GS_SOURCE_DIR, violation);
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

TEST(IncludeLayers, AnIncludeAgainstTheFoldersOfAppIsNamed) {
    const struct {
        const char* file;
        const char* included;
        const char* why; // empty when allowed
    } cases[] = {
        {"app/tools/ToolsRichText.h", "app/tools/TextItem.h", ""},
        {"app/models/Promotion.cpp", "app/tools/ToolsRichText.h", ""},
        {"app/tools/ToolsRichText.h", "app/models/Promotion.h", "app/tools includes app/models"},
        {"app/api/models/ConnectModels.h", "app/models/TerminalConfigData.h", ""},
        {"app/models/RabbitMessage.h", "app/api/models/ConnectModels.h", "app/models includes app/api/models"},
        {"app/tools/ToolsMapperDecimal.h", "app/api/models/AuthData.h", "app/tools includes app/api/models"},
        {"app/tools/ToolsRichText.cpp", "app/services/ServiceAppContext.h", "app/tools includes app/services"},
        {"app/api/RefreshTokenInterceptor.cpp", "app/api/AuthSession.h", ""},
        {"app/api/ApiRequestCore.cpp", "app/services/ServiceAuth.h", "app/api includes app/services"},
        {"app/services/ServiceTerminals.cpp", "app/api/TerminalsRestClient.h", ""},
        {"app/services/ServiceRabbit.cpp", "app/Di.h", "app/services includes app"},
        {"app/Di.cpp", "app/services/ServiceRabbit.h", ""},
        {"app/widgets/Thing.cpp", "app/models/Order.h", "the folder app/widgets has no place in the order"},
        {"ui/kit/KitRules.cpp", "app/services/ServiceAuth.h", ""}, // the layers' rule, not this one
        {"app/services/ServiceRabbit.cpp", "support/logger/Log.h", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appFolderViolation(c.file, c.included).value_or(""), c.why) << c.file << " -> " << c.included;
}

TEST(IncludeLayers, ACircleOfIncludesIsNamed) {
    const struct {
        const char* name;
        std::vector<Include> includes;
        std::vector<std::string> circle;
    } cases[] = {
        {"a header and its source are one unit",
         {{"app/services/A.cpp", 1, "app/services/A.h"}, {"app/services/A.h", 1, "app/services/B.h"}},
         {}},
        {"one way", {{"app/services/A.cpp", 1, "app/services/B.h"}, {"app/services/B.cpp", 1, "app/services/C.h"}}, {}},
        {"two that include each other",
         {{"app/services/A.cpp", 1, "app/services/B.h"}, {"app/services/B.cpp", 1, "app/services/A.h"}},
         {"app/services/A", "app/services/B", "app/services/A"}},
        {"three around",
         {{"app/services/A.cpp", 1, "app/services/B.h"},
          {"app/services/B.cpp", 1, "app/services/C.h"},
          {"app/services/C.h", 1, "app/services/A.h"}},
         {"app/services/A", "app/services/B", "app/services/C", "app/services/A"}},
    };
    for (const auto& c : cases) EXPECT_EQ(includeCircle(c.includes), c.circle) << c.name;
}

TEST(IncludeLayers, NoFileOfAppIncludesAgainstItsFolderOrder) {
    EXPECT_EQ(wrongIncludes(GS_SOURCE_DIR, appFolderViolation), std::vector<std::string>{});
}

TEST(IncludeLayers, NoFilesOfAppIncludeEachOther) {
    EXPECT_EQ(includeCircle(appIncludes(GS_SOURCE_DIR)), std::vector<std::string>{});
}

} // namespace
