#include "authoring/PaneControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace PaneControls {

namespace {

template <typename T>
T *control(QWidget *pane, const QString &name, int row, int width)
{
    auto *c = pane->findChild<T *>(name);
    if (!c) {
        c = new T(pane);
        c->setObjectName(name);
        c->setGeometry(20, 20 + row * 26, width, 22);
        c->show();
    }
    return c;
}

} // namespace

QLabel *label(QWidget *pane, const QString &name, int row) { return control<QLabel>(pane, name, row, 500); }
QProgressBar *progressBar(QWidget *pane, const QString &name, int row)
{
    return control<QProgressBar>(pane, name, row, 500);
}
QLineEdit *lineEdit(QWidget *pane, const QString &name, int row) { return control<QLineEdit>(pane, name, row, 120); }
QPushButton *pushButton(QWidget *pane, const QString &name, int row) { return control<QPushButton>(pane, name, row, 120); }
QCheckBox *checkBox(QWidget *pane, const QString &name, int row) { return control<QCheckBox>(pane, name, row, 300); }

void showDiscProgress(QWidget *pane, qint64 maximum, qint64 value, const QString &elapsed, const QString &left,
                      const QString &size)
{
    QProgressBar *bar = progressBar(pane, QStringLiteral("MakeIsoProgressBar"), 7);
    bar->setMaximum(int(maximum));
    bar->setValue(int(value));
    label(pane, QStringLiteral("LabelTimeElapsed1"), 8)->setText(elapsed);
    label(pane, QStringLiteral("LabelTimeLeft1"), 9)->setText(left);
    label(pane, QStringLiteral("LabelFileSize1"), 10)->setText(size);
}

void showImagesProgress(QWidget *pane, qint64 maximum, qint64 frames)
{
    QProgressBar *bar = progressBar(pane, QStringLiteral("ITMProgressBar"), 7);
    bar->setMaximum(int(maximum));
    bar->setValue(int(frames));
}

QString imageSourceEnd(QWidget *pane) { return lineEdit(pane, QStringLiteral("ImageSourceEnd"), 1)->text(); }

void leaveDiscPane(QWidget *pane) { progressBar(pane, QStringLiteral("MakeIsoProgressBar"), 7)->setValue(0); }

void leaveImagesPane(QWidget *pane, JobOutcome outcome)
{
    QProgressBar *bar = progressBar(pane, QStringLiteral("ITMProgressBar"), 7);
    if (outcome != JobOutcome::Error)
        bar->setValue(0);
    if (outcome == JobOutcome::Cancel)
        bar->hide();
    pushButton(pane, QStringLiteral("imageStartButton1"), 8)->show();
}

} // namespace PaneControls
