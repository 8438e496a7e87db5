#pragma once
#include "platform/FolderItem.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class FileFeed;

// Probes and thumbnails of the files of one run, made ahead by a bounded pool
// of worker threads while the main thread builds items in the dropped order.
// The files are read from a feed that may still be growing; results are taken
// strictly in order, and waiting lets the window's events run. Destroying the
// pool ends the ffmpeg runs it started and leaves no picture file behind.
class ProbeLookAhead
{
public:
    // At most this many files are probed at once.
    static int poolSize();

    // Only the files `probed` accepts are run through ffmpeg; it is called on
    // the workers, so it must only look at the name.
    ProbeLookAhead(const FileRef &ffmpeg, std::shared_ptr<const FileFeed> files,
                   std::function<bool(const FileRef &)> probed);
    ~ProbeLookAhead();
    ProbeLookAhead(const ProbeLookAhead &) = delete;
    ProbeLookAhead &operator=(const ProbeLookAhead &) = delete;

    // What the main thread needs of the file, so it touches no disk for it.
    struct Result {
        QString report;    // ffmpeg's description of the file
        QImage thumbnail;  // the placeholder when the file gave no picture
        qint64 size = -1;  // bytes; -1 when not looked at
        FileRef subtitle;  // the associated subtitle file beside it, if any
    };
    // The result of the feed's entry at `index`, once it is ready; an empty
    // report when that entry was not probed or there is no ffmpeg.
    Result take(qsizetype index);

private:
    struct State;
    std::unique_ptr<State> m;
};
