#pragma once
#include "platform/FolderItem.h"

#include <QList>

#include <memory>

// The files of one drop, in drop order, while they are still being found: the
// walks of dropped folders run on a thread of their own and append here, and a
// run reads the entries by position as they arrive, so the first items show
// while a big tree is still being walked. Thread-safe.
class FileFeed
{
public:
    FileFeed();
    // A feed that is complete from the start.
    explicit FileFeed(const QList<FileRef> &files);
    // Stops the walk and waits for its thread.
    ~FileFeed();
    FileFeed(const FileFeed &) = delete;
    FileFeed &operator=(const FileFeed &) = delete;

    // Appends one entry after everything found so far.
    void append(const FileRef &file);
    // Walks the folder (Intake::walkFolder's order) on the feed's thread, after
    // the folders given before it.
    void walk(const FileRef &folder);
    // Nothing more will be given: the feed ends once its walks have.
    void close();
    // Ends the walks where they are; the feed ends with what it holds.
    void stop();

    qsizetype size() const;
    FileRef at(qsizetype index) const;   // null past the end
    QList<FileRef> files() const;        // the entries so far
    bool walking() const;                // a walk is under way or waiting
    bool finished() const;               // closed (or stopped) and no walk left

    enum class Wait { Ready, Ended, TimedOut };
    // Blocks up to ms until entry `index` exists (Ready) or the feed finished
    // without it (Ended).
    Wait waitFor(qsizetype index, int ms) const;
    // Blocks up to ms until no walk is left; true then.
    bool waitForWalks(int ms) const;

private:
    struct State;
    std::unique_ptr<State> m;
};
