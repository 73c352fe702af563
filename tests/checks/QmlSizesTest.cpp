// No length is written as a number in the QML of src/ outside its sizes files (Sizes.qml,
// TechnicianSizes.qml): there a number is 0, 1, a factor beside *, / or %, or no length at all.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Properties whose numbers are no lengths: depths, times, counts, angles, shares, animated values.
const std::set<std::string> kNotLengths{
    "opacity",  "z",          "duration",         "interval",    "loops",     "rotation", "startAngle", "sweepAngle",
    "position", "lineHeight", "maximumLineCount", "circleLimit", "precision", "model",    "stepSize",   "from",
    "to",       "value"};

// The cast is needed because std::isalnum is undefined for negative values, which a char holding a
// byte of UTF-8 text can have.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Blank code gives '\0', which matches neither the signs that open a regular expression in codeOf
// nor the factor signs in lengthsIn.
char lastCodeChar(const std::string& code) {
    for (auto it = code.rbegin(); it != code.rend(); ++it)
        if (!std::isspace(static_cast<unsigned char>(*it))) return *it;
    return '\0';
}

// The text with comments, strings and regular expression literals blanked, lines kept in place.
std::string codeOf(const std::string& text) {
    std::string code;
    size_t i = 0;
    // Moves i itself and stops at the text's end, so callers may pass npos or a position past the
    // end. Newlines are copied, which keeps the line numbers in rawLengths true.
    const auto blankUntil = [&](size_t end) {
        for (; i < end && i < text.size(); ++i) code += text[i] == '\n' ? '\n' : ' ';
    };
    while (i < text.size()) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '/' && next == '/') {
            blankUntil(text.find('\n', i));
        } else if (c == '/' && next == '*') {
            const size_t end = text.find("*/", i + 2);
            blankUntil(end == std::string::npos ? text.size() : end + 2);
        } else if (c == '"' || c == '\'' || c == '`') {
            // A backslash steps over two characters, so an escaped quote does not close the
            // string.
            size_t end = i + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
            blankUntil(end + 1);
        } else if (c == '/' && std::string(":(,=!&|?{};").find(lastCodeChar(code)) != std::string::npos) {
            // A slash after one of these signs opens a literal, as in "regularExpression:
            // /[0-9]{4}/". In "width / 2" the last code character is "h", so the slash stays as a
            // division and 2 later passes as a factor.
            size_t end = i + 1;
            // Within brackets a slash is an ordinary character, so "/[/]/" ends at its last slash.
            for (bool inClass = false; end < text.size() && text[end] != '\n'; ++end) {
                if (text[end] == '\\')
                    ++end;
                else if (text[end] == '[')
                    inClass = true;
                else if (text[end] == ']')
                    inClass = false;
                else if (text[end] == '/' && !inClass)
                    break;
            }
            blankUntil(end + 1);
        } else {
            code += c;
            ++i;
        }
    }
    return code;
}

// The property a statement binds ("anchors.margins: 4" binds margins), or nothing.
std::string boundProperty(const std::string& statement) {
    // Object openers before the name are skipped: "Behavior on opacity { NumberAnimation {
    // duration: 200 } }" binds duration, not opacity.
    static const std::regex binding(
        R"(^\s*(?:[\w.]+(?:\s+on\s+[\w.]+)?\s*\{\s*)*(?:(?:readonly|required|default)\s+)*(?:property\s+[\w<>]+\s+)?([\w.]+)\s*:(?!:))");
    std::smatch match;
    // A continuation line such as "Math.max(Sizes.f(350), inner))" binds nothing. The empty name
    // is not in kNotLengths, so its numbers are still checked.
    if (!std::regex_search(statement, match, binding)) return {};
    const std::string name = match[1];
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return name.substr(name.rfind('.') + 1);
}

// A choice between numbers that multiplies or divides counts ("(visible ? 2 : 1) * spacing").
std::string withoutCountChoices(const std::string& statement) {
    // The lookahead leaves the sign in the text. In "(loyalty.visible ? 2 : 1) * body.spacing" the
    // 2 stands between "?" and ":", so without this step it would be reported as a length.
    static const std::regex before(R"(\([^()?]*\?\s*[\d.]+\s*:\s*[\d.]+\s*\)(?=\s*[*/]))");
    static const std::regex after(R"([*/]\s*\([^()?]*\?\s*[\d.]+\s*:\s*[\d.]+\s*\))");
    return std::regex_replace(std::regex_replace(statement, before, " "), after, " ");
}

