#pragma once
#include "engine/JobOutcome.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// The authoring panes' controls by name; one not made yet is made in a plain
// form at the given row, so a writer never meets a missing control.
namespace PaneControls {
QLabel *label(QWidget *pane, const QString &name, int row);
QProgressBar *progressBar(QWidget *pane, const QString &name, int row);
QLineEdit *lineEdit(QWidget *pane, const QString &name, int row);
QPushButton *pushButton(QWidget *pane, const QString &name, int row);
QCheckBox *checkBox(QWidget *pane, const QString &name, int row);

// Tick display of the disc and images-to-movie panes.
void showDiscProgress(QWidget *pane, qint64 maximum, qint64 value, const QString &elapsed, const QString &left,
                      const QString &size);
void showImagesProgress(QWidget *pane, qint64 maximum, qint64 frames);
QString imageSourceEnd(QWidget *pane);
// After the job: the bar at 0 (the labels keep their texts). The images pane
// shows its cancel button; its bar goes to 0 after a success, to 0 and hidden
// after a cancel, and keeps its last value after an error.
void leaveDiscPane(QWidget *pane);
void leaveImagesPane(QWidget *pane, JobOutcome outcome);
} // namespace PaneControls
