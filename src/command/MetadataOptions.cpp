#include "command/EncodeFunctions.h"
#include "model/Properties.h"
#include "model/batchObject.h"
#include "platform/ShellPath.h"

namespace EncodeFunctions {

namespace {

// The tags in the order they are written: value field and key-name field.
struct TagRow
{
    QString MetadataObject::*value;
    QString MetadataObject::*key;
};

const TagRow kTags[] = {
    {&MetadataObject::Title, &MetadataObject::TitleKeyName},
    {&MetadataObject::Genre, &MetadataObject::GenreKeyName},
    {&MetadataObject::Author, &MetadataObject::AuthorKeyName},
    {&MetadataObject::Composer, &MetadataObject::ComposerKeyName},
    {&MetadataObject::Comment, &MetadataObject::CommentKeyName},
    {&MetadataObject::Date, &MetadataObject::DateKeyName},
    {&MetadataObject::Copyright, &MetadataObject::CopyrightKeyName},
    {&MetadataObject::Album, &MetadataObject::AlbumKeyName},
    {&MetadataObject::Language, &MetadataObject::LanguageKeyName},
    {&MetadataObject::Description, &MetadataObject::DescriptionKeyName},
    {&MetadataObject::Tracknumber, &MetadataObject::TracknumberKeyName},
    {&MetadataObject::Show, &MetadataObject::ShowKeyName},
    {&MetadataObject::EpisodeID, &MetadataObject::EpisodeIDKeyName},
};

// A key is one word as well. An emptied key name writes the default name:
// ffmpeg silently drops "-metadata =value".
QString keyWord(const MetadataObject &m, QString MetadataObject::*key)
{
    static const MetadataObject defaults;
    const QString &name = (m.*key).isEmpty() ? defaults.*key : m.*key;
    return shellPath(name.toLower());
}

} // namespace

QString compileMetadataOptions(qint64 index)
{
    const batchObject &item = *Properties::batchList.at(index);
    if (item.EncodeMetadataObjects.isEmpty())
        return {};
    const MetadataObject &m = *item.EncodeMetadataObjects.at(0);
    QString result;
    if (m.Remove)
        result += QStringLiteral(" -map_metadata -1");
    if (m.Copy)
        result += QStringLiteral(" -map_metadata 0");
    for (const TagRow &tag : kTags) {
        const QString &value = m.*tag.value;
        if (!value.isEmpty())
            result += QStringLiteral(" -metadata ") + keyWord(m, tag.key) + QLatin1Char('=') + shellDoubleQuoted(value);
    }
    if (!m.ServiceName.isEmpty())
        result += QStringLiteral(" -metadata service_name=") + shellDoubleQuoted(m.ServiceName);
    if (!m.ServiceProvider.isEmpty())
        result += QStringLiteral(" -metadata service_provider=") + shellDoubleQuoted(m.ServiceProvider);

    const qint64 date = item.EncodeGeneralObject.at(0)->EncodeOption_AlwaysSetEncodeandTagDate;
    if (date == 1)
        result += QStringLiteral(" -metadata creation_time=now");
    else if (date == 2 && !item.OriginalCreationDate.isEmpty())
        result += QStringLiteral(" -metadata creation_time=") + shellDoubleQuoted(item.OriginalCreationDate);
    return result;
}

} // namespace EncodeFunctions
