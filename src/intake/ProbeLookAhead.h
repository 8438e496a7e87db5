#pragma once
#include "platform/FolderItem.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// Probes and thumbnails of the files of one run, made ahead by a bounded pool
// of worker threads while the main thread builds items in the dropped order.
// Results are taken strictly in order; waiting lets the window's events run.
// Destroying the pool ends the ffmpeg runs it started and leaves no picture
// file behind.
class ProbeLookAhead
{
public:
    // At most this many files are probed at once.
    static int poolSize();

    ProbeLookAhead(const FileRef &ffmpeg, const QList<FileRef> &files);
    ~ProbeLookAhead();
    ProbeLookAhead(const ProbeLookAhead &) = delete;
    ProbeLookAhead &operator=(const ProbeLookAhead &) = delete;

    struct Result {
        QString report;    // ffmpeg's description of the file
        QImage thumbnail;  // the placeholder when the file gave no picture
    };
    // The result of files[index], once it is ready.
    Result take(qsizetype index);

private:
    struct State;
    std::unique_ptr<State> m;
};
