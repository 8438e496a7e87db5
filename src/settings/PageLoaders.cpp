#include "settings/PageLoaders.h"

#include "app/ListBoxNSScroll.h"
#include "app/SliderHUD.h"
#include "app/StyledControls.h"
#include "command/ChapterFile.h"
#include "command/EncodeFunctions.h"
#include "intake/ProbeText.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/FlagScope.h"
#include "services/Conversions.h"
#include "settings/ChannelLayouts.h"
#include "settings/SettingsControls.h"
#include "settings/WindowSettings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <variant>

namespace Functions {

namespace {

// What a record field gives a control; colours are whole numbers.
using Value = std::variant<QString, qint64, bool, FileRef>;

template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

[[noreturn]] void cannotWrite(const QWidget *control)
{
    throw SettingsLayoutError("cannot load a value into " + control->objectName().toStdString() + " (" +
                              control->metaObject()->className() + ")");
}

// Writes one value the way the control's class takes it. Every write raises
// the control's change event, as a user's change would.
void write(WindowSettings &w, const char *name, const Value &value)
{
    QWidget *c = w.control<QWidget>(QString::fromLatin1(name));
    std::visit(Overloaded{
                   [c](const QString &text) {
                       if (auto *adv = qobject_cast<PopupMenuAdv *>(c))
                           adv->setString(text);  // row 0 when no row has the text
                       else if (auto *box = qobject_cast<QComboBox *>(c); box && box->isEditable())
                           box->setEditText(text);
                       else if (auto *field = qobject_cast<QLineEdit *>(c))
                           field->setText(text);
                       else
                           cannotWrite(c);
                   },
                   [c](qint64 n) {
                       if (auto *popup = qobject_cast<QComboBox *>(c))
                           // A row the popup lacks shows none.
                           popup->setCurrentIndex(n >= 0 && n < popup->count() ? int(n) : -1);
                       else if (auto *slider = qobject_cast<SliderHUDBase *>(c))
                           slider->setValue(n);
                       else if (auto *well = qobject_cast<RectangleControl *>(c)) {
                           well->FillColor = QColor::fromRgb(QRgb(n & 0xFFFFFF));
                           well->update();
                       } else
                           cannotWrite(c);
                   },
                   [c](bool on) {
                       auto *button = qobject_cast<QAbstractButton *>(c);
                       if (!button)
                           cannotWrite(c);
                       // A radio pair shows the record, also neither selected,
                       // which an exclusive pair refuses.
                       const bool exclusive = button->autoExclusive();
                       button->setAutoExclusive(false);
                       button->setChecked(on);
                       button->setAutoExclusive(exclusive);
                   },
                   [c](const FileRef &file) {
                       auto *field = qobject_cast<QLineEdit *>(c);
                       if (!field)
                           cannotWrite(c);
                       field->setText(file ? file->shellPath() : QString());
                   },
               },
               value);
}

// One row of a loader: a control and its value, or a step that is more than
// one write (rebuilding a popup's rows). Rows run in table order.
template <class Ctx> struct Write {
    const char *control;
    Value (*read)(const Ctx &);
    void (*step)(WindowSettings &, const Ctx &) = nullptr;
};

template <class Ctx, size_t N> void run(const Write<Ctx> (&rows)[N], const Ctx &ctx)
{
    for (const Write<Ctx> &row : rows) {
        // Asked again for every write: the accessor makes the window if needed.
        WindowSettings &w = *WindowSettings::instance();
        if (row.step)
            row.step(w, ctx);
        else
            write(w, row.control, row.read(ctx));
    }
}

std::shared_ptr<const batchObject> itemAt(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList.at(index);
}

template <class R> std::shared_ptr<const R> recordAt(const QList<std::shared_ptr<R>> &records, qint64 index)
{
    return index >= 0 && index < records.size() ? records.at(index) : nullptr;
}

QComboBox &popupOf(WindowSettings &w, const char *name)
{
    return *w.control<QComboBox>(QString::fromLatin1(name));
}

// ---- General page ----
struct GeneralCtx {
    const batchObject &item;
    const GeneralObject &g;
};

constexpr Write<GeneralCtx> kGeneral[] = {
    {"Convert_FileExtension", [](const GeneralCtx &c) -> Value { return c.item.EncodeFileExtension; }},
    {"Convert_XPassEncodig", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_XPassEncoding; }},
    {"Convert_WriteMoovAtom", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_WriteMoovAtom; }},
    {"Convert_WriteSeparateMoov", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_WriteSeparateMoov; }},
    {"Convert_Disable_chpl", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_DisableChpl; }},
    {"Convert_AddRTP", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_AddRTP; }},
    {"Convert_DisableMetadataRotating", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_MetadataRotate; }},
    {"Convert_ForceKeyFramesChapter",
     [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_ForceKeyFramesChapter; }},
    {"Convert_AllwayAllStream", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_AllwayAllStream; }},
    {"Convert_CopyAllDataStreams", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_CopyAllDataStreams; }},
    {"Convert_FinishShortestStream",
     [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_FinishShortestStream; }},
    {"Convert_H264Bitstream", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_H264Bitstream; }},
    {"VideoFOURCC", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_FOURCC; }},
    {"VideoBrand", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_Brand; }},
    {"VideoFileSize", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_TargetFileSize; }},
    {"VideoTargetsType", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_TargetType; }},
    {"VideoUserDecodeOptions", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_Customdecodeoptions; }},
    {"VideoUserencodeOptions", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_CustomEncodeoptions; }},
    {"VideoProbeSize", [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_ProbeSize; }},
    {"Convert_SetEncodeandTagedDate",
     [](const GeneralCtx &c) -> Value { return c.g.EncodeOption_AlwaysSetEncodeandTagDate; }},
};

