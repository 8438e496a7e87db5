#include "presets/Presets.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "presets/PresetMain.h"
#include "presets/PresetTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The built-in presets are compiled into the static core library; without a
// reference the linker would leave them out.
static void initBuiltInPresets()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(presets);
        return true;
    }();
    (void)done;
}

using namespace PresetTables;

namespace PresetFiles {

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QChar(0));
}

QString location(const QString &name, qint64 loadMethod)
{
    if (!isPlainName(name))
        return {};
    const QString file = name + QStringLiteral(".prf");
    if (loadMethod != 0 && loadMethod != 1)
        return {};
    if (loadMethod == 1)
        initBuiltInPresets();
    const QDir folder(loadMethod == 0 ? SpecialFolders::appFolder() : QStringLiteral(":/Presets"));
    if (QFileInfo::exists(folder.filePath(file)))
        return folder.filePath(file);
    // Menus spell built-in names in their own case ("MATROSKA"), and a user's
    // "Holiday.PRF" is listed as "Holiday".
    for (const QString &entry : folder.entryList(QDir::Files))
        if (entry.compare(file, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return folder.filePath(file);
}

QString refusalReason(const QString &text)
{
    // Video and audio counts hold the last index, the filter count the number.
    const bool tooMany = number(Functions::getKeyString(text, QStringLiteral("VideoStreamsCount "))) >= kMaxStreams
        || number(Functions::getKeyString(text, QStringLiteral("AudioStreamsCount "))) >= kMaxStreams
        || number(Functions::getKeyString(text, QStringLiteral("FilterStreamsCount "))) > kMaxStreams;
    if (!tooMany)
        return {};
    return QStringLiteral("The preset could not be loaded.\n\nIt lists more than %1 streams of one kind.")
        .arg(kMaxStreams);
}

QString installRefusal(const QString &text)
{
    // Without a single key line nothing of the text could be read.
    static const QRegularExpression keyLine(QStringLiteral("(^|[\r\n])<key>[^ <]+ "),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(keyLine))
        return QStringLiteral("It holds no preset settings.");
    return refusalReason(text);
}

} // namespace PresetFiles

namespace {

std::shared_ptr<batchObject> selectedItem()
{
    const qint64 i = Properties::selectedBatch;
    if (i < 0 || i >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList[i];
}

bool readWhole(const QString &path, QString &text)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = QString::fromUtf8(data);
    return true;
}

void setDefaultPreset()
{
    Properties::CurrentEncodeContainer = QStringLiteral("MP4");
    Properties::CurrentEncodepreset = QStringLiteral("H264 Main Profile [.mp4]");
    Properties::CurrentEncodepresetName = QStringLiteral("H264 Main Profile [.mp4]");
}

using KeyLineText::Index;

void readItemField(const Index &text, batchObject &item, const MainRow &row)
{
    const QString name = QLatin1String(row.name);
    std::visit(
        [&](auto ptr) {
            auto &v = item.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                v = text.has(name + QStringLiteral(" 1"));
            else if constexpr (std::is_same_v<T, QString>)
                v = text.value(name + u' ');
            else
                v = number(text.value(name + u' '));
        },
        row.member);
}

void readMain(const Index &text, batchObject &item, GeneralObject &general)
{
    for (const MainRow &row : mainRows()) {
        switch (row.source) {
        case MainRow::Source::Item:
        case MainRow::Source::Fixed:
            readItemField(text, item, row);
            break;
        case MainRow::Source::General:
            if (const auto *f = fieldByKey<GeneralObject>(row.name))
                readField(text, general, *f, Read::Entry, QString());
            break;
        case MainRow::Source::MetadataCount:
            break; // read with the metadata
        }
    }
    Properties::CurrentEncodepreset = item.EncodePreset;
    Properties::CurrentEncodepresetName = item.EncodePresetName;
    Properties::CurrentEncodeContainer = item.EncodeContainer;
}

qint64 cutCount(const Index &text, const QString &key)
{
    const std::optional<QString> value = cut(text, key);
    return value ? number(*value) : 0;
}

void readMetadata(const Index &text, batchObject &item)
{
    auto &records = item.EncodeMetadataObjects;
    const qint64 count = cutCount(text, QStringLiteral("MetadataCount "));
    if (count == 0 && records.size() == 1)
        records.removeAt(0);
    else if (count == 1 && records.isEmpty())
        records.append(std::make_shared<MetadataObject>());
    if (records.size() == 1 && records[0])
        readRecord(text, *records[0], 0);
}

void readTrimming(const Index &text, batchObject &item)
{
    item.EncodeTrimming = text.has(QStringLiteral("encodeTrimming 1"));
    if (!item.EncodeTrimming)
        return;
    item.EncodeTrimmingStart = text.value(QStringLiteral("EncodeTrimmingStart "));
    item.EncodeTrimmingStop = text.value(QStringLiteral("EncodeTrimmingStop "));
    item.EncodeTrimmingLength = text.value(QStringLiteral("EncodeTrimmingLength "));
    item.EncodeTrimmingStartFrame = text.value(QStringLiteral("EncodeTrimmingStartFrame "));
    item.EncodeTrimmingStopFrame = text.value(QStringLiteral("EncodeTrimmingStopFrame "));
}

// Only the subtitles the item already has take the preset's values.
void readSubtitles(const Index &text, batchObject &item)
{
    for (qsizetype i = 0; i < item.EncodeSubtitleObjects.size(); ++i)
        if (item.EncodeSubtitleObjects[i])
            readRecord(text, *item.EncodeSubtitleObjects[i], i);
}

void readChapters(const Index &text, batchObject &item)
{
    const QString key = QStringLiteral("ChapterStreamsCount ");
    const qsizetype p = text.keyPosition(key);
    qint64 count = 0;
    QString tail = text.text();
    if (p >= 0) {
        count = cutCount(text, key);
        tail = text.text().mid(p - 1); // from the ">" of its "<key>": chapter flags stand after the count
    }
    auto &records = item.EncodeChaptersObjects;
    if (count > 0) {
        if (records.isEmpty()) {
            auto chapters = std::make_shared<ChaptersObject>();
            readRecord(Index(tail), *chapters, 0);
            records.append(chapters);
        }
    } else if (records.size() == 1) {
        records.removeAt(0);
    }
}

// The section readers, given the text's key lines once per load.

bool loadVideo(const Index &text)
{
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item)
        return false;
    const qint64 count = number(text.value(QStringLiteral("VideoStreamsCount ")));
    if (count >= PresetFiles::kMaxStreams)
        return false;
    auto &streams = item->EncodeVideoStreamsObjects;
    if (count == -1) {
        if (!streams.isEmpty())
            streams.removeAt(0);
        return true;
    }
    if (streams.isEmpty())
        streams.append(std::make_shared<VideoObject>());
    if (count < 0)
        return true;
    for (qsizetype i = 0; i < streams.size(); ++i)
        if (streams[i])
            readRecord(text, *streams[i], i);
    return true;
}

bool loadAudio(const Index &text)
{
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item)
        return false;
    const qint64 count = number(text.value(QStringLiteral("AudioStreamsCount ")));
    if (item->AudioStreams.isEmpty())
        return true;
    if (count >= PresetFiles::kMaxStreams)
        return false;
    auto &streams = item->EncodeAudioStreamsObjects;
    streams.clear();
    if (count < 0)
        return true;
    for (qint64 i = 0; i <= count; ++i) {
        auto stream = std::make_shared<AudioObject>();
        readRecord(text, *stream, i);
        streams.append(stream);
    }
    return true;
}

