#pragma once

#include <functional>

namespace gs {

// Gives every price cell of the order list the width of the widest one: once `expectedCount` cells
// are measured the column's width is known. Cells beyond that count are not measured; with fewer the
// column never completes and every cell keeps its minimum width.
class WidgetOrderItemPriceWidthController {
public:
    explicit WidgetOrderItemPriceWidthController(std::function<void()> onComplete = {});

    double maxWidth() const { return m_maxWidth; }
    int expectedCount() const { return m_expectedCount; }
    int measuredCount() const { return m_measuredCount; }
    bool isComplete() const { return m_isComplete; }

    void setExpectedCount(int count) { m_expectedCount = count; }
    void checkWidth(double width);
    void reset();

private:
    std::function<void()> m_onComplete;
    double m_maxWidth = 0;
    int m_expectedCount = 0;
    int m_measuredCount = 0;
    bool m_isComplete = false;
};

} // namespace gs
