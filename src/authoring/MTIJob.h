#pragma once
#include "engine/FFmpegEngine.h"
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

// The movie-to-images window's choices, rows counted from 0; the window fills
// them before a start.
struct MTIChoices
{
    int imageResolution = 0;  // 0 "Original", else imagesWidth x imagesHeight
    QString imagesWidth, imagesHeight;
    int imageFrames = 0;      // 0 every frame, 1 x frames, 2 every x seconds
    QString imagesFramesSecs; // x
    QString imageFormat = QStringLiteral("PNG");  // the chosen row's text
};

// What the job needs of the movie-to-images window; empty entries do nothing.
struct MTIHooks
{
    std::function<void()> running;                         // bar shown, close hidden, "Cancel"
    std::function<void(qint64 max, qint64 value)> progress;
    std::function<void(bool cancelled)> ended;             // idle look, window hidden
    std::function<void(const QString &output)> failed;     // ffmpeg's error window
    std::function<void()> redrawBatchList;
    std::function<void(const QString &text)> showMessage;
};

namespace MTIEncodeFunctions {
inline MTIChoices choices;
MTIHooks &hooks();
// The entries above by name, for the start-up check that each is filled once.
Hooks::Table hookTable();

// The image options after the source, blanks around; empty with *error set
// when a value is one ffmpeg would refuse.
QString imageOptions(const MTIChoices &c, QString *error = nullptr);
// The job's output name in folder: base + extension, else base_0 … base_100;
// a name is taken when it or its first image exists. Null when all are taken.
FileRef imageOutputFile(const FileRef &folder, const QString &source, const QString &extension,
                        const QString &imageExtension);
// Starts the job on the item; false (and a message) when it cannot.
bool MTIstartEncoding(qint64 index);
} // namespace MTIEncodeFunctions

// Runs "<ffmpeg> -i <source><options><base>-%05d.<ext>" and turns its times into progress.
class MTZORerarEngine : public FFmpegEngine
{
public:
    MTZORerarEngine(JobInputs inputs, QString commandlijn, QString imageExtention);
    std::atomic<bool> cancelled{false};
    static qint64 progressMaximum(const QString &playTime, const QString &trimStart, const QString &trimLength);
    QString command() const;

protected:
    void run() override;

private:
    QString m_commandlijn;
    QString m_imageExtention;
};

// The main-thread side of one movie-to-images job, kept in the item's MTIEngine.
class MTIMainEngine : public QObject
{
    Q_OBJECT
public:
    ~MTIMainEngine() override;
    std::unique_ptr<MTZORerarEngine> ffmpeg;
    QTimer *mTimer = nullptr;
    qint64 batchNumber = 0;

    bool Initialize(const MTIChoices &c);
    void TimerAction();
    bool running() const { return mTimer != nullptr; }

signals:
    void jobCompleted();
};
