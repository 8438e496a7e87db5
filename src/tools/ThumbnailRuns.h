#pragma once
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QProcess;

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

// Still frames grabbed by ffmpeg without blocking the event loop. Each lane runs
// one ffmpeg at a time; a request made while its lane runs replaces the lane's
// pending one, so only the latest request is made after the current one.
class ThumbnailRuns : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString program;
        QStringList seeks;  // one picture per seek, made one after another
        QString source;
    };
    // name: the temporary files' stem; extension "jpg" or "png"; width in pixels.
    ThumbnailRuns(int lanes, QString name, QString extension, int width, QObject *parent = nullptr);

    // supersede: the lane's running ffmpeg is stopped and its picture dropped, so
    // this request starts at once (the end of a drag wants its own frame now).
    void request(int lane, const Request &request, bool supersede = false);
    int running() const;

    static constexpr int kTimeoutMs = 15000;

signals:
    // Picture index `shot` of a lane's request; null when the run failed or wrote nothing.
    void shown(int lane, int shot, const QImage &picture);

private:
    struct Lane
    {
        QPointer<QProcess> process;
        std::optional<Request> current;
        std::optional<Request> pending;
        int shot = 0;
        QString file;
    };
    void start(int lane);
    void abandon(int lane);
    void finish(int lane, bool ok);
    std::vector<Lane> m_lanes;
    QString m_name;
    QString m_extension;
    int m_width;
};
