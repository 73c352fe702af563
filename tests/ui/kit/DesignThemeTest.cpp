/*
 * Checks that the theme object reflects the current design and emits its changed signal once for a
 * new design type and once for a new display scale. The config is applied and the theme attached
 * before the spy is created, so the counts start at zero.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/kit/DesignTheme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(DesignTheme, FollowsDesignUpdatesAndTheDisplayScale) {
    test::TestServices services(true);
    test::applyBuildConfig(test::buildConfigWithDesign(Json::parse(R"({"preset": "classic", "caps": false})")));
    DesignTheme& theme = DesignTheme::instance();
    theme.attach();
    QSignalSpy changed(&theme, &DesignTheme::changed);

    EXPECT_TRUE(theme.isClassic());
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.dividerSize(), 1.5);
    // With "caps" off, upper() hands the text back as it is.
    EXPECT_EQ(theme.upper(QStringLiteral("Итого")), QStringLiteral("Итого"));

    service<ServiceLumoraDesign>()->setDesignConfigType(QStringLiteral("modern"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(theme.isModern());
    EXPECT_EQ(theme.preset(), QStringLiteral("modern"));

    service<ServiceDisplayScale>()->init(QSizeF(2048, 1536), 1);
    // The spy counts from its creation, so this is the earlier change plus one more.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace gs
