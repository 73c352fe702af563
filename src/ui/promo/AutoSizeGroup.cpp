/*
 * Keeps the latest size reported under each member's pointer, used only as a key, and signals when
 * the smallest of them changes.
 */
#include "ui/promo/AutoSizeGroup.h"

#include <algorithm>

namespace gs {

void AutoSizeGroup::report(const QObject* member, double size) {
    m_sizes.insert(member, size);
    update();
}

void AutoSizeGroup::forget(const QObject* member) {
    if (m_sizes.remove(member)) update();
}

void AutoSizeGroup::update() {
    const double size = m_sizes.isEmpty() ? 0 : *std::min_element(m_sizes.cbegin(), m_sizes.cend());
    if (size == m_size) return;
    m_size = size;
    Q_EMIT sizeChanged();
}

} // namespace gs
