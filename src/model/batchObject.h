#pragma once
#include "model/Records.h"
#include "model/SharedValue.h"
#include "platform/FolderItem.h"
#include "platform/Hooks.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;
class MainEngine;
class MTIMainEngine;
class TerminalWindow;

// Deletes a timer on its own thread, so an item whose last reference goes on a
// job thread does not tear down a main-thread timer there.
struct TimerDeleter
{
    void operator()(QTimer *timer) const;
};
using TimerPtr = std::unique_ptr<QTimer, TimerDeleter>;

// What an item asks of the batch list. The main window fills it when it is
// made; empty, nothing happens (items also live without a window).
namespace ModelHooks {
// Repaints the list's band from x = left, width pixels wide, at full height.
inline std::function<void(int left, int width)> repaintBatchListBand;
// Every entry, for the start-up check.
Hooks::Table table();
} // namespace ModelHooks

// One source file in the batch list with everything decided about converting it.
// A plain record: other code reads and writes the fields directly. Fields marked
// "job thread" are written by a running job while the main thread reads them.
class batchObject
{
public:
    batchObject();
    ~batchObject();
    batchObject(const batchObject &) = delete;
    batchObject &operator=(const batchObject &) = delete;

    // Unique among this run's items: names the item's own temporary files.
    const quint64 serial;
    FileRef sourcePath;
    FileRef destinationPath;
    QString VideoStreams;
    QString AudioStreams;
    QString SubtitlesStreams;
    QString TerminalLine;
    std::atomic<qint64> status{0}; // job thread: 0 idle, 1 queued, 2 encoding, 3 cancel requested
    QImage screenshot;
    QString Filesize;
    QString AudioCodec;
    QString AudioBitrate;
    QString AudioChannels;
    QString AudioSampleRate;
    QString VideoBitrate;
    QString VideoCodec;
    QString VideoResolution;
    QString VideoSARDAR;
    QString VideoFPS;
    QString TotalBitRate;
    QString VideoPixelFormat;
    QList<AudioRef> EncodeAudioStreamsObjects;
    QList<FilterRef> EncodeFilterObjects;
    QList<SubtitleRef> EncodeSubtitleObjects;
    QList<MetadataRef> EncodeMetadataObjects;
    QList<VideoRef> EncodeVideoStreamsObjects;
    QString PlayTime;
    QString EncodePreset;
    qint64 EncodePresetSubCheckedNumber1 = 0;
    qint64 EncodePresetSubCheckedNumber2 = 0;
    qint64 EncodePresetSubCheckedNumber3 = 0;
    qint64 EncodePresetMenuCheckedNumber = 0;
    QString SubtitlesStreamsLanguages;
    bool EncodeTrimming = false;
    QString EncodeFileExtension;
    QString EncodeContainer;
    QList<GeneralRef> EncodeGeneralObject;
    QList<AdvancedRef> EncodeAdvancedObject;
    QString EncodeTrimmingStart;
    QString EncodeTrimmingLength;
    SharedText encode_FFmpegCommandLine; // job thread replaces placeholders
    std::atomic<double> Encoding_Progress{0.0}; // job thread; infinite when the total is 0
    QString EncodeElapsedTime;
    QString EncodeRemainingTime;
    SharedText EncodedFileSize;      // job thread
    SharedText EncodeTerminalOutput; // job thread appends
    FileRef outputFile;
    std::shared_ptr<MainEngine> Engine;
    std::atomic<bool> IsConverting{false}; // cleared by the preview runner
    // Made when first opened; it then shows EncodeTerminalOutput and this title
    // (the output name of the item's latest job).
    QPointer<TerminalWindow> newTerminalWindows;
    QString TerminalTitle;
    qint64 EncodeAudioSyncType = 0;
    bool EncodeAudioNormalisation = false;
    bool EncodeAudioSplitChannels = false;
    SharedText StatusText; // job thread
    QString StatusVideoText;
    QString StatusAudioText;
    QString StatusOutputText;
    bool EncodeNeedsFONTCONFIGPATH = false;
    bool checkCropDetectSize = false;
    QString EncodePresetName;
    qint64 AnimationPos = 0;
    TimerPtr mTimerAnim;  // never made
    TimerPtr mTimerAnim1; // never made
    qint64 BatchRow = 0;
    TimerPtr mTimerProgressAnim;  // slide-in, made by AnimInitialise
    TimerPtr mTimerProgressAnim1; // slide-out, made by AnimInitialise
    qint64 AnimationProgressPos = 0;
    SharedText encode_FFmpegCommandLinePass1; // job thread replaces placeholders
    QString encode_FFmpegCommandLinePass3;
    QString EncodeTrimmingStop;
    QString EncodeTrimmingStartFrame;
    QString EncodeTrimmingStopFrame;
    std::shared_ptr<MTIMainEngine> MTIEngine;
    QString StatusSubtitlesText;
    QString StatusFilterText;
    FileRef outputPreviewFile;
    qint64 EncodePresetLoadMethode = 0;
    QString StatusOutputFileText;
    bool IsConverted = false;
    bool LastRunFailed = false; // the row's error mark, until the item runs again; never copied
    std::atomic<qint64> qValue{0}; // job thread
    qint64 EncodeAudioNormalisationTreshold = 0;
    QList<ChaptersRef> EncodeChaptersObjects;
    QString ChaptersStreams;
    qint64 AudioChannelCount = 0;
    QString OriginalCreationDate;

    // Row animations. The hover steps have no timers and do nothing; the two
    // progress steps slide the row's progress display in and out.
    void TimerAnim(QTimer *timer = nullptr);
    void AnimInitialise();
    void TimerAnim1(QTimer *timer = nullptr);
    void TimerProgressAnim(QTimer *timer = nullptr);
    void TimerProgressAnim1(QTimer *timer = nullptr);
    // Start the slide-in or slide-out of the progress display. A slide still
    // running on this row stops first: two would pull the row both ways forever.
    void slideProgressIn();
    void slideProgressOut();

    // Offsets of the progress display, the step between ticks and the timer period.
    static constexpr qint64 ProgressInPlace = 60;
    static constexpr qint64 ProgressStep = 8;
    static constexpr int ProgressTimerPeriodMs = 2;
    static constexpr int ProgressBandWidth = 400;
};

using BatchRef = std::shared_ptr<batchObject>;