// ---- Video page: codec and frame size before the sizes, the preset before
// the rate factor, so what their handlers rewrite is written again after ----
constexpr Write<VideoObject> kVideo[] = {
    {"Convert_VideoCodec", [](const VideoObject &v) -> Value { return v.codec; }},
    {"VideoResolution", [](const VideoObject &v) -> Value { return v.resolution; }},
    {"VideoResolutionX", [](const VideoObject &v) -> Value { return v.resolutionX; }},
    {"VideoResolutionY", [](const VideoObject &v) -> Value { return v.resolutionY; }},
    {"VideoFPS", [](const VideoObject &v) -> Value { return v.fps; }},
    {"Convert_ASpectratio", [](const VideoObject &v) -> Value { return v.aspectratio; }},
    {"Convert_VideoPixFormat", [](const VideoObject &v) -> Value { return v.PixelFormat; }},
    {"VideoBitRatePreset", [](const VideoObject &v) -> Value { return v.bitratePreset; }},
    {"VideoBitrateManual", [](const VideoObject &v) -> Value { return v.bitrateManual; }},
    {"VideoCRF", [](const VideoObject &v) -> Value { return v.CRF; }},
    {"VideoVSync", [](const VideoObject &v) -> Value { return v.VSync; }},
    {"Convert_VideoForceCBR", [](const VideoObject &v) -> Value { return v.CBRMode; }},
    {"Convert_VideoForceFrameRate", [](const VideoObject &v) -> Value { return v.ForceFrameRate; }},
    {"Convert_VideoDoNotScale", [](const VideoObject &v) -> Value { return v.DoNotScaleUpResolution; }},
    {"VideoBufsize", [](const VideoObject &v) -> Value { return v.bufsize; }},
    {"VideoMaxrate", [](const VideoObject &v) -> Value { return v.Maxrate; }},
    {"VideoRotation", [](const VideoObject &v) -> Value { return v.VideoRotation; }},
    {"VideoFPSMode", [](const VideoObject &v) -> Value { return v.FPSMode; }},
};

