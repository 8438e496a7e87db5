#pragma once
#include "authoring/PaneTable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The merge page: what the batch items share, the merge options, and Start,
// Stop and Cancel of the merge job on batch item 0. Controls by name.
class ContainerControlMerging : public AuthoringPane
{
    Q_OBJECT
public:
    explicit ContainerControlMerging(QWidget *parent = nullptr);

    void HUDButtonStartMakeISO_Action();
    void HUDButtonStopMakeISO_Action();
    void HUDButtonCancelMakeISO_Action();
    void HUDButtonStartMakeISO1111_Action();
    void MergingSameFormatAsSource_Action();
    // Brought up for a merge: Start and Cancel, no progress, options usable.
    void ready();
    // The job's monitor: bar, times and size.
    void showProgress(qint64 maximum, qint64 value, const QString &elapsed, const QString &left, const QString &size);
    void reset();

private:
    void keepParameters();
};
