/*
 * Derives one overlay flag from a list of open entries. Each entry gets its own key from show(),
 * and hide() takes out that key alone, so overlapping requests don't close each other's overlay.
 * The signal goes out only when the list starts or stops being empty.
 */
#include "support/ui/ToolsProgressIndicator.h"

#include <QPointer>

namespace gs {

ToolsProgressIndicator::ToolsProgressIndicator(std::shared_ptr<Scheduler> scheduler)
    : m_scheduler(std::move(scheduler)) {}

int ToolsProgressIndicator::show(bool isCancelable, std::function<void()> onCancel) {
    const int key = m_nextKey++;
    m_entries.push_back(DialogParams{std::move(onCancel), isCancelable, key});
    updateOverlay();
    return key;
}

QCoro::Task<void> ToolsProgressIndicator::hide(int key) {
    QPointer<ToolsProgressIndicator> self(this);
    co_await m_scheduler->sleep(kHideDelay);
    if (!self) co_return;
    removeEntries(key);
    updateOverlay();
}

void ToolsProgressIndicator::removeEntries(int key) {
    std::erase_if(m_entries, [key](const DialogParams& p) { return p.key == key; });
}

void ToolsProgressIndicator::userCancel() {
    if (m_entries.empty() || !m_entries.front().isCancelable) return;
    // Copied, because onCancel may open or close entries and so move the vector's storage.
    const DialogParams first = m_entries.front();
    hide(first.key);
    if (first.onCancel) first.onCancel();
}

void ToolsProgressIndicator::updateOverlay() {
    const bool wanted = !m_entries.empty();
    if (wanted == m_overlayShown) return;
    m_overlayShown = wanted;
    Q_EMIT overlayChanged();
}

} // namespace gs
