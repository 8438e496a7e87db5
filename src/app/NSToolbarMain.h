#pragma once
#include <QSize>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

class QAction;
class MainWindow;

// A dark picture button of the main toolbar: 44 x 23, untitled, untinted
// picture. A click runs the item's command (Event_Action).
class NSToolbarPushButton : public QToolButton
{
    Q_OBJECT
public:
    NSToolbarPushButton(const QString &picture, QSize pictureSize);
    QString pictureName() const { return mPicture; }
    virtual void Event_Action() = 0;

private:
    QString mPicture;
};

#define MORVANE_TOOLBAR_BUTTON(Name)                         \
    class Name : public NSToolbarPushButton                  \
    {                                                        \
    public:                                                  \
        Name();                                              \
        void Event_Action() override;                        \
    };

MORVANE_TOOLBAR_BUTTON(NSToolbarAddSegment)        // add files
MORVANE_TOOLBAR_BUTTON(NSToolbarRemoveButton)      // remove all
MORVANE_TOOLBAR_BUTTON(NSToolbarMergeButton)       // merge
MORVANE_TOOLBAR_BUTTON(NSToolbarMakeISOButton)     // DVD image
MORVANE_TOOLBAR_BUTTON(NSToolbarImageButton)       // movie to images
MORVANE_TOOLBAR_BUTTON(NSToolbarImagetoMovButton)  // images to movie
MORVANE_TOOLBAR_BUTTON(NSToolbarExtractSubsButton) // extract subtitles
MORVANE_TOOLBAR_BUTTON(NSToolbarWatchButton)       // watch folder
MORVANE_TOOLBAR_BUTTON(NSToolbarPlayButton)        // ffmpeg information
#undef MORVANE_TOOLBAR_BUTTON

// Two momentary segments: 0 converts or stops the batch, 1 pauses or resumes.
class NSToolbarConvertSegment : public QWidget
{
    Q_OBJECT
public:
    NSToolbarConvertSegment();

    // The segment being clicked while Event_Action runs; -1 otherwise.
    int selectedSegment() const { return mSelected; }
    void setSegmentPicture(int segment, const QString &picture, QSize size);
    QString segmentPicture(int segment) const;
    QToolButton *segmentButton(int segment) const;
    void Event_Action();

    // Shows the usual pictures again and leaves the paused state once nothing
    // encodes; the job controller calls it when a job has ended.
    void clearPausedWhenIdle();
    // Continues stopped ffmpeg processes and leaves the paused state.
    void resume();

private:
    void clicked(int segment);
    QToolButton *mSegments[2] = {nullptr, nullptr};
    QString mPictures[2];
    int mSelected = 0;
};

// The main window's toolbar: ten command items in a fixed order, icon only,
// not customisable and never saved.
class NSToolbarMain : public QToolBar
{
    Q_OBJECT
public:
    NSToolbarMain();

    NSToolbarAddSegment *BtAdmin = nullptr;
    NSToolbarRemoveButton *BtRemove = nullptr;
    NSToolbarConvertSegment *BtEditor = nullptr;
    NSToolbarMergeButton *BtMERGE = nullptr;
    NSToolbarMakeISOButton *BtMakeISO = nullptr;
    NSToolbarImageButton *BtImageExtract = nullptr;
    NSToolbarImagetoMovButton *BtImagetoMov = nullptr;
    NSToolbarExtractSubsButton *BtExtractSubs = nullptr;
    NSToolbarWatchButton *BtWatch = nullptr;
    NSToolbarPlayButton *BtPlay = nullptr;

    QAction *BtAdminItem = nullptr;
    QAction *BtRemoveItem = nullptr;
    QAction *BtEditorItem = nullptr;
    QAction *BtMergeItem = nullptr;
    QAction *BtMakeISOItem = nullptr;
    QAction *BtImageExtractItem = nullptr;
    QAction *BtImagetomovItem = nullptr;
    QAction *BtExtractSubsItem = nullptr;
    QAction *BtWatchItem = nullptr;
    QAction *BtPlayItem = nullptr;

    static inline const QString NSToolbarSpaceItemIdentifier = QStringLiteral("NSToolbarSpaceItem");
    static inline const QString NSToolbarFlexibleSpaceItemIdentifier =
        QStringLiteral("NSToolbarFlexibleSpaceItem");

    QStringList ItemIdentifiers;  // the default set, in toolbar order
    QStringList AllowEdit;        // allowed identifiers: none

    QAction *itemForItemIdentifier(const QString &identifier, bool willBeInserted = false) const;
    QStringList toolbarDefaultItemIdentifiers() const { return ItemIdentifiers; }
    QStringList toolbarAllowedItemIdentifiers() const { return AllowEdit; }

    // The views that merging and disc images switch off while they run: all but
    // ffmpeg information and the watch folder.
    QList<QWidget *> authoringLockedItems() const;
    void setAuthoringItemsEnabled(bool enabled);

private:
    QHash<QString, QAction *> mItems;
};

// The toolbar of the main window, made and added to the window on first use.
NSToolbarMain *MainToolbar();
// Adds the main toolbar to the window unless it has one.
NSToolbarMain *installMainToolbar(MainWindow *window);
