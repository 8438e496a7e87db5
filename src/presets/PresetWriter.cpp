#include "platform/FlagScope.h"
#include "presets/Presets.h"

#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/SpecialFolders.h"
#include "presets/PresetMain.h"
#include "presets/PresetTables.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace PresetTables;
namespace KL = KeyLineText;

namespace {

std::shared_ptr<batchObject> itemAt(qint64 index)
{
    if (index < 0 || index >= Properties::batchList.size())
        return nullptr;
    return Properties::batchList[index];
}

QString writeItemField(const batchObject &item, const MainRow &row)
{
    const QString name = QLatin1String(row.name);
    return std::visit(
        [&](auto ptr) -> QString {
            const auto &v = item.*ptr;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return KL::flagLine(name, v);
            else
                return KL::line(name, v);
        },
        row.member);
}

QString mainSection(const batchObject &item, const GeneralObject &general)
{
    QString out;
    for (const MainRow &row : mainRows()) {
        switch (row.source) {
        case MainRow::Source::Item:
            out += writeItemField(item, row);
            break;
        case MainRow::Source::Fixed:
            out += KL::line(QLatin1String(row.name), row.fixedValue);
            break;
        case MainRow::Source::General:
            if (const auto *f = fieldByKey<GeneralObject>(row.name))
                out += writeField(general, *f, QString());
            break;
        case MainRow::Source::MetadataCount:
            out += KL::line(QLatin1String(row.name), qint64(item.EncodeMetadataObjects.size()));
            break;
        }
    }
    if (item.EncodeMetadataObjects.size() == 1 && item.EncodeMetadataObjects[0])
        out += writeRecord(*item.EncodeMetadataObjects[0], 0);
    return out;
}

QString trimmingSection(const batchObject &item)
{
    if (!item.EncodeTrimming)
        return KL::flagLine(QStringLiteral("encodeTrimming"), false);
    // The flag's empty element stands on a line of its own.
    return QStringLiteral("<key>encodeTrimming 1</key>\r <false/>\r")
        + KL::line(QStringLiteral("EncodeTrimmingStart"), item.EncodeTrimmingStart)
        + KL::line(QStringLiteral("EncodeTrimmingStop"), item.EncodeTrimmingStop)
        + KL::line(QStringLiteral("EncodeTrimmingLength"), item.EncodeTrimmingLength)
        + KL::line(QStringLiteral("EncodeTrimmingStartFrame"), item.EncodeTrimmingStartFrame)
        + KL::line(QStringLiteral("EncodeTrimmingStopFrame"), item.EncodeTrimmingStopFrame);
}

// A count line, then every record's keys with its index.
template <class R>
QString streamsSection(const QString &countKey, qint64 count, const QList<std::shared_ptr<R>> &records)
{
    QString out = countKey.isEmpty() ? QString() : KL::line(countKey, count);
    for (qsizetype i = 0; i < records.size(); ++i)
        out += writeRecord(records[i] ? *records[i] : R{}, i);
    return out;
}

QString chapterSection(const batchObject &item)
{
    // The count line has no line end: the first flag line follows on it.
    QString out = QStringLiteral("<key>ChapterStreamsCount %1</key><false/>").arg(item.EncodeChaptersObjects.size());
    for (const ChaptersRef &c : item.EncodeChaptersObjects)
        out += writeRecord(c ? *c : ChaptersObject{}, 0);
    return out;
}

// Fields the sections have no line for: the advanced record's, then every
// filter's with its index.
QString extraGroup(const batchObject &item)
{
    QString out = writeExtras(*item.EncodeAdvancedObject[0], 0);
    for (qsizetype i = 0; i < item.EncodeFilterObjects.size(); ++i)
        out += writeExtras(item.EncodeFilterObjects[i] ? *item.EncodeFilterObjects[i] : FilterObject{}, i);
    return out;
}

bool fail(const QString &message)
{
    Functions::showPresetMessage(message);
    return false;
}

} // namespace

namespace Functions {

QString setKey(bool flag, const QString &NAME, const QString &suffix)
{
    return KL::flagLine(NAME + suffix, flag);
}

QString UserPresets_Save_VideoOptions(qint64 itemIndex)
{
    const auto item = itemAt(itemIndex);
    if (!item)
        return {};
    const auto &streams = item->EncodeVideoStreamsObjects;
    return streamsSection(QStringLiteral("VideoStreamsCount"), streams.size() - 1, streams);
}

QString UserPresets_Save_AudioOptions(qint64 itemIndex)
{
    const auto item = itemAt(itemIndex);
    if (!item)
        return {};
    const auto &streams = item->EncodeAudioStreamsObjects;
    return streamsSection(QStringLiteral("AudioStreamsCount"), streams.size() - 1, streams);
}

QString UserPresets_Save_AdvancedOptions(qint64 itemIndex)
{
    const auto item = itemAt(itemIndex);
    if (!item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject[0])
        return {};
    return writeRecord(*item->EncodeAdvancedObject[0], 0);
}

QString UserPresets_Save_FilterOptions(qint64 itemIndex)
{
    const auto item = itemAt(itemIndex);
    if (!item)
        return {};
    const auto &filters = item->EncodeFilterObjects;
    return streamsSection(QStringLiteral("FilterStreamsCount"), filters.size(), filters);
}

bool UserPresets_Save(const QString &name, qint64 itemIndex)
{
    if (Properties::isSaving)
        return false;
    const FlagScope saving(Properties::isSaving);

    const QString cannotSave = QStringLiteral("Could not save the preset.\n\n");
    QString fileName = name;
    fileName.remove(u':');
    fileName.remove(u'/');
    if (fileName.trimmed().isEmpty())
        return fail(cannotSave + QStringLiteral("The preset needs a name."));
    if (!PresetFiles::isPlainName(fileName))
        return fail(cannotSave + QStringLiteral("A preset name cannot begin with a dot."));

    const auto item = itemAt(itemIndex);
    if (!item || item->EncodeGeneralObject.isEmpty() || !item->EncodeGeneralObject[0]
        || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject[0])
        return fail(cannotSave + QStringLiteral("The item to save no longer exists."));

    const QString text = KL::header(true)
        + mainSection(*item, *item->EncodeGeneralObject[0])
        + trimmingSection(*item)
        + UserPresets_Save_AdvancedOptions(itemIndex)
        + UserPresets_Save_VideoOptions(itemIndex)
        + UserPresets_Save_AudioOptions(itemIndex)
        + streamsSection(QString(), 0, item->EncodeSubtitleObjects)
        + UserPresets_Save_FilterOptions(itemIndex)
        + extraGroup(*item)
        + chapterSection(*item)
        + KL::closing();

    const QString couldNotWrite = QStringLiteral("Could not write plist file!");
    if (!SpecialFolders::ensureAppFolder())
        return fail(couldNotWrite + QStringLiteral("\n\nThe folder %1 cannot be created.").arg(SpecialFolders::appFolder()));
    const QString path = SpecialFolders::appFolder() + u'/' + fileName + QStringLiteral(".prf");
    const QFileInfo existing(path);
    if ((existing.exists() && !existing.isWritable()) || !QFileInfo(SpecialFolders::appFolder()).isWritable())
        return fail(QStringLiteral("You do not have the permission to write the plist file"));

    // Written whole under a temporary name and then renamed, so a failed save
    // never leaves a half-written preset in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write((text + u'\n').toUtf8()) < 0
        || !file.commit())
        return fail(couldNotWrite + QStringLiteral("\n\n") + file.errorString());
    return true;
}

} // namespace Functions
