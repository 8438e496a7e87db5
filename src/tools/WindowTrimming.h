#pragma once
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QProcess;
class QTimer;
class TimeSlide;

// Draws one thumbnail at its own size, centred vertically; nothing when empty.
class ThumbnailCanvas : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent *) override;
};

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

    static constexpr int kThumbnailTimeoutMs = 15000;

signals:
    // A side's canvas got its new picture (or none).
    void thumbnailShown(int side);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit WindowTrimming(QWidget *parent = nullptr);
    struct Request
    {
        QString program;
        QString seek;
        QString source;
    };
    struct Side
    {
        QPointer<QProcess> process;
        std::optional<Request> pending;
        QString file;
    };
    void start(int side, const Request &request);
    void finish(int side, bool ok);
    std::array<Side, 2> m_sides;
    bool m_quitting = false;
};
