#pragma once
#include <QToolBar>

class QAction;

// The preferences window's toolbar: six push buttons that switch its pages.
// The window tells a click apart by the button's name (actionTriggered).
class Toolbar1 : public QToolBar
{
    Q_OBJECT
public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *ToolItemGeneral = nullptr;
    QAction *ToolItemConvert = nullptr;
    QAction *ToolItemFFmpegManager = nullptr;
    QAction *ToolItemPresetManager = nullptr;
    QAction *ToolItemWatchFolder = nullptr;
    QAction *ToolItemCheckUpdate = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
