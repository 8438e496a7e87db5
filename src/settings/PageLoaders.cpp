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
#include "settings/SettingsHandlers.h"
#include "settings/WindowItem.h"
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

// What a row reads from: the item and the page's record.
template <class R> struct Rec {
    const batchObject &item;
    const R &r;
};

// One row of a loader: a control and the record field it shows, or a value
// read otherwise (an item-wide field), or a step that is more than one write
// (rebuilding a popup's rows). Rows run in table order.
template <class R> struct Write {
    const char *control;
    std::variant<std::monostate, QString R::*, qint64 R::*, bool R::*, FileRef R::*> field{};
    Value (*read)(const Rec<R> &) = nullptr;
    void (*step)(WindowSettings &, const Rec<R> &) = nullptr;
};

template <class R, size_t N> void run(const Write<R> (&rows)[N], const Rec<R> &rec)
{
    for (const Write<R> &row : rows) {
        // Asked again for every write: the accessor makes the window if needed.
        WindowSettings &w = *WindowSettings::instance();
        if (row.step)
            row.step(w, rec);
        else if (row.read)
            write(w, row.control, row.read(rec));
        else
            std::visit(Overloaded{[](std::monostate) {},
                                  [&](auto member) { write(w, row.control, Value(rec.r.*member)); }},
                       row.field);
    }
}

// The item a loader shows; the window is bound to it from here on.
std::shared_ptr<const batchObject> itemAt(qint64 index)
{
    return WindowItem::bindAt(index);
}

template <class R> std::shared_ptr<const R> recordAt(const QList<std::shared_ptr<R>> &records, qint64 index)
{
    return index >= 0 && index < records.size() ? records.at(index) : nullptr;
}

// Shows record `index` of `records` through a page's table under the load
// guard, first pointing `selection` at it; false, with nothing changed, when
// there is no such record.
template <class R, size_t N>
bool load(const Write<R> (&rows)[N], const std::shared_ptr<const batchObject> &item,
          const QList<std::shared_ptr<R>> &records, qint64 index, qint64 *selection = nullptr)
{
    const std::shared_ptr<const R> record = recordAt(records, index);
    if (!record)
        return false;
    if (selection)
        *selection = index;
    FlagScope guard(Properties::dontChange);
    run(rows, Rec<R>{*item, *record});
    return true;
}

QComboBox &popupOf(WindowSettings &w, const char *name)
{
    return *w.control<QComboBox>(QString::fromLatin1(name));
}

// ---- General page ----
using GeneralCtx = Rec<GeneralObject>;

constexpr Write<GeneralObject> kGeneral[] = {
    {"Convert_FileExtension", {}, [](const GeneralCtx &c) -> Value { return c.item.EncodeFileExtension; }},
    {"Convert_XPassEncodig", &GeneralObject::EncodeOption_XPassEncoding},
    {"Convert_WriteMoovAtom", &GeneralObject::EncodeOption_WriteMoovAtom},
    {"Convert_WriteSeparateMoov", &GeneralObject::EncodeOption_WriteSeparateMoov},
    {"Convert_Disable_chpl", &GeneralObject::EncodeOption_DisableChpl},
    {"Convert_AddRTP", &GeneralObject::EncodeOption_AddRTP},
    {"Convert_DisableMetadataRotating", &GeneralObject::EncodeOption_MetadataRotate},
    {"Convert_ForceKeyFramesChapter", &GeneralObject::EncodeOption_ForceKeyFramesChapter},
    {"Convert_AllwayAllStream", &GeneralObject::EncodeOption_AllwayAllStream},
    {"Convert_CopyAllDataStreams", &GeneralObject::EncodeOption_CopyAllDataStreams},
    {"Convert_FinishShortestStream", &GeneralObject::EncodeOption_FinishShortestStream},
    {"Convert_H264Bitstream", &GeneralObject::EncodeOption_H264Bitstream},
    {"VideoFOURCC", &GeneralObject::EncodeOption_FOURCC},
    {"VideoBrand", &GeneralObject::EncodeOption_Brand},
    {"VideoFileSize", &GeneralObject::EncodeOption_TargetFileSize},
    {"VideoTargetsType", &GeneralObject::EncodeOption_TargetType},
    {"VideoUserDecodeOptions", &GeneralObject::EncodeOption_Customdecodeoptions},
    {"VideoUserencodeOptions", &GeneralObject::EncodeOption_CustomEncodeoptions},
    {"VideoProbeSize", &GeneralObject::EncodeOption_ProbeSize},
    {"Convert_SetEncodeandTagedDate", &GeneralObject::EncodeOption_AlwaysSetEncodeandTagDate},
};

