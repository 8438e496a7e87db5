#include "settings/PageRecords.h"
#include "settings/SettingsHandlers.h"
#include "settings/WindowSettings.h"

// The Metadata page: every field stores into the item's metadata record at
// once; key names lose their blanks (and "=", which would end the key).
namespace SettingsHandlers {

using namespace Pages;

namespace {

MetadataObject *metadataRecord()
{
    batchObject *item = selectedItem();
    return item ? first(item->EncodeMetadataObjects) : nullptr;
}

struct TagField {
    const char *control;
    QString MetadataObject::*field;
};

// Value fields and key-name fields with the record member each writes.
const TagField kValues[] = {
    {"Convert_MetadataTitle", &MetadataObject::Title},
    {"Convert_MetadataAlbum", &MetadataObject::Album},
    {"Convert_MetadataAuthor", &MetadataObject::Author},
    {"Convert_MetadataComposer", &MetadataObject::Composer},
    {"Convert_MetadataDate", &MetadataObject::Date},
    {"Convert_MetadataGenre", &MetadataObject::Genre},
    {"Convert_MetadataLanguage", &MetadataObject::Language},
    {"Convert_MetadataCopyright", &MetadataObject::Copyright},
    {"Convert_MetadataDescription", &MetadataObject::Description},
    {"Convert_MetadataComment", &MetadataObject::Comment},
    {"Convert_MetadataTracknumber", &MetadataObject::Tracknumber},
    {"Convert_MetadataShow", &MetadataObject::Show},
    {"Convert_MetadataEpisodeID", &MetadataObject::EpisodeID},
    {"Convert_MetadataServiceName", &MetadataObject::ServiceName},
    {"Convert_MetadataServiceProvider", &MetadataObject::ServiceProvider},
};

const TagField kKeyNames[] = {
    {"Convert_MetadataTitleName", &MetadataObject::TitleKeyName},
    {"Convert_MetadataAlbumName", &MetadataObject::AlbumKeyName},
    {"Convert_MetadataAuthorName", &MetadataObject::AuthorKeyName},
    {"Convert_MetadataComposerName", &MetadataObject::ComposerKeyName},
    {"Convert_MetadataDateName", &MetadataObject::DateKeyName},
    {"Convert_MetadataGenreName", &MetadataObject::GenreKeyName},
    {"Convert_MetadataLanguageName", &MetadataObject::LanguageKeyName},
    {"Convert_MetadataCopyrightName", &MetadataObject::CopyrightKeyName},
    {"Convert_MetadataDescriptionName", &MetadataObject::DescriptionKeyName},
    {"Convert_MetadataCommentName", &MetadataObject::CommentKeyName},
    {"Convert_MetadataTrackNumberName", &MetadataObject::TracknumberKeyName},
    {"Convert_MetadataShowName", &MetadataObject::ShowKeyName},
    {"Convert_MetadataEpisodeIDName", &MetadataObject::EpisodeIDKeyName},
};

} // namespace

void installMetadataPageHandlers(Registry &registry)
{
    for (const TagField &t : kValues)
        registry.add(QString::fromLatin1(t.control) + QStringLiteral("_TextChange"),
                     [field = t.field](WindowSettings &, QWidget *c, EventArgs &) {
                         if (MetadataObject *m = metadataRecord(); m && !Properties::dontChange)
                             m->*field = qobject_cast<QLineEdit *>(c)->text();
                         return false;
                     });
    for (const TagField &t : kKeyNames)
        registry.add(QString::fromLatin1(t.control) + QStringLiteral("_TextChange"),
                     [field = t.field](WindowSettings &, QWidget *c, EventArgs &) {
                         auto *edit = qobject_cast<QLineEdit *>(c);
                         QString key = edit->text();
                         key.remove(QLatin1Char(' ')).remove(QLatin1Char('='));
                         edit->setText(key);  // the same text raises nothing
                         if (MetadataObject *m = metadataRecord(); m && !Properties::dontChange)
                             m->*field = edit->text();
                         return false;
                     });
    static const Store stores[] = {
        store("Convert_MetadataCopy_Action", metadataRecord, &MetadataObject::Copy),
        store("Convert_MetadataRemove_Action", metadataRecord, &MetadataObject::Remove),
    };
    addStores(registry, stores);
}

} // namespace SettingsHandlers
