#include "authoring/ContainerControlMakeBLURAY.h"

#include "app/AppHooks.h"
#include "codecs/CodecSetter.h"
#include "command/EncodeFunctions.h"
#include "engine/MainEngine.h"
#include "model/Properties.h"
#include "model/batchObject.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

namespace {

using P = PaneControl;
using namespace setCodecWindows;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr const char *kSummaryLook = "color: #E6E6E6; font-family: 'Helvetica Neue'; font-size: 13px;";
constexpr const char *kCaptionLook = "color: #FFFFFF; font-family: 'Helvetica Neue';";

// A row of the batch summary: the caption right of centre, the value left.
PaneControl summary(const char *name, const char *text, QRect at, Qt::Alignment align)
{
    return {P::Label, name, text, at, true, true, false, align, 0, false, kSummaryLook};
}
PaneControl caption(const char *name, const char *text, QRect at)
{
    return {P::Label, name, text, at, true, true, false, kRight, 0, false, kCaptionLook};
}
PaneControl jobLabel(const char *name, QRect at, Qt::Alignment align)
{
    return {P::Label, name, "", at, true, true, false, align, 0, true};
}

const PaneControl kControls[] = {
    {P::Group, "GroupBox1", "", {0, 0, 708, 424}},
    summary("mergeAudioCodecLabel1", "Resolution :", {400, 131, 244, 22}, kLeft),
    summary("StartText39111311", "Audio Codec", {255, 131, 133, 22}, kRight),
    summary("mergeFPSLabel1", "Resolution :", {400, 104, 246, 22}, kLeft),
    summary("StartText391115", "Frames Per Second (FPS)", {223, 104, 165, 22}, kRight),
    summary("mergerresolutionLabel1", "Resolution :", {400, 76, 246, 22}, kLeft),
    summary("StartText391114", "Resolution", {255, 76, 134, 22}, kRight),
    summary("mergeVideoCodecLabel1", "Resolution :", {400, 48, 245, 22}, kLeft),
    summary("StartText3911132", "Video Codec", {256, 48, 133, 22}, kRight),
    summary("mergeFilesLabel1", "FIles to merge :", {400, 20, 204, 22}, kLeft),
    summary("StartText3911121", "FIles to add", {255, 20, 134, 22}, kRight),
    {P::Check, "VideoBlurayWriting", "Burn .iso file to Blu-ray", {398, 310, 280, 20}},
    {P::Popup, "VideoBlurayChapters", "None|Every minute|Every 5 minutes|Every 10 minutes|Every 15 minutes",
     {399, 278, 186, 20}},
    caption("StartText391", "Create Chapters", {211, 274, 176, 22}),
    {P::Popup, "VideoBlurayBorders", "None|Auto Padding|Auto Cropping", {399, 247, 186, 20}, true, true, false, kLeft, 1},
    caption("StartText39112", "Borders", {211, 243, 176, 22}),
    {P::Popup, "VideoBluraySARForce", "16:9|4:3|Full Resolution|Panavision 2.35:1", {399, 217, 186, 20}},
    caption("StartText3911141", "Aspect Ratio", {211, 215, 176, 22}),
    {P::Popup, "VideoBlurayPALNTSC", "25fps PAL|23.97fps NTSC|29.97fps NTSC", {399, 189, 186, 20}},
    caption("StartText39111411", "Format", {211, 187, 176, 22}),
    {P::Popup, "VideoBLURAYRESOLUTION", "1920x1080|1280x720|852x480|720x576", {400, 161, 186, 20}},
    caption("StartText", "Resolution", {211, 159, 176, 22}),
    {P::Button, "HUDButtonCancelMakeISO1", "", {436, 392, 120, 20}},
    {P::Button, "HUDButtonStartMakeISO1", "", {568, 392, 120, 20}},
    jobLabel("LabelFileSize1", {104, 381, 366, 20}, Qt::AlignCenter),
    jobLabel("LabelTimeElapsed1", {20, 354, 66, 20}, kRight),
    jobLabel("LabelTimeLeft1", {482, 354, 66, 20}, kLeft),
    {P::Progress, "MakeIsoProgressBar", "", {104, 354, 366, 20}, true, true, false, kLeft, 0, true},
    {P::Button, "HUDButtonStopMakeISO1", "", {568, 364, 120, 20}, false, true, false, kLeft, 0, true},
};

// A Blu-ray frame size: H.264 for the disc at that size, in the settings
// window's shared size list.
const struct
{
    const char *size;
    int resolutionRow;
} kSizes[] = {{"1920x1080", 22}, {"1280x720", 17}, {"852x480", 15}, {"720x576", 12}};

Steps sizeSteps(int resolutionRow)
{
    return {select("VideoTargetsType", 0),     select("VideoResolution", resolutionRow),
            select("Videox264Tune", 1),        select("Videox264Level", 12),
            value("VideoKeyintMin", 25),       check("Videox264ForceBluray", true),
            text("VideoBufsize", "30000"),     text("VideoMaxrate", "40000"),
            select("VideoColorPrimaries", 1),  select("VideoColorTransfert", 1),
            select("VideoColorSpace", 2)};
}

// A TV standard: its minimum GOP length and its row of the H.264 frame rates.
const struct
{
    const char *standard;
    int keyintMin, frameRateRow;
} kStandards[] = {{"25fps PAL", 25, 5}, {"23.97fps NTSC", 24, 4}, {"29.97fps NTSC", 30, 6}};

// The settings window's handlers store into the selected item's records: with
// no such item, or one without video, nothing is set. A row the window's list
// lacks is left out, the other steps still made.
void applyToSelectedItem(const Steps &steps)
{
    const qint64 selected = Properties::selectedBatch;
    if (Properties::batchList.isEmpty() || selected < 0 || selected >= Properties::batchList.size()
        || Properties::batchList.at(selected)->EncodeVideoStreamsObjects.isEmpty())
        return;
    for (const Step &step : steps)
        Hooks::call(AppHooks::setSettingsControl, step);
}

} // namespace

