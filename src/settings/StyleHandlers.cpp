#include "settings/LayoutRow.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

// Open handlers that only give a control its look on the dark panel.
namespace SettingsHandlers {

namespace {

// Final opacity of each field backdrop: 0.8 under a combo box, 0.7 under a
// text field (the Metadata service provider's stays at 0.8).
struct Backdrop {
    const char *name;
    double alpha;
};
constexpr Backdrop kBackdrops[] = {
    {"PopupMenuBack40", 0.8}, {"PopupMenuBack39", 0.8}, {"PopupMenuBack37", 0.8},
    {"PopupMenuBack1417", 0.7}, {"PopupMenuBack36", 0.8}, {"PopupMenuBack35", 0.8},
    {"PopupMenuBack34", 0.7}, {"PopupMenuBack33", 0.7}, {"PopupMenuBack32", 0.7},
    {"PopupMenuBack31", 0.7}, {"PopupMenuBack151", 0.7}, {"PopupMenuBack30", 0.8},
    {"PopupMenuBack27", 0.8}, {"PopupMenuBack26", 0.8}, {"PopupMenuBack1416", 0.7},
    {"PopupMenuBack141122111111", 0.8}, {"PopupMenuBack14112213111", 0.7},
    {"PopupMenuBack14112212111", 0.7}, {"PopupMenuBack14112211111", 0.7},
    {"PopupMenuBack1411221311", 0.7}, {"PopupMenuBack1411221211", 0.7},
    {"PopupMenuBack1411221111", 0.7}, {"PopupMenuBack141122131", 0.7},
    {"PopupMenuBack141122121", 0.7}, {"PopupMenuBack141122111", 0.7},
    {"PopupMenuBack14112213", 0.7}, {"PopupMenuBack14112212", 0.7},
    {"PopupMenuBack14112211", 0.7}, {"PopupMenuBack1411221", 0.7},
    {"PopupMenuBack14122", 0.7}, {"PopupMenuBack1621", 0.8}, {"PopupMenuBack1611", 0.8},
    {"PopupMenuBack162", 0.8}, {"PopupMenuBack161", 0.8}, {"PopupMenuBack14121", 0.7},
    {"PopupMenuBack1131", 0.7}, {"PopupMenuBack1113", 0.7},
    // Video page
    {"PopupMenuBack", 0.8}, {"PopupMenuBack1", 0.7}, {"PopupMenuBack11", 0.7},
    // Cropping and Padding margins
    {"PopupMenuBack12", 0.7}, {"PopupMenuBack111", 0.7}, {"PopupMenuBack1111", 0.7},
    {"PopupMenuBack11111", 0.7}, {"PopupMenuBack112", 0.7}, {"PopupMenuBack1112", 0.7},
};

// Framework check boxes that are given a white title.
constexpr const char *kWhiteTitles[] = {
    "Convert_FilterAutoCrop169", "Convert_FilterAutoCrop43", "Convert_FilterAutoCrop",
    "Convert_FilterCropForceKeepAspectRatio", "Convert_FilterCropRescale",
    "Convert_FilterCustomCropping", "Convert_FilterAutoPad169", "Convert_FilterAutoPad43",
    "Convert_FilterCropForceKeepAspectRatio1", "Convert_FilterCropRescale1",
    "Convert_FilterCustomPadding", "Convert_FilterTelecineDecimate",
    // Advanced pages
    "Convert_AdvancedILDCT", "Convert_AdvancedNonLinearQuantizer", "Convert_AdvancedNAQ",
    "Convert_AdvancedUseMPEGQuantizer", "Convert_AdvancedLightMotionBlur", "Convert_AdvancedLoop",
    "Convert_AdvancedAllowSpeedTricks", "Convert_Advancedskipbitstream", "Convert_AdvancedPlaceGlobalHeaders",
    "Convert_Advancedglobalheader", "Convert_AdvancedAlwaysTryMB", "Convert_AdvancedRateCBP",
    "Convert_AdvancedRateQP", "Convert_AdvancedOptimalMB", "Convert_AdvancedBitExact",
    "Convert_AdvancedUnlVector", "Convert_Advanced4Vector", "Convert_AdvancedIntraCoding",
    "Convert_AdvancedDataPart", "Convert_AdvancedAltscantable", "Convert_AdvancedInterlacedMotion",
    "Convert_AdvancedScanoffset", "Convert_AdvancedIntraVLC", "Convert_AdvancedClosedGOP",
    "Convert_AdvancedEnforceGOP", "Convert_AdvancedGOPAutoSet", "Convert_AdvancedAvoidnegativetimestamps",
    "Convert_AdvancedCopynonkeyframes", "Convert_AdvancedCopyTimestamp", "Convert_AdvancedStartAtZero",
    "Convert_AdvancedWriteTimeCode", "Convert_AdvancedWriteGOPTimeCode",
};

// Text fields drawn without border or background straight on their backdrop,
// with white or black text.
struct FieldLook {
    const char *name;
    bool whiteText;
};
constexpr FieldLook kBorderlessFields[] = {
    {"Convert_FilterCropLeft", true}, {"Convert_FilterCropTop", true}, {"Convert_FilterCropRight", true},
    {"Convert_FilterCropBottom", true}, {"Convert_FilterPadLeft", true}, {"Convert_FilterPadTop", true},
    {"Convert_FilterPadRight", true}, {"Convert_FilterPadBottom", true},
    // Filter pages
    {"Convert_FilterScaleWidth", true}, {"Convert_FilterScaleHeight", true},
    {"Convert_FilterRenderTimeCodeStart", true}, {"Convert_FilterWatermarkFileDisplay", true},
    {"Convert_FilterDrawTextText", true}, {"Convert_FilterDrawTextPosX", true},
    {"Convert_FilterDrawTextPosY", true}, {"Convert_FilterCurvesASVFile", true},
    {"Convert_FramePackExternalFileDisplay", true}, {"Convert_FilterDelogoTop", true},
    {"Convert_FilterDelogoLeft", true}, {"Convert_FilterDelogoWidth", true},
    {"Convert_FilterDelogoHeight", true}, {"Convert_FilterDeshakeTop", true},
    {"Convert_FilterDeshakeLeft", true}, {"Convert_FilterDeshakeWidth", true},
    {"Convert_FilterDeshakeHeight", true}, {"Convert_FilterLUT3DFIle", true},
    // General page
    {"VideoFOURCC", true}, {"VideoBrand", true}, {"VideoFileSize", true}, {"VideoProbeSize", true},
    {"VideoUserDecodeOptions", true}, {"VideoUserencodeOptions", true},
    // Video page
    {"VideoResolutionX", false}, {"VideoResolutionY", false}, {"VideoBufsize", false}, {"VideoMaxrate", false},
    // Advanced pages
    {"VideoGOPSize", true}, {"VideoRCLookAhead", true}, {"VideoTimeScale", true}, {"VideoTimeCodeStart", true},
    {"VideoProresVendor", true}, {"VideoMpegTSPMTStart", true}, {"VideoMpegTSStart_pid", true},
    {"VideoMpegTSPayloadSize", true}, {"VideoMpegTSResendHeaders", true}, {"Videompegtsmuxrate", true},
    // Audio and subtitle pages
    {"Convert_AudioExternalFileDisplay", true}, {"Convert_Audioitoffset", true},
    {"Convert_SubtitleExternalFile", true}, {"Convert_HardburningSubtitleExternalFile", true},
    // Metadata page: values, then key names
    {"Convert_MetadataTitle", true}, {"Convert_MetadataAlbum", true}, {"Convert_MetadataAuthor", true},
    {"Convert_MetadataComposer", true}, {"Convert_MetadataDate", true}, {"Convert_MetadataGenre", true},
    {"Convert_MetadataLanguage", true}, {"Convert_MetadataCopyright", true}, {"Convert_MetadataDescription", true},
    {"Convert_MetadataComment", true}, {"Convert_MetadataTracknumber", true}, {"Convert_MetadataShow", true},
    {"Convert_MetadataEpisodeID", true}, {"Convert_MetadataServiceName", true},
    {"Convert_MetadataServiceProvider", true}, {"Convert_MetadataTitleName", true},
    {"Convert_MetadataAlbumName", true}, {"Convert_MetadataAuthorName", true},
    {"Convert_MetadataComposerName", true}, {"Convert_MetadataDateName", true},
    {"Convert_MetadataGenreName", true}, {"Convert_MetadataLanguageName", true},
    {"Convert_MetadataCopyrightName", true}, {"Convert_MetadataDescriptionName", true},
    {"Convert_MetadataCommentName", true}, {"Convert_MetadataTrackNumberName", true},
    {"Convert_MetadataShowName", true}, {"Convert_MetadataEpisodeIDName", true},
};

// Combo boxes that lie on a backdrop: clear and borderless, their pop-down
// button without its frame. Some are also moved onto their backdrop: `frameTop`
// counts up from the bottom of the 631 high page panel, so the box's top is
// 631 - frameTop - height; its width grows by `extraWidth`.
struct ComboLook {
    const char *name;
    Qt::Alignment align;
    bool whiteText = false;
    int frameTop = 0;  // 0: the layout's frame stays
    int extraWidth = 0;
    int height = 0;
};
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr ComboLook kBorderlessCombos[] = {
    {"Convert_FilterFadeIn", kCentred, true}, {"Convert_FilterFadeOut", kCentred, true},
    {"Convert_FilterAudioFadeIn", kCentred, true}, {"Convert_FilterAudioFadeOut", kCentred, true},
    {"Convert_FilterSetPTSValue", kCentred, true}, {"Convert_FilterAResampleAsync", kCentred, true},
    {"Convert_FilterRotateAngle", kCentred, true, 507, 5, 21},
    {"Convert_FilterTimeCutterStart", kCentred, true, 594, 4, 21},
    {"Convert_FilterTimeCutterEnd", kCentred, true, 552, 4, 21},
    {"Convert_FilterFramerateFPS", kLeft, false, 588, 4, 21},
    {"Convert_FilterFramestepStep", kLeft, false, 589, 4, 21},
    {"Convert_FilterSetSAR", kLeft, false, 589, 6, 20},
    {"Convert_FilterSetDAR", kLeft, false, 589, 6, 20},
    {"Convert_FilterDetelecinePattern", kLeft, false, 527, 6, 20},
    // Video page
    {"VideoFPS", kLeft},
    {"VideoBitrateManual", kCentred},
    // Animated GIF and Segment pages
    {"Convert_GIFLoops", kCentred, true}, {"Convert_GIFLoopDelay", kCentred, true},
    {"Convert_SegmentTime", kCentred, true}, {"Convert_SegmentTimes", kCentred, true},
    // Audio page
    {"Convert_AudioBitrate", kLeft, false, 349, 6, 20},
};
constexpr int kPagePanelHeight = 631;

template <class T> T *as(QWidget *control)
{
    T *typed = qobject_cast<T *>(control);
    if (!typed)
        throw SettingsLayoutError("cannot style " + control->objectName().toStdString());
    return typed;
}

QString openOf(const char *name)
{
    return QString::fromLatin1(name) + QStringLiteral("_Open");
}

void styleBackdrop(QWidget *control, double alpha)
{
    auto *popup = as<PopupMenu>(control);
    popup->setSquareBezel(true);
    popup->setArrowShown(false);
    popup->setAlpha(alpha);
}

// A backdrop not listed above takes the opacity of what lies on it: 0.7 under
// a text field, 0.8 under a combo box (or while its field is not built yet).
double alphaUnder(WindowSettings &window, const QWidget *backdrop)
{
    for (const QObject *o : backdrop->parentWidget()->children()) {
        const auto *field = qobject_cast<const QWidget *>(o);
        const SettingsLayout::LayoutRow *row = field ? window.layoutRow(field->objectName()) : nullptr;
        if (!row || !backdrop->geometry().contains(field->geometry().center()))
            continue;
        if (row->kind == SettingsLayout::Kind::TextField)
            return 0.7;
        if (row->kind == SettingsLayout::Kind::ComboBox)
            return 0.8;
    }
    return 0.8;
}

// Text of a field that cannot be edited: grey on either backdrop.
const QString kDisabledText = QStringLiteral("#8a8a8a");

// The backdrop drawn under a field is its box: it follows the field's enabled
// state, so a field that cannot be edited never sits in a bright box.
class BackdropFollower : public QObject
{
public:
    BackdropFollower(WindowSettings &window, QWidget *field) : QObject(field), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && watched == parent()) {
            auto *field = static_cast<QWidget *>(watched);
            if (QWidget *backdrop = backdropUnder(field))
                backdrop->setEnabled(field->isEnabled());
        }
        return false;
    }

private:
    QWidget *backdropUnder(const QWidget *field) const
    {
        for (QObject *o : field->parentWidget()->children()) {
            auto *backdrop = qobject_cast<PopupMenu *>(o);
            const SettingsLayout::LayoutRow *row = backdrop ? m_window.layoutRow(backdrop->objectName()) : nullptr;
            if (row && row->kind == SettingsLayout::Kind::PopupMenu
                && backdrop->geometry().contains(field->geometry().center()))
                return backdrop;
        }
        return nullptr;
    }