// ---- Video page: codec and frame size before the sizes, the preset before
// the rate factor, so what their handlers rewrite is written again after ----
constexpr Write<VideoObject> kVideo[] = {
    {"Convert_VideoCodec", &VideoObject::codec},
    {"VideoResolution", &VideoObject::resolution},
    {"VideoResolutionX", &VideoObject::resolutionX},
    {"VideoResolutionY", &VideoObject::resolutionY},
    {"VideoFPS", &VideoObject::fps},
    {"Convert_ASpectratio", &VideoObject::aspectratio},
    {"Convert_VideoPixFormat", &VideoObject::PixelFormat},
    {"VideoBitRatePreset", &VideoObject::bitratePreset},
    {"VideoBitrateManual", &VideoObject::bitrateManual},
    {"VideoCRF", &VideoObject::CRF},
    {"VideoVSync", &VideoObject::VSync},
    {"Convert_VideoForceCBR", &VideoObject::CBRMode},
    {"Convert_VideoForceFrameRate", &VideoObject::ForceFrameRate},
    {"Convert_VideoDoNotScale", &VideoObject::DoNotScaleUpResolution},
    {"VideoBufsize", &VideoObject::bufsize},
    {"VideoMaxrate", &VideoObject::Maxrate},
    {"VideoRotation", &VideoObject::VideoRotation},
    {"VideoFPSMode", &VideoObject::FPSMode},
};

// ---- Audio page ----
using AudioCtx = Rec<AudioObject>;

// The streams the output stream may take its audio from: the external file's
// audio streams when it has one, else the source's.
QStringList sourceStreamRows(const AudioCtx &c)
{
    if (!c.r.ExternalFile)
        return probeLines(c.item.AudioStreams);
    QStringList rows;
    for (const QString &line : probeLines(c.r.AudioExternalFileFFmpegOutput))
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
    write(w, "Convert_AudioStream", c.r.streamID);
    Load_ChannelLayout(streams.currentText());
    write(w, "Convert_AudioMapChannelMapping", c.r.ChannelMapping);
}

constexpr Write<AudioObject> kAudio[] = {
    {"Convert_AudioCodec", &AudioObject::codec},
    {"Convert_AudioChannels", &AudioObject::channels},
    {"Convert_AudioSampleRate", &AudioObject::sampelrate},
    // After the codec, whose handler picks a bitrate row for "mp2".
    {"Convert_AudioBitrate", &AudioObject::bitrate},
    {"", {}, nullptr, loadAudioStreams},
    {"Convert_AudioLanguage", &AudioObject::language},
    {"Convert_AudioExternalFileDisplay",
     {}, [](const AudioCtx &c) -> Value { return c.r.ExternalFile ? c.r.AudioExternalFileDisplay : QString(); }},
    {"Convert_Audioitoffset", &AudioObject::AudioItOffset},
    {"Convert_AudioNormalisation", {}, [](const AudioCtx &c) -> Value { return c.item.EncodeAudioNormalisation; }},
    {"Convert_AudioNormalisationTreshold",
     {}, [](const AudioCtx &c) -> Value { return c.item.EncodeAudioNormalisationTreshold; }},
    {"Convert_AudioSync", {}, [](const AudioCtx &c) -> Value { return c.item.EncodeAudioSyncType; }},
    {"Convert_AudioSplitChannels", {}, [](const AudioCtx &c) -> Value { return c.item.EncodeAudioSplitChannels; }},
    {"Convert_AudioSaveSeperate", &AudioObject::EncodeAudioSaveSeperate},
};

// ---- Subtitle pages ----
using SubtitleCtx = Rec<SubtitleObject>;

void fillStreams(WindowSettings &w, const char *popup, const SubtitleCtx &c, bool withNone)
{
    QComboBox &streams = popupOf(w, popup);
    streams.clear();
    if (withNone)
        streams.addItem(QStringLiteral("None"));
    streams.addItems(probeLines(c.item.SubtitlesStreams));
}

