#pragma once
#include "settings/LayoutRow.h"
#include "settings/SettingsHandlers.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

class QStackedWidget;
class QVariantAnimation;

// A layout row that cannot be built, or a control looked up under a name it
// does not have or as a class it is not. The layout is constant data, so this
// only ever means a wrong table or a wrong lookup.
class SettingsLayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-item settings window: one dark panel 450 wide whose page panel
// PagePanel1 shows one section of the selected item's settings at a time.
// Every control is built from the layout rows when the window is made and is
// reached by its name; a close only hides the window.
class WindowSettings : public QWidget
{
    Q_OBJECT
public:
    // The single instance, made (hidden) on first use, or finished at once when
    // buildInSlices() started it. A layout failure propagates and leaves no
    // instance behind.
    static WindowSettings *instance();
    // True once the single instance is made and complete.
    static bool exists();
    // Starts making the single instance a few controls at a time between other
    // events (no slice much over kSliceMs), so the window is ready when first
    // asked for without stalling the program; nothing when it exists.
    static void buildInSlices();
    static constexpr int kSliceMs = 8;
    // All controls are built and their opening handlers have run.
    bool isComplete() const { return mComplete; }

    // Use instance(); a separate window is only for tests, which may also
    // build one from tables of their own.
    explicit WindowSettings(QWidget *parent = nullptr);
    explicit WindowSettings(std::span<const std::span<const SettingsLayout::LayoutRow>> tables,
                            QWidget *parent = nullptr);
    ~WindowSettings() override;

    // Selects a row of the popup or combo box of that name, running its change
    // handler; a row the list does not have selects nothing.
    void selectRow(const QString &name, qint64 row);
    // The control of that name, or null.
    QWidget *find(const QString &name) const { return mControls.value(name); }

    // The control of that name as its class; throws SettingsLayoutError when
    // there is none or it is of another class.
    template <class T> T *control(const QString &name) const
    {
        QWidget *w = find(name);
        if (!w)
            throw SettingsLayoutError("WindowSettings: no control " + name.toStdString());
        T *typed = qobject_cast<T *>(w);
        if (!typed)
            throw SettingsLayoutError("WindowSettings: " + name.toStdString() + " is a " +
                                      w->metaObject()->className());
        return typed;
    }

    QStackedWidget *PagePanel1() const;

    // Width and height of the content; the only way the size changes. A shown
    // window animates to it, a hidden one takes it at once.
    void ResizeWindow(int width, int height);

    // Proposes the Video page's bitrate from frame size, frame rate and the
    // bitrate preset (or the source's own bitrate for "Same as Source").
    void updateVideoBitrateInWindowSettings();

    // The row a control was built from, or null.
    const SettingsLayout::LayoutRow *layoutRow(const QString &name) const { return mRows.value(name); }
    QStringList controlNames() const;  // in creation order
    // Every control event that a row binds, as handler names in creation order.
    QStringList boundMethods() const { return mBoundMethods; }

    // Runs the handler registered for `control`'s `event`; false when none is.
    bool raiseEvent(QWidget *control, const QString &event, SettingsHandlers::EventArgs &args);

    // Every close request but the application's quit: writes the chapter file
    // of the item shown when the Chapters page is shown, then hides. A write that fails keeps
    // the window open. True: the close is cancelled.
    bool Event_CancelClose(bool appQuitting);

    // Time spent building the window and its controls, and the longest slice of
    // a build made in slices.
    qint64 buildNanoseconds() const { return mBuildNs; }
    qint64 longestSliceNanoseconds() const { return mLongestSliceNs; }

    // The Qt class a row of this kind builds.
    static const char *className(SettingsLayout::Kind kind);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Sliced {};
    WindowSettings(Sliced, std::span<const std::span<const SettingsLayout::LayoutRow>> tables);
    void Layout();
    void connectQuit();  // the quit's flag and pending edits
    // Sorts and checks the rows; buildRows then takes the build's steps (every
    // row, the tab order, each opening handler, the built handlers) until the
    // budget is spent, or all of them for a budget below 0.
    void CreateControls(std::span<const std::span<const SettingsLayout::LayoutRow>> tables);
    void buildRows(qint64 budgetNs);
    void buildStep();
    void buildNextSlice();
    void build(const SettingsLayout::LayoutRow &row);
    QWidget *make(const SettingsLayout::LayoutRow &row, QWidget *parent);
    void apply(QWidget *w, const SettingsLayout::LayoutRow &row);
    void bind(QWidget *w, const SettingsLayout::LayoutRow &row);
    QWidget *parentFor(const SettingsLayout::LayoutRow &row, QPoint *offset) const;
    void setTabOrders();

    QHash<QString, QWidget *> mControls;
    QHash<QString, const SettingsLayout::LayoutRow *> mRows;
    QList<const SettingsLayout::LayoutRow *> mOrder;
    QHash<QString, QPoint> mPanelOffsets;  // page panels' places on the window
    struct Filtered {
        QString name;
        quint8 events = 0;
    };
    QHash<QObject *, Filtered> mFiltered;  // controls with focus, key or mouse handlers
    QStringList mBoundMethods;
    QList<QPair<QWidget *, QString>> mOpenHandlers;
    QList<const SettingsLayout::LayoutRow *> mPending;  // every row, in creation order
    qsizetype mNext = 0;                                 // the next step of the build
    bool mComplete = false;
    bool mInSlice = false;
    qint64 mBuildNs = 0;
    qint64 mLongestSliceNs = 0;
    bool mQuitting = false;
    QVariantAnimation *mResize = nullptr;  // a shown window's resize
};