// ---- Audio page ----
struct AudioCtx {
    const batchObject &item;
    const AudioObject &a;
};

// The streams the output stream may take its audio from: the external file's
// audio streams when it has one, else the source's.
QStringList sourceStreamRows(const AudioCtx &c)
{
    if (!c.a.ExternalFile)
        return probeLines(c.item.AudioStreams);
    QStringList rows;
    for (const QString &line : probeLines(c.a.AudioExternalFileFFmpegOutput))
        if (line.contains(QLatin1String("audio:"), Qt::CaseInsensitive))
            rows << getFFmpegAudioStreamID(line);
    return rows;
}

void loadAudioStreams(WindowSettings &w, const AudioCtx &c)
{
    QComboBox &streams = popupOf(w, "Convert_AudioStream");
    QComboBox &channels = popupOf(w, "Convert_AudioMapChannelMapping");
    streams.clear();
    channels.clear();
    streams.addItems(sourceStreamRows(c));
    write(w, "Convert_AudioStream", c.a.streamID);
    Load_ChannelLayout(streams.currentText());
    write(w, "Convert_AudioMapChannelMapping", c.a.ChannelMapping);
}

constexpr Write<AudioCtx> kAudio[] = {
    {"Convert_AudioCodec", [](const AudioCtx &c) -> Value { return c.a.codec; }},
    {"Convert_AudioChannels", [](const AudioCtx &c) -> Value { return c.a.channels; }},
    {"Convert_AudioSampleRate", [](const AudioCtx &c) -> Value { return c.a.sampelrate; }},
    // After the codec, whose handler picks a bitrate row for "mp2".
    {"Convert_AudioBitrate", [](const AudioCtx &c) -> Value { return c.a.bitrate; }},
    {"", nullptr, loadAudioStreams},
    {"Convert_AudioLanguage", [](const AudioCtx &c) -> Value { return c.a.language; }},
    {"Convert_AudioExternalFileDisplay",
     [](const AudioCtx &c) -> Value { return c.a.ExternalFile ? c.a.AudioExternalFileDisplay : QString(); }},
    {"Convert_Audioitoffset", [](const AudioCtx &c) -> Value { return c.a.AudioItOffset; }},
    {"Convert_AudioNormalisation", [](const AudioCtx &c) -> Value { return c.item.EncodeAudioNormalisation; }},
    {"Convert_AudioNormalisationTreshold",
     [](const AudioCtx &c) -> Value { return c.item.EncodeAudioNormalisationTreshold; }},
    {"Convert_AudioSync", [](const AudioCtx &c) -> Value { return c.item.EncodeAudioSyncType; }},
    {"Convert_AudioSplitChannels", [](const AudioCtx &c) -> Value { return c.item.EncodeAudioSplitChannels; }},
    {"Convert_AudioSaveSeperate", [](const AudioCtx &c) -> Value { return c.a.EncodeAudioSaveSeperate; }},
};

// ---- Subtitle pages ----
struct SubtitleCtx {
    const batchObject &item;
    const SubtitleObject &s;
};

void fillStreams(WindowSettings &w, const char *popup, const SubtitleCtx &c, bool withNone)
{
    QComboBox &streams = popupOf(w, popup);
    streams.clear();
    if (withNone)
        streams.addItem(QStringLiteral("None"));
    streams.addItems(probeLines(c.item.SubtitlesStreams));
}

