#pragma once
#include <QString>

// Values the builder takes from windows that own them: the preview window, the
// merge and images-to-movie panels and the preferences. Each owner keeps its
// struct current; the builder only reads them, so it never touches a widget.

// Start and length of a preview run and whether its audio is dropped.
struct PreviewParameters
{
    int startHour = 0;
    int startMinute = 0;
    int startSecond = 0;
    QString lengthText = QStringLiteral("03"); // whole seconds, as the length label shows it
    bool muteAudio = false;
};

// Stream-copy choices of the merge panel.
struct MergeParameters
{
    bool MergingCopySubtitles = false;
    bool MergingCopyAllStreams = false;
};

// The image sequence and movie settings of the images-to-movie panel.
struct ImagesToMovieParameters
{
    // Plain path pattern of the sequence (folder, "/", name before the counter,
    // counter pattern such as %04d, ".", extension); the builder escapes it.
    QString imageSequencePath;
    QString ImageSourceFrameDuration = QStringLiteral("Disabled");
    QString ImageSourceFPS = QStringLiteral("25");
    QString ImageSourceStart = QStringLiteral("0");
    QString ImageSourceEnd = QStringLiteral("0");
    bool ImageSourceTransparancy = false;
    bool ImageSourceLoop = false;
    QString ImageSourceLength = QStringLiteral("Disabled");
};

namespace EncodeFunctions {
inline PreviewParameters previewParameters;
inline MergeParameters mergeParameters;
inline ImagesToMovieParameters imagesToMovieParameters;
// "Destination folder is same as source"; the preferences keep it current.
inline bool PrefOutputFolderSameAsSource = false;
// Row of "FFmpeg Threading": 0 ffmpeg's choice, 1 all cores, n from 2 on n - 1 cores.
inline qint64 PrefCoreSelecting = 0;
} // namespace EncodeFunctions