// The numbers in one statement of code that stand for lengths.
std::vector<std::string> lengthsIn(const std::string& statement) {
    if (kNotLengths.count(boundProperty(statement))) return {};
    // The 0.08 in "Qt.rgba(1, 1, 1, 0.08)" would otherwise be reported, so colour calls are
    // removed before the scan.
    static const std::regex colours(R"(Qt\.(?:rgba|hsla|hsva|lighter|darker)\([^()]*\))");
    const std::string code = withoutCountChoices(std::regex_replace(statement, colours, " "));
    std::vector<std::string> found;
    for (size_t i = 0; i < code.size();) {
        const bool startsNumber =
            std::isdigit(static_cast<unsigned char>(code[i])) ||
            (code[i] == '.' && i + 1 < code.size() && std::isdigit(static_cast<unsigned char>(code[i + 1])));
        // Digits after a word character or a dot belong to a name: neither the 1 nor the 3 of
        // "ean13" starts a number.
        if (!startsNumber || (i > 0 && (isWordChar(code[i - 1]) || code[i - 1] == '.'))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && (isWordChar(code[end]) || code[end] == '.')) ++end;
        const std::string number = code.substr(i, end - i);
        const char before = lastCodeChar(code.substr(0, i));
        const size_t after = code.find_first_not_of(" \t", end);
        const auto isFactorSign = [](char c) { return c == '*' || c == '/' || c == '%'; };
        // Only the nearest character on either side counts. In "2 * Sizes.w(20)" the 2 stands
        // before "*" and is a factor, while 20 stands between parentheses and is reported.
        const bool factor = isFactorSign(before) || (after != std::string::npos && isFactorSign(code[after]));
        // Compared by value, so "1.0" passes like "1". A minus sign is not part of the number:
        // "-1" passes and "-12" is reported as 12.
        const double value = std::strtod(number.c_str(), nullptr);
        if (!factor && value != 0 && value != 1) found.push_back(number);
        i = end;
    }
    return found;
}

// "line: number" for every length written as a number in a QML text.
std::vector<std::string> rawLengths(const std::string& text) {
    static const std::regex header(R"(^\s*(?:import|pragma)\b)");
    std::vector<std::string> found;
    // The text is blanked whole before it is split, because a block comment can span lines and a
    // semicolon inside a string must not end a statement.
    std::istringstream lines(codeOf(text));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (std::regex_search(line, header)) continue;
        std::istringstream statements(line);
        for (std::string statement; std::getline(statements, statement, ';');)
            for (const auto& length : lengthsIn(statement)) found.push_back(std::to_string(number) + ": " + length);
    }
    return found;
}

bool isSizesFile(const fs::path& path) {
    const std::string name = path.filename().string();
    // Nine is the length of "Sizes.qml", so names that end with it match too. The size check comes
    // first because name.size() - 9 would wrap around for a shorter name.
    return name.size() >= 9 && name.compare(name.size() - 9, 9, "Sizes.qml") == 0;
}

// Rows with numbers guard against missed lengths, rows with an empty list against false alarms.
// The expected entries stand in the order of the scan: by line, then from left to right.
TEST(QmlSizes, ALengthWrittenAsANumberIsFound) {
    const struct {
        const char* qml;
        std::vector<std::string> found;
    } cases[] = {
        {"width: 150", {"1: 150"}},
        {"Item { width: 1; height: 20 }", {"1: 20"}},
        {"anchors.margins: card.isModern ? 10 : 0", {"1: 10"}},
        {"x: parent.width - 20 - Sizes.w(100); y: parent.height - 1.5", {"1: 20", "1: 100", "1: 1.5"}},
        {"font.pixelSize: 16", {"1: 16"}},
        {"readonly property real dot: Sizes.f(12)", {"1: 12"}},
        {"property int keySize: 20", {"1: 20"}},
        {"implicitWidth: Math.max(350, Sizes.cardWidth)", {"1: 350"}},
        {"height: Sizes.h(payment.showPoints ? 36 : 20)", {"1: 36", "1: 20"}},
        {"width: Math.min(dialog.width - 2 * Sizes.w(20),\n    Math.max(Sizes.f(350), inner))", {"1: 20", "2: 350"}},
        {"border.width: 2", {"1: 2"}},
        {"x: -12", {"1: 12"}},
        {"Rectangle { x: 10 } // 20", {"1: 10"}},
        // No lengths: identities, factors, counts, shares, colours, times, texts and the file's header.
        {"width: 1; height: 0; x: -1; border.width: 1.0", {}},
        {"width: 2 * Sizes.cardPadding; radius: width / 2; y: parent.height * 63 / 110", {}},
        {"height: 1.5 * line.height + 2 * Sizes.toastPadding; x: (index % 2) * step", {}},
        {"height: body.height - (loyalty.visible ? 2 : 1) * body.spacing", {}},
        {"opacity: 0.6; z: 2; rotation: 20; lineHeight: 1.5", {}},
        {"Behavior on opacity { NumberAnimation { duration: 200 } }", {}},
        {"NumberAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite }", {}},
        {"maximumLineCount: expanded ? 100000 : 6; circleLimit: 6; model: 4", {}},
        {"color: Qt.rgba(1, 1, 1, 0.08)", {}},
        {"source: \"assets/icons/close.32.svg\"; text: 'x 20'", {}},
        {"validator: RegularExpressionValidator { regularExpression: /[0-9]{4}/ }", {}},
        {"/* width: 20\n height: 30 */ id: box", {}},
        {"import QtQuick 2.15\npragma Singleton", {}},
        {"codeType: ean13; objectName: name2; x: Sizes.marginX", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rawLengths(c.qml), c.found) << c.qml;
}

TEST(QmlSizes, EveryLengthOfTheScreensIsNamed) {
    std::string found;
    // A missing directory throws here, so the test cannot pass by finding nothing to read.
    for (const auto& entry : fs::recursive_directory_iterator(GS_SOURCE_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".qml" || isSizesFile(entry.path())) continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string relative = fs::relative(entry.path(), GS_SOURCE_DIR).generic_string();
        for (const auto& length : rawLengths(text.str())) found += relative + ":" + length + "\n";
    }
    EXPECT_TRUE(found.empty()) << "lengths written as numbers; name them in Sizes.qml or TechnicianSizes.qml:\n"
                               << found;
}

} // namespace