ContainerControlMakeBLURAY::ContainerControlMakeBLURAY(QWidget *parent) : AuthoringPane(parent)
{
    resize(708, 424);
    setFocusPolicy(Qt::NoFocus);
    buildPane(this, kControls);
    control<QPushButton>("HUDButtonStartMakeISO1")->setDefault(true);
    control<QPushButton>("HUDButtonStopMakeISO1")->setDefault(true);
    connect(control<QComboBox>("VideoBlurayPALNTSC"), &QComboBox::currentIndexChanged, this,
            &ContainerControlMakeBLURAY::VideoBlurayPALNTSC_Change);
    connect(control<QComboBox>("VideoBLURAYRESOLUTION"), &QComboBox::currentIndexChanged, this,
            &ContainerControlMakeBLURAY::VideoBLURAYRESOLUTION_Change);
    connect(control<QPushButton>("HUDButtonCancelMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeBLURAY::HUDButtonCancelMakeISO1_Action);
    connect(control<QPushButton>("HUDButtonStartMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeBLURAY::HUDButtonStartMakeISO1_Action);
    connect(control<QPushButton>("HUDButtonStopMakeISO1"), &QPushButton::clicked, this,
            &ContainerControlMakeBLURAY::HUDButtonStopMakeISO1_Action);
}

void ContainerControlMakeBLURAY::VideoBLURAYRESOLUTION_Change()
{
    const QString chosen = control<QComboBox>("VideoBLURAYRESOLUTION")->currentText();
    for (const auto &size : kSizes)
        if (chosen.contains(QLatin1String(size.size), Qt::CaseInsensitive))
            applyToSelectedItem(sizeSteps(size.resolutionRow));
}

void ContainerControlMakeBLURAY::VideoBlurayPALNTSC_Change()
{
    const QString chosen = control<QComboBox>("VideoBlurayPALNTSC")->currentText();
    for (const auto &s : kStandards)
        if (chosen.contains(QLatin1String(s.standard), Qt::CaseInsensitive))
            applyToSelectedItem({value("VideoKeyintMin", s.keyintMin), select("VideoFPS", s.frameRateRow)});
}

void ContainerControlMakeBLURAY::HUDButtonCancelMakeISO1_Action()
{
    cancelPane(control<QProgressBar>("MakeIsoProgressBar"));
}

void ContainerControlMakeBLURAY::HUDButtonStopMakeISO1_Action() { stopItemZero(); }

void ContainerControlMakeBLURAY::HUDButtonStartMakeISO1_Action()
{
    const QString image =
        PaneDialogs::chooseImageFile(QStringLiteral("Create Bluray ISO File"), QStringLiteral("-Bluray"));
    if (image.isEmpty())
        return;
    EncodeFunctions::dvdisoFileName = makeFileRef(image);
    showDiscLook(this, true);
    EncodeFunctions::startEncodingMakeBlurayISO(0);
}

void ContainerControlMakeBLURAY::ready() { showDiscLook(this, false); }

void ContainerControlMakeBLURAY::showEvent(QShowEvent *event)
{
    AuthoringPane::showEvent(event);
    if (event->spontaneous())
        return;  // the window restored, not the page brought up
    const std::shared_ptr<MainEngine> job =
        Properties::batchList.isEmpty() ? nullptr : Properties::batchList.at(0)->Engine;
    if (!job || !job->makeBLURAY || job->outcome() != MainEngine::Outcome::Running)
        ready();
}

JobStarters::DiscPanelChoices ContainerControlMakeBLURAY::choices() const
{
    JobStarters::DiscPanelChoices c;
    c.palNtscRow = control<QComboBox>("VideoBlurayPALNTSC")->currentIndex();
    c.aspectRow = control<QComboBox>("VideoBluraySARForce")->currentIndex();
    c.chaptersRow = control<QComboBox>("VideoBlurayChapters")->currentIndex();
    return c;
}
