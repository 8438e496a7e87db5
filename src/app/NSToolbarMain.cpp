#include "app/NSToolbarMain.h"

#include "app/ToolbarPictures.h"
#include "mainwindow/MainWindow.h"
#include "text/Translations.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>

namespace {

constexpr int kFixedSpaceWidth = 24;

void dim(QWidget *view)
{
    auto *effect = new QGraphicsOpacityEffect(view);
    effect->setOpacity(0.8);
    view->setGraphicsEffect(effect);
}

void showPicture(QToolButton *button, const QString &picture, QSize size)
{
    button->setIcon(ToolbarPictures::picture(picture));
    button->setIconSize(size);
}

// One item of the toolbar, in order.
struct ToolbarRow
{
    const char *identifier;
    QString (*label)();
    const char *toolTip;
    QWidget *(*makeView)(NSToolbarMain &bar);
    QAction *NSToolbarMain::*item;
    const char *spaceAfter;  // nullptr, or the identifier of the space that follows
};

template <class View, View *NSToolbarMain::*Field>
QWidget *make(NSToolbarMain &bar)
{
    return bar.*Field = new View;
}

QString fixedExtractSubtitles() { return QStringLiteral("Extract Subtitles"); }
QString fixedWatchFolder() { return QStringLiteral("Watch Folder"); }
QString labelAdd() { return Translations::ToolButton_Add(); }
QString labelRemoveAll() { return Translations::ToolButton_RemoveAll(); }
QString labelConvert() { return Translations::ToolButton_Convert(); }
QString labelMerge() { return Translations::ToolButton_Merge(); }
QString labelMakeISO() { return Translations::ToolButton_MakeISO(); }
QString labelToImages() { return Translations::ToolButton_toImages(); }
QString labelImagesTo() { return Translations::ToolButton_imageTo(); }
QString labelFFmpeg() { return Translations::Toolbutton_FFmpegInfo(); }

const ToolbarRow kRows[] = {
    {"add", labelAdd, "Add File", make<NSToolbarAddSegment, &NSToolbarMain::BtAdmin>,
     &NSToolbarMain::BtAdminItem, nullptr},
    {"RemoveAll", labelRemoveAll, "Remove all files from batch",
     make<NSToolbarRemoveButton, &NSToolbarMain::BtRemove>, &NSToolbarMain::BtRemoveItem, "space"},
    {"Converting", labelConvert, "Convert / Pause",
     make<NSToolbarConvertSegment, &NSToolbarMain::BtEditor>, &NSToolbarMain::BtEditorItem, "space"},
    {"Merge", labelMerge, "Merge all batch files", make<NSToolbarMergeButton, &NSToolbarMain::BtMERGE>,
     &NSToolbarMain::BtMergeItem, nullptr},
    {"MakeISO", labelMakeISO, "Create DVD .ISO File",
     make<NSToolbarMakeISOButton, &NSToolbarMain::BtMakeISO>, &NSToolbarMain::BtMakeISOItem, nullptr},
    {"to Images", labelToImages, "Export to Images",
     make<NSToolbarImageButton, &NSToolbarMain::BtImageExtract>, &NSToolbarMain::BtImageExtractItem, nullptr},
    {"Images to", labelImagesTo, "Export to Images to Movie",
     make<NSToolbarImagetoMovButton, &NSToolbarMain::BtImagetoMov>, &NSToolbarMain::BtImagetomovItem, nullptr},
    {"Extract Subtitles", fixedExtractSubtitles, "Extract Subtitles",
     make<NSToolbarExtractSubsButton, &NSToolbarMain::BtExtractSubs>, &NSToolbarMain::BtExtractSubsItem, nullptr},
    {"WatchFolder", fixedWatchFolder, "Watch Folder", make<NSToolbarWatchButton, &NSToolbarMain::BtWatch>,
     &NSToolbarMain::BtWatchItem, nullptr},
    {"FFmpeg", labelFFmpeg, "FFmpeg information", make<NSToolbarPlayButton, &NSToolbarMain::BtPlay>,
     &NSToolbarMain::BtPlayItem, "flexible"},
};

} // namespace

NSToolbarPushButton::NSToolbarPushButton(const QString &picture, QSize pictureSize) : mPicture(picture)
{
    setFixedSize(44, 23);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setStyleSheet(QStringLiteral(
        "QToolButton { background-color: rgb(51, 51, 51); border: 1px solid rgb(30, 30, 30);"
        " border-radius: 4px; }"
        "QToolButton:pressed { background-color: rgb(80, 80, 80); }"));
    dim(this);
    showPicture(this, picture, pictureSize);
    connect(this, &QToolButton::clicked, this, [this] { Event_Action(); });
}

NSToolbarAddSegment::NSToolbarAddSegment() : NSToolbarPushButton(QStringLiteral("adddark.pdf"), {18, 18}) {}
NSToolbarRemoveButton::NSToolbarRemoveButton()
    : NSToolbarPushButton(QStringLiteral("DeleteTemplatedark.pdf"), {16, 16}) {}
