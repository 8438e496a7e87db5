#pragma once
#include <QString>

class batchObject;

namespace Functions {

// The settings list's add-subtitle menu: "Hard Subtitles", "Soft Subtitles",
// shown beside the settings pane for the selected item. A chosen entry is added
// (or refused with a message box) and the settings list rebuilt. The position
// arguments are the click's; the menu places itself.
void showMenuSubtitles(qint64 x, qint64 y);

// Adds the entry of a menu choice ("Hard Subtitles" or "Soft Subtitles") to
// item with the given charset. Empty when added, else the refusal message and
// the item is unchanged. Soft entries never join a hard one, and a hard entry
// joins no entry at all.
QString addSubtitleEntry(batchObject &item, const QString &choice, const QString &charset);

} // namespace Functions
