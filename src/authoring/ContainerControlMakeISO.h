#pragma once
#include "authoring/PaneTable.h"

// The DVD image page: what the batch items share, the disc options, and the
// job's Start, Stop and Cancel. Controls by name.
class ContainerControlMakeISO : public AuthoringPane
{
    Q_OBJECT
public:
    explicit ContainerControlMakeISO(QWidget *parent = nullptr);

    void HUDButtonCancelMakeISO1_Action();
    void HUDButtonStopMakeISO1_Action();
    void HUDButtonStartMakeISO1_Action();
    // Start and cancel shown, stop hidden on the start button's place, progress
    // hidden, options enabled.
    void ready();
    // The TV standard, carried into the settings window's target, size and rate.
    void VideoDVDPALNTSC_Change();
    // The starter's reading of the options.
    struct Choices
    {
        bool removeVOBFiles;
        int palNtscRow, aspectRow, chaptersRow;
    };
    Choices choices() const;
};
