#pragma once
#include <QString>

// The batch's progress on the application's icon: the average percent of the
// active items and, with more than one item, "active/total" above it.
namespace Functions {

// progressSum: summed percent of the encoding items; activeCount: queued plus
// encoding items; totalCount: items in the batch list. done and unused are not shown.
void DrawDockProgress(qint64 progressSum, qint64 doneCount, qint64 unused, qint64 activeCount,
                      qint64 totalCount);

} // namespace Functions

namespace DockProgress {

// Where the texts go on the 128 x 128 picture (left end on the baseline).
struct Layout
{
    qint64 percent = 0;     // 0..99
    int numberX = 0;
    int numberY = 0;
    int percentSignX = 56;
    int percentSignY = 0;
    QString countText;      // empty: no count drawn
    int countX = 46;
    int countY = 34;
};

Layout layout(qint64 progressSum, qint64 activeCount, qint64 totalCount);

} // namespace DockProgress
