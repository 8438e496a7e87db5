#include "authoring/ContainerControlMerging.h"

#include "app/AppHooks.h"
#include "authoring/PaneTable.h"
#include "command/BuildInputs.h"
#include "engine/EngineHooks.h"
#include "engine/JobStarters.h"
#include "mainwindow/Neighbours.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

using P = PaneControl;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

const PaneControl kControls[] = {
    {P::Group, "GroupBox1", "", {0, 0, 708, 424}},
    {P::Label, "LabelTimeLeft", "", {596, 310, 48, 20}},
    {P::Button, "HUDButtonStartMakeISO", "", {564, 386, 120, 20}},
    {P::Button, "HUDButtonCancelMakeISO", "", {433, 386, 120, 20}},
    {P::Label, "LabelFileSize", "", {197, 336, 371, 20}},
    {P::Progress, "MergeProgressBar", "", {156, 309, 411, 20}},
    {P::Label, "LabelTimeElapsed", "", {72, 309, 66, 20}, true, true, false, kCentre},
    {P::Button, "HUDButtonStopMakeISO", "", {565, 354, 119, 20}},
    {P::Label, "mergeFilesLabel", "FIles to merge :", {409, 20, 204, 22}},
    {P::Label, "StartText391112", "Files to merge", {263, 20, 134, 22}, true, true, false, kCentre},
    {P::Label, "mergeVideoCodecLabel", "Resolution :", {409, 48, 258, 22}},
    {P::Label, "StartText391113", "Video Codec", {264, 48, 133, 22}, true, true, false, kCentre},
    {P::Label, "mergerresolutionLabel", "Resolution :", {409, 76, 258, 22}},
    {P::Label, "StartText3911", "Resolution", {263, 76, 134, 22}, true, true, false, kCentre},
    {P::Label, "mergeFPSLabel", "Resolution :", {409, 104, 258, 22}},
    {P::Label, "StartText39111", "Frame Per Second (FPS)", {224, 104, 172, 22}, true, true, false, kCentre},
    {P::Label, "mergeAudioCodecLabel", "Resolution :", {409, 132, 258, 22}},
    {P::Label, "StartText3911131", "Audio Codec", {263, 132, 133, 22}, true, true, false, kCentre},
    {P::Button, "HUDButtonStartMakeISO1111", "Choose Format", {409, 226, 153, 20}, true, false},
    {P::Check, "MergingSameFormatAsSource", "", {409, 194, 290, 20}, true, true, true},
    {P::Popup, "MergeModeOptions", "No re-encode (Concat passthru)|Re-encode (Complex Filter)", {409, 165, 258, 20}},
    {P::Label, "StartText391111", "Merge Mode", {286, 166, 111, 18}, true, true, false, kCentre},
    {P::Label, "StartText391114", "Format", {285, 194, 111, 18}, true, true, false, kCentre},
    {P::Check, "MergingCopySubtitles", "Merge Subtitles", {409, 248, 290, 20}, true, true, true},
    {P::Check, "MergingCopyAllStreams", "Include All Streams", {409, 276, 290, 20}, true, true, false},
};

// The controls shown while a merge runs, and those usable only before.
const char *const kRunningShown[] = {"HUDButtonStopMakeISO", "MergeProgressBar", "LabelTimeElapsed", "LabelTimeLeft",
                                     "LabelFileSize"};
const char *const kIdleShown[] = {"HUDButtonCancelMakeISO", "HUDButtonStartMakeISO"};
const char *const kOptions[] = {"MergeModeOptions", "MergingSameFormatAsSource", "HUDButtonStartMakeISO1111"};

} // namespace

ContainerControlMerging::ContainerControlMerging(QWidget *parent) : AuthoringPane(parent)
{
    resize(708, 424);
    setFocusPolicy(Qt::NoFocus);
    buildPane(this, kControls);
    control<QPushButton>("HUDButtonStartMakeISO")->setDefault(true);
    connect(control<QPushButton>("HUDButtonStartMakeISO"), &QPushButton::clicked, this,
            &ContainerControlMerging::HUDButtonStartMakeISO_Action);
    connect(control<QPushButton>("HUDButtonCancelMakeISO"), &QPushButton::clicked, this,
            &ContainerControlMerging::HUDButtonCancelMakeISO_Action);
    connect(control<QPushButton>("HUDButtonStopMakeISO"), &QPushButton::clicked, this,
            &ContainerControlMerging::HUDButtonStopMakeISO_Action);
    connect(control<QPushButton>("HUDButtonStartMakeISO1111"), &QPushButton::clicked, this,
            &ContainerControlMerging::HUDButtonStartMakeISO1111_Action);
    connect(control<QCheckBox>("MergingSameFormatAsSource"), &QCheckBox::clicked, this,
            &ContainerControlMerging::MergingSameFormatAsSource_Action);
    for (const char *name : {"MergingCopySubtitles", "MergingCopyAllStreams"})
        connect(control<QCheckBox>(name), &QCheckBox::toggled, this, &ContainerControlMerging::keepParameters);
    keepParameters();
}

