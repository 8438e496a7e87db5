#include "model/ItemCopies.h"

#include "model/Properties.h"
#include "model/RecordCopies.h"

#include <algorithm>
#include <utility>

namespace {

#define MORVANE_SETTINGS_FIELD(name) SettingsField{#name, &batchObject::name}

const std::vector<SettingsField> g_settingsFields{
    MORVANE_SETTINGS_FIELD(EncodeFileExtension),
    MORVANE_SETTINGS_FIELD(EncodeContainer),
    MORVANE_SETTINGS_FIELD(EncodePreset),
    MORVANE_SETTINGS_FIELD(EncodePresetName),
    MORVANE_SETTINGS_FIELD(EncodePresetLoadMethode),
    MORVANE_SETTINGS_FIELD(EncodePresetMenuCheckedNumber),
    MORVANE_SETTINGS_FIELD(EncodePresetSubCheckedNumber1),
    MORVANE_SETTINGS_FIELD(EncodePresetSubCheckedNumber2),
    MORVANE_SETTINGS_FIELD(EncodePresetSubCheckedNumber3),
    MORVANE_SETTINGS_FIELD(EncodeAudioSyncType),
    MORVANE_SETTINGS_FIELD(EncodeAudioNormalisation),
    MORVANE_SETTINGS_FIELD(EncodeAudioNormalisationTreshold),
    MORVANE_SETTINGS_FIELD(EncodeAudioSplitChannels),
    MORVANE_SETTINGS_FIELD(EncodeNeedsFONTCONFIGPATH),
    MORVANE_SETTINGS_FIELD(checkCropDetectSize),
    MORVANE_SETTINGS_FIELD(EncodeTrimming),
    MORVANE_SETTINGS_FIELD(EncodeTrimmingStart),
    MORVANE_SETTINGS_FIELD(EncodeTrimmingStop),
    MORVANE_SETTINGS_FIELD(EncodeTrimmingLength),
    MORVANE_SETTINGS_FIELD(EncodeTrimmingStartFrame),
    MORVANE_SETTINGS_FIELD(EncodeTrimmingStopFrame),
};

#undef MORVANE_SETTINGS_FIELD

void copySettingsFields(const batchObject &from, batchObject &to)
{
    for (const auto &field : g_settingsFields)
        std::visit([&](auto member) { to.*member = from.*member; }, field.member);
}

VideoRef copyOf(const VideoRef &r) { return Functions::cloneVideoObject(r); }
AudioRef copyOf(const AudioRef &r) { return Functions::cloneAudioObject(r); }
SubtitleRef copyOf(const SubtitleRef &r) { return Functions::cloneSubtitleObject(r); }
FilterRef copyOf(const FilterRef &r) { return Functions::cloneFilterObject(r); }
GeneralRef copyOf(const GeneralRef &r) { return Functions::cloneGeneralObject(r); }
AdvancedRef copyOf(const AdvancedRef &r) { return Functions::cloneAdvancedObject(r); }
MetadataRef copyOf(const MetadataRef &r) { return Functions::cloneMetadataObject(r); }

// Puts a record copy at index i, growing the array with a fresh record first when
// i lies past its end.
template <class R>
void place(QList<std::shared_ptr<R>> &array, qsizetype i, std::shared_ptr<R> copy)
{
    while (array.size() <= i)
        array.append(std::make_shared<R>());
    array[i] = std::move(copy);
}

// Copies of every record of `from`, each at its own index of `to`; records of
// `to` past the end of `from` stay. Works when both are the same array.
template <class R>
void placeCopies(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    for (qsizetype i = 0; i < from.size(); ++i)
        place(to, i, copyOf(from.at(i)));
}

// Replaces element 0 with a copy of the other side's element 0, when that exists.
template <class R>
void placeFirst(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    if (!from.isEmpty())
        place(to, 0, copyOf(from.at(0)));
}

template <class R>
void replaceFirstWhenBothHave(const QList<std::shared_ptr<R>> &from, QList<std::shared_ptr<R>> &to)
{
    if (!from.isEmpty() && !to.isEmpty())
        to[0] = copyOf(from.at(0));
}

// Keeps the settings window's selected record indexes on records that exist.
void clampSelectedStreams(const batchObject &item)
{
    auto clamp = [](qint64 &index, qsizetype count) {
        const qint64 last = std::max<qint64>(count - 1, 0);
        if (index > last)
            index = last;
    };
    clamp(Properties::selectedAudioStream, item.EncodeAudioStreamsObjects.size());
    clamp(Properties::selectedFilterStream, item.EncodeFilterObjects.size());
    clamp(Properties::selectedSubtitleStream, item.EncodeSubtitleObjects.size());
}

bool isSelected(const batchObject &item)
{
    const qint64 sel = Properties::selectedBatch;
    return sel >= 0 && sel < Properties::batchList.size() && Properties::batchList.at(sel).get() == &item;
}

// What every settings copy carries besides its own video rule: the settings
// fields, the general and advanced records, a lone metadata record, and copies
// of the audio, filter and subtitle records.
void copyCommonSettings(const batchObject &S, batchObject &T)
{
    copySettingsFields(S, T);
    placeFirst(S.EncodeGeneralObject, T.EncodeGeneralObject);
    placeFirst(S.EncodeAdvancedObject, T.EncodeAdvancedObject);
    if (S.EncodeMetadataObjects.size() == 1)
        place(T.EncodeMetadataObjects, 0, copyOf(S.EncodeMetadataObjects.at(0)));
    placeCopies(S.EncodeAudioStreamsObjects, T.EncodeAudioStreamsObjects);
    placeCopies(S.EncodeFilterObjects, T.EncodeFilterObjects);
    placeCopies(S.EncodeSubtitleObjects, T.EncodeSubtitleObjects);
}

// Every record of `from`, copied.
template <class R>
QList<std::shared_ptr<R>> allCopies(const QList<std::shared_ptr<R>> &from)
{
    QList<std::shared_ptr<R>> copies;
    for (const auto &r : from)
        copies.append(copyOf(r));
    return copies;
}

// The settings fields and every record list of `from` replace those of `to`.
void replaceSettings(const batchObject &from, batchObject &to)
{
    copySettingsFields(from, to);
    to.EncodeVideoStreamsObjects = allCopies(from.EncodeVideoStreamsObjects);
    to.EncodeAudioStreamsObjects = allCopies(from.EncodeAudioStreamsObjects);
    to.EncodeFilterObjects = allCopies(from.EncodeFilterObjects);
    to.EncodeSubtitleObjects = allCopies(from.EncodeSubtitleObjects);
    to.EncodeMetadataObjects = allCopies(from.EncodeMetadataObjects);
    to.EncodeGeneralObject = allCopies(from.EncodeGeneralObject);
    to.EncodeAdvancedObject = allCopies(from.EncodeAdvancedObject);
}

struct KeptSettings
{
    std::weak_ptr<batchObject> item;
    std::shared_ptr<batchObject> copy;
};
KeptSettings g_kept;

} // namespace

