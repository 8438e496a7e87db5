#pragma once
#include <QPoint>
#include <QString>

#include <functional>

// The preferences file "com.nordeva.morvane6.plist" in the data folder: the
// options of WindowPreferences, the main and settings windows' places, the
// current preset and the ffmpeg executables, carried from one run to the next.
namespace Functions {

// Writes the whole file at once (atomically: an earlier file stays intact when
// the write fails). False when refused (a preset or the preferences are being
// written, or an update installation has started; error left empty) or when
// the file could not be written (error says why). The data folder is not
// created here: the main window's opening owns it.
bool Preferences_Save(QString *error = nullptr);

// Reads the file once at start-up. A missing file, or one that cannot be read
// as text (it is moved aside first, never deleted), gives the no-file defaults.
// Always true.
bool Preferences_Load();

} // namespace Functions

namespace Preferences {

QString fileName();            // "com.nordeva.morvane6.plist"
QString filePath();            // in SpecialFolders::appFolder()
QString defaultExecutable();   // the file "ffmpeg" (else "FFmpeg") in the same folder

// The main window's opening around the reader: the fallback preset, the output
// folder (Movies, else Desktop) shown in the preferences window, the data
// folder created when missing; then Preferences_Load.
void startUp();

// Sets the four current-preset properties to the built-in fallback preset.
void setFallbackPreset();

// The settings window's place (top-left, screen points). The settings window
// fills these in when it is made; until then the place is kept here.
struct SettingsWindowPlace
{
    std::function<QPoint()> position;          // may make the window, hidden
    std::function<void(int top)> setTop;
    std::function<void(int left)> setLeft;
};
SettingsWindowPlace &settingsWindowPlace();

} // namespace Preferences
