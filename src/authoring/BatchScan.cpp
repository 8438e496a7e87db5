#include "authoring/BatchScan.h"

#include "authoring/PaneControls.h"

#include "mainwindow/MainWindow.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QComboBox>
#include <QLabel>

#include <array>

namespace BatchScan {

QString codecName(const QString &text)
{
    const QString name = text.section(u'(', 0, 0).trimmed();
    return name.isEmpty() ? text.trimmed() : name;
}

Result scan(const QList<Probe> &items)
{
    // In the order the probes are compared: resolution, video, audio, fps, aspect.
    std::array<QString, 5> reference;
    std::array<bool, 5> agree{};
    for (const Probe &p : items) {
        const std::array<QString, 5> values{p.resolution, codecName(p.videoCodec), codecName(p.audioCodec), p.fps,
                                            p.aspect};
        for (size_t i = 0; i < values.size(); ++i) {
            if (reference[i].isEmpty()) {
                reference[i] = values[i];
                agree[i] = true;
            } else if (values[i].compare(reference[i], Qt::CaseInsensitive) != 0) {
                agree[i] = false;
            }
        }
    }
    bool differs = !agree[4];
    const auto row = [&](size_t i, const QString &same, const QString &notice) {
        differs = differs || !agree[i];
        return agree[i] ? same : notice;
    };
    const QString resolution = reference[0]
        + (agree[4] ? QStringLiteral(" (") + reference[4] + u')' : QStringLiteral(" (Different Aspect Ratios)"));
    Result r;
    r.resolution = row(0, resolution, QStringLiteral("Different Resolutions Found."));
    r.fps = row(3, reference[3], QStringLiteral("Different Framerates Found."));
    r.videoCodec = row(1, reference[1], QStringLiteral("Different Video Codecs Found."));
    r.audioCodec = row(2, reference[2], QStringLiteral("Different Audio Codecs Found."));
    r.files = QString::number(items.size());
    r.mergeRow = differs ? 1 : 0;
    return r;
}

namespace {

QComboBox *mergeModeOptions(QWidget *pane)
{
    auto *c = pane->findChild<QComboBox *>(QStringLiteral("MergeModeOptions"));
    if (!c) {
        c = new QComboBox(pane);
        c->setObjectName(QStringLiteral("MergeModeOptions"));
        c->addItems({QStringLiteral("No re-encode (Concat passthru)"), QStringLiteral("Re-encode (Complex Filter)")});
        c->setGeometry(20, 150, 300, 24);
        c->show();
    }
    return c;
}

} // namespace

void write(const Result &r, QWidget *merge, QWidget *iso, QWidget *bluRay)
{
    const std::array<QString, 5> texts{r.resolution, r.fps, r.videoCodec, r.audioCodec, r.files};
    static const std::array<const char *, 5> names{"mergerresolutionLabel", "mergeFPSLabel", "mergeVideoCodecLabel",
                                                   "mergeAudioCodecLabel", "mergeFilesLabel"};
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString name = QString::fromLatin1(names[i]);
        if (merge)
            PaneControls::label(merge, name, int(i))->setText(texts[i]);
        for (QWidget *pane : {iso, bluRay})
            if (pane)
                PaneControls::label(pane, name + u'1', int(i))->setText(texts[i]);
    }
    if (merge)
        mergeModeOptions(merge)->setCurrentIndex(r.mergeRow);
}

} // namespace BatchScan

bool Functions::ScannenBatchfiles()
{
    QList<BatchScan::Probe> probes;
    for (const auto &item : Properties::batchList) {
        if (item)
            probes.append({item->VideoResolution, item->VideoCodec, item->AudioCodec, item->VideoFPS,
                           item->VideoSARDAR});
    }
    MainWindow *w = MainWindow::instance();
    BatchScan::write(BatchScan::scan(probes), w->ContainerControlMerging1, w->ContainerControlMakeISO1,
                     w->ContainerControlMakeBLURAY1);
    return true;
}
