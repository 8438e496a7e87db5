#pragma once
#include "model/SharedValue.h"
#include "platform/FolderItem.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class batchObject;
class FolderWatcher;
class ProcessInfoObject;
class ProcessActivity;

// The program's process-wide state, read and written directly by every part.
// Everything lives on the main thread except the values job threads touch
// (BatchThreadCounter, FFmpegPath, removeVOBFiles, Mergeprogressmax,
// MTIprogressmax, VOBAspectratio), which are atomic or guarded.
namespace Properties {

// Selection and the settings-window guard
inline qint64 selectedBatch = -1;
inline bool dontChange = false;
inline qint64 selectedAudioStream = 0;
inline qint64 selectedFilterStream = 0;
inline qint64 selectedSubtitleStream = 0;

// Batch list, queue and copy buffer
inline QList<std::shared_ptr<batchObject>> batchList;
inline QList<FileRef> bestanden;
inline QList<FileRef> globalFolderItem;
inline std::shared_ptr<batchObject> DefaultBatchSettings;
inline qint64 CopyPasteBuffer = -1;
inline std::atomic<qint64> BatchThreadCounter{0};

// Current preset
inline QString CurrentEncodeContainer;
inline QString CurrentEncodepreset;
inline QString CurrentEncodepresetName;
inline qint64 currentEncodeLoadMethode = 0;

// Capabilities of the active ffmpeg executable (set by Capabilities::refresh)
inline std::atomic<bool> LibXvidAvailable{false};
inline std::atomic<bool> LibVorbisAvailable{false};
inline std::atomic<bool> LibTheoraAvailable{false};
inline std::atomic<bool> LibMP3LameAvailable{false};
inline std::atomic<bool> LibVPXAvailable{false};
inline std::atomic<bool> LibFAACAvailable{false};
inline std::atomic<bool> LibVOAACENC{false};
inline std::atomic<bool> LibFDKAAC{false};
inline std::atomic<bool> LibVidStabAvailable{false};
inline std::atomic<bool> hasAACAudioCoreSuppport{false};
inline std::atomic<bool> LibAssAvailable{false};
inline bool NoFFMPEGquit = false;

// Paths and folders
inline SharedValue<FileRef> FFmpegPath; // null: no executable chosen yet
inline FileRef OutputPath;
inline FileRef defaultSourceFolder;
inline FileRef sourcePath;
inline FileRef volumetoWatch;

// Job counters and flags
inline bool isPaused = false;
inline bool abortFFmpegEdit = false;
inline bool isMakeISOorMerging = false;
inline std::atomic<bool> removeVOBFiles{false};
inline std::atomic<qint64> Mergeprogressmax{0};
inline std::atomic<qint64> MTIprogressmax{0};
inline SharedText VOBAspectratio;
inline bool isSaving = false;
inline bool isUpdating = false;
inline qint64 changetoPage = 0;

// Batch-list hover and animation
inline qint64 mouserow = 0;
inline qint64 mouserowDrag = 0;
inline qint64 globalY = 0;
inline bool StartButtonHighlighted = false;
inline bool PresetButtonHighlighted = false;
inline bool ProgressSheetHighlighted = false;
inline bool ShowEncodedFileHighlighted = false;
inline bool ShowFileButtonHighlighted = false;
inline qint64 inspring = 0;
inline bool isAnimating = false;
inline bool isAnimating1 = false;

// Dock icon
inline QImage iconPicture;
inline QImage DockIconpic;
inline QImage DockIconmask;
inline bool IsDrawingDockIcon = false;

// Watch folder: parallel lists, one entry per file seen
inline QStringList WatchFolderBuffer1;
inline QStringList WatchFolderBuffer2;
inline QStringList WatchFolderBuffer4;
inline QStringList WatchFolderBuffer5;
inline QStringList WatchFolderBuffer10;
inline constexpr qsizetype WatchFolderSlots = 21;
inline QList<std::shared_ptr<FolderWatcher>> WatchFolderfseventer =
    QList<std::shared_ptr<FolderWatcher>>(WatchFolderSlots);
inline qint64 WatchFolderVolumesCount = 0;

// The running system and other settings
inline qint64 OSXVersion = 0;
inline bool alwaysScrollBarVisible = false;
inline std::shared_ptr<ProcessInfoObject> ProcessInfo; // keep-awake state, held while a job runs
inline std::shared_ptr<ProcessActivity> Token;
inline qint64 subsExtractToFormat = 0;
inline qint64 showUpgrade = 0;
inline qint64 menuleftPos = 0;

} // namespace Properties
