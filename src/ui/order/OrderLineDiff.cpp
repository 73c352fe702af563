#include "ui/order/OrderLineDiff.h"

#include <vector>

namespace gs {

namespace {

// Beyond this many compared pairs the table of common runs would cost more than drawing the rows anew.
constexpr qsizetype kMaxComparedPairs = 1 << 18;

// A stretch of rows that differs: `oldCount` rows from `oldStart` became `newCount` rows from `newStart`.
struct Hunk {
    int oldStart = 0;
    int oldCount = 0;
    int newStart = 0;
    int newCount = 0;
};

// The differing stretches between before[begin, oldEnd) and after[begin, newEnd), by a longest common
// subsequence table.
QList<Hunk> hunksBetween(const QList<OrderLine>& before, const QList<OrderLine>& after, int begin, int oldEnd,
                         int newEnd) {
    const int n = oldEnd - begin;
    const int m = newEnd - begin;
    if (n == 0 && m == 0) return {};
    if (n == 0 || m == 0 || qsizetype(n) * m > kMaxComparedPairs) return {{begin, n, begin, m}};
    // common[i][j]: the longest common run of before[begin + i, oldEnd) and after[begin + j, newEnd).
    std::vector<int> common(size_t(n + 1) * (m + 1), 0);
    const auto at = [&](int i, int j) -> int& { return common[size_t(i) * (m + 1) + j]; };
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            at(i, j) =
                before[begin + i] == after[begin + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    QList<Hunk> hunks;
    int i = 0;
    int j = 0;
    Hunk open{begin, 0, begin, 0};
    const auto close = [&] {
        if (open.oldCount || open.newCount) hunks << open;
    };
    while (i < n || j < m) {
        if (i < n && j < m && before[begin + i] == after[begin + j]) {
            close();
            ++i;
            ++j;
            open = {begin + i, 0, begin + j, 0};
        } else if (j < m && (i == n || at(i, j + 1) >= at(i + 1, j))) {
            ++open.newCount;
            ++j;
        } else {
            ++open.oldCount;
            ++i;
        }
    }
    close();
    return hunks;
}

// Turns one hunk into steps at `row`: rows that stay the same row at the hunk's start and end change,
// the middle is removed and inserted.
void addEdits(QList<OrderLineEdit>& edits, const Hunk& hunk, int row, const QList<OrderLine>& before,
              const QList<OrderLine>& after) {
    int head = 0;
    while (head < hunk.oldCount && head < hunk.newCount &&
           before[hunk.oldStart + head].isSameRow(after[hunk.newStart + head]))
        ++head;
    int tail = 0;
    while (tail < hunk.oldCount - head && tail < hunk.newCount - head &&
           before[hunk.oldStart + hunk.oldCount - 1 - tail].isSameRow(after[hunk.newStart + hunk.newCount - 1 - tail]))
        ++tail;
    const int removed = hunk.oldCount - head - tail;
    const int inserted = hunk.newCount - head - tail;
    if (head) edits << OrderLineEdit{OrderLineEdit::Change, row, head, hunk.newStart};
    if (removed) edits << OrderLineEdit{OrderLineEdit::Remove, row + head, removed, 0};
    if (inserted) edits << OrderLineEdit{OrderLineEdit::Insert, row + head, inserted, hunk.newStart + head};
    if (tail)
        edits << OrderLineEdit{OrderLineEdit::Change, row + head + inserted, tail, hunk.newStart + head + inserted};
}

} // namespace

QList<OrderLineEdit> orderLineEdits(const QList<OrderLine>& before, const QList<OrderLine>& after) {
    // The rows a cashier's step leaves alone are mostly a common head and tail: compare only between.
    const int oldSize = static_cast<int>(before.size());
    const int newSize = static_cast<int>(after.size());
    int begin = 0;
    while (begin < oldSize && begin < newSize && before[begin] == after[begin]) ++begin;
    int oldEnd = oldSize;
    int newEnd = newSize;
    while (oldEnd > begin && newEnd > begin && before[oldEnd - 1] == after[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    QList<OrderLineEdit> edits;
    // Earlier hunks are applied first, so a hunk's rows stand where its new rows start.
    for (const Hunk& hunk : hunksBetween(before, after, begin, oldEnd, newEnd))
        addEdits(edits, hunk, hunk.newStart, before, after);
    return edits;
}

} // namespace gs
