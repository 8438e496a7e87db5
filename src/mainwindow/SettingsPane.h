#pragma once
#include "settings/PageLoaderSlots.h"

#include <QString>

class MainWindow;
class QPainter;

// The settings pane of the selected item: the list's rows, their routing to
// the settings window, and the drawn buttons around the list.
namespace SettingsPane {

// Where the pointer is in the list: the Edit mark or the remove mark of its row.
struct Hover {
    bool edit = false;
    bool close = false;
};
Hover hoverAt(int x, int y);

// Binds the list's events; MainWindow::CreateControls calls it.
void install(MainWindow &window);

// The drawn buttons, by control name ("Canvas2", "AddButtonSettings1", ...).
void paintButton(const QString &control, QPainter &p);
void buttonAction(const QString &control);

// The page of a settings row, by its title and code; nullptr when none.
enum class Record { None, Audio, Subtitle, Filter };  // the record a page edits, taken from the row
enum class Step { Load, TurnThenLoad, Chapters, Trimming, FilterPage };
struct Route {
    const char *word;               // the title holds it (letter case ignored) ...
    const char *excluded[3];        // ... and none of these (filter kinds named like streams)
    const char *also;               // and this too ("(Soft)"), or nullptr
    bool byCode;                    // the code holds `word` instead ("F3")
    PageLoaderSlots::Loader *load;  // nullptr: none
    Record record;
    Step step;
    int page;                       // PagePanel1 page, -1: the filter selector's
    int height;                     // 0: the advanced page's height
    const char *title;              // nullptr: the row's title
};
const Route *routeFor(const QString &title, const QString &code);

// Extracts the source's chapters into its chapter file with ffmpeg, unless the
// file exists. Runs without a shell, with a time-out; false when nothing ran.
bool extractChapters(qint64 item);

} // namespace SettingsPane