constexpr Write<SubtitleObject> kSoftSubtitle[] = {
    {"", {}, nullptr, [](WindowSettings &w, const SubtitleCtx &c) { fillStreams(w, "Convert_SubtitleStreams", c, true); }},
    {"Convert_SubtitleStreams", &SubtitleObject::StreamCopy},
    {"Convert_SubtitleFixDuration", &SubtitleObject::FixDuration},
    {"Convert_SubtitleLanguage", &SubtitleObject::StreamLangauge},
    {"Convert_SubtitleExternalFile", &SubtitleObject::ExternalSoftSubtitleFile},
    {"Convert_SubtitleAddExternalSubtitleFile", &SubtitleObject::SoftUseExternalFile},
    {"Convert_SubtitleCopyEmbendedSubtitleFile", &SubtitleObject::SoftCopyEmbededSubtitleStream},
    {"Convert_SubtitleExternalCharsetEncoding", &SubtitleObject::ExternalSubtitleCharEncoding},
};

constexpr Write<SubtitleObject> kHardSubtitle[] = {
    {"", {}, nullptr,
     [](WindowSettings &w, const SubtitleCtx &c) { fillStreams(w, "Convert_HardburningSubtitleStream", c, false); }},
    {"Convert_HardburningSubtitleStream", &SubtitleObject::StreamHardBurnStreamID},
    {"Convert_HardburningSubtitleExternalFile", &SubtitleObject::ExternalHardburningSubtitleFile},
    {"Convert_SubtitleCharsetEncoding", &SubtitleObject::CharsetEncoding},
    {"Convert_HardburningUseExternalFile", &SubtitleObject::HardburningUseExternalFile},
    {"Convert_HardburningUseEmbedded", &SubtitleObject::HardburningUseEmbededStream},
    {"Convert_HardburningScaler", &SubtitleObject::HardburningScaler},
    {"Convert_HardburningForceStyle", &SubtitleObject::HardburnForceStyle},
    {"Convert_HardburningFont", &SubtitleObject::HardburnForceFont},
    {"Convert_HardburningFontSize", &SubtitleObject::HardburnForceSize},
    {"Convert_HardburningFontColor", &SubtitleObject::HardburnForceColor},
    {"Convert_HardburningOutlineColor", &SubtitleObject::HardburnForceOutlineColor},
    {"Convert_HardburningTransparency", &SubtitleObject::HardburnForceTransparency},
    {"Convert_HardburningForceBackground", &SubtitleObject::HardburningForceBackground},
};

// ---- Metadata page: each value with its key name ----
constexpr Write<MetadataObject> kMetadata[] = {
    {"Convert_MetadataTitle", &MetadataObject::Title},
    {"Convert_MetadataTitleName", &MetadataObject::TitleKeyName},
    {"Convert_MetadataAlbum", &MetadataObject::Album},
    {"Convert_MetadataAlbumName", &MetadataObject::AlbumKeyName},
    {"Convert_MetadataAuthor", &MetadataObject::Author},
    {"Convert_MetadataAuthorName", &MetadataObject::AuthorKeyName},
    {"Convert_MetadataComment", &MetadataObject::Comment},
    {"Convert_MetadataCommentName", &MetadataObject::CommentKeyName},
    {"Convert_MetadataComposer", &MetadataObject::Composer},
    {"Convert_MetadataComposerName", &MetadataObject::ComposerKeyName},
    {"Convert_MetadataCopyright", &MetadataObject::Copyright},
    {"Convert_MetadataCopyrightName", &MetadataObject::CopyrightKeyName},
    {"Convert_MetadataDate", &MetadataObject::Date},
    {"Convert_MetadataDateName", &MetadataObject::DateKeyName},
    {"Convert_MetadataDescription", &MetadataObject::Description},
    {"Convert_MetadataDescriptionName", &MetadataObject::DescriptionKeyName},
    {"Convert_MetadataEpisodeID", &MetadataObject::EpisodeID},
    {"Convert_MetadataEpisodeIDName", &MetadataObject::EpisodeIDKeyName},
    {"Convert_MetadataGenre", &MetadataObject::Genre},
    {"Convert_MetadataGenreName", &MetadataObject::GenreKeyName},
    {"Convert_MetadataLanguage", &MetadataObject::Language},
    {"Convert_MetadataLanguageName", &MetadataObject::LanguageKeyName},
    {"Convert_MetadataServiceName", &MetadataObject::ServiceName},
    {"Convert_MetadataServiceProvider", &MetadataObject::ServiceProvider},
    {"Convert_MetadataShow", &MetadataObject::Show},
    {"Convert_MetadataShowName", &MetadataObject::ShowKeyName},
    {"Convert_MetadataTracknumber", &MetadataObject::Tracknumber},
    {"Convert_MetadataTrackNumberName", &MetadataObject::TracknumberKeyName},
    {"Convert_MetadataCopy", &MetadataObject::Copy},
    {"Convert_MetadataRemove", &MetadataObject::Remove},
};