    WindowSettings &m_window;
};

void followedByBackdrop(WindowSettings &window, QWidget *field)
{
    field->installEventFilter(new BackdropFollower(window, field));
}

} // namespace

void installStyleHandlers(Registry &registry)
{
    for (const Backdrop &b : kBackdrops) {
        registry.add(openOf(b.name), [alpha = b.alpha](WindowSettings &, QWidget *c, EventArgs &) {
            styleBackdrop(c, alpha);
            return false;
        });
    }
    for (std::span<const SettingsLayout::LayoutRow> table : SettingsLayout::allTables())
        for (const SettingsLayout::LayoutRow &row : table) {
            if (row.kind != SettingsLayout::Kind::PopupMenu || registry.contains(openOf(row.name)))
                continue;
            registry.add(openOf(row.name), [](WindowSettings &w, QWidget *c, EventArgs &) {
                styleBackdrop(c, alphaUnder(w, c));
                return false;
            });
        }
    for (const char *name : kWhiteTitles) {
        registry.add(openOf(name), [](WindowSettings &, QWidget *c, EventArgs &) {
            auto *box = as<QAbstractButton>(c);
            QPalette p = box->palette();
            p.setColor(QPalette::WindowText, Qt::white);
            p.setColor(QPalette::ButtonText, Qt::white);
            box->setPalette(p);
            return false;
        });
    }
    for (const FieldLook &look : kBorderlessFields) {
        registry.add(openOf(look.name), [white = look.whiteText](WindowSettings &w, QWidget *c, EventArgs &) {
            auto *field = as<QLineEdit>(c);
            followedByBackdrop(w, field);
            field->setFrame(false);
            const QColor text = white ? Qt::white : Qt::black;
            QPalette p = field->palette();
            p.setColor(QPalette::Base, QColor::fromHsvF(0, 0, 0.22, 0));
            p.setColor(QPalette::Text, text);
            field->setPalette(p);
            // The window gets a style sheet from its popups, under which a field
            // paints its own background whatever its palette says; a rule of
            // its own keeps it clear (and costs nothing on the other controls).
            field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }"
                                                " QLineEdit:disabled { color: %2; }")
                                     .arg(text.name(), kDisabledText));
            return false;
        });
    }
    for (const ComboLook &look : kBorderlessCombos) {
        registry.add(openOf(look.name), [&look](WindowSettings &w, QWidget *c, EventArgs &) {
            auto *combo = as<QComboBox>(c);
            followedByBackdrop(w, combo);
            combo->setFrame(false);
            combo->setStyleSheet(QStringLiteral("QComboBox { background: transparent; border: none; color: %1; }"
                                                " QComboBox:disabled { color: %2; }"
                                                " QComboBox::drop-down { border: none; }")
                                     .arg(QColor(look.whiteText ? Qt::white : Qt::black).name(), kDisabledText));
            if (QLineEdit *edit = combo->lineEdit())
                edit->setAlignment(look.align);
            if (look.frameTop > 0)
                combo->setGeometry(combo->x(), kPagePanelHeight - look.frameTop - look.height,
                                   combo->width() + look.extraWidth, look.height);
            return false;
        });
    }
}

} // namespace SettingsHandlers
