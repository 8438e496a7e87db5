#pragma once
#include "tools/ThumbnailRuns.h"

#include <QWidget>

class QCheckBox;
class QProgressBar;
class QPushButton;
class TimeSlidePreview;

// "Preview": a few seconds of one batch item encoded with its settings and
// played outside, with the frames at both ends of the stretch. One instance;
// closing hides it and stops the preview unless the application is quitting.
class WindowPreview : public QWidget
{
    Q_OBJECT
public:
    static WindowPreview *instance();  // made hidden on first use
    static bool exists();

    QCheckBox *CheckBoxMuteAudio = nullptr;
    QPushButton *PushButton2 = nullptr;   // Stop
    TimeSlidePreview *Slide = nullptr;    // named "TimeSlidePreview"
    ThumbnailCanvas *PreviewCanvas1 = nullptr;
    ThumbnailCanvas *PreviewCanvas2 = nullptr;
    QPushButton *PushButton1 = nullptr;   // Preview
    QCheckBox *CheckBoxRealTime = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    qint64 previewBatchnumber = 0;

    // The settings pane's preview button: shown on the item, start back at 00:00:00.
    void open(qint64 item, const QString &playTime);
    // Both thumbnails for the selected item, made off the main thread.
    void PreviewUpdate();
    void PushButton1_Action();
    void PushButton2_Action();
    // The job's player has the preview; the job has ended (message when it failed).
    void previewPlaying();
    void previewEnded(const QString &message);

    int runningThumbnails() const { return m_runs->running(); }
    // Seeks of the two thumbnails: "HH:MM:SS" and start + length in whole seconds.
    static QStringList thumbnailSeeks(qint64 startSeconds, const QString &lengthText);

signals:
    void thumbnailShown(int canvas);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit WindowPreview(QWidget *parent = nullptr);
    void setIdle();
    bool stopRunningPreview();
    ThumbnailRuns *m_runs = nullptr;
    bool m_quitting = false;
    bool m_dragEnded = false;
};