bool loadAdvanced(const Index &text)
{
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject[0])
        return false;
    readRecord(text, *item->EncodeAdvancedObject[0], 0);
    return true;
}

bool loadFilters(const Index &text)
{
    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item)
        return false;
    const qint64 count = number(text.value(QStringLiteral("FilterStreamsCount ")));
    if (count > PresetFiles::kMaxStreams)
        return false;
    // Built aside and swapped in whole, so the item never shows half a chain.
    QList<FilterRef> filters;
    for (qint64 i = 0; i < count; ++i) {
        auto filter = std::make_shared<FilterObject>();
        readRecord(text, *filter, i);
        if (filter->CurvesASVFile) {
            filter->CurvesASVFileDisplay = filter->CurvesASVFile->nativePath();
            if (Functions::curvesFileFieldHook)
                Functions::curvesFileFieldHook(filter->CurvesASVFileDisplay);
        }
        filters.append(filter);
    }
    item->EncodeFilterObjects.swap(filters);
    return true;
}

} // namespace

namespace Functions {

CurvesFileFieldHook curvesFileFieldHook;

bool UserPresets_Load(const QString &name, qint64 loadMethod)
{
    const QString path = PresetFiles::location(name, loadMethod);
    QString text;
    QString refusal;
    bool readable = !path.isEmpty() && readWhole(path, text);
    if (readable) {
        refusal = PresetFiles::refusalReason(text);
        readable = refusal.isEmpty();
    }
    if (!readable) {
        if (loadMethod == 1)
            setDefaultPreset();
        if (!refusal.isEmpty())
            showPresetMessage(refusal);
        return false;
    }

    const std::shared_ptr<batchObject> item = selectedItem();
    if (!item || item->EncodeGeneralObject.isEmpty() || !item->EncodeGeneralObject[0]
        || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject[0])
        return false;

    const Index keys(text);
    Properties::currentEncodeLoadMethode = loadMethod;
    readMain(keys, *item, *item->EncodeGeneralObject[0]);
    readMetadata(keys, *item);
    readTrimming(keys, *item);
    loadAdvanced(keys);
    loadVideo(keys);
    loadAudio(keys);
    readSubtitles(keys, *item);
    loadFilters(keys);
    readChapters(keys, *item);
    return true;
}

bool UserPresets_Load_VideoOptions(const QString &text) { return loadVideo(Index(text)); }
bool UserPresets_Load_AudioOptions(const QString &text) { return loadAudio(Index(text)); }
bool UserPresets_Load_AdvancedOptions(const QString &text) { return loadAdvanced(Index(text)); }
bool UserPresets_Load_FiltersOptions(const QString &text) { return loadFilters(Index(text)); }

} // namespace Functions
