#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

// One control of an authoring pane, a row of the pane's table.
struct PaneControl
{
    enum Kind { Group, Label, Button, Check, Popup, Progress, Text, Combo };  // Combo: editable
    Kind kind;
    const char *name;
    const char *text;       // caption, or the popup's rows joined by '|'
    QRect at;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int row = 0;            // the popup's chosen row
    bool onPane = false;    // directly on the pane, not in the group box
    const char *look = "";  // a label's style sheet in place of plain white text
};

// Builds every row into pane, in table order (which is also the tab order of
// the focusable ones); a caption the table leaves empty is the control's
// localised text (Start, Stop, Cancel and the options that have one).
void buildPane(QWidget *pane, std::span<const PaneControl> rows);

// An authoring pane: its controls reached by name.
class AuthoringPane : public QWidget
{
public:
    using QWidget::QWidget;
    template<class T = QWidget>
    T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }
};

class QProgressBar;

// Cancel of an authoring pane waiting for Start: the pane's bar back to 0, the
// toolbar usable again and the batch list shown; no item or job is touched.
void cancelPane(QProgressBar *bar);

// The disc panes' two looks (their controls share names): running hides Start
// and Cancel and shows Stop, the bar and the three job labels; idle the reverse.
void showDiscLook(QWidget *pane, bool running);

// Stop of a running merge or disc job: cancel asked of batch item 0, where it runs.
void stopItemZero();

// The job monitor's figures on a pane: bar maximum and value, the three texts.
void showJobProgress(QWidget *pane, const char *const names[4], qint64 maximum, qint64 value,
                     const QString &elapsed, const QString &left, const QString &size);

// The save dialog of the authoring panes; tests put their own answer here.
// Empty result: the user cancelled.
namespace PaneDialogs {
inline std::function<QString(const QString &title, const QString &prompt, const QString &suggested,
                             const QString &startFolder)> saveFile;
QString askSaveFile(const QString &title, const QString &prompt, const QString &suggested,
                    const QString &startFolder);
// A yes/no question; tests put their own answer here.
inline std::function<bool(const QString &question)> confirm;
bool askYesNo(const QString &question);
// The first source's name before its last dot, then suffix ("-merged"); a name
// without a dot stays as it is; "/ " is taken out.
QString suggestedName(const QString &sourceName, const QString &suffix);
// chosen, with extension added unless it already ends in it.
QString withExtension(const QString &chosen, const QString &extension);
// The disc image of a disc pane's Start: the save dialog on the Desktop with
// batch item 0's name and suffix suggested, ".iso" added once, an existing
// image replaced only after a question. Empty: nothing chosen.
QString chooseImageFile(const QString &title, const QString &suffix);
} // namespace PaneDialogs