constexpr Write<SubtitleCtx> kSoftSubtitle[] = {
    {"", nullptr, [](WindowSettings &w, const SubtitleCtx &c) { fillStreams(w, "Convert_SubtitleStreams", c, true); }},
    {"Convert_SubtitleStreams", [](const SubtitleCtx &c) -> Value { return c.s.StreamCopy; }},
    {"Convert_SubtitleFixDuration", [](const SubtitleCtx &c) -> Value { return c.s.FixDuration; }},
    {"Convert_SubtitleLanguage", [](const SubtitleCtx &c) -> Value { return c.s.StreamLangauge; }},
    {"Convert_SubtitleExternalFile", [](const SubtitleCtx &c) -> Value { return c.s.ExternalSoftSubtitleFile; }},
    {"Convert_SubtitleAddExternalSubtitleFile", [](const SubtitleCtx &c) -> Value { return c.s.SoftUseExternalFile; }},
    {"Convert_SubtitleCopyEmbendedSubtitleFile",
     [](const SubtitleCtx &c) -> Value { return c.s.SoftCopyEmbededSubtitleStream; }},
    {"Convert_SubtitleExternalCharsetEncoding",
     [](const SubtitleCtx &c) -> Value { return c.s.ExternalSubtitleCharEncoding; }},
};

constexpr Write<SubtitleCtx> kHardSubtitle[] = {
    {"", nullptr,
     [](WindowSettings &w, const SubtitleCtx &c) { fillStreams(w, "Convert_HardburningSubtitleStream", c, false); }},
    {"Convert_HardburningSubtitleStream", [](const SubtitleCtx &c) -> Value { return c.s.StreamHardBurnStreamID; }},
    {"Convert_HardburningSubtitleExternalFile",
     [](const SubtitleCtx &c) -> Value { return c.s.ExternalHardburningSubtitleFile; }},
    {"Convert_SubtitleCharsetEncoding", [](const SubtitleCtx &c) -> Value { return c.s.CharsetEncoding; }},
    {"Convert_HardburningUseExternalFile", [](const SubtitleCtx &c) -> Value { return c.s.HardburningUseExternalFile; }},
    {"Convert_HardburningUseEmbedded", [](const SubtitleCtx &c) -> Value { return c.s.HardburningUseEmbededStream; }},
    {"Convert_HardburningScaler", [](const SubtitleCtx &c) -> Value { return c.s.HardburningScaler; }},
    {"Convert_HardburningForceStyle", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceStyle; }},
    {"Convert_HardburningFont", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceFont; }},
    {"Convert_HardburningFontSize", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceSize; }},
    {"Convert_HardburningFontColor", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceColor; }},
    {"Convert_HardburningOutlineColor", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceOutlineColor; }},
    {"Convert_HardburningTransparency", [](const SubtitleCtx &c) -> Value { return c.s.HardburnForceTransparency; }},
    {"Convert_HardburningForceBackground",
     [](const SubtitleCtx &c) -> Value { return c.s.HardburningForceBackground; }},
};

