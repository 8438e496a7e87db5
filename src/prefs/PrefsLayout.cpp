#include "prefs/PrefsLayout.h"

#include "prefs/WindowPreferences.h"
#include "text/Translations.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace PrefsLayout {

namespace {

using K = Kind;
using W = WindowPreferences;
namespace T = Translations;

// Stored by position: no ISO-8859-8 row, and CP850, CP866 and CP1131 come after CP1257.
constexpr const char *kCharsets =
    "Auto\rUTF-8\rUTF-16\rUCS-2\rUCS-2BE\rUCS-2LE\rUCS-4\rUCS-4BE\rUCS-4LE\rUTF-16BE\r"
    "UTF-16LE\rUTF-32\rUTF-32BE\rUTF-32LE\rUTF-7\rC99\rJAVA\rUCS-2-INTERNAL\rUCS-4-INTERNAL\r"
    "ASCII\rISO-8859-1\rISO-8859-2\rISO-8859-3\rISO-8859-4\rISO-8859-5\rISO-8859-6\r"
    "ISO-8859-7\rISO-8859-9\rISO-8859-10\rISO-8859-13\rISO-8859-14\rISO-8859-15\rISO-8859-16\r"
    "KOI8-R\rKOI8-U\rKOI8-RU\rCP437\rCP737\rCP775\rCP852\rCP853\rCP855\rCP857\rCP858\r"
    "CP860\rCP861\rCP863\rCP864\rCP865\rCP869\rCP1125\rCP1250\rCP1251\rCP1252\rCP1253\r"
    "CP1254\rCP1257\rCP850\rCP866\rCP1131\rEUC-JP\rSHIFT-JIS\rCP932\rISO-2022-JP\r"
    "ISO-2022-JP-2\rISO-2022-JP-1\rEUC-CN\rHZ\rGBK\rCP936\rGB18030\rEUC-TW\rEUC-JISX0213\r"
    "BIG5\rCP950\rBIG5-HKSCS\rBIG5-HKSCS:2004\rBIG5-HKSCS:2001\rBIG5-HKSCS:1999\rISO-2022-CN\r"
    "ISO-2022-CN-EXT\rEUC-KR\rCP949\rISO-2022-KR\rJOHAB\rARMSCII-8\rKOI8-T\rPT154\rRK1048\r"
    "ISO-8859-11\rTIS-620\rCP874\rMacThai\rMuleLao-1\rCP1258\rHP-ROMAN8\rNEXTSTEP\rTDS565";

// The common shapes: a label left of its popup, a check box on its line.
constexpr Row label(int n, const char *name, int page, int left, int top, int width, Text caption,
                    const char *text = "")
{
    return {.n = n, .name = name, .kind = K::Label, .page = page, .left = left, .top = top, .width = width,
            .height = 21, .texts = {caption}, .text = text};
}

constexpr Row box(int n, const char *name, int page, int left, int top, int width, Text caption, bool checked,
                  QCheckBox *W::*member, const char *text = "")
{
    return {.n = n, .name = name, .kind = K::CheckBox, .page = page, .left = left, .top = top, .width = width,
            .height = 18, .texts = {caption}, .text = text, .value = checked, .member = member};
}

constexpr Row separator(int n, const char *name, int page, int left, int top)
{
    return {.n = n, .name = name, .kind = K::Separator, .page = page, .left = left, .top = top, .width = 428,
            .height = 18};
}

constexpr Row button(int n, const char *name, int page, int left, int top, int width, const char *text,
                     Handler action, Text caption = nullptr)
{
    return {.n = n, .name = name, .kind = K::PushButton, .page = page, .left = left, .top = top, .width = width,
            .height = 20, .texts = {caption}, .text = text, .action = action};
}

const Row kRows[] = {
    // General
    label(14, "text1", 0, 8, 27, 150, &T::MaxBatchThreads),
    {.n = 13, .name = "PrefMaxBatchThreads", .kind = K::PopupMenu, .page = 0, .left = 168, .top = 26, .width = 241,
     .height = 22, .text = "1\r2\r3\r4\r5\r6\r7\r8", .member = &W::PrefMaxBatchThreads},
    label(27, "text112", 0, 8, 59, 149, nullptr, "FFmpeg Threading"),
    // The core rows follow when the window opens (Event_Open).
    {.n = 3, .name = "PrefCoreSelecting", .kind = K::PopupMenu, .page = 0, .left = 168, .top = 59, .width = 241,
     .height = 22, .texts = {&T::PrefsFFmpegCPUCores, &T::PrefsallCPUCores}, .member = &W::PrefCoreSelecting},
    label(5, "text12", 0, 8, 93, 149, &T::ShowNotification),
    {.n = 4, .name = "PrefNotifications", .kind = K::PopupMenu, .page = 0, .left = 168, .top = 92, .width = 241,
     .height = 22, .texts = {&T::OnlywhenencodingFinished, &T::WhenFinishedandCanceled, &T::WhenFinishedCanceledErrors},
     .member = &W::PrefNotifications},
    box(8, "PrefScaleWindow", 0, 32, 129, 427, &T::PrefsAutosizewindow, false, &W::PrefScaleWindow),
    box(6, "PrefShowDockIconProgress", 0, 32, 158, 427, &T::ShowDockIconProgress, true, &W::PrefShowDockIconProgress),
    box(17, "PrefSCloseSettingsWindowWhenConverting", 0, 32, 187, 427, &T::CloseSettingswindowwhenstarting, true,
        &W::PrefSCloseSettingsWindowWhenConverting),
    box(7, "PrefStartEncodingAfterAddingFiles", 0, 32, 216, 427, &T::StartEncodingafteradding, false,
        &W::PrefStartEncodingAfterAddingFiles),
    {.n = 51, .name = "PrefStartEncodingSystemsleeps", .kind = K::CheckBox, .page = 0, .left = 32, .top = 244,
     .width = 427, .height = 18, .text = "Enable encoding while system sleeps", .value = true, .flags = ClickOnly,
     .action = &W::PrefStartEncodingSystemsleeps_Click, .member = &W::PrefStartEncodingSystemsleeps},
    separator(32, "Separator3", 0, 20, 264),
    {.n = 24, .name = "text111", .kind = K::Label, .page = 0, .left = 8, .top = 286, .width = 149, .height = 21,
     .texts = {&T::PreviewPlayer}, .textSize = 12},
    // Row 0 is the desktop's default player; "VLC Player" follows when installed.
    {.n = 25, .name = "PrefPreviewPlayer", .kind = K::PopupMenu, .page = 0, .left = 167, .top = 284, .width = 241,
     .height = 22, .text = "Default Player", .member = &W::PrefPreviewPlayer},

    // Convert
    button(10, "PushButton1", 1, 35, 26, 140, "Destination Folder", &W::PushButton1_Action),
    {.n = 9, .name = "PrefOutputFolder", .kind = K::TextField, .page = 1, .left = 191, .top = 26, .width = 248,
     .height = 22, .flags = ReadOnly, .member = &W::PrefOutputFolder},
    box(11, "PrefOutputFolderSameAsSource", 1, 32, 66, 426, &T::Destinationfoldersameassource, false,
        &W::PrefOutputFolderSameAsSource),
    box(12, "PrefOverwriteFiles", 1, 32, 96, 426, &T::Alwaysoverwritefiles, false, &W::PrefOverwriteFiles),
    box(15, "PrefDeleteTargetFile", 1, 32, 125, 428, &T::Deletetargetfileafterquitting, true, &W::PrefDeleteTargetFile),
    box(16, "PrefDeleteTargetFileafterError", 1, 32, 154, 426, &T::DeletetargetfileafterFFmpegerror, true,
        &W::PrefDeleteTargetFileafterError),
    box(23, "PrefKeepDate", 1, 32, 183, 431, &T::KeepOriginalCreationDate, false, &W::PrefKeepDate),
    separator(29, "Separator2", 1, 20, 207),
    box(22, "PrefEditCommandLine", 1, 32, 230, 419, &T::EnableFFmpegcommandlineediting, false, &W::PrefEditCommandLine),
    separator(28, "Separator1", 1, 20, 251),
    label(39, "text", 1, 5, 270, 193, &T::RegionDVDiso),
    {.n = 38, .name = "PrefDVDRegion", .kind = K::PopupMenu, .page = 1, .left = 206, .top = 270, .width = 194,
     .height = 22, .text = "Auto (Same as source file)\rPAL (Europe and parts of Asia)\rNTSC (U.S. and Canada)",
     .member = &W::PrefDVDRegion},
    separator(46, "Separator6", 1, 23, 293),
    label(48, "Label1", 1, 0, 311, 198, nullptr, "Default Subs Charset Encoding"),
    {.n = 47, .name = "PrefSubsCharsetEncoding", .kind = K::PopupMenu, .page = 1, .left = 206, .top = 311,
     .width = 194, .height = 22, .text = kCharsets, .value = 1, .member = &W::PrefSubsCharsetEncoding},
    label(50, "Label2", 1, 3, 339, 195, &T::RelatedSubtitleFiles),
    {.n = 49, .name = "PrefSubsAutoAdding", .kind = K::PopupMenu, .page = 1, .left = 206, .top = 338, .width = 194,
     .height = 22, .texts = {&T::Ignore, &T::AsktoAdd, &T::AddasSoftSubtitles, &T::AddasHardSubtitles}, .value = 1,
     .member = &W::PrefSubsAutoAdding},
    separator(52, "Separator7", 1, 24, 357),
    box(53, "PrefEditMessageMetadataRotate", 1, 35, 375, 419, nullptr, true, &W::PrefEditMessageMetadataRotate,
        "Show Message when Metadata Rotation is detected"),
    separator(37, "Separator5", 1, 20, 396),
    label(20, "text11", 1, 5, 413, 184, &T::PrefsDone),
    {.n = 19, .name = "PrefAfterFinished", .kind = K::PopupMenu, .page = 1, .left = 206, .top = 414, .width = 194,
     .height = 22,
     .texts = {&T::PrefsDone_Nothing, &T::PrefShowFile, &T::PrefsQuitMorvane, &T::PrefsShutdown, &T::PrefsSleep},
     .value = 1, .member = &W::PrefAfterFinished},
    box(18, "PrefAddToiTunes", 1, 205, 443, 259, &T::AddtoiTunes, false, &W::PrefAddToiTunes),
    box(35, "PrefPlayNotification", 1, 205, 468, 253, &T::PlayAudioSound, false, &W::PrefPlayNotification),
    box(42, "PrefSendtoTrash", 1, 205, 492, 253, &T::SendSourcetoTrash, false, &W::PrefSendtoTrash),

    // FFmpeg
    {.n = 21, .name = "FFmpegVersionList", .kind = K::ListBox, .page = 2, .left = 0, .top = 0, .width = 468,
     .height = 350, .text = "FFmpeg\rPath", .columns = "100 *", .action = &W::FFmpegVersionList_KeyDown,
     .member = &W::FFmpegVersionList},
    button(36, "PushButton5", 2, 14, 354, 152, "Open FFmpeg Folder", &W::PushButton5_Action),
    button(43, "PushButton8", 2, 171, 354, 106, "Add FFmpeg", &W::AddFFmpegBinary),
    button(44, "PushButton9", 2, 283, 354, 175, "Check For Latest FFmpeg", &W::PushButton9_Action),

    // Presets
    {.n = 26, .name = "UserPresetList", .kind = K::ListBox, .page = 3, .left = 0, .top = 0, .width = 468,
     .height = 350, .text = "User Preset\r", .columns = "* 0", .action = &W::PushButton4_Action,
     .member = &W::UserPresetList},
    button(33, "PushButton3", 3, 14, 354, 146, "Open Preset Folder", &W::PushButton3_Action),
    button(34, "PushButton4", 3, 339, 354, 114, "Remove Preset", &W::PushButton4_Action),

    // Update
    {.n = 31, .name = "AutoCheckUpdate", .kind = K::CheckBox, .page = 4, .left = 32, .top = 20, .width = 416,
     .height = 18, .texts = {&T::PrefsAutoSparkle}, .value = true, .member = &W::AutoCheckUpdate},
    button(30, "PushButton2", 4, 112, 58, 245, "", &W::PushButton2_Action, &T::PrefsSparkleNow),

    // Watch Folder
    button(41, "PushButton7", 5, 32, 28, 136, "Set Watch Folder", &W::PushButton7_Action),
    {.n = 40, .name = "PrefWatchFolder", .kind = K::TextField, .page = 5, .left = 180, .top = 28, .width = 268,
     .height = 22, .flags = ReadOnly, .member = &W::PrefWatchFolder},
    {.n = 45, .name = "PrefEnableWatchFolder", .kind = K::CheckBox, .page = 5, .left = 32, .top = 62, .width = 416,
     .height = 20, .texts = {&T::EnableWatchFolder}, .action = &W::PrefEnableWatchFolder_Action,
     .member = &W::PrefEnableWatchFolder},
};

// The toolbar shows Watch Folder before Check Update; the pages go the other way.
const Page kPages[] = {
    {"ToolItemGeneral", 0, 468, 335},       {"ToolItemConvert", 1, 468, 530},
    {"ToolItemFFmpegManager", 2, 468, 380}, {"ToolItemPresetManager", 3, 468, 380},
    {"ToolItemCheckUpdate", 4, 468, 105},   {"ToolItemWatchFolder", 5, 468, 120},
};

} // namespace

std::span<const Row> rows() { return kRows; }
std::span<const Page> pages() { return kPages; }

QStringList rowTexts(const Row &row)
{
    QStringList texts;
    for (Text text : row.texts)
        if (text)
            texts << text(QString());
    if (*row.text)
        texts << QString::fromUtf8(row.text).split(u'\r');
    return texts;
}

void shrinkToFit(QLabel *label)
{
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width()) {
        if (font.pixelSize() > 8)
            font.setPixelSize(font.pixelSize() - 1);
        else if (font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        else
            break;
    }
    label->setFont(font);
}

} // namespace PrefsLayout
