#pragma once

#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/QuickItems.h"
#include "support/TestServices.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlertPresenter.h"
#include "ui/kit/Motion.h"
#include "ui/shell/RootWindow.h"

#include <QQuickWindow>
#include <QTest>

namespace gs::test {

// The product's window for a test, as start-up opens it: the packaged build config applied, every
// animation still (so nothing waits for one), shown at 1024 x 768 in the test's own registry.
class ProductWindow {
public:
    bool open() {
        Motion::instance().setStill(true);
        if (!test::await(service<ServiceLumoraBuildConfig>()->initFromFile())) return false;
        if (!m_root.load({}, false)) return false;
        WidgetAlertPresenter::install();
        m_root.window()->resize(1024, 768);
        m_root.window()->requestActivate();
        return QTest::qWaitForWindowExposed(m_root.window());
    }
    // An unpaired display asks for a connect code first: the bare home screen behind it.
    bool openHome() {
        if (!open()) return false;
        if (!QTest::qWaitFor([] { return service<ToolsNavigator>()->topName() == "connect"; })) return false;
        service<ToolsNavigator>()->clearBackStack();
        return true;
    }

    QQuickWindow* window() const { return m_root.window(); }
    QQmlApplicationEngine& engine() { return m_root.engine(); }
    QQuickItem* item(const char* name) const { return test::findItem(m_root.window(), name); }
    // A click in the middle of an item; the still press animation runs before the action.
    void click(QQuickItem* target) const {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_root.window(), Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

private:
    RootWindow m_root;
};

} // namespace gs::test
