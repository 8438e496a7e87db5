#pragma once
#include "authoring/PaneTable.h"
#include "engine/JobStarters.h"

// The Blu-ray image page: what the batch items share, the disc options, and
// the job's Start, Stop and Cancel on batch item 0. Controls by name. No
// command shows its page yet, and a started job ends in failure: nothing here
// authors a Blu-ray image.
class ContainerControlMakeBLURAY : public AuthoringPane
{
    Q_OBJECT
public:
    explicit ContainerControlMakeBLURAY(QWidget *parent = nullptr);

    // Frame size and TV standard, carried into the selected item through the
    // settings window's own controls and handlers.
    void VideoBLURAYRESOLUTION_Change();
    void VideoBlurayPALNTSC_Change();
    void HUDButtonCancelMakeISO1_Action();
    void HUDButtonStartMakeISO1_Action();
    void HUDButtonStopMakeISO1_Action();
    // Start and Cancel shown; Stop, the bar and the job labels hidden.
    void ready();
    // The starter's reading of the popups.
    JobStarters::DiscPanelChoices choices() const;

protected:
    // Brought up again after a job or a dropped start: the idle look, unless
    // item 0's Blu-ray job still runs.
    void showEvent(QShowEvent *event) override;
};
