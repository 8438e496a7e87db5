#pragma once
#include "tools/ThumbnailRuns.h"

#include <QImage>
#include <QWidget>

class QLabel;
class TimeSlide;

// "Video Trimming": the frames at the trim start and end over the range
// slider. One instance; closing hides it unless the application is quitting.
class WindowTrimming : public QWidget
{
    Q_OBJECT
public:
    static WindowTrimming *instance();  // made hidden on first use
    static bool exists();

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    ThumbnailCanvas *PreviewBeeld = nullptr;
    ThumbnailCanvas *PreviewBeeld1 = nullptr;
    TimeSlide *TimeSlide1 = nullptr;

    // The thumbnail of the side TimeSlide1 last changed (0 start, else end), for
    // the selected item. Runs ffmpeg without waiting; a side keeps only its
    // latest request while one runs.
    void previewTrim();
    // The slider set up for the selected item's source, window left as it is.
    void initialise(const QString &playTime);
    // Shows the window on the selected item's range ("hh:mm:ss" each), both thumbnails made.
    void showRange(const QString &start, const QString &stop);
    // ffmpeg runs of thumbnails now going on (both sides).
    int runningThumbnails() const;

    static constexpr int kThumbnailTimeoutMs = ThumbnailRuns::kTimeoutMs;

signals:
    // A side's canvas got its new picture (or none).
    void thumbnailShown(int side);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit WindowTrimming(QWidget *parent = nullptr);
    ThumbnailRuns *m_runs = nullptr;
    bool m_quitting = false;
};
