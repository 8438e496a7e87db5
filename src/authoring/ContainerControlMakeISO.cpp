#include "authoring/ContainerControlMakeISO.h"

#include "authoring/PaneTable.h"
#include "app/AppHooks.h"
#include "command/EncodeFunctions.h"
#include "engine/JobStarters.h"
#include "model/ItemCopies.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

using P = PaneControl;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

const PaneControl kControls[] = {
    {P::Group, "GroupBox1", "", {0, 0, 708, 424}},
    {P::Label, "mergeAudioCodecLabel1", "Resolution :", {400, 131, 244, 22}},
    {P::Label, "StartText39111311", "Audio Codec", {255, 131, 133, 22}, true, true, false, kCentre},
    {P::Label, "mergeFPSLabel1", "Resolution :", {400, 104, 246, 22}},
    {P::Label, "StartText391115", "Frames Per Second (FPS)", {211, 104, 177, 22}, true, true, false, kCentre},
    {P::Label, "mergerresolutionLabel1", "Resolution :", {400, 76, 246, 22}},
    {P::Label, "StartText391114", "Video Size", {255, 76, 134, 22}, true, true, false, kCentre},
    {P::Label, "mergeVideoCodecLabel1", "Resolution :", {400, 48, 245, 22}},
    {P::Label, "StartText3911132", "Video Codec", {256, 48, 133, 22}, true, true, false, kCentre},
    {P::Label, "mergeFilesLabel1", "FIles to merge :", {400, 20, 204, 22}},
    {P::Label, "StartText3911121", "Files to add", {255, 20, 134, 22}, true, true, false, kCentre},
    {P::Check, "VideoDVDRemoveVOBfiles", "", {398, 313, 303, 21}, true, true, true},
    {P::Check, "VideoDVDWriting", "", {398, 288, 300, 20}},
    {P::Popup, "VideoDVDChapters", "None|Every 5 minutes|Every 10 minutes", {399, 256, 186, 20}},
    {P::Label, "StartText391", "Create Chapters", {211, 252, 176, 22}, true, true, false, kCentre},
    {P::Popup, "VideoDVDBorders", "None|Auto Padding|Auto Cropping", {399, 225, 186, 20}, true, true, false, kLeft, 1},
    {P::Label, "StartText39112", "Borders", {211, 221, 176, 22}, true, true, false, kCentre},
    {P::Popup, "VideoDVDSARForce", "16:9|4:3|Full Resolution|Panavision 2.35:1", {399, 195, 186, 20}},
    {P::Label, "StartText3911141", "Aspect Ratio", {211, 193, 176, 22}, true, true, false, kCentre},
    {P::Popup, "VideoDVDPALNTSC", "25fps PAL|23.97fps NTSC|29.97fps NTSC", {399, 167, 186, 20}},
    {P::Label, "StartText39111411", "Format", {211, 165, 176, 22}, true, true, false, kCentre},
    {P::Button, "HUDButtonCancelMakeISO1", "", {438, 392, 120, 20}},
    {P::Button, "HUDButtonStartMakeISO1", "", {568, 392, 120, 20}},
    {P::Button, "HUDButtonStopMakeISO1", "", {568, 364, 120, 20}, false},
    {P::Label, "LabelFileSize1", "", {104, 381, 366, 20}, true, true, false, kLeft, 0, true},
    {P::Label, "LabelTimeElapsed1", "", {20, 354, 66, 20}, true, true, false, kCentre, 0, true},
    {P::Label, "LabelTimeLeft1", "", {482, 354, 66, 20}, true, true, false, kLeft, 0, true},
    {P::Progress, "MakeIsoProgressBar", "", {104, 354, 366, 20}, false, true, false, kLeft, 0, true},
};

// What a standard's word in the popup's text selects in the settings window
// (the rows of the VOB lists).
struct StandardRows
{
    const char *word;
    qint64 target, resolution;
};
const StandardRows kStandards[] = {{"PAL", 1, 5}, {"NTSC", 2, 4}};
// VideoFPS row for each popup row.
const qint64 kFrameRateRows[] = {2, 1, 3};
const char *const kOptions[] = {"VideoDVDPALNTSC", "VideoDVDBorders", "VideoDVDSARForce",
                                "VideoDVDChapters", "VideoDVDWriting", "VideoDVDRemoveVOBfiles"};

} // namespace

