#include "app/Toolbar1.h"

#include "app/ToolbarPictures.h"

#include <QAction>
#include <QEvent>

Toolbar1::Toolbar1(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));

    const struct { QAction *Toolbar1::*field; const char *name; const char *caption; const char *picture; } rows[] = {
        {&Toolbar1::ToolItemGeneral, "ToolItemGeneral", "General", "GeneralPreferences.png"},
        {&Toolbar1::ToolItemConvert, "ToolItemConvert", "Convert", "convertsets.png"},
        {&Toolbar1::ToolItemFFmpegManager, "ToolItemFFmpegManager", "FFmpeg Manager", "ffmpegtb.png"},
        {&Toolbar1::ToolItemPresetManager, "ToolItemPresetManager", "Preset Manager", "Manager-icon.png"},
        {&Toolbar1::ToolItemWatchFolder, "ToolItemWatchFolder", "Watch Folder", "watchfolder.png"},
        {&Toolbar1::ToolItemCheckUpdate, "ToolItemCheckUpdate", "Check Update", "Software_Update_icon.png"},
    };
    for (const auto &row : rows) {
        auto *button = new QAction(ToolbarPictures::picture(QString::fromLatin1(row.picture)),
                                   QString::fromLatin1(row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setEnabled(true);
        button->setCheckable(false);  // push style: nothing stays pressed
        addAction(button);
        this->*row.field = button;
        // A button shows no tool tip (Qt would show its caption otherwise).
        if (QWidget *view = widgetForAction(button))
            view->installEventFilter(this);
    }
}

bool Toolbar1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}