// ---- Metadata page: each value with its key name ----
constexpr Write<MetadataObject> kMetadata[] = {
    {"Convert_MetadataTitle", [](const MetadataObject &m) -> Value { return m.Title; }},
    {"Convert_MetadataTitleName", [](const MetadataObject &m) -> Value { return m.TitleKeyName; }},
    {"Convert_MetadataAlbum", [](const MetadataObject &m) -> Value { return m.Album; }},
    {"Convert_MetadataAlbumName", [](const MetadataObject &m) -> Value { return m.AlbumKeyName; }},
    {"Convert_MetadataAuthor", [](const MetadataObject &m) -> Value { return m.Author; }},
    {"Convert_MetadataAuthorName", [](const MetadataObject &m) -> Value { return m.AuthorKeyName; }},
    {"Convert_MetadataComment", [](const MetadataObject &m) -> Value { return m.Comment; }},
    {"Convert_MetadataCommentName", [](const MetadataObject &m) -> Value { return m.CommentKeyName; }},
    {"Convert_MetadataComposer", [](const MetadataObject &m) -> Value { return m.Composer; }},
    {"Convert_MetadataComposerName", [](const MetadataObject &m) -> Value { return m.ComposerKeyName; }},
    {"Convert_MetadataCopyright", [](const MetadataObject &m) -> Value { return m.Copyright; }},
    {"Convert_MetadataCopyrightName", [](const MetadataObject &m) -> Value { return m.CopyrightKeyName; }},
    {"Convert_MetadataDate", [](const MetadataObject &m) -> Value { return m.Date; }},
    {"Convert_MetadataDateName", [](const MetadataObject &m) -> Value { return m.DateKeyName; }},
    {"Convert_MetadataDescription", [](const MetadataObject &m) -> Value { return m.Description; }},
    {"Convert_MetadataDescriptionName", [](const MetadataObject &m) -> Value { return m.DescriptionKeyName; }},
    {"Convert_MetadataEpisodeID", [](const MetadataObject &m) -> Value { return m.EpisodeID; }},
    {"Convert_MetadataEpisodeIDName", [](const MetadataObject &m) -> Value { return m.EpisodeIDKeyName; }},
    {"Convert_MetadataGenre", [](const MetadataObject &m) -> Value { return m.Genre; }},
    {"Convert_MetadataGenreName", [](const MetadataObject &m) -> Value { return m.GenreKeyName; }},
    {"Convert_MetadataLanguage", [](const MetadataObject &m) -> Value { return m.Language; }},
    {"Convert_MetadataLanguageName", [](const MetadataObject &m) -> Value { return m.LanguageKeyName; }},
    {"Convert_MetadataServiceName", [](const MetadataObject &m) -> Value { return m.ServiceName; }},
    {"Convert_MetadataServiceProvider", [](const MetadataObject &m) -> Value { return m.ServiceProvider; }},
    {"Convert_MetadataShow", [](const MetadataObject &m) -> Value { return m.Show; }},
    {"Convert_MetadataShowName", [](const MetadataObject &m) -> Value { return m.ShowKeyName; }},
    {"Convert_MetadataTracknumber", [](const MetadataObject &m) -> Value { return m.Tracknumber; }},
    {"Convert_MetadataTrackNumberName", [](const MetadataObject &m) -> Value { return m.TracknumberKeyName; }},
    {"Convert_MetadataCopy", [](const MetadataObject &m) -> Value { return m.Copy; }},
    {"Convert_MetadataRemove", [](const MetadataObject &m) -> Value { return m.Remove; }},
};

// ---- Chapters page ----
struct ChaptersCtx {
    const batchObject &item;
    const ChaptersObject &c;
};

void loadChapterSelector(WindowSettings &w, const ChaptersCtx &c)
{
    QComboBox &selector = popupOf(w, "Convert_ChapterSelector");
    selector.clear();
    selector.addItems(probeLines(c.item.ChaptersStreams));  // "No Chapters" ends in no line end: no row
    w.find(QStringLiteral("Convert_ChaptersEncodeSelectedChapter"))->setEnabled(selector.count() > 0);
}

// One row per chapter of the item's chapter file; title and times are edited
// in place.
void loadChapterList(WindowSettings &w, const ChaptersCtx &c)
{
    auto *list = w.control<ListBoxNSScroll>(QStringLiteral("Convert_ChapterListbox"));
    list->clear();
    if (!c.item.sourcePath)
        return;
    const QString path = EncodeFunctions::chapterMetadataFile(c.item.sourcePath)->nativePath();
    for (const ChapterFile::Chapter &chapter : ChapterFile::read(path)) {
        auto *row = new QTreeWidgetItem(QStringList{QString::number(list->ListCount() + 1)});
        list->addTopLevelItem(row);
        const int r = list->ListCount() - 1;
        const auto cell = [&](int column, const QString &text, bool editable) {
            row->setText(column, text);
            if (editable)
                list->setCellType(r, column, ListBoxNSScroll::TypeEditable);
        };
        if (chapter.hasTitle)
            cell(1, chapter.title, true);
        if (chapter.hasStart)
            cell(2, SecondsToTimeChapters(chapter.start, chapter.startTimebase), true);
        if (chapter.hasEnd)
            cell(3, SecondsToTimeChapters(chapter.end, chapter.endTimebase), true);
        if (chapter.hasTimebase)
            cell(4, chapter.timebase, false);
    }
    list->doRefresh();
}

