#pragma once

#include <QString>

#include <span>

// Every translatable text of the program, written once: getter name and
// English default. The key of a text is "Translations." followed by the
// getter name exactly as spelled, so renaming a getter changes its key.
// Defaults are plain ASCII; the multi-line ones use single line feeds.
#define MORVANE_TRANSLATION_TEXTS(X) \
    /* application menu and main toolbar */ \
    X(Toolbar_About, "About Morvane") \
    X(Toolbar_CheckUpdate, "Check for Updates...") \
    X(Toolbar_Preferences, "Preferences") \
    X(ToolButton_Add, "Add") \
    X(ToolButton_RemoveAll, "Remove All") \
    X(ToolButton_Convert, "Converting") \
    X(ToolButton_Merge, "Merge") \
    X(ToolButton_MakeISO, "Make ISO") \
    X(ToolButton_toImages, "to Images") \
    X(ToolButton_imageTo, "Images to") \
    X(Toolbutton_FFmpegInfo, "FFmpeg Info") \
    /* main window, batch list, adding and dropping files */ \
    X(DropFilesHere, "Import Media") \
    X(StatusNoFiles, "No Files") \
    X(ScanningFiles, "Scanning Files..") \
    X(ScanningFile, "Scanning File..") \
    X(Warning_FFmpegDropped, "This is a FFmpeg binary.") \
    X(Warning_InfoTextDropped, "If needed you can copy the FFmpeg binary to the Morvane data folder (~/.local/share/Morvane6).\n" "Or click on 'Use' to use the FFmpeg binary at its present location.") \
    X(Warning_Copy_FFmpeg, "Use and Copy to the Morvane data folder") \
    /* preferences window */ \
    X(PrefsDone, "When Finished") \
    X(PrefsDone_Nothing, "Do Nothing") \
    X(PrefShowFile, "Show Converted File") \
    X(PrefsQuitMorvane, "Quit Morvane") \
    X(PrefsShutdown, "Shutdown System") \
    X(PrefsSleep, "Sleep") \
    X(ShowNotification, "Show Notification") \
    X(OnlywhenencodingFinished, "Only when encoding Finished") \
    X(WhenFinishedandCanceled, "When Finished and Canceled") \
    X(WhenFinishedCanceledErrors, "When Finished, Canceled and Errors") \
    X(PrefsFFmpegCPUCores, "FFmpeg default use of CPU Cores") \
    X(PrefsallCPUCores, "Use all available CPU Cores") \
    X(UseCores, "Use") \
    X(MaxBatchThreads, "Max. Batch Threads") \
    X(PreviewPlayer, "Preview Player") \
    X(RegionDVDiso, "Region for creating DVD iso") \
    X(RelatedSubtitleFiles, "Related Subtitle Files") \
    X(Ignore, "Ignore") \
    X(AsktoAdd, "Ask to add as Soft or Hard burning Subtitles") \
    X(AddasSoftSubtitles, "Add as Soft Subtitles") \
    X(AddasHardSubtitles, "Add as Hard burned Subtitles") \
    X(StartEncodingafteradding, "Start Encoding after adding files") \
    X(CloseSettingswindowwhenstarting, "Close Settings window when starting encoding") \
    X(ShowDockIconProgress, "Show Progress on the Launcher Icon") \
    X(PrefsAutosizewindow, "Auto size window to fill all batch files") \
    X(Destinationfoldersameassource, "Destination folder is same as source") \
    X(Alwaysoverwritefiles, "Always overwrite files") \
    X(Deletetargetfileafterquitting, "Delete target file after quitting converting") \
    X(DeletetargetfileafterFFmpegerror, "Delete target file after FFmpeg error") \
    X(EnableFFmpegcommandlineediting, "Enable FFmpeg commandline editing") \
    X(KeepOriginalCreationDate, "Keep Original Creation/Modified Date from source file") \
    X(AddtoiTunes, "Add to Music Library (none on Linux)") \
    X(SendSourcetoTrash, "Send Source File to the Trash") \
    X(EnableWatchFolder, "Enable Watch Folder") \
    X(PlayAudioSound, "Play audio notification") \
    X(PrefsAutoSparkle, "Notify me when a new version is available") \
    X(PrefsSparkleNow, "Check Now") \
    X(Warning_SelectFolder, "Choose Destination Folder") \
    X(Warning_Select, "Select") \
    /* install guide, preset saving, no-ffmpeg window */ \
    X(WelcometoMorvane, "Welcome to Morvane") \
    X(HowinstallFFmpegfile, "How to install the FFmpeg binary file ?") \
    X(aMacOSXFFmpegfile, "an FFmpeg program for Linux") \
    X(DragndropFFmpegbinary, "-  Drag'n'drop the FFmpeg binary icon into Morvane") \
    X(readytogo, "-  You're ready to go !") \
    X(PresetName, "Preset Name") \
    X(ButtonSave, "Save") \
    X(Button_Cancel, "Cancel") \
    X(NoFFmpegbinaryfound, "No FFmpeg binary found!") \
    X(noFFmpegFoundText, "Make sure you have the latest FFmpeg binary in the Morvane data folder.\n" "You can drag a valid FFmpeg binary into Morvane. Morvane will then use this FFmpeg binary.\n" "\n" "\n" "For more information:") \
    /* authoring panels, preview, movie to images */ \
    X(ButtonStart, "Start") \
    X(Button_Stop, "Stop") \
    X(SameFormatSource, "Same Format as Source file") \
    X(option_removeVOBfiles, "Remove VOB files after creating .iso file") \
    X(option_WriteDVD, "Burn .iso file to DVD") \
    X(ButtonPreview, "Preview") \
    X(windowtitleExportimages, "Export to images") \
    X(extractEveryFrame, "Every Frame") \
    X(extractxFrames, "x Frames") \
    X(extractEveryxSeconds, "Every x Seconds") \
    X(Buttons_Close, "Close") \
    /* settings window choices */ \
    X(OptionQt_Manual, "Manual") \
    X(OptionQt_Sameassource, "Same as Source") \
    X(OptionQt_VeryLowQ, "Very Low Quality") \
    X(OptionQt_LowQ, "Low Quality") \
    X(OptionQt_MediumQ, "Medium Quality") \
    X(OptionQt_HighQ, "High Quality") \
    X(OptionQt_VeryHighQ, "Very High Quality") \
    X(OptionQt_XtreemHighQ, "Extreme High Quality") \
    X(OptionOriginalFileSize, "Same as original") \
    X(Option_Disable, "Disable") \
    X(Option_Disabled, "Disabled") \
    X(Option_None, "None") \
    X(Option_Default, "Default") \
    X(Option_VideoMBD_Simple, "Simple") \
    X(Option_VideoMBD_Few, "Fewest Bits") \
    X(Option_VideoMBD_Rate, "Rate Distortion") \
    X(Label_Position, "Position") \
    X(Option_PositionTL, "Top Left") \
    X(Option_PositionTR, "Top right") \
    X(Option_PositionMM, "Middle") \
    X(Option_PositionBL, "Bottom left") \
    X(Option_PositionBR, "Bottom right") \
    /* codec lists; also values stored in records and compared by the command builder */ \
    X(Resolution_Original, "Original") \
    X(Resolution_Custom, "Custom")

