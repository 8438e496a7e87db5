#pragma once
#include <QString>

// The folders the application keeps its files in, as absolute paths.
namespace SpecialFolders {

QString applicationData();  // generic data location, e.g. ~/.local/share
QString appFolder();        // applicationData()/Morvane6 (not created)
// Creates appFolder() when missing; false when it does not exist afterwards.
bool ensureAppFolder();
// The ffmpeg kept in appFolder() when no list names one: "ffmpeg", the name an
// installed copy of the system's has (exactly: names are case-sensitive here),
// else "FFmpeg" of an older hand-made setup.
QString defaultFFmpeg();
QString preferences();      // generic config location, e.g. ~/.config
QString desktop();
QString documents();
QString movies();           // e.g. ~/Videos
QString home();
QString systemTemporary();  // the system's temp folder, shared with everybody

// This run's private folder (mode 0700, under systemTemporary()): what the
// application calls "the temporary folder". Created on first use, removed when
// the application exits normally. Empty when it cannot be created.
QString privateTemporary();
// A fresh, unique subfolder of privateTemporary() for one job, so parallel jobs
// never share a fixed file name. Empty on failure.
QString makeJobFolder();

} // namespace SpecialFolders
