#include "settings/ChannelMapSlots.h"
#include "settings/FilterDialogs.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/ValueBindings.h"
#include "settings/WindowItem.h"
#include "settings/WindowSettings.h"

#include "app/SliderHUD.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FolderItem.h"
#include "platform/Framework.h"
#include "watch/FileTypes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardPaths>

// Filter page handlers that do more than store their control's value: they
// keep other controls of the page in line (before the load guard, so a load
// shows a consistent page), ask the user for a file or a colour, or fill a
// list. Each ends with its control's store through its ValueBindings row.
namespace SettingsHandlers {

namespace {

using ValueBindings::Record;

QString nameOf(const char *control)
{
    return QString::fromLatin1(control);
}

template <class Fn> void add(Registry &registry, const char *control, const char *event, Fn fn)
{
    registry.add(nameOf(control) + u'_' + QLatin1String(event), std::move(fn));
}

// Handlers of one behaviour for many controls: a row of the table and its
// control are all they need.
template <class Row, std::size_t N, class Fn>
void addEach(Registry &registry, const Row (&rows)[N], const char *event, Fn fn)
{
    for (const Row &row : rows)
        add(registry, row.control, event, [&row, fn](WindowSettings &w, QWidget *c, EventArgs &args) {
            return fn(row, w, c, args);
        });
}

// ---- Cropping and Padding -------------------------------------------------

// Modes of a page that exclude each other: a checked member disables the
// others, an unchecked one enables them again.
struct Group {
    const char *control;
    const char *others[3];
};
constexpr Group kGroups[] = {
    {"Convert_FilterAutoCrop169", {"Convert_FilterAutoCrop43", "Convert_FilterAutoCrop", "Convert_FilterCustomCropping"}},
    {"Convert_FilterAutoCrop43", {"Convert_FilterAutoCrop169", "Convert_FilterAutoCrop", "Convert_FilterCustomCropping"}},
    {"Convert_FilterAutoCrop", {"Convert_FilterAutoCrop169", "Convert_FilterAutoCrop43", "Convert_FilterCustomCropping"}},
    {"Convert_FilterCustomCropping", {"Convert_FilterAutoCrop169", "Convert_FilterAutoCrop43", "Convert_FilterAutoCrop"}},
    {"Convert_FilterAutoPad169", {"Convert_FilterAutoPad43", "Convert_FilterCustomPadding"}},
    {"Convert_FilterAutoPad43", {"Convert_FilterAutoPad169", "Convert_FilterCustomPadding"}},
    {"Convert_FilterCustomPadding", {"Convert_FilterAutoPad169", "Convert_FilterAutoPad43"}},
};

// The preview between the edge fields, stronger while the custom mode is on.
struct Preview {
    const char *control;
    const char *customBox;  // its binding names the record's flag
    const char *picture;
};
constexpr Preview kPreviews[] = {
    {"Canvas20", "Convert_FilterCustomCropping", ":/Pictures/TBLRImage2.png"},
    {"Canvas5", "Convert_FilterCustomPadding", ":/Pictures/TBLRImage.png"},
};

bool paintPreview(const Preview &p, QWidget *canvas, QPainter &g)
{
    static QHash<QString, QPixmap> pictures;
    const QString key = QString::fromLatin1(p.picture);
    if (!pictures.contains(key))
        pictures.insert(key, QPixmap(key));
    const ValueBindings::Binding *flag = ValueBindings::find(nameOf(p.customBox));
    const bool custom = flag && ValueBindings::selectedValue(*flag).toBool();
    g.setOpacity(custom ? 0.8 : 0.5);
    g.drawPixmap(QRect(0, 0, canvas->width(), canvas->height()), pictures.value(key), QRect(0, 0, 200, 173));
    return false;
}

// ---- Scale ----------------------------------------------------------------

// The size fields from the preset popup's row: "Original" the source frame
// size, "Manual" nothing, any other "<w>x<h> (<name>)". Width first: each set
// stores through the field's own handler.
void fillScaleSize(WindowSettings &window)
{
    auto *preset = window.control<QComboBox>(QStringLiteral("Convert_FilterScalePreset"));
    auto *width = window.control<QLineEdit>(QStringLiteral("Convert_FilterScaleWidth"));
    auto *height = window.control<QLineEdit>(QStringLiteral("Convert_FilterScaleHeight"));
    const int r = preset->currentIndex();
    if (r < 0 || r == 1)
        return;
    if (r == 0) {
        const batchObject *item = WindowItem::current().get();
        if (!item)
            return;
        const QString s = item->VideoResolution;
        const int p = InStr(s, QStringLiteral("x"));
        width->setText(p > 1 ? Left(s, p - 1) : QString());
        height->setText(Mid(s, p + 1));
        return;
    }
    const QString t = preset->currentText();
    const int p = InStr(t, QStringLiteral("x"));
    const int q = InStr(t, QStringLiteral("("));
    width->setText(Left(t, p - 1).trimmed());
    height->setText(Mid(t, p + 1, q > p ? q - p - 1 : -1).trimmed());
}

// ---- Render Timecode ------------------------------------------------------

// Default start per timecode type row; the drop-frame rows mark the frames
// with a semicolon.
constexpr const char *kTimecodeStarts[] = {"09:57:00:00", "09:57:00;00", "09:57:00:00", "09:57:00:00",
                                           "09:57:00;00"};

// ---- Draw Text ------------------------------------------------------------

constexpr const char *kWells[] = {"Convert_FilterDrawTextColor", "Convert_FilterDrawTextShadowColor",
                                  "Convert_FilterDrawTextBoxColor"};

// ---- File buttons ---------------------------------------------------------

struct FileButton {
    const char *control;
    const char *title;
    const char *filter;      // empty: the set's
    const FileTypeSet &(*types)();
    const char *fileField;   // file reference, or null
    const char *textField;   // text, or null
    enum Shown : quint8 { Name, NativePath, ShellPath } shown;
    const char *display;     // the field that shows the choice
};
constexpr FileButton kFileButtons[] = {
    {"PushButton5", "Select a PNG file", "image/png (*.png *.PNG)", nullptr, "WatermarkFile", "WatermarkFileDisplay",
     FileButton::Name, "Convert_FilterWatermarkFileDisplay"},
    // Curves files only: the media types would hide the file the button asks for.
    {"PushButton6", "Select .asv file.", "Curves files (*.asv *.ASV)", nullptr, "CurvesASVFile", "CurvesASVFileDisplay",
     FileButton::Name, "Convert_FilterCurvesASVFile"},
    // Kept in the escaped form the command takes; the compiler checks it.
    {"PushButton8", "Select video file.", "", FileTypes1, nullptr, "FramePackExternalFile", FileButton::ShellPath,
     "Convert_FramePackExternalFileDisplay"},
    {"PushButton11", "Select LUT file (.dat, .cube, .m3d and .3dl)", "", FileTypes11, "LUT3DFile", nullptr,
     FileButton::NativePath, "Convert_FilterLUT3DFIle"},
};

// Whatever the load guard says: only a user presses a button.
bool chooseFile(const FileButton &b, WindowSettings &window)
{
    FilterDialogs::FileRequest request;
    request.title = QString::fromUtf8(b.title);
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.filter = b.types ? b.types().dialogFilter() : QString::fromUtf8(b.filter);
    const QString path = FilterDialogs::hooks().openFile(request);
    if (path.isEmpty())
        return false;
    const FolderItem file(path);
    const QString shown = b.shown == FileButton::Name         ? file.name()
                          : b.shown == FileButton::ShellPath ? file.shellPath()
                                                             : file.nativePath();
    if (b.fileField && !ValueBindings::assignSelected(Record::Filter, b.fileField, path))
        return false;
    if (b.textField && !ValueBindings::assignSelected(Record::Filter, b.textField, shown))
        return false;
    window.control<QLineEdit>(nameOf(b.display))->setText(shown);
    return false;
}

// ---- Bauer stereo to binaural ---------------------------------------------

struct Bs2bProfile {
    int fcut, feed;
};
constexpr Bs2bProfile kBs2bProfiles[] = {{700, 50}, {700, 60}, {650, 95}};

// Controls whose handlers set other controls from their own value, run once
// on the built window.
struct InLine {
    const char *control;
    const char *event;
};
constexpr InLine kInLine[] = {
    {"Convert_FilterAutoCrop169", "Action"}, {"Convert_FilterAutoCrop43", "Action"},
    {"Convert_FilterAutoCrop", "Action"},    {"Convert_FilterCustomCropping", "Action"},
    {"Convert_FilterAutoPad169", "Action"},  {"Convert_FilterAutoPad43", "Action"},
    {"Convert_FilterCustomPadding", "Action"}, {"Convert_FilterDrawTextSetText", "Change"},
};

// The load guard on for a while, as it was afterwards (a window may be built
// inside a load).
class GuardOn
{
public:
    GuardOn() : m_was(Properties::dontChange) { Properties::dontChange = true; }
    ~GuardOn() { Properties::dontChange = m_was; }
    GuardOn(const GuardOn &) = delete;
    GuardOn &operator=(const GuardOn &) = delete;

private:
    bool m_was;
};

} // namespace

void installFilterPageHandlers(Registry &registry)
{
    registry.add(QLatin1String(kBuiltPrefix) + QLatin1String("FilterPages"), [](WindowSettings &w, QWidget *, EventArgs &args) {
        const GuardOn guard;
        for (const InLine &in : kInLine)
            if (QWidget *c = w.find(nameOf(in.control)))
                w.raiseEvent(c, nameOf(in.event), args);
        return false;
    });

    addEach(registry, kGroups, "Action", [](const Group &g, WindowSettings &w, QWidget *c, EventArgs &) {
        const bool on = qobject_cast<QAbstractButton *>(c)->isChecked();
        for (const char *other : g.others)
            if (other)
                w.control<QWidget>(nameOf(other))->setEnabled(!on);
        ValueBindings::storeControl(c);
        return false;
    });
    addEach(registry, kPreviews, "Paint", [](const Preview &p, WindowSettings &, QWidget *c, EventArgs &args) {
        return args.graphics && paintPreview(p, c, *args.graphics);
    });

    add(registry, "Convert_FilterScalePreset", "Change", [](WindowSettings &w, QWidget *, EventArgs &) {
        fillScaleSize(w);
        return false;
    });
    add(registry, "Convert_FilterScaleKeepAspectRatio", "Action", [](WindowSettings &w, QWidget *c, EventArgs &) {
        if (qobject_cast<QAbstractButton *>(c)->isChecked())
            w.control<QLineEdit>(QStringLiteral("Convert_FilterScaleHeight"))->setText(QStringLiteral("-1"));
        else
            fillScaleSize(w);
        ValueBindings::storeControl(c);
        return false;
    });

    // Kept: a change of type replaces a typed start.
    add(registry, "Convert_FilterRenderTimecodeType", "Change", [](WindowSettings &w, QWidget *c, EventArgs &) {
        const int r = qobject_cast<QComboBox *>(c)->currentIndex();
        if (r >= 0 && r < int(std::size(kTimecodeStarts)))
            w.control<QLineEdit>(QStringLiteral("Convert_FilterRenderTimeCodeStart"))
                ->setText(QString::fromLatin1(kTimecodeStarts[r]));
        ValueBindings::storeControl(c);
        return false;
    });

    // Before the guard, so a loaded "Custom" record never shows a disabled field.
    add(registry, "Convert_FilterDrawTextSetText", "Change", [](WindowSettings &w, QWidget *c, EventArgs &) {
        const int r = qobject_cast<QComboBox *>(c)->currentIndex();
        w.control<QLineEdit>(QStringLiteral("Convert_FilterDrawTextText"))->setEnabled(r <= 0);
        ValueBindings::storeControl(c);
        return false;
    });
    add(registry, "Convert_FilterDrawTextFont", "MouseDown", [](WindowSettings &, QWidget *c, EventArgs &) {
        FilterDialogs::fillFontMenu(*qobject_cast<QComboBox *>(c));
        return false;  // the menu opens with the rows as they now stand
    });
    for (const char *well : kWells) {
        add(registry, well, "MouseDown", [](WindowSettings &, QWidget *, EventArgs &) { return true; });
        add(registry, well, "MouseUp", [](WindowSettings &, QWidget *c, EventArgs &) {
            auto *rect = qobject_cast<RectangleControl *>(c);
            const std::optional<QColor> chosen =
                FilterDialogs::hooks().chooseColour(rect->FillColor, QStringLiteral("Choose a Font color"));
            if (chosen) {
                rect->FillColor = *chosen;
                rect->update();
            }
            ValueBindings::storeControl(c);
            return false;
        });
    }

    addEach(registry, kFileButtons, "Action", [](const FileButton &b, WindowSettings &w, QWidget *, EventArgs &) {
        return chooseFile(b, w);
    });
    add(registry, "PushButton9", "Action", [](WindowSettings &w, QWidget *, EventArgs &) {
        w.control<QLineEdit>(QStringLiteral("Convert_FramePackExternalFileDisplay"))->clear();
        ValueBindings::assignSelected(Record::Filter, "FramePackExternalFile", QString());
        return false;
    });
    // The frame style the buttons take on older macOS has no meaning here:
    // they keep the layout's.
    for (const char *button : {"PushButton5", "PushButton6", "PushButton8"})
        add(registry, button, "Open", [](WindowSettings &, QWidget *, EventArgs &) { return false; });

    // The profile's sliders move first (their own handlers store them), then
    // the row is stored.
    add(registry, "Convert_Filterbs2bProfile", "Change", [](WindowSettings &w, QWidget *c, EventArgs &) {
        const int r = qobject_cast<QComboBox *>(c)->currentIndex();
        if (r >= 0 && r < int(std::size(kBs2bProfiles))) {
            w.control<SliderHUDBase>(QStringLiteral("Convert_Filterbs2bFcut"))->setValue(kBs2bProfiles[r].fcut);
            w.control<SliderHUDBase>(QStringLiteral("Convert_Filterbs2bFeed"))->setValue(kBs2bProfiles[r].feed);
        }
        ValueBindings::storeControl(c);
        return false;
    });

    add(registry, "Convert_FilterChannelMapLayout", "Change", [](WindowSettings &w, QWidget *c, EventArgs &) {
        ChannelMapSlots::showLayout(w, qobject_cast<QComboBox *>(c)->currentIndex());
        ValueBindings::storeControl(c);
        return false;
    });
}

} // namespace SettingsHandlers
