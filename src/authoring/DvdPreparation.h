#pragma once
#include <QString>

class ContainerControlMakeISO;
class batchObject;

// Getting batch item 0 and the DVD image pane ready before a DVD image job.
namespace DvdPreparation {

// The TV standard row: region 1 PAL, 2 NTSC, 0 from the frame rate the batch
// shares (the scan's text); current when nothing decides.
int standardRow(qint64 region, const QString &sharedFps, int current);
// Gives item the border filter the borders row asks for (1 padding, 2 cropping),
// reusing one of that kind, with the aspect row's flags (0 16:9, 1 4:3).
// False when the borders row asks for none.
bool ensureBorderFilter(batchObject &item, int bordersRow, int aspectRow);
// The whole preparation against pane; false when a guard stopped it.
bool prepare(ContainerControlMakeISO *pane);

} // namespace DvdPreparation

namespace Functions {
void createDVDISO();
}