namespace Functions {

void keepPaneSettings(const std::shared_ptr<batchObject> &item)
{
    g_kept = {};
    if (!item)
        return;
    auto copy = std::make_shared<batchObject>();
    replaceSettings(*item, *copy);
    g_kept = {item, std::move(copy)};
}

void forgetPaneSettings() { g_kept = {}; }

bool putBackPaneSettings()
{
    const KeptSettings kept = std::exchange(g_kept, {});
    const std::shared_ptr<batchObject> item = kept.item.lock();
    if (!item || !kept.copy || item->IsConverting)
        return false;
    replaceSettings(*kept.copy, *item);
    if (isSelected(*item))
        clampSelectedStreams(*item);
    return true;
}

const std::vector<SettingsField> &settingsFields() { return g_settingsFields; }

bool cloneBatchList(qint64 source, qint64 target)
{
    const auto &list = Properties::batchList;
    if (source < 0 || source >= list.size() || target < 0 || target >= list.size())
        return false;
    const std::shared_ptr<batchObject> s = list.at(source);
    const std::shared_ptr<batchObject> t = list.at(target);
    // A running job reads its item's settings; it must not see them change.
    if (!s || !t || t->IsConverting)
        return false;
    const batchObject &S = *s;
    batchObject &T = *t;

    replaceFirstWhenBothHave(S.EncodeVideoStreamsObjects, T.EncodeVideoStreamsObjects);
    if (S.EncodeMetadataObjects.size() != 1 && T.EncodeMetadataObjects.size() == 1)
        T.EncodeMetadataObjects.clear();
    // Chapter records are never copied; a lone one goes when the source has none to match.
    if (S.EncodeChaptersObjects.size() != 1 && T.EncodeChaptersObjects.size() == 1)
        T.EncodeChaptersObjects.clear();
    if (S.EncodeAudioStreamsObjects.size() < T.EncodeAudioStreamsObjects.size())
        T.EncodeAudioStreamsObjects.clear();
    copyCommonSettings(S, T);

    if (target == Properties::selectedBatch)
        clampSelectedStreams(T);
    return true;
}

bool cloneBatchListtoDefaultObject(const std::shared_ptr<batchObject> &item)
{
    if (!item)
        return false;
    const batchObject &S = *item;
    auto templ = std::make_shared<batchObject>();
    batchObject &T = *templ;

    placeFirst(S.EncodeVideoStreamsObjects, T.EncodeVideoStreamsObjects);
    copyCommonSettings(S, T);

    Properties::DefaultBatchSettings = std::move(templ);
    return true;
}

bool cloneDefaulttoBatchObject(const std::shared_ptr<batchObject> &item)
{
    const std::shared_ptr<batchObject> templ = Properties::DefaultBatchSettings;
    if (!item || !templ)
        return false;
    const batchObject &S = *templ;
    batchObject &T = *item;

    replaceFirstWhenBothHave(S.EncodeVideoStreamsObjects, T.EncodeVideoStreamsObjects);
    copyCommonSettings(S, T);

    if (isSelected(T))
        clampSelectedStreams(T);
    return true;
}

} // namespace Functions
