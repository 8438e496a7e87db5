#pragma once
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QWidget;
class WindowSettings;

// The codec list setters of the containers: for a video or audio codec they
// refill the settings window's lists and put its encoder controls on the
// codec's defaults. An entry is data, an ordered list of steps on named
// controls; one routine runs them. The setters write no record themselves:
// each step raises the control's handler, which stores unless
// Properties::dontChange is set.
namespace setCodecWindows {

enum class Verb {
    Rows,     // empty the list, add the rows of `text`; no row selected, a combo box keeps its text
    RowsNone, // empty the list
    Select,   // select row `number`
    Text,     // set the text of a field or combo box to `text`
    Value,    // set a slider to `number`
    Check,    // set a check box (`number` 1 on, 0 off)
    Enabled,  // enable (`number` 1) or disable (0)
};

// Rows in `text` are separated by "|"; "@Getter" stands for the localised
// text of that Translations getter, "=name" alone for a shared row list.
struct Step {
    const char *control;
    Verb verb;
    int number = 0;
    const char *text = "";
};

constexpr Step rows(const char *c, const char *list) { return {c, Verb::Rows, 0, list}; }
constexpr Step rowsNone(const char *c) { return {c, Verb::RowsNone, 0, ""}; }
constexpr Step select(const char *c, int row) { return {c, Verb::Select, row, ""}; }
constexpr Step text(const char *c, const char *t) { return {c, Verb::Text, 0, t}; }
constexpr Step value(const char *c, int v) { return {c, Verb::Value, v, ""}; }
constexpr Step check(const char *c, bool on) { return {c, Verb::Check, on ? 1 : 0, ""}; }
constexpr Step enabled(const char *c, bool on) { return {c, Verb::Enabled, on ? 1 : 0, ""}; }

using Steps = std::vector<Step>;
// The parts' steps one after another.
Steps join(std::initializer_list<Steps> parts);

// The shared row lists by name: "sizes" (34 rows), "bitrates" (10), "framerates" (10)
// and the shorter frame-rate, sample-rate, audio bitrate and channel lists.
QStringList sharedRows(const QString &name);
// The rows a Rows step adds, localised.
QStringList rowTexts(const char *list);

// Where steps land: the settings window, or a test's own controls.
class ControlTarget
{
public:
    virtual ~ControlTarget() = default;
    // The control of that name; throws when there is none.
    virtual QWidget *control(const QString &name) = 0;
    // Raises the control's handler for `event` ("Change", "TextChange",
    // "valueChanged", "Action"); `value` is a slider's new value.
    virtual void raise(QWidget *control, const QString &event, double value) = 0;
};

// The single settings window (made on first use).
class WindowTarget : public ControlTarget
{
public:
    explicit WindowTarget(WindowSettings &window) : m_window(window) {}
    QWidget *control(const QString &name) override;
    void raise(QWidget *control, const QString &event, double value) override;

private:
    WindowSettings &m_window;
};

// Runs one step: the control changes with its signals blocked, then its
// handler is raised once. False, with nothing changed, for a row out of
// range or a verb the control cannot take.
bool runStep(const Step &step, ControlTarget &target);
// Runs steps in order; stops at the first that fails and returns false.
bool runSteps(const Steps &steps, ControlTarget &target);

// A container's codec list: the rebuild of its extension and codec lists and
// one entry per codec, tried in order, the codec compared ignoring case.
struct CodecEntry {
    const char *codec;
    Steps steps;
};
struct ListSetter {
    Steps rebuild;
    std::vector<CodecEntry> entries;
};

// The frame every list setter shares: False when the selected item has no
// video (then nothing changes); else the rebuild when asked, the matching
// entry when there is one, and True unless a step failed.
bool runListSetter(const ListSetter &setter, const QString &codec, bool rebuild, ControlTarget &target);

// MOV: extensions ".mov", ".dv", 28 video codec rows, 26 entries.
const ListSetter &movVideo();
bool SetMOVSettingsVideo(const QString &videoCodec, bool rebuild);
bool SetMOVSettingsVideo(const QString &videoCodec, bool rebuild, ControlTarget &target);

} // namespace setCodecWindows