namespace Translations {

// One getter per text. An empty language (what every caller passes) asks for
// the current language; the answer is the translation of the getter's key
// when one is loaded, else the English default unchanged.
#define MORVANE_DECLARE_TEXT(name, english) QString name(const QString &language = QString());
MORVANE_TRANSLATION_TEXTS(MORVANE_DECLARE_TEXT)
#undef MORVANE_DECLARE_TEXT

struct TextEntry {
    const char *getter;   // e.g. "Resolution_Original"
    const char *key;      // "Translations." + getter
    const char *english;  // default text
    QString (*text)(const QString &language);
};

// The whole text table, in declaration order.
std::span<const TextEntry> table();

// The localised text of the getter named `getter` ("Resolution_Original");
// false in `found` (and an empty text) when there is no such getter.
QString textOf(const QString &getter, bool *found = nullptr);

// The localised-text lookup behind every getter; also used directly for the
// localisable constants of other classes under their own keys (such as
// "OWRecentItems.kOpenRecentTitle"). Returns the text of `key` in `language`
// (empty: the current language) when a translation is loaded, else `english`.
QString lookup(const QString &key, const QString &english, const QString &language = QString());

// Makes `language` current (a name like "de" or "pt-BR"), reading its table
// from ":/translations/<language>.tsv". An empty name picks the user's
// preferred system language that has a table. Returns whether a table was
// found; without one every text is English. Call it once at start-up, before
// any text is shown; without a call the first lookup picks the system language.
bool loadLanguage(const QString &language = QString());

// Reads a table file for `language` and makes that language current.
// Returns false (and changes nothing) when the file cannot be read.
// Format: UTF-8, one "key<TAB>text" per line; in the text "\n" stands for a
// line feed, "\t" for a tab and "\\" for a backslash. Empty lines, lines
// starting with "#" and entries with an empty text are skipped.
bool loadLanguageFile(const QString &path, const QString &language);

} // namespace Translations