ContainerControlMakeISO::ContainerControlMakeISO(QWidget *parent) : AuthoringPane(parent)
{
    resize(708, 424);
    setFocusPolicy(Qt::NoFocus);
    buildPane(this, kControls);
    control<QPushButton>("HUDButtonStartMakeISO1")->setDefault(true);
    connect(control<QPushButton>("HUDButtonCancelMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeISO::HUDButtonCancelMakeISO1_Action);
    connect(control<QPushButton>("HUDButtonStartMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeISO::HUDButtonStartMakeISO1_Action);
    connect(control<QPushButton>("HUDButtonStopMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeISO::HUDButtonStopMakeISO1_Action);
    connect(control<QComboBox>("VideoDVDPALNTSC"), &QComboBox::currentIndexChanged, this,
            &ContainerControlMakeISO::VideoDVDPALNTSC_Change);
}

void ContainerControlMakeISO::VideoDVDPALNTSC_Change()
{
    auto *popup = control<QComboBox>("VideoDVDPALNTSC");
    const int row = popup->currentIndex();
    if (row < 0 || row >= int(std::size(kFrameRateRows)) || Properties::batchList.isEmpty())
        return;
    // The settings window's handlers write into the selected item's video record.
    const qint64 selected = Properties::selectedBatch;
    if (selected < 0 || selected >= Properties::batchList.size()
        || Properties::batchList.at(selected)->EncodeVideoStreamsObjects.isEmpty())
        return;
    batchObject &first = *Properties::batchList.at(0);
    if (first.EncodeContainer.contains(QLatin1String("VOB"), Qt::CaseInsensitive)) {
        for (const StandardRows &s : kStandards) {
            if (!popup->currentText().contains(QLatin1String(s.word)))
                continue;
            if (!AppHooks::selectSettingsRow) {
                // Without a settings window the disc target goes straight to item 0;
                // ffmpeg's targets bring the standard's size and rate with them.
                if (!first.EncodeGeneralObject.isEmpty() && first.EncodeGeneralObject.first())
                    first.EncodeGeneralObject.first()->EncodeOption_TargetType =
                        QLatin1String(s.word) + QStringLiteral("-DVD");
                continue;
            }
            Hooks::call(AppHooks::selectSettingsRow, QStringLiteral("VideoTargetsType"), s.target);
            Hooks::call(AppHooks::selectSettingsRow, QStringLiteral("VideoResolution"), s.resolution);
        }
    }
    Hooks::call(AppHooks::selectSettingsRow, QStringLiteral("VideoFPS"), kFrameRateRows[row]);
}

void ContainerControlMakeISO::HUDButtonCancelMakeISO1_Action()
{
    cancelPane(control<QProgressBar>("MakeIsoProgressBar"));
}

void ContainerControlMakeISO::HUDButtonStopMakeISO1_Action() { stopItemZero(); }

void ContainerControlMakeISO::HUDButtonStartMakeISO1_Action()
{
    const QString image = PaneDialogs::chooseImageFile(QStringLiteral("Create DVD ISO File"), QStringLiteral("-DVD"));
    if (image.isEmpty())
        return;
    EncodeFunctions::dvdisoFileName = makeFileRef(image);
    showDiscLook(this, true);
    for (const char *name : kOptions)
        control(name)->setEnabled(false);
    if (EncodeFunctions::startEncodingMakeISO(0))
        Functions::forgetPaneSettings();
}

void ContainerControlMakeISO::ready()
{
    control("HUDButtonStopMakeISO1")->move(control("HUDButtonStartMakeISO1")->pos());
    showDiscLook(this, false);
    for (const char *name : kOptions)
        control(name)->setEnabled(true);
}

ContainerControlMakeISO::Choices ContainerControlMakeISO::choices() const
{
    return {control<QCheckBox>("VideoDVDRemoveVOBfiles")->isChecked(),
            control<QComboBox>("VideoDVDPALNTSC")->currentIndex(), control<QComboBox>("VideoDVDSARForce")->currentIndex(),
            control<QComboBox>("VideoDVDChapters")->currentIndex()};
}
