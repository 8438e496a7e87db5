#pragma once
#include <QString>

#include <functional>

// Preset files: loading one into the selected batch item and saving an item as a
// user preset. The sections of a preset are read and written by one table of
// key <-> record field per section (PresetTables.h).
namespace Functions {

// Loads the preset `name` (without ".prf") into Properties::batchList(selectedBatch).
// loadMethod 0: the user preset folder; 1: the built-in presets (":/Presets").
// False, with nothing of the item changed, when the file cannot be found or read,
// the name is not a plain file name, the selection has no item with its general
// and advanced records, or the preset is refused (absurd stream counts: a message
// is shown). A built-in preset that cannot be read makes the current preset the
// default "MP4" / "H264 Main Profile [.mp4]".
bool UserPresets_Load(const QString &name, qint64 loadMethod);
// Section readers, each given the whole preset text; they act on the selected item.
bool UserPresets_Load_VideoOptions(const QString &text);
bool UserPresets_Load_AudioOptions(const QString &text);
bool UserPresets_Load_AdvancedOptions(const QString &text);
bool UserPresets_Load_FiltersOptions(const QString &text);

// Set by the filters reader to the native path of each curves file it reads, in
// filter order: the settings window's curves file field shows it. Empty: nothing.
using CurvesFileFieldHook = std::function<void(const QString &nativePath)>;
extern CurvesFileFieldHook curvesFileFieldHook;

// Saves Properties::batchList(itemIndex) as the user preset `name`, atomically.
// False when another save runs, the name is empty or not usable as a file name,
// the item is missing, or the file could not be written (a message says which).
bool UserPresets_Save(const QString &name, qint64 itemIndex);
// Section writers: finished key lines, each ended by a CR.
QString UserPresets_Save_VideoOptions(qint64 itemIndex);
QString UserPresets_Save_AudioOptions(qint64 itemIndex);
QString UserPresets_Save_AdvancedOptions(qint64 itemIndex);
QString UserPresets_Save_FilterOptions(qint64 itemIndex);

// The flag line "<key>" + NAME + suffix + " 1" or " 0" + "</key><false/>" + CR.
QString setKey(bool flag, const QString &NAME, const QString &suffix);

// Messages of the preset code reach the user through this hook: a modal message
// box when the application has widgets, a log line otherwise. Tests replace it.
// Passing an empty function restores the default; the previous hook is returned.
using PresetMessageHook = std::function<void(const QString &message)>;
PresetMessageHook setPresetMessageHook(PresetMessageHook hook);
void showPresetMessage(const QString &message);

} // namespace Functions

namespace PresetFiles {

// Most streams (or filters) of one kind a preset may list; more refuses it.
inline constexpr qint64 kMaxStreams = 64;

// A preset name usable as a file name: not empty, no path separator, no NUL, no
// leading dot.
bool isPlainName(const QString &name);
// Where the preset file of that name is looked for; empty when no location can be
// formed (an unusable name or an unknown load method).
QString location(const QString &name, qint64 loadMethod);
// Why the preset text is refused, or empty when it is not.
QString refusalReason(const QString &text);
// Why a preset file is not taken into the user preset folder: it holds no key
// line at all, or the reader refuses it; empty when it is taken.
QString installRefusal(const QString &text);

} // namespace PresetFiles