void ContainerControlMerging::keepParameters()
{
    EncodeFunctions::mergeParameters.MergingCopySubtitles = control<QCheckBox>("MergingCopySubtitles")->isChecked();
    EncodeFunctions::mergeParameters.MergingCopyAllStreams = control<QCheckBox>("MergingCopyAllStreams")->isChecked();
}

void ContainerControlMerging::HUDButtonStartMakeISO_Action()
{
    if (Properties::batchList.isEmpty() || !Properties::batchList.at(0)->sourcePath)
        return;
    const std::shared_ptr<batchObject> first = Properties::batchList.at(0);
    const QString start = EncodeFunctions::PrefOutputFolderSameAsSource
                              ? first->sourcePath->nativePath()
                              : (Properties::OutputPath ? Properties::OutputPath->nativePath() : QDir::homePath());
    const QString chosen = PaneDialogs::askSaveFile(QStringLiteral("Merging"), QStringLiteral("Choose a file name."),
                                                    PaneDialogs::suggestedName(first->sourcePath->name(), QStringLiteral("-merged")),
                                                    start);
    if (chosen.isEmpty())
        return;
    first->outputFile = makeFileRef(PaneDialogs::withExtension(chosen, first->EncodeFileExtension));
    const bool started = control<QComboBox>("MergeModeOptions")->currentIndex() == 1
        ? EncodeFunctions::startEncodingMergeComplexFilter(0)
        : EncodeFunctions::startEncodingMergeConcat(0);
    if (started)
        Functions::forgetPaneSettings();
    for (const char *name : kIdleShown)
        control(name)->hide();
    for (const char *name : kRunningShown)
        control(name)->show();
    for (const char *name : kOptions)
        control(name)->setEnabled(false);
}

void ContainerControlMerging::HUDButtonStopMakeISO_Action() { stopItemZero(); }

void ContainerControlMerging::HUDButtonCancelMakeISO_Action()
{
    cancelPane(control<QProgressBar>("MergeProgressBar"));
}

void ContainerControlMerging::HUDButtonStartMakeISO1111_Action()
{
    Properties::selectedBatch = 0;
    // The menu drops down from the button, wherever the panel sits on screen.
    QWidget *button = control("HUDButtonStartMakeISO1111");
    const QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    Hooks::call(Neighbours::Show_Codec_Menu, qint64(1), qint64(at.x()), qint64(at.y()));
    Hooks::call(JobStarters::hooks().invalidateRow, qint64(0));
}

void ContainerControlMerging::MergingSameFormatAsSource_Action()
{
    control("HUDButtonStartMakeISO1111")->setEnabled(!control<QCheckBox>("MergingSameFormatAsSource")->isChecked());
    Hooks::call(AppHooks::checkContainerSettings);
}

void ContainerControlMerging::ready()
{
    QWidget *stop = control("HUDButtonStopMakeISO");
    stop->move(control("HUDButtonStartMakeISO")->pos());
    for (const char *name : kIdleShown)
        control(name)->show();
    for (const char *name : kRunningShown)
        control(name)->hide();
    control("MergeModeOptions")->setEnabled(true);
    control("MergingSameFormatAsSource")->setEnabled(true);
    control("HUDButtonStartMakeISO1111")->setEnabled(!control<QCheckBox>("MergingSameFormatAsSource")->isChecked());
}

void ContainerControlMerging::showProgress(qint64 maximum, qint64 value, const QString &elapsed, const QString &left,
                                           const QString &size)
{
    static const char *const names[4] = {"MergeProgressBar", "LabelTimeElapsed", "LabelTimeLeft", "LabelFileSize"};
    showJobProgress(this, names, maximum, value, elapsed, left, size);
}

void ContainerControlMerging::reset() { control<QProgressBar>("MergeProgressBar")->setValue(0); }