NSToolbarMergeButton::NSToolbarMergeButton() : NSToolbarPushButton(QStringLiteral("mergedark.png"), {22, 18}) {}
NSToolbarMakeISOButton::NSToolbarMakeISOButton()
    : NSToolbarPushButton(QStringLiteral("cdicondark.pdf"), {18, 18}) {}
NSToolbarImageButton::NSToolbarImageButton()
    : NSToolbarPushButton(QStringLiteral("Extracticon2dark.pdf"), {24, 22}) {}
NSToolbarImagetoMovButton::NSToolbarImagetoMovButton()
    : NSToolbarPushButton(QStringLiteral("Extracticondark.pdf"), {24, 24}) {}
NSToolbarExtractSubsButton::NSToolbarExtractSubsButton()
    : NSToolbarPushButton(QStringLiteral("ExtractSubtitlesButtondark.pdf"), {20, 20}) {}
NSToolbarWatchButton::NSToolbarWatchButton()
    : NSToolbarPushButton(QStringLiteral("WatchFolderIcon.pdf"), {24, 22}) {}
NSToolbarPlayButton::NSToolbarPlayButton() : NSToolbarPushButton(QStringLiteral("ffmpeglogo.pdf"), {18, 18}) {}

NSToolbarConvertSegment::NSToolbarConvertSegment()
{
    setFixedSize(90, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    const char *edges[2] = {"border-top-left-radius: 4px; border-bottom-left-radius: 4px;",
                            "border-top-right-radius: 4px; border-bottom-right-radius: 4px;"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(i == 0 ? QStringLiteral("ConvertSegment") : QStringLiteral("PauseSegment"));
        b->setFixedSize(36, 24);
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: rgb(58, 58, 58);"
                                        " border: 1px solid rgb(30, 30, 30); %1 }"
                                        "QToolButton:pressed { background-color: rgb(90, 90, 90); }")
                             .arg(QLatin1String(edges[i])));
        connect(b, &QToolButton::clicked, this, [this, i] { clicked(i); });
        layout->addWidget(b);
        mSegments[i] = b;
    }
    layout->addStretch();
    dim(this);
    setSegmentPicture(0, QStringLiteral("Playdark.pdf"), {20, 20});
    setSegmentPicture(1, QStringLiteral("Pausedark.pdf"), {18, 16});
}

void NSToolbarConvertSegment::setSegmentPicture(int segment, const QString &picture, QSize size)
{
    if (segment < 0 || segment > 1)
        return;
    mPictures[segment] = picture;
    showPicture(mSegments[segment], picture, size);
}

QString NSToolbarConvertSegment::segmentPicture(int segment) const
{
    return segment >= 0 && segment <= 1 ? mPictures[segment] : QString();
}

QToolButton *NSToolbarConvertSegment::segmentButton(int segment) const
{
    return segment >= 0 && segment <= 1 ? mSegments[segment] : nullptr;
}

void NSToolbarConvertSegment::clicked(int segment)
{
    mSelected = segment;
    Event_Action();
    mSelected = -1;  // momentary: nothing stays selected
}

NSToolbarMain::NSToolbarMain()
{
    setObjectName(QStringLiteral("morvane_mainToolbar"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);  // no customisation
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setStyleSheet(QStringLiteral("QToolBar#morvane_mainToolbar { background-color: rgb(40, 40, 40);"
                                 " border: none; padding: 6px; spacing: 6px; }"));

    for (const ToolbarRow &row : kRows) {
        QWidget *view = row.makeView(*this);
        const QString identifier = QString::fromLatin1(row.identifier);
        const QString label = row.label();
        view->setToolTip(QString::fromLatin1(row.toolTip));
        QAction *item = addWidget(view);
        item->setObjectName(identifier);
        item->setText(label);
        item->setIconText(label);  // the palette label
        item->setToolTip(QString::fromLatin1(row.toolTip));
        this->*row.item = item;
        mItems.insert(identifier, item);
        ItemIdentifiers.append(identifier);
        if (!row.spaceAfter)
            continue;
        auto *space = new QWidget;
        const bool flexible = qstrcmp(row.spaceAfter, "flexible") == 0;
        if (flexible)
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            space->setFixedWidth(kFixedSpaceWidth);
        addWidget(space);
        ItemIdentifiers.append(flexible ? NSToolbarFlexibleSpaceItemIdentifier : NSToolbarSpaceItemIdentifier);
    }
}

QAction *NSToolbarMain::itemForItemIdentifier(const QString &identifier, bool) const
{
    return mItems.value(identifier, nullptr);
}

QList<QWidget *> NSToolbarMain::authoringLockedItems() const
{
    return {BtEditor, BtRemove, BtMERGE, BtImageExtract, BtImagetoMov, BtMakeISO, BtAdmin, BtExtractSubs};
}

void NSToolbarMain::setAuthoringItemsEnabled(bool enabled)
{
    for (QWidget *view : authoringLockedItems())
        view->setEnabled(enabled);
}

NSToolbarMain *installMainToolbar(MainWindow *window)
{
    if (auto *existing = window->findChild<NSToolbarMain *>())
        return existing;
    auto *bar = new NSToolbarMain;
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

NSToolbarMain *MainToolbar()
{
    return installMainToolbar(MainWindow::instance());
}
