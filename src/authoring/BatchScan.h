#pragma once
#include <QList>
#include <QString>

class QWidget;

// Whether the batch's items share what matters when they are joined into one
// output: frame size, aspect, frame rate and codecs.
namespace BatchScan {

struct Probe
{
    QString resolution, videoCodec, audioCodec, fps, aspect;
};

struct Result
{
    QString resolution, fps, videoCodec, audioCodec, files;
    int mergeRow = 0; // 0 concat passthru, 1 re-encode through the complex filter
};

// The part of a codec text before its first "(", or the whole text when that is blank.
QString codecName(const QString &text);
Result scan(const QList<Probe> &items);
// Writes the result into the summary boxes of the three authoring panes and the
// merge pane's merge method; missing controls are made.
void write(const Result &result, QWidget *merge, QWidget *iso, QWidget *bluRay);

} // namespace BatchScan

namespace Functions {
bool ScannenBatchfiles();
}