// ---- Chapters page ----
using ChaptersCtx = Rec<ChaptersObject>;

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
    list->setProperty(SettingsHandlers::kKeptList, QVariant());
    if (!c.item.sourcePath)
        return;
    const QString path = EncodeFunctions::chapterMetadataFile(c.item)->nativePath();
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
    list->setProperty(SettingsHandlers::kKeptList, ChapterFile::text(SettingsHandlers::chapterListRows(w)));
}

constexpr Write<ChaptersObject> kChapters[] = {
    {"", {}, nullptr, loadChapterSelector},
    {"", {}, nullptr, loadChapterList},
    {"Convert_ChapterSelector", &ChaptersObject::ChaptersSelected},
    {"Convert_ChaptersEncodeSelectedChapter", &ChaptersObject::ChaptersEncodeSelectedChapter},
    {"Convert_NotCopyChapters", &ChaptersObject::ChaptersNotCopyChapters},
    {"Convert_CreateChapterMarkers", &ChaptersObject::ChaptersCreateChapterMarkers},
};

QVariant asVariant(const Value &value)
{
    return std::visit(Overloaded{[](const QString &t) { return QVariant(t); },
                                 [](qint64 n) { return QVariant(n); },
                                 [](bool on) { return QVariant(on); },
                                 [](const FileRef &f) { return QVariant(f ? f->shellPath() : QString()); }},
                      value);
}

template <class R, size_t N>
void collect(const Write<R> (&rows)[N], const batchObject &item, const QList<std::shared_ptr<R>> &records,
             qsizetype index, QList<LoadedValue> &out)
{
    if (index < 0 || index >= records.size())
        return;
    const Rec<R> rec{item, *records.at(index)};
    for (const Write<R> &row : rows) {
        if (row.read)
            out.append({QString::fromLatin1(row.control), asVariant(row.read(rec))});
        else
            std::visit(Overloaded{[](std::monostate) {},
                                  [&](auto member) {
                                      out.append({QString::fromLatin1(row.control), asVariant(Value(rec.r.*member))});
                                  }},
                       row.field);
    }
}

} // namespace

QList<LoadedValue> mainPageValues(qint64 index)
{
    QList<LoadedValue> out;
    if (index < 0 || index >= Properties::batchList.size())
        return out;
    const batchObject &b = *Properties::batchList.at(index);
    collect(kGeneral, b, b.EncodeGeneralObject, 0, out);
    collect(kVideo, b, b.EncodeVideoStreamsObjects, b.EncodeVideoStreamsObjects.size() - 1, out);
    collect(kAudio, b, b.EncodeAudioStreamsObjects, 0, out);
    collect(kSoftSubtitle, b, b.EncodeSubtitleObjects, 0, out);
    collect(kHardSubtitle, b, b.EncodeSubtitleObjects, 0, out);
    collect(kMetadata, b, b.EncodeMetadataObjects, 0, out);
    collect(kChapters, b, b.EncodeChaptersObjects, 0, out);
    return out;
}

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
    return b && load(kGeneral, b, b->EncodeGeneralObject, 0);
}

bool Load_WindowVideoOptions(qint64 item)
{
    // An item holds at most one video record: the last is the one.
    const auto b = itemAt(item);
    return b && load(kVideo, b, b->EncodeVideoStreamsObjects, b->EncodeVideoStreamsObjects.size() - 1);
}

bool Load_WindowAudioOptions(qint64 item, qint64 stream)
{
    const auto b = itemAt(item);
    return b && load(kAudio, b, b->EncodeAudioStreamsObjects, stream, &Properties::selectedAudioStream);
}

bool Load_WindowSoftSubtitleOptions(qint64 item, qint64 entry)
{
    const auto b = itemAt(item);
    return b && load(kSoftSubtitle, b, b->EncodeSubtitleObjects, entry, &Properties::selectedSubtitleStream);
}

bool Load_WindowHardSubtitleOptions(qint64 item, qint64 entry)
{
    const auto b = itemAt(item);
    return b && load(kHardSubtitle, b, b->EncodeSubtitleObjects, entry, &Properties::selectedSubtitleStream);
}

bool Load_WindowMetadataOptions(qint64 item)
{
    const auto b = itemAt(item);
    return b && load(kMetadata, b, b->EncodeMetadataObjects, 0);
}

bool Load_WindowChaptersOptions(qint64 item)
{
    const auto b = itemAt(item);
    return b && load(kChapters, b, b->EncodeChaptersObjects, 0);
}

} // namespace Functions
