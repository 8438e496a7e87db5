#pragma once
#include "command/ChapterFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QWidget;
class WindowSettings;

// The settings window routes every bound control event to the handler
// registered under "<control name>_<event>" (for example "Convert_AddRTP_Action").
// An event whose handler is not registered does nothing.
namespace SettingsHandlers {

// What an event carries besides the control; only the members of its kind are set.
struct EventArgs {
    int x = 0, y = 0;            // MouseDown, MouseUp, CellTextPaint
    QString key;                 // KeyDown, KeyUp
    double value = 0;            // valueChanged: the new value
    QPainter *graphics = nullptr;// Paint, CellBackgroundPaint, CellTextPaint
    int row = 0, column = 0;     // CellBackgroundPaint, CellTextPaint
};

// The result is read for MouseDown, KeyDown and the cell paints (true: handled,
// the default behaviour is skipped) and ignored for the other events.
using Handler = std::function<bool(WindowSettings &window, QWidget *control, EventArgs &args)>;

class Registry
{
public:
    void add(const QString &method, Handler handler);  // replaces an earlier one
    void remove(const QString &method) { mHandlers.remove(method); }
    const Handler *find(const QString &method) const;
    bool contains(const QString &method) const { return mHandlers.contains(method); }
    QStringList methods() const { return mHandlers.keys(); }

private:
    QHash<QString, Handler> mHandlers;
};

// Handlers registered under a name with this prefix ("Built_FilterPages") run
// once on every window when its controls are built and opened, with the
// window as the control.
inline constexpr const char *kBuiltPrefix = "Built_";

// The one registry. Filled on first use by the installers listed in
// SettingsHandlers.cpp, where each group of pages adds its own.
Registry &registry();

// Installers of this folder.
void installStyleHandlers(Registry &registry);
// Every ValueBindings row's store (ValueBindings.cpp).
void installValueBindingHandlers(Registry &registry);
// Filter page handlers that do more than store; after the bindings, whose
// entries they take over (FilterPageHandlers.cpp).
void installFilterPageHandlers(Registry &registry);
void installGeneralPageHandlers(Registry &registry);
void installVideoPageHandlers(Registry &registry);
// Advanced page handlers that do more than store; after the bindings.
void installAdvancedPageHandlers(Registry &registry);
void installChaptersPageHandlers(Registry &registry);
void installSubtitlePageHandlers(Registry &registry);
void installMetadataPageHandlers(Registry &registry);
void installAudioPageHandlers(Registry &registry);

// The Chapters page's list as the close writes it: title, start, end, timebase.
QList<ChapterFile::ListRow> chapterListRows(WindowSettings &window);
// The list box property holding the chapter file text its rows were loaded
// from or last written as; rows that still give it are not written again.
inline constexpr const char *kKeptList = "keptChapterList";
// When the window shows the Chapters page, writes its list into the chapter
// file of the item the window shows (WindowItem::current; nothing for a
// removed item, nothing when the rows are as loaded); false with the reason when the file could not be written.
bool writeChapterList(WindowSettings &window, QString *error);

} // namespace SettingsHandlers
