#pragma once
#include "platform/FolderItem.h"

#include <QList>
#include <QString>

#include <memory>

// What kind of job runs for which item, with the choices of the panel that
// started it. The starter fills it, the controller and its worker each keep a copy.
struct JobKind
{
    qint64 batchNumber = 0;
    bool preview = false;
    QString previewPlayer;              // "QT" or "VLC"
    bool Merging = false;
    std::shared_ptr<QList<FileRef>> AllSourceFiles = std::make_shared<QList<FileRef>>();
    bool makeISO = false;
    QString DVDPALNTSC;                 // "pal" / "ntsc"
    QString DVDSARForce;                // "16:9", "4:3", "Full Resolution", "2.35:1"
    QString DVDChapters;
    // The aspect text the build left for the DVD authoring step, taken at the
    // start so a later build on the main thread cannot change it under the job.
    QString VOBAspectratio;
    FileRef dvdisoFileName;
    bool ITM = false;
    bool makeBLURAY = false;
};
