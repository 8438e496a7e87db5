#pragma once
#include <QString>
#include <QStringList>

#include <span>

// The container and preset menu of a batch row and of the merge panel: the
// containers, the built-in presets and the user's presets, applied to the
// selected item.
namespace CodecMenu {

inline const QString kContainers = QStringLiteral("Containers/Format");
inline const QString kPresets = QStringLiteral("Presets");
inline const QString kUserPresets = QStringLiteral("User Presets");

// One built-in entry: a text with a branch of its own. Its text is both the
// menu row's label and the key of the choice.
struct Entry
{
    const char *text;
    const char *submenu = nullptr;       // kContainers or kPresets; nullptr: no row, reached by a user preset's name
    bool separatorBefore = false;        // a separator row above it in its submenu
    const char *container = nullptr;     // what the dispatch is given; nullptr for an audio-only format
    const char *preset = nullptr;        // the built-in preset read; nullptr: the text itself
    bool presetFirst = false;            // the preset is read before the dispatch runs
    const char *furtherCodec = nullptr;  // MOV lists of this codec set between dispatch and preset
    const char *audioOnly = nullptr;     // the audio-only format whose setter runs after the preset
};

// All 62, submenu rows in menu order, then the ones without a row.
std::span<const Entry> entries();
// The entry whose text equals text, letter case ignored; nullptr when none.
const Entry *entryFor(const QString &text);
// The built-in preset an entry reads.
QString presetName(const Entry &entry);

// A user preset row: the text shown and the file (without ".prf") it reads.
struct UserPreset
{
    QString text;
    QString file;
};
// The ".prf" entries of folder, sorted without regard to case; a row's text
// is the name without its first "preset " and its first ".prf".
QList<UserPreset> userPresets(const QString &folder);

} // namespace CodecMenu

namespace Functions {

// Shows the menu at (x, y) in screen coordinates, or at the main window's top
// left when place is 0, and applies the chosen row to the selected item.
// True only when a submenu title was chosen; nothing happens without a
// selected item.
bool Show_Codec_Menu(qint64 place, qint64 x, qint64 y);

// Applies the chosen text (a built-in entry, else the user preset file) to the
// selected item, as choosing its row does.
void applyCodecChoice(const QString &text, const QString &userFile);

} // namespace Functions
