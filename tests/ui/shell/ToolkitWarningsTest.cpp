/*
 * Checks which QML warnings isHandledPictureFailure accepts as a picture that could not be loaded,
 * going by the warning's description.
 */
#include "ui/shell/ToolkitWarnings.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ToolkitWarnings, OnlyAPictureThatFailedToLoadCountsAsHandled) {
    struct Case {
        const char* description;
        bool handled;
    };
    // The refused cases mark the limits. A binding loop on an Image has the right prefix but is no
    // load failure, and "QML ImageEditor" shows that the type name must match whole, not just
    // begin alike.
    const Case cases[] = {
        {R"(QML Image: Protocol "picture" is unknown)", true},
        {"QML Image: Picture not loaded: Not a picture: 30000 x 30000 pixels is too large", true},
        {"QML AnimatedImage: Cannot open: file:///missing.gif", true},
        {"QML BorderImage: Error transferring http://127.0.0.1/a.png - server replied: Not Found", true},
        {R"(QML Image: Binding loop detected for property "width")", false},
        {"TypeError: Cannot read property 'width' of null", false},
        {"QML Text: Binding loop detected for property \"height\"", false},
        {"Unable to assign [undefined] to QString", false},
        {"QML ImageEditor: something", false},
    };
    for (const Case& c : cases) {
        QQmlError warning;
        warning.setDescription(QString::fromUtf8(c.description));
        EXPECT_EQ(isHandledPictureFailure(warning), c.handled) << c.description;
    }
}

} // namespace
} // namespace gs
