#pragma once
#include <QtGlobal>

// The preferences the job controller reads when a job ends, with their
// defaults. The preferences window keeps this up to date; the controller reads
// it at the moment of use, on the main thread.
struct JobOptions
{
    qint64 PrefNotifications = 0;        // 0 finished only, 1 + canceled, 2 + errors
    qint64 PrefAfterFinished = 1;        // 0 nothing, 1 show file, 2 quit, 3 shut down, 4 sleep
    bool PrefDeleteTargetFile = true;    // after a cancel
    bool PrefDeleteTargetFileafterError = true;
    bool PrefPlayNotification = false;
    bool PrefEnableWatchFolder = false;
    bool PrefKeepDate = false;
    bool PrefAddToiTunes = false;
    bool PrefSendtoTrash = false;
    qint64 PrefPreviewPlayer = 0;        // row 0 "QT", otherwise "VLC"
};

JobOptions &jobOptions();