constexpr Write<ChaptersCtx> kChapters[] = {
    {"", nullptr, loadChapterSelector},
    {"", nullptr, loadChapterList},
    {"Convert_ChapterSelector", [](const ChaptersCtx &c) -> Value { return c.c.ChaptersSelected; }},
    {"Convert_ChaptersEncodeSelectedChapter",
     [](const ChaptersCtx &c) -> Value { return c.c.ChaptersEncodeSelectedChapter; }},
    {"Convert_NotCopyChapters", [](const ChaptersCtx &c) -> Value { return c.c.ChaptersNotCopyChapters; }},
    {"Convert_CreateChapterMarkers", [](const ChaptersCtx &c) -> Value { return c.c.ChaptersCreateChapterMarkers; }},
};

} // namespace

QStringList probeLines(const QString &text)
{
    QStringList rows;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
        rows << text.mid(start, end - start).trimmed();
        start = end + 1;
    }
    return rows;
}

bool Load_WindowGeneralOptions(qint64 item)
{
    const auto b = itemAt(item);
    const auto g = b ? recordAt(b->EncodeGeneralObject, 0) : nullptr;
    if (!g)
        return false;
    FlagScope guard(Properties::dontChange);
    run(kGeneral, GeneralCtx{*b, *g});
    return true;
}

bool Load_WindowVideoOptions(qint64 item)
{
    const auto b = itemAt(item);
    const auto v = b ? recordAt(b->EncodeVideoStreamsObjects, b->EncodeVideoStreamsObjects.size() - 1) : nullptr;
    if (!v)
        return false;
    FlagScope guard(Properties::dontChange);
    run(kVideo, *v);
    return true;
}

bool Load_WindowAudioOptions(qint64 item, qint64 stream)
{
    const auto b = itemAt(item);
    const auto a = b ? recordAt(b->EncodeAudioStreamsObjects, stream) : nullptr;
    if (!a)
        return false;
    Properties::selectedAudioStream = stream;
    FlagScope guard(Properties::dontChange);
    run(kAudio, AudioCtx{*b, *a});
    return true;
}

bool Load_WindowSoftSubtitleOptions(qint64 item, qint64 entry)
{
    const auto b = itemAt(item);
    const auto s = b ? recordAt(b->EncodeSubtitleObjects, entry) : nullptr;
    if (!s)
        return false;
    Properties::selectedSubtitleStream = entry;
    FlagScope guard(Properties::dontChange);
    run(kSoftSubtitle, SubtitleCtx{*b, *s});
    return true;
}

bool Load_WindowHardSubtitleOptions(qint64 item, qint64 entry)
{
    const auto b = itemAt(item);
    const auto s = b ? recordAt(b->EncodeSubtitleObjects, entry) : nullptr;
    if (!s)
        return false;
    Properties::selectedSubtitleStream = entry;
    FlagScope guard(Properties::dontChange);
    run(kHardSubtitle, SubtitleCtx{*b, *s});
    return true;
}

bool Load_WindowMetadataOptions(qint64 item)
{
    const auto b = itemAt(item);
    const auto m = b ? recordAt(b->EncodeMetadataObjects, 0) : nullptr;
    if (!m)
        return false;
    FlagScope guard(Properties::dontChange);
    run(kMetadata, *m);
    return true;
}

bool Load_WindowChaptersOptions(qint64 item)
{
    const auto b = itemAt(item);
    const auto c = b ? recordAt(b->EncodeChaptersObjects, 0) : nullptr;
    if (!c)
        return false;
    FlagScope guard(Properties::dontChange);
    run(kChapters, ChaptersCtx{*b, *c});
    return true;
}

} // namespace Functions
